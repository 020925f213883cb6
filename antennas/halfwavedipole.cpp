/*
 * Builds two wire-antenna windows. The first gives the half-wave dipole's arm and is recomputed
 * from the centre frequency as it is typed. The second gives the length of a wire several half
 * waves long and is computed on CALCOLA. Each constructor lays out its fields and result labels,
 * plus a schematic for the dipole, and declares result rows keyed by label name. The handlers
 * parse the text, call dipoleArm or harmonicLength and write the figures through results(). Every
 * dipole result row is Cleared::Hidden, so no length shows until the calculation produces one.
 */
#include "antennas/halfwavedipole.h"

#include "antennas/antennalayouts.h"
#include "antennas/calc/halfwavedipole.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// ---------------------------------------------------------------------------
// Half-wave dipole

frmdipoli::frmdipoli(State &) {
    design(QStringLiteral("LUNGHEZZA DEL BRACCIO DEL DIPOLO"), 10200, 5400);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA DI CENTRO BANDA IN MHz  :"),
              {240, 330, 3855, 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {4200, 240, 1335, 405},
                             withTip(Looks::blueField, QStringLiteral("frequenza di risonanza dipolo")));
    makeLabel(this, QStringLiteral("lblbraccio"), QString(), {5760, 300, 4320, 300}, Looks::result);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral(" FREQUENZE AMMISSIBILI : da 0,1 a 500 MHz"),
              {240, 840, 5295, 255}, Looks::prompt);
    makeDecimalHint(this, QStringLiteral("Label4"), {240, 1140, 5295, 255}, Looks::hint,
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));

    // Two arms with the feed point in the gap between their inner ends. The
    // downlead arrives at a socket beneath: its centre pin goes up to the
    // left arm, its shell to the right one, each joint with its dot a little
    // short of the arm's inner end.
    auto *drawing = new Schematic(this);
    // The centre is at 5100. The arms' inner ends at 5040 and 5160 leave a 120-twip feed gap, and
    // the joints at leftEnd 4900 and rightEnd 5300 fall 140 short of those ends.
    constexpr int y = 2400, centre = 5100, leftEnd = centre - 200, rightEnd = centre + 200, inner = 60;
    drawing->pen(Colours::black, 4).line(840, y, centre - inner, y).line(centre + inner, y, 9360, y);
    drawing->openEnd({840, y}, QStringLiteral("the dipole's tip"))
        .openEnd({9360, y}, QStringLiteral("the dipole's tip"))
        .openEnd({centre - inner, y},
                 QStringLiteral("the arm's inner end, apart from the other arm at the feed"))
        .openEnd({centre + inner, y},
                 QStringLiteral("the arm's inner end, apart from the other arm at the feed"));
    const QPoint socket(leftEnd, 3000);
    // The socket sits under the left joint at (4900, 3000). Its pin leads straight up to the left
    // arm, while the shell's lead runs right to x 5300 and then up to the right arm.
    const QPoint shell = Schematic::coaxShell(socket, Qt::RightEdge);
    drawing->pen(Colours::darkGreen).coaxSocket(socket);
    drawing->pen(Colours::darkGreen, 2)
        .line(leftEnd, Schematic::coaxPin(socket, Qt::TopEdge).y(), leftEnd, y)
        .polyline({shell, {rightEnd, shell.y()}, {rightEnd, y}});
    drawing->pen(Colours::black, 3).dot({leftEnd, y}).dot({rightEnd, y});
    // Only the right arm is dimensioned, from 5160 to 9360, 300 above it: one quarter wave,
    // matching the lbllunghezza label placed over it.
    drawing->pen(Colours::black).dimension(centre + inner, y - 300, 9360, y - 300);
    const QString half = QStringLiteral("semidipolo 1/4 lambda");
    // This label is hidden at opening and its row is Cleared::Hidden, so it appears only once a
    // length has been written.
    makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {6720, y - 660, 1935, 255},
              withTip(Looks::drawn, half))
        ->hide();
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("1/4 lambda"), {6720, y + 120, 1215, 255},
              withTip(Looks::prompt, half));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("discesa coax"), {centre + 300, 2880, 1455, 255},
              withTip(Looks::prompt, QStringLiteral("centrale dipolo")));

    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral(
            "QUALORA SI INTENDA COSTRUIRE IL DIPOLO NELLA VERSIONE A \"  V INVERTITA \" LA LUNGHEZZA DEL "
            "BRACCIO A UN QUARTO D' ONDA SARA' DI METRI :"),
        {240, 3600, 7935, 495}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbllunghezzavert"), QString(), {8280, 3720, 1455, 300}, Looks::result);

    makeExitButton(this, QStringLiteral("cmdesci"), {240, 4560, 2055, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("lblzorva"), {8760, 4920, 1215, 255});

    static constexpr ResultRow resultRows[] = {
        {"lblbraccio", "LUNGHEZZA DEL BRACCIO in mt.: %1", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbllunghezza", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbllunghezzavert", "%1", {figure::size(2)}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    // The arm is recomputed as the frequency is typed; the second callback clears all three lines.
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
}

void frmdipoli::txtfrequenza_Change() {
    // The window holds the frequency in single precision.
    const DipoleArm a = dipoleArm(checked::single(parseLeadingNumber(txtfrequenza->text())));
    // When the calculation marks its result as not shown, all three lines are cleared together.
    if (!a.shown) return results().clear();
    ResultLines &r = results();
    // The same arm length goes to the drawing and to the line beside the frequency; the
    // inverted-vee arm is a separate figure.
    r.write("lbllunghezza", a.armM);
    r.write("lblbraccio", a.armM);
    r.write("lbllunghezzavert", a.invertedVeeM);
}

// ---------------------------------------------------------------------------
// Wire antenna a number of half waves long

frmlungharmonica::frmlungharmonica(State &) {
    design(QStringLiteral("LUNGHEZZA DI UNA ANTENNA IN ARMONICA"), 7800, 4680);

    const InputRow rows[] = {{"txtf", "lblf", "FREQUENZA IN MHz"},
                             {"txtn", "lblnumero", "NUMERO DI MEZZE ONDE"}};
    const InputRows made = makeInputRows(this, rows, blueFieldColumn(3135, 3480, 1335));
    txtf = made.field("txtf");
    txtn = made.field("txtn");
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5160, 240, 2295, 495},
                   withTip(Looks::button, QStringLiteral("abilita il calcolo")));
    // The exit button takes the default look with only a tooltip added.
    makeExitButton(this, QStringLiteral("cmdesci"), {5160, 840, 2295, 615}, {},
                   withTip({}, QStringLiteral("chiude l'applicazione")));
    makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {240, 1560, 7215, 375}, Looks::warning);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "UN' ANTENNA IN ARMONICA E'  SEMPRE UN PO'  PIU' LUNGA DEL CORRISPONDENTE NUMERO DI MEZZE "
                  "ONDE CHE LA COMPONGONO. L' ALIMENTAZIONE DEVE AVVENIRE AD 1/4 LAMBDA"),
              {240, 2280, 7215, 735}, Looks::note);
    makeCallSign(this, QStringLiteral("Label1"), {6240, 4200, 1215, 255});

    static constexpr ResultRow resultRows[] = {
        {"lbllunghezza", "L'ANTENNA E' LUNGA  %1 METRI", {figure::size(2)}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlungharmonica::cmdcalcola_Click() {
    // n is parsed before the calculation because it picks the field to blame: an n of 0.05 or less
    // points at txtn, while an n of 1 points at txtf.
    const double n = parseLeadingNumber(txtn->text());
    // The length is that of the half waves less a twentieth of one: so few
    // half waves leave no antenna. Any other length too small to build comes
    // of a frequency far too high.
    faultCursor(n <= 0.05 ? txtn : txtf);
    const HarmonicLength h = harmonicLength(parseLeadingNumber(txtf->text()), n);
    // Any verdict but Computed is refused with the missing-data message on the frequency field.
    if (h.verdict != Verdict::Computed) return refuse(txtf, Messages::missingData);
    results().write("lbllunghezza", h.metres);
}

// Adds both window types to the registry.
void registerHalfWaveDipoleWindows(FormRegistry &registry) {
    registry.add<frmdipoli>();
    registry.add<frmlungharmonica>();
}
