#pragma once
#include "common/forms.h"

// The voltage, power, decibel and resistive-network windows.
void registerLevelWindows(FormRegistry &registry);

// Each topic file registers its own windows.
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
