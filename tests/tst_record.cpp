// One record of every window, kept in tests/windows.record: its controls'
// names and the texts its results show for its input sets, and the topic
// menu row by row. The program is compared with the record and every
// difference is told at once, so a changed constant shows all it changes, a
// renamed control is named wherever it stands, and a caption mistyped in the
// menu's table shows. `cmake --build build --target record` writes the
// record anew (this program with --write): an intended change then shows in
// its commit as a readable diff.
//
// A set is a line of steps, as the window tests take them ("txtf=7.05;
// Option1_1; cmdcalcola"), written by hand: a window's worked example.
// Writing keeps the sets the record has and works out their texts again; a
// step naming a control the window lacks is a difference like any other,
// and the record is written all the same. Texts are kept exactly, quoted,
// so two blanks never read as one.
#include "app/mainwindow.h"
#include "app/menutable.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QComboBox>
#include <QFile>
#include <QMenuBar>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace {

const QString recordPath = QStringLiteral(BT_SOURCE_DIR "/tests/windows.record");

using Set = RecordedSet;
struct WindowRecord {
    QStringList controls;
    std::vector<Set> sets;
    // Whether the window shows results (it has a result table): one that does
    // is worked at least once in the record, and every line its table
    // declares shows in one of its sets at least. Not kept in the record:
    // read from the program.
    bool showsResults = false;
    QStringList rows;        // the keys of its result lines with a text, in the table's order
    QSet<QString> rowsShown; // the keys whose line one set or another shows
};
struct Record {
    std::map<QString, WindowRecord> windows;
    // The topic menu in display order: depth, name, caption, window, mode.
    QStringList menu;
};

const char *const header = "# What every window shows, written by `cmake --build build --target record`\n"
                           "# and compared with the program by tst_record. The menu's rows come first:\n"
                           "# depth, item name, caption, the window it opens and how (- for a submenu).\n"
                           "# A \"set\" line is an input set: its name and the steps taken on the window\n"
                           "# afresh (field=text, list#entry counted from 0, a control clicked); the\n"
                           "# lines below it are what the window then shows, each text exactly, quoted\n"
                           "# (\\\" a quote, \\\\ a backslash, \\n a new line).\n"
                           "# Add a set line by hand (a worked example) and write the record anew.\n";

// A text exactly as shown, blanks and all, on one line.
QString quoted(const QString &text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            out += QLatin1Char('\\') + c;
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

Record readRecord(const QString &path) {
    Record record;
    const RecordFile file = readRecordFile(path);
    record.menu = file.menu;
    for (const RecordedWindow &read : file.windows) {
        WindowRecord &window = record.windows[read.name];
        window.controls = read.controls;
        window.sets.insert(window.sets.end(), read.sets.begin(), read.sets.end());
    }
    return record;
}

// The record as writing lays it out, in one order: the menu's rows in
// display order, the windows in the order of their names, each window's
// controls by name and its sets as the record gives them, and each set's
// lines as the window shows them: its result lines in its table's order,
// then the fields the steps changed, the messages and the controls missing.
QString recordText(const Record &record) {
    QString text;
    QTextStream out(&text);
    out << header;
    out << "\nmenu\n";
    for (const QString &row : record.menu)
        out << "  " << row << "\n";
    for (const auto &[name, window] : record.windows) {
        out << "\nwindow " << name << "\n";
        out << "controls " << window.controls.join(QLatin1Char(' ')) << "\n";
        for (const Set &set : window.sets) {
            out << "set " << set.name << ": " << set.steps.join(QStringLiteral("; ")) << "\n";
            for (const QString &shown : set.shown)
                out << "  " << shown << "\n";
        }
    }
    out.flush();
    return text;
}

bool writeRecord(const QString &path, const Record &record) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return false;
    return file.write(recordText(record).toUtf8()) >= 0;
}

