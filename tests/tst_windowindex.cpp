// WINDOWS.md, the index a maintainer looks a window up in: for every
// registered window, the file its code stands in, the test programs that
// name it and the menu items that open it. The windows keep their historical
// Italian class names while the files have English ones, so without the index
// finding a window takes grep. This program works the index out from the
// registry, the sources and the menu table and fails on every line the file
// has otherwise; `cmake --build build --target index` writes it anew.
#include "app/menutable.h"
#include "testkit.h"
#include "testprogram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString tree = QStringLiteral(BT_SOURCE_DIR);
const QString indexPath = tree + QStringLiteral("/WINDOWS.md");

QString readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A source as the compiler reads its strings: "frmresistivit\u00e0" names
// frmresistività.
QString readSource(const QString &path) {
    QString text = readFile(path);
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
    for (auto m = escape.match(text); m.hasMatch(); m = escape.match(text, m.capturedStart()))
        text.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toUShort(nullptr, 16)));
    return text;
}

// The windows a source registers, by their class names.
QStringList registeredIn(const QString &text) {
    static const QRegularExpression add(QStringLiteral("add<([^<>:\\s]+)>\\(\\)"));
    QStringList names;
    for (auto m = add.globalMatch(text); m.hasNext();)
        names << m.next().captured(1);
    return names;
}

// The source files under the program's folders, relative to the tree:
// its .cpp files, or its headers.
QStringList programSources(const QString &pattern = QStringLiteral("*.cpp")) {
    QStringList found;
    for (const char *folder :
         {"app", "common", "coils", "filters", "lines", "antennas", "levels", "reference", "active"}) {
        QDirIterator it(tree + "/" + folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(tree).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

// Every source and header of the program, as the compiler reads it, by path.
QMap<QString, QString> programTexts() {
    QMap<QString, QString> texts;
    for (const QString &file : programSources() + programSources(QStringLiteral("*.h")))
        texts.insert(file, readSource(tree + "/" + file));
    return texts;
}

// The files a window's code stands in: the .cpp that defines its class's
// constructor, or, for a class its header defines whole (a variant of a
// window its folder shares), the .cpp of that header's name. A folder's
// registration may register a window another file defines, so the file that
// registers it is no answer. One file, where the index is right.
QStringList sourcesOfWindow(const QString &window, const QMap<QString, QString> &texts) {
    const QString name = QRegularExpression::escape(window);
    const QRegularExpression constructor("(?<!\\w)" + name + "::" + name + "\\s*\\(");
    const QRegularExpression wholeClass("(?<!\\w)(?:class|struct)\\s+" + name + "(?=[\\s:{])[^;{]*\\{");
    QStringList found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.key().endsWith(QLatin1String(".cpp")) && constructor.match(it.value()).hasMatch())
            found << it.key();
    if (!found.isEmpty()) return found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.key().endsWith(QLatin1String(".h")) && wholeClass.match(it.value()).hasMatch()) {
            const QString beside = it.key().chopped(2) + ".cpp";
            found << (texts.contains(beside) ? beside : it.key());
        }
    return found;
}

QStringList testPrograms() {
    QStringList found = QDir(tree + "/tests").entryList({"tst_*.cpp"}, QDir::Files, QDir::Name);
    for (QString &name : found)
        name.chop(4);
    return found;
}

// The menu path of every leaf, by window: "Volt > Decibel > Decibel (mnudb)".
QMap<QString, QStringList> menuPaths() {
    QMap<QString, QStringList> paths;
    QStringList open;
    for (int i = 0; i < menuEntryCount; ++i) {
        const MenuEntry &e = menuEntries[i];
        open = open.mid(0, e.depth);
        open << QString::fromUtf8(e.caption).trimmed();
        if (e.window)
            paths[QString::fromUtf8(e.window)] << open.join(QStringLiteral(" > ")) + " (`" + e.name + "`)";
    }
    return paths;
}

QString cell(const QStringList &items) {
    return items.isEmpty() ? QStringLiteral("-") : items.join(QStringLiteral("<br>"));
}

QString expectedIndex() {
    QStringList windows = FormRegistry::instance().names();
    windows.sort(Qt::CaseInsensitive);

    const QMap<QString, QString> texts = programTexts();
    QMap<QString, QString> tests;
    for (const QString &test : testPrograms())
        tests[test] = readSource(tree + "/tests/" + test + ".cpp");
    const auto menus = menuPaths();

    QString text = QStringLiteral(
        "# The windows\n\n"
        "Every window the program registers, with the file its code stands in, the test programs that\n"
        "name it and the menu items that open it (\"-\": it opens from another window). The programs\n"
        "that go over every window by themselves (`tst_sweep`, `tst_smallscreen`, `tst_unusableinput`,\n"
        "`tst_record`, `tst_drawingcheck`, `tst_memory`) are not listed. Written by\n"
        "`cmake --build build --target index`; `tst_windowindex` fails when it is out of date.\n\n"
        "| window | source | tests | menu |\n"
        "|---|---|---|---|\n");
    for (const QString &window : windows) {
        QStringList where;
        for (const QString &file : sourcesOfWindow(window, texts))
            where << "`" + file + "`";
        const QString quoted = "\"" + window + "\"";
        QStringList named;
        for (auto it = tests.cbegin(); it != tests.cend(); ++it)
            if (it.value().contains(quoted) &&
                !it.key().contains(QRegularExpression(
                    "^tst_(sweep|smallscreen|unusableinput|record|drawingcheck|memory|windowindex)$")))
                named << "`" + it.key() + "`";
        text += QStringLiteral("| `%1` | %2 | %3 | %4 |\n")
                    .arg(window, cell(where), cell(named), cell(menus.value(window)));
    }
    return text;
}

} // namespace

