#pragma once
// The fixture most test programs share: the program set up once (the kit,
// every window registered, message boxes captured, prints sent to a file,
// the program kept running when its last window closes), the Italian locale
// before each test, as a user here has it, and every window closed after
// it, so that each test opens its windows afresh. A test that reached the
// print system (a print that went past the file, to the default printer)
// fails, named. A program that needs more overrides a hook below; a slot of
// the fixture's name in the program would take the place of the fixture's
// own, and the program refuses to run, telling the hook to override (the
// class infos below, which tests/testmain.cpp reads).
#include <QObject>

class WindowTestCase : public QObject {
    Q_OBJECT
    Q_CLASSINFO("initTestCase()", "afterSetUp()")
    Q_CLASSINFO("init()", "beforeEachTest()")
    Q_CLASSINFO("cleanup()", "afterEachTest()")
    Q_CLASSINFO("cleanupTestCase()", "afterAllTests()")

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
    // the last look.
    void failOnPrintSystemRequests();
    int m_printSystemRequests = 0;

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};
