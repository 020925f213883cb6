#include "levels/levels.h"

#include "levels/zener.h"

void registerLevelWindows(FormRegistry &registry) {
    registry.add<frmreszener>(QStringLiteral("frmreszener"));
}
