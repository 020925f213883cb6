// The test programs share one main() (tests/testmain.cpp), which runs the
// entry of the name it is started by. Started by a name with no entry, it
// says what is missing, in one line, instead of running nothing or listing
// every program: no test file of that name, or a file whose entry is linked
// into the other test executable. The fixture runs its own slots around a
// program's tests, and a test that prints past its file fails, named. A
// window that does not open fails the tests that ask for it, named, and the
// program goes on. Each process's folder goes with it, however it ends.
#include "extremerows.h"
#include "keyboardchecks.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <map>
#include <unistd.h>

// Test classes run by the program as a child (below), each alone: one that
// uses the fixture's hooks, and wrong ones, each of which must fail named.
static int openWindows() {
    int open = 0;
    for (const QString &name : FormRegistry::instance().names())
        open += FormRegistry::instance().openInstance(name) != nullptr;
    return open;
}
class UsesTheHooks : public WindowTestCase {
    Q_OBJECT
    void afterSetUp() override { qInfo("afterSetUp"); }
    void beforeEachTest() override { qInfo("beforeEachTest in %s", qPrintable(QLocale().name())); }
    void afterEachTest() override { qInfo("afterEachTest, %d open", openWindows()); }
    void afterAllTests() override { qInfo("afterAllTests"); }
  private slots:
    void first() {
        openForm<Form>(FormRegistry::instance().names().value(0));
        qInfo("first, %d open", openWindows());
    }
    void second() { qInfo("second"); }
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
// A window that prints with a printer of its own, past printWindowImage.
class PrintsPastTheSeam : public WindowTestCase {
    Q_OBJECT
  private slots:
    void printsWithAPrinterOfItsOwn() {
        QWidget window;
        window.setObjectName("frmstampapropria");
        auto *print = new QPushButton(&window);
        print->setObjectName("cmdstampa");
        QObject::connect(print, &QPushButton::clicked, [&window] {
            QPrinter printer;
            QPainter page(&printer);
            if (page.isActive()) window.render(&page);
        });
        click(&window, "cmdstampa");
    }
};
// Asks for a window that no folder registers, through each path of the kit.
class OpensAnUnregisteredWindow : public WindowTestCase {
    Q_OBJECT
  private slots:
    void refusal_data() {
        refusalRows(
            {{"frmsconosciuta", "txtvalore=1;cmdcalcola", missing, error, "txtvalore", "lblrisultato="}});
    }
    void refusal() { checkRefusal(); }
    void extremes_data() {
        static const char *rows[][3] = {{"frmsconosciuta", "txtvalore=1;cmdcalcola", "lblrisultato"}};
        extremeRows(rows);
    }
    void extremes() { checkExtremeRow(); }
    void slips_data() {
        static const char *rows[][3] = {{"frmsconosciuta", "txtvalore=0.001;cmdcalcola", ""}};
        extremeRows(rows);
    }
    void slips() { checkNoZeroShown(); }
    // What a test does with a window it asked for, the stand-in it gets, and
    // nothing at all, as the registry gives for a window that is not open.
    void helpers() {
        Form *w = openForm<Form>("frmsconosciuta");
        Form *none = FormRegistry::instance().openInstance("frmsconosciuta");
        for (Form *window : {w, none}) {
            if (window) window->focusWidget();
            type(window, "txtvalore", "1");
            typeKeys(window, "txtvalore", "2");
            click(window, "cmdcalcola");
            takeSteps(window, {"txtvalore=3", "cbounita#1", "@txtvalore", "cmdcalcola"});
            replaySteps(window, {"txtvalore=3", "cbounita#1", "cmdcalcola"}, Typing::KeyByKey);
            labelText(window, "lblrisultato");
            shownNumberOf(window, "lblrisultato");
            shown(window, "lblrisultato");
            option(window, 0)->setChecked(true);
            button(window, "cmdcalcola")->text();
            field(window, "txtvalore")->text();
            child(window, "lblrisultato")->isVisible();
            labelMismatch(window, {"lblrisultato=1", "txtvalore:shown"});
            checkScreen(window);
            where(window);
            screen::drawingsAlone(window);
            screen::textFaults(window);
            screen::drawingFaults(window);
        }
        closeForm(reopen("frmsconosciuta"));
        closeForm(none);
        whileModal("frmsconosciuta", [](Form *) { qInfo("ran inside a window that did not open"); });
        QApplication::processEvents();
        keyboard::tabRoundFaults("frmsconosciuta");
        keyboard::unreachablePart("frmsconosciuta");
        qInfo("the helpers went on to their end");
    }
    void aTestAfter() { qInfo("the next test ran"); }
};

// The output of the program run as a child with BT_WRONG_TEST naming one of
// the classes above, and how it ended.
struct ChildRun {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString said;
};
static ChildRun runChild(const QString &wrong, const std::map<QString, QString> &environment = {}) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BT_WRONG_TEST"), wrong);
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(thisTestProgram(), {});
    if (!run.waitForFinished(120000)) return {};
    return {run.exitStatus(), run.exitCode(), QString::fromLocal8Bit(run.readAll())};
}

