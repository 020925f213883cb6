#include "filters/impedance3.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "filters/calc/impedance3.h"
#include "filters/filters.h"
#include "filters/lcrkit.h"

namespace {
const QString impedanceMask = QStringLiteral("#,##0.#");
const QString angleMask = QStringLiteral("#,##0.##");
const QString ohm = QStringLiteral(" Ohm");
const QString impedance = QStringLiteral("L' IMPEDENZA E'  ");
const QString angle = QStringLiteral("ANGOLO DI FASE   ");
const QString degrees = QStringLiteral("  GRADI");

QString angleText(double degrees) {
    return plainText(roundThroughMask(degrees, angleMask));
}

QString impedanceText(double ohms) {
    return formatReadingMask(ohms, impedanceMask);
}

// A reactance rounded down to whole ohms; below one ohm, its first digits.
QString wholeOhms(double ohms) {
    return ohms > 0 && ohms < 1 ? formatReadingPlain(ohms, 0) : plainText(floorInt(ohms));
}
} // namespace

// ---------------------------------------------------------------------------

namespace {

Schematic *newDrawing(QWidget *window) {
    auto *d = new Schematic(window);
    d->pen(Colours::black);
    return d;
}
// Two bus lines joined by branches, fed from terminals at the middle height.
void busPair(Schematic &d, int west, int east, int top, int bottom, int leftTerminal, int rightTerminal) {
    const int middle = (top + bottom) / 2;
    d.line(west, top, west, bottom).line(east, top, east, bottom);
    d.terminal({leftTerminal, middle}).line(leftTerminal + 45, middle, west, middle);
    d.line(east, middle, rightTerminal - 45, middle).terminal({rightTerminal, middle});
    d.dot({west, middle}).dot({east, middle});
}
} // namespace

namespace {
// The prompts of these windows are a size smaller than the house's, in taller boxes.
const Look promptLook{.family = SansSerif, .points = 7.5, .bold = true};
constexpr int promptHeight = 375;

// The inputs of the three R, L, C windows.
constexpr std::array<InputRow, 4> rlcInputs = {{{"txtr", "Label3", "RESISTENZA  in Ohm"},
                                                {"txtl", "Label4", "INDUTTANZA in uH"},
                                                {"txtC", "Label5", "CAPACITA' in pF"},
                                                {"txtf", "Label7", "FREQUENZA  in MHz "}}};

// A result in the column at the left.
TwipRect resultAt(int top, int width = 4575) {
    return {240, top, width, 255};
}
} // namespace

frmRLCserie::frmRLCserie(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  serie"), 4350, rlcSeries) {
    addInputs(rlcInputs, 1560, promptLook, promptHeight);
    constexpr int y = 840;
    Schematic *d = newDrawing(this);
    d->terminal({480, y}).line(525, y, 960, y).resistor({960, y}, {2160, y}).line(2160, y, 2520, y);
    drawBoxInductor(*d, {2520, y}, {3960, y});
    d->line(3960, y, 4440, y).capacitor({4440, y}, {5160, y}).line(5160, y, 5955, y).terminal({6000, y});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {1500, 360, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3180, 360, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {4740, 360, 255, 255}, Looks::prompt);
    lblimp = addResult(QStringLiteral("lblimp"), resultAt(3000));
    lblfi = addResult(QStringLiteral("lblfi"), resultAt(3720));
    addButtons({.calcolaTop = 2760, .chiudiTop = 3360, .callSign = "Label2", .callSignAt = {5640, 3960}});
}

frmRLCparallelo::frmRLCparallelo(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  parallelo"), 4605, rlcParallel) {
    addInputs(rlcInputs, 2280, promptLook, promptHeight);
    constexpr int west = 1800, east = 4560, r = 480, l = 1140, c = 1800;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, r, c, 1080, 5280);
    d->line(west, r, 2580, r).resistor({2580, r}, {3780, r}).line(3780, r, east, r);
    drawBoxInductor(*d, {west, l}, {east, l});
    d->line(west, c, 2940, c).capacitor({2940, c}, {3420, c}).line(3420, c, east, c);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {3960, 240, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3960, 900, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {3600, 1560, 255, 255}, Looks::prompt);
    lblreattanza = addResult(QStringLiteral("lblreattanza"), resultAt(3480));
    lblimp = addResult(QStringLiteral("lblimp"), resultAt(3840));
    lblfi = addResult(QStringLiteral("lblfi"), resultAt(4200));
    addButtons({.calcolaTop = 3360, .chiudiTop = 3960, .callSign = "Label2", .callSignAt = {5760, 120}});
}

