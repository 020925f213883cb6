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
}
