#pragma once
// How a test program starts. The test programs are compiled together, in
// batches of several files to a unit, and linked as two executables (one for
// the windows, one for the calculations alone): most of what a test file
// cost to compile on its own went on what every file repeats. Each test file
// registers its entry here instead of defining main(); the build puts a link
// named after the file (build/tst_zener) beside the executable, and the
// program runs the entry of the name it was started by. It exits 0 when
// every test passed, 1 when one failed, and 2 when it could not run.
#include <QString>
#include <QtTest>
#include <type_traits>
#include <vector>

using TestEntry = int (*)(int argc, char **argv);
// Registers the entry of the test file `sourceFile` (its __FILE__), under the
// file's name without its folder and extension. The file's folder is QtTest's
// main source path, as under QTEST_MAIN, where QFINDTESTDATA looks.
bool registerTestProgram(const char *sourceFile, TestEntry entry);
// The path of the running test program, by the link it was started through,
// for a test that starts itself again as a child.
QString thisTestProgram();

// Each test process runs in a folder of its own in the build,
// build/test-processes/<program>.<pid>: main() points TMPDIR and the XDG
// folders (runtime, cache, config, data, state) into it before anything
// runs, so a test writes nothing outside the build and reads no setting of
// the user's, and the processes it starts inherit them. The folder goes with
// its process however that ends: at its exit, at a signal that ends it (an
// interruption, a termination, a crash, an abort), and, where nothing could
// run at its end (a kill), at the start of the next test process, which
// removes the folders whose processes have ended before making its own.
// CUPS_SERVER names a stand-in of the print system there, which answers every
// request with a refusal and counts it: a test prints to a file (testkit.h),
// and a request that reaches the print system is a print that would have gone
// to the user's printer. The fixture fails the test that made one; main()
// fails the process, naming what made them.
QString testProcessFolder();

// A request the print system's stand-in has had, with what the process was
// about at that moment, as far as the kit could tell it.
struct PrintSystemRequest {
    // The test itself sent prints to the default printer (PrintingTo with no
    // file): the request is the test's.
    bool testsOwnPrint = false;
    // Otherwise a window printed past the print seam (printWindowImage), with
    // a printer of its own: the window the kit last opened or acted on, and
    // the control ("frmloop (cmdstampa)"), or empty where it acted on none.
    QString actingOn;
};
// The requests the print system's stand-in has had so far, in their order,
// other than those made on purpose.
std::vector<PrintSystemRequest> printSystemRequests();
// A request told as the fault it is, what made it and what to do instead:
// "asked the print system for a real queue ...", after the test or program.
QString printSystemFault(const PrintSystemRequest &request);
// The window the kit opens or acts on now, kept with each request the print
// system has until the next; empty forgets it.
void actingOn(const QString &what);
// While one lives, the test sends prints to the default printer itself.
class TestPrintsToThePrinter {
  public:
    [[nodiscard]] TestPrintsToThePrinter();
    ~TestPrintsToThePrinter();
    TestPrintsToThePrinter(const TestPrintsToThePrinter &) = delete;
    TestPrintsToThePrinter &operator=(const TestPrintsToThePrinter &) = delete;
};
// While one lives, the process asks the print system on purpose (a test of
// what a print does where no printer exists): its stand-in knows none.
class PrintSystemAskedOnPurpose {
  public:
    [[nodiscard]] PrintSystemAskedOnPurpose();
    ~PrintSystemAskedOnPurpose();
    PrintSystemAskedOnPurpose(const PrintSystemAskedOnPurpose &) = delete;
    PrintSystemAskedOnPurpose &operator=(const PrintSystemAskedOnPurpose &) = delete;
};

namespace TestProgram {
// Stands for "no application object" in an entry that wants none.
struct NoApplication {};

// Runs the test class as QtTest's own main() would: the class's initMain()
// first, where it has one (set-up before any application object exists),
// then the application object of the kind the entry names, then the tests.
template <class TestObject, class Application> int run(int argc, char **argv) {
    if constexpr (requires { TestObject::initMain(); }) TestObject::initMain();
    if constexpr (std::is_same_v<Application, NoApplication>) {
        TestObject tc;
        return QTest::qExec(&tc, argc, argv);
    } else {
        Application app(argc, argv);
        // Fonts and layouts measured at 96 dpi whatever the screen says, as
        // QtTest's entries do.
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestObject tc;
        return QTest::qExec(&tc, argc, argv);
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
