#include "active/active.h"

void registerActiveWindows(FormRegistry &registry) {
    registerTransistorStageWindows(registry);
    registerOscillatorCouplingWindows(registry);
    registerBiasWindows(registry);
    registerRegulatorWindows(registry);
    registerValvePageWindows(registry);
}
