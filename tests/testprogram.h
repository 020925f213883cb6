#pragma once
// How a test program starts. The test programs are compiled together, in
// batches of several files to a unit, and linked as two executables (one for
// the windows, one for the calculations alone): most of what a test file
// cost to compile on its own went on what every file repeats. Each test file
// registers its entry here instead of defining main(); the build puts a link
// named after the file (build/tst_zener) beside the executable, and the
// program runs the entry of the name it was started by.
#include <QtTest>
#include <type_traits>

using TestEntry = int (*)(int argc, char **argv);
// Registers the entry of the test file `sourceFile` (its __FILE__), under the
// file's name without its folder and extension.
bool registerTestProgram(const char *sourceFile, TestEntry entry);
// The path of the running test program, by the link it was started through,
// for a test that starts itself again as a child.
QString thisTestProgram();

// Each test process runs in a folder of its own in the build, removed when
// it ends: main() points TMPDIR and the XDG folders (runtime, cache, config,
// data, state) into it before anything runs, so a test writes nothing
// outside the build and reads no setting of the user's, and the processes
// it starts inherit them. CUPS_SERVER names a stand-in of the print system
// there, which answers every request with a refusal and counts it: a test
// prints to a file (testkit.h), and a request that reaches the print system
// is a print that would have gone to the user's printer. The fixture fails
// the test that made one; main() fails the process, naming it.
QString testProcessFolder();
// The requests the print system's stand-in has had so far, other than
// those made on purpose.
int printSystemRequests();
// While one lives, the process asks the print system on purpose (a test of
// what a print does where no printer exists): its stand-in knows none.
class PrintSystemAskedOnPurpose {
  public:
    PrintSystemAskedOnPurpose();
    ~PrintSystemAskedOnPurpose();
    PrintSystemAskedOnPurpose(const PrintSystemAskedOnPurpose &) = delete;
    PrintSystemAskedOnPurpose &operator=(const PrintSystemAskedOnPurpose &) = delete;
};

namespace TestProgram {
// Stands for "no application object" in an entry that wants none.
struct NoApplication {};

// Runs the tests of `test` as QTest::qExec does, after refusing a class that
// declares a slot of QtTest's four (initTestCase(), init(), cleanup(),
// cleanupTestCase()) that a base class of it declares too: QtTest calls the
// most derived one alone, so the base's work would silently be left undone.
// It is told once, naming both classes and what to write instead (the
// base's Q_CLASSINFO of the slot's name names its hook).
int exec(QObject &test, int argc, char **argv);

// Runs the test class as QtTest's own main() would: the class's initMain()
// first, where it has one (set-up before any application object exists),
// then the application object of the kind the entry names, then the tests.
template <class TestObject, class Application> int run(int argc, char **argv) {
    if constexpr (requires { TestObject::initMain(); }) TestObject::initMain();
    if constexpr (std::is_same_v<Application, NoApplication>) {
        TestObject tc;
        return exec(tc, argc, argv);
    } else {
        Application app(argc, argv);
        // Fonts and layouts measured at 96 dpi whatever the screen says, as
        // QtTest's entries do.
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestObject tc;
        return exec(tc, argc, argv);
    }
}
} // namespace TestProgram

#define BT_TEST_ENTRY(TestObject, Application)                                                               \
    [[maybe_unused]] static const bool registered##TestObject =                                              \
        registerTestProgram(__FILE__, TestProgram::run<TestObject, Application>);

// QtTest's QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN, as entries.
#define TEST_MAIN(TestObject) BT_TEST_ENTRY(TestObject, QApplication)
#define TEST_GUILESS_MAIN(TestObject) BT_TEST_ENTRY(TestObject, QCoreApplication)
#define TEST_APPLESS_MAIN(TestObject) BT_TEST_ENTRY(TestObject, TestProgram::NoApplication)
// A program with a main of its own: `function` takes main's arguments.
#define TEST_OWN_MAIN(function)                                                                              \
    [[maybe_unused]] static const bool registered##function = registerTestProgram(__FILE__, function);
