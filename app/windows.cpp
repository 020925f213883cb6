#include "app/windows.h"

#include "app/pages.h"
#include "coils/coils.h"
#include "levels/levels.h"

void registerAllWindows() {
    FormRegistry &registry = FormRegistry::instance();
    registerFrameWindows(registry);
    registerCoilWindows(registry);
    registerLevelWindows(registry);
}
