#include "antennas/antennas.h"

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
