// Every source of the tree follows the root .clang-format, as clang-format 14
// (Debian's package clang-format) lays it out; each file that differs is
// named with its first lines out of place, as written and as the formatter
// lays them out, so a failure here reads as what it is: a layout to apply,
// not a fault of the code. Another version lays some lines out otherwise,
// and a machine without clang-format cannot tell: both skip, ./test needs
// neither.
#include "testprogram.h"
#include <QDir>
#include <QFile>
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

// The first stretch where `written` and `laidOut` differ, a few lines of
// each, so the reader sees what the formatter would change without running it.
QString firstDifference(const QStringList &written, const QStringList &laidOut) {
    qsizetype top = 0;
    while (top < written.size() && top < laidOut.size() && written[top] == laidOut[top])
        ++top;
    qsizetype endWritten = written.size(), endLaidOut = laidOut.size();
    while (endWritten > top && endLaidOut > top && written[endWritten - 1] == laidOut[endLaidOut - 1]) {
        --endWritten;
        --endLaidOut;
    }
    const qsizetype shown = 4;
    auto stretch = [&](const QStringList &lines, qsizetype end) {
        QStringList out;
        for (qsizetype i = top; i < end && i < top + shown; ++i)
            out << "    | " + lines[i];
        if (end - top > shown) out << "    | ...";
        if (out.isEmpty()) out << "    | (nothing)";
        return out.join('\n');
    };
    return QStringLiteral("  as written, from line %1:\n%2\n  as clang-format lays it out:\n%3")
        .arg(top + 1)
        .arg(stretch(written, endWritten), stretch(laidOut, endLaidOut));
}

QStringList linesOf(const QByteArray &text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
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
            if (files.contains(file)) continue;
            files << file;
            QString shown = file + ":" + match.captured(2);
            QFile source(QDir(root).filePath(file));
            QProcess one;
            one.setWorkingDirectory(root);
            one.start(program, {file});
            if (source.open(QIODevice::ReadOnly) && one.waitForFinished(60000) && one.exitCode() == 0)
                shown +=
                    "\n" + firstDifference(linesOf(source.readAll()), linesOf(one.readAllStandardOutput()));
            differ << shown;
        }
        QVERIFY2(differ.isEmpty(), qPrintable("not laid out as .clang-format says (clang-format -i FILE):\n" +
                                              differ.join('\n')));
        QCOMPARE(format.exitCode(), 0);
    }
};

TEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
