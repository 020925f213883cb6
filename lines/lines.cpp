#include "lines/lines.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
// cablecatalogue.cpp
void registerCableCatalogueWindows(FormRegistry &registry);
// quarterwave.cpp
void registerQuarterWaveWindows(FormRegistry &registry);
// gammahairpin.cpp
void registerGammaHairpinWindows(FormRegistry &registry);
// tubetransformer.cpp
void registerTubeTransformerWindows(FormRegistry &registry);
// baluns.cpp
void registerBalunWindows(FormRegistry &registry);
// electricallength.cpp
void registerElectricalLengthWindows(FormRegistry &registry);
// swr.cpp
void registerSwrWindows(FormRegistry &registry);
// lineconstants.cpp
void registerLineConstantWindows(FormRegistry &registry);
// lineimpedance.cpp
void registerLineImpedanceWindows(FormRegistry &registry);

void registerLineWindows(FormRegistry &registry) {
    registerCableCatalogueWindows(registry);
    registerQuarterWaveWindows(registry);
    registerGammaHairpinWindows(registry);
    registerTubeTransformerWindows(registry);
    registerBalunWindows(registry);
    registerElectricalLengthWindows(registry);
    registerSwrWindows(registry);
    registerLineConstantWindows(registry);
    registerLineImpedanceWindows(registry);
}
