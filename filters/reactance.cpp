/*
 * Builds the window that gives an inductive or a capacitive reactance from a frequency in MHz and
 * an inductance in µH or a capacitance in pF. The two options set the formula shown and the unit
 * prompts of the rows. The compute button passes the chosen kind and the two fields to reactance,
 * then writes the ohms as a bare number beside the third prompt.
 */
#include "filters/reactance.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "filters/calc/reactance.h"

frmreattanza::frmreattanza(State &) {
    design(QStringLiteral("Reattanza "), 8775, 7365);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Tipo di Reattanza"),
                             {240, 240, 4335, 1455}, Looks::title);
    Option1.add(Frame1, 0, QStringLiteral("REATTANZA  INDUTTIVA"), {240, 480, 3855, 315}, Looks::title);
    Option1.add(Frame1, 1, QStringLiteral("REATTANZA CAPACITIVA"), {240, 960, 3855, 315}, Looks::title);
    lblfantasma =
        makeLabel(this, QStringLiteral("lblfantasma"), QString(), {4800, 480, 3735, 855}, Looks::result);

    // The three rows are 720 apart. The first two hold fields and the third holds the result
    // label, so prompt i names the value in row i.
    const int rowTop[3] = {2160, 2880, 3600};
    for (int i = 0; i < 3; ++i)
        lblinput[i] = makeLabel(this, QStringLiteral("lblinput_%1").arg(i), QString(),
                                {240, rowTop[i] + 60, 2175, 255}, {.bold = true, .align = Qt::AlignRight});
    for (int i = 0; i < 2; ++i)
        txtinput[i] =
            makeField(this, QStringLiteral("txtinput_%1").arg(i), {2520, rowTop[i], 2055, 375}, Looks::field);
    // The unit stands in the prompt, so the result may run on towards the
    // buttons: 3000 MHz on 100 H is nearly two million megohm with its decimals.
    makeLabel(this, QStringLiteral("lblinput_3"), QString(), {2520, rowTop[2] + 30, 2820, 315},
              Looks::result);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5400, 2100, 2895, 495}, Looks::title);
    makeExitButton(this, QStringLiteral("cmnesci"), {5400, 2820, 2895, 495}, QStringLiteral("ESCI"),
                   Looks::title);
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"),
                                       QStringLiteral("Costruzione bobine"), {5400, 3540, 2895, 495});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("L'uso dei Mhz e dei micro Henry ottimizza il calcolo per le HF"),
              {240, 4560, 8295, 255}, {.bold = true, .fore = Colours::darkGreen});
    makeCallSign(this, QStringLiteral("Label4"), {7080, 6960, 1455, 255},
                 {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    // The unit stands in the prompt beside it: a bare number.
    static constexpr ResultRow resultRows[] = {
        {"lblinput_3", "%1", {figure::signedReading(3)}},
    };
    // Besides the option handler's own clearing, the result is declared cleared by the two input
    // fields.
    declareResults(resultRows).clearedBy({txtinput[0], txtinput[1]});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmreattanza::Option1_Click(int index) {
    results().clear();
    // The prompts are created empty, and this handler sets all three of them.
    Option1.highlightChosen(Colours::red, Colours::black);
    // The formulas keep their Italian notation whatever the regional settings.
    if (index == 0) {
        // By the formula shown, 14 MHz on 1 µH gives 6.28 × 14 × 1 ≈ 88 ohm.
        lblfantasma->setText(QStringLiteral("XL in Ohm = 6,28 x (Mhz x induttanza in ") + MicroSign +
                             QStringLiteral("H)"));
        lblinput[1]->setText(QStringLiteral("microH"));
        lblinput[2]->setText(QStringLiteral("XL Ohm"));
    } else {
        // By this formula, 10 MHz on 100 pF gives 159.000 : 1000 = 159 ohm.
        lblfantasma->setText(QStringLiteral("XC in Ohm = 159.000 : (Mhz x pF)"));
        lblinput[1]->setText(QStringLiteral("picoF"));
        lblinput[2]->setText(QStringLiteral("XC Ohm"));
    }
    lblinput[0]->setText(QStringLiteral("Mhz"));
}

void frmreattanza::cmdcalcola_Click() {
    const int chosen = Option1.chosen();
    // A negative index falls back to inductive for the call. The call still runs, so missing data
    // is refused first; the handler then returns before writing anything.
    const ReactanceKind kind = chosen == 1 ? ReactanceKind::Capacitive : ReactanceKind::Inductive;
    const ReactanceResult r =
        reactance(kind, parseLeadingNumber(txtinput[0]->text()), parseLeadingNumber(txtinput[1]->text()));
    if (r.verdict == Verdict::MissingData) {
        refuse(txtinput[0], Messages::missingData);
        return;
    }
    if (chosen < 0) return;
    results().write("lblinput_3", r.ohms);
}

void frmreattanza::cmdchiamabobine_Click() {
    // Opens the coil-building window as a companion of this one.
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 2800});
}

void registerReactanceWindows(FormRegistry &registry) {
    registry.add<frmreattanza>();
}
