#include "filters/lossylc.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/lossylc.h"
#include "filters/filters.h"

namespace {
QString leadLagLine(CurrentPhase phase, const QString &angle) {
    switch (phase) {
    case CurrentPhase::Leads:
        return QStringLiteral("LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ") + angle;
    case CurrentPhase::Lags:
        return QStringLiteral("LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ") + angle;
    case CurrentPhase::Opposed:
        break;
    }
    return QStringLiteral("LE REATTANZE SONO UGUALI E CONTRAPPOSTE");
}
} // namespace

// ---------------------------------------------------------------------------
// The two windows

LossyLcWindow::LossyLcWindow(bool parallel) {
    if (parallel)
        design(QStringLiteral("CONDENSATORE E INDUTTANZA IN PARALLELO"), 8475, 7440, Border::Sizable);
    else
        design(QStringLiteral("CONDENSATORE E INDUTTANZA IN SERIE"), 8610, 7695, Border::Sizable);

    // Generator at the left, the coil and the capacitor across it or in a loop
    // with it. Each value stands at the right of its part, where the prompts
    // (right-aligned, from about 4260 twips on) leave it the room of a
    // current of millions of amperes, which takes a second line for its unit.
    auto *d = new Schematic(this);
    constexpr int top = 600, bottom = 2760, gen = 600, genY = 1680, genR = 360, right = 2800;
    d->line(gen, top, gen, genY - genR).line(gen, genY + genR, gen, bottom);
    d->circle(gen, genY, genR)
        .arc(gen - 180, genY - 90, 180, 180, 0, 180)
        .arc(gen, genY - 90, 180, 180, 180, 180);
    d->line(gen, bottom, right, bottom);
    const Look drawn{.bold = true, .fore = Colours::blue};
    const int valueTop = genY - 195, valueHeight = 390;
    if (parallel) {
        constexpr int coilX = 1200;
        d->line(gen, top, right, top);
        d->coil({coilX, top}, {coilX, bottom}, 5).dot({coilX, top}).dot({coilX, bottom});
        d->capacitor({right, top}, {right, bottom});
        lblvl = makeLabel(this, QStringLiteral("lblvl"), QStringLiteral("induttanza"),
                          {coilX + 180, valueTop, 1140, valueHeight}, drawn);
    } else {
        d->line(gen, top, 1080, top).coil({1080, top}, {2400, top}, 4).line(2400, top, right, top);
        d->capacitor({right, top}, {right, bottom});
        lblvl = makeLabel(this, QStringLiteral("lblvl"), QStringLiteral("induttanza"), {600, 60, 2280, 390},
                          {.bold = true, .fore = Colours::blue, .align = Qt::AlignHCenter | Qt::AlignBottom});
    }
    lblvc = makeLabel(this, QStringLiteral("lblvc"), QStringLiteral("condensatore"),
                      {right + 300, valueTop, 1140, valueHeight}, drawn);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("generatore"),
              {gen - 540, bottom + 120, 1080, 255}, {.bold = true, .align = Qt::AlignHCenter});

    // Inputs one under the other at the right; the parallel window's prompts
    // and the series window's differ in a colon and a word.
    // The loss and the power say what they stand for, on the prompt and in the field.
    static constexpr const char *quality = "in funzione della qualit\u00e0 dell'induttore";
    static constexpr const char *optional = "dato facoltativo";
    static constexpr InputRow parallelRows[] = {
        {"txtf", "lblf", "FREQUENZA in Mhz"},
        {"txtl", "lbll", "INDUTTANZA in microH"},
        {"txtc", "lblc", "CAPACITA' in pF"},
        {"txtr", "Label3", "RESISTENZA di PERDITA in Ohm :", quality, quality},
        {"txtw", "Label2", "POTENZA  APPARENTE in Watt", optional, optional}};
    static constexpr InputRow seriesRows[] = {
        {"txtf", "lblf", "FREQUENZA in Mhz :"},
        {"txtl", "lbll", "INDUTTANZA in microH :"},
        {"txtc", "lblc", "CAPACITA' in pF :"},
        {"txtr", "Label3", "RESISTENZA di PERDITA in Ohm", quality, quality},
        {"txtw", "Label2", "POTENZA  APPLICATA in WATT :", optional, optional}};
    const InputRows made = makeInputRows(this, parallel ? parallelRows : seriesRows,
                                         {.labelLeft = 4080,
                                          .labelWidth = 2880,
                                          .fieldLeft = 7080,
                                          .fieldWidth = 1215,
                                          .top = 240,
                                          .pitch = 480,
                                          .labelLook = withAlign(Looks::prompt, Qt::AlignRight)});
    txtf = made.field("txtf");
    txtl = made.field("txtl");
    txtc = made.field("txtc");
    txtr = made.field("txtr");
    txtw = made.field("txtw");
    txtr->setText(QStringLiteral("0.2"));
    makeDecimalHint(this, QStringLiteral("Label4"), {4080, 2700, 4215, 255},
                    {.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter},
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));

    const Look bold{.bold = true};
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4080, 3060, 1335, 435}, bold);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"),
                   parallel ? QStringLiteral("Costruzione bobine") : QStringLiteral("Costruzione Bobine"),
                   {5520, 3060, 1695, 435});
    makeExitButton(this, QStringLiteral("cmdesci"), {7320, 3060, 975, 435}, QStringLiteral("E S C I"), bold);

    auto line = [&](const char *name, TwipRect r, const Look &look) {
        return makeLabel(this, QString::fromUtf8(name), QString(), r, look);
    };
    lblxc = line("lblxc", {240, 3660, 3735, 255}, Looks::prompt);
    lblxl = line("lblxl", {4080, 3660, 4215, 255}, Looks::prompt);
    lblimpedenza = line("lblimpedenza", {240, 4020, 8055, 255}, Looks::prompt);
    lblanticipo = line("lblanticipo", {240, 4380, 8055, 255}, Looks::prompt);
    Look resonance = Looks::prompt;
    resonance.fore = parallel ? Colours::blue : Colours::darkGreen;
    lblrisonanza = line("lblrisonanza", {240, 4740, 8055, 495}, resonance);
    lbltensione = line("lbltensione", {240, 5400, 8055, 495}, Looks::prompt);
    lblcorrente = line("lblcorrente", {240, 6000, 8055, 495}, Looks::prompt);
    makeCallSign(this, QStringLiteral("lblzorva"), {7080, 7080, 1215, 255},
                 {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

LossyLcInputs LossyLcWindow::typed() const {
    return {parseLeadingNumber(txtf->text()), parseLeadingNumber(txtl->text()),
            parseLeadingNumber(txtc->text()), parseLeadingNumber(txtr->text()),
            parseLeadingNumber(txtw->text())};
}

bool LossyLcWindow::accepted(Verdict verdict) {
    if (verdict == Verdict::MissingData) refuse(txtf, Messages::missingData);
    return verdict == Verdict::Computed;
}

void LossyLcWindow::cmdchiamabobine_Click() {
    // Shown where it stands; neither window moves.
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

void frmimpcapparallelo::cmdcalcola_Click() {
    const LossyLcInputs in = typed();
    const LossyLc p = parallelLossyLc(in);
    if (!accepted(p.verdict)) return;
    const QString reactanceMask = QStringLiteral("##0.##");
    const QString amperes = QStringLiteral("#0.###");
    const QString large = QStringLiteral("##,##0.###");
    lblanticipo->setText(
        leadLagLine(currentPhase(p.xl, p.xc, p.degrees), formatReadingMask(p.degrees, reactanceMask)));
    lblrisonanza->setText(QStringLiteral("LA RISONANZA E' A MHz : ") +
                          formatReadingMask(p.resonance, QStringLiteral("##,##0.#####")) +
                          QStringLiteral(" -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI "
                                         "RISONANZA INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA"));
    const QString capacitorAmps = formatReadingMask(p.capacitor, amperes);
    const QString coilAmps = formatReadingPlain(p.coil, 3);
    lblimpedenza->setText(QStringLiteral("L'IMPEDENZA TOTALE E' DI ") +
                          formatReadingMask(p.impedance, QStringLiteral("##,##0.##")) +
                          QStringLiteral(" Ohm "));
    if (in.w <= 0) {
        lbltensione->setText(QStringLiteral("NON E '  STATA APPLICATA NESSUNA POTENZA"));
        lblcorrente->setText(QString());
    } else {
        lbltensione->setText(QStringLiteral("CORRENTE SULLA BOBINA : ") + coilAmps +
                             QStringLiteral(" Amp, IN OPPOSIZIONE AI ") + capacitorAmps +
                             QStringLiteral(" Amp SUL CONDENSATORE"));
        lblcorrente->setText(QStringLiteral("LA TENSIONE E' ") + formatReadingMask(p.volts, large) +
                             QStringLiteral(" Volt,   LA CORRENTE REATTIVA E' DI ") +
                             formatReadingMask(p.amps, large) + QStringLiteral(" Ampere"));
    }
    lblxc->setText(QStringLiteral("REATTANZA CAP.VA : ") + formatReadingMask(p.xc, reactanceMask));
    lblxl->setText(QStringLiteral("REATTANZA IND.VA : ") + formatReadingMask(p.xl, reactanceMask));
    lblvc->setText(capacitorAmps + QStringLiteral(" A."));
    lblvl->setText(coilAmps + QStringLiteral(" A."));
}

void frmimpcapserie::cmdcalcola_Click() {
    const LossyLcInputs in = typed();
    const LossyLc s = seriesLossyLc(in);
    if (!accepted(s.verdict)) return;
    lblimpedenza->setText(QStringLiteral("L'IMPEDENZA TOTALE E' DI ") +
                          formatReadingMask(s.impedance, QStringLiteral("##,##0.##")) +
                          QStringLiteral(" Ohm "));
    lblanticipo->setText(leadLagLine(currentPhase(s.xl, s.xc, s.degrees),
                                     formatReadingMask(s.degrees, QStringLiteral("#0.##"))));
    lblrisonanza->setText(QStringLiteral("LA RISONANZA E' A Mhz ") +
                          formatReadingMask(s.resonance, QStringLiteral("##,##0.#####")) +
                          QStringLiteral("  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL "
                                         "COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA"));
    const QString coilVolts = formatReading(s.coil, 1);
    const QString capacitorVolts = formatReadingPlain(s.capacitor, 1);
    lbltensione->setText(QStringLiteral("TENSIONE SULLA BOBINA : ") + coilVolts +
                         QStringLiteral(" Volt, IN OPPOSIZIONE AI ") + capacitorVolts +
                         QStringLiteral(" Volt SUL CONDENSATORE"));
    // The typed frequency in decimals, as the resonance above it: 0.00001 MHz
    // reads 0,00001, not 1E-05.
    lblcorrente->setText(QStringLiteral("A ") + plainDecimals(in.f) +
                         QStringLiteral(" Mhz LA TENSIONE TOT. E' ") + formatReading(s.volts, 3) +
                         QStringLiteral(" Volt,    LA CORRENTE E'  ") + formatReading(s.amps, 3) +
                         QStringLiteral(" Ampere"));
    lblxc->setText(QStringLiteral("REATTANZA CAP.VA.: ") + formatReading(s.xc, 2));
    lblxl->setText(QStringLiteral("REATTANZA IND.VA.: ") + formatReading(s.xl, 2));
    lblvc->setText(capacitorVolts + QStringLiteral(" V."));
    lblvl->setText(coilVolts + QStringLiteral(" V."));
}

void registerLossyLcWindows(FormRegistry &registry) {
    registry.add<frmimpcapparallelo>(QStringLiteral("frmimpcapparallelo"));
    registry.add<frmimpcapserie>(QStringLiteral("frmimpcapserie"));
}
