#include "windowtestcase.h"

#include "testkit.h"

void WindowTestCase::initTestCase() {
    setUpProgram();
}

void WindowTestCase::init() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void WindowTestCase::cleanup() {
    closeAllForms();
}
