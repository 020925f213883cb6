/*
 * Builds three windows that size the loading coils of shortened antennas: a vertical with its coil
 * part way up, a vertical loaded at its feed point, and a dipole with a coil in each arm. Each
 * constructor lays out input rows, a schematic and result rows keyed by label name, then wires its
 * buttons. Each calculate handler parses its fields, passes them to shortVertical, baseLoaded or
 * shortDipole, turns a bad verdict into a refusal at a chosen field and otherwise writes the
 * figures under those keys. The vertical and the dipole share refuseSize for their size refusals,
 * and two of the windows open frmbobine to design the coil.
 */
#include "antennas/shortenedantennas.h"

#include "antennas/calc/shortenedantennas.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/printing.h"
#include "common/schematic.h"

namespace {
// Both messages are used only through refuseSize, so the vertical and the dipole word their size
// refusals identically.
const QString tooLong = QStringLiteral("RADIATORE PIU' LUNGO DI 1/2 LAMBDA");
const QString tooFar = QStringLiteral("DISTANZA ECCESSIVA");

// The two size refusals the vertical and the dipole share.
void refuseSize(LoadingCoilFault fault, QLineEdit *length, QLineEdit *distance) {
    // Only a Distance fault goes to the distance field. Every other fault value is reported as a
    // radiator that is too long, at the length field, both under the advice title.
    if (fault == LoadingCoilFault::Distance)
        refuse(distance, tooFar, Titles::advice);
    else
        refuse(length, tooLong, Titles::advice);
}
} // namespace

// ---------------------------------------------------------------------------
// Vertical with a loading coil part way up

