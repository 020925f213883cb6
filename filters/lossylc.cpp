/*
 * Builds the two lossy LC windows, parallel and series, from one constructor chosen by a flag.
 * Each window gets a schematic of generator, coil and capacitor, five input rows, and a table of
 * result rows written by label name or by key. Each subclass's calculate reads the fields through
 * typed, passes them to its own computation and lets accepted refuse or stop. It then writes the
 * rows from the result, with the phase line picked by writePhase.
 */
#include "filters/lossylc.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/lossylc.h"

namespace {
// The lines of both windows; where their texts or masks differ, the parallel
// window's stand first.
constexpr const char *leadsOrLags = "LA CORRENTE E' %1 SULLA TENSIONE DI GRADI : %2";
// Written by the key "opposed" in both windows, in place of the lead or lag line.
constexpr const char *opposed = "LE REATTANZE SONO UGUALI E CONTRAPPOSTE";
// The reactances come out equal only to the last bit of a double, which no
// values a user types were found to give: no worked set shows the line.
constexpr const char *opposedUnrecorded = "the reactances equal to the last bit, which no typed values give";

// The reactances' verb, chosen by the sign of the angle beside it.
void writePhase(ResultLines &r, const LossyLc &k) {
    // The verb comes from currentPhase, given both reactances and the angle. A leading or lagging
    // current writes its word and the degrees into lblanticipo, and each of those cases returns.
    switch (currentPhase(k.xl, k.xc, k.degrees)) {
    case CurrentPhase::Leads:
        r.write("lblanticipo", {"IN ANTICIPO", k.degrees});
        return;
    case CurrentPhase::Lags:
        r.write("lblanticipo", {"IN RITARDO", k.degrees});
        return;
    case CurrentPhase::Opposed:
        break;
    }
    // Reached only for opposed reactances, which write the fixed line instead.
    r.write("opposed");
}
} // namespace

// ---------------------------------------------------------------------------
// The two windows

