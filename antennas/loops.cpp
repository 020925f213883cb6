#include "antennas/loops.h"

#include "antennas/antennalayouts.h"
#include "antennas/calc/loops.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/schematic.h"

#include <cmath>

namespace {
const Look note{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::darkBlue};

// Where a lead that runs straight at a coaxial socket's centre, `off` aside
// of it, meets the ring: that far above (or before) the centre.
int ringAbove(int off) {
    return int(std::lround(
        std::sqrt(double(Schematic::CoaxShellRadius) * Schematic::CoaxShellRadius - double(off) * off)));
}
// The loop's ends either side of its feed point: the right one level with
// the shield of the section below it.
int loopLeftEnd(QPoint feed) {
    return feed.x() - 120;
}
int loopRightEnd(QPoint feed) {
    return feed.x() + CoaxTubeHalf;
}

// The connector between two lengths of cable, drawn as a box a little wider
// than the cable from the end of one (`from`) to the start of the other
// (`to`), across or down: the inner conductors meet on its axis, the
// shields' two edges on its sides.
void coaxConnector(Schematic &s, QPoint from, QPoint to) {
    const bool across = from.y() == to.y();
    const QPoint side = across ? QPoint(0, CoaxTubeHalf) : QPoint(CoaxTubeHalf, 0);
    const QPoint half = across ? QPoint(0, 150) : QPoint(150, 0);
    const QPoint corner = from - half, size = to + half - corner;
    s.fill(QColor(90, 90, 90)).rect(corner.x(), corner.y(), size.x(), size.y()).fill(QColor());
    s.part(Circuit::Kind::Other, QStringLiteral("connector"),
           {{QStringLiteral("inner"), from},
            {QStringLiteral("inner"), to},
            {QStringLiteral("shield"), from - side},
            {QStringLiteral("shield"), from + side},
            {QStringLiteral("shield"), to - side},
            {QStringLiteral("shield"), to + side}});
}

// The matching section and the cable to the transceiver, down from a feed
// point, each drawn as the coaxial cable it is: the loop's left end goes to
// the section's inner conductor, its right end to the shield; a connector
// joins the section to the cable, which ends on the transceiver's socket,
// the inner conductor on the pin and the shield on the shell.
void drawLoopFeed(Schematic &s, QPoint feed, int sectionLength) {
    const int x = feed.x(), sectionTop = feed.y() + 240, sectionEnd = feed.y() + sectionLength;
    const int cableTop = sectionEnd + 180, cableEnd = cableTop + 480;
    const QPoint socket(x, cableEnd + 300);
    s.pen(Colours::black, 2);
    coaxCable(s, {x, sectionTop}, {x, sectionEnd}, true);
    const QPoint sectionShield = coaxTubeEdge({x, sectionTop}, {x, sectionEnd}, false, true);
    s.polyline({{x, sectionTop},
                {x, feed.y() + 120},
                {loopLeftEnd(feed), feed.y() + 120},
                {loopLeftEnd(feed), feed.y()}})
        .line(sectionShield.x(), sectionShield.y(), loopRightEnd(feed), feed.y());
    coaxConnector(s, {x, sectionEnd}, {x, cableTop});
    coaxCable(s, {x, cableTop}, {x, cableEnd}, false, true);
    const QPoint cableShield = coaxTubeEdge({x, cableEnd}, {x, cableTop}, false, true);
    s.coaxSocket(socket)
        .line(x, cableEnd, x, Schematic::coaxPin(socket, Qt::TopEdge).y())
        .line(cableShield.x(), cableShield.y(), cableShield.x(), socket.y() - ringAbove(CoaxTubeHalf));
    s.dot(sectionShield).dot(cableShield);
}
} // namespace

// ---------------------------------------------------------------------------
// Delta loop

