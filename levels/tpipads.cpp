#include "levels/calc/tpipads.h"
#include "levels/tpipads.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "levels/levellooks.h"
#include "levels/padsdrawing.h"

TPiPadWindow::TPiPadWindow(bool balanced) : balanced(balanced) {
    design(balanced ? QStringLiteral("ATTENUATORI  E  ADATTATORI  RESISTIVI  BILANCIATI")
                    : QStringLiteral("ATTENUATORI  E  ADATTATORI RESISTIVI"),
           9240, 5640);

    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("L'IMPEDENZA D' INGRESSO DEVE ESSERE MAGGIORE O UGUALE ALL'IMPEDENZA D' "
                             "USCITA  QUANDO E' UGUALE NON SI HANNO PERDITE D' INSERZIONE"),
              {120, 120, 9000, 435}, Looks::hint);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral(
                  "Quando le impedenze sono diverse, determinati valori di attenuazione non consentono il "
                  "calcolo"),
              {120, 600, 9000, 255}, LevelLooks::navyNote);

    static constexpr InputRow rows[] = {
        {"txtZI", "lblZI", "IMPEDENZA D' INGRESSO in OHM"},
        {"txtZO", "lblZo", "IMPEDENZA D' USCITA in OHM"},
        {"txtLD", "lblLD", "ATTENUAZIONE DESIDERATA in DB"},
    };
    const InputRows made = makeInputRows(this, rows, padRows(960, 450));
    txtZI = made.field("txtZI");
    txtZO = made.field("txtZO");
    txtLD = made.field("txtLD");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {6000, 960, 1455, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {7620, 960, 1455, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("RETE a T"), {1560, 2460, 1455, 255},
              LevelLooks::networkTitle);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("RETE a P GRECO"), {6060, 2460, 1935, 255},
              LevelLooks::networkTitle);

    constexpr int top = 3120, bottom = 4320;
    auto *drawing = new Schematic(this);
    // T: two series arms with the shunt arm between them.
    drawLadderPad(*drawing, {.left = 360,
                             .right = 4200,
                             .top = top,
                             .bottom = bottom,
                             .series = {{840, 1920}, {2760, 3840}},
                             .shunts = {2340},
                             .balanced = balanced});
    // Pi: two shunt arms with the series arm between them.
    drawLadderPad(*drawing, {.left = 4800,
                             .right = 8760,
                             .top = top,
                             .bottom = bottom,
                             .series = {{6240, 7320}},
                             .shunts = {5400, 8160},
                             .balanced = balanced});

    auto r = [&](const char *name, const char *text, TwipRect at) {
        return makeLabel(this, QString::fromLatin1(name), QString::fromLatin1(text), at, Looks::drawn);
    };
    // The values may run to ten digits and more: each box reaches towards the
    // next part along its line, where nothing else stands.
    r("lblR1T", "R1", {840, top - 360, 1800, 255});
    r("lblR2T", "R2", {2760, top - 360, 1440, 255});
    r("lblR3T", "R3", {2520, 3600, 1560, 255});
    r("lblR1P", "R1  ", {5580, 3600, 1200, 255});
    r("lblR2P", "R2  ", {6780, 3600, 1260, 255})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r("lblR3P", "R3", {6240, top - 360, 1800, 255});
    if (balanced) {
        r("lblR1Ta", "R1", {840, bottom + 120, 1800, 255});
        r("lblR2Ta", "R2", {2760, bottom + 120, 1440, 255});
        r("lblR3Pa", "R3", {6240, bottom + 120, 1800, 255});
    }
    makeLabel(this, QStringLiteral("lblperdita"), QString(), {120, 4920, 9000, 375}, Looks::largeResult);

    // The arms' values stand on the drawing in place of their names, plain
    // hundredths of an ohm; a balanced pad halves its series arms after the
    // rounding, which may show a third decimal. Below a hundredth an arm
    // shows its first two digits. At the least loss the T's output arm
    // vanishes and the pad is an L: its 0 is a wire link, a real answer. The
    // pi's series arm is kept in single precision.
    static constexpr Figure arm = figure::size(2).plain(), half = figure::size(3).plain();
    // The T's arm is 0 only at the least loss itself, where the pi's series
    // arm has no finite value and the calculation stops as a fault.
    static constexpr const char *linkUnrecorded =
        "0 only where the pi's arm is open and the calculation faults";
    static constexpr ResultRow unbalancedRows[] = {
        {"lblR1T", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR2T", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR2T", "0", {}, "wireLink", Cleared::Restored, linkUnrecorded},
        {"lblR3T", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR1P", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR2P", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR3P", "%1", {figure::size(2).single().part()}, nullptr, Cleared::Restored},
        {"lblperdita", "PERDITA D'INSERZIONE %1 dB", {figure::reading(2).plain()}},
    };
    static constexpr ResultRow balancedRows[] = {
        {"lblR1T", "%1", {half}, nullptr, Cleared::Restored},
        {"lblR1Ta", "%1", {half}, nullptr, Cleared::Restored},
        {"lblR2T", "%1", {half}, nullptr, Cleared::Restored},
        {"lblR2Ta", "%1", {half}, nullptr, Cleared::Restored},
        {"lblR2T", "0", {}, "wireLink", Cleared::Restored, linkUnrecorded},
        {"lblR2Ta", "0", {}, "wireLinka", Cleared::Restored, linkUnrecorded},
        {"lblR3T", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR1P", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR2P", "%1", {arm}, nullptr, Cleared::Restored},
        {"lblR3P", "%1", {figure::size(3).single().part()}, nullptr, Cleared::Restored},
        {"lblR3Pa", "%1", {figure::size(3).single().part()}, nullptr, Cleared::Restored},
        {"lblperdita", "PERDITA D'INSERZIONE %1 dB", {figure::reading(2).plain()}},
    };
    declareResults(balanced ? std::span<const ResultRow>(balancedRows)
                            : std::span<const ResultRow>(unbalancedRows));

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void TPiPadWindow::cmdcalcola_Click() {
    const double zi = parseLeadingNumber(txtZI->text());
    const double zo = parseLeadingNumber(txtZO->text());
    const double lossDb = parseLeadingNumber(txtLD->text());
    const TPiPad p = tPiPad(zi, zo, lossDb, balanced);
    switch (p.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::Inverted:
        return refuse(txtZI, QStringLiteral("IMPEDENZA IN < IMPEDENZA OUT"), Titles::lowerCaseError);
    case Verdict::TooSmall:
        return refuse(txtLD, QStringLiteral("DATI NON CONGRUI"), Titles::lowerCaseError);
    default:
        return refuse(txtZI, Messages::missingData);
    }
    ResultLines &lines = results();
    lines.write("lblR1T", p.r1T);
    if (p.r2T == 0)
        lines.write("wireLink");
    else
        lines.write("lblR2T", p.r2T);
    lines.write("lblR3T", p.r3T);
    lines.write("lblR1P", p.r1P);
    lines.write("lblR2P", p.r2P);
    lines.write("lblR3P", p.r3P);
    if (balanced) {
        lines.write("lblR1Ta", p.r1T);
        if (p.r2T == 0)
            lines.write("wireLinka");
        else
            lines.write("lblR2Ta", p.r2T);
        lines.write("lblR3Pa", p.r3P);
    }
    lines.write("lblperdita", p.minimumLossDb);
}

void registerTPiPadWindows(FormRegistry &registry) {
    registry.add<frmretiaTePgreco>();
    registry.add<frmretiaTePgrecobilanciate>();
}
