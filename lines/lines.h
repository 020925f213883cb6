#pragma once
#include "common/forms.h"

// The transmission-line, cable, matching and balun windows.
void registerLineWindows(FormRegistry &registry);
