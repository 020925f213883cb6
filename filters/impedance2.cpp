/*
 * Builds four windows for the impedance of two elements: resistance and capacitance, resistance
 * and inductance, capacitance and inductance, and two inductances. TwoElementWindow does the
 * shared part: it passes the caption, client height and compute function to ImpedanceWindow, draws
 * the pair both in series and in parallel, and adds the three input rows. Each derived constructor
 * then stacks its result labels, places its buttons and declares the format of each line. Its
 * writeResults copies the fields of a PairImpedance into those lines. The label names in
 * addResultRows, resultRows and writeResults must match across all three.
 */
#include "filters/impedance2.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "filters/calc/impedance2.h"
#include "filters/lcrkit.h"

namespace {
// Picks the symbol for one element. Inductors come from drawBoxInductor in the LCR kit rather than
// from a Schematic method. The switch has no default, so an element it does not list draws
// nothing.
void drawElement(Schematic &d, CircuitElement element, QPoint a, QPoint b) {
    switch (element) {
    case CircuitElement::Resistor:
        d.resistor(a, b);
        break;
    case CircuitElement::Inductor:
        drawBoxInductor(d, a, b);
        break;
    case CircuitElement::Capacitor:
        d.capacitor(a, b);
        break;
    }
}

// The two elements in series at the left, in parallel at the right.
void drawPairs(QWidget *window, CircuitElement first, CircuitElement second) {
    auto *d = new Schematic(window);
    d->pen(Colours::black);
    // Series.
    constexpr int y = 960;
    // Series row at y 960: a terminal at 360, with the lead starting 45 to its right.
    d->terminal({360, y}).line(405, y, 600, y);
    // Both elements share the point 1620, so they meet end to end with no lead between them: 600
    // to 1620, then 1620 to 2700.
    drawElement(*d, first, {600, y}, {1620, y});
    drawElement(*d, second, {1620, y}, {2700, y});
    d->line(2700, y, 2895, y).terminal({2940, y});
    // Parallel, between two bus lines.
    constexpr int upper = 660, lower = 1260, west = 3960, east = 5880;
    // Parallel: the input lead meets the west bus, which runs from the upper rail at 660 to the
    // lower rail at 1260. The east bus mirrors it and leads to the output terminal at 6240.
    d->terminal({3600, y}).line(3645, y, west, y).line(west, upper, west, lower);
    d->line(east, upper, east, lower).line(east, y, 6195, y).terminal({6240, y});
    // Dots mark where the leads join the buses at mid height, giving three-way joints.
    d->dot({west, y}).dot({east, y});
    // The first element always goes on the upper rail and the second on the lower one, in the same
    // order as in the series row.
    drawElement(*d, first, {west, upper}, {east, upper});
    drawElement(*d, second, {west, lower}, {east, lower});
}
} // namespace

// The caption is stored as UTF-8 in Frame and converted here, so the accented captions survive.
TwoElementWindow::TwoElementWindow(const Frame &frame, Compute compute)
    : ImpedanceWindow(QString::fromUtf8(frame.caption), frame.clientHeight, compute) {
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CONFIGURAZIONE SERIE"), {360, 240, 2655, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("CONFIGURAZIONE PARALLELO"),
              {3600, 240, 2775, 255}, Looks::prompt);
    drawPairs(this, frame.first, frame.second);
    addInputs(frame.inputs, 1560, Looks::prompt, 255);
}

// Stacks result labels 360 apart from top 2640, in the order given. With four names the last one
// sits at 2640 + 3 × 360 = 3720.
void TwoElementWindow::addResultRows(std::initializer_list<const char *> names) {
    int row = 0;
    for (const char *name : names)
        addResult(name, {240, 2640 + row++ * 360, 4575, 255});
}

