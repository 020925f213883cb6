/*
 * Estimates a generator's internal resistance from two voltage readings, one without load and one
 * across a known load. The constructor lays out the instructions, three input rows with the load
 * set to 50 ohms, the buttons and one result line. cmdcalcola_Click parses the fields, passes them
 * to generatorResistance and either refuses or writes the ohms under the result line's name.
 */
#include "levels/internalresistance.h"
#include "levels/calc/internalresistance.h"

#include "levels/levellooks.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

void registerInternalResistanceWindows(FormRegistry &registry) {
    registry.add<frmresgeneratore>();
}

// The shared State is not named, so nothing is kept between openings.
frmresgeneratore::frmresgeneratore(State &) {
    design(QStringLiteral("MISURA DELLA RESISTENZA INTERNA DEL GENERATORE"), 9915, 6645);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "LA RESISTENZA INTERNA DI UN GENERATORE NON E' DIRETTAMENTE MISURABILE, QUINDI PER UNA "
                  "SUA VALUTAZIONE OCCORRE PROCEDERE IN MODO INDIRETTO IN DUE FASI SUCCESSIVE:"),
              {240, 240, 9435, 735}, Looks::title);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "1) MISURARE LA TENSIONE IN USCITA SENZA CARICO CON UN OSCILLOSCOPIO O UN VOLTMETRO      "
                  "ELETTRONICO R.F.  IN GRADO DI COPRIRE LA FREQUENZA DI LAVORO"),
              {240, 1080, 9435, 735}, Looks::title);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral(
                  "2) APPLICARE IN USCITA UNA RESISTENZA NON INDUTTIVA DI VALORE NOTO, PER ESEMPIO 50      "
                  "OHM, QUINDI MISURARE NUOVAMENTE LA TENSIONE "),
              {240, 1920, 9435, 735}, Looks::title);

    static constexpr InputRow rows[] = {
        {"txtv1", "lblv1", "PRIMA LETTURA VOLT SENZA CARICO"},
        {"txtv2", "lblv2", "SECONDA LETTURA VOLT CON CARICO"},
        {"txtrcarico", "lblrcarico", "RESISTENZA DI CARICO IN OHM"},
    };
    // Rows start at 2880 and step 600, so the load field sits at 4080, under the two readings. The
    // buttons start level with the first row, at 2880.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4095,
                                          .fieldLeft = 4440,
                                          .fieldWidth = 1575,
                                          .top = 2880,
                                          .pitch = 600,
                                          .labelHeight = 285,
                                          .fieldHeight = 405,
                                          .labelLook = LevelLooks::rightCaption,
                                          .fieldLook = Looks::blueField});
    txtv1 = made.field("txtv1");
    txtv2 = made.field("txtv2");
    txtrcarico = made.field("txtrcarico");
    // Only the two readings get the decimal-point tip; the load field starts at the 50 ohms the
    // second step suggests.
    for (QLineEdit *reading : {txtv1, txtv2})
        reading->setToolTip(QStringLiteral("il punto per separare i decimali"));
    txtrcarico->setText(QStringLiteral("50"));

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {6600, 2880, 1935, 495}, {.tip = QStringLiteral("abilita il calcolo")});
    makeExitButton(this, QStringLiteral("cmdesci"), {6600, 3600, 1935, 495}, QStringLiteral("E S C I"),
                   {.tip = QStringLiteral("chiude l'applicazione")});

    // A single result line, filled only through the row declared below.
    makeLabel(this, QStringLiteral("lblrgeneratore"), QString(), {240, 4920, 9435, 375}, Looks::result);
    makeDecimalHint(this, QStringLiteral("Label4"), {240, 5760, 6015, 255}, Looks::drawn,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI"));

    // What the two readings measure: equal readings measure none, and a
    // stiff source a few milliohms, shown by their first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lblrgeneratore",
         "LA RESISTENZA INTERNA DEL GENERATORE E' OHM %1",
         {figure::reading(GeneratorOhmsDecimals).plain()}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmresgeneratore::cmdcalcola_Click() {
    const double v1 = parseLeadingNumber(txtv1->text());
    const double v2 = parseLeadingNumber(txtv2->text());
    const double load = parseLeadingNumber(txtrcarico->text());
    // The three values go in as parsed; deciding what is missing or impossible is left to
    // generatorResistance.
    const GeneratorResult r = generatorResistance(v1, v2, load);
    // Missing data is checked first so it gets the general message; any other verdict that is not
    // Computed is reported as wrong readings. Both refusals point at the first reading.
    if (r.verdict == Verdict::MissingData) return refuse(txtv1, Messages::missingData);
    if (r.verdict != Verdict::Computed) return refuse(txtv1, QStringLiteral("LETTURE ERRATE"));
    // Only a Computed result reaches this line, so a refused click writes nothing.
    results().write("lblrgeneratore", r.ohms);
}
