#include "lines/quarterwave.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "lines/calc/quarterwave.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QColor shieldGrey(192, 192, 192);
// The names written on the drawings.
const Look drawnName{.bold = true, .align = Qt::AlignHCenter};
const QString cableCatalogue = QStringLiteral("frmcaviRG");

// A coaxial section seen from the side: the shield as a grey tube, the
// inner conductor as a dashed line along its axis. The section is declared
// with the ends of its inner conductor that are wired (`innerEnds`, each at
// the top or bottom of the axis) and the points on its shield where leads
// end.
enum class InnerEnds { Top, Both };
void coaxTube(Schematic *s, int x, int top, int bottom, InnerEnds innerEnds,
              std::initializer_list<QPoint> shield) {
    s->pen(Colours::black).fill(shieldGrey).rect(x - 120, top, 240, bottom - top).fill(QColor());
    s->pen(Colours::copper, 2, Qt::DashLine).line(x, top, x, bottom);
    s->pen(Colours::black);
    std::vector<std::pair<QString, QPoint>> terminals{{QStringLiteral("inner"), {x, top}}};
    if (innerEnds == InnerEnds::Both) terminals.push_back({QStringLiteral("inner"), {x, bottom}});
    for (const QPoint at : shield)
        terminals.push_back({QStringLiteral("shield"), at});
    s->part(Circuit::Kind::CoaxSection, QStringLiteral("coaxial section"), terminals);
}

// An inner conductor's lead from its end `from`, down by `drop`, out to `x`
// and along to the feed's shield at `shield`. Copper ends only on an inner
// conductor or a joint and green only on a shield or a joint, so this lead
// from one to the other is plain black wire.
void innerToShield(Schematic *s, QPoint from, int drop, int x, QPoint shield) {
    const int y = from.y() + drop;
    s->pen(Colours::black, 2).polyline({from, {from.x(), y}, {x, y}, {x, shield.y()}, shield});
}

// A length arrow beside a section, with dotted extension lines.
void lengthArrow(Schematic *s, int x, int top, int bottom, int from) {
    s->pen(Colours::black, 1, Qt::DotLine).line(from, top, x + 60, top).line(from, bottom, x + 60, bottom);
    s->pen(Colours::black).dimension(x, top, x, bottom);
}

// The cable an option group chooses: the first button (or none yet) the
// 52-ohm cable with a velocity factor of 0.66, the second the 75-ohm one
// with 0.8. The balun windows need only the velocity factor.
struct CableChoice {
    int ohms;
    double vf;
};
CableChoice chosenCable(const OptionArray &options) {
    return options[1]->isChecked() ? CableChoice{75, 0.8} : CableChoice{52, 0.66};
}

// The worked examples' lines, left to right: the antenna each matches, and
// the length of its sections on the drawing.
constexpr const char *impedanceNames[] = {"lblzant1", "lblzant2", "lblzant3"};
constexpr const char *lengthNames[] = {"lbllunghezza1", "lbllunghezza2", "lbllunghezza3"};

// What a result line shows now: an edit that clears the results leaves some
// lines as they are, which the clearing puts back.
std::pair<const char *, QString> unchanged(const ResultLines &r, const char *key) {
    for (const ResultLines::Line &line : r.lines())
        if (line.key == QLatin1String(key)) return {key, line.label->text()};
    qFatal("no result line %s", key);
}
} // namespace

// ---------------------------------------------------------------------------
// Matching section

