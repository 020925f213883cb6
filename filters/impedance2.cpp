#include "filters/impedance2.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "filters/calc/impedance2.h"
#include "filters/filters.h"
#include "filters/lcrkit.h"

namespace {
const QString oneDecimal = QStringLiteral("#,##0.#");
const QString ohm = QStringLiteral(" Ohm");
const QString degrees = QStringLiteral("  GRADI");
const QString seriesImpedance = QStringLiteral("IMPEDENZA SERIE ");
const QString parallelImpedance = QStringLiteral("IMPEDENZA PARALLELO ");
const QString seriesAngle = QStringLiteral("ANGOLO DI FASE SERIE  ");
const QString parallelAngle = QStringLiteral("ANGOLO DI FASE PARALLELO ");

// An angle rounded to the decimal shown, without showing "-0".
double shownAngle(double degrees) {
    return roundThroughMask(degrees, oneDecimal) + 0.0;
}
} // namespace

// ---------------------------------------------------------------------------

namespace {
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
    d->terminal({360, y}).line(405, y, 600, y);
    drawElement(*d, first, {600, y}, {1620, y});
    drawElement(*d, second, {1620, y}, {2700, y});
    d->line(2700, y, 2895, y).terminal({2940, y});
    // Parallel, between two bus lines.
    constexpr int upper = 660, lower = 1260, west = 3960, east = 5880;
    d->terminal({3600, y}).line(3645, y, west, y).line(west, upper, west, lower);
    d->line(east, upper, east, lower).line(east, y, 6195, y).terminal({6240, y});
    d->dot({west, y}).dot({east, y});
    drawElement(*d, first, {west, upper}, {east, upper});
    drawElement(*d, second, {west, lower}, {east, lower});
}
} // namespace

TwoElementWindow::TwoElementWindow(const Frame &frame, Compute compute)
    : ImpedanceWindow(QString::fromUtf8(frame.caption), frame.clientHeight, compute) {
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CONFIGURAZIONE SERIE"), {360, 240, 2655, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("CONFIGURAZIONE PARALLELO"),
              {3600, 240, 2775, 255}, Looks::prompt);
    drawPairs(this, frame.first, frame.second);
    addInputs(frame.inputs, 1560, Looks::prompt, 255);
}

TwipRect TwoElementWindow::resultRow(int n) {
    return {240, 2640 + n * 360, 4575, 255};
}

frmRC::frmRC(State &)
    : TwoElementWindow({.caption = "IMPEDENZA di :  RESISTENZA  +  CAPACITA'",
                        .clientHeight = 4350,
                        .first = CircuitElement::Resistor,
                        .second = CircuitElement::Capacitor,
                        .inputs = {{{"txtr", "Label3", "RESISTENZA  in Ohm"},
                                    {"txtC", "Label4", "CAPACITA '   in pF"},
                                    {"txtf", "Label5", "FREQUENZA  in MHz "}}}},
                       resistanceCapacitance) {
    lblimpserie = addResult(QStringLiteral("lblimpserie"), resultRow(0));
    lblimpparallelo = addResult(QStringLiteral("lblimpparallelo"), resultRow(1));
    lblfases = addResult(QStringLiteral("lblfases"), resultRow(2));
    lblfasep = addResult(QStringLiteral("lblfasep"), resultRow(3));
    addButtons({.calcolaTop = 2520, .chiudiTop = 3120, .callSign = "Label6", .callSignAt = {5640, 3840}});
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
    lblimpserie = addResult(QStringLiteral("lblimpserie"), resultRow(0));
    lblimpparallelo = addResult(QStringLiteral("lblimpparallelo"), resultRow(1));
    lblfases = addResult(QStringLiteral("lblfases"), resultRow(2));
    lblfasep = addResult(QStringLiteral("lblfasep"), resultRow(3));
    addButtons({.calcolaTop = 2160,
                .bobineTop = 2760,
                .chiudiTop = 3360,
                .callSign = "Label6",
                .callSignAt = {5640, 3960},
                .moveForCoils = {400, 300}});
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
    lblimpserie = addResult(QStringLiteral("lblimpserie"), resultRow(0));
    lblimpparallelo = addResult(QStringLiteral("lblimpparallelo"), resultRow(1));
    lblfases = addResult(QStringLiteral("lblfases"), resultRow(2));
    lblfasep = addResult(QStringLiteral("lblfasep"), resultRow(3));
    // The reactances stand beside the inductance, in the right column.
    lblreattanza = addResult(QStringLiteral("lblreattanza"), {3240, 2160, 3360, 255});
    lblrisonanza = addResult(QStringLiteral("lblrisonanza"), resultRow(4));
    addButtons({.calcolaTop = 2520,
                .bobineTop = 3120,
                .chiudiTop = 3720,
                .callSign = "Label6",
                .callSignAt = {5640, 4320},
                .moveForCoils = {180, 180}});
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
    lblimpserie = addResult(QStringLiteral("lblimpserie"), resultRow(0));
    lblimpparallelo = addResult(QStringLiteral("lblimpparallelo"), resultRow(1));
    lblfase = addResult(QStringLiteral("lblfase"), resultRow(2));
    addButtons({.calcolaTop = 2160,
                .bobineTop = 2760,
                .chiudiTop = 3360,
                .doorPicture = true,
                .callSign = "Label6",
                .callSignAt = {120, 3720},
                .moveForCoils = {400, 300}});
}

