/*
 * Draws two voltage doubler circuits and computes, for the values typed in, their no-load DC
 * voltage and the least capacitance of their capacitors. One circuit has its negative grounded and
 * the other has it floating. The constructor lays out the schematic, three input fields and the
 * result labels with their sentences. The CALCOLA button runs cmdcalcola_Click, which reads the
 * fields, hands them to voltageDoubler and writes the returned figures into those labels.
 */
#include "levels/voltagedoubler.h"
#include "levels/calc/voltagedoubler.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "levels/levellooks.h"

// Registers this file's single window with the form registry.
void registerVoltageDoublerWindows(FormRegistry &registry) {
    registry.add<frmduplicatori>();
}

namespace {
// Draws both circuits on one schematic in form coordinates, side by side under their titles. The
// grounded doubler spans roughly x 360 to 4005 and the floating one x 6000 to 8925.
void drawDoublers(Schematic &d) {
    d.pen(Colours::black);
    // Left, negative to ground: series capacitor, clamping diode from the
    // lower line, series diode to the output and the output capacitor.
    d.terminal({360, 1560}).terminal({360, 2760});
    d.line(405, 1560, 960, 1560).capacitor({960, 1560}, {1680, 1560}).line(1680, 1560, 2400, 1560);
    d.line(2040, 2760, 2040, 2400).diode({2040, 2400}, {2040, 1800}).line(2040, 1800, 2040, 1560);
    d.diode({2400, 1560}, {3000, 1560}).line(3000, 1560, 3960, 1560).terminal({4005, 1560});
    d.line(3480, 1560, 3480, 1860).capacitor({3480, 1860}, {3480, 2460}).line(3480, 2460, 3480, 2760);
    // Each ground hangs from its wire on a lead of its own, dotted where it leaves.
    d.line(405, 2760, 3960, 2760).terminal({4005, 2760});
    d.line(2760, 2760, 2760, 2940).ground({2760, 2940}).dot({2760, 2760});
    d.text(3900, 1140, QStringLiteral("+"), 12, true).text(3900, 2880, QStringLiteral("-"), 12, true);
    // Dots mark the four joints where a diode or the output capacitor meets the upper or the lower
    // line.
    d.dot({2040, 1560}).dot({3480, 1560}).dot({2040, 2760}).dot({3480, 2760});

    // Right, negative floating: two diodes from one input to the outputs, two
    // capacitors in series between them, their midpoint to the other input.
    d.line(6000, 1320, 6000, 3360);
    d.line(6000, 1320, 6240, 1320).diode({6240, 1320}, {7200, 1320}).line(7200, 1320, 8880, 1320);
    d.terminal({8925, 1320});
    // The lower diode's endpoints are given the other way round from the upper one, so it is drawn
    // conducting the opposite way and feeds the negative output.
    d.line(6000, 3360, 6240, 3360).diode({7200, 3360}, {6240, 3360}).line(7200, 3360, 8880, 3360);
    d.terminal({8925, 3360});
    // The two inputs sit at the terminals at x 6600 and 7440. The left one is joined to the
    // diodes' common rail at x 6000, and the right one to the capacitors' midpoint, which is also
    // grounded.
    d.line(6000, 2340, 6555, 2340).terminal({6600, 2340});
    d.terminal({7440, 2340}).line(7485, 2340, 8160, 2340);
    d.line(7800, 2340, 7800, 2520).ground({7800, 2520}).dot({7800, 2340});
    d.line(8160, 1320, 8160, 1680).capacitor({8160, 1680}, {8160, 2220}).line(8160, 2220, 8160, 2340);
    d.line(8160, 2340, 8160, 2460).capacitor({8160, 2460}, {8160, 3000}).line(8160, 3000, 8160, 3360);
    d.text(8820, 960, QStringLiteral("+"), 12, true).text(8820, 3420, QStringLiteral("-"), 12, true);
    d.dot({6000, 2340}).dot({8160, 1320}).dot({8160, 2340}).dot({8160, 3360});
}
} // namespace

