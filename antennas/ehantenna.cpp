/*
 * Builds the two EH antenna calculators on the shared EhWindow base, which supplies the cylinder
 * labels and printing: a standard version with two coils and two capacitors, and a STAR version
 * with source, tuning and phasing coils. Each constructor draws the feed socket and the two
 * cylinders through the helpers in the anonymous namespace, then adds its own network, dimension
 * lines, input rows and result rows keyed by label name. CALCOLA reads each field's leading number
 * and passes the numbers to ehStandard or ehStar. It refuses on a bad verdict and otherwise writes
 * the figures; the STAR window also keeps its result frames hidden until the first calculation.
 */
#include "antennas/ehantenna.h"

#include "antennas/calc/ehantenna.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/printing.h"
#include "common/schematic.h"

namespace {
// The title used by both windows for the missing-data refusal; the STAR window's
// impossible-calculation refusal passes no title.
const QString attention = QStringLiteral("  ATTENZIONE");

// The coaxial socket both versions are fed from. The signal leaves its pin
// upwards for the networks; its shell goes down to ground.
constexpr QPoint socket(600, 1560);
// The height of the line both networks start on: the socket's pin is drawn up to it, and each
// network begins at x 600 on it.
constexpr int rail = 1200;

// Socket and the two cylinders, as both versions draw them.
void drawCylinders(Schematic &s) {
    s.pen(Colours::black, 2).coaxSocket(socket);
    // The shell leaves the socket's bottom edge and runs down to earth, 360 below the socket's
    // centre, where the ground symbol goes.
    const QPoint shell = Schematic::coaxShell(socket, Qt::BottomEdge), earth = socket + QPoint(0, 360);
    s.line(shell.x(), shell.y(), earth.x(), earth.y()).ground(earth);
    const QPoint pin = Schematic::coaxPin(socket, Qt::TopEdge);
    s.line(pin.x(), pin.y(), pin.x(), rail);
    // The lower cylinder runs from x 4920 to 7320 and the upper from 7920 to 10320, each 420 tall,
    // leaving a 600 gap between them; the fill is set back to an empty QColor after both.
    s.fill(QColor(200, 200, 210)).rect(4920, 1020, 2400, 420).rect(7920, 1020, 2400, 420).fill(QColor());
    // Each cylinder is fed where its lead meets it: the lower one at its end,
    // the upper one from above.
    s.part(Circuit::Kind::Antenna, QStringLiteral("lower cylinder"),
           {{QStringLiteral("feed"), {4920, 1200}}});
    // These are the points the networks end on: a line along the rail to x 4920 for the lower
    // cylinder, and a line down from y 480 to 9120,1020 for the upper one.
    s.part(Circuit::Kind::Antenna, QStringLiteral("upper cylinder"),
           {{QStringLiteral("feed"), {9120, 1020}}});
}

// The cylinders' lengths, the spacing between them and their diameter.
void dimensionCylinders(Schematic &s) {
    // Three dimensions along y 1620 give the lower length, the gap and the upper length, and a
    // fourth at x 10500 gives the diameter; lbll, lbldd, lbll2 and lbld are placed under or beside
    // these in that order.
    s.pen(Colours::black)
        .dimension(4920, 1620, 7320, 1620)
        .dimension(7320, 1620, 7920, 1620)
        .dimension(7920, 1620, 10320, 1620)
        .dimension(10500, 1020, 10500, 1440);
}
} // namespace

// Only the gap label's rectangle differs between the two versions, so each passes its own: 720
// wide for the standard window and 960 for STAR.
void EhWindow::makeCylinderLabels(TwipRect spacing) {
    // Over the upper cylinder, right of the wire that comes down to it.
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("cilindro superiore"), {9300, 660, 1920, 255},
              Looks::plainRed);
    makeLabel(this, QStringLiteral("lbll"), QString(), {5520, 1740, 1200, 255},
              withTip(Looks::drawn, QStringLiteral("cilindro inferiore")));
    makeLabel(this, QStringLiteral("lbldd"), QString(), spacing, Looks::drawn);
    makeLabel(this, QStringLiteral("lbll2"), QString(), {8520, 1740, 1200, 255},
              withTip(Looks::drawn, QStringLiteral("cilindro superiore")));
    makeLabel(this, QStringLiteral("lbld"), QString(), {10620, 1140, 840, 255}, Looks::drawn);
}

