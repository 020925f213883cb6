#pragma once
// The fixture most test programs share: the program set up once (the kit,
// every window registered, message boxes captured, prints sent to a file,
// the program kept running when its last window closes), the Italian locale
// before each test, as a user here has it, and every window closed after
// it, so that each test opens its windows afresh. A test that reached the
// print system (a print that went past the file, to the default printer)
// fails, named. A program that needs more overrides a hook below. QtTest's
// four slots are the fixture's and final: QtTest runs the most derived slot
// alone, so a program's own would leave the fixture's work undone; one
// declared in a program does not compile, at its own line.
#include <QObject>

class WindowTestCase : public QObject {
    Q_OBJECT

  protected:
    // Once, after the program is set up: checks of the screen, records read.
    virtual void afterSetUp() {}
    // Before each test, once the locale is set.
    virtual void beforeEachTest() {}
    // After each test, once its windows are closed: what it must not leave.
    virtual void afterEachTest() {}
    // Once, after the last test.
    virtual void afterAllTests() {}

  private:
    // Fails the running test for the requests the print system has had since
    // the last look, naming what made them.
    void failOnPrintSystemRequests();
    size_t m_printSystemRequests = 0;

  private slots:
    // A program overrides afterSetUp() instead.
    virtual void initTestCase() final;
    // A program overrides beforeEachTest() instead.
    virtual void init() final;
    // A program overrides afterEachTest() instead.
    virtual void cleanup() final;
    // A program overrides afterAllTests() instead.
    virtual void cleanupTestCase() final;
};
