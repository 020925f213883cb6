#pragma once
#include "common/forms.h"

// The filter, resonant-circuit and capacitor windows.
void registerFilterWindows(FormRegistry &registry);

// Each topic file registers its own windows.
void registerTuningWindows(FormRegistry &registry);               // tuning.cpp
void registerReactanceWindows(FormRegistry &registry);            // reactance.cpp
void registerResonanceWindows(FormRegistry &registry);            // lcresonance.cpp
void registerResonantQWindows(FormRegistry &registry);            // resonantq.cpp
void registerLcMatchingWindows(FormRegistry &registry);           // lcmatching.cpp
void registerLossyLcWindows(FormRegistry &registry);              // lossylc.cpp
void registerTwoElementWindows(FormRegistry &registry);           // impedance2.cpp
void registerThreeElementWindows(FormRegistry &registry);         // impedance3.cpp
void registerRlcImpedanceWindows(FormRegistry &registry);         // rlcimpedance.cpp
void registerLcFilterWindows(FormRegistry &registry);             // lcfilters.cpp
void registerBandPassWindows(FormRegistry &registry);             // bandpass.cpp
void registerLowPass2Windows(FormRegistry &registry);             // lowpass2.cpp
void registerNotchFilterWindows(FormRegistry &registry);          // notchfilters.cpp
void registerAudioFilterWindows(FormRegistry &registry);          // audiofilters.cpp
void registerFilterTestWindows(FormRegistry &registry);           // filtertest.cpp
void registerTimeConstantWindows(FormRegistry &registry);         // timeconstants.cpp
void registerCapacitorCombinationWindows(FormRegistry &registry); // capacitorcombination.cpp
void registerPlateCapacitorWindows(FormRegistry &registry);       // platecapacitor.cpp
void registerReservoirWindows(FormRegistry &registry);            // reservoir.cpp
void registerVariableCapacitorWindows(FormRegistry &registry);    // variablecapacitor.cpp
void registerLiveCapacitorWindows(FormRegistry &registry);        // capacitorlive.cpp
void registerCapacitorEnergyWindows(FormRegistry &registry);      // capacitorenergy.cpp
void registerCapacitorPageWindows(FormRegistry &registry);        // capacitorpages.cpp