// resistanceCapacitance is the compute function handed to ImpedanceWindow with the frame.
frmRC::frmRC(State &)
    : TwoElementWindow({.caption = "IMPEDENZA di :  RESISTENZA  +  CAPACITA'",
                        .clientHeight = 4350,
                        .first = CircuitElement::Resistor,
                        .second = CircuitElement::Capacitor,
                        .inputs = {{{"txtr", "Label3", "RESISTENZA  in Ohm"},
                                    {"txtC", "Label4", "CAPACITA'   in pF"},
                                    {"txtf", "Label5", "FREQUENZA  in MHz "}}}},
                       resistanceCapacitance) {
    addResultRows({"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep"});
    // Unlike the three windows with an inductor, this one gives no bobineTop and no moveForCoils.
    addButtons({.calcolaTop = 2520, .chiudiTop = 3120, .callSign = "Label6", .callSignAt = {5640, 3840}});
    // An R-C pair lags: both angles are negative.
    static constexpr ResultRow resultRows[] = {
        {"lblimpserie", "IMPEDENZA SERIE %1 Ohm", {figure::reading("#,##0.#")}},
        {"lblimpparallelo", "IMPEDENZA PARALLELO %1 Ohm", {figure::reading("#,##0.#")}},
        {"lblfases", "ANGOLO DI FASE SERIE  %1  GRADI", {figure::angle(1).plain()}},
        {"lblfasep", "ANGOLO DI FASE PARALLELO %1  GRADI", {figure::angle(1).plain()}},
    };
    declareResultLines(resultRows);
}

frmRL::frmRL(State &)
    : TwoElementWindow({.caption = "IMPEDENZA di :  RESISTENZA  +  INDUTTANZA",
                        .clientHeight = 4350,
                        .first = CircuitElement::Resistor,
                        .second = CircuitElement::Inductor,
                        .inputs = {{{"txtr", "Label3", "RESISTENZA  in Ohm"},
                                    {"txtl", "Label4", "INDUTTANZA in uH"},
                                    {"txtf", "Label5", "FREQUENZA  in MHz "}}}},
                       resistanceInductance) {
    // Same four labels as frmRC, so they take the same rows from 2640 to 3720.
    addResultRows({"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep"});
    addButtons({.calcolaTop = 2160,
                .bobineTop = 2760,
                .chiudiTop = 3360,
                .callSign = "Label6",
                .callSignAt = {5640, 3960},
                .moveForCoils = {400, 300}});
    // The parallel impedance without grouping, the series one with it.
    static constexpr ResultRow resultRows[] = {
        {"lblimpserie", "IMPEDENZA SERIE %1 Ohm", {figure::reading("#,##0.#")}},
        {"lblimpparallelo", "IMPEDENZA PARALLELO %1 Ohm", {figure::reading(1).plain()}},
        {"lblfases", "ANGOLO DI FASE SERIE  %1  GRADI", {figure::angle("#,##0.#")}},
        {"lblfasep", "ANGOLO DI FASE PARALLELO %1  GRADI", {figure::angle("#,##0.#")}},
    };
    declareResultLines(resultRows);
}

frmLC::frmLC(State &)
    : TwoElementWindow({.caption = "IMPEDENZA di :  CAPACITA'  +  INDUTTANZA",
                        .clientHeight = 4590,
                        .first = CircuitElement::Capacitor,
                        .second = CircuitElement::Inductor,
                        .inputs = {{{"txtC", "Label3", "CAPACITA' in pF"},
                                    {"txtl", "Label4", "INDUTTANZA in uH"},
                                    {"txtf", "Label5", "FREQUENZA  in MHz "}}}},
                       capacitanceInductance) {
    // Five stacked rows here, so lblrisonanza comes last at 2640 + 4 × 360 = 4080.
    addResultRows({"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep", "lblrisonanza"});
    // The reactances stand beside the inductance, in the right column.
    addResult("lblreattanza", {3240, 2160, 3360, 255});
    addButtons({.calcolaTop = 2520,
                .bobineTop = 3120,
                .chiudiTop = 3720,
                .callSign = "Label6",
                .callSignAt = {5640, 4320},
                .moveForCoils = {180, 180}});
    // The series angle is 90, 0 or -90 as it is.
    static constexpr ResultRow resultRows[] = {
        {"lblimpserie", "IMPEDENZA SERIE %1 Ohm", {figure::reading(1)}},
        {"lblimpparallelo", "IMPEDENZA PARALLELO %1 Ohm", {figure::reading(1)}},
        {"lblfases", "ANGOLO DI FASE SERIE  %1  GRADI", {figure::angle(0).plain()}},
        {"lblfasep", "ANGOLO DI FASE PARALLELO %1  GRADI", {figure::angle(1)}},
        {"lblreattanza", "Xc = %1   Xl = %2 Ohm", {figure::signedReading(1), figure::signedReading(1)}},
        {"lblrisonanza", "LA RISONANZA E' A MHz: %1", {figure::reading(3)}},
    };
    declareResultLines(resultRows);
}

