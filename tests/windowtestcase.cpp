#include "windowtestcase.h"

#include "testkit.h"

void WindowTestCase::initTestCase() {
    setUpProgram();
    // Every window is closed after each test; that must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowTestCase::init() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void WindowTestCase::cleanup() {
    closeAllForms();
}