// The program started as a child that waits, once its folder is made, until
// its input closes or a signal ends it; its folder, as it tells it.
static QString startWaiting(QProcess &waiting) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BT_WRONG_TEST"), QStringLiteral("WaitsToBeEnded"));
    waiting.setProcessEnvironment(env);
    waiting.start(thisTestProgram(), {});
    if (!waiting.waitForReadyRead(60000)) return {};
    return QString::fromLocal8Bit(waiting.readLine()).trimmed();
}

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

    // The fixture's slots are final, so a program cannot declare its own and
    // leave them undone; QtTest runs them, and they run the program's hooks
    // around its tests: the locale set before each test, the windows closed
    // before the hook after it.
    void theFixtureRunsTheHooks() {
        const ChildRun run = runChild(QStringLiteral("UsesTheHooks"));
        QVERIFY2(run.status == QProcess::NormalExit && run.code == 0, qPrintable(run.said));
        QStringList order;
        for (const QString &line : run.said.split('\n'))
            if (line.startsWith(QLatin1String("QINFO  : "))) order << line.section(QLatin1String(") "), 1);
        const QStringList expected{"afterSetUp",
                                   "beforeEachTest in it_IT",
                                   "first, 1 open",
                                   "afterEachTest, 0 open",
                                   "beforeEachTest in it_IT",
                                   "second",
                                   "afterEachTest, 0 open",
                                   "afterAllTests"};
        QCOMPARE(order, expected);
    }

    // Each runs, alone, as the program started with BT_WRONG_TEST naming it,
    // and fails: its output tells each line once, and none it must not (a
    // test blamed for another's print).
    void aWrongTestFailsNamed_data() {
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QStringList>("notTold");
        QTest::newRow("a print to the default printer")
            << "PrintsPastItsFile"
            << QStringList{"PrintsPastItsFile::printsToTheDefaultPrinter() asked the print system for a real "
                           "queue: a test prints to a file, the fixture's or its own (printedToFile), never "
                           "to the default printer",
                           "PASS   : PrintsPastItsFile::printsToAFile()", "tst_testentries: made "}
            << QStringList{"FAIL!  : PrintsPastItsFile::printsToAFile()"};
        QTest::newRow("a window's print past the seam")
            << "PrintsPastTheSeam"
            << QStringList{"PrintsPastTheSeam::printsWithAPrinterOfItsOwn() saw a print past the print seam "
                           "ask the print system for a real queue, while the kit acted on frmstampapropria "
                           "(cmdstampa): a window prints through printWindowImage (common/printing.h), never "
                           "with a QPrinter of its own, so that a test's print goes to its file",
                           "tst_testentries: made "}
            << QStringList{"never to the default printer"};
    }
    void aWrongTestFailsNamed() {
        QFETCH(QString, wrong);
        QFETCH(QStringList, told);
        QFETCH(QStringList, notTold);
        const ChildRun run = runChild(wrong);
        QVERIFY2(run.status == QProcess::NormalExit && run.code == 1, qPrintable(run.said));
        for (const QString &line : told)
            QVERIFY2(run.said.count(line) == 1,
                     qPrintable(QStringLiteral("not once: %1\nin:\n%2").arg(line, run.said)));
        for (const QString &line : notTold)
            QVERIFY2(!run.said.contains(line),
                     qPrintable(QStringLiteral("told: %1\nin:\n%2").arg(line, run.said)));
    }

    // A window that no folder registers fails each test that asks for it,
    // by its name, whichever path of the kit asks; the program runs its
    // other tests and ends failed, not crashed.
    void aWindowThatDoesNotOpenFailsItsTests() {
        const ChildRun run = runChild(QStringLiteral("OpensAnUnregisteredWindow"));
        QVERIFY2(run.status == QProcess::NormalExit && run.code == 1, qPrintable(run.said));
        const QString unregistered = QStringLiteral(" frmsconosciuta is not registered");
        for (const QString &line :
             {"FAIL!  : OpensAnUnregisteredWindow::refusal(frmsconosciuta: txtvalore=1;cmdcalcola)" +
                  unregistered,
              "FAIL!  : OpensAnUnregisteredWindow::extremes(frmsconosciuta: txtvalore=1;cmdcalcola)" +
                  unregistered,
              "FAIL!  : OpensAnUnregisteredWindow::slips(frmsconosciuta: txtvalore=0.001;cmdcalcola)" +
                  unregistered,
              "FAIL!  : OpensAnUnregisteredWindow::helpers()" + unregistered,
              QStringLiteral("the helpers went on to their end"),
              QStringLiteral("PASS   : OpensAnUnregisteredWindow::aTestAfter()"),
              QStringLiteral("PASS   : OpensAnUnregisteredWindow::cleanupTestCase()")})
            QVERIFY2(run.said.contains(line),
                     qPrintable(QStringLiteral("not told: %1\nin:\n%2").arg(line, run.said)));
        for (const char *line : {"Received signal", "ran inside a window that did not open"})
            QVERIFY2(!run.said.contains(line),
                     qPrintable(QStringLiteral("told: %1\nin:\n%2").arg(line, run.said)));
    }

    // A process killed leaves its folder; the next test process to start
    // removes it, and leaves alone the folders of processes still running, a
    // folder of another name, and what a link in a removed folder points to.
    // A signal the process can answer, an abort (Qt's, with no display) or a
    // termination, takes its folder with it.
    void processFoldersGoWithTheirProcesses() {
        const QString folders = QFileInfo(testProcessFolder()).path();
        QProcess killed;
        const QString killedFolder = startWaiting(killed);
        QVERIFY2(QFileInfo(killedFolder).isDir(), qPrintable(killedFolder));
        QTemporaryDir outside;
        QFile kept(outside.filePath("kept"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        QVERIFY(QFile::link(outside.path(), killedFolder + "/outside"));
        ::kill(pid_t(killed.processId()), SIGKILL);
        QVERIFY(killed.waitForFinished(30000));

        QProcess aborted;
        QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
        noDisplay.insert(QStringLiteral("BT_WRONG_TEST"), QStringLiteral("UsesTheHooks"));
        noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuchdisplay"));
        aborted.setProcessEnvironment(noDisplay);
        aborted.start(thisTestProgram(), {});
        QVERIFY(aborted.waitForStarted(30000));
        const QString abortedFolder =
            QStringLiteral("%1/tst_testentries.%2").arg(folders).arg(aborted.processId());
        QVERIFY(aborted.waitForFinished(60000));
        QCOMPARE(aborted.exitStatus(), QProcess::CrashExit);
        QVERIFY2(!QFileInfo::exists(abortedFolder), qPrintable(abortedFolder));

        QProcess running;
        const QString runningFolder = startWaiting(running);
        QVERIFY2(QFileInfo(runningFolder).isDir(), qPrintable(runningFolder));
        const QString otherName = QStringLiteral("%1/tst_testentries.kept%2").arg(folders).arg(getpid());
        QVERIFY(QDir().mkpath(otherName));

        QProcess next;
        startWaiting(next);
        next.closeWriteChannel();
        QVERIFY(next.waitForFinished(30000));
        QVERIFY2(!QFileInfo::exists(killedFolder), qPrintable(killedFolder));
        QVERIFY2(!QFileInfo::exists(abortedFolder), qPrintable(abortedFolder));
        QVERIFY(QFileInfo::exists(outside.filePath("kept")));
        QVERIFY(QFileInfo(runningFolder).isDir());
        QVERIFY(QFileInfo(testProcessFolder()).isDir());
        QVERIFY(QFileInfo(otherName).isDir());
        QVERIFY(QDir(otherName).removeRecursively());

        running.terminate();
        QVERIFY(running.waitForFinished(30000));
        QCOMPARE(running.exitStatus(), QProcess::CrashExit);
        QVERIFY2(!QFileInfo::exists(runningFolder), qPrintable(runningFolder));
    }

    // As under QTEST_MAIN, QtTest looks for test data in the folder of the
    // test's source, beyond the folder of the file that asks: a helper of
    // another folder, or a call that names no file, finds it there.
    void testDataIsFoundBesideTheSource() {
        QCOMPARE(QTest::qFindTestData(QStringLiteral("tst_testentries.cpp")),
                 QFileInfo(QStringLiteral(BT_SOURCE_DIR "/tests/tst_testentries.cpp")).canonicalFilePath());
    }
};

// Tells its folder, then waits until its input closes.
static int waitToBeEnded(int, char **) {
    std::printf("%s\n", qPrintable(testProcessFolder()));
    std::fflush(stdout);
    char ignored;
    while (read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    return 0;
}

// The classes above, by the name BT_WRONG_TEST gives.
static int runTestEntries(int argc, char **argv) {
    static const std::map<QByteArray, TestEntry> wrongTests = {
        {"UsesTheHooks", TestProgram::run<UsesTheHooks, QApplication>},
        {"PrintsPastItsFile", TestProgram::run<PrintsPastItsFile, QApplication>},
        {"PrintsPastTheSeam", TestProgram::run<PrintsPastTheSeam, QApplication>},
        {"OpensAnUnregisteredWindow", TestProgram::run<OpensAnUnregisteredWindow, QApplication>},
        {"WaitsToBeEnded", waitToBeEnded},
    };
    const auto wrong = wrongTests.find(qgetenv("BT_WRONG_TEST"));
    if (wrong != wrongTests.end()) return wrong->second(argc, argv);
    return TestProgram::run<TestTestEntries, QCoreApplication>(argc, argv);
}
TEST_OWN_MAIN(runTestEntries)
#include "tst_testentries.moc"
