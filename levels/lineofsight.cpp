/*
 * Two radio-path windows. The range window recomputes on each edit of the height and clears its
 * line on any refusal, while the attenuation window computes only when its button is pressed and
 * names the field to fill. Both parse the leading number of each field, hand the arithmetic to
 * lineOfSightRange or pathAttenuation, and write the returned figures into declared result rows.
 */
#include "levels/lineofsight.h"
#include "levels/calc/lineofsight.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "levels/levellooks.h"

// The shared State is not used by this window.
frmondadiretta::frmondadiretta(State &) {
    design(QStringLiteral("DISTANZA DI COLLEGAMENTO PER ONDA DIRETTA"), 6840, 3120);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("CONOSCENDO L'ALTEZZA DELL'ANTENNA SUL LIVELLO DEL MARE , SI PUO' CALCOLARE "
                             "IN VIA TEORICA LA DISTANZA COPERTA PER ONDA DIRETTA OPERANDO IN VHF - "
                             "UHF"),
              {120, 120, 6600, 735}, Looks::navyTitle);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("ALTEZZA IN MT. SUL LIVELLO DEL MARE"),
              {120, 1080, 3975, 255}, Looks::prompt);
    txtaltezza = makeField(this, QStringLiteral("txtaltezza"), {4200, 1020, 1335, 345}, Looks::field);
    makeLabel(this, QStringLiteral("lbldistanza"), QString(), {120, 1680, 6600, 315}, Looks::result);
    // Whole kilometres; an antenna a few centimetres up reaches less, shown
    // by its first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lbldistanza", "LA POSSIBILE DISTANZA E' DI KM: %1", {figure::wholeSize(Whole::Int32).plain()}},
    };
    declareResults(resultRows);
    makeExitButton(this, QStringLiteral("cmdesci"), {5025, 2460, 1695, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
    // Each edit recomputes through txtaltezza_Change; the second callback clears the result line.
    onLiveChange(
        this, txtaltezza, [this] { txtaltezza_Change(); }, [this] { results().clear(); });
}

void frmondadiretta::txtaltezza_Change() {
    // The call returns both the verdict and the kilometres, so the check below alone decides
    // whether anything is shown.
    const LineOfSight r = lineOfSightRange(parseLeadingNumber(txtaltezza->text()));
    // No height, a negative one or one above 5000 m: no range, and no message
    // while the user types.
    if (r.verdict != Verdict::Computed) return results().clear();
    results().write("lbldistanza", r.km);
}

frmattenuazionetratta::frmattenuazionetratta(State &) {
    design(QStringLiteral("CALCOLO ATTENUAZIONE DEL SEGNALE IN RELAZIONE ALLA DISTANZA"), 7560, 3240);
    static constexpr InputRow rows[] = {
        {"txtfrequenza", "lblfrequenza", "FREQUENZA DI LAVORO IN MHz"},
        {"txtdistanza", "lbldistanza", "DISTANZA IN KM"},
    };
    // Both rows share one layout: labels from 120 and 3135 wide, fields from 3360, each 1335 wide
    // and 345 high.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 120,
                                          .labelWidth = 3135,
                                          .fieldLeft = 3360,
                                          .fieldWidth = 1335,
                                          .top = 240,
                                          .pitch = 480,
                                          .fieldHeight = 345});
    // Fields are looked up by the names given in rows, so these strings must match them.
    txtfrequenza = made.field("txtfrequenza");
    txtdistanza = made.field("txtdistanza");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5145, 240, 2055, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {5145, 840, 2055, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("lblattenuazione"), QString(), {120, 1560, 7320, 375}, Looks::result);
    // The distance as typed; a short path at a low frequency loses less than
    // a hundredth of a dB, shown by its first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lblattenuazione",
         "L'ATTENUAZIONE ALLA DISTANZA DI %1 KM \u00e8 %2 dB",
         {figure::typed(), figure::reading(2).plain()}},
    };
    // Placeholder order matters: %1 takes km and %2 the loss, matching the pair written in
    // cmdcalcola_Click.
    declareResults(resultRows);
    makeDecimalHint(this, QStringLiteral("Label1"), {120, 2520, 7320, 255}, Looks::hint,
                    QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO DEL TASTIERINO NUMERICO"));
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmattenuazionetratta::cmdcalcola_Click() {
    const double mhz = parseLeadingNumber(txtfrequenza->text());
    const double km = parseLeadingNumber(txtdistanza->text());
    const PathAttenuation p = pathAttenuation(mhz, km);
    // Only a missing frequency is refused at the frequency field; every other failure, a missing
    // distance included, is refused at the distance field with the same message.
    if (p.verdict != Verdict::Computed)
        return refuse(p.missing == PathAttenuation::Frequency ? txtfrequenza : txtdistanza,
                      Messages::missingData);
    // The km passed here is shown as typed by the first figure, so only the loss is rounded.
    results().write("lblattenuazione", {km, p.db});
}

// Both windows of this file are registered here.
void registerLineOfSightWindows(FormRegistry &registry) {
    registry.add<frmondadiretta>();
    registry.add<frmattenuazionetratta>();
}
