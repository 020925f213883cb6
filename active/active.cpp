#include "active/active.h"

void registerActiveWindows(FormRegistry &registry) {
    registerTransformerWindows(registry);
    registerValvePiWindows(registry);
    registerTransistorStageWindows(registry);
    registerOscillatorCouplingWindows(registry);
    registerBiasWindows(registry);
    registerRegulatorWindows(registry);
    registerValvePageWindows(registry);
}