// The page as the user sees it, without the buttons.
void EhWindow::cmdstampa_Click() {
    // Only the three buttons held by EhWindow are left out of the print, and each constructor
    // assigns all three before connecting the print button.
    printWindowImage(this, {cmdcalcola, cmdesci, cmdstampa});
}

// ---------------------------------------------------------------------------
// Standard version

frmEH::frmEH(State &) {
    design(QStringLiteral(" ANTENNA    E H     versione standard   PROGRAMMA DI CALCOLO TEORICO"), 11520,
           8760);

    auto *drawing = new Schematic(this);
    drawCylinders(*drawing);
    // Starting from the rail at x 600, L1 is a five-turn coil from 900 to 2100, C1 drops from 2400
    // to ground, and L2 runs from 2700 to 3900 before the line goes on to the lower cylinder at
    // 4920. C2 branches up at 4320 to y 480, and that line runs across and down to the upper
    // cylinder's feed. The two dots mark the junctions.
    drawing->pen(Colours::black, 2)
        .line(600, 1200, 900, 1200)
        .coil({900, 1200}, {2100, 1200}, 5)
        .line(2100, 1200, 2700, 1200)
        .capacitor({2400, 1200}, {2400, 1920})
        .ground({2400, 1920})
        .dot({2400, 1200})
        .coil({2700, 1200}, {3900, 1200}, 5)
        .line(3900, 1200, 4920, 1200)
        .capacitor({4320, 1200}, {4320, 480})
        .dot({4320, 1200})
        .line(4320, 480, 9120, 480)
        .line(9120, 480, 9120, 1020);
    dimensionCylinders(*drawing);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("coax"), {870, 1440, 600, 255}, Looks::plainRed);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("L 1"), {1320, 780, 600, 255},
              withTip(Looks::plainRed, QStringLiteral("bobina inferiore")));
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("C 1"), {2700, 1440, 600, 255}, Looks::plainRed);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("L 2"), {3120, 780, 600, 255},
              withTip(Looks::plainRed, QStringLiteral("bobina superiore")));
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("C 2"), {4620, 720, 600, 255}, Looks::plainRed);
    makeCylinderLabels({7260, 1740, 720, 255});

    // Each row gives a field name, a label name, a caption and tip text; the third row carries one
    // text more than the others.
    const InputRow rows[] = {{"txtfrequenza", "Label12", "FREQUENZA in MHz", "inserisci frequenza"},
                             {"txtdiametro", "Label13", "DIAMETRO TUBO in cm", "diametro del tubo in cm."},
                             {"txtlbobina", "Label14", "LUNGHEZZA BOBINA in cm",
                              "assegna lunghezza alla bobina", "lunghezza presumibile singola bobina"}};
    // Rows start at y 2400 and step by 480, so the fields sit at 2400, 2880 and 3360, above the
    // result column that starts at 3900.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 2640,
                                          .fieldLeft = 2940,
                                          .fieldWidth = 1200,
                                          .top = 2400,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    txtlbobina = made.field("txtlbobina");
    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                            {4500, 2400, 1920, 495}, Looks::prompt);
    cmdstampa = makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("S T A M P A"),
                           {6600, 2400, 1920, 495}, Looks::prompt);
    cmdesci = makeExitButton(this, QStringLiteral("cmdesci"), {8700, 2340, 1080, 615});

    // The loop count of 12 must match this array. Each label sits 330 below the one before it,
    // starting at y 3900. The last one, lbltensione1, holds two figures and is 480 tall instead of
    // 315, so it ends at 3900 + 11*330 + 480 = 8010, above Label11 at 8100.
    const char *column[] = {"lbldiametro", "lbllunghezza", "lbldistanza", "lblc1",
                            "lblc2",       "lblhl1",       "lblhl2",      "lblimpedenza1",
                            "lblanticipo", "lblxc1",       "lblxl1",      "lbltensione1"};
    for (int i = 0; i < 12; ++i)
        makeLabel(this, QString::fromLatin1(column[i]), QString(),
                  {240, 3900 + i * 330, 7320, i == 11 ? 480 : 315}, Looks::drawn);

    const QString sameInductance =
        QStringLiteral("a parità d'induttanza le bobine possono essere diversamente realizzate");
    // The right-hand column holds the current and the two coil descriptions; the coil labels are
    // 720 tall to fit three figures each.
    makeLabel(this, QStringLiteral("lblcorrente"), QString(), {7800, 3960, 3480, 480}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblspireL1"), QString(), {7800, 4560, 3480, 720},
              withTip(Looks::drawn, sameInductance));
    makeLabel(this, QStringLiteral("lblspireL2"), QString(), {7800, 5400, 3480, 720},
              withTip(Looks::drawn, sameInductance));
    // The two notes come with the first design and stay.
    makeLabel(this, QStringLiteral("Label8"), QString(), {7800, 6240, 3480, 960}, Looks::hint)->hide();
    makeLabel(this, QStringLiteral("Label10"), QString(), {7800, 7260, 3480, 480}, Looks::hint)->hide();
    makeLabel(
        this, QStringLiteral("Label11"),
        QStringLiteral("LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN FASE DI "
                       "REALIZZAZIONE PRATICA"),
        {240, 8100, 7320, 420}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label6"), {10200, 8340, 1080, 255}, Looks::callSignRight);

    // The diameter and the coil's sizes are echoed as typed; the cylinders'
    // length is the diameter times 3.14, shown with the digits a typed
    // diameter in tenths of a millimetre gives it.
    static constexpr Figure cylinder = figure::size(4).plain();
    // The coil's sizes typed in centimetres, converted to millimetres with every digit.
    static constexpr Figure millimetres = figure::size(0).exact();
    static constexpr ResultRow resultRows[] = {
        {"lbldiametro", "IL DIAMETRO DEL TUBO E' %1 cm.", {figure::typed()}},
        {"lbllunghezza", "LA LUNGHEZZA DI OGNI CILINDRO E' %1 cm.", {cylinder}},
        // The cylinders stand one diameter apart: a distance worked out, with every digit.
        {"lbldistanza", "LA DISTANZA DEI DUE CILINDRI E' %1 cm.", {figure::size(0).exact()}},
        {"lblc1", "IL CONDENSATORE  C 1 HA UNA CAPACITA' DI %1 pF", {figure::size(1).part()}},
        {"lblc2", "IL CONDENSATORE  C 2 HA UNA CAPACITA' DI %1 pF", {figure::size(1).part()}},
        {"lblhl1", "LA BOBINA  L 1  HA UN' INDUTTANZA DI %1 uH", {figure::size(1).part()}},
        {"lblhl2", "LA BOBINA  L 2  HA UN' INDUTTANZA DI %1 uH", {figure::size(1).part()}},
        {"lblimpedenza1", "IMPEDENZA TOTALE DELLA RETE  L1/C1:  %1 Ohm ", {figure::reading(2)}},
        {"lblanticipo", "LA CORRENTE E' %1 SULLA TENSIONE DI GRADI : %2", {figure::word(), figure::angle(2)}},
        {"lblxc1", "REATTANZA CAPACITIVA. di C1: %1", {figure::signedReading(2)}},
        {"lblxl1", "REATTANZA INDUTTIVA. di L1: %1", {figure::signedReading(2)}},
        {"lbltensione1",
         "APPLICANDO 100 WATT LA TENSIONE SULLE BOBINE E'  %1 Volt, IN OPPOSIZIONE AI %2 Volt SUI COND.",
         {figure::reading(1), figure::reading(1)}},
        {"lblcorrente", "APPLICANDO 100 WATT LA CORRENTE E' = %1 Amp.", {figure::reading(2)}},
        {"lblspireL1",
         "LA BOBINA L 1 E' COMPOSTA DA %1 SPIRE SU UNA LUNGHEZZA DI mm. %2 E UN DIAMETRO DI mm %3",
         {figure::size("#0.#"), millimetres, millimetres}},
        // Rounded through the same mask, then held in single precision.
        {"lblspireL2",
         "LA BOBINA L 2 E' COMPOSTA DA %1 SPIRE SU UNA LUNGHEZZA DI mm. %2 E UN DIAMETRO DI mm %3",
         {figure::size(1).single(), millimetres, millimetres}},
        {"lbll", "%1", {cylinder}},
        {"lbll2", "%1", {cylinder}},
        {"lbld", "%1", {figure::typed()}},
        {"lbldd", "%1", {figure::size(0).exact()}},
        {"Label8",
         "LE RETI  L 1/C 1 e L2/C2  NON POSSONO ESSERE RISONANTI ALTRIMENTI LE REATTANZE UGUALI SI "
         "ANNULLEREBBERO  E  IMPEDENZA E  SFASAMENTO SAREBBERO =   ZERO ",
         {},
         nullptr,
         Cleared::Hidden},
        {"Label10", "SI SUPPONE UNA RESISTENZA DI PERDITA DI 0.2 OHM", {}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
}

// Any verdict other than Computed refuses at the frequency field with missing data; otherwise
// every row is written, with the two fixed notes last.
void frmEH::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double D = parseLeadingNumber(txtdiametro->text());
    const double coil = parseLeadingNumber(txtlbobina->text());
    const EhStandard r = ehStandard(f, D, coil);
    if (r.verdict != Verdict::Computed) return refuse(txtfrequenza, Messages::missingData, attention);
    ResultLines &w = results();
    // currentLeads picks the word: true gives IN ANTICIPO and false gives IN RITARDO, and the
    // phase angle fills %2.
    w.write("lblanticipo", {r.currentLeads ? "IN ANTICIPO" : "IN RITARDO", r.phaseDegrees});
    w.write("lbltensione1", {r.coilVolts, r.capacitorVolts});
    w.write("lblimpedenza1", r.impedance);
    // r.q is handed to the result lines before C1, C2, L1 and L2, the four rows whose figures are
    // marked part().
    w.designedAtQ(r.q);
    w.write("lblc1", r.c1);
    w.write("lblc2", r.c2);
    w.write("lblhl1", r.l1);
    w.write("lblhl2", r.l2);
    // The typed diameter feeds four rows: the tube's diameter, the cylinders' spacing, which
    // equals it, and the two drawing labels, each in its own row's format.
    for (const char *line : {"lbldiametro", "lbldistanza", "lbld", "lbldd"})
        w.write(line, D);
    for (const char *line : {"lbllunghezza", "lbll", "lbll2"})
        w.write(line, r.cylinderCm);
    w.write("lblxc1", r.xc);
    w.write("lblxl1", r.xl);
    w.write("lblcorrente", r.current);
    // Both coils share one length and one coil diameter; only their turn counts differ.
    w.write("lblspireL1", {r.turns1, r.coilMm, r.coilDiameterMm});
    w.write("lblspireL2", {r.turns2, r.coilMm, r.coilDiameterMm});
    // Writing a row with no figures puts up its fixed text; these two notes were hidden at
    // construction and declared Cleared::Hidden.
    w.write("Label8");
    w.write("Label10");
}

// ---------------------------------------------------------------------------
// STAR version

frmEHstar::frmEHstar(State &) {
    design(QStringLiteral(" ANTENNA    E H     versione STAR     PROGRAMMA DI CALCOLO TEORICO"), 12000, 8760);

    auto *drawing = new Schematic(this);
    drawCylinders(*drawing);
    // Starting from the rail at 600, the three-turn source coil runs from 780 to 1380 and is
    // grounded at its right end. The nine-turn tuning coil runs from 1860 to 3660 and is grounded
    // at its left end; no wire joins 1380 to 1860. From 3660 the three-turn phasing coil goes on
    // to the lower cylinder at 4920, and a branch climbs to y 480 and runs across to the upper
    // cylinder's feed.
    drawing->pen(Colours::copper, 2)
        .coil({780, 1200}, {1380, 1200}, 3)
        .line(600, 1200, 780, 1200)
        .line(1380, 1200, 1380, 1920)
        .ground({1380, 1920})
        .coil({1860, 1200}, {3660, 1200}, 9)
        .line(1860, 1200, 1860, 1920)
        .ground({1860, 1920})
        .line(3660, 1200, 4020, 1200)
        .coil({4020, 1200}, {4620, 1200}, 3)
        .line(4620, 1200, 4920, 1200)
        .line(3660, 1200, 3660, 480)
        .line(3660, 480, 9120, 480)
        .line(9120, 480, 9120, 1020);
    // Marks the junction at 3660, where the tuning coil's end meets both the phasing coil and the
    // upper branch.
    drawing->pen(Colours::black).dot({3660, 1200});
    dimensionCylinders(*drawing);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("coax"), {870, 1440, 480, 255}, Looks::plainRed);
    makeLabel(this, QStringLiteral("lblsurce"), QStringLiteral("source coil"), {660, 780, 1200, 255},
              Looks::plainRed);
    makeLabel(this, QStringLiteral("lbltuning"), QStringLiteral("tuning coil"), {2280, 780, 1200, 255},
              Looks::plainRed);
    makeLabel(this, QStringLiteral("lblphasing"), QStringLiteral("phasing coil"), {3780, 1440, 1200, 255},
              Looks::plainRed);
    makeCylinderLabels({7140, 1740, 960, 255});

    // Two columns of three rows, the second 4200 twips to the right of the first.
    const InputRow left[] = {{"txtfrequenza", "Label12", "frequenza in MHz", "inserisci frequenza"},
                             {"txtdiametro", "Label13", "diametro dei cilindri in mm",
                              "determina la larghezza di banda", "determina la larghezza di banda"},
                             {"txtratio", "Label14", "rapporto lunghezza diametro", "normalmente da 5 a 12",
                              "normalmente da 5 a 12"}};
    const InputRow right[] = {
        {"txtsezfilo", "Label2", "diametro filo tuning in mm", " 2 - 3  mm"},
        {"txtspaziatura", "Label3", "passo delle spire tuning coil in mm.", "MISURATO DA CRESTA A CRESTA"},
        {"txtdiametrobobina", "Label4", "diametro della tuning c. in mm",
         "può differire dal diametro dei cilindri"}};
    // Left mutable because, once the left column is made, its two left edges are shifted and the
    // same layout is reused for the right column.
    RowLayout inputs{.labelLeft = 240,
                     .labelWidth = 3000,
                     .fieldLeft = 3300,
                     .fieldWidth = 1020,
                     .top = 2400,
                     .pitch = 480,
                     .fieldHeight = 360};
    const auto leftFields = makeInputRows(this, left, inputs).fields;
    inputs.labelLeft += 4200;
    inputs.fieldLeft += 4200;
    const auto rightFields = makeInputRows(this, right, inputs).fields;
    // fields come back in the order of the row arrays, so indices 0 to 2 match frequency, diameter
    // and ratio on the left, and wire, pitch and coil diameter on the right; reordering a row
    // array means changing these indices too.
    txtfrequenza = leftFields[0];
    txtdiametro = leftFields[1];
    txtratio = leftFields[2];
    txtsezfilo = rightFields[0];
    txtspaziatura = rightFields[1];
    txtdiametrobobina = rightFields[2];

    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                            {8820, 2400, 1380, 420}, Looks::prompt);
    cmdstampa = makeButton(this, QStringLiteral("cmdstampa"), QStringLiteral("S T A M P A"),
                           {10320, 2400, 1440, 420}, Looks::prompt);
    auto *cmdawg = makeButton(this, QStringLiteral("cmdawg"), QStringLiteral("Conversioni AWG"),
                              {8820, 2880, 2940, 420}, Looks::prompt);
    cmdesci = makeExitButton(this, QStringLiteral("cmdesci"), {8820, 3360, 1380, 600});

    // Shown until the first CALCOLA, it lies across the top of the result area at y 4080, where
    // the first two frames begin, and it is hidden when the frames are shown.
    lblfantasma = makeLabel(
        this, QStringLiteral("lblfantasma"),
        QStringLiteral("LE DIMENSIONI DEVONO ESSERE INSERITE IN MILLIMETRI - USARE IL PUNTO PER I DECIMALI"),
        {360, 4080, 11280, 300}, Looks::warning);

    const char *titles[] = {"PARAMETRI CILINDRI", "PARAMETRI TUNING COIL  -  SINTONIA ",
                            "PARAMETRI PHASING COIL  -  DISACCOPPIAMENTO ", "PARAMETRI GENERALI",
                            "PARAMETRI SOURCE COIL  -  ALIMENTAZIONE "};
    const TwipRect places[] = {{240, 4080, 5760, 1860},
                               {6120, 4080, 5640, 1860},
                               {240, 6000, 5760, 660},
                               {6120, 6000, 5640, 900},
                               {240, 6720, 5760, 1140}};
    // Titles and places pair up by index; every frame stays hidden until cmdcalcola_Click shows
    // them all.
    for (int i = 0; i < 5; ++i) {
        frames[i] = makeFrame(this, QStringLiteral("Frame%1").arg(i + 1), QString::fromLatin1(titles[i]),
                              places[i], Looks::prompt);
        frames[i]->hide();
    }
    // Stacks label rows inside a frame from y 300 in steps of 300, each 255 tall. Frame1's five
    // rows end at 1500 + 255 = 1755, inside its height of 1860; Frame3's single row ends at 555 of
    // 660, and Frame4's two rows at 855 of 900.
    auto column = [&](QWidget *frame, std::initializer_list<const char *> names, int width) {
        int top = 300;
        for (const char *name : names) {
            makeLabel(frame, QString::fromLatin1(name), QString(), {120, top, width, 255}, Looks::drawn);
            top += 300;
        }
    };
    column(frames[0], {"lbllunghezza", "lbldistanza", "lblxc", "lblc", "lblctot"}, 5520);
    column(frames[1], {"lbluHtuning", "lblspiretuning", "lbllungbobina", "lbllungfilo", "lblresperdita"},
           5400);
    column(frames[2], {"lblphasingcoil"}, 5520);
    column(frames[3], {"lbllarghbanda", "lblefficienza"}, 5400);
    makeLabel(frames[4], QStringLiteral("Label5"), QString(), {120, 240, 5520, 840}, Looks::note)->hide();

    makeLabel(
        this, QStringLiteral("Label8"),
        QStringLiteral("IL PASSO DELLE SPIRE NON PUO' ESSERE INFERIORE  AL  DIAMETRO  DEL  FILO  E COINCIDE  "
                       "QUANDO  SONO  SERRATE"),
        {6120, 6960, 4200, 660}, Looks::prompt);
    // Two wire sections and the pitch between their crests.
    drawing->pen(Colours::copper, 2)
        .fill(Colours::copper)
        .circle(10800, 7200, 150)
        .circle(11280, 7200, 150)
        .fill(QColor());
    drawing->pen(Colours::black).dimension(10800, 7500, 11280, 7500);
    makeLabel(this, QStringLiteral("Label11"), QString(), {240, 7920, 10080, 540}, Looks::hint)->hide();
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral(" ZORVA"), {10560, 8400, 1200, 255},
              Looks::callSignRight);

    // The cylinders' diameter on the drawing is the one held to a tenth of a
    // millimetre, in centimetres. Reactance, bandwidth, Q, loss and
    // efficiency tell how the antenna works, not a part to build.
    static constexpr Figure length = figure::size(1), diameter = figure::size(2).plain();
    static constexpr ResultRow resultRows[] = {
        {"lbllunghezza", "LA LUNGHEZZA DI OGNI CILINDRO E' %1 cm.", {length}},
        {"lbldistanza", "LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO"},
        {"lblxc", "LA REATTANZA CAPACITIVA DEI CILINDRI E'  %1 Ohms", {figure::signedReading(1)}},
        {"lblc", "LA CAPACITA' TRA I CILINDRI E'  %1 pF", {figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lblctot", "LA CAPACITA' TOTALE E'  %1 pF", {figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lbllarghbanda",
         "BANDWIDTH  +/- 3 dB %1 KHz con un Q = %2",
         {figure::reading(1), figure::reading(1)}},
        {"lbluHtuning", "L'INDUTTANZA DELLA TUNING COIL E'  %1 µH", {figure::size(1).part().noQ(NoQ::Tuned)}},
        {"lblspiretuning", "LA TUNING COIL E' FORMATA DA  %1 SPIRE", {figure::size(1)}},
        {"lbllungbobina", "LA TUNING COIL E' LUNGA %1 mm", {figure::size(1)}},
        {"lbllungfilo", "OCCORRONO %1 mt DI FILO", {figure::sizeDefault()}},
        {"lblresperdita", "LA RESISTENZA DI PERDITA E' %1  Ohms", {figure::reading(2)}},
        {"lblphasingcoil",
         "OCCORRONO %1 cm DI FILO PER %2 SPIRE SERRATE",
         {figure::size(1), figure::size(1).plain()}},
        {"lblefficienza",
         "IL RENDIMENTO E' CIRCA DEL %1  % PARI A %2 dB",
         {figure::reading(2), figure::level(3)}},
        {"lbll", "%1", {length}},
        {"lbll2", "%1", {length}},
        {"lbld", "%1", {diameter}},
        {"lbldd", "%1 cm", {diameter}},
        {"Label5",
         "L'induttanza della bobina dipende in gran parte  dalle  capacità parassite della rete, "
         "partendo da ca. 5 spire poste a 1/2 diametro di distanza dalla t.coil individuare "
         "sperimentalmente l'esatto numero",
         {},
         nullptr,
         Cleared::Hidden},
        {"Label11",
         "A COSTRUZIONE AVVENUTA VERIFICARE CHE LA LUNGHEZZA DELLA TUNING COIL CORRISPONDA .     "
         "IN OGNI CASO LE RISULTANZE SONO  DA CONSIDERARSI TEORICHE E SOGGETTE A VARIAZIONI IN SEDE DI "
         "TARATURA",
         {},
         nullptr,
         Cleared::Hidden},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdstampa, [this] { cmdstampa_Click(); });
    onClick(this, cmdawg, [this] { cmdawg_Click(); });
}

