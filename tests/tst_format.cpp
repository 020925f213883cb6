// Every source of the tree follows the root .clang-format, as clang-format 14
// (Debian's package clang-format) lays it out; each file that differs is
// named. Another version lays some lines out otherwise, and a machine
// without clang-format cannot tell: both skip, ./test needs neither.
#include "testprogram.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString root = QStringLiteral(BT_SOURCE_DIR);

// The tree's C++ sources as git knows them, or nothing where git cannot say.
QStringList trackedSources() {
    QProcess git;
    git.setWorkingDirectory(root);
    git.start(QStringLiteral("git"), {"ls-files", "*.cpp", "*.h"});
    if (!git.waitForFinished(60000) || git.exitCode() != 0) return {};
    return QString::fromUtf8(git.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestFormat : public QObject {
    Q_OBJECT

  private slots:
    void everySourceIsFormatted() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("clang-format"));
        if (program.isEmpty()) QSKIP("clang-format is not installed (Debian: apt-get install clang-format)");
        QProcess version;
        version.start(program, {"--version"});
        version.waitForFinished();
        const QString said = QString::fromUtf8(version.readAllStandardOutput());
        static const QRegularExpression fourteen(QStringLiteral("version 14\\."));
        if (!fourteen.match(said).hasMatch())
            QSKIP(qPrintable("the tree is laid out by clang-format 14, not " + said.trimmed()));
        const QStringList sources = trackedSources();
        if (sources.isEmpty()) QSKIP("git cannot list the tree's sources here");

        QProcess format;
        format.setWorkingDirectory(root);
        format.start(program, QStringList{"--dry-run", "--Werror", "--ferror-limit=1"} + sources);
        QVERIFY2(format.waitForFinished(300000), "clang-format did not finish");
        // One complaint per file that differs: "coils/foo.cpp:12:3: error: ...".
        QStringList differ;
        QSet<QString> files;
        static const QRegularExpression complaint(
            QStringLiteral("^(\\S+):(\\d+):\\d+: error: code should be clang-formatted"),
            QRegularExpression::MultilineOption);
        for (auto m = complaint.globalMatch(QString::fromUtf8(format.readAllStandardError())); m.hasNext();) {
            const auto match = m.next();
            const QString file = QDir(root).relativeFilePath(match.captured(1));
            if (!files.contains(file)) differ << file + ":" + match.captured(2);
            files << file;
        }
        QVERIFY2(differ.isEmpty(), qPrintable("not laid out as .clang-format says (clang-format -i FILE):\n" +
                                              differ.join('\n')));
        QCOMPARE(format.exitCode(), 0);
    }
};

TEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
