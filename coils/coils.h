#pragma once
#include "common/forms.h"

// The coil, inductor and toroid windows.
void registerCoilWindows(FormRegistry &registry);

// Each topic file registers its own windows.
void registerSingleLayerWindows(FormRegistry &registry); // singlelayer.cpp
void registerSmallCoilWindows(FormRegistry &registry);   // smallcoils.cpp
void registerSpiralWindows(FormRegistry &registry);      // spirals.cpp
void registerToroidWindows(FormRegistry &registry);      // toroids.cpp
void registerMultilayerWindows(FormRegistry &registry);  // multilayer.cpp