void frmRC::writeResults(const PairImpedance &z) {
    lblimpserie->setText(seriesImpedance + formatReadingMask(z.series, oneDecimal) + ohm);
    lblimpparallelo->setText(parallelImpedance + formatReadingMask(z.parallel, oneDecimal) + ohm);
    lblfases->setText(seriesAngle + plainText(shownAngle(z.seriesAngle)) + degrees);
    lblfasep->setText(parallelAngle + plainText(shownAngle(z.parallelAngle)) + degrees);
}

void frmRL::writeResults(const PairImpedance &z) {
    lblimpserie->setText(seriesImpedance + formatReadingMask(z.series, oneDecimal) + ohm);
    lblimpparallelo->setText(parallelImpedance + formatReadingPlain(z.parallel, 1) + ohm);
    lblfases->setText(seriesAngle + formatReadingMask(z.seriesAngle, oneDecimal) + degrees);
    lblfasep->setText(parallelAngle + formatReadingMask(z.parallelAngle, oneDecimal) + degrees);
}

void frmLC::writeResults(const PairImpedance &z) {
    lblimpserie->setText(seriesImpedance + formatReading(z.series, 1) + ohm);
    lblimpparallelo->setText(parallelImpedance + formatReading(z.parallel, 1) + ohm);
    lblfases->setText(seriesAngle + plainText(z.seriesAngle) + degrees);
    lblfasep->setText(parallelAngle + formatReading(z.parallelAngle, 1) + degrees);
    lblrisonanza->setText(QStringLiteral("LA RISONANZA E' A MHz: ") + formatReading(z.resonance, 3));
    lblreattanza->setText(QStringLiteral("Xc = ") + formatReading(z.capacitiveReactance, 1) +
                          QStringLiteral("   Xl = ") + formatReading(z.inductiveReactance, 1) + ohm);
}

void frmLL::writeResults(const PairImpedance &z) {
    lblimpserie->setText(seriesImpedance + formatReadingMask(z.series, oneDecimal) + ohm);
    lblimpparallelo->setText(parallelImpedance + formatReadingPlain(z.parallel, 1) + ohm);
    lblfase->setText(QStringLiteral("ANGOLO DI FASE 90\u00b0 "));
}

void registerTwoElementWindows(FormRegistry &registry) {
    registry.add<frmRC>(QStringLiteral("frmRC"));
    registry.add<frmRL>(QStringLiteral("frmRL"));
    registry.add<frmLC>(QStringLiteral("frmLC"));
    registry.add<frmLL>(QStringLiteral("frmLL"));
}
