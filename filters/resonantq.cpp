#include "filters/resonantq.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/resonantq.h"

namespace {
const Look letter{.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter};
const Look frequencyLook{
    .family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue, .align = Qt::AlignHCenter};

// The lines both windows share, each with its own decimals.
constexpr const char *frequencyLine = "FREQUENZA DI RISONANZA : %1 MHz";
constexpr const char *seriesImpedanceLine = "IMPEDENZA SERIE : %1 Ohm";
constexpr const char *parallelImpedanceLine = "IMPEDENZA PARALLELO : %1 Ohm";
constexpr const char *seriesQLine = "IL Q DEL CIRCUITO SERIE E' =  %1";
constexpr const char *seriesBandLine = "LARGHEZZA DI BANDA SERIE = %1 KHz";

struct Inputs {
    QLineEdit *c, *r, *l;
};

// Capacitance and resistance one under the other at the left, inductance at
// the right; the two buttons under the inductance.
Inputs makeInputs(Form *w, int rightColumn, int fieldOffset, const QString &initialResistance) {
    const int promptWidth = fieldOffset - 105;
    const InputRow left[] = {{"txtC", "lblC", "CAPACITA'  IN picoFARAD"},
                             {"txtR", "lblR", "RESISTENZA IN OHM"}};
    const InputRow right[] = {{"txtL", "lblL", "INDUTTANZA IN microHENRY"}};
    const InputRows column = makeInputRows(w, left,
                                           {.labelLeft = 240,
                                            .labelWidth = promptWidth,
                                            .fieldLeft = 240 + fieldOffset,
                                            .fieldWidth = 1215,
                                            .top = 1080,
                                            .pitch = 600});
    const InputRows beside = makeInputRows(w, right,
                                           {.labelLeft = rightColumn,
                                            .labelWidth = promptWidth,
                                            .fieldLeft = rightColumn + fieldOffset,
                                            .fieldWidth = 1215,
                                            .top = 1080,
                                            .pitch = 600});
    QLineEdit *resistance = column.field("txtR");
    resistance->setText(initialResistance);
    return {column.field("txtC"), resistance, beside.field("txtL")};
}

QLabel *letterAt(Form *w, const QString &name, const QString &text, int centreX, int lineY) {
    return makeLabel(w, name, text, {centreX - 180, lineY - 495, 360, 255}, letter);
}

// Resistor, inductor and capacitor in a chain between two terminals.
void drawSeries(Form *w, Schematic *d, int x0, int y0, int width) {
    makeLabel(w, QStringLiteral("Label1"), QStringLiteral("risonanza serie"), {x0, y0, width, 255},
              {.bold = true, .align = Qt::AlignHCenter});
    const int y = y0 + 780, left = x0 + 240, seg = (width - 480) / 3;
    d->terminal({left, y}).terminal({left + 3 * seg, y});
    // The end symbols' leads stop at the terminals' rings.
    d->resistor({left + 45, y}, {left + seg, y});
    d->coil({left + seg, y}, {left + 2 * seg, y});
    d->capacitor({left + 2 * seg, y}, {left + 3 * seg - 45, y});
    letterAt(w, QStringLiteral("Label3"), QStringLiteral("R"), left + seg / 2, y);
    letterAt(w, QStringLiteral("Label4"), QStringLiteral("L"), left + 3 * seg / 2, y);
    letterAt(w, QStringLiteral("Label5"), QStringLiteral("C"), left + 5 * seg / 2, y);
}

// The parallel circuit between two nodes, its branches one under the other:
// either the resistor in series with the inductor beside the capacitor, or
// resistor, inductor and capacitor each in a branch of its own.
void drawParallel(Form *w, Schematic *d, int x0, int y0, int width, bool threeBranches) {
    makeLabel(w, QStringLiteral("Label2"), QStringLiteral("risonanza parallelo"), {x0, y0, width, 255},
              {.bold = true, .align = Qt::AlignHCenter});
    const int a = x0 + 600, b = x0 + width - 600, step = 720;
    const int first = y0 + 780, last = first + (threeBranches ? 2 : 1) * step;
    d->line(x0 + 165, first, a, first).line(b, first, x0 + width - 165, first);
    d->terminal({x0 + 120, first}).terminal({x0 + width - 120, first});
    d->line(a, first, a, last).line(b, first, b, last);
    d->dot({a, first}).dot({b, first});
    const int middle = (a + b) / 2;
    if (threeBranches) {
        d->resistor({a, first}, {b, first});
        d->coil({a, first + step}, {b, first + step});
        d->dot({a, first + step}).dot({b, first + step});
        d->capacitor({a, last}, {b, last});
        letterAt(w, QStringLiteral("Label6"), QStringLiteral("R"), middle, first);
        letterAt(w, QStringLiteral("Label8"), QStringLiteral("L"), middle, first + step);
        letterAt(w, QStringLiteral("Label7"), QStringLiteral("C"), middle, last);
    } else {
        d->resistor({a, first}, {middle, first});
        d->coil({middle, first}, {b, first});
        d->capacitor({a, last}, {b, last});
        letterAt(w, QStringLiteral("Label6"), QStringLiteral("R"), (a + middle) / 2, first);
        letterAt(w, QStringLiteral("Label8"), QStringLiteral("L"), (middle + b) / 2, first);
        letterAt(w, QStringLiteral("Label7"), QStringLiteral("C"), middle, last);
    }
}

// The refusals both windows share; true when the computation may go on.
bool accepted(const ResonantCircuit &k, QLineEdit *txtC, QLineEdit *txtR) {
    switch (k.verdict) {
    case Verdict::MissingData:
        refuse(txtC, Messages::missingData);
        return false;
    case Verdict::TooSmall:
        refuse(txtR, QStringLiteral("RESISTENZA TROPPO PICCOLA"), Titles::advice);
        return false;
    case Verdict::Computed:
        return true;
    default:
        return false;
    }
}
} // namespace

