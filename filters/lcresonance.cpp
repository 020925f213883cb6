/*
 * Builds the resonance window. Inductance in microhenry and capacitance in picofarad go to
 * lcResonance, and its frequency, wavelength and reactance fill three result lines. An explanation
 * laid out below the lines is moved over them and shown by Form_Load. The first computation that
 * gets through hides it again; edits empty the lines but leave the explanation hidden.
 */
#include "filters/lcresonance.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "filters/calc/lcresonance.h"

frmrisonanza::frmrisonanza(State &) {
    design(QStringLiteral("RISONANZA"), 7155, 4140);

    // The accented names read as UTF-8, as the source is written.
    const InputRow rows[] = {{"txtinduttanza", "lblinduttanza", "Induttanza in microHenry"},
                             {"txtcapacità", "lblcapacità", "capacit\u00e0 in picoFarad"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 2535,
                                          .fieldLeft = 2880,
                                          .fieldWidth = 1455,
                                          .top = 240,
                                          .pitch = 600,
                                          .labelLook = Looks::title});
    txtinduttanza = made.field("txtinduttanza");
    txtcapacità = made.field("txtcapacità");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4560, 180, 2355, 435}, Looks::title);
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"),
                                       QStringLiteral("DATI COSTRUZIONE BOBINE"), {4560, 720, 2355, 435});
    makeExitButton(this, QStringLiteral("cdmesci"), {4560, 1260, 2355, 435}, QStringLiteral("ESCI"),
                   Looks::title);

    // The three lines stand 480 apart, at 1800, 2280 and 2760. The explanation below them starts
    // at 3240.
    makeLabel(this, QStringLiteral("lbloutputfrequenza"), QString(), {360, 1800, 6495, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lbloutputmetri"), QString(), {360, 2280, 6495, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lbloutputreattanza"), QString(), {360, 2760, 6495, 375}, Looks::result);
    // Laid out below the results; the load step brings it over them.
    lblfantasma =
        makeLabel(this, QStringLiteral("lblfantasma"),
                  QStringLiteral("COME RISULTATO DEL CALCOLO AVREMO LA FREQUENZA IN KHz , LA LUNGHEZZA "
                                 "D'ONDA IN METRI E LA REATTANZA XL = XC IN Ohm"),
                  {360, 3240, 6495, 495}, {.bold = true, .align = Qt::AlignHCenter});
    // Hidden from the start, so it is seen only once the load step has moved it.
    lblfantasma->hide();
    makeCallSign(this, QStringLiteral("Label4"), {5640, 3720, 1215, 255},
                 {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    // The reactance is the one both parts share at resonance, kept in single
    // precision. An edit empties the lines; the explanation stays hidden, as
    // it comes back only with a new opening.
    static constexpr ResultRow resultRows[] = {
        {"lbloutputfrequenza", "Frequenza in Khz  :  %1", {figure::reading(3)}},
        {"lbloutputmetri", "Lunghezza d'onda in mt. : %1", {figure::size(3)}},
        {"lbloutputreattanza", "Reattanza XL=XC = %1 Ohm ", {figure::signedReading(2)}},
    };
    declareResults(resultRows).clearedBy(made.fields);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmrisonanza::Form_Load() {
    // Moved up to 2000 and 495 high, it overlaps the first two result lines, which span 1800 to
    // 2175 and 2280 to 2655.
    lblfantasma->move(px(360), px(2000));
    lblfantasma->show();
}

void frmrisonanza::cmdcalcola_Click() {
    const LcResonance r =
        lcResonance(parseLeadingNumber(txtinduttanza->text()), parseLeadingNumber(txtcapacità->text()));
    if (r.verdict == Verdict::MissingData) {
        // Missing data sends the user to the inductance field, the first input.
        refuse(txtinduttanza, Messages::missingData);
        return;
    }
    // Any other verdict writes nothing, and the explanation stays as it was.
    if (r.verdict != Verdict::Computed) return;
    ResultLines &lines = results();
    lines.write("lbloutputfrequenza", r.kilohertz);
    lines.write("lbloutputmetri", r.metres);
    lines.write("lbloutputreattanza", r.ohms);
    // Hidden only once all three lines have values, so a refused computation leaves it in place.
    lblfantasma->hide();
}

void frmrisonanza::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 2800});
}

void registerResonanceWindows(FormRegistry &registry) {
    registry.add<frmrisonanza>();
}
