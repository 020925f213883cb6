#pragma once
// How a test program starts. The test programs are compiled together, in
// batches of several files to a unit, and linked as two executables (one for
// the windows, one for the calculations alone): most of what a test file
// cost to compile on its own went on what every file repeats. Each test file
// registers its entry here instead of defining main(); the build puts a link
// named after the file (build/tst_zener) beside the executable, and the
// program runs the entry of the name it was started by.
#include <QtTest>

using TestEntry = int (*)(int argc, char **argv);
// Registers the entry of the test file `sourceFile` (its __FILE__), under the
// file's name without its folder and extension.
bool registerTestProgram(const char *sourceFile, TestEntry entry);
// The path of the running test program, by the link it was started through,
// for a test that starts itself again as a child.
QString thisTestProgram();

#define BT_TEST_ENTRY(TestObject, ...)                                                                       \
    static int run##TestObject(int argc, char *argv[]) {                                                     \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    [[maybe_unused]] static const bool registered##TestObject =                                              \
        registerTestProgram(__FILE__, run##TestObject);

// QtTest's QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN, as entries.
#define TEST_MAIN(TestObject) BT_TEST_ENTRY(TestObject, QTEST_MAIN_SETUP())
#define TEST_GUILESS_MAIN(TestObject) BT_TEST_ENTRY(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define TEST_APPLESS_MAIN(TestObject) BT_TEST_ENTRY(TestObject)
// A program with a main of its own: `function` takes main's arguments.
#define TEST_OWN_MAIN(function)                                                                              \
    [[maybe_unused]] static const bool registered##function = registerTestProgram(__FILE__, function);
