#pragma once
#include "common/forms.h"

// The transmission-line, cable, matching and balun windows.
void registerLineWindows(FormRegistry &registry);

// One per topic file.
void registerCableCatalogueWindows(FormRegistry &registry);
void registerQuarterWaveWindows(FormRegistry &registry);
void registerGammaHairpinWindows(FormRegistry &registry);
void registerTubeTransformerWindows(FormRegistry &registry);
void registerBalunWindows(FormRegistry &registry);
void registerElectricalLengthWindows(FormRegistry &registry);
void registerSwrWindows(FormRegistry &registry);
void registerLineConstantWindows(FormRegistry &registry);
void registerLineImpedanceWindows(FormRegistry &registry);
