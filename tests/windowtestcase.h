#pragma once
// The fixture most test programs share: the program set up once (the kit,
// every window registered, message boxes captured, the program kept running
// when its last window closes), the Italian locale before
// each test, as a user here has it, and every window closed after it, so that
// each test opens its windows afresh. A program that needs more declares its
// own slot of the same name, which takes the place of the one here.
#include <QObject>

class WindowTestCase : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
};
