/*
 * Builds the effective-radiated-power window and computes its two results on demand. The
 * constructor lays out five numeric fields, a frame of five cable options and two result labels
 * whose formats are declared through declareResults, and wires CALCOLA to cmdcalcola_Click. That
 * handler reads every field with parseLeadingNumber, takes the chosen option as a Coax, hands
 * everything to radiatedPower, and then either refuses with a message on the frequency field or
 * writes the radiated watts and the total line loss into the declared rows.
 */
#include "levels/radiatedpower.h"
#include "levels/calc/radiatedpower.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "levels/levellooks.h"

frmERP::frmERP(State &) {
    design(QStringLiteral("POTENZA EFFETTIVA IRRADIATA - E R P"), 9120, 5820);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "LA POTENZA EFFETTIVA IRRADIATA E' FUNZIONE DELLA POTENZA DEL TX, DELLA FREQUENZA,  DELLA "
                  "LUNGHEZZA  E  QUALITA' DELLA LINEA,   DELLE PERDITE COMPLESSIVE E DEL GUADAGNO "
                  "DELL'ANTENNA - VIENE DENOMINATA \"E R P \""),
              {120, 120, 8880, 675}, Looks::navyTitle);

    // Created in the order of the keyboard's tab: three cables, the fields,
    // the buttons, then the last two cables.
    const QString diverse = QStringLiteral("IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE");
    auto *Frame1 = makeFrame(
        this, QStringLiteral("Frame1"), QStringLiteral(" Tipi di cavo "), {6360, 960, 2640, 2415},
        withTip(Looks::prompt, QStringLiteral("NATURALMENTE IMPEDENZE DIVERSE DEVONO ESSERE ADATTATE")));
    // Option i sits at a top of 300 + i * 405 inside Frame1, so options 3 and 4 land at 1515 and
    // 1920 below the first three even though they are created after the buttons; tip chooses
    // between the warning about differing impedances and the plain look.
    auto cableOption = [&](int i, const QString &caption, bool tip) {
        Option1.add(Frame1, i, caption, {240, 300 + i * 405, 2235, 285},
                    tip ? withTip(Looks::prompt, diverse) : Looks::prompt);
    };
    cableOption(0, QStringLiteral("RG 58"), false);
    cableOption(1, QStringLiteral("RG 8 - 213"), false);
    cableOption(2, QStringLiteral("TV 6.8 mm"), true);

    // The four arrays are read with the same index: entry i gives the member to fill, its object
    // name, its caption and its tip, and the empty tips go to withTip as they are.
    QLineEdit **fields[5] = {&txtfrequenza, &txtW, &txtlunghezza, &txtnr, &txtguadagno};
    const QString names[5] = {QStringLiteral("txtfrequenza"), QStringLiteral("txtW"),
                              QStringLiteral("txtlunghezza"), QStringLiteral("txtnr"),
                              QStringLiteral("txtguadagno")};
    const QString captions[5] = {
        QStringLiteral("FREQUENZA in MHz"), QStringLiteral("POTENZA D' USCITA TX in Watt"),
        QStringLiteral("LUNGHEZZA DEL COAX in mt"), QStringLiteral("NR. DEI CONNETTORI USATI"),
        QStringLiteral("GUADAGNO ISO DELL'ANTENNA in dB (dipolo 1/2 onda =  + 2.14 dB dipolo ISO)")};
    const QString tips[5] = {QString(), QStringLiteral("POTENZA MEDIA AL WATTMETRO"), QString(), QString(),
                             QStringLiteral("guadagno dell'ant. rispetto al dipolo isotropico")};
    for (int i = 0; i < 5; ++i) {
        // Rows step 480 twips from 960. Each caption sits 45 lower to line up with its field,
        // except the fifth: its longer caption starts 60 higher and is 435 tall, so for i = 4 the
        // field is at 2880 and its label at 2820.
        const int top = 960 + i * 480;
        *fields[i] = makeField(this, names[i], {120, top, 1335, 345}, withTip(Looks::field, tips[i]));
        // Captions are named Label2 to Label6, after the heading's Label1.
        makeLabel(this, QStringLiteral("Label%1").arg(i + 2), captions[i],
                  {1560, top + (i == 4 ? -60 : 45), 4680, i == 4 ? 435 : 255}, Looks::prompt);
    }

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {6360, 3480, 1215, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {7785, 3480, 1215, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    cableOption(3, QStringLiteral("RG 217"), false);
    cableOption(4, QStringLiteral("RG 62"), true);

    makeLabel(this, QStringLiteral("lblerp"), QString(), {120, 3600, 6135, 375}, Looks::largeResult);
    makeLabel(this, QStringLiteral("lblpt"), QString(), {120, 4080, 6135, 375}, Looks::largeResult);
    // After a long lossy line the power lies below the mask's last decimal,
    // and a short good line loses less than a hundredth of a dB: both show
    // their first two digits. The power is kept in single precision.
    static constexpr ResultRow resultRows[] = {
        {"lblerp", "POTENZA IRRADIATA  %1 Watt", {figure::reading(RadiatedWattsDecimals).single()}},
        {"lblpt", "PERDITA TOT. DELLA LINEA  %1 dB", {figure::reading("#0.##")}},
    };
    // The rows' names are the keys that cmdcalcola_Click writes to, so a renamed label must be
    // renamed in both places.
    declareResults(resultRows);
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("I RISULTATI SONO OVVIAMENTE TEORICI ED INDICATIVI"), {120, 5160, 6135, 255},
              Looks::hint);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmERP::cmdcalcola_Click() {
    const double mhz = parseLeadingNumber(txtfrequenza->text());
    const double watts = parseLeadingNumber(txtW->text());
    const double metres = parseLeadingNumber(txtlunghezza->text());
    const double connectors = parseLeadingNumber(txtnr->text());
    const double gainDb = parseLeadingNumber(txtguadagno->text());
    // The constructor checks none of the cables; while no cable is chosen the index is negative
    // and the click returns without a message.
    const int cable = Option1.chosen();
    if (cable < 0) return;
    // The option index is cast straight to Coax, so the options' indexes 0 to 4 must follow the
    // order of that enum.
    const RadiatedPower r = radiatedPower(static_cast<Coax>(cable), mhz, watts, metres, connectors, gainDb);
    // Only missing data gets the missing-data message; every other verdict that is not Computed is
    // shown as an excessive frequency under a warning title, both with the frequency field as the
    // target.
    if (r.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    if (r.verdict != Verdict::Computed)
        return refuse(txtfrequenza, QStringLiteral("FREQUENZA ECCESSIVA"), QStringLiteral("AVVERTIMENTO"));
    results().write("lblerp", r.watts);
    results().write("lblpt", r.totalLossDb);
}

void registerRadiatedPowerWindows(FormRegistry &registry) {
    registry.add<frmERP>();
}