frmvertaccorciata::frmvertaccorciata(State &) {
    design(QStringLiteral("ANTENNA VERTICALE ACCORCIATA"), 10200, 6720);
    // This heading sets its font explicitly instead of taking a Looks preset.
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("CALCOLO INDUTTANZA DELLA BOBINA IN ARIA"),
              {240, 120, 6000, 360},
              {.family = SansSerif, .points = 12, .bold = true, .fore = Colours::darkBlue});

    // Rows are stacked 480 apart from 720, so the four fields sit at 720, 1200, 1680 and 2160.
    const InputRow rows[] = {{"txtfrequenza", "Label6", "FREQUENZA  in MHz"},
                             {"txtdiametro", "Label5", "DIAMETRO DEL RADIATORE in mm"},
                             {"txtdistanza", "Label4", "DISTANZA BOBINA DALLA BASE in mt."},
                             {"txtlunghezza", "Label3", "LUNGHEZZA TOTALE RADIATORE in mt."}};
    // The decimal-point tooltip is part of fieldLook, so every field in the rows carries it.
    const InputRows made = makeInputRows(
        this, rows,
        {.labelLeft = 240,
         .labelWidth = 3720,
         .fieldLeft = 4020,
         .fieldWidth = 1200,
         .top = 720,
         .pitch = 480,
         .fieldHeight = 360,
         .fieldLook = withTip(Looks::field, QStringLiteral("separare i decimali con il punto"))});
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    txtdistanza = made.field("txtdistanza");
    txtlunghezza = made.field("txtlunghezza");
    makeDecimalHint(this, QStringLiteral("Label2"), {240, 2700, 4980, 255}, Looks::plainRed);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3120, 1560, 495}, Looks::prompt);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("COSTRUZIONE BOBINA"),
                   {1920, 3120, 2040, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {4080, 3120, 1140, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);

    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 4080, 6600, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblgradi"), QString(), {240, 4500, 6600, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblRR"), QString(), {240, 4920, 6600, 300}, Looks::result);

    // Radiator over ground with its coil and radials; not to scale. The
    // radiator stops above the radials' hub: the cable feeds across that
    // gap, its hot terminal on the radiator's foot and its return, below,
    // down to the hub. The length is marked on the left down to the foot,
    // the coil's value beside it on the same side, and the coil's height
    // from its centre down to the foot on the right.
    auto *drawing = new Schematic(this);
    // Worked values, with y growing downwards: hub 5160, foot 4440, feedReturn 4620, terminals
    // 7560 and coilMiddle (3120+3840)/2 = 3480. The 720 gap between foot and hub is where the feed
    // crosses.
    constexpr int x = 8040, ground = 5280, hub = ground - 120, foot = hub - 720, feedReturn = foot + 180,
                  terminals = x - 480, top = 960, coilBottom = 3840, coilTop = 3120,
                  coilMiddle = (coilTop + coilBottom) / 2, lengthLine = 6480, heightLine = 8640;
    // The radiator is drawn in two pieces, above and below the coil, so the copper coil fills the
    // span from 3120 to 3840.
    drawing->pen(Colours::darkBlue, 4).line(x, top, x, coilTop).line(x, coilBottom, x, foot);
    drawing->pen(Colours::copper, 2).coil({x, coilBottom}, {x, coilTop}, 6);
    // The hot terminal's lead meets the radiator's foot at 4440. The return terminal's lead
    // reaches x at 4620, 180 lower, then drops to the hub.
    drawing->pen(Colours::black, 2)
        .terminal({terminals, foot})
        .line(terminals + 45, foot, x, foot)
        .terminal({terminals, feedReturn})
        .line(terminals + 45, feedReturn, x, feedReturn)
        .line(x, feedReturn, x, hub);
    // Two radials fan out from the hub to (6480, 5640) and (9600, 5640), and their tips are marked
    // open just below.
    drawing->pen(Colours::darkGreen, 2).line(x, hub, 6480, ground + 360).line(x, hub, 9600, ground + 360);
    drawing->pen(Colours::black).dot({x, hub}, Schematic::TubeDotRadius);
    drawing->openEnd({x, top}, QStringLiteral("the radiator's tip"))
        .openEnd({6480, ground + 360}, QStringLiteral("a radial's tip"))
        .openEnd({9600, ground + 360}, QStringLiteral("a radial's tip"));
    {
        // The ground's surface under the radials, not a wire.
        Schematic::Sketch earth(*drawing);
        // earth lives only until the closing brace, so this line is the only thing drawn while it
        // exists.
        drawing->pen(Colours::black, 2).line(6240, ground + 480, 9840, ground + 480);
    }
    // The dotted leaders carry the tip, the coil's middle and the foot out to the two dimension
    // lines at 6480 and 8640.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(lengthLine - 60, top, x - 60, top)
        .line(x + 120, coilMiddle, heightLine + 60, coilMiddle)
        .line(x + 120, foot, heightLine + 60, foot);
    drawing->pen(Colours::black)
        .dimension(lengthLine, top, lengthLine, foot)
        .dimension(heightLine, coilMiddle, heightLine, foot);
    makeLabel(this, QStringLiteral("lbllung"), QStringLiteral("lung."), {5280, 2160, 1140, 255},
              Looks::drawnRedRight);
    // The label is centred between the coil's middle (3480) and the foot (4440): (3480+4440)/2 -
    // 128 = 3832, which puts its 255-high box about on the midpoint.
    makeLabel(this, QStringLiteral("lbldist"), QStringLiteral("dist."),
              {8760, (coilMiddle + foot) / 2 - 128, 1380, 255}, Looks::drawnRed);
    // This label spans from 6540 to 7800 (width 1260), right-aligned so the inductance reads just
    // left of the coil.
    makeLabel(this, QStringLiteral("lblind"), QString(),
              {lengthLine + 60, coilMiddle - 128, x - 240 - lengthLine, 255}, Looks::drawnRedRight);
    // The radials' length is written under the ground line.
    makeLabel(this, QStringLiteral("lblradiali"), QString(), {6840, ground + 600, 2400, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("non in scala"), {8640, 720, 1320, 255},
              {.family = SansSerif, .points = 8.25, .italic = true});
    makeCallSign(this, QStringLiteral("Label1"), {240, 6240, 1200, 255}, Looks::title);

    // The length and the coil's height on the drawing are echoed as typed.
    // A very short radiator radiates next to nothing, shown however little.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza", "INDUTTANZA in micro HENRY : %1", {figure::size(2).part().noQ(NoQ::Tuned)}},
        {"lblgradi", "LUNGHEZZA ANTENNA IN GRADI  :  %1", {figure::angle(2)}},
        {"lblRR", "RESISTENZA DI RADIAZIONE CIRCA ohm = %1", {figure::reading(2)}},
        {"lblind", "%1", {figure::size(2).part().noQ(NoQ::Tuned)}},
        {"lbldist", "%1 mt", {figure::typed()}, nullptr, Cleared::Restored},
        {"lbllung", "%1 mt", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblradiali", "radiali mt %1", {figure::size(1)}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

void frmvertaccorciata::cmdcalcola_Click() {
    // A coil so near the tip that no inductance tunes the radiator: its
    // distance is the measure to mend.
    faultCursor(txtdistanza);
    // The four values are parsed unchecked, and the verdict below reports what is missing or out
    // of size.
    const double L = parseLeadingNumber(txtlunghezza->text());
    const double height = parseLeadingNumber(txtdistanza->text());
    const double d = parseLeadingNumber(txtdiametro->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    // Only the coil's height goes through checked::single; the other three inputs reach
    // shortVertical as doubles.
    const ShortVertical v = shortVertical(L, checked::single(height), d, f);
    // Missing data is always reported at the length field, whichever input is empty.
    if (v.verdict == Verdict::MissingData) return refuse(txtlunghezza, Messages::missingData);
    // v.tooLarge says which measure went wrong, and refuseSize sends the cursor to the distance or
    // the length field accordingly.
    if (v.verdict == Verdict::TooLarge) return refuseSize(v.tooLarge, txtlunghezza, txtdistanza);
    ResultLines &r = results();
    r.write("lblinduttanza", v.microhenries);
    r.write("lblgradi", v.degrees);
    r.write("lblRR", v.radiation);
    // The same inductance fills the text line and the label beside the drawn coil.
    r.write("lblind", v.microhenries);
    // lbldist and lbllung start with fixed texts and are the only rows here marked
    // Cleared::Restored. The values parsed above are written into them.
    r.write("lbldist", height);
    r.write("lbllung", L);
    r.write("lblradiali", v.radialsM);
}

void frmvertaccorciata::cmdchiamabobine_Click() {
    // Opens frmbobine modeless, places it, then moves this window with moveTwips(180, 180), so
    // both stay open together.
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
    Forms::place(QStringLiteral("frmbobine"), 4100, 2800);
    moveTwips(180, 180);
}

// ---------------------------------------------------------------------------
// Vertical loaded at its feed point

frmAntAcc::frmAntAcc(State &) {
    design(QStringLiteral("Radiatore accorciato con carico induttivo nel punto di alimentazione"), 10080,
           6600);

    // The five input rows are made with this frame as their parent, so their coordinates count
    // from the frame's corner.
    auto *frainserimento = makeFrame(this, QStringLiteral("frainserimento"),
                                     QStringLiteral("Inserimento dati per calcolo numero spire"),
                                     {240, 240, 5760, 2880}, Looks::prompt);
    const InputRow rows[] = {
        {"txtfrequenza", "lblfrequenza", "Frequenza in MHz.", nullptr, "frequenza di utilizzo dell'antenna"},
        {"txtlunghezzarad", "lbllunghezza", "Lunghezza del radiatore in mt.", nullptr,
         "lunghezza dell'antenna che si prevede di adottare"},
        {"txtdiametrorad", "lbldiametro", "Diametro medio radiatore in cm."},
        {"txtdiametrobob", "Label2", "Diametro bobina in cm.",
         "inserire dato compatibile con la lunghezza della bobina e la sezione del filo"},
        {"txtlunghezzabob", "Label1", "Lunghezza bobina in cm.",
         "inserire dato compatibile con il diametro della bobina e la sez. del filo",
         "è preferibile sia più lunga del diametro"}};
    // Rows are stacked 500 apart from 330 inside the frame, and five of them fit within its 2880
    // height.
    const InputRows made = makeInputRows(frainserimento, rows,
                                         {.labelLeft = 160,
                                          .labelWidth = 3960,
                                          .fieldLeft = 4260,
                                          .fieldWidth = 1320,
                                          .top = 330,
                                          .pitch = 500,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtlunghezzarad = made.field("txtlunghezzarad");
    txtdiametrorad = made.field("txtdiametrorad");
    txtdiametrobob = made.field("txtdiametrobob");
    txtlunghezzabob = made.field("txtlunghezzabob");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {6240, 360, 1680, 495}, Looks::prompt);
    auto *cmdavviso = makeButton(this, QStringLiteral("cmdavviso"), QStringLiteral("AVVISO"),
                                 {8100, 360, 1680, 495}, Looks::prompt);
    auto *cmdstampa = makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("STAMPA"),
                                 {6240, 960, 1680, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdchiudi"), {8100, 960, 1680, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);

    // A short radiator with its coil at the feed point: the feed's hot
    // terminal drives the coil, its return terminal, below, goes to ground.
    auto *drawing = new Schematic(this);
    // In this drawing y grows downwards. The radiator runs from 1680 to 2400 and the coil from
    // 2400 down to 2880, where the hot terminal's lead joins it. The return terminal at 3060 drops
    // to ground at 3180.
    drawing->pen(Colours::darkBlue, 4)
        .line(8040, 1680, 8040, 2400)
        .openEnd({8040, 1680}, QStringLiteral("the radiator's tip"));
    drawing->pen(Colours::copper, 2).coil({8040, 2880}, {8040, 2400}, 4);
    drawing->pen(Colours::black, 2).terminal({7560, 2880}).line(7605, 2880, 8040, 2880);
    drawing->terminal({7560, 3060}).line(7560, 3105, 7560, 3180).ground({7560, 3180});

    const char *names[] = {"lblgradi",      "lblRR",    "lblimpedenza", "lblreattanza",
                           "lblinduttanza", "lblspire", "lblfilo",      "lblradiali"};
    // The count of 8 must match the names array. Labels are stacked 360 apart from 3360, so the
    // last one, lblradiali, sits at 3360+7*360 = 5880.
    for (int i = 0; i < 8; ++i)
        makeLabel(this, QString::fromLatin1(names[i]), QString(), {240, 3360 + i * 360, 7200, 300},
                  Looks::result);
    makeCallSign(this, QStringLiteral("Label4"), {8640, 6240, 1200, 255}, Looks::callSignRight);

    // Radiation resistance, impedance and reactance describe the radiator
    // rather than a part to build; the wire is held in single precision.
    static constexpr ResultRow resultRows[] = {
        {"lblgradi", "Gradi elettrici : %1", {figure::angle(1)}},
        {"lblRR", "Resistenza di radiazione Ohm : %1", {figure::reading(2)}},
        {"lblimpedenza", "Impedenza del radiatore Ohm : %1", {figure::reading(1)}},
        {"lblreattanza", "Reattanza induttiva bobina Ohm : %1", {figure::signedReading(1)}},
        {"lblinduttanza", "Induttanza bobina microH : %1", {figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lblspire", "numero spire occorrenti : %1", {figure::size(1)}},
        {"lblfilo", "occorrono %1 mt di filo per la bobina", {figure::size(2).single()}},
        {"lblradiali", "lunghezza radiali mt %1", {figure::size(1)}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
}

void frmAntAcc::cmdcalcola_Click() {
    // A radiator too short for its thickness has no impedance a coil can
    // tune: mended at its length, where the window's refusals all go.
    faultCursor(txtlunghezzarad);
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double diameter = parseLeadingNumber(txtdiametrorad->text());
    const double D = parseLeadingNumber(txtdiametrobob->text());
    const double l = parseLeadingNumber(txtlunghezzabob->text());
    const double H = parseLeadingNumber(txtlunghezzarad->text());
    // The values are passed in baseLoaded's order (frequency, radiator length, radiator diameter,
    // coil diameter, coil length), which differs from the order in which the fields were read.
    const BaseLoaded b = baseLoaded(f, H, diameter, D, l);
    // Only Computed reaches the writes. MissingData and OutOfRange are refused at the radiator's
    // length, and every other verdict, TooLarge included, returns with no message.
    switch (b.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtlunghezzarad, Messages::missingData);
    case Verdict::OutOfRange:
        // OutOfRange here means the radiator needs no coil, and it is shown under the advice title
        // rather than as an error.
        return refuse(txtlunghezzarad, QStringLiteral("L'ANTENNA NON RICHIEDE BOBINA"), Titles::advice);
    default:
        return;
    }
    ResultLines &r = results();
    r.write("lblgradi", b.degrees);
    r.write("lblRR", b.radiation);
    r.write("lblimpedenza", b.impedance);
    r.write("lblreattanza", b.reactance);
    // Each of the eight rows is written with its own field of the result, in the same order as the
    // labels.
    r.write("lblinduttanza", b.microhenries);
    r.write("lblspire", b.turns);
    r.write("lblfilo", b.wireM);
    r.write("lblradiali", b.radialsM);
}

void frmAntAcc::cmdavviso_Click() {
    // The advice window opens modal, unlike the coil window the other two windows open.
    Forms::open(QStringLiteral("frmavvertenza"), Mode::Modal);
}

void frmAntAcc::cmdstampa_Click() {
    // Prints an image of the window as it stands, results included.
    printWindowImage(this);
}

// ---------------------------------------------------------------------------
// Dipole with a loading coil in each arm

frmtrappolata::frmtrappolata(State &) {
    design(QStringLiteral("ANTENNE ACCORCIATE - VALORE DELL' INDUTTANZA IN RAPPORTO ALLE DIMENSIONI"), 10200,
           6360);

    // The dipole with its two coils, the feed in the middle: the coax
    // arrives at a socket beneath, its pin's lead up to the left arm and its
    // shell's to the right one, each joint with its dot a little short of
    // the arm's inner end.
    auto *drawing = new Schematic(this);
    // Worked positions: the coils span 2400 to 3000 and 7200 to 7800, and the arms' inner ends
    // stop at 5040 and 5160. The joints lie at 4920 and 5280, and the socket sits under the left
    // joint at (4920, 1920).
    constexpr int y = 1320, left = 600, right = 9600, mid = 5100, armEnd = 180, inner = 60;
    constexpr QPoint socket(mid - armEnd, 1920);
    drawing->pen(Colours::darkBlue, 3)
        .line(left, y, 2400, y)
        .line(3000, y, mid - inner, y)
        .line(mid + inner, y, 7200, y)
        .line(7800, y, right, y);
    drawing->openEnd({left, y}, QStringLiteral("the dipole's tip"))
        .openEnd({right, y}, QStringLiteral("the dipole's tip"))
        .openEnd({mid - inner, y},
                 QStringLiteral("the arm's inner end, apart from the other arm at the feed"))
        .openEnd({mid + inner, y},
                 QStringLiteral("the arm's inner end, apart from the other arm at the feed"));
    // Each coil fills the gap left in its arm's wire, 600 wide and centred 2700 from the dipole's
    // middle.
    drawing->pen(Colours::copper, 2).coil({2400, y}, {3000, y}, 4).coil({7200, y}, {7800, y}, 4);
    const QPoint shell = Schematic::coaxShell(socket, Qt::RightEdge);
    drawing->pen(Colours::black).coaxSocket(socket);
    // The pin lead rises from the socket's top straight to the left joint. The shell lead runs
    // right to 5280 and then up to the right joint.
    drawing->pen(Colours::black, 2)
        .line(socket.x(), Schematic::coaxPin(socket, Qt::TopEdge).y(), socket.x(), y)
        .polyline({shell, {mid + armEnd, shell.y()}, {mid + armEnd, y}});
    drawing->pen(Colours::black, 3).dot({mid - armEnd, y}).dot({mid + armEnd, y});
    // B spans the whole dipole from 600 to 9600. A runs from the centre (5100) to 7500, the middle
    // of the right coil ((7200+7800)/2), which matches the distance the user types as A.
    drawing->pen(Colours::black).dimension(left, 600, right, 600).dimension(mid, 2280, 7500, 2280);
    {
        // The ends of the measure A, not wires.
        Schematic::Sketch marks(*drawing);
        // Two ticks, at the centre and at the coil's middle, bound the measure A.
        drawing->line(mid, 2160, mid, 2400).line(7500, y + 120, 7500, 2400);
    }
    const QString trap = QStringLiteral("trappola di blocco");
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("L"), {2580, 900, 300, 255},
              withTip(Looks::warning, trap));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("L"), {7380, 900, 300, 255},
              withTip(Looks::warning, trap));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("  B"), {4800, 300, 600, 255},
              withTip(Looks::warning, QStringLiteral("lunghezza totale del dipolo")));
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("  A"), {6000, 2340, 600, 255},
              withTip(Looks::warning, QStringLiteral("lungh.del tratto corrispondente alla fr. più alta")));
    // Left of the socket, clear of the centre mark where A begins.
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("discesa coax"),
              {socket.x() - Schematic::CoaxShellRadius - 1740, socket.y() - 128, 1620, 255},
              withAlign(withTip(Looks::warning, QStringLiteral("discesa cavo coax ")),
                        Qt::AlignRight | Qt::AlignVCenter));
    // This label names the conductor diameter d, beside the right arm.
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("= d"), {9000, 1440, 600, 255}, Looks::warning);

    const InputRow rows[] = {
        {"txtfrequenza", "Label10", "FREQUENZA in MHz", "frequenza centro banda"},
        {"txtdiametro", "Label9", "DIAMETRO DEL CONDUTTORE in mm. (d)", "diametro del filo del dipolo"},
        {"txtdistanza", "Label8", "DISTANZA DELLA BOBINA DAL CENTRO in mt. (A)",
         "distanza centro antenna/centro bobina"},
        {"txtlunghezza", "Label7", "LUNGHEZZA TOTALE A DISPOSIZIONE in mt. (B)",
         "tratto B, lunghezza totale dipolo"}};
    // Rows are stacked 480 apart from 2880, so the four fields sit at 2880, 3360, 3840 and 4320,
    // level with the three buttons on the right.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4560,
                                          .fieldLeft = 4860,
                                          .fieldWidth = 1200,
                                          .top = 2880,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    txtdistanza = made.field("txtdistanza");
    txtlunghezza = made.field("txtlunghezza");
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {6480, 2880, 3480, 420},
                   withTip(Looks::prompt, QStringLiteral("ricava il valore dell'induttanza")));
    auto *cmdchiamabobine = makeButton(
        this, QStringLiteral("cmdchiamabobine"), QStringLiteral("COSTRUZIONE BOBINE"),
        {6480, 3420, 3480, 420}, withTip(Looks::prompt, QStringLiteral("rimanda al calcolo delle bobine")));
    makeExitButton(this, QStringLiteral("cmdesci"), {6480, 3960, 3480, 420}, QStringLiteral("E S C I"),
                   withTip(Looks::prompt, QStringLiteral("esce dall'applicazione")));
    makeDecimalHint(this, QStringLiteral("lblpuntodecimale"), {240, 4860, 6000, 255}, Looks::plainRed,
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 5340, 9720, 360}, Looks::result);
    makeCallSign(this, QStringLiteral("Label11"), {8760, 5940, 1200, 255}, Looks::callSignRight);

    // Held in single precision, rounded to its two decimals.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza",
         "L'INDUTTANZA DELLA BOBINA E' micro HENRY : %1",
         {figure::size(2).single().part().noQ(NoQ::Tuned)},
         nullptr,
         Cleared::Hidden},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

