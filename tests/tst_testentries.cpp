// The test programs share one main() (tests/testmain.cpp), which runs the
// entry of the name it is started by. Started by a name with no entry, it
// says what is missing, in one line, instead of running nothing or listing
// every program: no test file of that name, or a file whose entry is linked
// into the other test executable. A test class that would leave the shared
// fixture's work undone, or print past its file, fails, named.
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

// Test classes wrong on purpose, each run by the program as a child (below):
// one declares a slot of the fixture's, one prints to the default printer.
class DeclaresInitTestCase : public WindowTestCase {
    Q_OBJECT
  private slots:
    void initTestCase() {}
    void aTest() { qInfo("a test ran"); }
};
class DeclaresInit : public WindowTestCase {
    Q_OBJECT
  private slots:
    void init() {}
    void aTest() { qInfo("a test ran"); }
};
class DeclaresCleanup : public WindowTestCase {
    Q_OBJECT
  private slots:
    void cleanup() {}
    void aTest_data() {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= 3; ++row)
            QTest::addRow("row %d", row) << row;
    }
    void aTest() { qInfo("a test ran"); }
};
class DeclaresCleanupTestCase : public WindowTestCase {
    Q_OBJECT
  private slots:
    void cleanupTestCase() {}
    void aTest() { qInfo("a test ran"); }
};
class PrintsPastItsFile : public WindowTestCase {
    Q_OBJECT
    AlertRecorder alerts;
    QWidget page;
  private slots:
    void printsToTheDefaultPrinter() {
        const PrintingTo printer({});
        printWindowImage(&page);
    }
    void printsToAFile() {
        QCOMPARE(pagesWithAPicture(printedToFile([this] { printWindowImage(&page); })), 1);
    }
};

class TestTestEntries : public QObject {
    Q_OBJECT

  private slots:
    void aNameWithNoEntryIsTold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        QTest::newRow("no file of the name")
            << "tst_nosuchprogram"
            << "tst_nosuchprogram: no test program of this name: there is no tests/tst_nosuchprogram.cpp";
        QTest::newRow("a file of the other executable")
            << "tst_numbers"
            << "tst_numbers: tests/tst_numbers.cpp registers its entry in the other test executable: run "
               "build/tst_numbers";
    }
    void aNameWithNoEntryIsTold() {
        QFETCH(QString, name);
        QFETCH(QString, told);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString link = dir.filePath(name);
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
        for (const QStringList &arguments : {QStringList{}, QStringList{name}}) {
            QProcess run;
            // The executable itself, with the name as its first argument, tells the same.
            run.start(arguments.isEmpty() ? link : QCoreApplication::applicationFilePath(), arguments);
            QVERIFY(run.waitForFinished(30000));
            const QString err = QString::fromLocal8Bit(run.readAllStandardError()).trimmed();
            QCOMPARE(run.exitCode(), 2);
            QVERIFY2(err.startsWith(told) && !err.contains('\n'), qPrintable(err));
        }
    }

    // Each runs, alone, as the program started with BT_WRONG_TEST naming it,
    // and fails: its output tells each line once, and none it must not (a
    // test run that should not have, a test blamed for another's print).
    void aWrongTestFailsNamed_data() {
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("notTold");
        const auto slot = [](const char *wrong, const char *slot, const char *hook) {
            QTest::newRow(slot)
                << wrong
                << QStringList{QStringLiteral("tst_testentries: %1 declares the slot %2, which takes the "
                                              "place of WindowTestCase's own, so WindowTestCase's is never "
                                              "run: override %3 instead, and remove the slot")
                                   .arg(wrong, slot, hook)}
                << QStringList{"a test ran"};
        };
        slot("DeclaresInitTestCase", "initTestCase()", "afterSetUp()");
        slot("DeclaresInit", "init()", "beforeEachTest()");
        slot("DeclaresCleanup", "cleanup()", "afterEachTest()");
        slot("DeclaresCleanupTestCase", "cleanupTestCase()", "afterAllTests()");
        QTest::newRow("a print to the default printer")
            << "PrintsPastItsFile"
            << QStringList{"PrintsPastItsFile::printsToTheDefaultPrinter() asked the print system for a real "
                           "queue: a test prints to a file, the fixture's or its own (printedToFile), never "
                           "to the default printer",
                           "PASS   : PrintsPastItsFile::printsToAFile()", "tst_testentries: made "}
            << QStringList{"FAIL!  : PrintsPastItsFile::printsToAFile()"};
    }
    void aWrongTestFailsNamed() {
        QFETCH(QString, wrong);
        QFETCH(QStringList, told);
        QFETCH(QStringList, notTold);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BT_WRONG_TEST"), wrong);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(thisTestProgram(), {});
        QVERIFY(run.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() != 0, qPrintable(said));
        for (const QString &line : told)
            QVERIFY2(said.count(line) == 1,
                     qPrintable(QStringLiteral("not once: %1\nin:\n%2").arg(line, said)));
        for (const QString &line : notTold)
            QVERIFY2(!said.contains(line), qPrintable(QStringLiteral("told: %1\nin:\n%2").arg(line, said)));
    }
};

// The wrong classes above, by the name BT_WRONG_TEST gives.
static int runTestEntries(int argc, char **argv) {
    static const std::map<QByteArray, TestEntry> wrongTests = {
        {"DeclaresInitTestCase", TestProgram::run<DeclaresInitTestCase, QApplication>},
        {"DeclaresInit", TestProgram::run<DeclaresInit, QApplication>},
        {"DeclaresCleanup", TestProgram::run<DeclaresCleanup, QApplication>},
        {"DeclaresCleanupTestCase", TestProgram::run<DeclaresCleanupTestCase, QApplication>},
        {"PrintsPastItsFile", TestProgram::run<PrintsPastItsFile, QApplication>},
    };
    const auto wrong = wrongTests.find(qgetenv("BT_WRONG_TEST"));
    if (wrong != wrongTests.end()) return wrong->second(argc, argv);
    return TestProgram::run<TestTestEntries, QCoreApplication>(argc, argv);
}
TEST_OWN_MAIN(runTestEntries)
#include "tst_testentries.moc"
