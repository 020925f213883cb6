#include "antennas/antennas.h"

// Each topic file registers its own windows, declared here alone: a window
// added recompiles this file's batch, not every file of the folder. The
// line above each declaration names the file.
// groundplane.cpp
void registerGroundPlaneWindows(FormRegistry &registry);
// microvertical.cpp
void registerMicroVerticalWindows(FormRegistry &registry);
// radiationresistance.cpp
void registerRadiationResistanceWindows(FormRegistry &registry);
// halfwavedipole.cpp
void registerHalfWaveDipoleWindows(FormRegistry &registry);
// trapdipoles.cpp
void registerTrapDipoleWindows(FormRegistry &registry);
// coaxtrapdipole.cpp
void registerCoaxTrapDipoleWindows(FormRegistry &registry);
// offcentredipoles.cpp
void registerOffCentreDipoleWindows(FormRegistry &registry);
// foldeddipole.cpp
void registerFoldedDipoleWindows(FormRegistry &registry);
// resizing.cpp
void registerResizingWindows(FormRegistry &registry);
// helix.cpp
void registerHelixWindows(FormRegistry &registry);
// discone.cpp
void registerDisconeWindows(FormRegistry &registry);
// dish.cpp
void registerDishWindows(FormRegistry &registry);
// magneticloop.cpp
void registerMagneticLoopWindows(FormRegistry &registry);
// ehantenna.cpp
void registerEhAntennaWindows(FormRegistry &registry);
// yagi.cpp
void registerYagiWindows(FormRegistry &registry);
// moxon.cpp
void registerMoxonWindows(FormRegistry &registry);
// hb9cv.cpp
void registerHb9cvWindows(FormRegistry &registry);
// shortenedantennas.cpp
void registerShortenedAntennaWindows(FormRegistry &registry);
// loading.cpp
void registerLoadingWindows(FormRegistry &registry);
// quad.cpp
void registerQuadWindows(FormRegistry &registry);
// loops.cpp
void registerLoopWindows(FormRegistry &registry);
// verticals.cpp
void registerVerticalWindows(FormRegistry &registry);

void registerAntennaWindows(FormRegistry &registry) {
    registerGroundPlaneWindows(registry);
    registerMicroVerticalWindows(registry);
    registerRadiationResistanceWindows(registry);
    registerHalfWaveDipoleWindows(registry);
    registerTrapDipoleWindows(registry);
    registerCoaxTrapDipoleWindows(registry);
    registerOffCentreDipoleWindows(registry);
    registerFoldedDipoleWindows(registry);
    registerResizingWindows(registry);
    registerHelixWindows(registry);
    registerDisconeWindows(registry);
    registerDishWindows(registry);
    registerMagneticLoopWindows(registry);
    registerEhAntennaWindows(registry);
    registerYagiWindows(registry);
    registerMoxonWindows(registry);
    registerHb9cvWindows(registry);
    registerShortenedAntennaWindows(registry);
    registerLoadingWindows(registry);
    registerQuadWindows(registry);
    registerLoopWindows(registry);
    registerVerticalWindows(registry);
}
