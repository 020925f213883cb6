/*
 * Two windows on capacitors: one gives the series and parallel totals of two values, the other the
 * capacitor to put in series to bring one value down to a wanted one. Each constructor lays out
 * its input rows, buttons and a drawn schematic, declares the result lines it may write, and then
 * wires the compute button to its click handler. The handler parses both fields, hands them to the
 * calculation and refuses on a bad verdict. Otherwise it picks a unit for each total and writes it
 * to the line kept for that unit.
 */
#include "filters/capacitorcombination.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/capacitorcombination.h"

#include <QLineEdit>

namespace {
// Colours the parallel pair, drawn beside the red series pair.
const QColor green(0, 160, 0);
QPushButton *doorButton(Form *form, TwipRect r) {
    return makeExitButton(form, QStringLiteral("cmdesci"), r, {},
                          withTip({}, QStringLiteral("chiude l'applicazione")));
}

QPushButton *computeButton(QWidget *parent, TwipRect r) {
    return makeButton(parent, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), r,
                      withTip(Looks::prompt, QStringLiteral("abilita il calcolo")));
}

// Two capacitors in series on one horizontal wire, from x1 to x2 at height y.
void drawSeriesPair(Schematic *drawing, int x1, int x2, int y) {
    // The symbols' leads stop at the terminals' rings.
    const int third = (x2 - x1) / 3, ring = Schematic::TerminalRadius;
    // The joint lies at one and a half thirds, the middle of the span: from 600 to 4080 a third is
    // 1160, so the capacitors meet at 2340.
    drawing->capacitor({x1 + ring, y}, {x1 + third + third / 2, y});
    drawing->capacitor({x1 + third + third / 2, y}, {x2 - ring, y});
    drawing->terminal({x1, y}).terminal({x2, y});
}

// A capacitance these windows work out: a part of its own, resonating with
// nothing they design.
constexpr Figure combinedCapacitance(int decimals) {
    return figure::size(decimals).part().noQ(NoQ::Lone);
}
} // namespace

namespace {
// Each total reads in picofarad, nanofarad or microfarad by its size: one
// line of each label for each unit, by the unit's order.
constexpr const char *seriesLines[] = {"serie picoF", "serie nanoF", "serie microF"};
constexpr const char *parallelLines[] = {"parallelo picoF", "parallelo nanoF", "parallelo microF"};
constexpr const char *reductionLines[] = {"riduzione picoF", "riduzione nanoF"};

// Indexes the label array by the unit's value, so each array must list its lines in unit order and
// cover every unit the value can take; reductionLines stops at nanofarad.
const char *lineFor(const char *const lines[], const ScaledCapacitance &c) {
    return lines[static_cast<int>(c.unit)];
}
} // namespace

// ---------------------------------------------------------------------------
// Series and parallel

frmcondensatori::frmcondensatori(State &) {
    design(QStringLiteral("CONDENSATORI IN SERIE E IN PARALLELO"), 9525, 6195);

    const InputRow rows[] = {{"txtc1", "lblc1", "PRIMO CONDENSATORE in pF :"},
                             {"txtc2", "lblR2", "SECONDO CONDENSATORE in pF :"}};
    // Each field is fetched below by the name given in rows, so those names must match.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3495,
                                          .fieldLeft = 3840,
                                          .fieldWidth = 1695,
                                          .top = 360,
                                          .pitch = 600});
    txtc1 = made.field("txtc1");
    txtc2 = made.field("txtc2");
    auto *cmdcalcola = computeButton(this, {6120, 360, 1815, 495});
    doorButton(this, {8280, 360, 735, 735});

    auto *drawing = new Schematic(this);
    drawing->pen(Colours::red, 2);
    drawSeriesPair(drawing, 600, 4080, 3000);
    // Two capacitors between two vertical bus wires, with a lead out of each bus.
    constexpr int busLeft = 5760, busRight = 8400, upper = 2400, lower = 3600;
    // The outer leads stop 45 short of the terminal centres at 5160 and 9000.
    drawing->pen(green, 2)
        .line(busLeft, upper, busLeft, lower)
        .line(busRight, upper, busRight, lower)
        .capacitor({busLeft, upper}, {busRight, upper})
        .capacitor({busLeft, lower}, {busRight, lower})
        .line(5205, 3000, busLeft, 3000)
        .line(busRight, 3000, 8955, 3000)
        .terminal({5160, 3000})
        .terminal({9000, 3000})
        // Each lead meets its bus between the two capacitors: a joint of three.
        .dot({busLeft, 3000})
        .dot({busRight, 3000});

    // Both result labels start empty; the click handler fills them through the rows declared
    // below, which find them by these names.
    makeLabel(this, QStringLiteral("lblserie"), QString(), {240, 4200, 4440, 495}, Looks::result);
    makeLabel(this, QStringLiteral("lblparallelo"), QString(), {4920, 4200, 4440, 495}, Looks::result);
    makeCallSign(this, QStringLiteral("Label1"), {240, 5760, 1200, 255});

    // Each row names the label it fills and its key from seriesLines or parallelLines; picofarads
    // show one decimal, nano- and microfarads two.
    static constexpr ResultRow resultRows[] = {
        {"lblserie", "TOTALE SERIE =  %1  picoF", {combinedCapacitance(1)}, seriesLines[0]},
        {"lblserie", "TOTALE SERIE =  %1  nanoF", {combinedCapacitance(2)}, seriesLines[1]},
        {"lblserie", "TOTALE SERIE =  %1  microF", {combinedCapacitance(2)}, seriesLines[2]},
        {"lblparallelo", "TOTALE PARALLELO =  %1  picoF", {combinedCapacitance(1)}, parallelLines[0]},
        {"lblparallelo", "TOTALE PARALLELO =  %1  nanoF", {combinedCapacitance(2)}, parallelLines[1]},
        {"lblparallelo", "TOTALE PARALLELO =  %1  microF", {combinedCapacitance(2)}, parallelLines[2]},
    };
    // Declared before the button is wired, so every key the handler writes is already known.
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcondensatori::cmdcalcola_Click() {
    const CapacitorCombination c =
        capacitorCombination(parseLeadingNumber(txtc1->text()), parseLeadingNumber(txtc2->text()));
    // Any verdict other than Computed is refused with the missing-data message at the first field,
    // and nothing is written.
    if (c.verdict != Verdict::Computed) {
        refuse(txtc1, Messages::missingData);
        return;
    }
    // true here, where each total has a line in all three units; the reduction window passes false
    // and has no microfarad line.
    const ScaledCapacitance series = scaledCapacitance(c.series, true);
    const ScaledCapacitance parallel = scaledCapacitance(c.parallel, true);
    // The line is picked by the unit scaledCapacitance chose, and it gets the value already in
    // that unit.
    results().write(lineFor(seriesLines, series), series.value);
    results().write(lineFor(parallelLines, parallel), parallel.value);
}

