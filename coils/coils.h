#pragma once
#include "common/forms.h"

// The coil, inductor and toroid windows.
void registerCoilWindows(FormRegistry &registry);
