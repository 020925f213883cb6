#include "app/mainwindow.h"
#include "app/windows.h"
#include "common/kit.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    initKit();
    registerAllWindows();
    FRMBANCOTECNICO mainWindow;
    mainWindow.show();
    return app.exec();
}
