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
// Each topic file registers its own windows.
void registerMagneticLoopWindows(FormRegistry &registry);     // magneticloop.cpp
void registerEhAntennaWindows(FormRegistry &registry);        // ehantenna.cpp
void registerYagiWindows(FormRegistry &registry);             // yagi.cpp
void registerMoxonWindows(FormRegistry &registry);            // moxon.cpp
void registerHb9cvWindows(FormRegistry &registry);            // hb9cv.cpp
void registerShortenedAntennaWindows(FormRegistry &registry); // shortenedantennas.cpp
void registerLoadingWindows(FormRegistry &registry);          // loading.cpp
void registerQuadWindows(FormRegistry &registry);             // quad.cpp
void registerLoopWindows(FormRegistry &registry);             // loops.cpp
void registerVerticalWindows(FormRegistry &registry);         // verticals.cpp
