/*
 * Builds the window that gives the impedance of a resistor, inductor and capacitor at one
 * frequency, both in series and with R across a series L-C. The constructor creates four fields in
 * ohm, microhenry, picofarad and megahertz, draws both circuits and declares seven result lines
 * with their formats. cmdcalcola_Click parses the fields and passes them to rlcImpedance. It then
 * either refuses, stops, or writes the reactances, both impedances, the phase angle and a lead or
 * lag sentence into the lines by name. Form_Load only centres the window.
 */
#include "filters/rlcimpedance.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/rlcimpedance.h"
#include "filters/lcrkit.h"

// ---------------------------------------------------------------------------

frmCircuitiRLC::frmCircuitiRLC(State &) {
    design(QStringLiteral("CALCOLO IMPEDENZA DI CIRCUITI CON R L C"), 8475, 6435);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("CONOSCENDO IL VALORE DELLA RESISTENZA, DELL' INDUTTANZA, DELLA CAPACITA' E DELLA "
                       "FREQUENZA, SI PUO' RICAVARE IL VALORE DELL' IMPEDENZA TOTALE DEL CIRCUITO"),
        {120, 240, 8175, 495}, Looks::prompt);

    makeLabel(this, QStringLiteral("lblresistenza"), QStringLiteral("RESISTENZA in Ohm :"),
              {120, 900, 2175, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblinduttanza"), QStringLiteral("INDUTTANZA in microH :"),
              {120, 1380, 2175, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblcapacità"), QStringLiteral("CAPACITA' in pF :"),
              {4680, 900, 1935, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA in MHz :"),
              {4680, 1380, 1935, 255}, Looks::prompt);
    // Created in tab order: resistance, capacitance, inductance, frequency.
    txtr = makeField(this, QStringLiteral("txtr"), {2400, 840, 975, 375}, Looks::plainField);
    // Only capacitance and frequency carry the tooltip marking them as required.
    txtC = makeField(this, QStringLiteral("txtC"), {6720, 840, 975, 375},
                     withTip(Looks::plainField, QStringLiteral("campo obbligato")));
    txtl = makeField(this, QStringLiteral("txtl"), {2400, 1320, 975, 375}, Looks::plainField);
    txtf = makeField(this, QStringLiteral("txtf"), {6720, 1320, 975, 375},
                     withTip(Looks::plainField, QStringLiteral("campo obbligato")));

    // R, C and L in series; L and C in series with R across them.
    auto *d = new Schematic(this);
    d->pen(Colours::black);
    constexpr int y = 2880;
    // The series row runs at y 2880: terminal at 360, resistor 600 to 1560, capacitor 1800 to
    // 2280, inductor 2520 to 3600, terminal at 3840. The end leads start and stop 45 away from the
    // terminal centres, at 405 and 3795.
    d->terminal({360, y}).line(405, y, 600, y).resistor({600, y}, {1560, y}).line(1560, y, 1800, y);
    d->capacitor({1800, y}, {2280, y}).line(2280, y, 2520, y);
    drawBoxInductor(*d, {2520, y}, {3600, y}, 735);
    d->line(3600, y, 3795, y).terminal({3840, y});
    // The parallel branches sit at 2880, level with the series row, and at 3300; both nodes and
    // both terminals are at their midpoint, 3090.
    constexpr int upper = 2880, lower = 3300, west = 4920, east = 7920;
    d->terminal({4560, (upper + lower) / 2}).line(4605, (upper + lower) / 2, west, (upper + lower) / 2);
    d->line(west, upper, west, lower).line(east, upper, east, lower);
    d->line(east, (upper + lower) / 2, 8115, (upper + lower) / 2).terminal({8160, (upper + lower) / 2});
    d->dot({west, (upper + lower) / 2}).dot({east, (upper + lower) / 2});
    // The upper branch carries C from 5400 to 5880 and the inductor from 6240 to the east node;
    // the lower branch carries R from 5880 to 6960.
    d->line(west, upper, 5400, upper).capacitor({5400, upper}, {5880, upper}).line(5880, upper, 6240, upper);
    drawBoxInductor(*d, {6240, upper}, {east, upper}, 735);
    d->line(west, lower, 5880, lower).resistor({5880, lower}, {6960, lower}).line(6960, lower, east, lower);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("R L C in serie"), {1560, 2160, 2295, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("L C in parallelo a R"), {5400, 2160, 2535, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("R"), {1020, 2430, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("C"), {1980, 2430, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("L"), {2940, 2430, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("C"), {5580, 2430, 255, 255}, Looks::prompt);
    // Unlike the other letters, this R sits under the lower branch, at 3420.
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("R"), {6360, 3420, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("L"), {6960, 2430, 255, 255}, Looks::prompt);

    // Result labels start empty; declareResults below matches them by these names.
    const auto resultLine = [this](const char *name, TwipRect r) {
        makeLabel(this, QString::fromLatin1(name), QString(), r, Looks::drawn);
    };
    resultLine("lblreattanzaInduttiva", {2400, 3600, 4215, 255});
    resultLine("lblreattanzacapacitiva", {2400, 3960, 4215, 255});
    resultLine("lblreattanzatotale", {2400, 4320, 4215, 255});
    // The two impedance lines are taller than the reactance lines, 375 against 255.
    resultLine("lblImpedenzaserie", {120, 5040, 3855, 375});
    resultLine("lblimpedenzaparallelo", {4200, 5040, 4215, 375});
    resultLine("lblsfasamento", {120, 5520, 4695, 255});
    resultLine("lblanticipo", {120, 5880, 4695, 255});
    // The parallel impedance without its sign or grouping; the angle, of the
    // series circuit, as the seven digits of a single.
    static constexpr ResultRow resultRows[] = {
        {"lblanticipo", "%1", {figure::word()}},
        {"lblreattanzaInduttiva", "REATTANZA INDUTTIVA = %1 OHM", {figure::signedReading("#,##0.##")}},
        {"lblreattanzacapacitiva", "REATTANZA CAPACITIVA = %1 OHM", {figure::signedReading("#,##0.##")}},
        {"lblreattanzatotale", "REATTANZA TOTALE = %1 OHM", {figure::signedReading("#,##0.#")}},
        {"lblImpedenzaserie", "IMPEDENZA TOT. SERIE = %1 OHM", {figure::reading("#,##0.##")}},
        {"lblimpedenzaparallelo", "IMPEDENZA TOT. PARALLELO = %1 OHM", {figure::reading(2).plain()}},
        {"lblsfasamento", "LO SFASAMENTO E' DI : %1 gradi", {figure::angle(2).single()}},
    };
    // The writes in cmdcalcola_Click name these same rows, so each name must appear in both
    // places.
    declareResults(resultRows);

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5040, 5760, 1695, 495},
                   {.tip = QStringLiteral("CALCOLA IL VALORE DELL'IMPEDENZA")});
    makeExitButton(this, QStringLiteral("cmdesci"), {7080, 5760, 1215, 495}, QStringLiteral("E S C I"),
                   {.tip = QStringLiteral("ESCE DALL'APPLICAZIONE")});
    makeCallSign(this, QStringLiteral("Label10"), {7440, 4440, 975, 255}, Looks::prompt);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmCircuitiRLC::Form_Load() {
    // The design client area already is the outer size less the frame of the
    // desktop it was drawn on; the window only centres itself.
    centreOnScreen();
}

// The arguments go in the order resistance, inductance, capacitance, frequency, not in the tab
// order of the fields.
void frmCircuitiRLC::cmdcalcola_Click() {
    const RlcImpedance r = rlcImpedance(parseLeadingNumber(txtr->text()), parseLeadingNumber(txtl->text()),
                                        parseLeadingNumber(txtC->text()), parseLeadingNumber(txtf->text()));
    // Missing data is refused at the resistance field, whichever field caused it; refuse's result
    // is returned only to leave the void function in one line.
    if (r.verdict == Verdict::MissingData) return refuse(txtr, Messages::missingData);
    // Other verdicts end silently and leave the previous results on show.
    if (r.verdict != Verdict::Computed) return;
    ResultLines &out = results();
    // In this three-way choice, any phase other than Leading or Resonance is reported as voltage
    // lagging current.
    out.write("lblanticipo", r.phase == VoltagePhase::Leading     ? "TENSIONE IN ANTICIPO SULLA CORRENTE"
                             : r.phase == VoltagePhase::Resonance ? "CONDIZIONE DI RISONANZA"
                                                                  : "TENSIONE IN RITARDO SULLA CORRENTE");
    out.write("lblreattanzaInduttiva", r.inductiveReactance);
    out.write("lblreattanzacapacitiva", r.capacitiveReactance);
    out.write("lblreattanzatotale", r.reactance);
    out.write("lblImpedenzaserie", r.series);
    out.write("lblimpedenzaparallelo", r.parallel);
    out.write("lblsfasamento", r.degrees);
}

// Makes frmCircuitiRLC known to the form registry.
void registerRlcImpedanceWindows(FormRegistry &registry) {
    registry.add<frmCircuitiRLC>();
}
