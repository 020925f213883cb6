// Input a window cannot use gets one answer everywhere: no window shows a
// quantity that cannot exist, whatever signs its fields carry, and a live
// window (results follow each keystroke) never opens a message box while the
// user types and keeps no result of an earlier value beside one it cannot use.
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

// The significant digits a figure's text shows: its digits past the
// leading zeros ("0,0580" shows 3).
qsizetype significantDigits(const QString &text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit()) digits += c;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return digits.size();
}

// The lines of a window's table that show now what the table wrote.
std::vector<const ResultLines::Line *> linesShown(Form *f) {
    std::vector<const ResultLines::Line *> out;
    if (const ResultLines *table = f->resultTable())
        for (const ResultLines::Line &line : table->lines())
            if (line.label && line.label->isVisibleTo(f) && !line.written.isEmpty() &&
                line.label->text() == line.written)
                out.push_back(&line);
    return out;
}

// A figure as the table wrote it, and what is wrong with it, or nothing.
// Declared figures only: captions and notes are no quantities.
QString figureFault(const Figure &figure, double value, const QString &text) {
    static const QRegularExpression exponent(QStringLiteral("\\d[eE][+-]?\\d"));
    static const QRegularExpression minus(QStringLiteral("^\\s*-"));
    if (figure.kind == FigureKind::Word || figure.kind == FigureKind::Typed) return {};
    if (exponent.match(text).hasMatch()) return QStringLiteral("in exponent form");
    const bool signedKind = figure.kind == FigureKind::Signed || figure.kind == FigureKind::Level ||
                            figure.kind == FigureKind::Angle;
    if (!signedKind && minus.match(text).hasMatch())
        return QStringLiteral("negative, and not signed by nature");
    if (value != 0 && showsZeroNumber(text)) return QStringLiteral("0 for a value that exists");
    // A figure keeps its layout's form whatever digits it gains: plain digits
    // stay ungrouped beside the same line's other values, fixed ones grouped.
    const QString group = QLocale().groupSeparator();
    const bool plainLayout = figure.layout == FigureLayout::Plain || figure.layout == FigureLayout::Single ||
                             figure.layout == FigureLayout::Exact;
    if (plainLayout && text.contains(group)) return QStringLiteral("grouped, though its figure is plain");
    if (figure.layout == FigureLayout::Fixed && !text.contains(group)) {
        static const QRegularExpression thousands(QStringLiteral("^\\D*\\d{4}"));
        if (thousands.match(text).hasMatch()) return QStringLiteral("not grouped, though its figure is");
    }
    // Two significant digits below 10, the second kept when it is 0 (6,0);
    // a count, or a whole part of an angle, is whole from 1 up; a part of a
    // designed network shows as many as it declares, three at least, zeros
    // kept (2,50), whatever its size (12,3).
    const bool whole = figure.kind == FigureKind::Count || figure.staysWhole;
    const int wanted = std::max(2, figure.significant);
    if (value != 0 && std::fabs(value) < (whole ? 1 : std::pow(10.0, wanted - 1)))
        if (const qsizetype shown = significantDigits(text); shown < wanted)
            return QStringLiteral("%1 significant digits, not %2").arg(shown).arg(wanted);
    return {};
}

// What is wrong with the figures a window's table shows now, by line.
QStringList declaredFigureFaults(Form *f) {
    QStringList out;
    for (const ResultLines::Line *shown : linesShown(f)) {
        const ResultLines::Line &line = *shown;
        for (int i = 0; i < MaxFigures && line.figures[i].kind != FigureKind::None; ++i)
            if (const QString fault = figureFault(line.figures[i], line.values[i], line.figureTexts[i]);
                !fault.isEmpty())
                out << QStringLiteral("%1.%2 \"%3\": %4 (%5)")
                           .arg(f->objectName(), line.key, line.written.simplified(), fault)
                           .arg(line.values[i]);
    }
    return out;
}

// The labels a window's table declares, by name.
QSet<QString> declaredLabels(Form *f) {
    QSet<QString> out;
    if (const ResultLines *table = f->resultTable())
        for (const ResultLines::Line &line : table->lines())
            if (line.label) out << line.label->objectName();
    return out;
}

bool isComputeButton(const QAbstractButton *b) {
    QString caption = b->text();
    caption.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
    return caption.startsWith(QLatin1String("CALCOLA"), Qt::CaseInsensitive) ||
           caption.startsWith(QLatin1String("CALCOLO"), Qt::CaseInsensitive);
}

QList<QLineEdit *> inputFields(Form *f) {
    QList<QLineEdit *> out;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (e->isVisibleTo(f) && e->isEnabled() && !e->isReadOnly()) out << e;
    return out;
}

QList<QRadioButton *> options(Form *f) {
    QList<QRadioButton *> out;
    for (QRadioButton *r : f->findChildren<QRadioButton *>())
        if (r->isVisibleTo(f) && r->isEnabled()) out << r;
    return out;
}

void pressCompute(Form *f) {
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(f) && b->isEnabled() && isComputeButton(b)) b->click();
}

// Magnitudes a user may type into a field of any of the windows.
const double magnitudes[] = {0.5, 1, 2, 3.5, 5, 7.05, 10, 14, 28, 50, 75, 100, 145, 300, 1000};

QString magnitudeText(QRandomGenerator &random) {
    return QString::number(magnitudes[random.bounded(int(std::size(magnitudes)))]);
}

// The slips a user makes every day, and absurd values: a frequency typed in
// kHz where MHz are asked, metres where centimetres are, a huge or a tiny value.
const char *const slips[] = {"*1000", "/1000", "1e6", "1e300", "0.0001"};

