#pragma once
#include "common/forms.h"

// The filter, resonant-circuit and capacitor windows.
void registerFilterWindows(FormRegistry &registry);

// Each topic file registers its own windows.
void registerTuningWindows(FormRegistry &registry);     // tuning.cpp
void registerReactanceWindows(FormRegistry &registry);  // reactance.cpp
void registerResonanceWindows(FormRegistry &registry);  // resonance.cpp
void registerResonantQWindows(FormRegistry &registry);  // resonantq.cpp
void registerLcMatchingWindows(FormRegistry &registry); // lcmatching.cpp
void registerLossyLcWindows(FormRegistry &registry);    // lossylc.cpp
