// Every source of the tree follows the root .clang-format, as clang-format 14
// (Debian's package clang-format) lays it out: the files git tracks and the
// new ones it would add, so a file is checked from the moment it is written,
// not only once it is committed. Each file that differs is named with every
// stretch of lines out of place, as written and as the formatter lays them
// out, so a failure here reads as what it is: a layout to apply, not a fault
// of the code. Another version lays some lines out otherwise, and a machine
// without clang-format cannot tell: both skip, ./test needs neither.
#include "testprogram.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

const QString root = QStringLiteral(BT_SOURCE_DIR);

// The C++ sources of the git tree at `folder`, relative to it: those git
// tracks and those it would add (untracked and not ignored), which exist.
// Nothing where git cannot say.
QStringList gitSources(const QString &folder) {
    QProcess git;
    git.setWorkingDirectory(folder);
    git.start(QStringLiteral("git"),
              {"ls-files", "--cached", "--others", "--exclude-standard", "--", "*.cpp", "*.h"});
    if (!git.waitForFinished(60000) || git.exitCode() != 0) return {};
    QStringList files;
    for (const QString &file :
         QString::fromUtf8(git.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        // A file deleted but not yet staged is still in git's list.
        if (QFileInfo(QDir(folder).filePath(file)).isFile()) files << file;
    files.sort();
    files.removeDuplicates();
    return files;
}

// Every stretch where `written` and `laidOut` differ, as the lines of each
// (a longest common run of lines between them marks what stays), so the
// reader sees all the formatter would change without running it.
QString formatDifferences(const QStringList &written, const QStringList &laidOut) {
    qsizetype top = 0;
    while (top < written.size() && top < laidOut.size() && written[top] == laidOut[top])
        ++top;
    qsizetype endWritten = written.size(), endLaidOut = laidOut.size();
    while (endWritten > top && endLaidOut > top && written[endWritten - 1] == laidOut[endLaidOut - 1]) {
        --endWritten;
        --endLaidOut;
    }
    const qsizetype n = endWritten - top, m = endLaidOut - top;
    // common[i][j]: the longest common run of lines from written[top + i] and laidOut[top + j] on.
    std::vector<int> common(size_t((n + 1) * (m + 1)), 0);
    const auto at = [&](qsizetype i, qsizetype j) -> int & { return common[size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            at(i, j) = written[top + i] == laidOut[top + j] ? at(i + 1, j + 1) + 1
                                                            : std::max(at(i + 1, j), at(i, j + 1));
    QStringList out;
    const auto stretch = [&](const QStringList &lines, qsizetype from, qsizetype to) {
        QStringList shown;
        for (qsizetype k = from; k < to; ++k)
            shown << "    | " + lines[top + k];
        if (shown.isEmpty()) shown << "    | (nothing)";
        return shown.join('\n');
    };
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && written[top + i] == laidOut[top + j]) {
            ++i, ++j;
            continue;
        }
        const qsizetype fromWritten = i, fromLaidOut = j;
        while ((i < n || j < m) && !(i < n && j < m && written[top + i] == laidOut[top + j])) {
            if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1)))
                ++i;
            else
                ++j;
        }
        out << QStringLiteral("  as written, line %1:\n%2\n  as clang-format lays it out:\n%3")
                   .arg(top + fromWritten + 1)
                   .arg(stretch(written, fromWritten, i), stretch(laidOut, fromLaidOut, j));
    }
    return out.join('\n');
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
        const QStringList sources = gitSources(root);
        if (sources.isEmpty()) QSKIP("git cannot list the tree's sources here");

        QProcess format;
        format.setWorkingDirectory(root);
        format.start(program, QStringList{"--dry-run", "--Werror", "--ferror-limit=1"} + sources);
        QVERIFY2(format.waitForFinished(300000), "clang-format did not finish");
        // One complaint per file that differs: "coils/foo.cpp:12:3: error: ...".
        QStringList differ;
        QSet<QString> files;
        static const QRegularExpression complaint(
            QStringLiteral("^(\\S+):\\d+:\\d+: error: code should be clang-formatted"),
            QRegularExpression::MultilineOption);
        for (auto m = complaint.globalMatch(QString::fromUtf8(format.readAllStandardError())); m.hasNext();) {
            const QString file = QDir(root).relativeFilePath(m.next().captured(1));
            if (files.contains(file)) continue;
            files << file;
            QString shown = file + ":";
            QFile source(QDir(root).filePath(file));
            QProcess one;
            one.setWorkingDirectory(root);
            one.start(program, {file});
            if (source.open(QIODevice::ReadOnly) && one.waitForFinished(60000) && one.exitCode() == 0)
                shown +=
                    "\n" + formatDifferences(linesOf(source.readAll()), linesOf(one.readAllStandardOutput()));
            differ << shown;
        }
        // Whole, in the failure's own text: QFAIL keeps every line, where
        // QVERIFY2 cuts its message short.
        if (!differ.isEmpty())
            QFAIL(qPrintable("not laid out as .clang-format says; clang-format -i FILE lays out each file "
                             "below:\n" +
                             differ.join('\n')));
        QCOMPARE(format.exitCode(), 0);
    }

    // A file is checked from the moment it is written: git's new files count
    // with the tracked ones, the ignored ones (the build) do not.
    void newFilesAreChecked() {
        if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty()) QSKIP("git is not installed");
        QTemporaryDir dir; // in the process's folder, which goes with it
        QVERIFY(dir.isValid());
        const auto write = [&](const QString &name) {
            QDir().mkpath(QFileInfo(dir.filePath(name)).path());
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write("int x;\n") > 0;
        };
        for (const char *name : {"tracked.cpp", "new.h", "levels/new.cpp", "build/made.cpp", "notes.txt"})
            QVERIFY(write(name));
        QFile ignore(dir.filePath(".gitignore"));
        QVERIFY(ignore.open(QIODevice::WriteOnly) && ignore.write("/build/\n") > 0);
        ignore.close();
        for (const QStringList &arguments : {QStringList{"init", "-q"}, QStringList{"add", "tracked.cpp"}}) {
            QProcess git;
            git.setWorkingDirectory(dir.path());
            git.start(QStringLiteral("git"), arguments);
            QVERIFY(git.waitForFinished(60000) && git.exitCode() == 0);
        }
        QCOMPARE(gitSources(dir.path()), (QStringList{"levels/new.cpp", "new.h", "tracked.cpp"}));
    }

    // Every stretch that differs is shown whole, however many and however
    // far apart, each with the line it starts at.
    void everyDifferenceIsShown_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("laidOut");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one line") << "a\nb  =1;\nc"
                                  << "a\nb = 1;\nc"
                                  << "  as written, line 2:\n    | b  =1;\n"
                                     "  as clang-format lays it out:\n    | b = 1;";
        QTest::newRow("two stretches apart")
            << "int  a;\nx\ny\nz\nf(1,\n  2);\nend"
            << "int a;\nx\ny\nz\nf(1, 2);\nend"
            << "  as written, line 1:\n    | int  a;\n  as clang-format lays it out:\n    | int a;\n"
               "  as written, line 5:\n    | f(1,\n    |   2);\n  as clang-format lays it out:\n    | f(1, "
               "2);";
        QTest::newRow("a line added") << "a\nb\n"
                                      << "a\n\nb\n"
                                      << "  as written, line 2:\n    | (nothing)\n"
                                         "  as clang-format lays it out:\n    | ";
    }
    void everyDifferenceIsShown() {
        QFETCH(QString, written);
        QFETCH(QString, laidOut);
        QFETCH(QString, shown);
        QCOMPARE(formatDifferences(written.split('\n'), laidOut.split('\n')), shown);
    }
};

TEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
