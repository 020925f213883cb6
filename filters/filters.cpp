#include "filters/filters.h"

void registerFilterWindows(FormRegistry &registry) {
    registerTimeConstantWindows(registry);
    registerCapacitorCombinationWindows(registry);
    registerPlateCapacitorWindows(registry);
    registerReservoirWindows(registry);
    registerVariableCapacitorWindows(registry);
    registerLiveCapacitorWindows(registry);
    registerCapacitorEnergyWindows(registry);
    registerCapacitorPageWindows(registry);
}
