#include "antennas/verticals.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/schematic.h"

namespace {
// The advice on the elements' diameter, one line for each band of frequency.
constexpr ResultRow adviceRows[] = {
    {"lbldiametro", "FREQUENZA TROPPO ALTA PER QUESTO TIPO D'ANTENNA", {}, "troppo alta"},
    {"lbldiametro", "IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10 mm.", {}, "10 mm"},
    {"lbldiametro", "IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10/15 mm.", {}, "10/15 mm"},
    {"lbldiametro", "IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 25 mm.", {}, "25 mm"},
    {"lbldiametro", "FREQUENZA TROPPO BASSA PER QUESTO TIPO D'ANTENNA", {}, "troppo bassa"},
};

const char *adviceKey(DiameterAdvice advice) {
    switch (advice) {
    case DiameterAdvice::TooHigh:
        return adviceRows[0].key;
    case DiameterAdvice::Mm10:
        return adviceRows[1].key;
    case DiameterAdvice::Mm10To15:
        return adviceRows[2].key;
    case DiameterAdvice::Mm25:
        return adviceRows[3].key;
    case DiameterAdvice::TooLow:
        break;
    }
    return adviceRows[4].key;
}

// The lines of the 5/8's table, each band's text a line of its own.
constexpr const char *fiveEighthsLines[] = {"lblaltezza", "lblradiale", "lblradiatore",
                                            "lblradiali", "lblbobina",  "lblcarico"};
constexpr const char *fiveEighthsKeys[3][6] = {
    {"lblaltezza 0", "lblradiale 0", "lblradiatore 0", "lblradiali 0", "lblbobina 0", "lblcarico 0"},
    {"lblaltezza 1", "lblradiale 1", "lblradiatore 1", "lblradiali 1", "lblbobina 1", "lblcarico 1"},
    {"lblaltezza 2", "lblradiale 2", "lblradiatore 2", "lblradiali 2", "lblbobina 2", "lblcarico 2"},
};
} // namespace

// ---------------------------------------------------------------------------
// 5/8-wave vertical

frmantenna58::frmantenna58(State &) {
    design(QStringLiteral("  ANTENNA VERTICALE 5/8 LAMBDA"), 9120, 5760);

    // The band comes first in the tab order: "50 Mcs" takes the opening focus.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Banda"), {240, 240, 2400, 1440},
                             withTip(Looks::prompt, QStringLiteral("selezionare una frequenza")));
    Option1.add(Frame1, 0, QStringLiteral("50 Mcs"), {240, 300, 1920, 300}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("145 Mcs"), {240, 660, 1920, 300}, Looks::prompt);
    Option1.add(Frame1, 2, QStringLiteral("433 Mcs"), {240, 1020, 1920, 300}, Looks::prompt);

    // Radiator on its base coil over four radials. The cable feeds across
    // the gap between the coil's lower end and the radials' hub: its hot
    // terminal on the coil, its return terminal, below, down to the hub.
    auto *drawing = new Schematic(this);
    constexpr int x = 6600, coilTop = 2280, coilBottom = 3000, feedReturn = coilBottom + 180, hub = 3720;
    constexpr int terminals = x - 480;
    drawing->pen(Colours::darkBlue, 4).line(x, 360, x, coilTop);
    drawing->pen(Colours::copper, 2).coil({x, coilBottom}, {x, coilTop}, 5);
    drawing->pen(Colours::black, 2)
        .terminal({terminals, coilBottom})
        .line(terminals + 45, coilBottom, x, coilBottom)
        .terminal({terminals, feedReturn})
        .line(terminals + 45, feedReturn, x, feedReturn)
        .line(x, feedReturn, x, hub);
    drawing->pen(Colours::darkGreen, 3)
        .line(x, hub, 4560, hub + 600)
        .line(x, hub, 8640, hub + 600)
        .line(x, hub, 5400, hub + 240)
        .line(x, hub, 7800, hub + 240);
    drawing->pen(Colours::black).dot({x, hub}, Schematic::TubeDotRadius);
    drawing->openEnd({x, 360}, QStringLiteral("the radiator's tip"));
    for (const QPoint tip :
         {QPoint(4560, hub + 600), QPoint(8640, hub + 600), QPoint(5400, hub + 240), QPoint(7800, hub + 240)})
        drawing->openEnd(tip, QStringLiteral("a radial's tip"));
    drawing->dimension(7200, 360, 7200, coilTop);
    makeLabel(this, QStringLiteral("lblaltezza"), QStringLiteral("radiatore"), {7320, 1200, 1560, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblcarico"), QStringLiteral("bobina"),
              {5280, (coilTop + coilBottom) / 2 - 128, 1200, 255}, Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblradiale"), QStringLiteral("radiali"), {7680, hub + 600, 1320, 255},
              Looks::drawnRed);

    makeLabel(this, QStringLiteral("lblradiatore"), QString(), {240, 1920, 4200, 300}, Looks::smallResult);
    makeLabel(this, QStringLiteral("lblradiali"), QString(), {240, 2280, 4200, 300}, Looks::smallResult);
    makeLabel(this, QStringLiteral("lblbobina"), QString(), {240, 2640, 4200, 480}, Looks::smallResult);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("IN  FASE  DI  REALIZZAZIONE  AGIRE SULLA LUNGHEZZA DEL RADIATORE PER  IL  MIGLIOR  "
                       "ADATTAMENTO"),
        {240, 4680, 6600, 480}, Looks::darkNote);
    makeExitButton(this, QStringLiteral("cmdesci"), {240, 3480, 1800, 420}, QStringLiteral("E S C I"),
                   Looks::prompt);

    // Each band's fixed construction data; nothing clears them.
    std::vector<ResultRow> resultRows;
    for (std::size_t band = 0; band < antenna58Table().size(); ++band) {
        const Antenna58Row &row = antenna58Table()[band];
        const char *texts[] = {row.altezza, row.radiale, row.radiatore, row.radiali, row.bobina, row.carico};
        for (int line = 0; line < 6; ++line)
            resultRows.push_back(
                {fiveEighthsLines[line], texts[line], {}, fiveEighthsKeys[band][line], Cleared::Kept});
    }
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
}

