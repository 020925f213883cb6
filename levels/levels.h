#pragma once
#include "common/forms.h"

// The voltage, power, decibel and resistive-network windows.
void registerLevelWindows(FormRegistry &registry);