frmdeltaloop::frmdeltaloop(State &) {
    design(QStringLiteral("ANTENNA  DELTA -  LOOP"), 9600, 6240);

    // The triangle on its base, apex up, fed at a gap in the right side a
    // quarter of the perimeter from the apex: three quarters down that side.
    auto *drawing = new Schematic(this);
    constexpr QPoint apex(2760, 480), baseLeft(600, 4320), baseRight(4920, 4320);
    const auto alongRight = [&](double t) { return apex + (baseRight - apex) * t; };
    // The gap's ends stand level with the edges of the matching section's
    // shield: the upper end goes to its inner conductor, the lower one to
    // the shield. A connector joins the section to the cable, which ends on
    // the transceiver's socket, the inner conductor on the pin and the
    // shield on the shell.
    const double gapHalf = double(CoaxTubeHalf) / (baseRight.y() - apex.y());
    const QPoint gapTop = alongRight(0.75 - gapHalf), gapBottom = alongRight(0.75 + gapHalf),
                 feed = alongRight(0.75);
    constexpr int sectionStart = 4800, sectionEnd = 5400, cableStart = 5580, cableEnd = 6960;
    const int y = feed.y();
    const QPoint socket(cableEnd + 300, y);
    drawing->pen(Colours::darkBlue, 4).polyline({gapTop, apex, baseLeft, baseRight, gapBottom});
    drawing->pen(Colours::black, 2);
    coaxCable(*drawing, {sectionStart, y}, {sectionEnd, y}, true);
    const QPoint sectionShield = coaxTubeEdge({sectionStart, y}, {sectionEnd, y}, false, true);
    drawing->polyline({gapTop, {sectionStart - 120, gapTop.y()}, {sectionStart - 120, y}, {sectionStart, y}})
        .line(gapBottom.x(), gapBottom.y(), sectionShield.x(), sectionShield.y());
    coaxConnector(*drawing, {sectionEnd, y}, {cableStart, y});
    coaxCable(*drawing, {cableStart, y}, {cableEnd, y}, false, true);
    const QPoint cableShield = coaxTubeEdge({cableEnd, y}, {cableStart, y}, true, true);
    drawing->coaxSocket(socket)
        .line(cableEnd, y, Schematic::coaxPin(socket, Qt::LeftEdge).x(), y)
        .line(cableShield.x(), cableShield.y(), socket.x() - ringAbove(CoaxTubeHalf), cableShield.y());
    drawing->dot(sectionShield).dot(cableShield);
    // The side outside the triangle, the feed distance inside it, each
    // parallel to its side.
    drawing->pen(Colours::black)
        .dimension(apex.x() - 174, apex.y() - 98, baseLeft.x() - 174, baseLeft.y() - 98)
        .dimension(apex.x() - 174, apex.y() + 98, feed.x() - 174, feed.y() + 98);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CAVO 75 OHM"), {4500, 2880, 1440, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("CAVO 50 OHM AL RxTx"), {5700, 2940, 2400, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lbll"), QString(), {120, 2160, 1200, 255}, Looks::drawnRedRight)->hide();
    makeLabel(this, QStringLiteral("lblalim"), QString(), {1800, 1900, 1400, 255}, Looks::drawnRedRight)
        ->hide();
    makeLabel(this, QStringLiteral("lbladatt"), QStringLiteral("adattamento"), {4800, 3600, 1560, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblper"), QString(), {600, 4500, 4320, 300}, Looks::result);

    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("FREQUENZA DI LAVORO IN MHz:"),
              {5760, 600, 3600, 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {5760, 900, 1320, 360}, Looks::field);
    makeDecimalHint(this, QStringLiteral("Label2"), {5760, 1380, 3600, 480}, Looks::plainRed,
                    QStringLiteral("SEPARARE CON IL PUNTO GLI EVENTUALI DECIMALI"));
    makeExitButton(this, QStringLiteral("cmdesci"), {7200, 900, 1560, 360}, QStringLiteral("E S C I"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("LA POLARIZZAZIONE E'  VERTICALE"),
              {600, 5040, 6000, 255}, note);
    makeCallSign(this, QStringLiteral("Label3"), {8160, 5760, 1200, 255}, Looks::title);

    static constexpr ResultRow resultRows[] = {
        {"lblper", "IL PERIMETRO MISURA %1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbll", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lblalim", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbladatt", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
}

void frmdeltaloop::emptyResults() {
    results().clear();
}

void frmdeltaloop::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const DeltaLoop d = deltaLoop(f);
    ResultLines &r = results();
    r.write("lblper", d.perimeterM);
    r.write("lbll", d.sideM);
    r.write("lblalim", d.feedFromApexM);
    r.write("lbladatt", d.sectionM);
}

// ---------------------------------------------------------------------------
// Rectangular loop

frmlooprettangolare::frmlooprettangolare(State &state) : st(state) {
    design(QStringLiteral("ANTENNA  LOOP RETTANGOLARE MONOBANDA"), 9600, 6720);

    // The velocity factor comes first in the tab order: 0.66 takes the opening focus.
    auto *Frame1 =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" FATTORE DI VELOCITA' DEL CAVO ADATTATORE"),
                  {4800, 240, 4560, 1080}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("FATTORE DI VELOCITA' = 0.66"), {240, 300, 4080, 300},
                Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("FATTORE DI VELOCITA' = 0.8"), {240, 660, 4080, 300},
                Looks::prompt);

    // A tall rectangle fed at the middle of its lower short side.
    auto *drawing = new Schematic(this);
    // Set in from the left edge so that the long side's value, on its left,
    // has room for the thousands of metres of the lowest frequencies.
    drawing->pen(Colours::darkBlue, 4)
        .polyline({{loopLeftEnd({2760, 4200}), 4200},
                   {1920, 4200},
                   {1920, 600},
                   {3600, 600},
                   {3600, 4200},
                   {loopRightEnd({2760, 4200}), 4200}});
    drawLoopFeed(*drawing, {2760, 4200}, 840);
    drawing->pen(Colours::black).dimension(1920, 360, 3600, 360).dimension(1560, 600, 1560, 4200);
    makeLabel(this, QStringLiteral("lbll"), QString(), {2040, 60, 1560, 255}, Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblh"), QString(), {60, 2280, 1440, 255}, Looks::drawnRedRight);
    makeLabel(this, QStringLiteral("lbladatt"), QStringLiteral("ADATTAMENTO"), {3000, 4500, 1560, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CAVO 75 OHM"), {3000, 4260, 1440, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("CAVO 50 OHM AL RxTx"), {3000, 5460, 2160, 255},
              Looks::drawnRed);

    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("FREQUENZA DI LAVORO IN MHz:"),
              {4800, 1620, 3000, 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {7860, 1560, 1320, 360},
                             withTip(Looks::field, QStringLiteral("USARE IL PUNTO PER EVENTUALI DECIMALI")));
    makeExitButton(this, QStringLiteral("cmdesci"), {7620, 2160, 1560, 420}, QStringLiteral("E S C I"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("lblper"), QString(), {4800, 2760, 4560, 300}, Looks::result);
    static constexpr const char *impedanceNote =
        "L'IMPEDENZA REALE DIPENDE DALLE DIMENSIONI, DAI MATERIALI USATI E DALL'ALTEZZA DAL SUOLO. IN SEDE "
        "DI "
        "TARATURA OCCORRERA' MODIFICARE LE DIMENSIONI DEL RETTANGOLO,  IN PARTICOLARE QUELLE DEI LATI CORTI. "
        "UTILE E' ANCHE  L' INSERIMENTO DI UN BALUN 1 : 1 NEL PUNTO DI ALIMENTAZIONE.";
    makeLabel(this, QStringLiteral("lblimp"), QString::fromLatin1(impedanceNote), {4800, 3240, 4560, 1560},
              Looks::darkNote);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("LA POLARIZZAZIONE E'  ORIZZONTALE"),
              {4800, 5040, 4560, 255}, note);
    makeCallSign(this, QStringLiteral("Label2"), {8160, 6240, 1200, 255}, Looks::title);

    // The note on the impedance shows with the dimensions.
    static constexpr ResultRow resultRows[] = {
        {"lblper", "IL PERIMETRO MISURA %1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbll", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lblh", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lbladatt", "%1 mt.", {figure::size(2)}, nullptr, Cleared::Hidden},
        {"lblimp", impedanceNote, {}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
}

void frmlooprettangolare::Option1_Click(int index) {
    results().clear();
    txtfrequenza->setText(QString());
    st.fattore = index == 0 ? 0.66 : 0.8;
    txtfrequenza->setFocus();
}

void frmlooprettangolare::emptyResults() {
    results().clear();
}

void frmlooprettangolare::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const RectangularLoop r = rectangularLoop(f, st.fattore);
    ResultLines &lines = results();
    lines.write("lblper", r.perimeterM);
    lines.write("lbll", r.shortSideM);
    lines.write("lblh", r.longSideM);
    lines.write("lbladatt", r.sectionM);
    lines.write("lblimp");
}

// ---------------------------------------------------------------------------
// Japanese HEN loop

frmhentenna::frmhentenna(State &) {
    design(QStringLiteral("LOOP GIAPPONESE     ANTENNA HEN"), 9600, 6000);

    // A tall rectangle with the horizontal feed bar across its lower part,
    // joined to both sides and parted at its middle where the feed line is
    // connected; the line hops the bottom side on its way out, so it is not
    // shorted there.
    auto *drawing = new Schematic(this);
    constexpr int bar = 4080, bottom = 5280, feedLeft = 2340, feedRight = 2580;
    {
        Schematic::ShapesConduct loop(*drawing);
        drawing->pen(Colours::darkBlue, 4).rect(1560, 720, 1800, bottom - 720);
    }
    drawing->line(1560, bar, feedLeft, bar).line(feedRight, bar, 3360, bar);
    // The line ends on a pair of terminals below the loop.
    constexpr int lineEnd = 5640;
    drawing->pen(Colours::black, 2)
        .hoppingLeadDown(feedLeft, bar, lineEnd, {bottom})
        .hoppingLeadDown(feedRight, bar, lineEnd, {bottom})
        .terminal({feedLeft, lineEnd + 45})
        .terminal({feedRight, lineEnd + 45});
    drawing->pen(Colours::black)
        .dot({1560, bar}, Schematic::TubeDotRadius)
        .dot({3360, bar}, Schematic::TubeDotRadius);
    drawing->pen(Colours::black)
        .dimension(1560, 480, 3360, 480)
        .dimension(3720, 720, 3720, 5280)
        .dimension(1200, 4080, 1200, 5280);
    makeLabel(this, QStringLiteral("lbllarghezza"), QStringLiteral("larghezza"), {1800, 180, 1440, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblaltezza"), QStringLiteral("altezza"), {3840, 2880, 1440, 255},
              Looks::drawnRed);
    makeLabel(this, QStringLiteral("lblaccordo"), QStringLiteral("accordo"), {120, 4560, 1020, 255},
              Looks::drawnRed);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA IN MHz"), {5520, 720, 2160, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {7740, 660, 1320, 360}, Looks::field);
    makeDecimalHint(this, QStringLiteral("Label4"), {5520, 1140, 3600, 255}, Looks::plainRed,
                    QStringLiteral("USARE IL PUNTO PER EVENTUALI DECIMALI"));
    makeExitButton(this, QStringLiteral("cmdchiudi"), {7500, 1500, 1560, 420}, QStringLiteral("C H I U D I"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("ANTENNA SVILUPPATA IN GIAPPONE DI UTILIZZO PREVALENTE IN VHF e UHF"),
              {5520, 2160, 3840, 480}, note);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral(
            "LA RISONANZA SI OTTIENE ALZANDO O ABBASSANDO LA BARRA ORIZZONTALE DI ALIMENTAZIONE . "
            "ALZANDOLA SI ALZA LA FREQUENZA E ABBASSANDOLA SI ABBASSA .     EVENTUALMENTE UTILIZZARE UN "
            "SIMMETRIZZATORE. IL GUADAGNO E' CIRCA 3 dB SUL DIPOLO"),
        {5520, 2760, 3840, 1800}, Looks::darkNote);
    makeCallSign(this, QStringLiteral("lblzorva"), {8160, 5520, 1200, 255}, Looks::title);

    static constexpr ResultRow resultRows[] = {
        {"lbllarghezza", "%1 cm", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lblaltezza", "%1 cm", {figure::size(1)}, nullptr, Cleared::Hidden},
        // Rounded to one decimal, a trailing zero dropped and no thousands separator.
        {"lblaccordo", "%1 cm", {figure::size(1).plain()}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
}

void frmhentenna::emptyResults() {
    results().clear();
}

void frmhentenna::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const HenLoop h = henLoop(f);
    ResultLines &r = results();
    r.write("lbllarghezza", h.widthCm);
    r.write("lblaltezza", h.heightCm);
    r.write("lblaccordo", h.feedBarCm);
}

void registerLoopWindows(FormRegistry &registry) {
    registry.add<frmdeltaloop>();
    registry.add<frmlooprettangolare>();
    registry.add<frmhentenna>();
}
