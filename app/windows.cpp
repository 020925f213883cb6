/*
 * Fills the shared form registry with every topic's windows in one call, before the main window's
 * menu needs them.
 */
#include "app/windows.h"

#include "active/active.h"
#include "antennas/antennas.h"
#include "app/pages.h"
#include "coils/coils.h"
#include "common/warningpage.h"
#include "filters/filters.h"
#include "levels/levels.h"
#include "lines/lines.h"
#include "reference/reference.h"

void registerAllWindows() {
    // Every group below adds its windows to this one registry.
    FormRegistry &registry = FormRegistry::instance();
    registerKitPages(registry);
    registerFrameWindows(registry);
    registerCoilWindows(registry);
    registerFilterWindows(registry);
    registerLineWindows(registry);
    registerAntennaWindows(registry);
    registerLevelWindows(registry);
    registerReferenceWindows(registry);
    registerActiveWindows(registry);
}
