/*
 * Builds the L-network matching window and fills it from the frequency and the two impedances
 * typed. Four pictures are made once. The first pair has its shunt part toward the output and
 * shows for a step up; the second pair has it toward the input and shows for a step down. The
 * calculate button hands the parsed fields to lNetworks and, by its verdict, refuses, stops,
 * writes only the impedances or writes the whole design. Any edit of a field brings the
 * explanation back and clears the results through showExplanation.
 */
#include "filters/lcmatching.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/lcmatching.h"

namespace {
// Sizes are in twips. Each picture is as wide as one result column in Frame1, so the pictures at
// 720 and 4440 end where the frame, 7215 wide from 720, ends: at 7935.
constexpr int pictureWidth = 3495, pictureHeight = 2655;
// Terminal places inside a picture, 240 in from each side, since 3495 - 3255 = 240.
constexpr int lineY = 900, groundY = 2280, inputX = 240, outputX = 3255;

// One circuit picture: input at the left, output at the right, ground below.
// The series element joins the two terminals, the shunt element goes to
// ground at `shuntX`.
QWidget *picture(QWidget *parent, const QString &name, int left, bool seriesIsCapacitor, int shuntX) {
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setGeometry(twips(left, 600, pictureWidth, pictureHeight));
    auto *d = new Schematic(box, name + QStringLiteral("Schematic"));
    d->terminal({inputX, lineY}).terminal({outputX, lineY});
    d->terminal({inputX, groundY}).terminal({outputX, groundY});
    // Leads stop at the terminals' rings.
    constexpr int ring = Schematic::TerminalRadius;
    d->line(inputX + ring, groundY, outputX - ring, groundY);
    // The shunt's place decides where the series part goes. With shuntX 2640, past the middle at
    // 1747, the series part runs from the input ring to 2640. With shuntX 840 it runs from 840 to
    // the output ring. One of the two leads on the next line then has no length.
    const int seriesFrom = shuntX < pictureWidth / 2 ? shuntX : inputX + ring;
    const int seriesTo = shuntX < pictureWidth / 2 ? outputX - ring : shuntX;
    d->line(inputX + ring, lineY, seriesFrom, lineY).line(seriesTo, lineY, outputX - ring, lineY);
    if (seriesIsCapacitor) {
        d->capacitor({seriesFrom, lineY}, {seriesTo, lineY});
        d->coil({shuntX, lineY}, {shuntX, groundY});
    } else {
        d->coil({seriesFrom, lineY}, {seriesTo, lineY});
        d->capacitor({shuntX, lineY}, {shuntX, groundY});
    }
    // Junction dots at both ends of the shunt part, where it meets the line and the ground.
    d->dot({shuntX, lineY}).dot({shuntX, groundY});
    return box;
}

// Each name over its column: 29 blanks between the two going up, 27 going down.
constexpr const char *stepUpLine = "  PASSA ALTO IN SALITA                             PASSA BASSO IN SALITA";
constexpr const char *stepDownLine =
    "  PASSA ALTO IN DISCESA                           PASSA BASSO IN DISCESA";
} // namespace

