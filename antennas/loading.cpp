#include "antennas/loading.h"

#include "antennas/calc/loading.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

namespace {

void openWarning() {
    Forms::open(QStringLiteral("frmavvertenza"), Mode::Modal);
}

// The two windows of linear elements share their buttons, and the drawing of
// an arm from its coaxial feed, on which each then draws its own load.
struct LinearButtons {
    QPushButton *cmdcalcola, *cmdavviso;
};
LinearButtons makeLinearButtons(Form *window) {
    auto *cmdcalcola = makeButton(window, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {6480, 240, 1800, 495}, Looks::prompt);
    auto *cmdavviso = makeButton(window, QStringLiteral("cmdavviso"), QStringLiteral("AVVISO"),
                                 {8460, 240, 1800, 495}, Looks::prompt);
    makeExitButton(window, QStringLiteral("cmdesci"), {6480, 840, 3780, 495}, QStringLiteral("E S C I"),
                   withTip(Looks::prompt, QStringLiteral("torna alla maschera principale")));
    return {cmdcalcola, cmdavviso};
}

// The cable arrives at a socket left of the feed point: the arm leaves its
// centre pin, and its shell goes down to ground, which stands for the other
// arm (not drawn, the same again) or for a vertical's ground. The cable's
// name stands on its left, where it comes in.
Schematic *drawFedArm(QWidget *window, int y, int feed, int end) {
    auto *drawing = new Schematic(window);
    const QPoint socket(feed - 240, y);
    const QPoint shell = Schematic::coaxShell(socket, Qt::BottomEdge);
    drawing->pen(Colours::black).coaxSocket(socket);
    drawing->pen(Colours::black, 2)
        .line(Schematic::coaxPin(socket, Qt::RightEdge).x(), y, feed, y)
        .line(shell.x(), shell.y(), shell.x(), shell.y() + 180)
        .ground({shell.x(), shell.y() + 180});
    drawing->pen(Colours::darkBlue, 4).line(feed, y, end, y);
    makeLabel(window, QStringLiteral("Label10"), QStringLiteral("coax"),
              {0, y - 128, socket.x() - Schematic::CoaxShellRadius - 90, 255},
              withAlign(Looks::drawnRed, Qt::AlignRight | Qt::AlignVCenter));
    return drawing;
}
} // namespace

// ---------------------------------------------------------------------------
// Capacitive top hat

