#include "app/mainwindow.h"
#include "app/pictures.h"
#include "app/windows.h"
#include "common/kit.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    initKit();
    registerAllWindows();
    QApplication::setWindowIcon(oscilloscopeIcon());
    FRMBANCOTECNICO mainWindow;
    mainWindow.show();
    mainWindow.centreOnScreen();
    return app.exec();
}