void frmantenna58::Option1_Click(int index) {
    for (const char *key : fiveEighthsKeys[index])
        results().write(key);
}

// ---------------------------------------------------------------------------
// Collinear of coaxial sections

frmantcollineare::frmantcollineare(State &state) : st(state) {
    design(QStringLiteral("ANTENNA VERTICALE COLLINEARE IN CAVO COASSIALE"), 9120, 6720);

    // The cable comes first in the tab order: 50 ohm takes the opening focus.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("  IMPEDENZA CAVO "),
                             {240, 240, 3600, 1080}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("IMPEDENZA 50 OHM"), {240, 300, 3120, 300}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("IMPEDENZA 75 OHM"), {240, 660, 3120, 300}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("FREQUENZA IN MHz :"), {240, 1620, 2160, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2460, 1560, 1380, 360},
                             withTip(Looks::field, QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO")));
    makeExitButton(this, QStringLiteral("cmdesci"), {240, 2160, 1800, 420}, QStringLiteral("E S C I"),
                   Looks::prompt);

    // Five sections stacked from the top, the balun and the feed line below.
    // At each joint the inner conductor of one section goes to the shield of
    // the next and the other way round: the two crossing leads do not touch,
    // so one hops the other.
    auto *drawing = new Schematic(this);
    constexpr int x = 6000, apart = 180, balunTop = 5100;
    const int tops[] = {240, 1200, 1920, 3360, 4080, balunTop};
    for (int i = 0; i < 5; ++i) {
        const int from = i > 0 ? tops[i] + apart : tops[i] + 60, to = i < 4 ? tops[i + 1] - apart : balunTop;
        drawing->pen(Colours::darkBlue, 5).line(x - apart, from, x - apart, to);
        drawing->pen(Colours::black, 1).line(x + apart, from, x + apart, to);
        if (i > 0) drawing->pen(Colours::black, 1).hoppingCross({x, tops[i]}, apart);
    }
    for (const int conductor : {x - apart, x + apart})
        drawing->openEnd({conductor, tops[0] + 60},
                         QStringLiteral("the top section's end, open at the aerial's tip"));
    drawing->fill(QColor(90, 90, 90)).rect(x - 270, balunTop, 540, 300).fill(QColor());
    drawing->part(Circuit::Kind::Balun, QStringLiteral("balun"),
                  {{QStringLiteral("balanced a"), {x - apart, balunTop}},
                   {QStringLiteral("balanced b"), {x + apart, balunTop}},
                   {QStringLiteral("centre"), {x - 120, balunTop + 300}},
                   {QStringLiteral("shield"), {x + 180, balunTop + 300}}});
    // The downlead leaves the balun from a socket beneath it: the pin's lead
    // goes straight up to the balun, the shell's up beside it.
    const int balunBottom = balunTop + 300;
    const QPoint socket(x - 120, balunBottom + 540);
    const QPoint shell = Schematic::coaxShell(socket, Qt::RightEdge);
    drawing->pen(Colours::black).coaxSocket(socket);
    drawing->pen(Colours::black, 2)
        .line(socket.x(), balunBottom, socket.x(), Schematic::coaxPin(socket, Qt::TopEdge).y())
        .polyline({shell, {x + 180, shell.y()}, {x + 180, balunBottom}});
    const char *names[] = {"lbla", "lblb", "lblc", "lbld", "lble"};
    for (int i = 0; i < 5; ++i)
        makeLabel(this, QString::fromLatin1(names[i]), QString(),
                  {x + 300, (tops[i] + tops[i + 1]) / 2 - 128, 1440, 255}, Looks::drawnRed)
            ->hide();
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("BALUN"), {x + 420, 5130, 960, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("DISCESA"),
              {x - 1440, socket.y() - 128, 1080, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbldiscesa"), QString(), {x + 300, socket.y() - 128, 1200, 255},
              Looks::drawnRed);
    lblhelp = makeLabel(this, QStringLiteral("lblhelp"), QString(), {240, 2880, 3600, 720}, Looks::hint);
    lblhelp->hide();
    makeCallSign(this, QStringLiteral("Label4"), {240, 6240, 1200, 255}, Looks::title);

    // The sections from the top down; the cable's impedance stays with the
    // chosen option, and the note once shown until the window closes.
    static constexpr ResultRow resultRows[] = {
        {"lbla", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lblb", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lblc", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lbld", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lble", "%1 cm.", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lbldiscesa", " 50 OHM", {}, "50 ohm", Cleared::Kept},
        {"lbldiscesa", " 75 OHM", {}, "75 ohm", Cleared::Kept},
        {"lblhelp",
         "I TERMINALI DELLE CONNESSIONI DEVONO ESSERE TENUTI  ESTREMAMENTE CORTI",
         {},
         nullptr,
         Cleared::Hidden},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
}

void frmantcollineare::Option1_Click(int index) {
    txtfrequenza->setText(QString());
    emptyResults();
    st.fattore = index == 0 ? 0.66f : 0.8f;
    results().write(index == 0 ? "50 ohm" : "75 ohm");
}

void frmantcollineare::emptyResults() {
    const bool noted = lblhelp->isVisibleTo(this);
    results().clear();
    if (noted) results().write("lblhelp");
}

void frmantcollineare::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const Collinear c = collinear(f, st.fattore);
    ResultLines &r = results();
    r.write("lbla", c.a);
    r.write("lblb", c.b);
    r.write("lblc", c.c);
    r.write("lbld", c.d);
    r.write("lble", c.e);
    r.write("lblhelp");
}

// ---------------------------------------------------------------------------
// J and slim-jim verticals

EndFedWindow::EndFedWindow(EndFedConstants constants) : k(constants) {
    // The frequency is the first control of the tab order.
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {4440, 780, 1320, 360},
                             withTip(Looks::field, QStringLiteral("separare i decimali con il punto")));
    makeExitButton(this, QStringLiteral("cmdesci"), {6000, 780, 1680, 360}, QStringLiteral("E S C I"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("lblaltezza"), QStringLiteral("radiatore"), {60, 2280, 1200, 255},
              Looks::drawnRedRight);
    makeLabel(this, QStringLiteral("lbllinea"), QStringLiteral("linea"), {2880, 3720, 1200, 255},
              Looks::drawnRed);
    lbldist = makeLabel(this, QStringLiteral("lbldist"), QString(), {2760, 4380, 1200, 255}, Looks::drawnRed);
    lbldiametro = makeLabel(this, QStringLiteral("lbldiametro"), QString(), {4440, 1440, 3720, 480},
                            Looks::smallResult);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
}

void EndFedWindow::declareEndFedResults(std::span<const ResultRow> distances) {
    // Cleared, the drawing names its parts as at opening and no advice is
    // given: nothing of an earlier frequency stays, and no length of 0 is
    // shown as if it were one. Whole centimetres for radiator and line.
    std::vector<ResultRow> rows = {
        {"lblaltezza", "%1 cm.", {figure::size(0).plain()}, nullptr, Cleared::Restored},
        {"lbllinea", "%1cm. ", {figure::size(0).plain()}, nullptr, Cleared::Restored},
    };
    rows.insert(rows.end(), distances.begin(), distances.end());
    rows.insert(rows.end(), std::begin(adviceRows), std::end(adviceRows));
    declareResults(rows);
}

void EndFedWindow::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return results().clear();
    const EndFedVertical v = endFedVertical(k.radiator, k.line, f);
    // Lengths beyond whole 16-bit centimetres belong to frequencies far too
    // low, often a value still being typed ("0.5" before "0.55"): say so in
    // the advice line, quietly, and show no lengths.
    if (v.verdict != Verdict::Computed) return adviceOnly(DiameterAdvice::TooLow);
    const DiameterAdvice advice = diameterAdvice(f, k.lowest);
    ResultLines &r = results();
    r.write(adviceKey(advice));
    // Far above the band (a frequency typed in kHz) the lengths are
    // fractions of a centimetre, shown as such beside the advice.
    try {
        r.write("lblaltezza", v.radiatorCm);
        r.write("lbllinea", v.lineCm);
        writeDistances(f);
    } catch (const ArithmeticFault &) {
        // Smaller than any part: the advice that the frequency is too high
        // stays, as the too-low one does, and no length is shown.
        adviceOnly(advice);
    }
}

void EndFedWindow::adviceOnly(DiameterAdvice advice) {
    emptyLengths();
    results().write(adviceKey(advice));
}

void EndFedWindow::emptyLengths() {
    results().clear({{"lblaltezza", QString()}, {"lbllinea", QString()}});
}

namespace {
// The cable's socket stands between the two conductors at the height of the
// tap: its pin to the radiator on the left, its shell to the line or stub on
// the right, both leads level, so the one height marked is where both are
// joined. The height above the base is marked on the right where nothing
// else stands.
constexpr int feedExtension = 2880, feedDimension = 3300;
void drawVerticalFeed(Schematic &s, int radiator, int stub, int tap, int base) {
    const QPoint socket((radiator + stub) / 2, tap);
    s.pen(Colours::black).coaxSocket(socket);
    s.pen(Colours::black, 2)
        .line(radiator, tap, Schematic::coaxPin(socket, Qt::LeftEdge).x(), tap)
        .line(Schematic::coaxShell(socket, Qt::RightEdge).x(), tap, stub, tap);
    s.dot({radiator, tap}, Schematic::TubeDotRadius).dot({stub, tap}, Schematic::TubeDotRadius);
    s.pen(Colours::black, 1, Qt::DotLine)
        .line(feedExtension, tap, feedDimension + 60, tap)
        .line(feedExtension, base, feedDimension + 60, base);
    s.pen(Colours::black).dimension(feedDimension, tap, feedDimension, base);
}

// The drawing both J windows share: radiator, quarter-wave line joined at the
// base, and the coaxial feed tapped across them. Each length has its own
// dimension, its value beside it.
void drawJ(QWidget *window, bool shortedBase) {
    auto *drawing = new Schematic(window);
    constexpr int radiator = 1800, line = 2520, top = 480, lineTop = 3240, base = 5040, tap = 4560;
    drawing->pen(Colours::darkBlue, 4).line(radiator, top, radiator, base).line(line, lineTop, line, base);
    if (shortedBase)
        drawing->line(radiator, base, line, base);
    else
        drawing->line(radiator, base, 2040, base).line(2280, base, line, base);
    drawVerticalFeed(*drawing, radiator, line, tap, base);
    drawing->openEnd({radiator, top}, QStringLiteral("the radiator's tip"));
    drawing->openEnd({line, lineTop}, QStringLiteral("the quarter-wave line's open top"));
    if (!shortedBase)
        for (const int end : {2040, 2280})
            drawing->openEnd({end, base}, QStringLiteral("the base, open across its gap"));
    drawing->pen(Colours::black).dimension(1320, top, 1320, base).dimension(2760, lineTop, 2760, base);
    if (shortedBase) {
        // The spacing of the two conductors, under the short that joins them.
        drawing->pen(Colours::black, 1, Qt::DotLine)
            .line(radiator, base + 60, radiator, 5340)
            .line(line, base + 60, line, 5340);
        drawing->pen(Colours::black).dimension(radiator, 5280, line, 5280);
    }
    makeLabel(window, QStringLiteral("Label2"), QStringLiteral("coax 50 ohm"), {2880, tap - 360, 1320, 255},
              Looks::drawnRed);
}

// The texts both J windows show right of the drawing.
void jTexts(QWidget *window) {
    makeLabel(window, QStringLiteral("lblfrequenza"), QStringLiteral("INSERISCI LA FREQUENZA IN MHz."),
              {4440, 480, 3600, 255}, Looks::prompt);
    makeLabel(window, QStringLiteral("Label1"),
              QStringLiteral(
                  "LE MISURE SONO OVVIAMENTE INDICATIVE (IN ECCESSO) PER IL MINIMO ROS SPOSTARE IL PUNTO DI "
                  "ALIMENTAZIONE E AGIRE SULLA LUNGHEZZA DEGLI ELEMENTI"),
              {4440, 2280, 3720, 1440}, Looks::darkNote);
    makeCallSign(window, QStringLiteral("Label3"), {6960, 5280, 1200, 255}, Looks::title);
}
} // namespace

frmantennaJ::frmantennaJ(State &) : EndFedWindow(JConstants) {
    design(QStringLiteral("ANTENNA VERTICALE J  CON BASE APERTA"), 8400, 5760);
    drawJ(this, false);
    // Wide enough for a height of a few hundredths of a millimetre, far above the band.
    lbldist->setGeometry(twips(3420, 4680, 1560, 255));
    jTexts(this);
    // The feed height loses a trailing zero.
    static constexpr ResultRow distances[] = {{"lbldist", "%1 cm.", {figure::size(1).plain()}}};
    declareEndFedResults(distances);
}

void frmantennaJ::writeDistances(double mhz) {
    results().write("lbldist", jFeedHeightCm(mhz));
}

frmantJincorto::frmantJincorto(State &) : EndFedWindow(JConstants) {
    design(QStringLiteral("ANTENNA VERTICALE J  CON BASE IN CORTO CIRCUITO"), 8400, 5760);
    drawJ(this, true);
    // Wide enough for the distances of a frequency far above the band.
    lbldist->setGeometry(twips(3420, 4680, 1560, 255));
    makeLabel(this, QStringLiteral("lbld1"), QString(), {2640, 5160, 1320, 255}, Looks::drawnRed);
    jTexts(this);
    // The feed height keeps its decimal, the spacing loses a trailing zero.
    static constexpr ResultRow distances[] = {
        {"lbldist", "%1 cm.", {figure::size(1)}},
        {"lbld1", "%1", {figure::size(1).plain()}},
    };
    declareEndFedResults(distances);
}

void frmantJincorto::writeDistances(double mhz) {
    results().write("lbldist", jFeedHeightCm(mhz));
    results().write("lbld1", jSpacingCm(mhz));
}

frmantennagap::frmantennagap(State &) : EndFedWindow(SlimJimConstants) {
    design(QStringLiteral("ANTENNA VERTICALE  TIPO GAP   CHIAMATA ANCHE \" SLIM JIM \""), 8400, 6480);

    // A folded element, open at a gap in one leg, shorted at the base; the
    // cable's socket taps across the two legs above the base. The spacing of
    // the legs is marked over the top, the gap, the stub and the tap height
    // on the right.
    auto *drawing = new Schematic(this);
    constexpr int left = 1800, right = 2400, top = 480, gap = 3360, base = 5040, feed = 4560;
    drawing->pen(Colours::darkBlue, 4)
        .polyline(
            {{right, gap - 120}, {right, top}, {left, top}, {left, base}, {right, base}, {right, gap + 120}});
    drawing->openEnd({right, gap - 120}, QStringLiteral("the leg's end, open across the gap"))
        .openEnd({right, gap + 120}, QStringLiteral("the leg's end, open across the gap"));
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(left, top - 60, left, 180)
        .line(right, top - 60, right, 180)
        .line(right + 60, gap - 120, 3060, gap - 120)
        .line(right + 60, gap + 120, 3060, gap + 120);
    drawing->pen(Colours::black)
        .dimension(1320, top, 1320, base)
        .dimension(left, 240, right, 240)
        .dimension(2760, gap + 120, 2760, base)
        .dimension(3000, gap - 120, 3000, gap + 120);
    drawVerticalFeed(*drawing, left, right, feed, base);
    lbldist->setGeometry(twips(2520, 120, 1440, 255));
    makeLabel(this, QStringLiteral("lblalim"), QStringLiteral("alim"), {3420, 4680, 1020, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblgap"), QStringLiteral("fessura"), {3150, 3120, 1200, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA IN MHz."),
              {4440, 480, 3600, 255}, Looks::prompt);
    makeDecimalHint(this, QStringLiteral("Label3"), {4440, 1200, 3720, 480}, Looks::plainRed);
    lbldiametro->setGeometry(twips(4440, 1680, 3720, 480));
    makeLabel(
        this, QStringLiteral("Label5"),
        QStringLiteral(
            "ANTENNA PER VHF SIMILE ALLA \" J \" CON UN BASSO ANGOLO DI RADIAZIONE.       NIENTE RADIALI "
            "NE' COLLEGAMENTO A TERRA"),
        {4440, 2280, 3720, 720}, Looks::darkNote);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("COLLEGARE IL CENTRALE DEL CAVO DA 50 OHM AL RADIATORE E LA CALZA ALLO STUB. OCCORRE "
                       "ATTORNO UNO SPAZIO LIBERO DI ALMENO 1/4 LAMBDA."),
        {4440, 3120, 3720, 960}, Looks::darkNote);
    makeLabel(this, QStringLiteral("Label6"),
              QStringLiteral(
                  "LA SPAZIATURA NON E'  CRITICA .   LUNGHEZZA SPAZIATURA E GAP INTERAGISCONO TRA LORO E "
                  "CONDIZIONANO LA  DISTANZA  DEL PUNTO DI ALIMENTAZIONE CHE DOVRA' ESSERE TROVATA PER "
                  "TENTATIVI PER IL MINIMO ROS."),
              {240, 5400, 6600, 960}, Looks::darkNote);
    makeCallSign(this, QStringLiteral("Label2"), {6960, 6000, 1200, 255}, Looks::title);
    // The gap loses a trailing zero, spacing and feed height keep theirs.
    static constexpr ResultRow distances[] = {
        {"lbldist", "%1 cm.", {figure::size(1)}},
        {"lblalim", "%1", {figure::size(1)}, nullptr, Cleared::Restored},
        {"lblgap", "%1 cm.", {figure::size(1).plain()}, nullptr, Cleared::Restored},
    };
    declareEndFedResults(distances);
}

void frmantennagap::writeDistances(double mhz) {
    const SlimJimDistances d = slimJimDistances(mhz);
    ResultLines &r = results();
    r.write("lbldist", d.spacingCm);
    r.write("lblalim", d.feedCm);
    r.write("lblgap", d.gapCm);
}

void frmantennagap::emptyLengths() {
    results().clear(
        {{"lblaltezza", QString()}, {"lbllinea", QString()}, {"lblalim", QString()}, {"lblgap", QString()}});
}

void registerVerticalWindows(FormRegistry &registry) {
    registry.add<frmantenna58>();
    registry.add<frmantcollineare>();
    registry.add<frmantennaJ>();
    registry.add<frmantJincorto>();
    registry.add<frmantennagap>();
}
