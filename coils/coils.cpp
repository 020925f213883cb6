#include "coils/coils.h"

void registerCoilWindows(FormRegistry &registry) {
    registerSingleLayerWindows(registry);
    registerSmallCoilWindows(registry);
    registerSpiralWindows(registry);
    registerToroidWindows(registry);
    registerMultilayerWindows(registry);
}
