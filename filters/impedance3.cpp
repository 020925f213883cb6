/*
 * Builds four windows that give the impedance and phase angle of a three-element circuit at one
 * frequency, each over the same base window with its own calculation passed to the base
 * constructor. Each constructor runs in the same order: it places its four inputs, draws its
 * circuit, makes its result labels and buttons, and then declares result lines that name those
 * labels. That last step ties each label to a wording and a number format, and it needs the labels
 * to exist already. After a calculation, writeResults hands the CircuitImpedance values to those
 * lines, and registerThreeElementWindows adds all four windows to the registry.
 */
#include "filters/impedance3.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "filters/calc/impedance3.h"
#include "filters/lcrkit.h"

namespace {

// Every drawing is a child of its window and starts with a black pen, so the windows that follow
// only add shapes.
Schematic *newDrawing(QWidget *window) {
    auto *d = new Schematic(window);
    d->pen(Colours::black);
    return d;
}
// Two bus lines joined by branches, fed from terminals at the middle height.
void busPair(Schematic &d, int west, int east, int top, int bottom, int leftTerminal, int rightTerminal) {
    // The feed terminals sit halfway down the buses. In the parallel window top 480 and bottom
    // 1800 give 1140, which is exactly the inductor's row, so the feed lines run level with the
    // middle branch.
    const int middle = (top + bottom) / 2;
    d.line(west, top, west, bottom).line(east, top, east, bottom);
    // Each feed wire starts 45 twips past its terminal's point, the same offset every terminal in
    // these drawings uses.
    d.terminal({leftTerminal, middle}).line(leftTerminal + 45, middle, west, middle);
    d.line(east, middle, rightTerminal - 45, middle).terminal({rightTerminal, middle});
    // The dots mark where each feed line meets its bus, the joints where the branches and the feed
    // come together.
    d.dot({west, middle}).dot({east, middle});
}
} // namespace

namespace {
// The prompts of these windows are a size smaller than the house's, in taller boxes.
const Look promptLook{.family = SansSerif, .points = 7.5, .bold = true};
// This height is passed with promptLook to addInputs in every window here, so all four prompt
// columns match.
constexpr int promptHeight = 375;

// The inputs of the three R, L, C windows.
constexpr std::array<InputRow, 4> rlcInputs = {{{"txtr", "Label3", "RESISTENZA  in Ohm"},
                                                {"txtl", "Label4", "INDUTTANZA in uH"},
                                                {"txtC", "Label5", "CAPACITA' in pF"},
                                                {"txtf", "Label7", "FREQUENZA  in MHz "}}};

// A result in the column at the left.
TwipRect resultAt(int top, int width = 4575) {
    // All results sit at the left edge at x 240 and are 255 twips tall. frmRLC widens its
    // two-value reactance line to 4815 through the second argument.
    return {240, top, width, 255};
}

// The impedance through its mask, the angle as the plain digits of its two decimals.
constexpr Figure impedanceFigure = figure::reading("#,##0.#");
// Only the phase angle uses this figure, and all four windows share it together with
// impedanceFigure.
constexpr Figure angleFigure = figure::angle(2).plain();

// A reactance in whole ohms, rounded down; below ten ohms its first two
// digits, the second rounded down too.
double wholeOhmsDown(double ohms) {
    // Only frmRLCparallelo rounds its reactances this way; frmRLC writes them unrounded through a
    // one-decimal signed figure.
    return roundThroughWhole(ohms, Whole::Down);
}
} // namespace

// Series R, L and C, computed by rlcSeries. With top 1560, addInputs puts R at 1560 and L at 2040
// in the left column, and C at 1560 and the frequency at 2040 in the right one.
frmRLCserie::frmRLCserie(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  serie"), 4350, rlcSeries) {
    addInputs(rlcInputs, 1560, promptLook, promptHeight);
    constexpr int y = 840;
    Schematic *d = newDrawing(this);
    // One chain along y 840 runs from the terminal at 480 to the one at 6000. The wires stop 45
    // twips short of each terminal, and the parts follow in the same order as the inputs.
    d->terminal({480, y}).line(525, y, 960, y).resistor({960, y}, {2160, y}).line(2160, y, 2520, y);
    drawBoxInductor(*d, {2520, y}, {3960, y});
    d->line(3960, y, 4440, y).capacitor({4440, y}, {5160, y}).line(5160, y, 5955, y).terminal({6000, y});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {1500, 360, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3180, 360, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {4740, 360, 255, 255}, Looks::prompt);
    // Both labels must exist before declareResultLines, because the result rows find them by these
    // names.
    addResult("lblimp", resultAt(3000));
    addResult("lblfi", resultAt(3720));
    addButtons({.calcolaTop = 2760, .chiudiTop = 3360, .callSign = "Label2", .callSignAt = {5640, 3960}});
    static constexpr ResultRow resultRows[] = {
        {"lblimp", "L' IMPEDENZA E'  %1 Ohm", {impedanceFigure}},
        {"lblfi", "ANGOLO DI FASE   %1  GRADI", {angleFigure}},
    };
    // From here on, an edit of any of the four inputs clears the impedance and the angle.
    declareResultLines(resultRows);
}

