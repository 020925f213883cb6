#include "app/startup.h"

#include "app/pictures.h"
#include "app/windows.h"
#include "common/kit.h"

#include <QApplication>

std::unique_ptr<FRMBANCOTECNICO> startProgram() {
    initKit();
    registerAllWindows();
    QApplication::setWindowIcon(oscilloscopeIcon());
    auto mainWindow = std::make_unique<FRMBANCOTECNICO>();
    mainWindow->show();
    mainWindow->centreOnScreen();
    return mainWindow;
}
