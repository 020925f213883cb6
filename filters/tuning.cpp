#include "filters/tuning.h"

#include "coils/calc/lctuning.h"
#include "coils/lctuningtexts.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "filters/calc/tuning.h"

namespace {
// The options stand in the order of the modes; the case each one solves.
const TuningCase caseOfOption[3] = {TuningCase::Frequency, TuningCase::Capacitance, TuningCase::Inductance};

// The result line of each case.
const char *resultOf(TuningCase found) {
    switch (found) {
    case TuningCase::Capacitance:
        return "capacitance";
    case TuningCase::Inductance:
        return "inductance";
    case TuningCase::Frequency:
    case TuningCase::None:
        break;
    }
    return "frequency";
}
} // namespace

frmvalinduttanza::frmvalinduttanza(State &) {
    design(QStringLiteral("Calcolo dei parametri di un circuito con  Induttanza e Capacit\u00e0"), 8055,
           5385);

    const Look bold{.bold = true};
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("dati conosciuti"),
                             {240, 240, 3255, 1935}, bold);
    Option1.add(Frame1, 0, QStringLiteral("INDUTTANZA e CAPACITA'"), {240, 420, 2895, 315}, bold);
    Option1.add(Frame1, 1, QStringLiteral("FREQUENZA e INDUTTANZA"), {240, 900, 2895, 315}, bold);
    Option1.add(Frame1, 2, QStringLiteral("FREQUENZA e CAPACITA'"), {240, 1380, 2895, 315}, bold);

    // Prompt, field and unit as narrow as their words, so that the middle
    // column holds a result of a quarter of a farad in picofarad with its decimals.
    // The prompts are written when a pair is chosen; the third row shows the result.
    const RowLayout rows{.labelLeft = 3660,
                         .labelWidth = 1260,
                         .fieldLeft = 4980,
                         .fieldWidth = 1980,
                         .top = 480,
                         .pitch = 600,
                         .labelLook = bold};
    const InputRow inputs[] = {{"txtinput1", "lblinput_0", ""}, {"txtinput2", "lblinput_1", ""}};
    const auto made = makeInputRows(this, inputs, rows);
    txtinput1 = made.field("txtinput1");
    txtinput2 = made.field("txtinput2");
    const int resultTop = rows.top + 2 * rows.pitch;
    lblinput[0] = made.prompt("lblinput_0");
    lblinput[1] = made.prompt("lblinput_1");
    lblinput[2] =
        makeLabel(this, QStringLiteral("lblinput_2"), QString(), {3660, resultTop + 60, 1260, 255}, bold);
    makeLabel(this, QStringLiteral("lblinput_3"), QString(), {4980, resultTop + 30, 1980, 315},
              Looks::result);
    for (int i = 0; i < 3; ++i) {
        lblumisura[i] = makeLabel(this, QStringLiteral("lblumisura_%1").arg(i), QString(),
                                  {7020, rows.top + i * rows.pitch + 60, 915, 255}, bold);
    }

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 2880, 3735, 495}, bold);
    makeExitButton(this, QStringLiteral("cmdesci"), {4080, 2880, 3735, 495}, QStringLiteral("ESCI"), bold);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"),
                   QStringLiteral("DATI PRATICI COSTRUZIONE BOBINE IN ARIA"), {240, 3600, 3735, 495});
    auto *cmdchiamatoroidi = makeButton(this, QStringLiteral("cmdchiamatoroidi"),
                                        QStringLiteral("NUCLEI TOROIDALI  AMIDON"), {4080, 3600, 3735, 495});
    makeDecimalHint(this, QStringLiteral("Label1"), {240, 2340, 7575, 255},
                    {.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter},
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    makeCallSign(this, QStringLiteral("Label4"), {6600, 4800, 1215, 255},
                 {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    // The prompt and unit of the third row name what is found: a frequency
    // is a reading, a capacitance or an inductance a part to fit.
    static constexpr const char *mask = "#,##0.###";
    static constexpr ResultRow resultRows[] = {
        {"lblinput_3", "%1", {figure::reading(mask)}, "frequency"},
        {"lblinput_3", "%1", {figure::size(mask).part().noQ(NoQ::Tuned)}, "capacitance"},
        {"lblinput_3", "%1", {figure::size(mask).part().noQ(NoQ::Tuned)}, "inductance"},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    onClick(this, cmdchiamatoroidi, [this] { cmdchiamatoroidi_Click(); });
}

void frmvalinduttanza::Option1_Click(int index) {
    results().clear();
    shown = caseOfOption[index];
    const auto rows = tuningRowTexts(TuningMode(index));
    for (int i = 0; i < 3; ++i) {
        lblinput[i]->setText(rows[i].prompt);
        lblumisura[i]->setText(rows[i].unit);
    }
}

void frmvalinduttanza::cmdcalcola_Click() {
    const double a = parseLeadingNumber(txtinput1->text());
    // The second value is held in single precision: beyond it, that field is the one to mend.
    faultCursor(txtinput2);
    const float b = checked::single(parseLeadingNumber(txtinput2->text()));
    faultCursor(nullptr);
    const TuningResult r = solveTuning(shown, a, b);
    if (r.verdict == Verdict::MissingData) {
        refuse(txtinput1, Messages::missingData);
        return;
    }
    if (r.verdict != Verdict::Computed || shown == TuningCase::None) return;
    results().write(resultOf(shown), r.value);
}

void frmvalinduttanza::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 3000});
}

void frmvalinduttanza::cmdchiamatoroidi_Click() {
    // The toroid window opens where it opens by itself.
    moveTwips(180, 180);
    Forms::open(QStringLiteral("frmamidon"), Mode::Modeless);
}

void registerTuningWindows(FormRegistry &registry) {
    registry.add<frmvalinduttanza>();
}
