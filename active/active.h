#pragma once
#include "common/forms.h"

// The transistor-stage, regulator and valve-era windows.
void registerActiveWindows(FormRegistry &registry);