// Three branches between two buses, computed by rlcParallel. Here r, l and c are the y positions
// of the resistor, inductor and capacitor branches, not element values.
frmRLCparallelo::frmRLCparallelo(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  parallelo"), 4605, rlcParallel) {
    addInputs(rlcInputs, 2280, promptLook, promptHeight);
    constexpr int west = 1800, east = 4560, r = 480, l = 1140, c = 1800;
    Schematic *d = newDrawing(this);
    // Passing r as top and c as bottom puts the feed terminals at (480 + 1800) / 2 = 1140, the
    // inductor's row.
    busPair(*d, west, east, r, c, 1080, 5280);
    d->line(west, r, 2580, r).resistor({2580, r}, {3780, r}).line(3780, r, east, r);
    // The inductor branch spans the whole gap from bus to bus, so it needs no lead-in wires.
    drawBoxInductor(*d, {west, l}, {east, l});
    d->line(west, c, 2940, c).capacitor({2940, c}, {3420, c}).line(3420, c, east, c);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {3960, 240, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3960, 900, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {3600, 1560, 255, 255}, Looks::prompt);
    addResult("lblreattanza", resultAt(3480));
    addResult("lblimp", resultAt(3840));
    addResult("lblfi", resultAt(4200));
    addButtons({.calcolaTop = 3360, .chiudiTop = 3960, .callSign = "Label2", .callSignAt = {5760, 120}});
    // The reactances in whole ohms, rounded down.
    static constexpr ResultRow resultRows[] = {
        {"lblreattanza",
         "XL = %1 Ohm   -   XC = %2 Ohm",
         {figure::signedReading(0).plain(), figure::signedReading(0).plain()}},
        {"lblimp", "L' IMPEDENZA E'  %1 Ohm", {impedanceFigure}},
        {"lblfi", "L' ANGOLO DI FASE E'   %1  GRADI", {angleFigure}},
    };
    // All three lines are cleared by edits, including the reactance line, which keeps no
    // Cleared::Kept flag.
    declareResultLines(resultRows);
}

// R and L in series on the upper branch, with C alone on the lower one, computed by rlSeriesWithC.
// The feed terminals sit at (600 + 1440) / 2 = 1020, between the two branches.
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
    // This line holds two reactances, so it gets 4815 twips instead of the default 4575.
    addResult("lblreattanza", resultAt(3480, 4815));
    addResult("lblimp", resultAt(3960));
    addResult("lblfi", resultAt(4440));
    addResult("lblq", resultAt(4920));
    // A non-zero bobineTop adds the coil button. moveForCoils is where this window moves when that
    // button opens the coil designer.
    addButtons({.calcolaTop = 3000,
                .bobineTop = 3600,
                .chiudiTop = 4200,
                .callSign = "Label2",
                .callSignAt = {5640, 4800},
                .moveForCoils = {400, 300}});
    // The rows list the reactance line after the impedance and the angle, even though its label
    // sits above them. XC comes first, so writeResults passes the capacitive reactance before the
    // inductive one.
    static constexpr ResultRow resultRows[] = {
        {"lblimp", "L' IMPEDENZA E'  %1 Ohm", {impedanceFigure}},
        {"lblfi", "ANGOLO DI FASE   %1  GRADI", {angleFigure}},
        {"lblreattanza",
         "XC = %1 Ohm   -   XL = %2 Ohm",
         {figure::signedReading(1), figure::signedReading(1)}},
        {"lblq", "IL Q DEL CIRCUITO E'  %1", {figure::reading(1)}},
    };
    // This is the only window here with a fourth result, the circuit's Q.
    declareResultLines(resultRows);
}