QString slipped(const QString &plausible, const char *slip) {
    const double v = plausible.toDouble();
    if (slip[0] == '*') return QString::number(v * 1000);
    if (slip[0] == '/') return QString::number(v / 1000);
    return QString::fromLatin1(slip);
}

struct Snapshot {
    std::map<QString, std::pair<QString, bool>> labels; // text and hidden, by objectName

    static Snapshot of(Form *f) {
        Snapshot s;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (!l->objectName().isEmpty()) s.labels[l->objectName()] = {l->text(), l->isHidden()};
        return s;
    }
};

// The faults of the figures a window shows after a step, and the labels it
// changed that its table does not declare, each line at its first sighting.
void recordFaults(Form *f, const Snapshot &before, const QString &after, std::map<QString, QString> &faults) {
    for (const QString &fault : declaredFigureFaults(f)) {
        const QString line = fault.section(QLatin1Char(' '), 0, 0);
        if (!faults.count(line)) faults[line] = fault + " after " + after;
    }
    const QSet<QString> declared = declaredLabels(f);
    for (QLabel *l : f->findChildren<QLabel *>()) {
        const auto was = before.labels.find(l->objectName());
        if (was == before.labels.end() || was->second.first == l->text() ||
            declared.contains(l->objectName()))
            continue;
        const QString line = f->objectName() + "." + l->objectName();
        if (!faults.count(line))
            faults[line] =
                QStringLiteral("%1 changed to \"%2\" but its window's table does not declare it, after %3")
                    .arg(line, l->text().simplified(), after);
    }
}

// What the checks over a window found, each line at its first sighting.
struct Faults {
    std::map<QString, QString> byLine;
    QString report() const {
        QStringList out;
        for (const auto &[line, sighting] : byLine)
            out << sighting;
        return out.join('\n');
    }
};

int optionCount(const QString &window) {
    return options(reopen(window)).size();
}

// The window opened afresh, under one of its options (-1: as it opens);
// nothing where it has no such option.
Form *openUnder(const QString &window, int option) {
    Form *f = reopen(window);
    if (option < 0) return f;
    const QList<QRadioButton *> opts = options(f);
    if (option >= opts.size()) return nullptr;
    opts[option]->click();
    return f;
}

// ---- Worked-out figures shown as what they are --------------------------
// A figure declared typed shows what the user typed into one of the fields,
// the same number as the kit writes it; a figure the window works out is a
// size, a reading or an exact value, never typed. And no figure shows the
// noise of the arithmetic before it: a run of six or more 0s or 9s after a
// significant digit, ended by one last digit (0,0599999999999998 for 0,060).

bool showsArithmeticNoise(const QString &figureText) {
    const int point = figureText.indexOf(QLocale().decimalPoint());
    if (point < 0) return false;
    QString digits; // integer and decimal digits, the run sought among the decimals
    for (int i = 0; i < point; ++i)
        if (figureText[i].isDigit()) digits += figureText[i];
    const int decimalsFrom = digits.size();
    for (int i = point + 1; i < figureText.size() && figureText[i].isDigit(); ++i)
        digits += figureText[i];
    static const QRegularExpression run(QStringLiteral("(?:0{6,}[1-9]|9{6,}[0-8])$"));
    const QRegularExpressionMatch m = run.match(digits, decimalsFrom);
    if (!m.hasMatch()) return false;
    // 0,0000001 is a small value typed, not noise: the run follows a digit.
    static const QRegularExpression significant(QStringLiteral("[1-9]"));
    return digits.left(m.capturedStart()).contains(significant);
}

bool echoesATypedText(const QString &figureText, const QStringList &typedTexts) {
    for (const QString &t : typedTexts) {
        if (figureText == t) return true;
        try {
            if (figureText == writeFigure(figure::typed(), parseLeadingNumber(t)).text) return true;
        } catch (...) { // a number too large to read is echoed by no figure
        }
    }
    return false;
}

// The lines this step wrote (their text changed since `before`) whose figures
// are noisy, or declared typed and showing no text typed in `typed`
// ("field=text", as the steps name them).
void recordWorkedOutFigureFaults(Form *f, const std::map<QString, std::pair<QString, bool>> &before,
                                 const QStringList &typed, std::map<QString, QString> &faults) {
    QStringList typedTexts;
    for (const QString &step : typed)
        typedTexts << step.section(QLatin1Char('='), 1);
    for (const ResultLines::Line *shown : linesShown(f)) {
        const ResultLines::Line &line = *shown;
        const auto was = before.find(line.label->objectName());
        if (was != before.end() && was->second.first == line.written) continue;
        for (int i = 0; i < MaxFigures && line.figures[i].kind != FigureKind::None; ++i) {
            const QString text = line.figureTexts[i];
            QString fault;
            if (line.figures[i].kind != FigureKind::Word && showsArithmeticNoise(text))
                fault = QStringLiteral("shows the noise of the arithmetic");
            else if (line.figures[i].kind == FigureKind::Typed && !echoesATypedText(text, typedTexts))
                fault = QStringLiteral("declared typed, but no field was typed so: a worked-out figure");
            const QString where = f->objectName() + "." + line.key;
            if (!fault.isEmpty() && !faults.count(where + " typed"))
                faults[where + " typed"] =
                    QStringLiteral("%1 \"%2\": %3 (%4) after %5")
                        .arg(where, line.written.simplified(), fault, text, typed.join(' '));
        }
    }
}
// ---- end of the worked-out figures ---------------------------------------

