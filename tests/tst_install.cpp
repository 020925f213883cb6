// The program as a desktop user gets it: `cmake --install` into a prefix of
// one's own puts the program, its desktop entry and its icon in their
// freedesktop places; the entry is valid, names the installed program and
// its icon, and the program starts from it and shows its main window.
#include "testprogram.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

// The keys of the entry's main group.
std::map<QString, QString> desktopEntry(const QString &path) {
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inMain = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) inMain = line == QLatin1String("[Desktop Entry]");
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inMain && equals > 0) keys[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return keys;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;
    QString entryPath() const {
        return prefix.filePath(QStringLiteral("share/applications/bancotecnico.desktop"));
    }

  private slots:
    void initTestCase() {
        QVERIFY(prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(BT_CMAKE),
                      {"--install", QCoreApplication::applicationDirPath(), "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        const QString said = QString::fromLocal8Bit(install.readAll());
        qInfo("%s", qPrintable(said.trimmed()));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, qPrintable(said));
    }

    void putsEachFileInItsPlace_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/bancotecnico";
        QTest::newRow("desktop entry") << "share/applications/bancotecnico.desktop";
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/bancotecnico.svg";
    }
    void putsEachFileInItsPlace() {
        QFETCH(QString, path);
        const QFileInfo file(prefix.filePath(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        if (path.startsWith(QLatin1String("bin/"))) QVERIFY(file.isExecutable());
    }

    void entryIsValid() {
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validate.isEmpty()) QSKIP("desktop-file-validate is not installed (Debian's desktop-file-utils)");
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validate, {entryPath()});
        QVERIFY(check.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(check.readAll()).trimmed();
        if (!said.isEmpty()) qInfo("%s", qPrintable(said));
        // A hint suggests a further category; an error or a warning is a fault.
        QVERIFY2(check.exitCode() == 0 && !said.contains(QLatin1String("error:")) &&
                     !said.contains(QLatin1String("warning:")),
                 qPrintable(said));
    }

    void entryNamesTheProgramAndItsIcon() {
        auto keys = desktopEntry(entryPath());
        QCOMPARE(keys["Type"], QStringLiteral("Application"));
        QCOMPARE(keys["Name"], QStringLiteral("Bancotecnico"));
        QVERIFY(keys["Comment"].contains(QLatin1String("radioamatori")));
        const QStringList categories = keys["Categories"].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QVERIFY2(categories.contains(QLatin1String("Electronics")) &&
                     categories.contains(QLatin1String("HamRadio")),
                 qPrintable(keys["Categories"]));
        QCOMPARE(keys["Exec"], QStringLiteral("bancotecnico"));
        QVERIFY(QFileInfo::exists(
            prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(keys["Icon"]))));
    }

    // Started as the menu starts it, with the prefix's programs on the path,
    // the installed program paints its main window and keeps running, until
    // it is told to end.
    void startsFromItsEntry() {
        auto keys = desktopEntry(entryPath());
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString program =
            QStandardPaths::findExecutable(keys["Exec"].section(QLatin1Char(' '), 0, 0), {bin});
        QCOMPARE(program, QDir(bin).filePath(QStringLiteral("bancotecnico")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value("PATH"));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt says when it draws a window, here rather than in the system's
        // log: the main window drawn is the program up.
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, {});
        QVERIFY2(run.waitForStarted(60000), qPrintable(run.errorString()));
        QByteArray said;
        const QByteArray drawn = "Drawing QRegion";
        const QByteArray mainWindow = "name=\"FRMBANCOTECNICO\") at";
        const auto shown = [&] {
            for (const QByteArray &line : said.split('\n'))
                if (line.contains(drawn) && line.contains(mainWindow)) return true;
            return false;
        };
        while (!shown() && run.state() == QProcess::Running && run.waitForReadyRead(60000))
            said += run.readAll();
        QVERIFY2(shown(),
                 qPrintable("the main window was never drawn: " + QString::fromLocal8Bit(said.left(2000))));
        QVERIFY2(run.state() == QProcess::Running, "the program ended by itself after its first frame");
        qInfo("the installed program drew its main window and runs: ending it");
        run.terminate();
        QVERIFY(run.waitForFinished(60000));
    }
};

TEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
