#include "active/active.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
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

void registerActiveWindows(FormRegistry &registry) {
    registerTransformerWindows(registry);
    registerValvePiWindows(registry);
    registerTransistorStageWindows(registry);
    registerOscillatorCouplingWindows(registry);
    registerBiasWindows(registry);
    registerRegulatorWindows(registry);
    registerValvePageWindows(registry);
}
