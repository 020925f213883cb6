#pragma once
// The fixture most test programs share: the program set up once (the kit,
// every window registered, message boxes captured, the program kept running
// when its last window closes), the Italian locale before each test, as a
// user here has it, and every window closed after it, so that each test
// opens its windows afresh. A program that needs more overrides a hook
// below; a slot of the fixture's name in the program would take the place
// of the fixture's own, and fails its tests, named.
#include <QObject>

class WindowTestCase : public QObject {
    Q_OBJECT

  protected:
    // Once, after the program is set up: checks of the screen, records read.
    virtual void afterSetUp() {}
    // After each test, once its windows are closed: what it must not leave.
    virtual void afterEachTest() {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};
