#pragma once
#include "common/forms.h"

// The transistor-stage, regulator and valve-era windows.
void registerActiveWindows(FormRegistry &registry);

// Each topic file registers its own windows; the line above each
// declaration names the file.
// transformers.cpp
void registerTransformerWindows(FormRegistry &registry);
// valvepi.cpp
void registerValvePiWindows(FormRegistry &registry);
// transistorstages.cpp
void registerTransistorStageWindows(FormRegistry &registry);
// oscillatorcoupling.cpp
void registerOscillatorCouplingWindows(FormRegistry &registry);
// bias.cpp
void registerBiasWindows(FormRegistry &registry);
// regulators.cpp
void registerRegulatorWindows(FormRegistry &registry);
// valvepages.cpp
void registerValvePageWindows(FormRegistry &registry);