// Types into every field the text given for its place, computes, and
// records what the window then shows against its table. The window, where
// it is still open.
Form *typeAndCompute(Form *f, const QString &window, int option, Faults &faults,
                     const std::function<QString(int)> &textOf) {
    const QList<QLineEdit *> fields = inputFields(f);
    std::vector<QPointer<QLineEdit>> typedInto(fields.begin(), fields.end());
    const Snapshot before = Snapshot::of(f);
    QStringList typed;
    for (int i = 0; i < int(typedInto.size()); ++i) {
        if (!typedInto[i]) continue;
        const QString t = textOf(i);
        typedInto[i]->setText(t);
        typed << typedInto[i]->objectName() + "=" + t;
    }
    pressCompute(f);
    f = FormRegistry::instance().openInstance(window);
    if (f)
        recordFaults(f, before,
                     (option >= 0 ? QStringLiteral("option %1, ").arg(option) : QString()) + typed.join(' '),
                     faults.byLine);
    if (f) recordWorkedOutFigureFaults(f, before.labels, typed, faults.byLine);
    return f;
}

// ---- Designed inductances and capacitances -------------------------------
// An inductance or a capacitance a window works out is a part the builder
// winds or buys from the figure shown: two digits put it anywhere within
// 5 %, which detunes a network (0,11 uH for 0,1051 leaves an SWR of 2,1).
// Each shows three significant digits at least, or its figure says why it
// may not (`Figure::coarse`: a value from a table, a minimum, ...). The
// figure's unit, beside it in its line's text, tells what it is.

// A unit of inductance or capacitance: H, F, prefixed or spelt out in any
// case ("µH", "nanoH", "microHenry", "pF", "microFARAD"), as the words
// beside a figure write it.
bool isInductanceOrCapacitanceUnit(QString word) {
    static const QRegularExpression unit(
        QStringLiteral("^(?:[\\x{00B5}umnp]|micro|milli|nano|pico)?(?:h|henry|f|farad)$"),
        QRegularExpression::CaseInsensitiveOption);
    while (!word.isEmpty() && !word.back().isLetter())
        word.chop(1);
    return unit.match(word).hasMatch();
}

// Whether any word of a text is such a unit.
bool namesAnInductanceOrCapacitanceUnit(const QString &text) {
    static const QRegularExpression separators(QStringLiteral("[\\s:=]+"));
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), isInductanceOrCapacitanceUnit);
}

// The words just before and just after figure `index` (0 for %1) in a
// line's text, past blanks, colons and equals signs.
std::pair<QString, QString> wordsBeside(const QString &text, int index) {
    const QString mark = QStringLiteral("%") + QString::number(index + 1);
    const qsizetype at = text.indexOf(mark);
    if (at < 0) return {};
    static const QRegularExpression separators(QStringLiteral("[\\s:=]+"));
    const QStringList before = text.left(at).split(separators, Qt::SkipEmptyParts);
    const QStringList after = text.mid(at + mark.size()).split(separators, Qt::SkipEmptyParts);
    return {before.isEmpty() ? QString() : before.last(), after.isEmpty() ? QString() : after.first()};
}

// Whether a figure is an inductance or a capacitance: its unit follows it
// ("%1 pF"), or stands before it where no other follows ("pF  %1"), or the
// line ends with its one figure and names the unit before it ("CAPACITA' in
// picoFARAD di C : %1").
bool isInductanceOrCapacitance(const QString &text, int index) {
    const auto [before, after] = wordsBeside(text, index);
    if (isInductanceOrCapacitanceUnit(after)) return true;
    if (after.startsWith(QLatin1Char('%'))) return false;
    if (isInductanceOrCapacitanceUnit(before)) return true;
    if (!after.isEmpty() || text.contains(QLatin1String("%2"))) return false;
    return namesAnInductanceOrCapacitanceUnit(text.left(text.indexOf(QLatin1String("%1"))));
}

// Whether a figure that stands alone in its label ("%1") is an inductance
// or a capacitance: the unit is then on the window beside it, in the
// nearest label to its left (a prompt, "Induttanza del loop in microHenry")
// or to its right (a unit, "pF") on the same row.
bool besideAnInductanceOrCapacitanceUnit(Form *f, QLabel *label) {
    const QRect at(label->mapTo(f, QPoint(0, 0)), label->size());
    QLabel *left = nullptr, *right = nullptr;
    int leftGap = INT_MAX, rightGap = INT_MAX;
    for (QLabel *other : f->findChildren<QLabel *>()) {
        if (other == label || !other->isVisibleTo(f) || other->text().trimmed().isEmpty()) continue;
        const QRect o(other->mapTo(f, QPoint(0, 0)), other->size());
        if (o.center().y() < at.top() || o.center().y() > at.bottom()) continue;
        if (o.right() <= at.left() && at.left() - o.right() < leftGap)
            left = other, leftGap = at.left() - o.right();
        else if (o.left() >= at.right() && o.left() - at.right() < rightGap)
            right = other, rightGap = o.left() - at.right();
    }
    return (left && namesAnInductanceOrCapacitanceUnit(left->text())) ||
           (right && namesAnInductanceOrCapacitanceUnit(right->text()));
}

// What is wrong with an inductance's or a capacitance's figure: declared as
// no size, or neither a part of three digits nor coarse with its reason;
// and, where it shows (`shown` not empty), fewer than three significant
// digits without a reason.
QString coarseFault(const Figure &figure, const QString &shown) {
    if (figure.kind != FigureKind::Size)
        return QStringLiteral("an inductance or a capacitance declared as no size");
    if (figure.whyCoarse != Coarse::No) return {};
    if (figure.significant < 3)
        return QStringLiteral("an inductance or a capacitance declared neither a part nor coarse");
    if (!shown.isEmpty() && significantDigits(shown) < 3)
        return QStringLiteral("%1 significant digits, not 3").arg(significantDigits(shown));
    return {};
}

