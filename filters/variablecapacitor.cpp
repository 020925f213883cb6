/*
 * Builds the window that takes a lowest and highest frequency in MHz and an inductance in
 * microhenry, and finds the smallest and largest capacitance a variable capacitor needs, along
 * with their ratio. The constructor lays out the prompts and fields, declares the two result lines
 * and ties the button to cmdcalcola_Click. That handler passes the three parsed fields to
 * tuningRange. It then writes the minimum, maximum and ratio into the declared lines, or refuses
 * the input according to the verdict.
 */
#include "filters/variablecapacitor.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "filters/calc/variablecapacitor.h"

#include <QLineEdit>

frmtuningrange::frmtuningrange(State &) {
    design(QStringLiteral("RAPPORTO DI SINTONIZZAZIONE"), 8415, 5610, Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("IN UN CONDENSATORE VARIABILE, IL RAPPORTO DI SINTONIZZAZIONE - TUNING RANGE - E' IL "
                       "RAPPORTO TRA LA SUA CAPACITA' MASSIMA E LA SUA CAPACITA' MINIMA."),
        {240, 240, 7935, 735}, Looks::title);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("NOTA L'INDUTTANZA,  SI CALCOLA IL VALORE MASSIMO E MINIMO CHE DEVE ASSUMERE UN "
                             "CONDENSATORE VARIABILE PER OTTENERE LA RISONANZA DI UN CIRCUITO L - C  IN UN "
                             "INTERVALLO DI FREQUENZE."),
              {240, 1080, 7935, 735}, {.family = SansSerif, .points = 9.75, .fore = Colours::navy});

    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("FREQUENZA MINIMA in MHz"),
              {240, 2040, 2535, 255}, Looks::prompt);
    txtfmin = makeField(this, QStringLiteral("txtfmin"), {2760, 1980, 1215, 375}, Looks::field);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("FREQUENZA MASSIMA in MHz"),
              {4440, 2040, 2535, 255}, Looks::prompt);
    txtfmax = makeField(this, QStringLiteral("txtfmax"), {6960, 1980, 1215, 375}, Looks::field);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("INDUTTANZA in microHenry"),
              {240, 2640, 2535, 255}, Looks::prompt);
    txtl = makeField(this, QStringLiteral("txtl"), {2760, 2580, 1215, 375}, Looks::field);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3360, 1815, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {2160, 3360, 1815, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);

    makeLabel(this, QStringLiteral("lblout"), QString(), {240, 4140, 7935, 495}, Looks::result);
    makeLabel(this, QStringLiteral("lbltr"), QString(), {240, 4800, 7935, 375}, Looks::result);

    // The unit stands before each capacitance.
    static constexpr ResultRow resultRows[] = {
        {"lblout",
         "LA CAPACITA' MINIMA E' pF %1      LA CAPACITA' MASSIMA E' pF %2",
         {figure::size(1).part().noQ(NoQ::Tuned), figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lbltr", " il TUNING RANGE è %1", {figure::reading(1).plain()}},
    };
    // Both result lines are declared as cleared by the three input fields, so an answer is tied to
    // the values it was computed from.
    declareResults(resultRows).clearedBy({txtfmin, txtfmax, txtl});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmtuningrange::cmdcalcola_Click() {
    // A capacitance too small to show belongs to the highest frequency.
    faultCursor(txtfmax);
    // The fault cursor is set before tuningRange runs and is not reset afterwards. The fields are
    // read in the order minimum frequency, maximum frequency, inductance, matching the parameter
    // order of tuningRange.
    const TuningRange r = tuningRange(parseLeadingNumber(txtfmin->text()),
                                      parseLeadingNumber(txtfmax->text()), parseLeadingNumber(txtl->text()));
    // Only Computed goes on to write. Missing data and inverted frequencies are both refused at
    // the minimum-frequency field, each with its own message. Any other verdict returns without
    // writing, so the lines keep what they showed.
    switch (r.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        refuse(txtfmin, Messages::missingData);
        return;
    case Verdict::Inverted:
        refuse(txtfmin, QStringLiteral("FREQUENZE INVERTITE"));
        return;
    default:
        return;
    }
    // One write fills both placeholders: %1 takes the minimum and %2 the maximum, each to one
    // decimal after the pF unit.
    results().write("lblout", {r.minimum, r.maximum});
    results().write("lbltr", r.ratio);
}

void registerVariableCapacitorWindows(FormRegistry &registry) {
    registry.add<frmtuningrange>();
}
