// The test programs share one main() (tests/testmain.cpp), which runs the
// entry of the name it is started by. Started by a name with no entry, it
// says what is missing, in one line, instead of running nothing or listing
// every program: no test file of that name, or a file whose entry is linked
// into the other test executable.
#include "testprogram.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
};

TEST_GUILESS_MAIN(TestTestEntries)
#include "tst_testentries.moc"
