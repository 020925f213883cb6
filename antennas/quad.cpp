#include "antennas/quad.h"

#include "antennas/calc/quad.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

// ---------------------------------------------------------------------------
// Single square loop

frmloopquadrato::frmloopquadrato(State &) {
    design(QStringLiteral("LOOP QUADRO         DIMENSIONAMENTO"), 9600, 6480);

    // The square with its side marked, fed at the middle of the lower side.
    auto *drawing = new Schematic(this);
    constexpr int left = 960, right = 4080, top = 480, bottom = 3600, feed = (left + right) / 2;
    drawing->pen(Colours::darkBlue, 4)
        .polyline({{feed - 60, bottom},
                   {left, bottom},
                   {left, top},
                   {right, top},
                   {right, bottom},
                   {feed + 60, bottom}});
    drawing->pen(Colours::black, 2)
        .line(feed - 60, bottom, feed - 60, 4080)
        .line(feed + 60, bottom, feed + 60, 4080);
    // The two feed leads end on the adapter's box, where the cable to the
    // station takes over.
    drawing->fill(QColor(60, 60, 60)).rect(feed - 120, 4080, 240, 480).fill(QColor());
    drawing->part(Circuit::Kind::Other, QStringLiteral("coax adapter"),
                  {{QStringLiteral("a"), {feed - 60, 4080}}, {QStringLiteral("b"), {feed + 60, 4080}}});
    drawing->pen(Colours::black).dimension(4440, top, 4440, bottom);
    makeLabel(this, QStringLiteral("lbllato"), QString(), {4560, 1920, 1320, 255}, Looks::drawnRed)->hide();
    makeLabel(this, QStringLiteral("lbladattatore"), QStringLiteral("adattatore coax"),
              {feed + 240, 4080, 1800, 255}, Looks::drawnRed);

    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("FREQUENZA IN MHz"), {6000, 540, 2040, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {8100, 480, 1200, 360}, Looks::field);
    auto *cmdadattatori = makeButton(this, QStringLiteral("cmdadattatori"), QStringLiteral("ADATTATORI"),
                                     {6000, 1080, 1560, 420}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {7740, 1080, 1560, 420}, QStringLiteral("E S C I"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("lblperimetro"), QString(), {6000, 1800, 3360, 300}, Looks::smallResult);

    // The notes on the matching section, hidden until its lengths show.
    static constexpr const char *sectionNote =
        "OCCORRE ADATTARE L'IMPEDENZA DI 50 OHM DEL CAVO CON QUELLA DEL PUNTO DI ALIMENTAZIONE CHE E'  CIRCA "
        "110 - 140 OHM, UTILIZZANDO UNO SPEZZONE DI CAVO A UN QUARTO D'ONDA A 75 OHM, SE IL FATTORE DI "
        "VELOCITA' E' 0.66 LA SUA LUNGHEZZA E' PARI A METRI:";
    static constexpr const char *factorNote =
        "SE IL FATTORE DI VELOCITA'  E'  0.8 LA LUNGHEZZA E'  PARI A METRI :";
    static constexpr const char *gammaNote = "PUO' ESSERE UTILIZZATO ANCHE UN ADATTATORE A GAMMA MATCH";
    makeLabel(this, QStringLiteral("Label2"), QString::fromLatin1(sectionNote), {240, 4980, 7920, 780},
              Looks::darkNote)
        ->hide();
    makeLabel(this, QStringLiteral("lblout066"), QString(), {8220, 5520, 1140, 255}, Looks::smallResult);
    makeLabel(this, QStringLiteral("Label4"), QString::fromLatin1(factorNote), {240, 5820, 7920, 255},
              Looks::darkNote)
        ->hide();
    makeLabel(this, QStringLiteral("lblout08"), QString(), {8220, 5820, 1140, 255}, Looks::smallResult);
    makeLabel(this, QStringLiteral("Label3"), QString::fromLatin1(gammaNote), {240, 6120, 7920, 255},
              Looks::darkNote)
        ->hide();

    // Every line hides with no frequency, the notes with the lengths they introduce.
    static constexpr ResultRow resultRows[] = {
        {"lbllato", "%1 mt", {figure::size(3)}, nullptr, Cleared::Hidden},
        // Four sides of three decimals: plain, and never in exponent form when small.
        {"lblperimetro", "IL PERIMETRO E' DI %1 mt", {figure::size(3).plain()}, nullptr, Cleared::Hidden},
        {"lblout066", "%1", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lblout08", "%1", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"Label2", sectionNote, {}, nullptr, Cleared::Hidden},
        {"Label4", factorNote, {}, nullptr, Cleared::Hidden},
        {"Label3", gammaNote, {}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
    onClick(this, cmdadattatori, [this] { cmdadattatori_Click(); });
}

void frmloopquadrato::emptyResults() {
    results().clear();
}

void frmloopquadrato::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const QuadLoop q = quadLoop(f);
    ResultLines &r = results();
    r.write("lbllato", q.sideM);
    r.write("lblperimetro", q.perimeterM);
    r.write("lblout066", q.section066);
    r.write("lblout08", q.section08);
    r.write("Label2");
    r.write("Label4");
    r.write("Label3");
}

void frmloopquadrato::cmdadattatori_Click() {
    moveTwips(200, 200);
    Forms::open(QStringLiteral("frmadattatori"), Mode::Modeless);
}

// ---------------------------------------------------------------------------
// Two-element quad

frmquad2elementi::frmquad2elementi(State &) {
    design(QStringLiteral("ANTENNA QUAD A DUE ELEMENTI"), 10560, 6960);

    // Two squares in perspective: the reflector behind, the radiator in front.
    // They are not joined: where the reflector passes behind the radiator it
    // hops it.
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::darkGreen, 3)
        .polyline({{3000, 360}, {6600, 360}, {6600, 3240}})
        .hoppingLead(3000, 6600, 3240, {5880})
        .hoppingLeadDown(3000, 360, 3240, {1080});
    // The radiator is a closed loop: the gamma match feeds it without a cut.
    drawing->pen(Colours::darkBlue, 4)
        .polyline({{2280, 1080}, {5880, 1080}, {5880, 3960}, {2280, 3960}, {2280, 1080}});
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(2280, 1080, 3000, 360)
        .line(5880, 1080, 6600, 360)
        .line(5880, 3960, 6600, 3240);
    // The gamma rod beside the lower side, strapped to it at its far end.
    // The cable arrives at a socket below: its shell's lead goes to the
    // middle of the side, its pin's comes up through the variable capacitor
    // whose value and cable the window gives, and hops the side to the rod's
    // near end.
    constexpr int side = 3960, rodY = 3840, shield = 3960, centre = 4440, strap = 5280, capTop = 4080;
    constexpr QPoint socket(centre, 4860);
    const QPoint shell = Schematic::coaxShell(socket, Qt::LeftEdge);
    drawing->pen(Colours::red, 3).line(centre, rodY, strap, rodY).line(strap, rodY, strap, side);
    drawing->pen(Colours::black).coaxSocket(socket);
    drawing->pen(Colours::black, 2)
        .polyline({{shield, side}, {shield, shell.y()}, shell})
        .hoppingLeadDown(centre, rodY, capTop, {side})
        .variableCapacitor({centre, capTop}, Schematic::coaxPin(socket, Qt::TopEdge));
    drawing->dot({shield, side}, Schematic::TubeDotRadius).dot({strap, side}, Schematic::TubeDotRadius);
    drawing->pen(Colours::black)
        .dimension(1920, 1080, 1920, 3960)
        .dimension(6960, 360, 6960, 3240)
        .dimension(5880, 4320, 6600, 3600);
    makeLabel(this, QStringLiteral("lbllradiatore"), QStringLiteral("LATO"), {600, 2400, 1260, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lbllriflettore"), QStringLiteral("LATO"), {7080, 1680, 1260, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lbls"), QStringLiteral("SPAZIATURA"), {6480, 4020, 1440, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("RIFLETTORE"), {4320, 120, 1440, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("RADIATORE"), {3360, 1200, 1440, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("COAX"),
              {centre + Schematic::CoaxShellRadius + 120, socket.y() - 128, 600, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("GAMMA"), {4860, 3540, 840, 255}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA IN MHz"), {7800, 4440, 2640, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {7800, 4740, 1200, 360}, Looks::field);
    makeExitButton(this, QStringLiteral("cmdesci"), {9120, 4740, 1200, 360}, QStringLiteral("E S C I"),
                   Looks::prompt);

    // Rows of two lines each, a little apart, so that the long notes read
    // whole and one row does not run into the next.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" COSTRUZIONE GAMMA  MATCH "),
                             {240, 5160, 10080, 1740}, Looks::prompt);
    const char *left[] = {"lbllunghezza", "lbldistanza", "lblstub"};
    const char *right[] = {"lblpf", "lbldiametri", "lblcavo"};
    QLabel *l[3], *r[3];
    for (int i = 0; i < 3; ++i) {
        l[i] = makeLabel(Frame1, QString::fromLatin1(left[i]), QString(), {120, 300 + i * 480, 4920, 420},
                         Looks::smallResult);
        r[i] = makeLabel(Frame1, QString::fromLatin1(right[i]), QString(), {5160, 300 + i * 480, 4800, 420},
                         Looks::smallResult);
    }
    for (QLabel *label : {l[2], r[2]})
        label->setFont([] {
            QFont f = QFont(SansSerif);
            f.setPointSizeF(7.5);
            f.setBold(true);
            return f;
        }());
    Frame1->hide();

    // The gamma match's whole numbers are kept in 16 bits, halves to even.
    static constexpr ResultRow resultRows[] = {
        {"lbllradiatore", "%1 mt", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbllriflettore", "%1 mt", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbls", "%1 mt", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbllunghezza", "LA LUNGHEZZA DEL GAMMA E' cm. %1", {figure::size(1).part()}},
        {"lbldistanza", "LA DISTANZA DEL GAMMA E' cm %1", {figure::size(1).part()}},
        {"lblpf",
         "OCCORRE UNA CAPACITA' DI CIRCA pF  %1",
         {figure::wholeSize().plain().part().noQ(NoQ::Tuned)}},
        {"lblcavo",
         "USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. %1",
         {figure::wholeSize().plain().part()}},
        {"lbldiametri", "IL DIAMETRO DEL GAMMA E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE"},
        {"lblstub",
         "OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA %1 cm PER OTTIMIZZARE IL RAPPORTO A/R",
         {figure::wholeSize().plain().part()}},
    };
    declareResults(resultRows, {.frame = "Frame1"});

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
}

void frmquad2elementi::emptyResults() {
    results().clear();
}

void frmquad2elementi::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const TwoElementQuad q = twoElementQuad(f);
    // Too low a frequency to build, perhaps one still being typed: nothing
    // shown and no message, as for no frequency at all.
    if (q.verdict != Verdict::Computed) return emptyResults();
    ResultLines &r = results();
    r.write("lbllradiatore", q.radiatorSide);
    r.write("lbllriflettore", q.reflectorSide);
    r.write("lbls", q.spacing);
    r.write("lbllunghezza", q.gammaCm);
    r.write("lbldistanza", q.gammaSpacingCm);
    r.write("lblpf", q.capacitorPf);
    r.write("lblcavo", q.cableCm);
    r.write("lbldiametri");
    r.write("lblstub", q.stubCm);
}

void registerQuadWindows(FormRegistry &registry) {
    registry.add<frmloopquadrato>();
    registry.add<frmquad2elementi>();
}
