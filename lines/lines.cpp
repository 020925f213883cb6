#include "lines/lines.h"

#include "lines/cablecatalogue.h"
#include "lines/quarterwave.h"

void registerLineWindows(FormRegistry &registry) {
    registerCableCatalogueWindows(registry);
    registerQuarterWaveWindows(registry);
}