frmadattatori::frmadattatori(State &) {
    design(QStringLiteral("ADATTAMENTO D' IMPEDENZA") + QString(11, u' ') +
               QStringLiteral("TRASFORMATORI A 1/4 D'ONDA"),
           11400, 6840);

    const Look text{.bold = true, .fore = Colours::navy};
    makeLabel(
        this, QStringLiteral("lbltesto"),
        QStringLiteral("UN ADATTATORE D' IMPEDENZA CONSENTE DI UTILIZZARE UNA LINEA DI ALIMENTAZIONE CON "
                       "IMPEDENZA CARATTERISTICA DIVERSA DA QUELLA DELL'ANTENNA NEL PUNTO DI COLLEGAMENTO."),
        {5640, 120, 5520, 795}, text);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("UN POSSIBILE ADATTATORE E' QUELLO CON LINEA AD UN QUARTO D' ONDA,  COSTITUITO DA UN "
                       "TRATTO DI LINEA DI LUNGHEZZA PARI ALLA QUARTA PARTE DELLA LUNGHEZZA D'ONDA DI "
                       "TRASMISSIONE."),
        {5640, 960, 5520, 795}, text);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("IL TRATTO AGGIUNTIVO PUO' CONSISTERE IN UNA LINEA BIFILARE O PIU' COMODAMENTE IN UNO "
                       "SPEZZONE DI CAVO COASSIALE, DI IMPEDENZA CARATTERISTICA NOTA E SEMPRE DI LUNGHEZZA "
                       "PARI AD UN QUARTO D' ONDA."),
        {5640, 1800, 5520, 795}, text);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" IMPEDENZA CAVO DI DISCESA "),
                             {5640, 2700, 5520, 615}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("IMPEDENZA  52 Ohm"), {240, 270, 2400, 255}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("IMPEDENZA  75 Ohm"), {2880, 270, 2400, 255}, Looks::prompt);

    const InputRow inputs[] = {{"txtf", "Label4", "FREQUENZA DI UTILIZZO IN  MHz  : "},
                               {"txtimpantenna", "Label5", "IMPEDENZA ANTENNA IN OHM : "}};
    const InputRows made = makeInputRows(this, inputs,
                                         {.labelLeft = 5640,
                                          .labelWidth = 3600,
                                          .fieldLeft = 9360,
                                          .fieldWidth = 1800,
                                          .top = 3480,
                                          .pitch = 480,
                                          .fieldLook = Looks::blueField});
    txtf = made.field("txtf");
    txtimpantenna = made.field("txtimpantenna");

    // Created in the order the tab key follows.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5640, 4560, 2640, 495}, Looks::button);
    auto *cmdchiamacavi = makeButton(this, QStringLiteral("cmdchiamacavi"), QStringLiteral("CAVI COASSIALI"),
                                     {5640, 5160, 2640, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {8520, 4560, 2640, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    auto *cmdchiamaesempi = makeButton(this, QStringLiteral("cmdchiamaesempi"),
                                       QStringLiteral("ESEMPI IN  PRATICA"), {8520, 5160, 2640, 495});

    makeLabel(this, QStringLiteral("lblimpadattatore"), QString(), {5640, 5880, 5520, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {5640, 6300, 5520, 375}, Looks::result);

    // The dipole across the top fed at its centre through the section; the
    // feed cable leaves the section's lower end.
    auto *drawing = new Schematic(this);
    constexpr int centre = 2760, dipoleY = 720, top = 960, bottom = 3960;
    drawing->pen(Colours::black, 4)
        .line(360, dipoleY, centre - 120, dipoleY)
        .line(centre + 120, dipoleY, 5160, dipoleY);
    drawing->openEnd({360, dipoleY}, QStringLiteral("the dipole's tip"))
        .openEnd({5160, dipoleY}, QStringLiteral("the dipole's tip"));
    coaxTube(drawing, centre, top, bottom, InnerEnds::Both,
             {{centre + 120, top + 120}, {centre - 120, bottom - 120}});
    // One arm to the inner conductor, the other to the shield's side, so that
    // the two cannot be read as joined on the section's end.
    drawing->pen(Colours::copper, 2)
        .polyline({{centre - 120, dipoleY}, {centre, dipoleY + 120}, {centre, top}});
    drawing->pen(Colours::darkGreen, 2)
        .polyline({{centre + 120, dipoleY},
                   {centre + 240, dipoleY + 120},
                   {centre + 240, top + 120},
                   {centre + 120, top + 120}});
    lengthArrow(drawing, centre + 720, top, bottom, centre + 330);
    // The downlead, a coaxial cable too: its inner conductor carries on the
    // section's, its shield joins the section's round the outside on the
    // left, clear of the inner conductors and of the cable's impedance on
    // the right.
    constexpr int feedTop = bottom + 360, feedBottom = 5400, shieldRun = centre - 300;
    coaxTube(drawing, centre, feedTop, feedBottom, InnerEnds::Top, {{centre - 120, feedTop + 120}});
    drawing->pen(Colours::copper, 2).line(centre, bottom, centre, feedTop);
    drawing->pen(Colours::darkGreen, 2)
        .polyline({{centre - 120, bottom - 120},
                   {shieldRun, bottom - 120},
                   {shieldRun, feedTop + 120},
                   {centre - 120, feedTop + 120}});

    // Left of the section's top, clear of the length arrow on its right; as
    // wide as the space there, for a value in the megohms.
    makeLabel(this, QStringLiteral("lblimpantenna"), QString(), {240, top + 60, centre - 480, 255},
              {.bold = true, .fore = Colours::red, .align = Qt::AlignRight});
    makeLabel(this, QStringLiteral("lbllung"), QStringLiteral("1/4 LAMBDA"),
              {centre + 840, (top + bottom) / 2 - 128, 1560, 255}, Looks::hint);
    makeLabel(this, QStringLiteral("lblimplinea"), QString(), {centre + 240, bottom + 120, 1440, 255},
              Looks::hint);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CAVO DISCESA"), {centre - 720, 5520, 1440, 255},
              drawnName);

    // The length goes on rounded to two decimals, trailing zeros dropped; the
    // drawing echoes the antenna's impedance as typed and the chosen cable's.
    static constexpr ResultRow resultRows[] = {
        {"lblimpadattatore", "IMPEDENZA DELL'ADATTATORE : OHM  %1", {figure::size(1)}},
        {"lbllunghezza", "LUNGHEZZA DELLO SPEZZONE : mt.  %1", {figure::size(2).plain().part()}},
        {"lbllung", "%1 mt.", {figure::size(2).plain().part()}},
        {"lblimpantenna", "%1 Ohm", {figure::typed()}},
        {"lblimplinea", "%1  Ohm", {figure::size(0).exact()}},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onChange(this, txtf, [this] { txtf_Change(); });
    onChange(this, txtimpantenna, [this] { txtimpantenna_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamacavi, [this] { cmdchiamacavi_Click(); });
    onClick(this, cmdchiamaesempi, [this] { cmdchiamaesempi_Click(); });
}

// Each edit empties the results and the drawing's values it changes; the
// others stay as they are.
void frmadattatori::Option1_Click(int) {
    ResultLines &r = results();
    r.clear({unchanged(r, "lbllung")});
}

void frmadattatori::txtf_Change() {
    ResultLines &r = results();
    r.clear({unchanged(r, "lblimpantenna"), unchanged(r, "lblimplinea")});
}

void frmadattatori::txtimpantenna_Change() {
    ResultLines &r = results();
    r.clear({unchanged(r, "lbllung"), unchanged(r, "lblimplinea")});
}

void frmadattatori::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtf->text());
    const double za = parseLeadingNumber(txtimpantenna->text());
    const CableChoice cable = chosenCable(Option1);
    const QuarterWaveMatch m = quarterWaveMatch(cable.ohms, cable.vf, za, f);
    switch (m.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::NothingToDo:
        return refuse(txtimpantenna, QStringLiteral("NON OCCORRE ADATTATORE"), Titles::advice);
    case Verdict::MissingData:
        return refuse(txtf, Messages::missingData);
    default:
        return;
    }
    ResultLines &r = results();
    r.write("lblimpadattatore", m.sectionOhms);
    r.write("lbllunghezza", m.lengthM);
    r.write("lbllung", m.lengthM);
    r.write("lblimpantenna", za);
    r.write("lblimplinea", cable.ohms);
}

void frmadattatori::cmdchiamacavi_Click() {
    Forms::open(cableCatalogue, Mode::Modeless);
}

void frmadattatori::cmdchiamaesempi_Click() {
    Forms::open(QStringLiteral("frmesempiadattatori"), Mode::Modeless);
}

// ---------------------------------------------------------------------------
// Worked examples

frmesempiadattatori::frmesempiadattatori(State &) {
    design(QStringLiteral("ADATTATORI D'IMPEDENZA IN CAVO COASSIALE DI LUNGHEZZA PARI A 1/4 LAMBDA"), 11760,
           7440, Border::Sizable);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" TIPO DI SPEZZONE"),
                             {240, 5880, 3000, 975}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("52 OHM fatt.vel. 0.66"), {240, 300, 2640, 255}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("75 OHM fatt.vel. 0.8"), {240, 600, 2640, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("FREQUENZA in MHz"), {3480, 6000, 2040, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {5520, 5940, 1335, 375}, Looks::blueField);
    makeDecimalHint(this, QStringLiteral("Label7"), {3480, 6480, 3720, 495}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    auto *cmdchiamacavi = makeButton(this, QStringLiteral("cmdchiamacavi"), QStringLiteral("CAVI COASSIALI"),
                                     {7320, 5940, 2040, 495});
    makeExitButton(this, QStringLiteral("cdmesci"), {9480, 5940, 2040, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"), QString(), {240, 60, 11280, 495});
    // Three examples side by side, each 3760 twips wide.
    constexpr int width = 3760, antennaY = 1080, top = 1560, bottom = 3960, feedY = 4800;
    auto *drawing = new Schematic(this);
    for (int k = 0; k < 3; ++k) {
        const int base = 240 + k * width, mid = base + width / 2;
        const int a = mid - 420, b = mid + 180; // the two sections
        makeLabel(Frame2, QLatin1String(impedanceNames[k]), QString(),
                  {k * width + 120, 150, width - 240, 255},
                  {.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter});
        makeLabel(this, QStringLiteral("lblantenna%1").arg(k + 1),
                  k == 0 ? QStringLiteral("SBILANCIATO") : QStringLiteral("BILANCIATO"),
                  {mid - 900, 660, 1800, 255}, drawnName);
        makeLabel(this, QStringLiteral("lblfeed%1").arg(k + 1), QStringLiteral("SBILANCIATO"),
                  {mid - 900, feedY + 420, 1800, 255}, drawnName);
        makeLabel(this, QStringLiteral("lblcavo%1").arg(k + 1), QStringLiteral("CAVO DISCESA 52 OHM"),
                  {mid - 1200, feedY + 720, 2400, 255}, drawnName);
        // Antenna terminals, the two sections, the feed's inner conductor and shield.
        drawing->pen(Colours::black, 3)
            .line(mid - 900, antennaY, mid - 345, antennaY)
            .line(mid + 345, antennaY, mid + 900, antennaY);
        drawing->pen(Colours::black).terminal({mid - 300, antennaY}).terminal({mid + 300, antennaY});
        drawing->openEnd({mid - 900, antennaY}, QStringLiteral("the aerial, drawn as the stubs of its arms"))
            .openEnd({mid + 900, antennaY}, QStringLiteral("the aerial, drawn as the stubs of its arms"));
        // Where the shields' leads end on each section.
        if (k < 2)
            coaxTube(drawing, a, top, bottom, InnerEnds::Both,
                     {{a + 120, top + 120}, {a + 120, bottom - 120}});
        else
            coaxTube(drawing, a, top, bottom, InnerEnds::Both,
                     {{a - 120, top + 240}, {a + 120, bottom - 240}});
        if (k == 0)
            coaxTube(drawing, b, top, bottom, InnerEnds::Both,
                     {{b - 120, top + 120},
                      {b + 120, top + 120},
                      {b - 120, bottom - 120},
                      {b + 120, bottom - 120}});
        else
            coaxTube(drawing, b, top, bottom, InnerEnds::Both,
                     {{b - 120, top + 120}, {b - 120, bottom - 120}});
        drawing->pen(Colours::black).fill(shieldGrey).rect(mid - 120, feedY, 240, 360).fill(QColor());
        drawing->part(
            Circuit::Kind::CoaxSection, QStringLiteral("feed cable"),
            {{QStringLiteral("inner"), {mid, feedY}}, {QStringLiteral("shield"), {mid + 120, feedY + 180}}});
        drawing->pen(Colours::copper, 2).line(mid, feedY - 80, mid, feedY);
        const int live = mid - 300, earth = mid + 300;
        const QColor shield = Colours::darkGreen;
        if (k == 0) {
            // Parallel: inner conductors together, shields together, at both ends.
            drawing->pen(Colours::copper, 2)
                .polyline({{a, top}, {a, top - 180}, {live, top - 180}, {live, antennaY + 45}});
            drawing->polyline({{b, top}, {b, top - 180}, {live, top - 180}});
            drawing->polyline({{a, bottom}, {a, bottom + 240}, {b, bottom + 240}, {b, bottom}});
            drawing->polyline({{mid, bottom + 240}, {mid, feedY - 80}});
            // The shields joined between the sections, and the right-hand one
            // round its own outside up to the other terminal, clear of its
            // inner conductor.
            drawing->pen(shield, 2).line(a + 120, top + 120, b - 120, top + 120);
            drawing->polyline({{b + 120, top + 120},
                               {b + 240, top + 120},
                               {b + 240, top - 300},
                               {earth, top - 300},
                               {earth, antennaY + 45}});
            drawing->polyline({{b + 120, bottom - 120},
                               {b + 360, bottom - 120},
                               {b + 360, feedY + 180},
                               {mid + 120, feedY + 180}});
            drawing->line(a + 120, bottom - 120, b - 120, bottom - 120);
            drawing->pen(Colours::black).dot({live, top - 180}).dot({mid, bottom + 240});
        } else if (k == 1) {
            // Series: the antenna across the inner conductors, shields joined at both ends.
            drawing->pen(Colours::copper, 2)
                .polyline({{a, top}, {a, top - 180}, {live, top - 180}, {live, antennaY + 45}});
            drawing->polyline({{b, top}, {b, top - 300}, {earth, top - 300}, {earth, antennaY + 45}});
            drawing->polyline({{a, bottom}, {a, bottom + 240}, {mid, bottom + 240}, {mid, feedY - 80}});
            innerToShield(drawing, {b, bottom}, 120, b + 420, {mid + 120, feedY + 180});
            drawing->pen(shield, 2)
                .line(a + 120, top + 120, b - 120, top + 120)
                .line(a + 120, bottom - 120, b - 120, bottom - 120);
        } else {
            // Crossed: each terminal takes one inner conductor and the other
            // shield. No lead passes over a section, where it would read as
            // touching that shield; a lead that crosses another without a joint
            // hops over it, and each joint is a dot.
            constexpr int rise = top - 120;
            drawing->pen(Colours::copper, 2)
                .polyline({{a, top}, {a, rise}, {live, rise}, {live, antennaY + 45}});
            drawing->polyline({{b, top}, {b, rise}, {earth, rise}, {earth, antennaY + 45}});
            drawing->polyline({{a, bottom}, {a, bottom + 600}, {mid, bottom + 600}, {mid, feedY - 80}});
            drawing->polyline(
                {{b, bottom}, {b, bottom + 120}, {b + 420, bottom + 120}, {b + 420, bottom + 360}});
            // The right-hand shield up through the gap to the live terminal; the
            // left-hand one round the left and over the top to the other,
            // hopping over the live terminal's lead.
            drawing->pen(shield, 2).polyline(
                {{b - 120, top + 120}, {mid - 120, top + 120}, {mid - 120, rise}, {live, rise}});
            // Low enough for its hop to stand clear of the terminal above.
            constexpr int over = rise - 150;
            drawing->polyline({{a - 120, top + 240}, {a - 240, top + 240}, {a - 240, over}});
            drawing->hoppingLead(a - 240, earth, over, {live});
            // At the feed: the right-hand shield down the gap to the inner
            // conductor's lead; the left-hand one across to the right-hand
            // inner conductor, hopping over the first, and on to the feed's shield.
            drawing->polyline({{b - 120, bottom - 120}, {mid - 60, bottom - 120}, {mid - 60, bottom + 600}});
            drawing->polyline(
                {{a + 120, bottom - 240}, {mid - 210, bottom - 240}, {mid - 210, bottom + 360}});
            drawing->hoppingLead(mid - 210, b + 420, bottom + 360, {mid - 60});
            drawing->polyline({{b + 420, bottom + 360}, {b + 420, feedY + 180}, {mid + 120, feedY + 180}});
            drawing->pen(Colours::black);
            for (const QPoint at : {QPoint(live, rise), QPoint(earth, over), QPoint(mid - 60, bottom + 600),
                                    QPoint(b + 420, bottom + 360)})
                drawing->dot(at);
        }
        lengthArrow(drawing, base + 360, top, bottom, a - 150);
        makeLabel(this, QLatin1String(lengthNames[k]), QStringLiteral("1/4 LAMBDA"),
                  {base + 60, bottom + 360, 1500, 255}, Looks::hint);
    }

    // The lengths show with the impedances and hide with them; until the
    // first frequency they name the sections.
    std::vector<ResultRow> resultRows;
    for (int k = 0; k < 3; ++k) {
        resultRows.push_back({impedanceNames[k], "%1 OHM", {figure::wholeSize(Whole::Down).plain()}});
        resultRows.push_back(
            {lengthNames[k], "%1 mt.", {figure::size(2).plain().part()}, nullptr, Cleared::Hidden});
    }
    Frame2->hide();
    declareResults(resultRows, {.frame = "Frame2"});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
    onClick(this, cmdchiamacavi, [this] { cmdchiamacavi_Click(); });
}

// A frequency typed empties, which clears the results; with none typed the
// results are hidden already and the lengths still name the sections.
void frmesempiadattatori::Option1_Click(int) {
    txtfrequenza->clear();
}

void frmesempiadattatori::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (checkPositive({f}) != Verdict::Computed) return results().clear();
    const CableChoice cable = chosenCable(Option1);
    const double length = quarterWaveLengthM(f, cable.vf);
    const ExampleImpedances z = quarterWaveExampleImpedances(float(cable.ohms));
    const double ohms[] = {z.parallel, z.series, z.crossed};
    ResultLines &r = results();
    for (int k = 0; k < 3; ++k) {
        r.write(lengthNames[k], length);
        r.write(impedanceNames[k], ohms[k]);
    }
}

void frmesempiadattatori::cmdchiamacavi_Click() {
    Forms::open(cableCatalogue, Mode::Modeless);
}

// ---------------------------------------------------------------------------
// Coaxial baluns

CoaxBalun::CoaxBalun(bool threeQuarter) : threeQuarter(threeQuarter) {
    if (threeQuarter)
        design(QStringLiteral("BALUN FORMATO DA SPEZZONI DI CAVO COASSIALE DA 1/4 E DA 3/4 LAMBDA"), 9360,
               7200);
    else
        design(QStringLiteral("BALUN FORMATO DA DUE SPEZZONI DI CAVO COASSIALE DA 1/4 LAMBDA"), 9360, 7200,
               Border::Sizable);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" TIPO DI SPEZZONE"),
                             {5760, 360, 3360, 975}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("50 OHM fatt.vel. 0.66"), {240, 300, 2880, 255}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("75 OHM fatt.vel. 0.8"), {240, 600, 2880, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("FREQUENZA in MHz"), {5760, 1620, 1920, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {7800, 1560, 1320, 375}, Looks::result);
    auto *cmdchiamacavi = makeButton(this, QStringLiteral("cmdchiamacavi"), QStringLiteral("CAVI COASSIALI"),
                                     {5760, 2400, 3360, 495});
    makeExitButton(this, QStringLiteral("cdmesci"), {5760, 3060, 3360, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);

    makeLabel(this, QStringLiteral("Label7"),
              threeQuarter
                  ? QStringLiteral("SIMMETRIZZATORE RAPPORTO 1 : 1   CAVO DI DISCESA E ANTENNA DEVONO "
                                   "AVERE LA STESSA IMPEDENZA")
                  : QStringLiteral("SIMMETRIZZATORE RAPPORTO 1 : 1    CAVO DI DISCESA E ANTENNA DEVONO "
                                   "AVERE LA STESSA IMPEDENZA"),
              {240, 6480, 8880, 495}, {.bold = true, .fore = Colours::navy, .align = Qt::AlignHCenter});

    // The dipole, the two sections hanging from its centre, the feed below.
    auto *drawing = new Schematic(this);
    constexpr int mid = 2760, a = mid - 360, b = mid + 360, dipoleY = 840, top = 1440;
    const int bottom = threeQuarter ? 3600 : 4200; // the quarter-wave section's lower end
    const int longBottom = 4200;
    constexpr int feedY = 5100;
    drawing->pen(Colours::black, 4)
        .line(240, dipoleY, mid - 120, dipoleY)
        .line(mid + 120, dipoleY, 5280, dipoleY);
    drawing->openEnd({240, dipoleY}, QStringLiteral("the dipole's tip"))
        .openEnd({5280, dipoleY}, QStringLiteral("the dipole's tip"));
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("D I P O L O"), {mid - 900, 360, 1800, 255},
              drawnName);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("BILANCIATO"), {240, 960, 1500, 255}, drawnName);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("CAVO DISCESA"), {mid - 900, 5760, 1800, 255},
              drawnName);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("SBILANCIATO"), {mid - 900, 6060, 1800, 255},
              drawnName);
    // In the three-quarter window the left section is the long one.
    const int aEnd = threeQuarter ? longBottom : bottom;
    coaxTube(drawing, a, top, aEnd, InnerEnds::Both, {{a + 120, top + 120}, {a - 120, aEnd - 120}});
    // The right-hand shield's lower lead leaves from the outside where it goes
    // round the section, from the inside where it crosses to the feed.
    const int bShieldX = threeQuarter ? b + 120 : b - 120;
    coaxTube(drawing, b, top, bottom, InnerEnds::Both, {{b - 120, top + 120}, {bShieldX, bottom - 120}});
    drawing->pen(Colours::copper, 2).polyline({{mid - 120, dipoleY}, {a, dipoleY + 240}, {a, top}});
    drawing->polyline({{mid + 120, dipoleY}, {b, dipoleY + 240}, {b, top}});
    drawing->pen(Colours::darkGreen, 2).line(a + 120, top + 120, b - 120, top + 120);
    // The feed cable.
    drawing->pen(Colours::black).fill(shieldGrey).rect(mid - 120, feedY, 240, 600).fill(QColor());
    drawing->part(Circuit::Kind::CoaxSection, QStringLiteral("feed cable"),
                  {{QStringLiteral("inner"), {mid, feedY}},
                   {QStringLiteral("shield"), {mid - 120, feedY + 300}},
                   {QStringLiteral("shield"), {mid + 120, feedY + 300}}});
    if (threeQuarter) {
        // Both inner conductors to the feed's inner conductor, both shields to
        // its shield. The inner conductors' leads close a loop under the
        // sections, so each shield goes round the outside of its own section,
        // clear of them.
        drawing->pen(Colours::copper, 2)
            .polyline({{a, aEnd}, {a, feedY - 240}, {b, feedY - 240}, {b, bottom}});
        drawing->line(mid, feedY - 240, mid, feedY);
        drawing->pen(Colours::darkGreen, 2)
            .polyline({{a - 120, aEnd - 120},
                       {a - 210, aEnd - 120},
                       {a - 210, feedY + 300},
                       {mid - 120, feedY + 300}});
        drawing->polyline({{b + 120, bottom - 120},
                           {b + 240, bottom - 120},
                           {b + 240, feedY + 300},
                           {mid + 120, feedY + 300}});
        drawing->pen(Colours::black).dot({mid, feedY - 240});
    } else {
        // Crossed at the feed: left inner with right shield to the inner
        // conductor, and the reverse to the shield.
        drawing->pen(Colours::copper, 2)
            .polyline({{a, aEnd}, {a, feedY - 240}, {mid, feedY - 240}, {mid, feedY}});
        innerToShield(drawing, {b, bottom}, 240, b + 480, {mid + 120, feedY + 300});
        drawing->pen(Colours::darkGreen, 2)
            .polyline({{b - 120, bottom - 120}, {mid, bottom - 120}, {mid, feedY - 240}});
        drawing->polyline({{a - 120, bottom - 120},
                           {a - 360, bottom - 120},
                           {a - 360, feedY + 300},
                           {mid - 120, feedY + 300}});
        drawing->pen(Colours::black).dot({mid, feedY - 240});
    }
    lengthArrow(drawing, b + 720, top, bottom, b + 150);
    makeLabel(this, QStringLiteral("lbllunghezza"), QStringLiteral("1/4 LAMBDA"),
              {b + 840, (top + bottom) / 2 - 128, 1500, 255}, Looks::hint);
    if (threeQuarter) {
        // The long section's box and its own length.
        drawing->pen(Colours::red, 1, Qt::DashLine).rect(a - 360, top - 120, 600, longBottom - top + 240);
        // Its extension lines stop short of the shield's lead beside the section.
        lengthArrow(drawing, a - 720, top, longBottom, a - 330);
        makeLabel(this, QStringLiteral("lbllunghezza1"), QStringLiteral("3/4 LAMBDA"),
                  {120, (top + longBottom) / 2 + 200, 1500, 255}, Looks::hint);
    }

    // Until the first frequency the lengths name the sections. The three
    // quarters are three times the quarter as shown, every digit.
    static constexpr ResultRow quarterRows[] = {
        {"lbllunghezza", "%1 mt.", {figure::size(2).plain().part()}, nullptr, Cleared::Hidden},
        {"lbllunghezza1", "%1 mt.", {figure::size(0).exact().part()}, nullptr, Cleared::Hidden},
    };
    declareResults(std::span(quarterRows).first(threeQuarter ? 2 : 1));

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
    onClick(this, cmdchiamacavi, [this] { cmdchiamacavi_Click(); });
}

void CoaxBalun::Option1_Click(int) {
    txtfrequenza->clear();
}

void CoaxBalun::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (checkPositive({f}) != Verdict::Computed) return results().clear();
    const double vf = chosenCable(Option1).vf;
    ResultLines &r = results();
    r.write("lbllunghezza", quarterWaveLengthM(f, vf));
    if (threeQuarter) r.write("lbllunghezza1", threeQuarterWaveLengthM(f, vf));
}

void CoaxBalun::cmdchiamacavi_Click() {
    Forms::open(cableCatalogue, Mode::Modeless);
}

void registerQuarterWaveWindows(FormRegistry &registry) {
    registry.add<frmadattatori>();
    registry.add<frmesempiadattatori>();
    registry.add<frmbaluncoax1quarto>();
    registry.add<frmbaluncoax3quarti>();
}
