#include "levels/lineofsight.h"
#include "levels/calc/lineofsight.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "levels/levellooks.h"
#include "levels/levels.h"

frmondadiretta::frmondadiretta(State &) {
    design(QStringLiteral("DISTANZA DI COLLEGAMENTO PER ONDA DIRETTA"), 6840, 3120);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("CONOSCENDO L'ALTEZZA DELL'ANTENNA SUL LIVELLO DEL MARE , SI PUO' CALCOLARE "
                             "IN VIA TEORICA LA DISTANZA COPERTA PER ONDA DIRETTA OPERANDO IN IN VHF - "
                             "UHF"),
              {120, 120, 6600, 735}, Looks::navyTitle);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("ALTEZZA IN MT. SUL LIVELLO DEL MARE"),
              {120, 1080, 3975, 255}, Looks::prompt);
    txtaltezza = makeField(this, QStringLiteral("txtaltezza"), {4200, 1020, 1335, 345}, Looks::field);
    lbldistanza =
        makeLabel(this, QStringLiteral("lbldistanza"), QString(), {120, 1680, 6600, 315}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdesci"), {5025, 2460, 1695, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
    onLiveChange(
        this, txtaltezza, [this] { txtaltezza_Change(); }, [this] { emptyRange(); });
}

void frmondadiretta::txtaltezza_Change() {
    const LineOfSight r = lineOfSightRange(parseLeadingNumber(txtaltezza->text()));
    // No height, a negative one or one above 5000 m: no range, and no message
    // while the user types.
    if (r.verdict != Verdict::Computed) return emptyRange();
    // A few centimetres of height reach less than a kilometre, shown by its first two digits.
    const QString km = r.km >= 1 ? plainTextSingle(r.km) : formatSizePlain(r.km, 0);
    lbldistanza->setText(QStringLiteral("LA POSSIBILE DISTANZA E' DI KM: ") + km);
}

void frmondadiretta::emptyRange() {
    lbldistanza->clear();
}

frmattenuazionetratta::frmattenuazionetratta(State &) {
    design(QStringLiteral("CALCOLO ATTENUAZIONE DEL SEGNALE IN RELAZIONE ALLA DISTANZA"), 7560, 3240);
    static constexpr InputRow rows[] = {
        {"txtfrequenza", "lblfrequenza", "FREQUENZA DI LAVORO IN MHz"},
        {"txtdistanza", "lbldistanza", "DISTANZA IN KM"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 120,
                                          .labelWidth = 3135,
                                          .fieldLeft = 3360,
                                          .fieldWidth = 1335,
                                          .top = 240,
                                          .pitch = 480,
                                          .fieldHeight = 345});
    txtfrequenza = made.field("txtfrequenza");
    txtdistanza = made.field("txtdistanza");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5145, 240, 2055, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {5145, 840, 2055, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
    lblattenuazione =
        makeLabel(this, QStringLiteral("lblattenuazione"), QString(), {120, 1560, 7320, 375}, Looks::result);
    makeDecimalHint(this, QStringLiteral("Label1"), {120, 2520, 7320, 255}, Looks::hint,
                    QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO DEL TASTIERINO NUMERICO"));
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmattenuazionetratta::cmdcalcola_Click() {
    const double mhz = parseLeadingNumber(txtfrequenza->text());
    const double km = parseLeadingNumber(txtdistanza->text());
    const PathAttenuation p = pathAttenuation(mhz, km);
    if (p.verdict != Verdict::Computed)
        return refuse(p.missing == PathAttenuation::Frequency ? txtfrequenza : txtdistanza,
                      Messages::missingData);
    lblattenuazione->setText(QStringLiteral("L'ATTENUAZIONE ALLA DISTANZA DI ") +
                             checked::shownPositive(plainText(p.metres / 1000)) +
                             QStringLiteral(" KM \u00e9 ") + plainText(p.db) + QStringLiteral(" dB"));
}

void registerLineOfSightWindows(FormRegistry &registry) {
    registry.add<frmondadiretta>(QStringLiteral("frmondadiretta"));
    registry.add<frmattenuazionetratta>(QStringLiteral("frmattenuazionetratta"));
}
