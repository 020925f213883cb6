#include "filters/filters.h"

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