frmRLC::frmRLC(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  "), 5415, rlSeriesWithC) {
    addInputs(rlcInputs, 1920, promptLook, promptHeight);
    constexpr int west = 1200, east = 5160, upper = 600, lower = 1440;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, upper, lower, 600, 5760);
    d->line(west, upper, 1560, upper).resistor({1560, upper}, {2760, upper});
    drawBoxInductor(*d, {2760, upper}, {east, upper});
    d->line(west, lower, 2940, lower).capacitor({2940, lower}, {3420, lower}).line(3420, lower, east, lower);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {2040, 120, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3840, 120, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {3120, 1680, 255, 255}, Looks::prompt);
    lblreattanza = addResult(QStringLiteral("lblreattanza"), resultAt(3480, 4815));
    lblimp = addResult(QStringLiteral("lblimp"), resultAt(3960));
    lblfi = addResult(QStringLiteral("lblfi"), resultAt(4440));
    lblq = addResult(QStringLiteral("lblq"), resultAt(4920));
    addButtons({.calcolaTop = 3000,
                .bobineTop = 3600,
                .chiudiTop = 4200,
                .callSign = "Label2",
                .callSignAt = {5640, 4800},
                .moveForCoils = {400, 300}});
}

frmRLR::frmRLR(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R  L + R "), 4665, rlSeriesWithR) {
    const auto inputs = addInputs({{{"txtr1", "Label1", "RESISTENZA R1 in Ohm"},
                                    {"txtl", "Label3", "INDUTTANZA in uH"},
                                    {"txtr2", "Label4", "RESISTENZA R2 in Ohm"},
                                    {"txtf", "Label5", "FREQUENZA  in MHz "}}},
                                  2160, promptLook, promptHeight);
    constexpr int west = 960, east = 5400, upper = 600, lower = 1260;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, upper, lower, 480, 5880);
    d->line(west, upper, 1320, upper).resistor({1320, upper}, {2520, upper}).line(2520, upper, 3480, upper);
    drawBoxInductor(*d, {3480, upper}, {east, upper});
    d->line(west, lower, 2640, lower).resistor({2640, lower}, {3840, lower}).line(3840, lower, east, lower);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("R1"), {1680, 120, 495, 255}, Looks::prompt);
    // Centred over the inductor and as wide as the space between R1 and the
    // window's edge, so that a reactance of many digits stays on one line.
    lbll = addResult(QStringLiteral("lbll"), {2640, 120, 3600, 255},
                     withAlign(Looks::drawn, Qt::AlignHCenter | Qt::AlignTop), QStringLiteral("L"));
    // The inductance leaves the reactance shown at the inductor.
    leaveWhenEdited(inputs[1], lbll);
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("R2"), {3240, 1440, 495, 255}, Looks::prompt);
    lblimp = addResult(QStringLiteral("lblimp"), resultAt(3600));
    lblfi = addResult(QStringLiteral("lblfi"), resultAt(3960));
    addButtons({.calcolaTop = 3360, .chiudiTop = 3960, .callSign = "Label6", .callSignAt = {120, 4320}});
}

void frmRLCserie::writeResults(const CircuitImpedance &z) {
    lblimp->setText(impedance + impedanceText(z.impedance) + ohm);
    lblfi->setText(angle + angleText(z.angle) + degrees);
}

void frmRLCparallelo::writeResults(const CircuitImpedance &z) {
    lblreattanza->setText(QStringLiteral("XL = ") + wholeOhms(z.inductiveReactance) +
                          QStringLiteral(" Ohm   -   XC = ") + wholeOhms(z.capacitiveReactance) + ohm);
    lblimp->setText(impedance + impedanceText(z.impedance) + ohm);
    lblfi->setText(QStringLiteral("L' ANGOLO DI FASE E'   ") + angleText(z.angle) + degrees);
}

void frmRLC::writeResults(const CircuitImpedance &z) {
    lblimp->setText(impedance + impedanceText(z.impedance) + ohm);
    lblfi->setText(angle + angleText(z.angle) + degrees);
    lblreattanza->setText(QStringLiteral("XC = ") + formatReading(z.capacitiveReactance, 1) +
                          QStringLiteral(" Ohm   -   XL = ") + formatReading(z.inductiveReactance, 1) + ohm);
    lblq->setText(QStringLiteral("IL Q DEL CIRCUITO E'  ") + formatSize(z.q, 1));
}

void frmRLR::writeResults(const CircuitImpedance &z) {
    lblimp->setText(impedance + impedanceText(z.impedance) + ohm);
    lblfi->setText(angle + angleText(z.angle) + degrees);
    lbll->setText(QStringLiteral("XL = ") + formatReadingMask(z.inductiveReactance, impedanceMask) + ohm);
}

void registerThreeElementWindows(FormRegistry &registry) {
    registry.add<frmRLCserie>(QStringLiteral("frmRLCserie"));
    registry.add<frmRLCparallelo>(QStringLiteral("frmRLCparallelo"));
    registry.add<frmRLC>(QStringLiteral("frmRLC"));
    registry.add<frmRLR>(QStringLiteral("frmRLR"));
}
