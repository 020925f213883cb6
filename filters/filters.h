#pragma once
#include "common/forms.h"

// The filter, resonant-circuit and capacitor windows.
void registerFilterWindows(FormRegistry &registry);

// Each topic file registers its own windows; the line above each
// declaration names the file.
// tuning.cpp
void registerTuningWindows(FormRegistry &registry);
// reactance.cpp
void registerReactanceWindows(FormRegistry &registry);
// lcresonance.cpp
void registerResonanceWindows(FormRegistry &registry);
// resonantq.cpp
void registerResonantQWindows(FormRegistry &registry);
// lcmatching.cpp
void registerLcMatchingWindows(FormRegistry &registry);
// lossylc.cpp
void registerLossyLcWindows(FormRegistry &registry);
// impedance2.cpp
void registerTwoElementWindows(FormRegistry &registry);
// impedance3.cpp
void registerThreeElementWindows(FormRegistry &registry);
// rlcimpedance.cpp
void registerRlcImpedanceWindows(FormRegistry &registry);
// lcfilters.cpp
void registerLcFilterWindows(FormRegistry &registry);
// bandpass.cpp
void registerBandPassWindows(FormRegistry &registry);
// lowpass2.cpp
void registerLowPass2Windows(FormRegistry &registry);
// notchfilters.cpp
void registerNotchFilterWindows(FormRegistry &registry);
// audiofilters.cpp
void registerAudioFilterWindows(FormRegistry &registry);
// filtertest.cpp
void registerFilterTestWindows(FormRegistry &registry);
// timeconstants.cpp
void registerTimeConstantWindows(FormRegistry &registry);
// capacitorcombination.cpp
void registerCapacitorCombinationWindows(FormRegistry &registry);
// platecapacitor.cpp
void registerPlateCapacitorWindows(FormRegistry &registry);
// reservoir.cpp
void registerReservoirWindows(FormRegistry &registry);
// variablecapacitor.cpp
void registerVariableCapacitorWindows(FormRegistry &registry);
// capacitorlive.cpp
void registerLiveCapacitorWindows(FormRegistry &registry);
// capacitorenergy.cpp
void registerCapacitorEnergyWindows(FormRegistry &registry);
// capacitorpages.cpp
void registerCapacitorPageWindows(FormRegistry &registry);
