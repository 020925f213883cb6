#include "lines/lines.h"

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