// What a window's table declares: each inductance and capacitance its
// lines' texts name is a part of three digits or more, or says why not;
// and no figure that is neither says so. Whatever the sets show.
QStringList coarseDeclarations(Form *f) {
    QStringList out;
    const ResultLines *table = f->resultTable();
    if (!table) return out;
    for (const ResultLines::Line &line : table->lines())
        for (int i = 0; i < MaxFigures && line.figures[i].kind != FigureKind::None; ++i) {
            const Figure &figure = line.figures[i];
            if (figure.kind == FigureKind::Word || figure.kind == FigureKind::Typed) continue;
            QString fault;
            if (isInductanceOrCapacitance(line.text, i))
                fault = coarseFault(figure, {});
            else if (figure.whyCoarse != Coarse::No && line.text.simplified() != QLatin1String("%1"))
                fault = QStringLiteral("declared coarse, but no inductance or capacitance");
            else if (figure.whyNoQ != NoQ::Follows && line.text.simplified() != QLatin1String("%1"))
                fault = QStringLiteral("declared apart from a network, but no inductance or capacitance");
            if (!fault.isEmpty())
                out << QStringLiteral("%1.%2 figure %3 \"%4\": %5")
                           .arg(f->objectName(), line.key)
                           .arg(i + 1)
                           .arg(line.text, fault);
        }
    return out;
}

// What is wrong with the digits of an inductance or a capacitance shown,
// written where its window had told the Q `q` (0: none): a part of a
// resonant or matching network shows the digits that Q asks, and one of a
// window that told none says why it follows no Q. Rounding a part moves
// its network off tune, and the higher the Q the less it may
// (partDigitsForQ): 4,52 uH for 4,5222 leaves a network of Q 405 at an
// SWR of 1,22.
// The fault says what to write: the Q told before the parts, or the reason
// on the figure.
const QString noQTold = QStringLiteral(
    "no Q told for its network, and no reason why it needs none: write results().designedAtQ(q) before "
    "writing the parts, or give the figure its reason, .noQ(NoQ::Lone) (worked out alone or from the sizes "
    "of what is built), .noQ(NoQ::Broadband) (a low-pass or high-pass ladder) or .noQ(NoQ::Tuned) (set on "
    "tune where it is used)");
QString digitsForQFault(const Figure &figure, double q, const QString &shown) {
    if (!figure.followsQ()) return {};
    if (q <= 0) return noQTold;
    if (const qsizetype digits = significantDigits(shown); digits < partDigitsForQ(q))
        return QStringLiteral("%1 significant digits, not the %2 of a Q of %3")
            .arg(digits)
            .arg(partDigitsForQ(q))
            .arg(q, 0, 'f', 1);
    return {};
}

// What the lines a window shows now say of their inductances and
// capacitances, named by their text or by the labels beside them: each
// shows three digits or says why not, and as many as its network's Q asks.
QStringList coarseParts(Form *f) {
    QStringList out;
    for (const ResultLines::Line *shown : linesShown(f)) {
        const ResultLines::Line &line = *shown;
        const bool alone = line.text.simplified() == QLatin1String("%1");
        for (int i = 0; i < MaxFigures && line.figures[i].kind != FigureKind::None; ++i) {
            const Figure &figure = line.figures[i];
            if (figure.kind == FigureKind::Word || figure.kind == FigureKind::Typed) continue;
            const bool lc = alone ? besideAnInductanceOrCapacitanceUnit(f, line.label)
                                  : isInductanceOrCapacitance(line.text, i);
            if (!lc) continue;
            QString fault = coarseFault(figure, line.figureTexts[i]);
            if (fault.isEmpty()) fault = digitsForQFault(figure, line.q, line.figureTexts[i]);
            if (!fault.isEmpty())
                out << QStringLiteral("%1.%2 figure %3 \"%4\": %5")
                           .arg(f->objectName(), line.key)
                           .arg(i + 1)
                           .arg(line.written.simplified(), fault);
        }
    }
    return out;
}

// ---- end of the designed inductances and capacitances --------------------

} // namespace

class TestUnusableInput : public WindowTestCase {
    Q_OBJECT

    AlertRecorder alerts;

  private slots:

