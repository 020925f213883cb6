#pragma once
#include "common/forms.h"

// The voltage, power, decibel and resistive-network windows.
void registerLevelWindows(FormRegistry &registry);

// Each topic file registers its own windows.
void registerOhmsLawWindows(FormRegistry &registry);
void registerRmsVoltageWindows(FormRegistry &registry);
void registerAlternatingCurrentWindows(FormRegistry &registry);
void registerResistorCombinationWindows(FormRegistry &registry);
void registerDividerWindows(FormRegistry &registry);
void registerMeterShuntWindows(FormRegistry &registry);
void registerLedResistorWindows(FormRegistry &registry);
void registerResistorCurrentWindows(FormRegistry &registry);
void registerWireResistanceWindows(FormRegistry &registry);
void registerVoltageDoublerWindows(FormRegistry &registry);
void registerInternalResistanceWindows(FormRegistry &registry);
void registerMeasurementPageWindows(FormRegistry &registry);
void registerDecibelWindows(FormRegistry &registry);
void registerPowerLevelWindows(FormRegistry &registry);
void registerSMeterWindows(FormRegistry &registry);
void registerRadiatedPowerWindows(FormRegistry &registry);
void registerFieldStrengthWindows(FormRegistry &registry);
void registerLineOfSightWindows(FormRegistry &registry);
void registerLPadWindows(FormRegistry &registry);
void registerTPiPadWindows(FormRegistry &registry);
void registerBridgedTWindows(FormRegistry &registry);
void registerConstantImpedanceWindows(FormRegistry &registry);
