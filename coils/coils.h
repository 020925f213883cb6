#pragma once
#include "common/forms.h"

// The coil, inductor and toroid windows.
void registerCoilWindows(FormRegistry &registry);

// Each topic file registers its own windows; the line above each
// declaration names the file.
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
