#include "levels/levels.h"

#include "levels/zener.h"

void registerLevelWindows(FormRegistry &registry) {
    registry.add<frmreszener>();
    registerOhmsLawWindows(registry);
    registerRmsVoltageWindows(registry);
    registerAlternatingCurrentWindows(registry);
    registerResistorCombinationWindows(registry);
    registerDividerWindows(registry);
    registerMeterShuntWindows(registry);
    registerLedResistorWindows(registry);
    registerResistorCurrentWindows(registry);
    registerWireResistanceWindows(registry);
    registerVoltageDoublerWindows(registry);
    registerInternalResistanceWindows(registry);
    registerMeasurementPageWindows(registry);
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
