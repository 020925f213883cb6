#pragma once
#include "common/forms.h"

// The transistor-stage, regulator and valve-era windows.
void registerActiveWindows(FormRegistry &registry);

// Each topic file registers its own windows.
void registerTransformerWindows(FormRegistry &registry); // transformers.cpp
void registerValvePiWindows(FormRegistry &registry);     // valvepi.cpp
void registerTransistorStageWindows(FormRegistry &registry);
void registerOscillatorCouplingWindows(FormRegistry &registry);
void registerBiasWindows(FormRegistry &registry);
void registerRegulatorWindows(FormRegistry &registry);
void registerValvePageWindows(FormRegistry &registry);