class TestWindowIndex : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { setUpProgram(); }

    void indexIsUpToDate() {
        const QString expected = expectedIndex();
        const QString written = readFile(indexPath);
        if (written == expected) return;
        const QStringList want = expected.split('\n'), have = written.split('\n');
        QStringList differences;
        for (const QString &line : want)
            if (!have.contains(line)) differences << "missing: " + line;
        for (const QString &line : have)
            if (!want.contains(line)) differences << "stale:   " + line;
        QFAIL(qPrintable("WINDOWS.md is out of date; write it anew with `cmake --build build --target index` "
                         "and read its diff:\n" +
                         differences.join('\n')));
    }

    // The source is the file of the window's code, wherever its folder
    // registers it.
    void theSourceIsTheFileOfTheCode_data() {
        QTest::addColumn<QStringList>("files"); // path, text, path, text ...
        QTest::addColumn<QStringList>("sources");
        const QString registration = QStringLiteral("void registerLevelWindows(FormRegistry &r) {\n"
                                                    "    r.add<frmreszener>();\n}\n");
        QTest::newRow("registered by the folder, defined beside it")
            << QStringList{"levels/levels.cpp",
                           registration,
                           "levels/zener.h",
                           "class frmreszener : public Form {\n    explicit frmreszener(State &state);\n};\n",
                           "levels/zener.cpp",
                           "frmreszener::frmreszener(State &state) : st(state) {}\n"}
            << QStringList{"levels/zener.cpp"};
        QTest::newRow("a class its header defines whole")
            << QStringList{"levels/levels.cpp",
                           registration,
                           "levels/pads.h",
                           "class frmreszener;\nclass frmreszener : public PadWindow {\n"
                           "    explicit frmreszener(State &) : PadWindow(true) {}\n};\n",
                           "levels/pads.cpp",
                           "PadWindow::PadWindow(bool) {}\n"}
            << QStringList{"levels/pads.cpp"};
        QTest::newRow("no code found") << QStringList{"levels/levels.cpp", registration} << QStringList{};
    }
    void theSourceIsTheFileOfTheCode() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, sources);
        QMap<QString, QString> texts;
        for (qsizetype i = 0; i + 1 < files.size(); i += 2)
            texts.insert(files[i], files[i + 1]);
        QCOMPARE(sourcesOfWindow(QStringLiteral("frmreszener"), texts), sources);
    }

    // Each window's code stands in one file, which the index names, and it
    // is registered by exactly one file; the menu opens only registered
    // windows: an index row with no source or two would mislead.
    void everyWindowHasOneSource() {
        const QStringList windows = FormRegistry::instance().names();
        const QMap<QString, QString> texts = programTexts();
        QMap<QString, int> count;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            if (it.key().endsWith(QLatin1String(".cpp")))
                for (const QString &name : registeredIn(it.value()))
                    ++count[name];
        QStringList faults;
        for (const QString &window : windows) {
            if (count.value(window) != 1)
                faults << QStringLiteral("%1 is registered in %2 files").arg(window).arg(count.value(window));
            const QStringList sources = sourcesOfWindow(window, texts);
            if (sources.size() != 1)
                faults << QStringLiteral(
                              "%1: its code stands in %2 files (%3), where the index names one: the "
                              "constructor defined once in a .cpp, or the class whole in the "
                              "header of its .cpp")
                              .arg(window)
                              .arg(sources.size())
                              .arg(sources.isEmpty() ? QStringLiteral("none found") : sources.join(", "));
        }
        for (const QString &window : menuPaths().keys())
            if (!windows.contains(window)) faults << window + " is in the menu but not registered";
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

static int runWindowIndexTests(int argc, char **argv) {
    QApplication app(argc, argv);
    // QtTest would read the option as the name of a test function.
    QStringList args = QCoreApplication::arguments();
    QString writeTo;
    const int at = args.indexOf(QStringLiteral("--write"));
    if (at >= 0 && at + 1 < args.size()) {
        writeTo = args.at(at + 1);
        args.remove(at, 2);
    }
    if (!writeTo.isEmpty()) {
        setUpProgram();
        QFile file(writeTo);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        file.write(expectedIndex().toUtf8());
        return 0;
    }
    TestWindowIndex test;
    return QTest::qExec(&test, args);
}

TEST_OWN_MAIN(runWindowIndexTests)
#include "tst_windowindex.moc"
