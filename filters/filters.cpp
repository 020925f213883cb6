#include "filters/filters.h"

void registerFilterWindows(FormRegistry &registry) {
    registerTuningWindows(registry);
    registerReactanceWindows(registry);
    registerResonanceWindows(registry);
    registerResonantQWindows(registry);
    registerLcMatchingWindows(registry);
    registerLossyLcWindows(registry);
}
