/*
 * Builds the window that turns a working voltage and a capacitance into the energy stored in the
 * capacitor, with a warning line below the result. The constructor lays out two input rows, the
 * CALCOLA and ESCI buttons and two result lines, then declares those lines so that editing either
 * input clears them. cmdcalcola_Click parses both fields, hands them to capacitorEnergy, writes
 * the joules and then asks energyDanger whether the warning is to appear. The warning line is
 * declared as hidden when cleared, so it shows only after a write.
 */
#include "filters/capacitorenergy.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "filters/calc/capacitorenergy.h"

#include <QLineEdit>

frmenergiapotenziale::frmenergiapotenziale(State &) {
    design(QStringLiteral("ENERGIA POTENZIALE O ELETTROSTATICA DEL CONDENSATORE ELETTROLITICO"), 9165, 6810);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("L'ENERGIA ELETTROSTATICA E' L'ENERGIA ACCUMULATA DAL CONDENSATORE AL TERMINE DELLA "
                       "CARICA E SI ESPRIME IN JOULE"),
        {360, 360, 8445, 495}, Looks::title);

    // Bold type on a yellow ground sets the two typed fields apart from their labels, which use
    // Looks::title.
    const Look input{.family = SansSerif, .points = 9.75, .bold = true, .back = QColor(255, 255, 0)};
    // The accented names read as UTF-8, as the source is written.
    const InputRow rows[] = {{"txttensione", "lbltensione", "TENSIONE DI LAVORO in Volt"},
                             {"txtcapacità", "lblcapacità", "CAPACITA' IN microFARAD"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 360,
                                          .labelWidth = 3615,
                                          .fieldLeft = 4080,
                                          .fieldWidth = 1815,
                                          .top = 1320,
                                          .pitch = 720,
                                          .labelLook = Looks::title,
                                          .fieldLook = input});
    // Fields are found by the names given in rows, so the capacità lookup must keep its accent
    // exactly as written there.
    txttensione = made.field("txttensione");
    txtcapacita = made.field("txtcapacità");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {360, 2880, 1935, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cdmesci"), {2520, 2880, 1935, 495}, QStringLiteral("ESCI"),
                   Looks::prompt);

    // Room for a second line above the warning: a farad charged to a few
    // kilovolt holds tens of millions of joule.
    makeLabel(this, QStringLiteral("lbloutput"), QString(), {360, 3840, 8445, 600}, Looks::largeResult);
    makeLabel(this, QStringLiteral("lblavviso"), QString(), {360, 4560, 8445, 495},
              {.family = SansSerif,
               .points = 18,
               .bold = true,
               .fore = Colours::red,
               .align = Qt::AlignHCenter | Qt::AlignTop});
    makeCallSign(this, QStringLiteral("Label4"), {7605, 6360, 1200, 255});

    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "L'ENERGIA POTENZIALE O ELETTROSTATICA E'  %1 JOULE", {figure::reading(2)}},
        {"lblavviso", "%1", {figure::word()}, nullptr, Cleared::Hidden},
    };
    // clearedBy ties both input fields to the result lines. Any edit wipes the energy and hides
    // the warning, so the click handler never has to hide it itself.
    declareResults(resultRows).clearedBy(made.fields);
    // The warning stands hidden until a dangerous energy shows it.
    results().clear();

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmenergiapotenziale::cmdcalcola_Click() {
    const CapacitorEnergy e =
        capacitorEnergy(parseLeadingNumber(txttensione->text()), parseLeadingNumber(txtcapacita->text()));
    // A missing voltage or capacitance sends the user back to the voltage field with the
    // missing-data message, whichever of the two is empty.
    if (e.verdict == Verdict::MissingData) {
        refuse(txttensione, Messages::missingData);
        return;
    }
    // Any verdict other than Computed writes nothing, and the lines stay as the last edit cleared
    // them.
    if (e.verdict != Verdict::Computed) return;
    results().write("lbloutput", e.joules);
    // Below 3 joule the warning is left alone: every edit has hidden it already.
    const EnergyDanger danger = energyDanger(e.joules);
    // Only a danger level writes the warning. ExtremelyDangerous gets the stronger text, and any
    // other level besides None gets the plain one.
    if (danger != EnergyDanger::None)
        results().write("lblavviso", danger == EnergyDanger::ExtremelyDangerous
                                         ? "VALORE ESTREMAMENTE PERICOLOSO"
                                         : "VALORE PERICOLOSO");
}

// Called from registerFilterWindows to make this window known to the registry.
void registerCapacitorEnergyWindows(FormRegistry &registry) {
    registry.add<frmenergiapotenziale>();
}