// Every named control of the window, sorted: a rename shows here.
QStringList controlsOf(Form *f) {
    QStringList names;
    for (QWidget *w : f->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("ScrollArea") ||
            name == QLatin1String("ScrolledPage"))
            continue;
        names << name;
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

// A field by the name the user knows it by: an editable list's text is the list's.
QString fieldName(const QLineEdit *e) {
    const auto *list = qobject_cast<const QComboBox *>(e->parentWidget());
    return list ? list->objectName() : e->objectName();
}

// What the window shows after the steps: its result lines, any field the
// steps did not type into that now holds another text, the messages, and
// the controls the steps name that the window lacks. The keys of the
// result lines shown go to `rowsShown`.
QStringList shownAfter(const QString &window, const QStringList &steps, QSet<QString> &rowsShown) {
    AlertRecorder alerts;
    ModalCloser closer;
    closeAllForms();
    // Each set as on a fresh start of the program, whatever ran before it.
    FormRegistry::instance().resetState(window);
    Form *f = reopen(window);
    if (!f) return {QStringLiteral("no window opens")};
    QMap<QString, QString> fieldsBefore;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        fieldsBefore[fieldName(e)] = e->text();
    const QStringList missing = replaySteps(f, steps);
    QStringList shown;
    f = FormRegistry::instance().openInstance(window);
    if (f) {
        if (const ResultLines *table = f->resultTable()) {
            QStringList seen;
            for (const ResultLines::Line &line : table->lines()) {
                if (!line.label || !line.label->isVisibleTo(f) || line.label->text().isEmpty()) continue;
                if (table->frame() && !table->frame()->isVisibleTo(f)) continue;
                // The line of a key, where one label shows several: the one
                // whose text the label holds.
                if (line.label->text() == line.written) rowsShown << line.key;
                if (seen.contains(line.label->objectName())) continue;
                seen << line.label->objectName();
                shown << line.label->objectName() + ": " + quoted(line.label->text());
            }
        }
        QStringList typed;
        for (const QString &step : steps)
            if (step.contains(QLatin1Char('='))) typed << step.section(QLatin1Char('='), 0, 0);
        for (QLineEdit *e : f->findChildren<QLineEdit *>())
            if (!typed.contains(fieldName(e)) && fieldsBefore.value(fieldName(e)) != e->text())
                shown << fieldName(e) + ": " + quoted(e->text());
    }
    for (const Alert &a : alerts.alerts)
        shown << QStringLiteral("message: %1 %2").arg(quoted(a.text), quoted(a.title));
    for (const QString &name : missing)
        shown << QStringLiteral("no control %1").arg(name);
    closeAllForms();
    return shown;
}

// The topic menu as the main window builds it, row by row: the depth, the
// item's name and caption from the menu bar itself, the window and mode
// from the table the menu was built from.
QStringList menuNow() {
    QHash<QString, const MenuEntry *> entries;
    for (int i = 0; i < menuEntryCount; ++i)
        entries.insert(QString::fromUtf8(menuEntries[i].name), &menuEntries[i]);
    FRMBANCOTECNICO w;
    QStringList rows;
    std::function<void(QWidget *, int)> walk = [&](QWidget *owner, int depth) {
        for (QAction *a : owner->actions()) {
            const MenuEntry *e = entries.value(a->objectName());
            const bool leaf = e && e->window;
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(depth)
                        .arg(a->objectName(), quoted(a->text()),
                             leaf ? QString::fromUtf8(e->window) : QStringLiteral("-"),
                             !leaf                    ? QStringLiteral("-")
                             : e->mode == Mode::Modal ? QStringLiteral("modal")
                                                      : QStringLiteral("modeless"));
            if (a->menu()) walk(a->menu(), depth + 1);
        }
    };
    walk(w.menuBar(), 0);
    return rows;
}

// The program as it is now, on the record's sets: every window, or those named.
Record recordNow(const Record &kept, const QStringList &only = {}) {
    Record now;
    now.menu = menuNow();
    for (const QString &name : FormRegistry::instance().names()) {
        if (!only.isEmpty() && !only.contains(name)) continue;
        WindowRecord window;
        if (Form *f = reopen(name)) {
            window.controls = controlsOf(f);
            window.showsResults = f->resultTable() != nullptr;
            // A line that only empties its label has nothing to show.
            if (window.showsResults)
                for (const ResultLines::Line &line : f->resultTable()->lines())
                    if ((!line.text.isEmpty() || line.figures[0].kind != FigureKind::None) &&
                        line.unrecorded.isEmpty())
                        window.rows << line.key;
        }
        closeAllForms();
        const auto it = kept.windows.find(name);
        window.sets = it != kept.windows.end() ? it->second.sets : std::vector<Set>{};
        for (Set &set : window.sets)
            set.shown = shownAfter(name, set.steps, window.rowsShown);
        now.windows[name] = window;
    }
    return now;
}

const QString writeAnew = QStringLiteral("write the record anew with cmake --build build --target record");

// Where the record's text parts from the text writing gives it, once the
// two hold the same lines in the same order: a blank, a line's spacing, the
// header. Nothing where they agree.
QString layoutDifference(const QString &written, const QString &writing) {
    const QStringList have = written.split('\n'), want = writing.split('\n');
    QString window;
    for (qsizetype i = 0; i < have.size() || i < want.size(); ++i) {
        const QString a = i < have.size() ? have[i] : QStringLiteral("(the end)");
        const QString b = i < want.size() ? want[i] : QStringLiteral("(the end)");
        if (a.startsWith(QLatin1String("window "))) window = a.mid(7);
        if (a != b)
            return QStringLiteral("tests/windows.record:%1%2 reads \"%3\" where writing puts \"%4\": %5")
                .arg(i + 1)
                .arg(window.isEmpty() ? QString() : " (window " + window + ")", a, b, writeAnew);
    }
    return {};
}

QStringList differencesFromRecord(const Record &record, const Record &now) {
    QStringList out;
    for (const QString &row : record.menu)
        if (!now.menu.contains(row)) out << QStringLiteral("menu: the record has  %1").arg(row);
    for (const QString &row : now.menu)
        if (!record.menu.contains(row)) out << QStringLiteral("menu: the program has %1").arg(row);
    if (out.isEmpty() && record.menu != now.menu)
        out << QStringLiteral("menu: the rows stand in another order");
    for (const auto &[name, window] : now.windows) {
        const auto it = record.windows.find(name);
        if (it == record.windows.end()) {
            out << name + ": a window the record lacks";
            continue;
        }
        const WindowRecord &was = it->second;
        if (window.showsResults && was.sets.empty())
            out << QStringLiteral("%1: no worked set of its own: write one by hand under \"window %1\" in "
                                  "tests/windows.record (a set line, see DEVELOPING.md), then cmake --build "
                                  "build --target record")
                       .arg(name);
        // A line its sets never show would drop out of the record unseen,
        // its text unchecked: a line the window no longer writes, or one
        // written only in a case no set reaches.
        if (!was.sets.empty())
            for (const QString &row : window.rows)
                if (!window.rowsShown.contains(row))
                    out << QStringLiteral("%1: its result line %2 shows in none of its sets: the window "
                                          "writes it nowhere, or only where no set reaches; write a set "
                                          "that shows it under \"window %1\" in tests/windows.record, "
                                          "then cmake --build build --target record")
                               .arg(name, row);
        for (const QString &c : was.controls)
            if (!window.controls.contains(c))
                out << QStringLiteral("%1: no control %2 any more").arg(name, c);
        for (const QString &c : window.controls)
            if (!was.controls.contains(c)) out << QStringLiteral("%1: a new control %2").arg(name, c);
        for (size_t i = 0; i < was.sets.size() && i < window.sets.size(); ++i) {
            const Set &a = was.sets[i], &b = window.sets[i];
            for (const QString &line : a.shown)
                if (!b.shown.contains(line))
                    out << QStringLiteral("%1, set %2: the record shows  %3").arg(name, a.name, line);
            for (const QString &line : b.shown)
                if (!a.shown.contains(line))
                    out << QStringLiteral("%1, set %2: the program shows %3").arg(name, b.name, line);
        }
    }
    for (const auto &[name, window] : record.windows)
        if (!now.windows.count(name)) out << name + ": in the record, but no window is registered so";
    return out;
}

} // namespace

