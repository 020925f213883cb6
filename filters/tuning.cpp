#include "filters/tuning.h"

#include "common/controls.h"
#include "common/faults.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "filters/filters.h"

namespace {
const QString inductancePrompt = QStringLiteral("INDUTTANZA :");
const QString capacitancePrompt = QStringLiteral("CAPACITA' :");
const QString frequencyPrompt = QStringLiteral("FREQUENZA :");
const QString microhenry = QStringLiteral(" microH");
const QString picofarad = QStringLiteral(" pF");
const QString megahertz = QStringLiteral(" MHz");

// Prompt and unit of the three rows for each choice of the known pair.
struct Rows {
    QString prompt[3], unit[3];
};
const Rows rowsOfCase[3] = {
    {{inductancePrompt, capacitancePrompt, frequencyPrompt}, {microhenry, picofarad, megahertz}},
    {{frequencyPrompt, inductancePrompt, capacitancePrompt}, {megahertz, microhenry, picofarad}},
    {{frequencyPrompt, capacitancePrompt, inductancePrompt}, {megahertz, picofarad, microhenry}},
};
} // namespace

TuningCase tuningCase(const QString &first, const QString &second) {
    if (first == inductancePrompt && second == capacitancePrompt) return TuningCase::Frequency;
    if (first == frequencyPrompt && second == inductancePrompt) return TuningCase::Capacitance;
    if (first == frequencyPrompt && second == capacitancePrompt) return TuningCase::Inductance;
    return TuningCase::None;
}

TuningResult solveTuning(TuningCase which, double a, float b) {
    const Verdict check = checkPositive({a, b}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    switch (which) {
    case TuningCase::Frequency:
        return {Verdict::Computed, checked::div(159, checked::sqrt(checked::finite(a * b)))};
    case TuningCase::Capacitance:
    case TuningCase::Inductance:
        // One formula serves both: 25300 / (f^2 x the known reactive element).
        return {Verdict::Computed, checked::div(25300, checked::finite(b * checked::finite(a * a)))};
    case TuningCase::None:
        break;
    }
    return {Verdict::Computed, 0};
}

frmvalinduttanza::frmvalinduttanza(State &state) : st(state) {
    design(QStringLiteral("Calcolo dei parametri di un circuito con  Induttanza e Capacit\u00e0"), 8055,
           5385);

    const Look bold{.bold = true};
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("dati conosciuti"),
                             {240, 240, 3255, 1935}, bold);
    Option1.add(Frame1, 0, QStringLiteral("INDUTTANZA e CAPACITA'"), {240, 420, 2895, 315}, bold);
    Option1.add(Frame1, 1, QStringLiteral("FREQUENZA e INDUTTANZA"), {240, 900, 2895, 315}, bold);
    Option1.add(Frame1, 2, QStringLiteral("FREQUENZA e CAPACITA'"), {240, 1380, 2895, 315}, bold);

    const Look field{.family = SansSerif, .points = 9.75, .bold = true, .back = Colours::lightYellow};
    // Prompt, field and unit as narrow as their words, so that the middle
    // column holds a result of a quarter of a farad in picofarad with its decimals.
    const int rowTop[3] = {480, 1080, 1680};
    for (int i = 0; i < 3; ++i) {
        lblinput[i] = makeLabel(this, QStringLiteral("lblinput_%1").arg(i), QString(),
                                {3660, rowTop[i] + 60, 1260, 255}, bold);
        if (i == 0)
            txtinput1 = makeField(this, QStringLiteral("txtinput1"), {4980, rowTop[i], 1980, 375}, field);
        if (i == 1)
            txtinput2 = makeField(this, QStringLiteral("txtinput2"), {4980, rowTop[i], 1980, 375}, field);
    }
    lblinput[3] = makeLabel(this, QStringLiteral("lblinput_3"), QString(), {4980, rowTop[2] + 30, 1980, 315},
                            {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue});
    for (int i = 0; i < 3; ++i)
        lblumisura[i] = makeLabel(this, QStringLiteral("lblumisura_%1").arg(i), QString(),
                                  {7020, rowTop[i] + 60, 915, 255}, bold);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 2880, 3735, 495}, bold);
    auto *cmdesci =
        makeButton(this, QStringLiteral("cmdesci"), QStringLiteral("ESCI"), {4080, 2880, 3735, 495}, bold);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"),
                   QStringLiteral("DATI PRATICI COSTRUZIONE BOBINE IN ARIA"), {240, 3600, 3735, 495});
    auto *cmdchiamatoroidi = makeButton(this, QStringLiteral("cmdchiamatoroidi"),
                                        QStringLiteral("NUCLEI TOROIDALI  AMIDON"), {4080, 3600, 3735, 495});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"),
              {240, 2340, 7575, 255}, {.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("ZORVA"), {6600, 4800, 1215, 255},
              {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdesci, [this] { cmdesci_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    onClick(this, cmdchiamatoroidi, [this] { cmdchiamatoroidi_Click(); });
}

void frmvalinduttanza::Option1_Click(int index) {
    lblinput[3]->setText(QString());
    const Rows &rows = rowsOfCase[index];
    for (int i = 0; i < 3; ++i) {
        lblinput[i]->setText(rows.prompt[i]);
        lblumisura[i]->setText(rows.unit[i]);
    }
}

void frmvalinduttanza::cmdcalcola_Click() {
    st.input1 = parseLeadingNumber(txtinput1->text());
    st.input2 = checked::single(parseLeadingNumber(txtinput2->text()));
    // The computation goes by what the prompts say, not by the options.
    const TuningCase which = tuningCase(lblinput[0]->text(), lblinput[1]->text());
    const TuningResult r = solveTuning(which, st.input1, st.input2);
    if (r.verdict == Verdict::MissingData) {
        refuse(txtinput1, MissingData);
        return;
    }
    if (r.verdict != Verdict::Computed || which == TuningCase::None) return;
    lblinput[3]->setText(formatMask(r.value, QStringLiteral("#,##0.###")));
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
    registry.add<frmvalinduttanza>(QStringLiteral("frmvalinduttanza"));
}
