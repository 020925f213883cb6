#pragma once
#include "common/forms.h"

// The filter, resonant-circuit and capacitor windows.
void registerFilterWindows(FormRegistry &registry);