void frmEHstar::Form_Load() {
    // Puts lblfantasma at the top-left 360, 4080 in twips, the same place it was given at
    // construction.
    lblfantasma->move(twips(360, 4080, 0, 0).topLeft());
}

void frmEHstar::cmdcalcola_Click() {
    // The warning is hidden and the frames are shown before any input is checked, so a refused
    // calculation still leaves the frames up.
    lblfantasma->hide();
    for (QGroupBox *frame : frames)
        frame->show();
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double D = parseLeadingNumber(txtdiametro->text());
    const double k = parseLeadingNumber(txtratio->text());
    const double w = parseLeadingNumber(txtsezfilo->text());
    const double p = parseLeadingNumber(txtspaziatura->text());
    const double dc = parseLeadingNumber(txtdiametrobobina->text());
    // A wire as thick as the cylinders leaves no stray capacitance: the wire is the measure to mend.
    if (w >= D) faultCursor(txtsezfilo);
    const EhStar r = ehStar(f, D, k, w, p, dc);
    // The window's own note says so: the pitch cannot be smaller than the wire.
    if (r.verdict == Verdict::Inverted) return refuse(txtspaziatura, Messages::impossibleCalculation);
    if (r.verdict != Verdict::Computed) return refuse(txtfrequenza, Messages::missingData, attention);
    ResultLines &out = results();
    for (const char *line : {"lbllunghezza", "lbll", "lbll2"})
        out.write(line, r.cylinderCm);
    out.write("lbld", r.diameterCm);
    out.write("lbldd", r.diameterCm);
    // Written with no figure, because its text already states that the spacing equals the
    // diameter.
    out.write("lbldistanza");
    out.write("lblxc", r.reactance);
    out.write("lblc", r.cylinderPf);
    out.write("lblctot", r.totalPf);
    // Bandwidth fills %1 and Q fills %2 of the same row, in that order.
    out.write("lbllarghbanda", {r.bandwidthKhz, r.q});
    out.write("lbluHtuning", r.microhenries);
    out.write("lblspiretuning", r.turns);
    out.write("lbllungbobina", r.coilLengthMm);
    out.write("lbllungfilo", r.wireM);
    out.write("lblresperdita", r.lossOhm);
    out.write("lblphasingcoil", {r.phasingWireCm, r.phasingTurns});
    out.write("lblefficienza", {r.efficiency, r.decibels});
    out.write("Label5");
    out.write("Label11");
}

// Opens the frmawg window through openCompanion with the two point values given here.
void frmEHstar::cmdawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 2800});
}

// Adds the standard and STAR windows to the registry by type.
void registerEhAntennaWindows(FormRegistry &registry) {
    registry.add<frmEH>();
    registry.add<frmEHstar>();
}