// ---------------------------------------------------------------------------
// Series reduction

frmriduzcondensatori::frmriduzcondensatori(State &) {
    design(QStringLiteral("RIDUZIONE DELLA CAPACITA' DI UN CONDENSATORE"), 8535, 4995);

    const InputRow rows[] = {{"txtc1", "lblc1", "CAPACITA' in pF DEL  CONDENSATORE :"},
                             {"txtc2", "lblR2", "CAPACITA' in pF CHE SI VUOLE OTTENERE :"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4215,
                                          .fieldLeft = 4560,
                                          .fieldWidth = 1575,
                                          .top = 360,
                                          .pitch = 600});
    txtc1 = made.field("txtc1");
    txtc2 = made.field("txtc2");
    auto *cmdcalcola = computeButton(this, {6480, 360, 1815, 495});
    doorButton(this, {7560, 1020, 735, 735});

    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "PER RIDURRE LA CAPACITA' DI UN CONDENSATORE OCCORRE COLLEGARNE UN ALTRO IN SERIE IL CUI "
                  "VALORE PUO' ESSERE ESATTAMENTE CALCOLATO "),
              {240, 1920, 8055, 495}, Looks::title);

    auto *drawing = new Schematic(this);
    drawing->pen(Colours::red, 2);
    drawSeriesPair(drawing, 2160, 6360, 3060);

    // Empty until the click handler writes the capacitance to put in series.
    makeLabel(this, QStringLiteral("lblriduzione"), QString(), {240, 3840, 8055, 375}, Looks::warning);
    makeCallSign(this, QStringLiteral("Label1"), {7095, 4560, 1200, 255}, Looks::rightResult);

    // No microfarad here: every value from 1001 pF up reads in nanofarad.
    static constexpr ResultRow resultRows[] = {
        {"lblriduzione",
         "CAPACITA' DA APPLICARE IN SERIE =  %1  picoF",
         {combinedCapacitance(1)},
         reductionLines[0]},
        {"lblriduzione",
         "CAPACITA' DA APPLICARE IN SERIE =  %1  nanoF",
         {combinedCapacitance(1)},
         reductionLines[1]},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmriduzcondensatori::cmdcalcola_Click() {
    const SeriesReduction r =
        seriesReduction(parseLeadingNumber(txtc1->text()), parseLeadingNumber(txtc2->text()));
    // Only MissingData and Inverted are refused here, each with its own message at the first
    // field.
    if (r.verdict == Verdict::MissingData) {
        refuse(txtc1, Messages::missingData);
        return;
    }
    // Inverted covers a first capacitance that is not above the wanted one: a capacitor in series
    // only lowers it, as the window's text says.
    if (r.verdict == Verdict::Inverted) {
        refuse(txtc1, QStringLiteral("IL PRIMO COND.RE HA SEMPRE LA CAPACITA' MAGGIORE"),
               QStringLiteral("STAI ATTENTO"));
        return;
    }
    // false keeps the value in picofarad or nanofarad, the two units reductionLines holds.
    const ScaledCapacitance series = scaledCapacitance(r.series, false);
    results().write(lineFor(reductionLines, series), series.value);
}

// Both constructors take a State they do not use.
void registerCapacitorCombinationWindows(FormRegistry &registry) {
    registry.add<frmcondensatori>();
    registry.add<frmriduzcondensatori>();
}