frmduplicatori::frmduplicatori(State &) {
    design(QStringLiteral("CALCOLO DEI CONDENSATORI IN CIRCUITI DUPLICATORI DI TENSIONI"), 9780, 7440,
           Border::Sizable);

    auto *drawing = new Schematic(this);
    drawDoublers(*drawing);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("DUPLICATORE CON NEGATIVO A MASSA"),
              {240, 240, 4095, 495}, Looks::prompt);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("DUPLICATORE CON NEGATIVO ISOLATO DA MASSA (per ottenere tensioni duali , oppure la "
                       "massa potrebbe essere collegata al positivo )"),
        {4920, 120, 4695, 735}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("A C"), {120, 2040, 495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("A C"), {6780, 2040, 495, 255}, Looks::prompt);
    static constexpr InputRow rows[] = {
        {"txtvolt", "Label5", "TENSIONE ALTERNATA IN INGRESSO"},
        {"txtassorbimento", "Label6", "ASSORBIMENTO IN mA"},
        {"txtfrequenza", "Label8", "FREQUENZA IN Hz"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3495,
                                          .fieldLeft = 3840,
                                          .fieldWidth = 1335,
                                          .top = 3840,
                                          .pitch = 540,
                                          .labelHeight = 285,
                                          .fieldLook = LevelLooks::field});
    txtvolt = made.field("txtvolt");
    txtassorbimento = made.field("txtassorbimento");
    txtfrequenza = made.field("txtfrequenza");
    // 50 Hz is filled in, so only the voltage and the current need typing; the user can overwrite
    // it.
    txtfrequenza->setText(QStringLiteral("50"));

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5640, 3840, 1815, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {7680, 3840, 1815, 495}, QStringLiteral("E S C I"));

    makeLabel(this, QStringLiteral("lblvcc"), QString(), {240, 5760, 9255, 315}, Looks::result);
    makeLabel(this, QStringLiteral("lblcap"), QString(), {240, 6240, 9255, 315}, Looks::result);
    // Below a microfarad the capacitance shows in nanofarads.
    static constexpr ResultRow resultRows[] = {
        {"lblvcc", "LA TENSIONE CONTINUA E' %1 VOLT A VUOTO", {figure::reading(1)}},
        {"lblcap", "LA CAPACITA' MINIMA E' %1 microFARAD", {figure::size(1).coarse(Coarse::Minimum)}},
        {"lblcap",
         "LA CAPACITA' MINIMA E' %1 nanoFARAD",
         {figure::size(3).coarse(Coarse::Minimum)},
         "nanofarads"},
    };
    // Both capacitance rows fill lblcap. The third is told apart by its own key, nanofarads, which
    // cmdcalcola_Click writes when the value is under one microfarad.
    declareResults(resultRows);
    makeDecimalHint(this, QStringLiteral("Label7"), {5640, 4980, 3855, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmduplicatori::cmdcalcola_Click() {
    const double vac = parseLeadingNumber(txtvolt->text());
    const double ma = parseLeadingNumber(txtassorbimento->text());
    const double hz = parseLeadingNumber(txtfrequenza->text());
    // voltageDoubler returns the figures together with a verdict, and the figures are written only
    // when that verdict is Computed.
    const DoublerResult r = voltageDoubler(vac, ma, hz);
    // On any other verdict the form refuses. Focus goes to the frequency field when the result
    // names frequency as missing, and to the voltage field for anything else it reports.
    if (r.verdict != Verdict::Computed)
        return refuse(r.missing == DoublerResult::Frequency ? txtfrequenza : txtvolt, Messages::missingData);
    results().write("lblvcc", r.volts);
    // The capacitance is shown in whichever unit keeps it at one or above. For example, 2.2
    // microfarads stays as it is, while 0.47 microfarads becomes 470 and goes to the nanofarad
    // sentence.
    if (r.microfarads >= 1)
        results().write("lblcap", r.microfarads);
    else
        results().write("nanofarads", r.microfarads * 1000);
}
