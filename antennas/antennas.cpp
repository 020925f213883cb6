#include "antennas/antennas.h"

void setTips(QWidget *window, std::initializer_list<std::pair<const char *, const char *>> tips) {
    for (const auto &[name, tip] : tips)
        window->findChild<QWidget *>(QString::fromLatin1(name))->setToolTip(QString::fromUtf8(tip));
}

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
