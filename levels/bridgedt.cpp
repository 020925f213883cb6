#include "levels/bridgedt.h"
#include "levels/calc/bridgedt.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "common/textfit.h"
#include "levels/levellooks.h"
#include "levels/padsdrawing.h"

frmretiaTponte::frmretiaTponte(State &) {
    design(
        QStringLiteral("RETI a T a ponte       l'impedenza d'ingresso deve essere uguale a quella d'uscita"),
        8160, 5280);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("La rete a T  a ponte ha il vantaggio di poter modificare l'attenuazione "
                             "variando due sole resistenze"),
              {120, 120, 7920, 435}, Looks::navyTitle);
    static constexpr InputRow rows[] = {
        {"txtR0", "lblZI", "IMPEDENZA D' INGRESSO E USCITA"},
        {"txtattenuazione", "lblattenuazione", "ATTENUAZIONE IN dB"},
    };
    const InputRows made = makeInputRows(this, rows, padRows(780, 480));
    txtR0 = made.field("txtR0");
    txtattenuazione = made.field("txtattenuazione");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5040, 780, 1395, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {6600, 780, 1440, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    // Two series arms, the shunt arm from their junction, the bridge across both.
    constexpr int bridge = 2520, top = 3360, bottom = 4680, in = 720, out = 7440, mid = 4080;
    auto *drawing = new Schematic(this);
    drawLadderPad(*drawing, {.left = in,
                             .right = out,
                             .top = top,
                             .bottom = bottom,
                             .series = {{1560, 2880}, {5280, 6600}},
                             .shunts = {mid}});
    drawing->pen(Colours::black)
        .line(1200, top, 1200, bridge)
        .line(1200, bridge, 3420, bridge)
        .line(4740, bridge, 6960, bridge)
        .line(6960, bridge, 6960, top);
    drawing->pen(Colours::red, 2).resistor({3420, bridge}, {4740, bridge});
    drawing->pen(Colours::black).dot({1200, top}).dot({6960, top});

    // The values run to ten digits at high impedances and attenuations: each
    // box reaches towards the next part along its line.
    makeLabel(this, QStringLiteral("lblR3"), QStringLiteral("R3"), {3480, bridge - 420, 2160, 255},
              Looks::result);
    lblR1 = makeLabel(this, QStringLiteral("lblR1"), QStringLiteral("R1"), {1620, top + 180, 2280, 255},
                      Looks::result);
    lblR1a = makeLabel(this, QStringLiteral("lblR1a"), QStringLiteral("R1"), {5340, top + 180, 2040, 255},
                       Looks::result);
    makeLabel(this, QStringLiteral("lblR2"), QStringLiteral("R2"), {mid + 240, 3900, 2400, 255},
              Looks::result);
    // The resistors' values stand on the drawing in place of their names.
    static constexpr ResultRow resultRows[] = {
        {"lblR1", "%1", {figure::size(1).part()}, nullptr, Cleared::Restored},
        {"lblR1a", "%1", {figure::size(1).part()}, nullptr, Cleared::Restored},
        {"lblR2", "%1", {figure::size(1).part()}, nullptr, Cleared::Restored},
        {"lblR3", "%1", {figure::size(1).part()}, nullptr, Cleared::Restored},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmretiaTponte::cmdcalcola_Click() {
    const double ohms = parseLeadingNumber(txtR0->text());
    const double lossDb = parseLeadingNumber(txtattenuazione->text());
    const BridgedT b = bridgedT(ohms, lossDb);
    if (b.verdict == Verdict::TooSmall) return refuse(txtattenuazione, Messages::impossibleCalculation);
    if (b.verdict != Verdict::Computed) return refuse(txtR0, Messages::missingData);
    // The series arms are the line's impedance itself; the shunt and bridging
    // arms part from it as the attenuation grows, so an arm beyond any real
    // resistor (200 dB asks for 5 nano-ohm and 500 gigaohm) is the
    // attenuation's to mend.
    ResultLines &lines = results();
    lines.write("lblR1", b.r1);
    lines.write("lblR1a", b.r1);
    if (isVisible() && !(showsWhole(lblR1) && showsWhole(lblR1a))) throw ArithmeticFault();
    faultCursor(txtattenuazione);
    lines.write("lblR2", b.r2);
    lines.write("lblR3", b.r3);
}

void registerBridgedTWindows(FormRegistry &registry) {
    registry.add<frmretiaTponte>();
}
