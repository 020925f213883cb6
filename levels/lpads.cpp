/*
 * One window class serves both the unbalanced and the balanced minimum-loss L pad; the two
 * registered subclasses differ only in the flag they pass. The flag sets the title, the drawing,
 * an extra R1 label on the lower rail and which set of result rows is declared. On a click the two
 * impedances go to lPad, which returns a verdict, both resistors and the loss, and each is written
 * to its row.
 */
#include "levels/lpads.h"
#include "levels/calc/lpads.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "levels/levellooks.h"
#include "levels/padsdrawing.h"

// balanced is kept because cmdcalcola_Click passes it to lPad and writes the extra R1 label only
// when it is set.
LPadWindow::LPadWindow(bool balanced) : balanced(balanced) {
    design(balanced ? QStringLiteral("RETI AD ELLE   BILANCIATE") : QStringLiteral("RETI AD ELLE"), 7800,
           5160);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "La rete a L \u00e8 la pi\u00f9 semplice rete idonea ad adattare due impedenze diverse "),
              {120, 120, 7560, 255}, Looks::navyTitle);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE DELL'IMPEDENZA D' USCITA"),
              {120, 480, 7560, 255}, Looks::hint);
    static constexpr InputRow rows[] = {
        {"txtRH", "lblZI", "IMPEDENZA D' INGRESSO in OHM"},
        {"txtRL", "lblZo", "IMPEDENZA D' USCITA in OHM"},
    };
    const InputRows made = makeInputRows(this, rows, padRows(900, 480));
    txtRH = made.field("txtRH");
    txtRL = made.field("txtRL");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4920, 900, 1335, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {6360, 900, 1320, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    // The pad: series arm on the high side, shunt arm across the low side.
    constexpr int top = 2520, bottom = 3720, in = 720, out = 6480, shunt = 4560;
    // The series arm spans x 1800 to 3240 on the top rail and the shunt arm stands at x 4560; the
    // same flag asks the drawing for the balanced form.
    drawLadderPad(*new Schematic(this), {.left = in,
                                         .right = out,
                                         .top = top,
                                         .bottom = bottom,
                                         .series = {{1800, 3240}},
                                         .shunts = {shunt},
                                         .balanced = balanced});
    // Values of a gigohm pad run to fifteen characters: each box reaches
    // towards the next part along its line.
    makeLabel(this, QStringLiteral("lblR1"), QStringLiteral("R1"), {1920, top - 420, 2640, 255},
              Looks::result);
    makeLabel(this, QStringLiteral("lblR2"), QStringLiteral("R2"), {shunt + 180, 3000, 1680, 255},
              Looks::result);
    // The second R1 label exists only on the balanced page, 150 below the bottom rail at 3720,
    // mirroring lblR1 at 420 above the top.
    if (balanced)
        makeLabel(this, QStringLiteral("lblR1a"), QStringLiteral("R1"), {1920, bottom + 150, 2640, 255},
                  Looks::result);
    // The sides' names stand below the lower resistor's value, clear of it.
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("lato impedenza maggiore"),
              {120, 4200, 2535, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("lato impedenza minore"),
              {5160, 4200, 2520, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblperdita"), QString(), {120, 4560, 7560, 375}, Looks::largeResult);

    // The resistors' values stand on the drawing in place of their names.
    // Impedances a hair apart lose less than a hundredth of a dB: the loss
    // shows its first two digits, kept in single precision.
    static constexpr Figure ohms = figure::size(1).part();
    // One figure shared by every resistor value, so all arms read the same way.
    static constexpr ResultRow unbalancedRows[] = {
        {"lblR1", "%1", {ohms}, nullptr, Cleared::Restored},
        {"lblR2", "%1", {ohms}, nullptr, Cleared::Restored},
        {"lblperdita", "L'ATTENUAZIONE E' %1 dB", {figure::reading(2).single()}},
    };
    static constexpr ResultRow balancedRows[] = {
        {"lblR1", "%1", {ohms}, nullptr, Cleared::Restored},
        {"lblR1a", "%1", {ohms}, nullptr, Cleared::Restored},
        {"lblR2", "%1", {ohms}, nullptr, Cleared::Restored},
        {"lblperdita", "L'ATTENUAZIONE E' %1 dB", {figure::reading(2).single()}},
    };
    // Only the balanced rows name lblR1a, the label that exists only on that page.
    declareResults(balanced ? std::span<const ResultRow>(balancedRows)
                            : std::span<const ResultRow>(unbalancedRows));

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void LPadWindow::cmdcalcola_Click() {
    const double zi = parseLeadingNumber(txtRH->text());
    const double zo = parseLeadingNumber(txtRL->text());
    const LPad p = lPad(zi, zo, balanced);
    // Missing data and every other refusal are both reported at the input impedance field, the
    // second with its own wording and title.
    if (p.verdict == Verdict::MissingData) return refuse(txtRH, Messages::missingData);
    if (p.verdict != Verdict::Computed)
        return refuse(txtRH, QStringLiteral("L'impedenza IN deve essere maggiore dell'impedenza OUT"),
                      Titles::lowerCaseError);
    ResultLines &lines = results();
    lines.write("lblR1", p.r1);
    // A balanced pad puts the same R1 in each rail, so one value feeds both labels.
    if (balanced) lines.write("lblR1a", p.r1);
    lines.write("lblR2", p.r2);
    lines.write("lblperdita", p.lossDb);
}

// Both pages register here; each builds its own LPadWindow with its flag.
void registerLPadWindows(FormRegistry &registry) {
    registry.add<frmretiadL>();
    registry.add<frmretiadLbilanciata>();
}