// R1 and L in series, with R2 across them, computed by rlSeriesWithR. The returned array keeps the
// fields in tab order: R1, L, R2, then the frequency.
frmRLR::frmRLR(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R  L + R "), 4665, rlSeriesWithR) {
    const auto inputs = addInputs({{{"txtr1", "Label1", "RESISTENZA R1 in Ohm"},
                                    {"txtl", "Label3", "INDUTTANZA in uH"},
                                    {"txtr2", "Label4", "RESISTENZA R2 in Ohm"},
                                    {"txtf", "Label5", "FREQUENZA  in MHz "}}},
                                  2160, promptLook, promptHeight);
    // The feed terminals sit at (600 + 1260) / 2 = 930, between the R1–L branch and the R2 branch.
    constexpr int west = 960, east = 5400, upper = 600, lower = 1260;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, upper, lower, 480, 5880);
    d->line(west, upper, 1320, upper).resistor({1320, upper}, {2520, upper}).line(2520, upper, 3480, upper);
    drawBoxInductor(*d, {3480, upper}, {east, upper});
    d->line(west, lower, 2640, lower).resistor({2640, lower}, {3840, lower}).line(3840, lower, east, lower);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("R1"), {1680, 120, 495, 255}, Looks::prompt);
    // Centred over the inductor and as wide as the space between R1 and the
    // window's edge, so that a reactance of many digits stays on one line.
    addResult("lbll", {2640, 120, 3600, 255}, withAlign(Looks::drawn, Qt::AlignHCenter | Qt::AlignTop),
              QStringLiteral("L"));
    // R2 gets its own label, and its box is as wide as R1's so it can hold two characters.
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("R2"), {3240, 1440, 495, 255}, Looks::prompt);
    addResult("lblimp", resultAt(3600));
    addResult("lblfi", resultAt(3960));
    addButtons({.calcolaTop = 3360, .chiudiTop = 3960, .callSign = "Label6", .callSignAt = {120, 4320}});
    // An edit of the inductance leaves the reactance shown at the inductor;
    // one of the resistances or the frequency empties it too.
    static constexpr ResultRow resultRows[] = {
        {"lblimp", "L' IMPEDENZA E'  %1 Ohm", {impedanceFigure}},
        {"lblfi", "ANGOLO DI FASE   %1  GRADI", {angleFigure}},
        {"lbll", "XL = %1 Ohm", {figure::signedReading("#,##0.#")}, nullptr, Cleared::Kept},
    };
    // lbll is marked Kept, so the general clearing on edit leaves it alone. The handler below
    // clears it instead.
    declareResultLines(resultRows);
    // The indexes 0, 2 and 3 pick R1, R2 and the frequency from the array addInputs returned.
    // Index 1, the inductance, is left out.
    onChange(this, {inputs[0], inputs[2], inputs[3]}, [this] { results().clear({{"lbll", QString()}}); });
}

// Only the impedance and the angle appear here. This window computes the reactances but does not
// show them.
void frmRLCserie::writeResults(const CircuitImpedance &z) {
    results().write("lblimp", z.impedance);
    results().write("lblfi", z.angle);
}

void frmRLCparallelo::writeResults(const CircuitImpedance &z) {
    ResultLines &r = results();
    // Both reactances are truncated before they are formatted. For example, 1234.9 ohms is shown
    // as 1234.
    r.write("lblreattanza", {wholeOhmsDown(z.inductiveReactance), wholeOhmsDown(z.capacitiveReactance)});
    r.write("lblimp", z.impedance);
    r.write("lblfi", z.angle);
}

void frmRLC::writeResults(const CircuitImpedance &z) {
    ResultLines &r = results();
    r.write("lblimp", z.impedance);
    r.write("lblfi", z.angle);
    // The capacitive reactance goes first to match "XC = %1 … XL = %2".
    r.write("lblreattanza", {z.capacitiveReactance, z.inductiveReactance});
    r.write("lblq", z.q);
}

void frmRLR::writeResults(const CircuitImpedance &z) {
    ResultLines &r = results();
    r.write("lblimp", z.impedance);
    r.write("lblfi", z.angle);
    // The inductive reactance replaces the plain "L" caption of the label drawn over the inductor.
    r.write("lbll", z.inductiveReactance);
}

// This adds the four three-element windows to the registry that the program opens its windows
// through.
void registerThreeElementWindows(FormRegistry &registry) {
    registry.add<frmRLCserie>();
    registry.add<frmRLCparallelo>();
    registry.add<frmRLC>();
    registry.add<frmRLR>();
}
