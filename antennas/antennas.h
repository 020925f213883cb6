#pragma once
#include "common/forms.h"

// The antenna windows.
void registerAntennaWindows(FormRegistry &registry);

void registerGroundPlaneWindows(FormRegistry &registry);
void registerMicroVerticalWindows(FormRegistry &registry);
void registerRadiationResistanceWindows(FormRegistry &registry);
void registerHalfWaveDipoleWindows(FormRegistry &registry);
void registerTrapDipoleWindows(FormRegistry &registry);
void registerCoaxTrapDipoleWindows(FormRegistry &registry);
void registerOffCentreDipoleWindows(FormRegistry &registry);
void registerFoldedDipoleWindows(FormRegistry &registry);
void registerResizingWindows(FormRegistry &registry);
void registerHelixWindows(FormRegistry &registry);
void registerDisconeWindows(FormRegistry &registry);
void registerDishWindows(FormRegistry &registry);