frmLL::frmLL(State &)
    : TwoElementWindow({.caption = "IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA",
                        .clientHeight = 4080,
                        .first = CircuitElement::Inductor,
                        .second = CircuitElement::Inductor,
                        .inputs = {{{"txtl1", "Label3", "uH prima induttanza "},
                                    {"txtl2", "Label4", "uH seconda induttanza "},
                                    {"txtf", "Label5", "frequenza in MHz "}}}},
                       twoInductances) {
    // Only three rows: a pair of inductances has one fixed angle line instead of two computed
    // ones.
    addResultRows({"lblimpserie", "lblimpparallelo", "lblfase"});
    addButtons({.calcolaTop = 2160,
                .bobineTop = 2760,
                .chiudiTop = 3360,
                .doorPicture = true,
                .callSign = "Label6",
                .callSignAt = {120, 3720},
                .moveForCoils = {400, 300}});
    // The parallel impedance without grouping, the series one with it.
    static constexpr ResultRow resultRows[] = {
        {"lblimpserie", "IMPEDENZA SERIE %1 Ohm", {figure::reading("#,##0.#")}},
        {"lblimpparallelo", "IMPEDENZA PARALLELO %1 Ohm", {figure::reading(1).plain()}},
        {"lblfase", "ANGOLO DI FASE 90\u00b0 "},
    };
    declareResultLines(resultRows);
}

// Copies the four values into the lines named in resultRows. frmRL uses the identical body.
void frmRC::writeResults(const PairImpedance &z) {
    ResultLines &r = results();
    r.write("lblimpserie", z.series);
    r.write("lblimpparallelo", z.parallel);
    r.write("lblfases", z.seriesAngle);
    r.write("lblfasep", z.parallelAngle);
}

void frmRL::writeResults(const PairImpedance &z) {
    ResultLines &r = results();
    r.write("lblimpserie", z.series);
    r.write("lblimpparallelo", z.parallel);
    r.write("lblfases", z.seriesAngle);
    r.write("lblfasep", z.parallelAngle);
}

void frmLC::writeResults(const PairImpedance &z) {
    ResultLines &r = results();
    r.write("lblimpserie", z.series);
    r.write("lblimpparallelo", z.parallel);
    r.write("lblfases", z.seriesAngle);
    r.write("lblfasep", z.parallelAngle);
    // The two values fill %1 and %2 in order: capacitive reactance first, then inductive.
    r.write("lblreattanza", {z.capacitiveReactance, z.inductiveReactance});
    r.write("lblrisonanza", z.resonance);
}

void frmLL::writeResults(const PairImpedance &z) {
    ResultLines &r = results();
    r.write("lblimpserie", z.series);
    r.write("lblimpparallelo", z.parallel);
    // Written with no value because the line carries no placeholder to fill.
    r.write("lblfase");
}

// Called from registerFilterWindows to register all four pair windows.
void registerTwoElementWindows(FormRegistry &registry) {
    registry.add<frmRC>();
    registry.add<frmRL>();
    registry.add<frmLC>();
    registry.add<frmLL>();
}
