#include "coils/coils.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
// singlelayer.cpp
void registerSingleLayerWindows(FormRegistry &registry);
// smallcoils.cpp
void registerSmallCoilWindows(FormRegistry &registry);
// spirals.cpp
void registerSpiralWindows(FormRegistry &registry);
// toroids.cpp
void registerToroidWindows(FormRegistry &registry);
// multilayer.cpp
void registerMultilayerWindows(FormRegistry &registry);

void registerCoilWindows(FormRegistry &registry) {
    registerSingleLayerWindows(registry);
    registerSmallCoilWindows(registry);
    registerSpiralWindows(registry);
    registerToroidWindows(registry);
    registerMultilayerWindows(registry);
}
