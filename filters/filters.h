#pragma once
#include "common/forms.h"

// The filter, resonant-circuit and capacitor windows.
void registerFilterWindows(FormRegistry &registry);

// Each topic registers its own windows.
void registerTimeConstantWindows(FormRegistry &registry);
void registerCapacitorCombinationWindows(FormRegistry &registry);
void registerPlateCapacitorWindows(FormRegistry &registry);
void registerReservoirWindows(FormRegistry &registry);
void registerVariableCapacitorWindows(FormRegistry &registry);
void registerLiveCapacitorWindows(FormRegistry &registry);
void registerCapacitorEnergyWindows(FormRegistry &registry);
void registerCapacitorPageWindows(FormRegistry &registry);
