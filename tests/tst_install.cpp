// The program as a desktop user gets it: `cmake --install` into a prefix of
// one's own puts the program, its desktop entry, its icon at every size the
// icon theme takes, its manual page, copyright and changelog in their
// freedesktop and Debian places; the entry is valid, names the installed
// program by its path, which a desktop session's PATH need not hold, and the
// program starts from it and shows its main window; the window icon has the
// installed icon's sizes and pixels; the Debian package passes lintian with
// no error (where lintian is installed); a build of the program alone, as
// ./run makes it, makes every file the install and the package take; and
// the README's line removes the installed copy, leaving nothing named after
// the program.
#include "app/pictures.h"
#include "testprogram.h"
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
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

// The program an entry's Exec starts: its first word, unquoted as a desktop
// session reads it (the entry's own escapes undone, then the quoting's).
QString execProgram(const QString &exec) {
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i)
        value += exec[i] == QLatin1Char('\\') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('\\')
                     ? exec[++i]
                     : exec[i];
    if (!value.startsWith(QLatin1Char('"'))) return value.section(QLatin1Char(' '), 0, 0);
    QString program;
    for (qsizetype i = 1; i < value.size() && value[i] != QLatin1Char('"'); ++i)
        program += value[i] == QLatin1Char('\\') && i + 1 < value.size() ? value[++i] : value[i];
    return program;
}