class TestRecord : public WindowTestCase {
    Q_OBJECT

    AlertRecorder alerts;

  private slots:
    // The program shows what the record says, every difference told at once.
    void programMatchesTheRecord() {
        const Record record = readRecord(recordPath);
        QVERIFY2(!record.windows.empty(),
                 qPrintable(recordPath + " is missing: cmake --build build --target record"));
        const Record now = recordNow(record);
        QStringList diff = differencesFromRecord(record, now);
        if (diff.isEmpty()) {
            QFile file(recordPath);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            if (const QString layout = layoutDifference(QString::fromUtf8(file.readAll()), recordText(now));
                !layout.isEmpty())
                diff << layout;
        }
        // Whole, in the failure's own text: QFAIL keeps every line, where
        // QVERIFY2 cuts its message short and a line printed beside it is
        // lost to -silent.
        if (!diff.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 differences from the record (a window with no worked set, or "
                                            "a result line no set shows: write a set by hand, as it says; "
                                            "an intended change: cmake --build build --target record, and "
                                            "commit the record):\n")
                                 .arg(diff.size()) +
                             diff.join('\n')));
    }

    // The record is written in one order and compared in it, its text
    // whole once its lines agree: a set's lines in another order fail, named
    // by the record's line and window, with the way to mend it.
    void aRecordOutOfOrderIsNamed() {
        const QString written = recordText(readRecord(recordPath));
        QStringList lines = written.split('\n');
        qsizetype set = lines.indexOf(QStringLiteral("window frmfinale_antenna"));
        QVERIFY2(set >= 0, "frmfinale_antenna");
        while (set + 2 < lines.size() && !lines[set].startsWith(QLatin1String("set ")))
            ++set;
        QVERIFY2(lines[set + 2].startsWith(QLatin1String("  ")), qPrintable(lines[set]));
        lines.swapItemsAt(set + 1, set + 2);
        QCOMPARE(layoutDifference(lines.join('\n'), written),
                 QStringLiteral("tests/windows.record:%1 (window frmfinale_antenna) reads \"%2\" where "
                                "writing puts \"%3\": %4")
                     .arg(set + 2)
                     .arg(lines[set + 1], lines[set + 2], writeAnew));
    }

    // A field renamed under the record's steps is a difference of every set
    // and window that types into it, told with the others, not a stop.
    void aMissingControlIsADifference() {
        const QStringList sharing = {"frmshunt", "frmvoltmetro"};
        Record record = readRecord(recordPath);
        for (const QString &window : sharing) {
            QVERIFY2(record.windows.count(window), qPrintable(window));
            for (Set &set : record.windows[window].sets)
                for (QString &step : set.steps)
                    step.replace(QLatin1String("txtnr="), QLatin1String("txtfattore="));
        }
        const QStringList diff = differencesFromRecord(record, recordNow(record, sharing));
        for (const QString &window : sharing)
            QVERIFY2(diff.contains(window + ", set worked: the program shows no control txtfattore"),
                     qPrintable(diff.join('\n')));
    }

    // A window that shows results needs a worked set of its own: the record
    // with its sets taken away fails, naming it. A page that shows none (a
    // table, a picture) has nothing a set could record.
    void aWindowWithoutAWorkedSetIsNamed() {
        const QStringList windows = {"frmreszener", "frmavvertenza"};
        Record record = readRecord(recordPath);
        for (const QString &window : windows)
            QVERIFY2(record.windows.count(window), qPrintable(window));
        record.windows["frmreszener"].sets.clear();
        QStringList diff;
        for (const QString &line : differencesFromRecord(record, recordNow(record, windows)))
            if (line.startsWith(windows[0]) || line.startsWith(windows[1])) diff << line;
        QVERIFY2(diff.size() == 1 && diff[0].startsWith("frmreszener: no worked set of its own"),
                 qPrintable(diff.join('\n')));
    }

    // Every result line with a text shows in one set of its window at least:
    // a line the window no longer writes, or writes only where no set
    // reaches, would drop out of the record unseen. The record without the
    // set that reaches a line fails, naming the window and the line.
    void aLineNoSetShowsIsNamed() {
        Record record = readRecord(recordPath);
        QVERIFY2(record.windows.count("frmamidon"), "frmamidon");
        auto &sets = record.windows["frmamidon"].sets;
        const auto asking = std::find_if(sets.begin(), sets.end(), [](const Set &set) {
            return set.shown.contains(QStringLiteral("lblspire: \"INSERIRE INDUTTANZA\""));
        });
        QVERIFY2(asking != sets.end(), "a set of frmamidon shows the request for the inductance");
        sets.erase(asking);
        QStringList diff;
        for (const QString &line : differencesFromRecord(record, recordNow(record, {"frmamidon"})))
            if (line.startsWith(QLatin1String("frmamidon"))) diff << line;
        QVERIFY2(diff.size() == 1 &&
                     diff[0].startsWith("frmamidon: its result line inserire shows in none of "
                                        "its sets"),
                 qPrintable(diff.join('\n')));
    }

    // Texts are kept exactly: two blanks never read as one, a quote or a new
    // line inside a text never ends it.
    void textsAreKeptExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("blanks") << "Ohm  =  11,11"
                                << "\"Ohm  =  11,11\"";
        QTest::newRow("one blank") << "Ohm = 11,11"
                                   << "\"Ohm = 11,11\"";
        QTest::newRow("a trailing blank") << "Antenna E H "
                                          << "\"Antenna E H \"";
        QTest::newRow("a quote") << "DIPOLO \"MULTIGAMMA\""
                                 << "\"DIPOLO \\\"MULTIGAMMA\\\"\"";
        QTest::newRow("two lines") << "RIGA\nDUE"
                                   << "\"RIGA\\nDUE\"";
    }
    void textsAreKeptExactly() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(quoted(text), kept);
    }

    // The menu is compared row by row with the record, so a caption mistyped
    // in the menu's table, a row lost or moved, shows.
    void theMenuIsCompared() {
        const Record record = readRecord(recordPath);
        QCOMPARE(record.menu.size(), qsizetype(menuEntryCount));
        Record now = record;
        now.menu[5].replace(QLatin1Char('"'), QLatin1String("\"x"));
        QCOMPARE(differencesFromRecord(record, now), QStringList({"menu: the record has  " + record.menu[5],
                                                                  "menu: the program has " + now.menu[5]}));
        now = record;
        now.menu.swapItemsAt(1, 2);
        QCOMPARE(differencesFromRecord(record, now), QStringList{"menu: the rows stand in another order"});
    }
};