LossyLcWindow::LossyLcWindow(bool parallel) {
    // Each window has its own title and size; both are resizable.
    if (parallel)
        design(QStringLiteral("CONDENSATORE E INDUTTANZA IN PARALLELO"), 8475, 7440, Border::Sizable);
    else
        design(QStringLiteral("CONDENSATORE E INDUTTANZA IN SERIE"), 8610, 7695, Border::Sizable);

    // Generator at the left, the coil and the capacitor across it or in a loop
    // with it. Each value stands at the right of its part, where the prompts
    // (right-aligned, from about 4260 twips on) leave it the room of a
    // current of millions of amperes, which takes a second line for its unit.
    auto *d = new Schematic(this);
    // Twip coordinates. The generator is a circle of radius 360 centred at (600, 1680) on the left
    // wire, which runs from the top rail at 600 to the bottom rail at 2760.
    constexpr int top = 600, bottom = 2760, gen = 600, genY = 1680, genR = 360, right = 2800;
    // The wire stops at the circle: 1320 above it and 2040 below, that is 1680 - 360 and 1680 +
    // 360.
    d->line(gen, top, gen, genY - genR).line(gen, genY + genR, gen, bottom);
    d->circle(gen, genY, genR);
    // The generator is a part whose ends are the circle's top and bottom.
    d->part(Circuit::Kind::Other, QStringLiteral("generator"),
            {{QStringLiteral("a"), {gen, genY - genR}}, {QStringLiteral("b"), {gen, genY + genR}}});
    {
        // The wave inside is the generator's sign, not a wire.
        Schematic::Sketch sign(*d);
        // Two arcs 180 wide side by side across the centre; the second starts its sweep where the
        // first ends.
        d->arc(gen - 180, genY - 90, 180, 180, 0, 180).arc(gen, genY - 90, 180, 180, 180, 180);
    }
    d->line(gen, bottom, right, bottom);
    const Look drawn{.bold = true, .fore = Colours::blue};
    // Value labels are centred on the generator's height: 1485 plus half of 390 is 1680.
    const int valueTop = genY - 195, valueHeight = 390;
    if (parallel) {
        // In the parallel window the coil at 1200 and the capacitor at 2800 both join the top and
        // bottom rails, so both stand across the generator.
        constexpr int coilX = 1200;
        d->line(gen, top, right, top);
        d->coil({coilX, top}, {coilX, bottom}, 5).dot({coilX, top}).dot({coilX, bottom});
        d->capacitor({right, top}, {right, bottom});
        // Spanning 1380 to 2520, the value stays left of the capacitor at 2800.
        makeLabel(this, QStringLiteral("lblvl"), QStringLiteral("induttanza"),
                  {coilX + 180, valueTop, 1140, valueHeight}, drawn);
    } else {
        // In the series window the coil breaks the top rail from 1080 to 2400, and the capacitor
        // closes the loop down to the bottom rail.
        d->line(gen, top, 1080, top).coil({1080, top}, {2400, top}, 4).line(2400, top, right, top);
        d->capacitor({right, top}, {right, bottom});
        // Placed above the coil because the wire takes its sides. The label spans 600 to 2880 and
        // so centres at 1740, the coil's middle.
        makeLabel(this, QStringLiteral("lblvl"), QStringLiteral("induttanza"), {600, 60, 2280, 390},
                  {.bold = true, .fore = Colours::blue, .align = Qt::AlignHCenter | Qt::AlignBottom});
    }
    makeLabel(this, QStringLiteral("lblvc"), QStringLiteral("condensatore"),
              {right + 300, valueTop, 1140, valueHeight}, drawn);
    // Centred under the generator, 540 each side of 600, and 120 below the bottom rail.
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
    // Five rows 480 apart, from 240 to 2160, leave room below for the decimal hint at 2700 and the
    // buttons at 3060.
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
    // The loss field opens already filled with 0.2 Ohm.
    txtr->setText(QStringLiteral("0.2"));
    makeDecimalHint(this, QStringLiteral("Label4"), {4080, 2700, 4215, 255},
                    {.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter},
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));

    const Look bold{.bold = true};
    // The three buttons share the row at 3060. The exit button's right edge, 7320 + 975 = 8295,
    // meets the fields' right edge, 7080 + 1215.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4080, 3060, 1335, 435}, bold);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"),
                   parallel ? QStringLiteral("Costruzione bobine") : QStringLiteral("Costruzione Bobine"),
                   {5520, 3060, 1695, 435});
    makeExitButton(this, QStringLiteral("cmdesci"), {7320, 3060, 975, 435}, QStringLiteral("E S C I"), bold);

    // Result lines open empty and take text only from the result rows below.
    auto line = [&](const char *name, TwipRect r, const Look &look) {
        makeLabel(this, QString::fromUtf8(name), QString(), r, look);
    };
    line("lblxc", {240, 3660, 3735, 255}, Looks::prompt);
    line("lblxl", {4080, 3660, 4215, 255}, Looks::prompt);
    line("lblimpedenza", {240, 4020, 8055, 255}, Looks::prompt);
    line("lblanticipo", {240, 4380, 8055, 255}, Looks::prompt);
    Look resonance = Looks::prompt;
    resonance.fore = parallel ? Colours::blue : Colours::darkGreen;
    line("lblrisonanza", {240, 4740, 8055, 495}, resonance);
    line("lbltensione", {240, 5400, 8055, 495}, Looks::prompt);
    line("lblcorrente", {240, 6000, 8055, 495}, Looks::prompt);
    makeCallSign(this, QStringLiteral("lblzorva"), {7080, 7080, 1215, 255},
                 {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    // The parallel window gives the currents an applied power drives, the
    // series one the voltages; no edit clears them. The drawing's labels
    // name their parts until the first computation.
    static constexpr const char *resonanceMask = "##,##0.#####";
    // In this window lbltensione carries the coil and capacitor currents, and lblcorrente the
    // voltage and the reactive current. With no power, the "no power" key replaces the first line
    // and "no current" empties the second. The drawing's value labels show amperes here.
    static constexpr ResultRow parallelResults[] = {
        {"lblxc", "REATTANZA CAP.VA : %1", {figure::signedReading("##0.##")}},
        {"lblxl", "REATTANZA IND.VA : %1", {figure::signedReading("##0.##")}},
        {"lblimpedenza", "L'IMPEDENZA TOTALE E' DI %1 Ohm ", {figure::size("##,##0.##")}},
        {"lblanticipo", leadsOrLags, {figure::word(), figure::angle("##0.##")}},
        {"lblanticipo", opposed, {}, "opposed", Cleared::Emptied, opposedUnrecorded},
        {"lblrisonanza",
         "LA RISONANZA E' A MHz : %1 -  PER VERIFICARE IL COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI "
         "RISONANZA INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA",
         {figure::reading(resonanceMask)}},
        {"lbltensione",
         "CORRENTE SULLA BOBINA : %1 Amp, IN OPPOSIZIONE AI %2 Amp SUL CONDENSATORE",
         {figure::reading(3).plain(), figure::reading("#0.###")}},
        {"lbltensione", "NON E'  STATA APPLICATA NESSUNA POTENZA", {}, "no power"},
        {"lblcorrente",
         "LA TENSIONE E' %1 Volt,   LA CORRENTE REATTIVA E' DI %2 Ampere",
         {figure::reading("##,##0.###"), figure::reading("##,##0.###")}},
        {"lblcorrente", "", {}, "no current"},
        {"lblvc", "%1 A.", {figure::reading("#0.###")}, nullptr, Cleared::Restored},
        {"lblvl", "%1 A.", {figure::reading(3).plain()}, nullptr, Cleared::Restored},
    };
    // The series table has no power rows, and its drawing's labels show volts.
    static constexpr ResultRow seriesResults[] = {
        {"lblxc", "REATTANZA CAP.VA.: %1", {figure::signedReading(2)}},
        {"lblxl", "REATTANZA IND.VA.: %1", {figure::signedReading(2)}},
        {"lblimpedenza", "L'IMPEDENZA TOTALE E' DI %1 Ohm ", {figure::size("##,##0.##")}},
        {"lblanticipo", leadsOrLags, {figure::word(), figure::angle("#0.##")}},
        {"lblanticipo", opposed, {}, "opposed", Cleared::Emptied, opposedUnrecorded},
        {"lblrisonanza",
         "LA RISONANZA E' A Mhz %1  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL "
         "COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA",
         {figure::reading(resonanceMask)}},
        {"lbltensione",
         "TENSIONE SULLA BOBINA : %1 Volt, IN OPPOSIZIONE AI %2 Volt SUL CONDENSATORE",
         {figure::reading(1), figure::reading(1).plain()}},
        // The frequency as typed, in decimals: 0.00001 MHz reads 0,00001.
        {"lblcorrente",
         "A %1 Mhz LA TENSIONE TOT. E' %2 Volt,    LA CORRENTE E'  %3 Ampere",
         {figure::typed(), figure::reading(3), figure::reading(3)}},
        {"lblvc", "%1 V.", {figure::reading(1).plain()}, nullptr, Cleared::Restored},
        {"lblvl", "%1 V.", {figure::reading(1)}, nullptr, Cleared::Restored},
    };
    // Only the parallel table holds the "no power" and "no current" keys, which
    // frmimpcapparallelo::cmdcalcola_Click writes.
    if (parallel)
        declareResults(parallelResults);
    else
        declareResults(seriesResults);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

// Parses the five fields in the order frequency, inductance, capacitance, loss and power. This
// order must match LossyLcInputs, whose first and last members are read back as in.f and in.w.
LossyLcInputs LossyLcWindow::typed() const {
    return {parseLeadingNumber(txtf->text()), parseLeadingNumber(txtl->text()),
            parseLeadingNumber(txtc->text()), parseLeadingNumber(txtr->text()),
            parseLeadingNumber(txtw->text())};
}

// Missing data sends the user to the frequency field. Any verdict other than Computed stops the
// caller, silently when it is not missing data.
bool LossyLcWindow::accepted(Verdict verdict) {
    if (verdict == Verdict::MissingData) refuse(txtf, Messages::missingData);
    return verdict == Verdict::Computed;
}

void LossyLcWindow::cmdchiamabobine_Click() {
    // Shown where it stands; neither window moves.
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

// Phase, resonance and impedance are written first; the current and voltage lines then depend on
// the power typed.
void frmimpcapparallelo::cmdcalcola_Click() {
    const LossyLcInputs in = typed();
    const LossyLc p = parallelLossyLc(in);
    if (!accepted(p.verdict)) return;
    ResultLines &r = results();
    writePhase(r, p);
    r.write("lblrisonanza", p.resonance);
    r.write("lblimpedenza", p.impedance);
    // Zero or negative power writes the no-power line and empties the voltage line, whatever the
    // computation gave for volts and amps.
    if (in.w <= 0) {
        r.write("no power");
        r.write("no current");
    } else {
        r.write("lbltensione", {p.coil, p.capacitor});
        r.write("lblcorrente", {p.volts, p.amps});
    }
    r.write("lblxc", p.xc);
    r.write("lblxl", p.xl);
    // The drawing's labels take the capacitor and coil currents even when no power was typed.
    r.write("lblvc", p.capacitor);
    r.write("lblvl", p.coil);
}

void frmimpcapserie::cmdcalcola_Click() {
    const LossyLcInputs in = typed();
    const LossyLc s = seriesLossyLc(in);
    if (!accepted(s.verdict)) return;
    ResultLines &r = results();
    r.write("lblimpedenza", s.impedance);
    writePhase(r, s);
    r.write("lblrisonanza", s.resonance);
    r.write("lbltensione", {s.coil, s.capacitor});
    // The current line takes the frequency as typed, beside the computed voltage and current.
    r.write("lblcorrente", {in.f, s.volts, s.amps});
    r.write("lblxc", s.xc);
    r.write("lblxl", s.xl);
    r.write("lblvc", s.capacitor);
    r.write("lblvl", s.coil);
}

void registerLossyLcWindows(FormRegistry &registry) {
    registry.add<frmimpcapparallelo>();
    registry.add<frmimpcapserie>();
}
