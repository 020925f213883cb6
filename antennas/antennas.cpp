#include "antennas/antennas.h"

void registerAntennaWindows(FormRegistry &registry) {
    (void)registry;
}
