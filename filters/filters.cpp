#include "filters/filters.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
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

void registerFilterWindows(FormRegistry &registry) {
    registerTuningWindows(registry);
    registerReactanceWindows(registry);
    registerResonanceWindows(registry);
    registerResonantQWindows(registry);
    registerLcMatchingWindows(registry);
    registerLossyLcWindows(registry);
    registerTwoElementWindows(registry);
    registerLcFilterWindows(registry);
    registerBandPassWindows(registry);
    registerNotchFilterWindows(registry);
    registerThreeElementWindows(registry);
    registerRlcImpedanceWindows(registry);
    registerAudioFilterWindows(registry);
    registerLowPass2Windows(registry);
    registerFilterTestWindows(registry);
    registerTimeConstantWindows(registry);
    registerCapacitorCombinationWindows(registry);
    registerPlateCapacitorWindows(registry);
    registerReservoirWindows(registry);
    registerVariableCapacitorWindows(registry);
    registerLiveCapacitorWindows(registry);
    registerCapacitorEnergyWindows(registry);
    registerCapacitorPageWindows(registry);
}