static int runRecordTests(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write") {
        AlertRecorder quiet;
        setUpProgram();
        // No test runs here: a fault of the program is told, and the record
        // written with what the program shows.
        setProgramFaultSink([](const QString &what) { qWarning("%s", qPrintable(what)); });
        FormRegistry::instance().onUnknownName(
            [](const QString &name) { qWarning("%s is not registered", qPrintable(name)); });
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QString path = QString::fromLocal8Bit(argv[2]);
        const Record kept = readRecord(path);
        const Record now = recordNow(kept);
        const QStringList diff = differencesFromRecord(kept, now);
        for (const QString &d : diff)
            if (d.contains(QLatin1String(": the program shows no control "))) qWarning("%s", qPrintable(d));
        if (!writeRecord(path, now)) {
            qCritical("cannot write %s", qPrintable(path));
            return 1;
        }
        // Written all the same, the record still lacks what only a hand can
        // write: a window with no worked set, a result line no set shows.
        // Each is told, and the writing fails, as tst_record will in ./test.
        const QStringList gaps = differencesFromRecord(now, now);
        for (const QString &gap : gaps)
            qWarning("%s", qPrintable(gap));
        return gaps.isEmpty() ? 0 : 1;
    }
    TestRecord test;
    return QTest::qExec(&test, argc, argv);
}
TEST_OWN_MAIN(runRecordTests)
#include "tst_record.moc"
