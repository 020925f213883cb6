#pragma once
#include "common/forms.h"

// The antenna windows.
void registerAntennaWindows(FormRegistry &registry);
