/*
 * Creates the application and the main window, then runs the event loop until it ends.
 */
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const auto mainWindow = startProgram();
    return app.exec();
}
