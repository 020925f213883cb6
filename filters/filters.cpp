#include "filters/filters.h"

void registerFilterWindows(FormRegistry &registry) {
    registerTimeConstantWindows(registry);
    registerCapacitorCombinationWindows(registry);
    registerPlateCapacitorWindows(registry);
    registerReservoirWindows(registry);
}
