#pragma once
#include "common/forms.h"

// The transmission-line, cable, matching and balun windows.
void registerLineWindows(FormRegistry &registry);

// Each topic file registers its own windows; the line above each
// declaration names the file.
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