frmadattatoriLC::frmadattatoriLC(State &) {
    design(QStringLiteral("ADATTATORI AD INDUTTANZA - CAPACITA'      RETI A \" L \""), 11400, 8955,
           Border::Sizable);

    // Image1 and Image3 carry a series capacitor, Image2 and Image4 a series coil. Each pair
    // shares its left edge, so the step-up and step-down versions of a network take the same
    // place.
    Image1 = picture(this, QStringLiteral("Image1"), 720, true, 2640);
    Image2 = picture(this, QStringLiteral("Image2"), 4440, false, 2640);
    Image3 = picture(this, QStringLiteral("Image3"), 720, true, 840);
    Image4 = picture(this, QStringLiteral("Image4"), 4440, false, 840);
    // The step-down pair stays hidden until a computation asks for it.
    Image3->hide();
    Image4->hide();
    const Look impedance{.bold = true, .fore = Colours::blue};
    Look impedanceRight = impedance;
    impedanceRight.align = Qt::AlignRight;
    // Each input caption starts at its picture's left edge and each output caption ends at its
    // right edge: 2280 + 1935 = 4215 = 720 + 3495.
    makeLabel(this, QStringLiteral("lblzin"), QStringLiteral("Zin"), {720, 600, 1455, 255}, impedance);
    // The output captions are right-aligned over the output end, and grow
    // leftwards to hold an impedance of a gigaohm.
    makeLabel(this, QStringLiteral("lblzout"), QStringLiteral("Zout"), {2280, 600, 1935, 255},
              impedanceRight);
    makeLabel(this, QStringLiteral("lblzin1"), QStringLiteral("Zin"), {4440, 600, 1455, 255}, impedance);
    makeLabel(this, QStringLiteral("lblzout1"), QStringLiteral("Zout"), {6000, 600, 1935, 255},
              impedanceRight);

    // The explanation takes the place of Frame1, which starts 200 twips above it. The calculate
    // button hides the explanation and an edit shows it again.
    Label1 = makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("UN TRASFORMATORE DI ADATTAMENTO PUO' ESSERE COSTITUITO DA UNA RETE AD \" L\"  "
                       "COMPOSTA DA UN CONDENSATORE E DA UNA BOBINA QUINDI DA DUE REATTANZE DI SEGNO "
                       "OPPOSTO. PUO' ESSERE IN SALITA (Zin < Zout) O IN DISCESA (Zin > Zout), PASSA "
                       "ALTO O BASSO"),
        {720, 3800, 7215, 1095}, Looks::title);
    auto *Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(720, 3600, 7215, 1815));
    Frame1->hide();
    makeLabel(Frame1, QStringLiteral("lbldescrizione"), QStringLiteral("lbldescrizione"), {0, 120, 7215, 315},
              Looks::warning);
    // Two lines each: close impedances at a low frequency give many millions
    // of picofarad, and the value then goes under its phrase.
    makeLabel(Frame1, QStringLiteral("lblc1"), QStringLiteral("lblc1"), {0, 720, 3495, 465}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lbll1"), QStringLiteral("lbll1"), {0, 1200, 3495, 465}, Looks::result);
    // The c1 and l1 lines stand under the left pictures. The c2 and l2 lines, 3720 into a frame
    // that starts at 720, stand under the right ones at 4440.
    makeLabel(Frame1, QStringLiteral("lblc2"), QStringLiteral("lblc2"), {3720, 720, 3495, 465},
              Looks::result);
    makeLabel(Frame1, QStringLiteral("lbll2"), QStringLiteral("lbll2"), {3720, 1200, 3495, 465},
              Looks::result);

    static constexpr InputRow rows[] = {
        {"txtfrequenza", "lblf", "FREQUENZA in MHz"},
        {"txtinput", "Label2", "IMPEDENZA INPUT in Ohm", "minore dell'impedenza output"},
        {"txtoutput", "Label3", "IMPEDENZA OUTPUT in Ohm", "maggiore dell'impedenza input"}};
    // Rows start at 5640 and go down 600 at a time, to 6240 and 6840. Each stands 30 twips below
    // the button beside it, at 5610, 6210 and 6810.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 720,
                                          .labelWidth = 2895,
                                          .fieldLeft = 3720,
                                          .fieldWidth = 1335,
                                          .top = 5640,
                                          .pitch = 600,
                                          .labelLook = Looks::title});
    txtfrequenza = made.field("txtfrequenza");
    txtinput = made.field("txtinput");
    txtoutput = made.field("txtoutput");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5400, 5610, 2535, 435}, Looks::title);
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("COST.BOBINE"),
                                       {5400, 6210, 2535, 435});
    makeExitButton(this, QStringLiteral("cmdesci"), {5400, 6810, 2535, 435}, QStringLiteral("E S C I"),
                   Looks::title);

    makeLabel(
        this, QStringLiteral("Label5"),
        QStringLiteral("LE PERDITE SONO DOVUTE ALLA RESISTENZA OHMICA DEL FILO DELLA BOBINA E ALLA PERDITA "
                       "DI ISOLAMENTO NEL DIELETTRICO DEL CONDENSATORE"),
        {720, 7560, 7215, 495}, {.fore = Colours::darkGreen});
    makeLabel(this, QStringLiteral("lblteoria"),
              QStringLiteral(
                  "IN GENERE L'IMPEDENZA DI UN GENERATORE DIFFERISCE DA QUELLA DELL'UTILIZZATORE O "
                  "CARICO E QUESTO FATTO IMPEDISCE UN OTTIMALE TRASFERIMENTO DELLA POTENZA.   PER IL "
                  "MASSIMO TRASFERIMENTO SUL CARICO OCCORRE CONIUGARE LE DUE IMPEDENZE PER ESEMPIO CON UN "
                  "CIRCUITO ADATTATORE \"LC\", CHE IN TEORIA NON DISSIPA, E OPERANTE AD UNA BEN PRECISA "
                  "FREQUENZA.    I RISULTATI NON SONO DIRETTAMENTE APPLICABILI NELL'IPOTESI DI UN TX "
                  "COLLEGATO ALL' ANTENNA, DOVE L'INIZIO DEL CAVO PRESENTA UNA IMPEDENZA COSTANTE ( 50 "
                  "OHM ) SOLO IN ASSENZA DI \"ROS\" , QUINDI QUASI MAI, E IL TX VEDE UN'IMPEDENZA "
                  "FORMATA DA UNA COMPONENTE RESISTIVA E UNA REATTIVA CHE VARIANO IN FUNZIONE DELLA "
                  "LUNGHEZZA DELLA LINEA DI ALIMENTAZIONE.    IN QUESTO CASO BASTERA' PREVEDERE LA "
                  "POSSIBILITA' DI RENDERE VARIABILI I VALORI DI CAPACITA'  E INDUTTANZA."),
              {8280, 600, 2655, 6135},
              {.family = SansSerif, .points = 7.5, .align = Qt::AlignHCenter | Qt::AlignTop});
    makeCallSign(this, QStringLiteral("Label4"), {9720, 8520, 1215, 255},
                 {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});

    // The networks stand in a frame that hides when they go, the lines
    // staying as they are behind it. The impedances typed stand over the
    // pictures' ends, also when no network is needed; an edit puts
    // lower-case names there.
    constexpr Cleared inFrame = Cleared::Kept;
    static constexpr ResultRow resultRows[] = {
        {"lbldescrizione", stepUpLine, {}, "step up", inFrame},
        {"lbldescrizione", stepDownLine, {}, "step down", inFrame},
        {"lblc1", "LA CAPACITA' E' %1 pF", {figure::size(1).part()}, nullptr, inFrame},
        {"lbll1", "L'INDUTTANZA E' %1\u00b5H", {figure::size(2).part()}, nullptr, inFrame},
        {"lblc2", "LA CAPACITA' E' %1 pF", {figure::size(1).part()}, nullptr, inFrame},
        {"lbll2", "L'INDUTTANZA E' %1\u00b5H", {figure::size(2).part()}, nullptr, inFrame},
        {"lblzin", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lblzout", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lblzin1", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lblzout1", "%1", {figure::typed()}, nullptr, Cleared::Kept},
    };
    declareResults(resultRows, {.frame = "Frame1"});

    // An edit of any of the three fields runs showExplanation, which clears the results computed
    // from the old values.
    onChange(this, made.fields, [this] { showExplanation(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

// Brings the explanation back and clears the results. The four impedance captions get the
// lower-case names zin and zout instead of the Zin and Zout the window opened with.
void frmadattatoriLC::showExplanation() {
    Label1->show();
    results().clear({{"lblzin", QStringLiteral("zin")},
                     {"lblzin1", QStringLiteral("zin")},
                     {"lblzout", QStringLiteral("zout")},
                     {"lblzout1", QStringLiteral("zout")}});
}

void frmadattatoriLC::cmdcalcola_Click() {
    // Gone at once, also when the data are then refused.
    Label1->hide();
    // The impedances are kept because they are written again over the pictures once the verdict
    // lets the computation through.
    const double zin = parseLeadingNumber(txtinput->text());
    const double zout = parseLeadingNumber(txtoutput->text());
    const LNetworks n = lNetworks(parseLeadingNumber(txtfrequenza->text()), zin, zout);
    // Missing data sends the user to the frequency field, the first of the three.
    if (n.verdict == Verdict::MissingData) {
        refuse(txtfrequenza, QStringLiteral("MANCANO UNO O PIU' DATI"));
        return;
    }
    // A silent verdict stops here with nothing written and the explanation already hidden.
    if (n.verdict == Verdict::Silent) return;
    ResultLines &r = results();
    // Written before the no-match check, so the typed impedances stand over both pictures also
    // when no network is needed.
    for (const char *in : {"lblzin", "lblzin1"})
        r.write(in, zin);
    for (const char *out : {"lblzout", "lblzout1"})
        r.write(out, zout);
    if (n.verdict == Verdict::NothingToDo) {
        // The networks go before the message; the impedances stay over the pictures.
        r.clear();
        refuse(txtinput, QStringLiteral("NON OCCORRE ADATTAMENTO"), QStringLiteral("AVVISO"));
        return;
    }
    // The description line is picked by key from the two rows that share lbldescrizione.
    r.write(n.stepUp ? "step up" : "step down");
    // Only the pair for the direction found shows: Image1 and Image2 for a step up, Image3 and
    // Image4 for a step down.
    Image1->setVisible(n.stepUp);
    Image2->setVisible(n.stepUp);
    Image3->setVisible(!n.stepUp);
    Image4->setVisible(!n.stepUp);
    r.designedAtQ(n.partsQ);
    // The first capacitor and inductance go to the left column, under the series-capacitor
    // pictures. The second ones go to the right column, under the series-coil pictures.
    r.write("lblc1", n.c1);
    r.write("lblc2", n.c2);
    r.write("lbll1", n.l1);
    r.write("lbll2", n.l2);
}

void frmadattatoriLC::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 3000});
}

void registerLcMatchingWindows(FormRegistry &registry) {
    registry.add<frmadattatoriLC>();
}
