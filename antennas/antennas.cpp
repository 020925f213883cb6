#include "antennas/antennas.h"

void registerAntennaWindows(FormRegistry &registry) {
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
