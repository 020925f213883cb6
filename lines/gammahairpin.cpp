/*
 * Builds the gamma-match and hairpin calculator windows. Each window combines input fields, a
 * Schematic drawing with labels positioned on it, and result rows written through results() by
 * label name. The gamma window takes only a frequency, runs gammaMatch and fills labels on the
 * drawing as well as sentences below it. The hairpin window reads five fields and runs hairpin; a
 * failing verdict becomes a refusal on one field, and otherwise the window writes reactance,
 * impedance and length. Both drawings use the aluminium fill for tubes.
 */
#include "lines/gammahairpin.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "lines/calc/gammahairpin.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Fill for the tube shapes of both drawings.
const QColor aluminium(176, 176, 176);
} // namespace

// ---------------------------------------------------------------------------
// Gamma match

frmgammamatch::frmgammamatch(State &) {
    design(QStringLiteral("ADATTATORE A GAMMA MATCH"), 9600, 6240);

    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("FREQUENZA in MHz"), {240, 300, 2040, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2400, 240, 1335, 375}, Looks::blueField);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4080, 180, 1695, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {7680, 180, 1695, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    // The radiator's centre, the gamma rod below its right half joined by the
    // sliding short, and the coaxial feed through the series capacitor.
    auto *drawing = new Schematic(this);
    // Every coordinate of the drawing derives from these, so changing one moves shapes, part
    // points and dimensions together. The rod runs from centre + 720 to rodEnd, with the short at
    // shortX between them.
    constexpr int radiatorY = 1440, rodY = 2280, centre = 2760, rodEnd = 7080, shortX = 6480;
    // The radiator spans 480 to 9120, centred on radiatorY with half-height 90; the fill set here
    // carries into the next rectangle.
    drawing->pen(Colours::black).fill(aluminium).rect(480, radiatorY - 90, 8640, 180);
    // The rod, 90 high about rodY, begins 720 right of centre to leave room for the capacitor; the
    // fill is then reset for the lines that follow.
    drawing->rect(centre + 720, rodY - 45, rodEnd - centre - 720, 90).fill(QColor());
    // Dashed mark of the radiator's centre, reaching 360 above and below its axis.
    drawing->pen(Colours::black, 1, Qt::DashDotLine).line(centre, radiatorY - 360, centre, radiatorY + 360);
    // The short runs from the radiator's lower edge, radiatorY + 90, to the rod's upper edge, rodY
    // - 45.
    drawing->pen(Colours::black, 3).line(shortX, radiatorY + 90, shortX, rodY - 45);
    // The insulator that holds the rod's inner end, far enough along it to
    // leave the capacitor's value room above the capacitor.
    drawing->pen(Colours::black)
        .fill(Colours::lightYellow)
        .rect(centre + 1200, radiatorY + 90, 240, rodY - radiatorY - 135)
        .fill(QColor());
    // The capacitor joins the rod's inner end to the centre line at rod height. The insulator
    // drawn just above fills the gap exactly: its height of 840 - 135 = 705 runs from radiatorY +
    // 90 to rodY - 45.
    drawing->pen(Colours::black).capacitor({centre + 720, rodY}, {centre, rodY});
    // Inner conductor from the capacitor's centre end down to the cable top at 3600.
    drawing->line(centre, rodY, centre, 3600);
    // Cable body 300 wide and centred on centre, so the shield line at centre - 90 starts inside
    // it.
    drawing->fill(aluminium).rect(centre - 150, 3600, 300, 720).fill(QColor());
    // The shield leaves the cable's end beside the inner conductor, not along
    // the cable's side, where the two would read as one.
    constexpr int shield = centre - 90;
    drawing->line(shield, 3600, shield, radiatorY + 90);
    // Part points repeat line ends drawn above: the inner point is the foot of the centre line,
    // the shield point the foot of the shield line, and the radiator's centre and short points are
    // the tops of the shield and short lines. Moving a line without its point would detach the
    // two.
    drawing->part(Circuit::Kind::CoaxSection, QStringLiteral("discesa coax"),
                  {{QStringLiteral("inner"), {centre, 3600}}, {QStringLiteral("shield"), {shield, 3600}}});
    drawing->part(Circuit::Kind::Antenna, QStringLiteral("radiator"),
                  {{QStringLiteral("centre"), {shield, radiatorY + 90}},
                   {QStringLiteral("short"), {shortX, radiatorY + 90}}});
    drawing->part(Circuit::Kind::Other, QStringLiteral("gamma rod"),
                  {{QStringLiteral("capacitor end"), {centre + 720, rodY}},
                   {QStringLiteral("short"), {shortX, rodY - 45}}});
    // Dimension along the rod, 360 below it; lbllunghezza sits between the rod and this line.
    drawing->dimension(centre + 720, rodY + 360, rodEnd, rodY + 360);
    // Radiator-to-rod spacing, drawn 240 right of the rod's end and labelled by lbldistanza.
    drawing->dimension(rodEnd + 240, radiatorY, rodEnd + 240, rodY);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("centro radiatore"),
              {centre - 900, radiatorY - 660, 1800, 255}, {.align = Qt::AlignHCenter});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("discesa coax"),
              {centre + 240, 3840, 1440, 255});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("isolatore"),
              {centre + 1560, radiatorY + 300, 1200, 255});
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("ponticello regolabile"),
              {shortX - 600, rodY + 480, 2040, 255});
    // Example: centre + 720 = 3480 and rodEnd = 7080 put the midpoint at 5280 and the label's left
    // edge at 4200; STUB is its caption before any result.
    makeLabel(this, QStringLiteral("lbllunghezza"), QStringLiteral("STUB"),
              {(centre + 720 + rodEnd) / 2 - 1080, rodY + 120, 1440, 255}, Looks::hint);
    makeLabel(this, QStringLiteral("lbldistanza"), QString(), {rodEnd + 360, radiatorY + 300, 2040, 255},
              Looks::hint);
    // Just above the capacitor and left of the insulator; it shows the same value as lblpf.
    makeLabel(this, QStringLiteral("lblc"), QString(), {centre + 120, rodY - 540, 1020, 255}, Looks::hint);

    makeLabel(this, QStringLiteral("lbllambda"), QString(), {4080, 3600, 5280, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblpf"), QString(), {4080, 4020, 5280, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblcavo"), QString(), {240, 4680, 9120, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lbldiametri"), QString(), {240, 5100, 9120, 300}, Looks::result);
    makeCallSign(this, QStringLiteral("Label3"), {240, 5760, 1095, 255}, Looks::title);

    // The number follows the text, unit included; nothing clears, each
    // computation writes every line. The capacitor and its cable are whole
    // numbers in 16 bits, halves to even.
    static constexpr const char *mask = "##0.#";
    static constexpr ResultRow resultRows[] = {
        {"lbllunghezza", "cm. %1", {figure::size(mask).part()}},
        {"lbldistanza", "spaziatura cm %1", {figure::size(mask).part()}},
        {"lbllambda", "VALORE DI LAMBDA = mt. %1", {figure::size(mask)}},
        {"lblpf", "CONDENSATORE = pF  %1", {figure::wholeSize().plain().part().noQ(NoQ::Tuned)}},
        {"lblcavo",
         "USANDO L'RG 8/213 COME CONDENSATORE LA LUNGHEZZA E' cm. %1",
         {figure::wholeSize().plain().part()}},
        {"lbldiametri", "IL DIAMETRO DEL RADIATORE E' 2 - 4 VOLTE IL DIAMETRO DELLO STUB"},
        {"lblc", "%1 pF", {figure::wholeSize().plain().part().noQ(NoQ::Tuned)}},
    };
    // lblpf and lblc show the same capacitorPf; lbldiametri has no figure and is written as fixed
    // text.
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmgammamatch::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    // A frequency that is missing, zero or negative is refused with this window's own message.
    if (checkPositive({f}) != Verdict::Computed) return refuse(txtfrequenza, QStringLiteral("MANCA INPUT"));
    const GammaMatch g = gammaMatch(f);
    ResultLines &r = results();
    r.write("lbllunghezza", g.rodCm);
    r.write("lbldistanza", g.spacingCm);
    r.write("lbllambda", g.lambdaM);
    r.write("lblpf", g.capacitorPf);
    r.write("lblcavo", g.cableCm);
    r.write("lbldiametri");
    r.write("lblc", g.capacitorPf);
}

// ---------------------------------------------------------------------------
// Hairpin

frmhairpin::frmhairpin(State &) {
    design(QStringLiteral("CALCOLO DELLE DIMENSIONI DELL'HAIRPIN PER DIPOLI CON ELEMENTI ISOLATI  DAL BOOM"),
           11520, 6960);

    // Each row gives the field name, the label name and the caption; the fields are fetched by
    // those names below.
    const InputRow inputs[] = {
        {"txtfrequenza", "lblfrequenza", "FREQUENZA DI LAVORO IN MHZ"},
        {"txtRA", "lblresrad", "RESISTENZA DI RADIAZIONE ANTENNA in OHM"},
        {"txtRS", "lblRS", "IMPEDENZA DELLA LINEA COASSIALE in OHM"},
        {"txtdiametro", "lbldiametro", "DIAMETRO CONDUTTORI DELL' HAIRPIN in mm"},
        {"txtdistanza", "lbldistanza", "DISTANZA FRA I CONDUTTORI HAIRPIN in mm  (distanza centro-centro)"},
    };
    // Rows start at 240 and step by 480, so the fifth label ends at 240 + 4 × 480 + 375 = 2535,
    // above the decimal hint at 2700.
    const InputRows made = makeInputRows(this, inputs,
                                         {.labelLeft = 240,
                                          .labelWidth = 4560,
                                          .fieldLeft = 4920,
                                          .fieldWidth = 1200,
                                          .top = 240,
                                          .pitch = 480,
                                          .labelHeight = 375,
                                          .fieldLook = Looks::blueField});
    txtfrequenza = made.field("txtfrequenza");
    txtRA = made.field("txtRA");
    txtRS = made.field("txtRS");
    txtdiametro = made.field("txtdiametro");
    txtdistanza = made.field("txtdistanza");
    // Typical values to start from.
    txtRA->setText(QStringLiteral("30"));
    // Tooltip only; the value is not held to this range here.
    txtRA->setToolTip(QStringLiteral("SOLITAMENTE DA 25 A 35 OHM"));
    txtdiametro->setText(QStringLiteral("6"));
    txtdistanza->setText(QStringLiteral("37"));
    makeDecimalHint(this, QStringLiteral("Label3"), {240, 2700, 5880, 255});
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3120, 2040, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2520, 3120, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 3840, 11040, 1815});
    makeLabel(Frame1, QStringLiteral("lblxl"), QString(), {240, 240, 10560, 300}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lblz"), QString(), {240, 600, 10560, 300}, Looks::result);
    makeLabel(Frame1, QStringLiteral("lbllunghezza"), QString(), {240, 960, 10560, 300}, Looks::result);
    makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("OCCORRE UN BALUN SIMMETRIZZATORE"),
              {240, 1380, 10560, 300}, Looks::warning);
    Frame1->hide();

    // The dipole's two insulated halves and the hairpin across the feed point.
    auto *drawing = new Schematic(this);
    // left and right are the two feed terminals' x positions, 1440 apart; y is the elements' axis
    // and bottom the hairpin's closed end.
    constexpr int y = 720, left = 7680, right = 9120, bottom = 2880, feedTop = 330;
    {
        // The halves' tubes picture the conductors declared along their axes below.
        Schematic::Sketch tubes(*drawing);
        // Each tube reaches 75 past its hairpin leg, half of its 150 height, so each leg meets a
        // tube.
        drawing->pen(Colours::black)
            .fill(aluminium)
            .rect(6360, y - 75, left - 6360 + 75, 150)
            .rect(right - 75, y - 75, 11280 - right + 75, 150);
    }
    // The U starts at the tubes' lower edge, y + 75, and the fill is cleared so that it stays
    // open.
    drawing->fill(QColor())
        .pen(Colours::black, 3)
        .polyline({{left, y + 75}, {left, bottom}, {right, bottom}, {right, y + 75}});
    // The hairpin is across the feed terminals, the inner ends of the halves,
    // where its length starts: each feed lead comes down to its half's end on
    // the element's axis, a joint of three with the leg.
    drawing->pen(Colours::black).line(left, y - 75, left, feedTop).line(right, y - 75, right, feedTop);
    drawing->terminal({left, feedTop - 45}).terminal({right, feedTop - 45});
    // Conductors along the axis, 150 wide like the tube rectangles they picture.
    drawing->conductor({{6360, y}, {left, y}}, 150).conductor({{right, y}, {11280, y}}, 150);
    drawing->dot({left, y}, Schematic::TubeDotRadius).dot({right, y}, Schematic::TubeDotRadius);
    // Spacing dimension between the legs, captioned by lbls at 1020 just above it.
    drawing->dimension(left, 1320, right, 1320);
    // Length dimension from the axis down to the closed end, right of the hairpin; lbllung sits
    // beside it.
    drawing->dimension(9720, y, 9720, bottom);
    // Dotted extension from the right leg's foot past the dimension line at 9720.
    drawing->pen(Colours::black, 1, Qt::DotLine).line(right + 60, bottom, 9840, bottom);
    // A width of right - left - 240 = 1200, starting at left + 120, keeps the text 120 clear of
    // each leg.
    makeLabel(this, QStringLiteral("lbls"), QStringLiteral("dist"),
              {left + 120, 1020, right - left - 240, 255},
              {.bold = true, .fore = Colours::blue, .align = Qt::AlignHCenter});
    // Right-aligned up to a short leader that points at the conductor.
    makeLabel(this, QStringLiteral("lbld"), QStringLiteral("d"), {6180, 1800, left - 240 - 6180, 255},
              {.bold = true, .fore = Colours::blue, .align = Qt::AlignRight});
    makeLabel(this, QStringLiteral("lbllung"), QStringLiteral("lunghezza"), {9840, 1680, 1560, 255},
              Looks::drawn);
    {
        // The leader starts at left - 180 = 7500, 60 past lbld's right edge at left - 240.
        Schematic::Sketch leader(*drawing);
        drawing->pen(Colours::black).line(left - 180, 1920, left, 1920);
    }
    makeCallSign(this, QStringLiteral("Label2"), {240, 6480, 1095, 255}, Looks::title);

    // The diameter and spacing echoed as typed beside the drawing; the number
    // follows the unit word in the sentences. Nothing clears: the frame stays
    // once shown.
    static constexpr ResultRow resultRows[] = {
        {"lbld", "%1 mm", {figure::typed()}},
        {"lbls", "%1", {figure::typed()}},
        {"lbllung", "%1 mm", {figure::size(1).part()}},
        {"lblxl", "L'HAIRPIN DOVRA' AVERE UNA REATTANZA DI OHM %1", {figure::signedReading(1)}},
        {"lblz", "L'HAIRPIN HA UNA IMPEDENZA DI OHM %1", {figure::size(1)}},
        {"lbllunghezza", "L'HAIRPIN DOVRA' AVERE UNA LUNGHEZZA DI cm %1", {figure::size(2).part()}},
    };
    declareResults(resultRows, {.frame = "Frame1"});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

