/*
 * Builds two copper-wire windows and registers them. frmlunghezzafilo reads a diameter and a
 * weight. Only on a CALCOLA click does it ask copperWireFromWeight for the section, length,
 * allowed current and resistance, and it shows them in a frame that starts hidden. frmsezione
 * recomputes on every edit of its current field and shows the minimum and normal diameters and
 * sections that wireForCurrent returns.
 */
#include "reference/copperwire.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "reference/calc/copperwire.h"

frmlunghezzafilo::frmlunghezzafilo(State &) {
    design(QStringLiteral("RELAZIONE TRA LUNGHEZZA SEZIONE PESO E RESISTENZA DI UN CONDUTTORE"), 8520, 6600);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("CONOSCENDO LO SPESSORE E IL PESO DI UN CONDUTTORE SI CALCOLA LA SEZIONE, "
                             "LA LUNGHEZZA , LA CORRENTE AMMESSA E LA RESISTENZA"),
              {240, 120, 8040, 495}, Looks::prompt);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral(
            "IN PRATICA CONOSCENDO IL PESO E IL DIAMETRO DI UN FILO COSTITUENTE UNA BOBINA O UNA "
            "IMPEDENZA CON MOLTE SPIRE SI RISALE APPROSSIMATIVAMENTE ALLE CARATTERISTICHE DELLA STESSA"),
        {240, 660, 8040, 735}, Looks::darkNote);

    // Each entry pairs a field name with a label name; made.field later finds the fields by these
    // names. Rows are placed 540 twips apart, starting at 1440.
    static constexpr InputRow rows[] = {
        {"txtd", "lbld2", "DIAMETRO DEL CONDUTTORE  in mm. :"},
        {"txtgrammi", "Label5", "PESO IN GRAMMI"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3615,
                                          .fieldLeft = 3960,
                                          .fieldWidth = 1335,
                                          .top = 1440,
                                          .pitch = 540,
                                          .fieldLook = Looks::blueField});
    txtd = made.field("txtd");
    txtgrammi = made.field("txtgrammi");
    makeDecimalHint(this, QStringLiteral("Label2"), {240, 2580, 5055, 255}, {},
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5760, 1440, 2415, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {5760, 2040, 2415, 495}, QStringLiteral("E S C I"));

    // Starts hidden; declareResults is given its name as the frame of the results.
    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 3000, 8040, 2775});
    makeLabel(Frame1, QStringLiteral("lblsezione"), QString(), {240, 300, 7575, 375}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lbllunghezza"), QString(), {240, 900, 7575, 375}, Looks::result);
    // imax and rtot are only placeholder texts inside the hidden frame.
    makeLabel(Frame1, QStringLiteral("lblimax"), QStringLiteral("imax"), {240, 1500, 7575, 375},
              Looks::result);
    makeLabel(Frame1, QStringLiteral("lblrtot"), QStringLiteral("rtot"), {240, 2100, 7575, 375},
              Looks::result);
    Frame1->hide();
    makeCallSign(this, QStringLiteral("Label4"), {6960, 6000, 1335, 255});

    // The current keeps two decimals from 1 A up, four below; the resistance
    // is held in single precision.
    static constexpr ResultRow resultRows[] = {
        {"lblsezione", "LA SEZIONE DEL FILO E'  %1 mmq", {figure::size(3)}},
        {"lbllunghezza", "LA LUNGHEZZA DEL CONDUTTORE E'  %1 metri", {figure::size(2)}},
        {"lblimax", "LA CORRENTE MASSIMA AMMESSA E'  %1 Amp", {figure::reading(2)}},
        {"lblimax", "LA CORRENTE MASSIMA AMMESSA E'  %1 Amp", {figure::reading(4)}, "imaxsotto1"},
        {"lblrtot", " LA RESISTENZA TOTALE DEL CONDUTTORE E'  %1 OHM", {figure::size(6).single()}},
    };
    // clearedBy names both input fields, so the result rows are tied to the pair of values typed.
    declareResults(resultRows, {.frame = "Frame1"}).clearedBy(made.fields);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlunghezzafilo::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double g = parseLeadingNumber(txtgrammi->text());
    const CopperWire w = copperWireFromWeight(d, g);
    // Any verdict other than Computed shows the missing-data message aimed at the diameter field
    // and writes nothing.
    if (w.verdict != Verdict::Computed) return refuse(txtd, Messages::missingData);
    ResultLines &r = results();
    r.write("lblsezione", w.sectionMm2);
    r.write("lbllunghezza", w.metres);
    // Two rows share lblimax. From 1 A up, the row keyed lblimax shows two decimals; below that,
    // imaxsotto1 shows four. So 0.5 A goes to imaxsotto1 and 1.0 A to lblimax.
    r.write(w.amperes >= 1 ? "lblimax" : "imaxsotto1", w.amperes);
    r.write("lblrtot", w.ohms);
}

// ---------------------------------------------------------------------------

frmsezione::frmsezione(State &) {
    design(QStringLiteral("Diametro filo di rame "), 7230, 4200);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "CALCOLO DEL DIAMETRO DI UN FILO DI RAME IN RELAZIONE ALL' INTENSITA'  DELLA CORRENTE"),
              {240, 120, 6735, 495}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblinput"), QStringLiteral("INTENSITA' DI CORRENTE IN AMPERE"),
              {240, 900, 3615, 255}, Looks::prompt);
    txtinput = makeField(this, QStringLiteral("txtinput"), {3960, 840, 1335, 375}, Looks::blueField);
    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 1440, 6735, 1815});
    makeLabel(Frame1, QStringLiteral("lbloutputmin"), QString(), {240, 300, 3135, 375}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lblmqmin"), QString(), {3480, 300, 3135, 375}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lbloutputnorm"), QString(), {240, 1080, 3135, 375}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lblmqnorm"), QString(), {3480, 1080, 3135, 375}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdesci"), {5040, 3480, 1935, 495}, QStringLiteral("CHIUDI"));

    // The normal section is shown as the plain digits of its rounded value.
    static constexpr ResultRow resultRows[] = {
        {"lbloutputmin", "DIAMETRO MINIMO =  %1", {figure::size(3)}},
        {"lbloutputnorm", "DIAMETRO NORMALE =  %1", {figure::size(3)}},
        {"lblmqmin", "pari a sezione mmq : %1", {figure::size(3)}},
        {"lblmqnorm", "pari a sezione mmq : %1", {figure::size(3).plain()}},
    };
    // No button here: the results follow the field through onLiveChange.
    declareResults(resultRows, {.frame = "Frame1"});

    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { results().clear(); });
}

void frmsezione::txtinput_Change() {
    const double amperes = parseLeadingNumber(txtinput->text());
    // A current of zero or less clears the lines; unlike the converters, focus is not moved.
    if (amperes <= 0) return results().clear();
    // One call yields all four values, and each write goes to its own label, so the order of the
    // writes does not matter.
    const WireForCurrent w = wireForCurrent(amperes);
    ResultLines &r = results();
    r.write("lbloutputmin", w.minimumDiameter);
    r.write("lbloutputnorm", w.normalDiameter);
    r.write("lblmqmin", w.minimumSection);
    r.write("lblmqnorm", w.normalSection);
}

// Registers both windows by their types.
void registerCopperWireWindows(FormRegistry &registry) {
    registry.add<frmlunghezzafilo>();
    registry.add<frmsezione>();
}
