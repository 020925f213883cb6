#include "levels/levels.h"

#include "levels/zener.h"

void registerLevelWindows(FormRegistry &registry) {
    registry.add<frmreszener>(QStringLiteral("frmreszener"));
    registerDecibelWindows(registry);
    registerPowerLevelWindows(registry);
    registerSMeterWindows(registry);
    registerRadiatedPowerWindows(registry);
    registerFieldStrengthWindows(registry);
    registerLineOfSightWindows(registry);
    registerLPadWindows(registry);
    registerTPiPadWindows(registry);
    registerBridgedTWindows(registry);
    registerConstantImpedanceWindows(registry);
}