// Clears the single result line when the window loads.
void frmtrappolata::Form_Load() {
    results().clear();
}

void frmtrappolata::cmdcalcola_Click() {
    // Coils so near the ends that no inductance tunes the arms: their
    // distance is the measure to mend.
    faultCursor(txtdistanza);
    // A, B, d and f are passed to shortDipole in that order, and none of them is checked here.
    const double A = parseLeadingNumber(txtdistanza->text());
    const double B = parseLeadingNumber(txtlunghezza->text());
    const double d = parseLeadingNumber(txtdiametro->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    const ShortDipole s = shortDipole(A, B, d, f);
    // Missing data goes to the total length field, and size faults go through refuseSize just as
    // for the vertical. Any other verdict falls through to the write.
    if (s.verdict == Verdict::MissingData) return refuse(txtlunghezza, Messages::missingData);
    if (s.verdict == Verdict::TooLarge) return refuseSize(s.tooLarge, txtlunghezza, txtdistanza);
    results().write("lblinduttanza", s.microhenries);
}

void frmtrappolata::cmdchiamabobine_Click() {
    // Opens frmbobine modeless, without the placing and moving frmvertaccorciata does.
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

void registerShortenedAntennaWindows(FormRegistry &registry) {
    registry.add<frmvertaccorciata>();
    registry.add<frmAntAcc>();
    registry.add<frmtrappolata>();
}