// All five fields are parsed before hairpin judges them, so a single call decides which verdict is
// reported.
void frmhairpin::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double ra = parseLeadingNumber(txtRA->text());
    const double rs = parseLeadingNumber(txtRS->text());
    const double d = parseLeadingNumber(txtdiametro->text());
    const double s = parseLeadingNumber(txtdistanza->text());
    const Hairpin h = hairpin(f, ra, rs, d, s);
    switch (h.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::Inverted:
        return refuse(txtRA, QStringLiteral("RES.RADIAZIONE SEMPRE < IMP.LINEA"));
    case Verdict::TooSmall:
        return refuse(txtdistanza, QStringLiteral("DISTANZA FRA I CONDUTTORI TROPPO PICCOLA"));
    // Any other failing verdict is refused against the frequency field, whichever input caused it.
    default:
        return refuse(txtfrequenza, Messages::missingData);
    }
    ResultLines &r = results();
    r.write("lbld", d);
    r.write("lbls", s);
    // Example: lengthM 0.125 gives 125 mm beside the drawing and 12.5 cm in the sentence.
    r.write("lbllung", 1000 * h.lengthM);
    r.write("lblxl", h.reactanceOhms);
    r.write("lblz", h.impedanceOhms);
    r.write("lbllunghezza", 100 * h.lengthM);
}

void registerGammaHairpinWindows(FormRegistry &registry) {
    registry.add<frmgammamatch>();
    registry.add<frmhairpin>();
}
