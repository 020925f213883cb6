#include "levels/levels.h"

#include "levels/zener.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
// ohmslaw.cpp
void registerOhmsLawWindows(FormRegistry &registry);
// rmsvoltage.cpp
void registerRmsVoltageWindows(FormRegistry &registry);
// alternatingcurrent.cpp
void registerAlternatingCurrentWindows(FormRegistry &registry);
// resistorcombination.cpp
void registerResistorCombinationWindows(FormRegistry &registry);
// divider.cpp
void registerDividerWindows(FormRegistry &registry);
// metershunt.cpp
void registerMeterShuntWindows(FormRegistry &registry);
// ledresistor.cpp
void registerLedResistorWindows(FormRegistry &registry);
// resistorcurrent.cpp
void registerResistorCurrentWindows(FormRegistry &registry);
// wireresistance.cpp
void registerWireResistanceWindows(FormRegistry &registry);
// voltagedoubler.cpp
void registerVoltageDoublerWindows(FormRegistry &registry);
// internalresistance.cpp
void registerInternalResistanceWindows(FormRegistry &registry);
// measurementpages.cpp
void registerMeasurementPageWindows(FormRegistry &registry);
// decibels.cpp
void registerDecibelWindows(FormRegistry &registry);
// powerlevels.cpp
void registerPowerLevelWindows(FormRegistry &registry);
// smeter.cpp
void registerSMeterWindows(FormRegistry &registry);
// radiatedpower.cpp
void registerRadiatedPowerWindows(FormRegistry &registry);
// fieldstrength.cpp
void registerFieldStrengthWindows(FormRegistry &registry);
// lineofsight.cpp
void registerLineOfSightWindows(FormRegistry &registry);
// lpads.cpp
void registerLPadWindows(FormRegistry &registry);
// tpipads.cpp
void registerTPiPadWindows(FormRegistry &registry);
// bridgedt.cpp
void registerBridgedTWindows(FormRegistry &registry);
// constantimpedance.cpp
void registerConstantImpedanceWindows(FormRegistry &registry);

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
