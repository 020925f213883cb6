// One record of every window, kept in tests/windows.record: its controls'
// names and the texts its results show for a few input sets. The program is
// compared with the record and every difference is told at once, so a
// changed constant shows all it changes and a renamed control is named
// wherever it stands. `cmake --build build --target record` writes the
// record anew (this program with --write): an intended change then shows in
// its commit as a readable diff.
//
// A set is a line of steps, as the window tests take them ("txtf=7.05;
// Option1_1; cmdcalcola"). Writing keeps the sets the record has and works
// out their texts again. A window's worked example is a set written by hand;
// a window with none gets values it computes with, found by trying; from the
// first set come a small design (each value typed a hundredth, or a tenth)
// and a large one (a hundred, or ten, times), unless the record has them.
#include "testkit.h"

#include <QComboBox>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <optional>

namespace {

const QString recordPath = QStringLiteral(BT_SOURCE_DIR "/tests/windows.record");

struct Set {
    QString name;
    QStringList steps;
    QStringList shown; // "label: text", "message: text (title)"
};
struct WindowRecord {
    QStringList controls;
    std::vector<Set> sets;
};
using Record = std::map<QString, WindowRecord>;

const char *const header = "# What every window shows, written by `cmake --build build --target record`\n"
                           "# and compared with the program by tst_record. A \"set\" line is an input set:\n"
                           "# its name and the steps taken on the window afresh (field=text, list#entry\n"
                           "# counted from 0, a control clicked); the lines below it are what the window\n"
                           "# then shows.\n"
                           "# Add a set line by hand (a worked example) and write the record anew.\n";

Record readRecord(const QString &path) {
    Record record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return record;
    QTextStream in(&file);
    WindowRecord *window = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty()) continue;
        if (line.startsWith(QLatin1String("window "))) {
            window = &record[line.mid(7).trimmed()];
        } else if (window && line.startsWith(QLatin1String("controls "))) {
            window->controls = line.mid(9).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        } else if (window && line.startsWith(QLatin1String("set "))) {
            const QString rest = line.mid(4);
            const qsizetype colon = rest.indexOf(QLatin1Char(':'));
            Set set;
            set.name = rest.left(colon).trimmed();
            for (const QString &step : rest.mid(colon + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                set.steps << step.trimmed();
            window->sets.push_back(set);
        } else if (window && !window->sets.empty() && line.startsWith(QLatin1String("  "))) {
            window->sets.back().shown << line.mid(2);
        }
    }
    return record;
}

void writeRecord(const QString &path, const Record &record) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QTextStream out(&file);
    out << header;
    for (const auto &[name, window] : record) {
        out << "\nwindow " << name << "\n";
        out << "controls " << window.controls.join(QLatin1Char(' ')) << "\n";
        for (const Set &set : window.sets) {
            out << "set " << set.name << ": " << set.steps.join(QStringLiteral("; ")) << "\n";
            for (const QString &shown : set.shown)
                out << "  " << shown << "\n";
        }
    }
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

QList<QLineEdit *> fieldsOf(Form *f) {
    QList<QLineEdit *> out;
    for (QWidget *w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (auto *e = qobject_cast<QLineEdit *>(w); e && f->isAncestorOf(e) && e->isVisibleTo(f) &&
                                                    e->isEnabled() && !e->isReadOnly() &&
                                                    !qobject_cast<QComboBox *>(e->parentWidget()))
            out << e;
    return out;
}

QString computeButtonOf(Form *f) {
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>()) {
        QString caption = b->text();
        caption.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
        if (b->isVisibleTo(f) && (caption.startsWith(QLatin1String("CALCOLA"), Qt::CaseInsensitive) ||
                                  caption.startsWith(QLatin1String("CALCOLO"), Qt::CaseInsensitive)))
            return b->objectName();
    }
    return {};
}

// The steps of a set, as takeSteps takes them but without judging the
// screen, which is the sweep's: the record only reads what is shown.
void runSteps(QWidget *w, const QStringList &steps) {
    for (const QString &step : steps) {
        if (step.contains(QLatin1Char('#'))) {
            auto *list = control<QComboBox>(w, step.section(QLatin1Char('#'), 0, 0));
            list->setCurrentIndex(step.section(QLatin1Char('#'), 1).toInt() - 1);
            QTest::keyClick(list, Qt::Key_Down);
        } else if (step.contains(QLatin1Char('='))) {
            field(w, step.section(QLatin1Char('='), 0, 0))->setText(step.section(QLatin1Char('='), 1));
        } else if (auto *b = w->findChild<QAbstractButton *>(step)) {
            b->click();
        }
    }
}

// A field by the name the user knows it by: an editable list's text is the list's.
QString fieldName(const QLineEdit *e) {
    const auto *list = qobject_cast<const QComboBox *>(e->parentWidget());
    return list ? list->objectName() : e->objectName();
}

// What the window shows after the steps: its result lines, any field the
// steps did not type into that now holds another text, the messages.
QStringList shownAfter(const QString &window, const QStringList &steps, bool *computed = nullptr) {
    AlertRecorder alerts;
    ModalCloser closer;
    closeAllForms();
    // Each set as on a fresh start of the program, whatever ran before it.
    FormRegistry::instance().resetState(window);
    Form *f = reopen(window);
    QMap<QString, QString> fieldsBefore;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        fieldsBefore[fieldName(e)] = e->text();
    runSteps(f, steps);
    QStringList shown;
    f = FormRegistry::instance().openInstance(window);
    bool anyResult = false;
    if (f) {
        if (const ResultLines *table = f->resultTable()) {
            QStringList seen;
            for (const ResultLines::Line &line : table->lines()) {
                if (!line.label || seen.contains(line.label->objectName())) continue;
                seen << line.label->objectName();
                if (!line.label->isVisibleTo(f) || line.label->text().isEmpty()) continue;
                if (table->frame() && !table->frame()->isVisibleTo(f)) continue;
                shown << line.label->objectName() + ": " + line.label->text().simplified();
                anyResult = anyResult || !line.written.isEmpty();
            }
        }
        QStringList typed;
        for (const QString &step : steps)
            if (step.contains(QLatin1Char('='))) typed << step.section(QLatin1Char('='), 0, 0);
        for (QLineEdit *e : f->findChildren<QLineEdit *>())
            if (!typed.contains(fieldName(e)) && fieldsBefore.value(fieldName(e)) != e->text())
                shown << fieldName(e) + ": " + e->text();
    }
    for (const Alert &a : alerts.alerts)
        shown << QStringLiteral("message: %1 (%2)").arg(a.text.simplified(), a.title);
    if (computed) *computed = anyResult && alerts.alerts.empty();
    closeAllForms();
    return shown;
}

// Values a user may type, from which a window's own set is drawn.
const double magnitudes[] = {1, 2, 3.5, 5, 7.05, 10, 12, 14, 28, 50, 75, 100, 145, 300, 1000};

QString number(double v) {
    return QString::number(v, 'g', 12);
}

// The values of a set's fields scaled by `factor`, its other steps as they are.
QStringList scaled(const QStringList &steps, double factor) {
    QStringList out;
    for (const QString &step : steps) {
        const qsizetype eq = step.indexOf(QLatin1Char('='));
        bool number = false;
        const double v = eq > 0 ? step.mid(eq + 1).toDouble(&number) : 0;
        out << (number ? step.left(eq + 1) + QString::number(v * factor, 'g', 12) : step);
    }
    return out;
}

// Plausible values a window new to the record computes with, typed into its
// fields as it opens; nothing where none compute (a window whose fields wait
// for a choice takes a set written by hand).
std::optional<Set> ordinarySet(const QString &window) {
    Form *f = reopen(window);
    QStringList fields;
    for (QLineEdit *e : fieldsOf(f))
        fields << e->objectName();
    const QString compute = computeButtonOf(f);
    closeAllForms();
    if (fields.isEmpty()) return std::nullopt;
    QRandomGenerator random(qHash(window) ^ 0x7ec0);
    for (int attempt = 0; attempt < 40; ++attempt) {
        QStringList steps;
        for (const QString &field : fields)
            steps << field + "=" + number(magnitudes[random.bounded(int(std::size(magnitudes)))]);
        if (!compute.isEmpty()) steps << compute;
        bool computed = false;
        shownAfter(window, steps, &computed);
        if (computed) return Set{QStringLiteral("ordinary"), steps, {}};
    }
    return std::nullopt;
}

// A window's sets: those the record has, its own values where it has none,
// and a small and a large design where it lacks them: the first set's
// values each a hundredth (or a tenth) and a hundred (or ten) times.
std::vector<Set> setsFor(const QString &window, std::vector<Set> sets) {
    if (sets.empty())
        if (const auto ordinary = ordinarySet(window)) sets.push_back(*ordinary);
    if (sets.empty()) return sets;
    const QStringList first = sets.front().steps;
    const auto has = [&](const char *name) {
        return std::any_of(sets.begin(), sets.end(),
                           [&](const Set &s) { return s.name == QLatin1String(name); });
    };
    for (const auto &[name, factors] : {std::pair{"small", std::vector<double>{0.01, 0.1}},
                                        std::pair{"large", std::vector<double>{100, 10}}}) {
        if (has(name)) continue;
        for (double factor : factors) {
            const QStringList steps = scaled(first, factor);
            if (steps == first) break; // nothing typed to scale
            bool computed = false;
            shownAfter(window, steps, &computed);
            if (computed) {
                sets.push_back({QString::fromLatin1(name), steps, {}});
                break;
            }
        }
    }
    return sets;
}

// The program as it is now, on the record's sets; in writing, windows get
// the sets they lack.
Record recordNow(const Record &kept, bool writing) {
    Record now;
    for (const QString &name : FormRegistry::instance().names()) {
        WindowRecord window;
        window.controls = controlsOf(reopen(name));
        closeAllForms();
        const auto it = kept.find(name);
        window.sets = it != kept.end() ? it->second.sets : std::vector<Set>{};
        if (writing) window.sets = setsFor(name, window.sets);
        for (Set &set : window.sets)
            set.shown = shownAfter(name, set.steps);
        now[name] = window;
    }
    return now;
}

QStringList differences(const Record &record, const Record &now) {
    QStringList out;
    for (const auto &[name, window] : now) {
        const auto it = record.find(name);
        if (it == record.end()) {
            out << name + ": a window the record lacks";
            continue;
        }
        const WindowRecord &was = it->second;
        for (const QString &c : was.controls)
            if (!window.controls.contains(c))
                out << QStringLiteral("%1: no control %2 any more").arg(name, c);
        for (const QString &c : window.controls)
            if (!was.controls.contains(c)) out << QStringLiteral("%1: a new control %2").arg(name, c);
        if (was.sets.size() != window.sets.size())
            out << QStringLiteral("%1: %2 sets in the record, %3 run")
                       .arg(name)
                       .arg(was.sets.size())
                       .arg(window.sets.size());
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
    for (const auto &[name, window] : record)
        if (!now.count(name)) out << name + ": in the record, but no window is registered so";
    return out;
}

} // namespace

class TestRecord : public QObject {
    Q_OBJECT

    AlertRecorder alerts;

  private slots:
    void initTestCase() {
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // The program shows what the record says, every difference told at once.
    void programMatchesTheRecord() {
        const Record record = readRecord(recordPath);
        QVERIFY2(!record.empty(),
                 qPrintable(recordPath + " is missing: cmake --build build --target record"));
        const QStringList diff = differences(record, recordNow(record, false));
        QVERIFY2(
            diff.isEmpty(),
            qPrintable(QStringLiteral("%1 differences from the record (an intended change: cmake --build "
                                      "build --target record, and commit the record):\n%2")
                           .arg(diff.size())
                           .arg(diff.join('\n'))));
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write") {
        AlertRecorder quiet;
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        const QString path = QString::fromLocal8Bit(argv[2]);
        writeRecord(path, recordNow(readRecord(path), true));
        return 0;
    }
    TestRecord test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_record.moc"