// ---------------------------------------------------------------------------
// Impedance at resonance

frmimprisonanza::frmimprisonanza(State &) {
    design(QStringLiteral("CALCOLO DELL'IMPEDENZA IN UN CIRCUITO IN RISONANZA"), 8445, 5640, Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label9"),
        QStringLiteral("NOTA LA CAPACITA',  L' INDUTTANZA E LA RESISTENZA,  SI DETERMINA IL VALORE "
                       "DELL'IMPEDENZA IN UN CIRCUITO  R-L-C  IN RISONANZA, SUPPONENDO CHE I COMPONENTI "
                       "SIANO PRIVI DI PERDITE"),
        {240, 120, 7965, 735}, {.bold = true, .fore = Colours::navy});
    const Inputs in = makeInputs(this, 4320, 2640, QString());
    txtC = in.c;
    txtR = in.r;
    txtL = in.l;
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4320, 1620, 1815, 435}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cdmesci"), {6360, 1620, 1815, 435}, QStringLiteral("E S C I"),
                   Looks::prompt);

    auto *drawing = new Schematic(this);
    drawSeries(this, drawing, 240, 2280, 3855);
    drawParallel(this, drawing, 4320, 2280, 3885, false);

    makeLabel(this, QStringLiteral("lblfrequenza"), QString(), {240, 4140, 7965, 255}, frequencyLook);
    // The two impedances side by side, each with room for a second line: the
    // parallel one runs to sixteen digits with a large coil on a small
    // capacitor, and takes the larger share of the row.
    makeLabel(this, QStringLiteral("lblzserie"), QString(), {240, 4440, 3600, 480}, Looks::result);
    makeLabel(this, QStringLiteral("lblzparallelo"), QString(), {3960, 4440, 4245, 480}, Looks::result);
    makeLabel(this, QStringLiteral("lblqserie"), QString(), {240, 4950, 7965, 255}, Looks::result);
    makeLabel(this, QStringLiteral("lbllbserie"), QString(), {240, 5250, 7965, 255}, Looks::result);

    // The series impedance is the resistance, every digit of it; no edit
    // clears the lines.
    static constexpr ResultRow resultRows[] = {
        {"lblfrequenza", frequencyLine, {figure::reading(3)}},
        {"lblzserie", seriesImpedanceLine, {figure::size(0).exact()}},
        {"lblzparallelo", parallelImpedanceLine, {figure::size(1).plain()}},
        {"lblqserie", seriesQLine, {figure::reading(1)}},
        {"lbllbserie", seriesBandLine, {figure::reading(3).plain()}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmimprisonanza::cmdcalcola_Click() {
    const ResonantCircuit k = resonantCircuit(
        parseLeadingNumber(txtR->text()), parseLeadingNumber(txtL->text()), parseLeadingNumber(txtC->text()));
    if (!accepted(k, txtC, txtR)) return;
    ResultLines &r = results();
    r.write("lblfrequenza", k.megahertz);
    r.write("lblzserie", k.seriesImpedance);
    r.write("lblzparallelo", k.parallelImpedance);
    r.write("lblqserie", k.seriesQ);
    r.write("lbllbserie", k.seriesBandwidth);
}

// ---------------------------------------------------------------------------
// Q factor and bandwidth

frmfattoreQ::frmfattoreQ(State &) {
    design(QStringLiteral("CALCOLO DEL  FATTORE DI MERITO E DELLA LARGHEZZA DI BANDA"), 10650, 9585,
           Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label9"),
        QStringLiteral("SI DETERMINA IL FATTORE DI MERITO E LA LARGHEZZA DI BANDA  A 3 dB  IN UN CIRCUITO  "
                       "R-L-C  IN RISONANZA, SUPPONENDO CHE I COMPONENTI SIANO PRIVI DI PERDITE"),
        {240, 120, 10170, 735}, Looks::navyTitle);
    const Inputs in = makeInputs(this, 5520, 3000, QStringLiteral("0.2"));
    txtC = in.c;
    txtR = in.r;
    txtL = in.l;
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5520, 1620, 2175, 435}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cdmesci"), {7860, 1620, 2175, 435}, QStringLiteral("E S C I"),
                   Looks::prompt);

    auto *drawing = new Schematic(this);
    drawSeries(this, drawing, 240, 2400, 4935);
    drawParallel(this, drawing, 5520, 2400, 4890, true);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {360, 5520, 9855, 2895});
    Frame1->hide();
    // Each result carries its design caption until the first computation.
    const QString placeholder = QStringLiteral("Label10");
    auto resultLabel = [&](const char *name, TwipRect r) {
        makeLabel(Frame1, QString::fromUtf8(name), placeholder, r, Looks::drawn);
    };
    makeLabel(Frame1, QStringLiteral("lblfrequenza"), placeholder, {240, 360, 9375, 315}, frequencyLook);
    // Two lines each: a bandwidth of a large resistance on a small coil runs
    // to fifteen digits.
    resultLabel("lblzserie", {240, 1080, 4215, 435});
    resultLabel("lblqserie", {240, 1680, 4215, 435});
    resultLabel("lbllbserie", {240, 2280, 4215, 435});
    resultLabel("lblzparallelo", {4560, 1080, 5175, 435});
    resultLabel("lblqparallelo", {4560, 1680, 5175, 435});
    resultLabel("lbllbparallelo", {4560, 2280, 5175, 435});

    // At the regional default of two decimals, in a frame that any edit
    // hides: the lines themselves stay as they are behind it.
    constexpr Cleared inFrame = Cleared::Kept;
    static constexpr ResultRow resultRows[] = {
        {"lblfrequenza", frequencyLine, {figure::reading(3)}, nullptr, inFrame},
        {"lblzserie", seriesImpedanceLine, {figure::size(2)}, nullptr, inFrame},
        {"lblzparallelo", parallelImpedanceLine, {figure::size(2).plain()}, nullptr, inFrame},
        {"lblqserie", seriesQLine, {figure::reading(2)}, nullptr, inFrame},
        {"lbllbserie", seriesBandLine, {figure::reading(2)}, nullptr, inFrame},
        {"lblqparallelo", "IL Q DEL CIRCUITO PARALLELO E' =  %1", {figure::reading(2)}, nullptr, inFrame},
        {"lbllbparallelo", "LARGHEZZA DI BANDA PARALLELO = %1 KHz", {figure::reading(2)}, nullptr, inFrame},
    };
    declareResults(resultRows, {.frame = "Frame1"}).clearedBy({txtC, txtL, txtR});
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmfattoreQ::cmdcalcola_Click() {
    const double r = parseLeadingNumber(txtR->text());
    const ResonantCircuit k =
        resonantCircuit(r, parseLeadingNumber(txtL->text()), parseLeadingNumber(txtC->text()));
    if (!accepted(k, txtC, txtR)) return;
    // The parallel column belongs to the drawing beside it: R across L and C,
    // while the series column takes the same R as the series loss.
    const ParallelResistorTank p = parallelResistorTank(r, k);
    ResultLines &lines = results();
    lines.write("lblfrequenza", k.megahertz);
    lines.write("lblzserie", k.seriesImpedance);
    lines.write("lblzparallelo", p.impedance);
    lines.write("lblqserie", k.seriesQ);
    lines.write("lbllbserie", k.seriesBandwidth);
    lines.write("lblqparallelo", p.q);
    lines.write("lbllbparallelo", p.bandwidth);
}

void registerResonantQWindows(FormRegistry &registry) {
    registry.add<frmimprisonanza>();
    registry.add<frmfattoreQ>();
}