// The sizes the icon theme gets, and the window icon with them.
const QList<int> themeIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// What a program said and whether it ended well.
struct InstallRun {
    bool ok;
    QString said;
};
InstallRun runToEnd(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(300000);
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    return {ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            said.isEmpty() ? process.errorString() : said};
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
        for (int size : themeIconSizes)
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/bancotecnico.png").arg(size);
        QTest::newRow("manual page") << "share/man/man1/bancotecnico.1.gz";
        QTest::newRow("copyright") << "share/doc/bancotecnico/copyright";
        QTest::newRow("changelog") << "share/doc/bancotecnico/changelog.gz";
        QTest::newRow("list of what was installed") << "share/bancotecnico/installed-files";
    }
    void putsEachFileInItsPlace() {
        QFETCH(QString, path);
        const QFileInfo file(prefix.filePath(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        if (path.startsWith(QLatin1String("bin/"))) QVERIFY(file.isExecutable());
        if (path.endsWith(QLatin1String(".png"))) {
            const int size = path.section(QLatin1Char('/'), 3, 3).section(QLatin1Char('x'), 0, 0).toInt();
            QCOMPARE(QImage(file.filePath()).size(), QSize(size, size));
        }
        // Compressed as Debian wants it: gzip -9 with no file name or time,
        // so a package built twice holds the same bytes.
        if (path.endsWith(QLatin1String(".gz"))) {
            QFile gz(file.filePath());
            QVERIFY(gz.open(QIODevice::ReadOnly));
            const QByteArray head = gz.read(10);
            QVERIFY2(head.size() == 10 && head.startsWith("\x1f\x8b\x08") && head[3] == 0 &&
                         head.mid(4, 4) == QByteArray(4, 0),
                     "a name or a time in the gzip header");
        }
    }

    // ./run builds the target bancotecnico alone, and the README's install
    // and cpack follow it as they follow ./test. Building that target afresh
    // here would compile the program a second time; ninja's graph of it says
    // what such a build makes: every file of the build folder that the
    // install takes (cpack runs the same install) and that the build makes
    // must lie in it. A file the build does not make was written by the
    // configure, which ./run runs too.
    void aBuildOfTheProgramAloneMakesWhatTheInstallTakes() {
        const QString build = QCoreApplication::applicationDirPath();
        QFile cache(build + QStringLiteral("/CMakeCache.txt"));
        QVERIFY(cache.open(QIODevice::ReadOnly | QIODevice::Text));
        QString generator, ninja;
        for (const QString &line : QString::fromUtf8(cache.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("CMAKE_GENERATOR:")))
                generator = line.section(QLatin1Char('='), 1);
            if (line.startsWith(QLatin1String("CMAKE_MAKE_PROGRAM:")))
                ninja = line.section(QLatin1Char('='), 1);
        }
        if (generator != QLatin1String("Ninja"))
            QSKIP("the build folder is not Ninja's, whose graph this reads");

        QFile script(build + QStringLiteral("/cmake_install.cmake"));
        QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
        QStringList taken;
        for (const QString &line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const qsizetype files = line.indexOf(QLatin1String(" FILES "));
            if (!line.trimmed().startsWith(QLatin1String("file(INSTALL ")) || files < 0) continue;
            for (auto it = quoted.globalMatch(line.mid(files)); it.hasNext();) {
                const QString path = it.next().captured(1);
                if (path.startsWith(build + QLatin1Char('/'))) taken << path.mid(build.size() + 1);
            }
        }
        QVERIFY2(taken.contains(QLatin1String("bancotecnico")),
                 qPrintable("cmake_install.cmake names no program to install: " +
                            taken.join(QLatin1String(", "))));

        const auto nodes = [&](const QStringList &arguments, const QRegularExpression &form) {
            const InstallRun run = runToEnd(ninja, QStringList{"-C", build, "-t"} + arguments);
            QSet<QString> found;
            for (const QString &line : run.said.split(QLatin1Char('\n'))) {
                const auto match = form.match(line);
                // Ninja names a file of the build folder with its path or without.
                if (match.hasMatch()) found << QDir(build).relativeFilePath(match.captured(1));
            }
            return std::pair{run, found};
        };
        const auto [graph, ofTheProgram] =
            nodes({"graph", "bancotecnico"}, QRegularExpression(QStringLiteral("\\[label=\"([^\"]+)\"\\]$")));
        QVERIFY2(graph.ok, qPrintable(graph.said.left(2000)));
        const auto [targets, ofTheBuild] =
            nodes({"targets", "all"}, QRegularExpression(QStringLiteral("^(.+): \\w+$")));
        QVERIFY2(targets.ok, qPrintable(targets.said.left(2000)));
        QVERIFY(ofTheProgram.contains(QStringLiteral("bancotecnico")));

        QStringList missing;
        for (const QString &file : taken)
            if (ofTheBuild.contains(file) && !ofTheProgram.contains(file)) missing << file;
        QVERIFY2(
            missing.isEmpty(),
            qPrintable(QStringLiteral("a build of the target bancotecnico alone (./run) does not make %1, "
                                      "which the install and cpack take: make the target depend on what "
                                      "makes it (add_dependencies in CMakeLists.txt)")
                           .arg(missing.join(QLatin1String(", ")))));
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

    // A prefix with a blank and a dollar sign stands quoted in the entry, as
    // a desktop session expects it, and still names the program.
    void entryQuotesAPathWithBlanks() {
        QTemporaryDir odd(QDir::tempPath() + QStringLiteral("/tst install $XXXXXX"));
        QVERIFY(odd.isValid());
        const InstallRun install =
            runToEnd(QStringLiteral(BT_CMAKE),
                     {"--install", QCoreApplication::applicationDirPath(), "--prefix", odd.path()});
        QVERIFY2(install.ok, qPrintable(install.said));
        auto keys = desktopEntry(odd.filePath(QStringLiteral("share/applications/bancotecnico.desktop")));
        QVERIFY2(keys["Exec"].startsWith(QLatin1Char('"')), qPrintable(keys["Exec"]));
        QCOMPARE(execProgram(keys["Exec"]), odd.filePath(QStringLiteral("bin/bancotecnico")));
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
        QCOMPARE(execProgram(keys["Exec"]), prefix.filePath(QStringLiteral("bin/bancotecnico")));
        QVERIFY(QFileInfo::exists(
            prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(keys["Icon"]))));
        QVERIFY(QFileInfo::exists(
            prefix.filePath(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(keys["Icon"]))));
    }

    // Started as the menu starts it, with the PATH a desktop session has
    // (the prefix's programs not on it), the installed program paints its
    // main window and keeps running, until it is told to end.
    void startsFromItsEntry() {
        auto keys = desktopEntry(entryPath());
        const QString sessionPath =
            QStringLiteral("/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games");
        QString program = execProgram(keys["Exec"]);
        if (!QFileInfo(program).isAbsolute())
            program = QStandardPaths::findExecutable(program, sessionPath.split(QLatin1Char(':')));
        QCOMPARE(program, prefix.filePath(QStringLiteral("bin/bancotecnico")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), sessionPath);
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

    // The task switcher and a screen at 200 % take the window icon at the
    // sizes the theme installs, and it is the installed icon.
    void windowIconHasTheInstalledSizes() {
        const QIcon &icon = oscilloscopeIcon();
        QList<int> sizes;
        for (const QSize &size : icon.availableSizes())
            sizes << size.width();
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, themeIconSizes);
        for (int size : themeIconSizes) {
            const QImage installed(
                prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/bancotecnico.png").arg(size)));
            const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
            QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) ==
                         installed.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(QStringLiteral("%1 px").arg(size)));
        }
    }

    // The Debian package as Debian's checker sees it: no error, and the
    // libraries it needs named with the versions the program was built
    // against, the fonts beside them.
    void packagePassesLintian() {
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty()) QSKIP("lintian is not installed (Debian's lintian)");
        QTemporaryDir packages;
        const QString build = QCoreApplication::applicationDirPath();
        const InstallRun pack =
            runToEnd(QStringLiteral(BT_CPACK),
                     {"-G", "DEB", "--config", build + "/CPackConfig.cmake", "-B", packages.path()});
        QVERIFY2(pack.ok, qPrintable(pack.said));
        const QStringList debs = QDir(packages.path()).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = packages.filePath(debs.first());
        const InstallRun depends = runToEnd(QStringLiteral("dpkg-deb"), {"--field", deb, "Depends"});
        QVERIFY2(depends.ok, qPrintable(depends.said));
        qInfo("Depends: %s", qPrintable(depends.said));
        for (const char *library :
             {"libc6 (>= ", "libstdc++6 (>= ", "libqt6widgets6 (>= ", "fonts-liberation"})
            QVERIFY2(depends.said.contains(QLatin1String(library)), library);
        const InstallRun check = runToEnd(lintian, {"--fail-on", "error", "--display-info", deb});
        if (!check.said.isEmpty()) qInfo("%s", qPrintable(check.said));
        QVERIFY2(check.ok && !check.said.contains(QLatin1String("E: ")), qPrintable(check.said));
    }

    // Last, as it takes away what the others look at: the README's line
    // removes every file the install put in place, whatever the build
    // folder's install_manifest.txt holds since, and the folders the install
    // made for the program alone.
    void theReadmesLineRemovesTheCopy() {
        QFile readme(QStringLiteral(BT_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        QString line;
        for (const QString &l : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("    ")) && l.contains(QLatin1String("installed-files"))) line = l;
        QVERIFY2(!line.isEmpty(), "the README gives no line that removes an installed copy");
        line = line.section(QLatin1String("   #"), 0, 0).trimmed();
        line.replace(QLatin1String("~/.local"), prefix.path());
        QFile::remove(QCoreApplication::applicationDirPath() + "/install_manifest.txt");
        const InstallRun remove = runToEnd(QStringLiteral("/bin/sh"), {"-c", line});
        QVERIFY2(remove.ok, qPrintable(line + ": " + remove.said));
        // The shared folders (share/icons/hicolor/48x48/apps ...) may stay.
        QStringList left;
        for (QDirIterator it(prefix.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo entry(it.next());
            if (!entry.isDir() ||
                entry.fileName().contains(QLatin1String("bancotecnico"), Qt::CaseInsensitive))
                left << entry.filePath();
        }
        QVERIFY2(left.isEmpty(), qPrintable(line + " left " + left.join(QLatin1String(", "))));
    }
};

TEST_MAIN(TestInstall)
#include "tst_install.moc"