    // The noise the figures are checked for, and what is no noise.
    void arithmeticNoiseIsTold_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<bool>("noise");
        QTest::newRow("a run of 9s") << "0,0599999999999998" << true;
        QTest::newRow("a run of 0s") << "0,200000000000003" << true;
        QTest::newRow("after the whole part") << "3,0000000000000004" << true;
        QTest::newRow("grouped") << "1.234,5000000001" << true;
        QTest::newRow("rounded") << "0,060" << false;
        QTest::newRow("a small value") << "0,0000001" << false;
        QTest::newRow("a small value's two digits") << "0,000000012" << false;
        QTest::newRow("zeros to the end") << "1,1000000" << false;
        QTest::newRow("a whole number") << "1000001" << false;
        QTest::newRow("five in the run") << "0,2000003" << false;
    }
    void arithmeticNoiseIsTold() {
        QFETCH(QString, figure);
        QTEST(showsArithmeticNoise(figure), "noise");
    }

    // What the check makes of a figure's grouping: its layout's form, whatever
    // digits a part's Q adds to it.
    void figuresKeepTheirForm_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("faulted");
        const auto row = [](const char *name, FigureLayout layout, const char *text, bool faulted) {
            QTest::newRow(name) << int(layout) << QString::fromUtf8(text) << faulted;
        };
        row("plain part grouped", FigureLayout::Plain, "2.650,0", true);
        row("plain part", FigureLayout::Plain, "2650,0", false);
        row("exact double grouped", FigureLayout::Exact, "1.636,4", true);
        row("fixed grouped", FigureLayout::Fixed, "2.650,0", false);
        row("fixed ungrouped", FigureLayout::Fixed, "2650,0", true);
        row("fixed below a thousand", FigureLayout::Fixed, "265,000", false);
        row("fixed small", FigureLayout::Fixed, "0,00250", false);
    }
    void figuresKeepTheirForm() {
        QFETCH(int, layout);
        QFETCH(QString, text);
        Figure part = figure::size(1).part();
        part.layout = FigureLayout(layout);
        QTEST(!figureFault(part, parseLeadingNumber(QString(text).remove('.')), text).isEmpty(), "faulted");
    }

    // Every field filled with a plausible magnitude under every combination of
    // signs (a seeded sample where there are many fields), under each option:
    // every figure the window's table shows follows its kind (a minus only
    // where it is signed by nature, never 0 for a value that exists, two
    // significant digits, never in exponent form), and no label the table
    // does not declare changes.
    void declaredFiguresWhateverTheSigns_data() { everyWindowOfSlice(); }
    void declaredFiguresWhateverTheSigns() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x5167);
        Faults faults;
        for (int option = -1; option < optionCount(window); ++option) {
            for (int set = 0; set < 4; ++set) {
                Form *f = openUnder(window, option);
                const int n = f ? inputFields(f).size() : 0;
                if (n == 0) break;
                QStringList texts;
                for (int i = 0; i < n; ++i)
                    texts << magnitudeText(random);
                const int combos = n <= 6 ? 1 << n : 64;
                for (int c = 0; c < combos && f; ++c) {
                    const quint32 signs = n <= 6 ? quint32(c) : random.generate();
                    f = typeAndCompute(f, window, option, faults, [&](int i) {
                        return (signs >> i & 1 ? QStringLiteral("-") : QString()) + texts[i];
                    });
                }
            }
        }
        QVERIFY2(faults.report().isEmpty(), qPrintable(faults.report()));
    }

    // A slip or an absurd value in any one field, the others plausible, under
    // each option: a value far below or above what the window is for. Every
    // figure the table shows follows its kind, and a size that cannot be
    // built gives the impossible-calculation message or empties the results
    // instead of showing 0.
    void declaredFiguresAtSmallAndLargeValues_data() { everyWindowOfSlice(); }
    void declaredFiguresAtSmallAndLargeValues() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x2e70);
        Faults faults;
        for (int option = -1; option < optionCount(window); ++option) {
            for (int field = 0;; ++field) {
                Form *f = openUnder(window, option);
                if (!f || field >= inputFields(f).size()) break;
                for (const char *slip : slips) {
                    f = openUnder(window, option);
                    typeAndCompute(f, window, option, faults, [&](int i) {
                        const QString plausible = magnitudeText(random);
                        return i == field ? slipped(plausible, slip) : plausible;
                    });
                }
            }
        }
        QVERIFY2(faults.report().isEmpty(), qPrintable(faults.report()));
    }

    // An edit that the table says clears the results leaves none of them
    // showing what the earlier values gave.
    void declaredResultsClearOnTheirEdits_data() { everyWindowOfSlice(); }
    void declaredResultsClearOnTheirEdits() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x6c3a);
        Form *f = reopen(window);
        if (!f->resultTable() || f->resultTable()->clearingFields().isEmpty()) return;
        std::vector<std::pair<QString, QStringList>> clearing; // each field, with the lines it clears
        for (const ResultLines::Clearing &c : f->resultTable()->clearingFields())
            if (c.field) clearing.emplace_back(c.field->objectName(), c.keys);
        QStringList faults;
        for (const auto &[name, keys] : clearing) {
            // Values the window computes with, found by trying a few.
            for (int attempt = 0; attempt < 8; ++attempt) {
                f = reopen(window);
                for (QLineEdit *e : inputFields(f))
                    e->setText(magnitudeText(random));
                pressCompute(f);
                f = FormRegistry::instance().openInstance(window);
                if (!f) break;
                const ResultLines *table = f->resultTable();
                const auto showing = [&](const ResultLines::Line &l) {
                    return l.label && !l.written.isEmpty() && l.label->text() == l.written &&
                           !l.label->isHidden();
                };
                if (std::none_of(table->lines().begin(), table->lines().end(), showing)) continue;
                QLineEdit *edited = f->findChild<QLineEdit *>(name);
                edited->setText(edited->text() + QStringLiteral("1"));
                for (const ResultLines::Line &l : table->lines())
                    if (l.cleared != Cleared::Kept && (keys.isEmpty() || keys.contains(l.key)) &&
                        showing(l) &&
                        (!table->frame() || !table->frame()->isAncestorOf(l.label) ||
                         table->frame()->isVisibleTo(f)))
                        faults << QStringLiteral("%1.%2 still shows \"%3\" after an edit of %4")
                                      .arg(window, l.key, l.written.simplified(), name);
                break;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A field whose typing changes results: typing a value the window cannot
    // use, key by key, opens no message box and leaves the results as an
    // empty field leaves them.
    void liveWindowsAnswerUnusableValuesQuietly_data() { everyWindowOfSlice(); }
    void liveWindowsAnswerUnusableValuesQuietly() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x11fe);
        QStringList faults;
        Form *f = reopen(window);
        const int fieldCount = inputFields(f).size();
        for (int i = 0; i < fieldCount; ++i) {
            for (int attempt = 0; attempt < 6; ++attempt) {
                f = reopen(window);
                const QList<QLineEdit *> fields = inputFields(f);
                if (i >= fields.size()) break;
                QStringList plausible;
                for (QLineEdit *e : fields) {
                    plausible << magnitudeText(random);
                    e->setText(plausible.back());
                }
                QLineEdit *e = fields[i];
                alerts.clear();
                e->setText(QString());
                const Snapshot empty = Snapshot::of(f);
                e->setText(plausible[i]);
                const Snapshot earlier = Snapshot::of(f);
                if (!alerts.alerts.empty()) {
                    faults << QStringLiteral("%1.%2: a message box while typing \"%3\" (%4)")
                                  .arg(window, e->objectName(), plausible[i], alerts.last().text);
                    break;
                }
                std::set<QString> results;
                for (const auto &[name, shown] : earlier.labels)
                    if (empty.labels.at(name) != shown) results.insert(name);
                if (results.empty()) continue; // nothing follows this field at these values

                for (const QString &unusable :
                     {QStringLiteral("1e400"), QStringLiteral("-5"), QStringLiteral("abc")}) {
                    e->setText(plausible[i]);
                    e->setFocus();
                    e->selectAll();
                    alerts.clear();
                    QTest::keyClicks(e, unusable);
                    if (!alerts.alerts.empty())
                        faults << QStringLiteral("%1.%2: a message box while typing \"%3\" (%4)")
                                      .arg(window, e->objectName(), unusable, alerts.last().text);
                }
                // Too large to read: nothing of the earlier value stays.
                e->setText(plausible[i]);
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("1e400"));
                for (const QString &name : results) {
                    auto *l = f->findChild<QLabel *>(name);
                    const bool emptied = l->text().isEmpty() || l->isHidden() ||
                                         std::make_pair(l->text(), l->isHidden()) == empty.labels.at(name);
                    if (!emptied)
                        faults << QStringLiteral("%1.%2 shows \"%3\" beside %4=1e400 (earlier %5)")
                                      .arg(window, name, l->text().simplified(), e->objectName(),
                                           plausible[i]);
                }
                break;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // What the check below takes for an inductance or a capacitance, by the
    // words beside the figure, and what it does not.
    void inductancesAndCapacitancesAreTold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("figure");
        QTest::addColumn<bool>("told");
        QTest::newRow("unit after") << "%1 pF" << 0 << true;
        QTest::newRow("unit joined") << "L'INDUTTANZA E' %1\u00b5H" << 0 << true;
        QTest::newRow("unit before") << "\u00b5H  %1" << 0 << true;
        QTest::newRow("unit before a colon") << "la capacità è pF: %1" << 0 << true;
        QTest::newRow("spelt out in two words") << "milli Henry :   %1" << 0 << true;
        QTest::newRow("a doubled coil") << "%1 mH x 2" << 0 << true;
        QTest::newRow("unit named further back") << "CAPACITA' in picoFARAD di C : %1" << 0 << true;
        QTest::newRow("ohms before the unit of the next") << "E'+/- %1 OHM PARI A  pF %2" << 0 << false;
        QTest::newRow("the next figure") << "E'+/- %1 OHM PARI A  pF %2" << 1 << true;
        QTest::newRow("a frequency") << "LA RISONANZA E' A MHz: %1" << 0 << false;
        QTest::newRow("a frequency with a capacitance named") << "CON 100 pF RISUONA A %1 MHz" << 0 << false;
        QTest::newRow("a reactance") << "REATTANZA CAPACITIVA Ohm : %1" << 0 << false;
        QTest::newRow("a length") << "%1 mm" << 0 << false;
    }
    void inductancesAndCapacitancesAreTold() {
        QFETCH(QString, text);
        QFETCH(int, figure);
        QTEST(isInductanceOrCapacitance(text, figure), "told");
    }

    // What the check below makes of a part's digits and the Q its window
    // told when it wrote it (0: none told).
    void partsFollowTheirQ_data() {
        QTest::addColumn<int>("noQ");
        QTest::addColumn<double>("q");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("faulted");
        const auto row = [](const char *name, NoQ why, double q, const char *shown, bool faulted) {
            QTest::newRow(name) << int(why) << q << QString(shown) << faulted;
        };
        // The short antenna's network of 28,5 MHz, 2 ohm and 800 ohm, built
        // from 4,52 uH: an SWR of 1,22.
        row("short-antenna coil at three digits, Q 405", NoQ::Follows, 404.9, "4,52", true);
        row("short-antenna coil at five digits, Q 405", NoQ::Follows, 404.9, "4,5222", false);
        row("the same network, no Q told", NoQ::Follows, 0, "4,5222", true);
        // A network of Q 32: twice 15,55 pF with its zero dropped.
        row("double of a part, its zero dropped", NoQ::Follows, 32, "31,1", true);
        row("double of a part, its zero kept", NoQ::Follows, 32, "31,10", false);
        row("three digits up to a Q of 10", NoQ::Follows, 10, "2,82", false);
        row("seven digits at most", NoQ::Follows, 1e9, "1,000000", false);
        row("a coil wound to a value, no Q told", NoQ::Lone, 0, "2,82", false);
        row("a low-pass cell, no Q told", NoQ::Broadband, 0, "2,82", false);
        row("a magnetic loop's variable capacitor, no Q told", NoQ::Tuned, 0, "209,5", false);
    }
    void partsFollowTheirQ() {
        QFETCH(int, noQ);
        QFETCH(double, q);
        QFETCH(QString, shown);
        const Figure part = figure::size(2).part().noQ(NoQ(noQ));
        const QString fault = digitsForQFault(part, q, shown);
        QTEST(!fault.isEmpty(), "faulted");
        // A part with no Q and no reason is told both remedies.
        if (q <= 0 && !fault.isEmpty())
            for (const char *remedy :
                 {"results().designedAtQ(q)", ".noQ(NoQ::Lone)", ".noQ(NoQ::Broadband)", ".noQ(NoQ::Tuned)"})
                QVERIFY2(fault.contains(QLatin1String(remedy)), qPrintable(fault));
        // A value from a table shows its digits whatever the Q.
        QVERIFY(digitsForQFault(part.coarse(Coarse::TableValue), q, shown).isEmpty());
    }

    // Every inductance and capacitance a window works out is declared a part
    // of three digits or more, or says why it is not; and over every set of
    // the record (the worked examples and the designs scaled down and up)
    // each shows them, as many as the Q of its network asks where its window
    // told one, or its figure says why its digits follow none.
    void designedPartsShowThreeDigits_data() { everyWindowOfSlice(); }
    void designedPartsShowThreeDigits() {
        QFETCH(QString, window);
        ModalCloser closer;
        alerts.clear();
        Form *opened = reopen(window);
        QStringList faults = coarseDeclarations(opened);
        const auto &sets = recordedSetsOf(window);
        if (opened->resultTable() && sets.empty()) faults << window + ": no set in the record";
        for (const RecordedSet &set : sets) {
            Form *f = reopen(window);
            takeSteps(f, set.steps);
            f = FormRegistry::instance().openInstance(window);
            if (!f) continue;
            for (const QString &fault : coarseParts(f))
                faults << fault + QStringLiteral(" (set %1)").arg(set.name);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Real designs whose values lie below their window's last decimal: a
    // 20 A meter shunt, a 10 ohm supply RC, a pair of current-sense
    // resistors. Each computes with no message and shows its value.
    void smallDesignsShowTheirValues_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        const auto row = [](const char *name, const char *window, const QStringList &steps,
                            const QStringList &shown) {
            QTest::newRow(name) << QString(window) << steps << shown;
        };
        row("RC of 0.1 s with 10000 uF", "frmcostantetemporc",
            {"Option1_2", "txtinput1=0.1", "txtinput2=10000", "cmdcalcola"}, {"lblinput_3=0,000010"});
        row("RC of 1 ms with 100 uF", "frmcostantetemporc",
            {"Option1_2", "txtinput1=0.001", "txtinput2=100", "cmdcalcola"}, {"lblinput_3=0,000010"});
        row("RC of 10 us with 0.22 Mohm", "frmcostantetemporc",
            {"Option1_1", "txtinput1=0.00001", "txtinput2=0.22", "cmdcalcola"}, {"lblinput_3=0,0000455"});
        row("RC time of 10 us", "frmcostantetemporc",
            {"Option1_0", "txtinput1=0.1", "txtinput2=0.0001", "cmdcalcola"}, {"lblinput_3=0,000010"});
        row("20 A shunt", "frmshunt", {"txtRM=50", "txtnr=20000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,0025"});
        row("10 A shunt", "frmshunt", {"txtRM=50", "txtnr=10000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,0050"});
        row("30 A shunt", "frmshunt", {"txtRM=100", "txtnr=30000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,0033"});
        row("current-sense pair", "frmresistenze", {"txtR1=0.1", "txtR2=0.047", "cmdcalcola"},
            {"lblparallelo=OHM PARALLELO =  0,032  Ohm"});
        row("two 0.1 ohm in parallel", "frmresistenze", {"txtR1=0.1", "txtR2=0.1", "cmdcalcola"},
            {"lblparallelo=OHM PARALLELO =  0,050  Ohm"});
        row("notch of 100 Hz to 200 kHz at 600 ohm", "frmnotchbf",
            {"txtr=600", "txtf1=100", "txtf2=200000", "cmdcalcola"}, {"lbltc1_0=0,00133 µF"});
        row("band-pass at 144-146 MHz", "frmpassabandakcostante",
            {"txtimpedenza=50", "txtf1=144", "txtf2=146", "cmdcalcola"}, {"lbll2=0,00037851 µH"});
        row("low-pass match at 432 MHz", "frmadattimppassabasso",
            {"txtinput=1000", "txtout=50", "txtq=12", "txtfrequenza=432", "cmdcalcola"},
            {"lblbobina=L'INDUTTANZA E' 36,84 nanoHENRY"});
        row("gamma match at 5000 MHz", "frmgammamatch", {"txtfrequenza=5000", "cmdcalcola"},
            {"lblpf=CONDENSATORE = pF  0,420"});
        row("toroid tuned below 500 Hz", "frmsintoniatoro",
            {"Option1_0", "cmbnucleo#149", "txtinput1=1000000", "txtinput2=100000", "cmdcalcola"},
            {"lblinput_3=0,00050"});
        row("period at 0.1 m", "frmcorralternata", {"Option1_0", "txtinput=0.1", "cmdcalcola"},
            {"lbloutput3=IL PERIODO E'  0,00000033 MILLISECONDI"});
        row("working voltage of 2 mW", "frmtensmincond", {"txtpotenza=0.002"},
            {"lbltensione=LA TENSIONE DI LAVORO MINIMA E' VOLT 0,89"});
        row("plate load of class C", "frmimpanodica",
            {"Option1_2", "txtvolt=1.5", "txtamp=800", "cmdcalcola"},
            {"lblza=L'IMPEDENZA ANODICA DELLA VALVOLA E' 0,93 OHM"});
        row("divider of two megohms", "frmpartitori",
            {"txtV=12", "txtR1=1000000", "txtR2=1000000", "cmdcalcola"},
            {"lblcorrente=LA CORRENTE E' :  0,0060  milliAmp."});
        row("HB9CV at 2400 MHz", "frmhb9cv", {"txtfrequenza=2400"}, {"lblc=0,667 pF"});
        row("quad capacitor at 5760 MHz", "frmquad2elementi", {"txtfrequenza=5760"},
            {"lblpf=OCCORRE UNA CAPACITA' DI CIRCA pF  0,365"});
        row("radiation resistance of a short whip", "frmresradiazione",
            {"txtlunghezza=0.2", "txtfrequenza=1.8", "cmdcalcola"},
            {"lblrr=RESISTENZA DI RADIAZIONE = OHM 0,00041"});
        row("thin wire on a 20 mm bobbin", "frmmultilayercoil",
            {"txtdiametrofilo=0.2", "txtraggionucleo=10", "txtlarghezza=20", "txtspire=4", "cmdcalcola"},
            {"lblspessore=0,020 cm"});

        // Designs whose figures would show one digit at the window's
        // decimals: each shows two, and what the window works out next comes
        // from those two (the ripple capacitance, the tuning range, the T
        // ends, the self-resonance, the dBW voltages, the trap's reactance).
        row("shunt of 6712 times on 100 ohm", "frmshunt", {"txtRM=100", "txtnr=6712", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,015"});
        row("shunt of 4000 times on 100 ohm", "frmshunt", {"txtRM=100", "txtnr=4000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,025"});
        row("-29 dBW in milliwatts, and its voltages from them", "frmdBW", {"Option1_0", "txtinput=-29"},
            {"lblout2=1,3", "lblvolt50=0,25", "lblvolt75=0,31"});
        row("ripple of 0.01 % on 5 V at 10 mA", "frmripple",
            {"txtpercentuale=0.01", "txtvolt=5", "txtcorrente=0.01", "cmdcalcola"},
            {"lblVpp=VOLT PICCO-PICCO DEL RIPPLE = 0,0014",
             "lblelettrolitico=CAPACITA' IN microFarad : 71429"});
        row("tuning 1000 to 2000 MHz on 0.05 uH", "frmtuningrange",
            {"txtfmin=1000", "txtfmax=2000", "txtl=0.05", "cmdcalcola"},
            {"lblout=LA CAPACITA' MINIMA E' pF 0,127      LA CAPACITA' MASSIMA E' pF 0,506",
             "lbltr= il TUNING RANGE è 4,0"});
        row("self-resonance of a coil 0.3 mm across", "frmautorisonanza",
            {"txtnr=100", "txtdiametro=0.3", "txtlunghezza=0.5", "cmdcalcola"},
            {"lblcp=la capacità parassita è pF  0,0143",
             "lblf=la frequenza di autorisonanza è MHz  1.116,884068"});
        row("band-pass T form at 144-146 MHz", "frmpassabandakcostante",
            {"txtimpedenza=50", "txtf1=144", "txtf2=146", "cmdcalcola"},
            {"lblc1=0,15140 pF", "lblc1a=0,30280 pF", "lblc1b=0,30280 pF"});
        row("audio notch of 8 ohm from 1 to 100 kHz", "frmnotchbf",
            {"txtr=8", "txtf1=1000", "txtf2=100000", "cmdcalcola"},
            {"lbltl2=0,00643 mH", "lblpl2=0,0129 mH x 2"});
        row("reactance of 1 uH at 1 kHz", "frmreattanza",
            {"Option1_0", "txtinput_0=0.001", "txtinput_1=1", "cmdcalcola"}, {"lblinput_3=0,0063"});
        row("pi match 1300 ohm at 144 MHz", "frmadattimppassabasso",
            {"txtinput=1300", "txtout=50", "txtq=12", "txtfrequenza=144", "cmdcalcola"},
            {"lblbobina=L'INDUTTANZA E' 140,1 nanoHENRY", "lbll=140,1 nanoH"});
        row("pi match 1500 ohm at 144 MHz", "frmadattimppassabasso",
            {"txtinput=1500", "txtout=50", "txtq=12.3", "txtfrequenza=144", "cmdcalcola"},
            {"lblbobina=L'INDUTTANZA E' 155,9 nanoHENRY", "lbll=155,9 nanoH"});
        row("trap dipole at 144 MHz with 100 pF", "frmantmultigamma",
            {"txtF1=144", "txtF2=50", "txtdato=100", "cmdcalcola"},
            {"lbloutput=L'induttanza della bobina è microH : 0,0122",
             "lblxl=LA REATTANZA INDUTTIVA E'  11 Ohm", "lblxc=LA REATTANZA CAPACITIVA E'  11,0 Ohm"});
        row("HB9CV at 2400 MHz", "frmhb9cv", {"txtfrequenza=2400"},
            {"lblriflettore=0,063 m", "lblradiatore=0,058 m", "lbldistanza=0,016 m", "lblfeedpoint=0,0090 m",
             "lblphasingpoint=0,0095 m", "lblc=0,667 pF"});
        row("LM317 range of 5 mV", "frmlm317variab", {"txtvumax=5.005", "txtvumin=5", "cmdcalcola"},
            {"lblr2=660 Ohm", "lbltrimmer=0,88 Ohm"});
    }
    void smallDesignsShowTheirValues() {
        // One slice shows the designs; the others would only repeat them.
        if (!firstSlice()) QSKIP("the first slice shows the designs");
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        alerts.clear();
        Form *f = reopen(window);
        takeSteps(f, steps);
        QVERIFY2(alerts.alerts.empty(), qPrintable(alerts.last().text));
        CHECK_LABELS(f, shown);
    }
};

TEST_MAIN(TestUnusableInput)
#include "tst_unusableinput.moc"