frmcappello::frmcappello(State &) {
    design(QStringLiteral("CALCOLO DEL CAPPELLO CAPACITIVO IN UN RADIATORE VERTICALE"), 9960, 6240);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Inserimento dati"),
                             {240, 240, 6000, 1860}, Looks::prompt);
    const InputRow rows[] = {{"txtfrequenza", "lblfrequenza", "FREQUENZA DI LAVORO in Mhz"},
                             {"txtdiametro", "lbldiametro", "DIAMETRO MEDIO DEL RADIATORE in cm."},
                             {"txtlunghezza", "lbllunghezza", "LUNGHEZZA DEL RADIATORE VERT.in mt."}};
    const InputRows made = makeInputRows(Frame1, rows,
                                         {.labelLeft = 160,
                                          .labelWidth = 4320,
                                          .fieldLeft = 4560,
                                          .fieldWidth = 1260,
                                          .top = 330,
                                          .pitch = 500,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    txtlunghezza = made.field("txtlunghezza");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 2280, 1860, 495}, Looks::prompt);
    auto *cmdavviso = makeButton(this, QStringLiteral("cmdavviso"), QStringLiteral("AVVISO"),
                                 {2310, 2280, 1860, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {4380, 2280, 1860, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);

    // Top to bottom in the order they are worked out.
    const char *names[] = {"lblgradi",     "lblresradiazione", "lblimpedenza",
                           "lblreattanza", "lblcapacita",      "lbldiamcappello"};
    for (int i = 0; i < 6; ++i)
        makeLabel(this, QString::fromLatin1(names[i]), QString(), {240, 3000 + i * 360, 6000, 300},
                  Looks::smallResult);
    makeLabel(this, QStringLiteral("Label1"),
              QString::fromUtf8(
                  "le antenne dotate di carico capacitivo sono generalmente più efficienti rispetto a "
                  "quelle con carico induttivo ed inoltre risentono meno della diminuzione "
                  "dell'impedenza di alimentazione"),
              {240, 5280, 9480, 720},
              {.family = SansSerif, .points = 8.25, .italic = true, .fore = Colours::darkBlue});

    // The radiator with its hat of spokes and ring on top, fed at its base:
    // the cable's hot terminal on the radiator's foot, its return terminal,
    // below, down to ground. The radiator does not touch the ground. The
    // spokes, seen from the side, join the radiator at the hub and end on
    // the ring, each joint with its dot.
    auto *drawing = new Schematic(this);
    constexpr int x = 8160, foot = 4200, feedReturn = foot + 180, groundAt = 4560, terminals = x - 480;
    constexpr int hub = 1200, ringX = 1200, ringY = 300, slantX = 688, slantY = 246;
    // The ring's near side passes in front of the radiator without touching it.
    drawing->pen(Colours::darkBlue, 4).hoppingLeadDown(x, hub, foot, {hub + ringY});
    drawing->pen(Colours::darkBlue, 2)
        .line(x - ringX, hub, x + ringX, hub)
        .line(x - slantX, hub - slantY, x + slantX, hub + slantY)
        .line(x - slantX, hub + slantY, x + slantX, hub - slantY);
    {
        Schematic::ShapesConduct ring(*drawing);
        drawing->ellipse(x - ringX, hub - ringY, 2 * ringX, 2 * ringY);
    }
    drawing->dot({x, hub}, Schematic::TubeDotRadius);
    for (const QPoint end : {QPoint(-ringX, 0), QPoint(-slantX, -slantY), QPoint(-slantX, slantY)})
        drawing->dot(QPoint(x, hub) + end).dot(QPoint(x, hub) - end);
    drawing->pen(Colours::black, 2)
        .terminal({terminals, foot})
        .line(terminals + 45, foot, x, foot)
        .terminal({terminals, feedReturn})
        .line(terminals + 45, feedReturn, x, feedReturn)
        .line(x, feedReturn, x, groundAt)
        .ground({x, groundAt});
    makeLabel(this, QStringLiteral("lblc"), QString(), {8400, 1680, 1320, 255}, Looks::drawnRed);

    // Whole numbers, as the arithmetic rounds them; below one (the radiation
    // resistance of a radiator under about 18 electrical degrees) a result
    // keeps its first two digits instead of reading 0.
    static constexpr ResultRow resultRows[] = {
        {"lblgradi", "CORRISPONDE A GRADI ELETTRICI : %1", {figure::angle(0).plain()}},
        {"lblresradiazione", "RESISTENZA DI RADIAZIONE Ohm : %1", {figure::reading(0).plain()}},
        {"lblimpedenza", "IMPEDENZA DEL RADIATORE Ohm : %1", {figure::reading(0).plain()}},
        {"lblreattanza", "REATTANZA CAPACITIVA Ohm : %1", {figure::signedReading(0).plain()}},
        {"lblcapacita", "CAPACITA' RICHIESTA in pF : %1", {figure::size(0).plain().part().noQ(NoQ::Tuned)}},
        {"lbldiamcappello", "DIAMETRO DEL CAPPELLO in cm. : %1", {figure::size(0).plain()}},
        {"lblc", "%1 pF", {figure::size(0).plain().part().noQ(NoQ::Tuned)}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
}

void frmcappello::cmdcalcola_Click() {
    // A radiator too short for its thickness, or so short that its hat needs
    // more than the window can count, is mended at its length, where every
    // other refusal of the window sends the cursor too.
    faultCursor(txtlunghezza);
    const double H = parseLeadingNumber(txtlunghezza->text());
    const double d = parseLeadingNumber(txtdiametro->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    const TopHat t = topHat(f, d, H);
    if (t.verdict == Verdict::MissingData) return refuse(txtlunghezza, Messages::missingData);
    if (t.verdict != Verdict::Computed)
        return refuse(txtlunghezza, QStringLiteral("L'ANTENNA NON RICHIEDE CARICO"), Titles::advice);
    ResultLines &r = results();
    r.write("lblgradi", t.shown.degrees);
    r.write("lblresradiazione", t.shown.radiation);
    r.write("lblimpedenza", t.shown.impedance);
    r.write("lblreattanza", t.shown.reactance);
    r.write("lblcapacita", t.shown.picofarads);
    r.write("lbldiamcappello", t.shown.hatCm);
    r.write("lblc", t.shown.picofarads);
}

void frmcappello::cmdavviso_Click() {
    openWarning();
}

// ---------------------------------------------------------------------------
// Tapped base coil

frmcaricoauto::frmcaricoauto(State &) {
    design(QStringLiteral("BOBINA DI CARICO CON ADATTAMENTO DI IMPEDENZA ALLA BASE"), 10560, 6960);

    const InputRow rows[] = {{"txtf", "lblf", "FREQUENZA IN MHz :", nullptr, "per frequenze H F"},
                             {"txtlungantenna", "lbll", "LUNGHEZZA ANTENNA in mt. :", nullptr,
                              "deve essere inferiore ad 1/4 lambda"},
                             {"txtdiamant", "lbldiamant", "DIAMETRO MEDIO ANTENNA in mm. :"},
                             {"txtdiambobina", "lbldiambobina", "DIAMETRO INTERNO BOBINA in mm.", nullptr,
                              "diametro del supporto bobina"},
                             {"txtlungL1", "lbllungL1", "LUNGHEZZA TRATTO L1 in mm.", nullptr,
                              "lunghezza della bobina di adattamento impedenza"},
                             {"txtlungL2", "lbllungL2", "LUNGHEZZA TRATTO L2 in mm.", nullptr,
                              "lunghezza della bobina di carico induttivo"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3720,
                                          .fieldLeft = 4020,
                                          .fieldWidth = 1200,
                                          .top = 240,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtf = made.field("txtf");
    txtlungantenna = made.field("txtlungantenna");
    txtdiamant = made.field("txtdiamant");
    txtdiambobina = made.field("txtdiambobina");
    txtlungL1 = made.field("txtlungL1");
    txtlungL2 = made.field("txtlungL2");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3240, 1800, 495}, Looks::prompt);
    auto *cmdavvertenza = makeButton(this, QStringLiteral("cmdavvertenza"), QStringLiteral("Avvertenza"),
                                     {2160, 3240, 1800, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {4080, 3180, 1140, 615});

    makeLabel(this, QStringLiteral("lblspireL1"), QString(), {240, 4020, 6000, 300}, Looks::smallResult);
    makeLabel(this, QStringLiteral("lblspire2"), QString(), {240, 4380, 6000, 300}, Looks::smallResult);
    makeLabel(this, QStringLiteral("lblnotaspire"), QString(), {240, 4740, 6600, 600}, Looks::plainRed)
        ->hide();
    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral(
                  "NELLA PRATICA  L1 E L2 COSTITUISCONO UN'UNICA BOBINA AVENTE  LA FUNZIONE DI PORTARE TUTTO "
                  "IL SISTEMA ALLA RISONANZA MENTRE LA SOLA BOBINA L1 SERVE PER RIDURRE L'IMPEDENZA "
                  "ADATTANDOLA A QUELLA DEL CAVO COASSIALE. (AUTOTRASFORMATORE) IN FASE DI COSTRUZIONE LA L2 "
                  "ANDRA' SOVRADIMENSIONATA E L'ESATTO PUNTO DI ALIMENTAZIONE SARA' INDIVIDUATO "
                  "SPERIMENTALMENTE"),
              {240, 5400, 10080, 1320}, Looks::darkNote);

    // The radiator over the tapped coil; the cable's hot terminal arrives at
    // the tap, its return terminal, below, goes to ground. L 2 is the whole
    // coil, L 1 the part from its grounded end to the tap: their spans are
    // marked on the right, each section's name on the left.
    auto *drawing = new Schematic(this);
    constexpr int x = 8160, coilTop = 1920, tap = 2760, coilBottom = 3480, whole = x + 240, section = x + 600;
    constexpr int terminals = 6600, feedReturn = tap + 180;
    drawing->pen(Colours::darkBlue, 4)
        .line(x, 360, x, coilTop)
        .openEnd({x, 360}, QStringLiteral("the radiator's tip"));
    drawing->pen(Colours::copper, 2).coil({x, coilBottom}, {x, tap}, 4).coil({x, tap}, {x, coilTop}, 5);
    drawing->pen(Colours::black, 2)
        .line(x, coilBottom, x, 3720)
        .ground({x, 3720})
        .line(x, tap, terminals + 45, tap)
        .terminal({terminals, tap})
        .dot({x, tap})
        .terminal({terminals, feedReturn})
        .line(terminals, feedReturn + 45, terminals, feedReturn + 120)
        .ground({terminals, feedReturn + 120});
    drawing->pen(Colours::black)
        .dimension(whole, coilTop, whole, coilBottom)
        .dimension(section, tap, section, coilBottom);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Antenna"), {8400, 720, 1320, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("linea 50 ohm"), {6240, 2400, 1440, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("bobina di compens."),
              {x - 2040, 2010, 1800, 255}, withAlign(Looks::drawnRed, Qt::AlignRight | Qt::AlignTop));
    // Below the return's ground, still beside L 1.
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("bobina di adattam ."),
              {x - 2040, 3240, 1800, 255}, withAlign(Looks::drawnRed, Qt::AlignRight | Qt::AlignTop));
    makeLabel(this, QStringLiteral("lblL2"), QStringLiteral("L 2"), {whole + 90, 2190, 480, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblL1"), QStringLiteral("L 1"), {section + 90, 2990, 480, 255},
              Looks::drawnRed);

    // L 1 is the number read back from the mask's text, L 2 the mask's text.
    static constexpr ResultRow resultRows[] = {
        {"lblspireL1", "LA BOBINA L 1 E' FORMATA DA :   %1 SPIRE IN ARIA", {figure::size(1).plain()}},
        {"lblspire2", "LA BOBINA L2  E' FORMATA DA : %1 SPIRE IN ARIA", {figure::size("#,##0.#")}},
        {"lblnotaspire",
         "IL NUMERO DELLE SPIRE E' SOGGETTO A VARIAZIONI IN RELAZIONE ALLA NATURA DEL SUPPORTO DELLA "
         "BOBINA ED ALLA COSTRUZIONE DELLA STESSA",
         {},
         nullptr,
         Cleared::Hidden},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavvertenza, [this] { cmdavvertenza_Click(); });
}

void frmcaricoauto::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtf->text());
    const double D = parseLeadingNumber(txtdiambobina->text());
    const double H = parseLeadingNumber(txtlungantenna->text());
    const double diameter = parseLeadingNumber(txtdiamant->text());
    const double l1 = parseLeadingNumber(txtlungL1->text());
    const double l2 = parseLeadingNumber(txtlungL2->text());
    const TappedBaseCoil c = tappedBaseCoil(f, H, diameter, D, l1, l2);
    using Input = TappedBaseCoil::Input;
    QLineEdit *const fieldOf[] = {txtf, txtlungantenna, txtdiamant, txtdiambobina, txtlungL1, txtlungL2};
    static_assert(int(Input::Length2) == 5, "one field for each input, in the order of the enum");
    QLineEdit *const at = fieldOf[int(c.at)];
    switch (c.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(at, Messages::missingData);
    case Verdict::OutOfRange:
        return refuse(at, QStringLiteral("RADIATORE TROPPO LUNGO"), Titles::advice);
    default:
        // A radiator too thick, a section of less than a turn, a tap past
        // the coil's end: the calculation cannot be made with these sizes.
        return refuse(at, Messages::impossibleCalculation);
    }
    ResultLines &r = results();
    r.write("lblspireL1", c.turns1);
    r.write("lblspire2", c.turns2);
    r.write("lblnotaspire");
}

void frmcaricoauto::cmdavvertenza_Click() {
    openWarning();
}

// ---------------------------------------------------------------------------
// Linear loading

frmcaricolineare::frmcaricolineare(State &) {
    design(QStringLiteral("ANTENNA ACCORCIATA CON ELEMENTI A CARICO LINEARE"), 10560, 6720);

    const InputRow rows[] = {
        {"txtfrequenza", "lblfrequenza", "FREQUENZA IN MHz"},
        {"txtlunghezzabraccio", "lbllunghezzabraccio", "LUNGHEZZA DEL BRACCIO A DISPOSIZIONE in mt."}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4560,
                                          .fieldLeft = 4860,
                                          .fieldWidth = 1200,
                                          .top = 240,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtlunghezzabraccio = made.field("txtlunghezzabraccio");
    makeDecimalHint(this, QStringLiteral("Label2"), {240, 1440, 10080, 255}, Looks::plainRed,
                    QStringLiteral("PER SEPARARE  I DECIMALI USARE IL PUNTO DEL TASTIERINO NUMERICO"));
    const auto [cmdcalcola, cmdavviso] = makeLinearButtons(this);

    // One arm from its feed, the loading wire joined at its far end and
    // folded back beside it, at its spacing from the radiator: the arm's
    // span is the length available, the wire adds none to it.
    constexpr int y = 2400, feed = 960, end = 8760, back = 4440, spacing = y + 360;
    auto *drawing = drawFedArm(this, y, feed, end);
    drawing->pen(Colours::copper, 2).polyline({{end, y}, {end, spacing}, {back, spacing}});
    drawing->openEnd({back, spacing}, QStringLiteral("the loading wire's free end"));
    drawing->pen(Colours::black)
        .dimension(feed, y - 360, end, y - 360)
        .dimension(back, spacing + 360, end, spacing + 360)
        .dimension(end + 360, y, end + 360, spacing);
    makeLabel(this, QStringLiteral("lbll"), QStringLiteral("braccio"),
              {(feed + end) / 2 - 720, y - 660, 1440, 255},
              withAlign(Looks::drawnRed, Qt::AlignHCenter | Qt::AlignTop));
    makeLabel(this, QStringLiteral("lbllc"), QStringLiteral("carico"),
              {(back + end) / 2 - 720, spacing + 420, 1440, 255},
              withAlign(Looks::drawnRed, Qt::AlignHCenter | Qt::AlignTop));
    makeLabel(this, QStringLiteral("lbld"), QString(), {end + 480, y + 60, 1200, 255}, Looks::drawnRed);

    makeLabel(this, QStringLiteral("lblplung"), QString(), {240, 3600, 10080, 480}, Looks::smallResult);
    makeLabel(this, QStringLiteral("lblaccorciamento"), QString(), {240, 4140, 10080, 300},
              Looks::smallResult);
    makeLabel(this, QStringLiteral("lblcarico"), QString(), {240, 4500, 10080, 300}, Looks::smallResult);
    makeLabel(this, QStringLiteral("lblavviso"),
              QStringLiteral("LE RISULTANZE SONO DA INTENDERSI INDICATIVE"), {240, 4980, 6000, 255},
              Looks::hint);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO . "
                  "PER  PRATICITA'   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO"),
              {240, 5400, 8760, 540}, Looks::darkNote);
    makeCallSign(this, QStringLiteral("lblzorva"), {9120, 6240, 1200, 255}, Looks::callSignRight);

    // The arm is echoed as typed, the degrees as rounded; a shortening of a
    // few millimetres on a long arm is a small share of it, still shown.
    static constexpr ResultRow resultRows[] = {
        {"lblplung",
         "IL BRACCIO RISULTA RIDOTTO DA %1 mt A %2 mt PARI AL %3 % - CORRISPONDE A %4 GRADI",
         {figure::size(2), figure::typed(), figure::reading(1), figure::angle(1).plain()},
         nullptr,
         Cleared::Hidden},
        {"lblaccorciamento",
         "L'ACCORCIAMENTO E'  DI %1 mt. PARI AL %2 %",
         {figure::size(2), figure::reading(1)},
         nullptr,
         Cleared::Hidden},
        {"lblcarico",
         "IL CARICO LINEARE E' LUNGO mt. %1 CIRCA - LA DISTANZA DAL RADIATORE NON E' CRITICA",
         {figure::size(2)},
         nullptr,
         Cleared::Hidden},
        {"lbll", "%1 mt", {figure::typed()}, nullptr, Cleared::Hidden},
        {"lbllc", "%1 mt", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbld", "%1 cm.", {figure::wholeSize(Whole::Down).plain()}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows).clearedBy(made.fields);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
}

void frmcaricolineare::cmdcalcola_Click() {
    const double A = parseLeadingNumber(txtlunghezzabraccio->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    const LinearLoading l = linearLoading(f, A);
    if (l.verdict != Verdict::Computed)
        return refuse(txtlunghezzabraccio, l.verdict == Verdict::MissingData
                                               ? Messages::missingData
                                               : QStringLiteral("BRACCIO TROPPO LUNGO O TROPPO CORTO"));
    ResultLines &r = results();
    r.write("lblplung", {l.quarter, A, l.armPercent, l.degrees});
    r.write("lblaccorciamento", {l.shortening, l.shorteningPercent});
    r.write("lblcarico", l.wireM);
    r.write("lbll", A);
    r.write("lbllc", l.wireM);
    r.write("lbld", l.spacingCm);
}

void frmcaricolineare::cmdavviso_Click() {
    openWarning();
}

// ---------------------------------------------------------------------------
// Trap of linear elements

frmtrappolalineare::frmtrappolalineare(State &) {
    static constexpr const char *spacingMark = "5 cm.";
    static constexpr const char *constructionNote =
        "LA DISTANZA DAL RADIATORE E'  50 mm.   -  LA SEZIONE DELL' ELEMENTO LINEARE E' 2-3 mm-  IL "
        "CONDENSATORE  DI TIPO COASSIALE DOVE DEVE POTER SCORRERE PER LA TARATURA";
    design(QStringLiteral("ANTENNA CON TRAPPOLA AD ELEMENTI LINEARI"), 10560, 7200);

    const InputRow rows[] = {{"txtf1", "Label8", "FREQUENZA  PIU'  ALTA in MHz"},
                             {"txtf2", "Label9", "FREQUENZA PIU'  BASSA IN MHz"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3600,
                                          .fieldLeft = 3900,
                                          .fieldWidth = 1200,
                                          .top = 240,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtf1 = made.field("txtf1");
    txtf2 = made.field("txtf2");
    const auto [cmdcalcola, cmdavviso] = makeLinearButtons(this);

    // The arm from its feed: first section, the trap of a linear element
    // beside the conductor, then the extension. The radiator runs on under
    // the trap, and the coaxial capacitor joins the linear element's end
    // back to it: the radiator's stretch, the element and the capacitor make
    // one loop, which at its resonance stops the current between the trap's
    // two joints. Broken under the capacitor, the element and the capacitor
    // would stand in series instead and pass that current on.
    constexpr int y = 2520, feed = 960, trap = 4560, trapEnd = 6360, end = 9960;
    auto *drawing = drawFedArm(this, y, feed, end);
    // The coaxial capacitor is drawn as the capacitor it is, between the
    // linear element's end and the radiator.
    drawing->pen(Colours::copper, 2).polyline({{trap, y}, {trap, y - 300}, {trapEnd, y - 300}});
    drawing->pen(Colours::black, 2).capacitor({trapEnd, y - 300}, {trapEnd, y});
    // The trap's wire and the capacitor's lead meet the radiator at joints
    // of three leads.
    drawing->pen(Colours::black, 3).dot({trap, y}).dot({trapEnd, y});
    drawing->openEnd({end, y}, QStringLiteral("the arm's tip"));
    drawing->pen(Colours::black)
        .dimension(feed, y + 300, trap, y + 300)
        .dimension(trap, y - 600, trapEnd, y - 600)
        .dimension(trapEnd, y + 300, end, y + 300)
        .dimension(6720, y - 300, 6720, y);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("punto di alimentazione radiatore"),
              {240, y - 540, 3600, 255}, Looks::drawnRed);
    makeLabel(this, QStringLiteral("lbla"), QString(), {2160, y + 360, 1440, 255}, Looks::drawnRed)->hide();
    makeLabel(this, QStringLiteral("lblll"), QString(), {4860, y - 900, 1440, 255}, Looks::drawnRed)->hide();
    makeLabel(this, QStringLiteral("lblb"), QString(), {7560, y + 360, 1440, 255}, Looks::drawnRed)->hide();
    makeLabel(this, QStringLiteral("lbls"), QString::fromLatin1(spacingMark), {6840, y - 300, 840, 255},
              Looks::drawnRed)
        ->hide();

    const char *lines[] = {"lbllambda1", "lbllambda2", "lbll", "lblc"};
    for (int i = 0; i < 4; ++i)
        makeLabel(this, QString::fromLatin1(lines[i]), QString(), {240, 3480 + i * 360, 10080, 300},
                  Looks::smallResult);
    makeLabel(this, QStringLiteral("lbldistanza"), QString::fromLatin1(constructionNote),
              {240, 5040, 10080, 480}, {.family = SansSerif, .points = 8.25, .fore = Colours::darkGreen})
        ->hide();
    makeLabel(this, QStringLiteral("lblavviso"),
              QStringLiteral("LE RISULTANZE SONO DA INTENDERSI INDICATIVE"), {240, 5640, 6000, 255},
              Looks::hint);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral(
            "IL PROCEDIMENTO PUO' ESSERE APPLICATO TANTO AD UN RADIATORE VERTICALE CHE AD UN DIPOLO DI "
            "CUI,  PER PRATICITA',   VIENE RAPPRESENTATO SOLO UN BRACCIO;  L' ALTRO SI INTENDE IDENTICO"),
        {240, 6000, 8760, 540}, Looks::darkNote);
    makeCallSign(this, QStringLiteral("lblzorva"), {9120, 6720, 1200, 255}, Looks::callSignRight);

    // Each section and the trap as rounded, the capacitance in whole picofarads.
    static constexpr ResultRow resultRows[] = {
        {"lbllambda1", "IL PRIMO TRATTO E' LUNGO CIRCA mt.  %1", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbllambda2",
         "IL SECONDO TRATTO E' LUNGO CIRCA mt.  %1",
         {figure::size(2)},
         nullptr,
         Cleared::Hidden},
        {"lbll", "LA TRAPPOLA E'  LUNGA CIRCA cm.  %1", {figure::size(1).part()}, nullptr, Cleared::Hidden},
        {"lblll", "%1 cm.", {figure::size(1).part()}, nullptr, Cleared::Hidden},
        {"lblc",
         "LA CAPACITA'  COASSIALE E' CIRCA pF %1",
         {figure::size(0).plain().part().noQ(NoQ::Tuned)},
         nullptr,
         Cleared::Hidden},
        {"lbla", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lblb", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        // The spacing and the construction note come with the first design and stay.
        {"lbls", spacingMark, {}, nullptr, Cleared::Kept},
        {"lbldistanza", constructionNote, {}, nullptr, Cleared::Kept},
    };
    declareResults(resultRows).clearedBy(made.fields);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdavviso, [this] { cmdavviso_Click(); });
}

void frmtrappolalineare::cmdcalcola_Click() {
    const double f1 = parseLeadingNumber(txtf1->text());
    const double f2 = parseLeadingNumber(txtf2->text());
    const LinearTrap t = linearTrap(f1, f2);
    if (t.verdict != Verdict::Computed)
        return refuse(txtf1, t.verdict == Verdict::MissingData
                                 ? Messages::missingData
                                 : QStringLiteral("FREQUENZE TROPPO VICINE O ERRATE"));
    ResultLines &r = results();
    for (const char *line : {"lbllambda1", "lbla"})
        r.write(line, t.section1);
    for (const char *line : {"lbllambda2", "lblb"})
        r.write(line, t.section2);
    for (const char *line : {"lbll", "lblll"})
        r.write(line, t.trapCm);
    r.write("lblc", t.picofarads);
    r.write("lbls");
    r.write("lbldistanza");
}

void frmtrappolalineare::cmdavviso_Click() {
    openWarning();
}

void registerLoadingWindows(FormRegistry &registry) {
    registry.add<frmcappello>();
    registry.add<frmcaricoauto>();
    registry.add<frmcaricolineare>();
    registry.add<frmtrappolalineare>();
}
