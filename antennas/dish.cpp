/*
 * Builds three dish windows and their CALCOLA handlers: gain and beam width from frequency and
 * diameter, focal distance from diameter and depth, and the sizes of a can feed from frequency.
 * Each constructor lays out its fields, buttons and result labels, draws a schematic where the
 * window has one, and declares result rows keyed by label name, whose templates take the computed
 * figures. On CALCOLA the handler reads the leading number of each field and passes the numbers to
 * the matching calculation. It refuses at a field when the verdict calls for it, and otherwise
 * writes each figure into its named row through results().
 */
#include "antennas/dish.h"

#include "antennas/antennalayouts.h"
#include "antennas/calc/dish.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

namespace {
// Shared by two windows: the gain window shows it for the TooSmall verdict, and the can window
// shows it for every verdict other than Computed.
const QString tooLow = QStringLiteral("FREQUENZA TROPPO BASSA");
}

// ---------------------------------------------------------------------------
// Gain and beam width

frmparaboliche::frmparaboliche(State &) {
    design(QStringLiteral("GUADAGNO E ANGOLO DI ANTENNE PARABOLICHE"), 8160, 4800);

    // Each row gives a field name, a label name and the label's caption; the field names here are
    // the ones made.field() looks up just below.
    const InputRow rows[] = {{"txtfrequenza", "lblfrequenza", "FREQUENZA in MHz :"},
                             {"txtdiametro", "lbldiametro", "DIAMETRO in metri :"}};
    const InputRows made = makeInputRows(this, rows, blueFieldColumn(2535, 2880, 1335));
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4680, 240, 2055, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {4680, 780, 2055, 435}, QStringLiteral("C H I U D I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("lblguadagno"), QString(), {240, 1560, 7695, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblgradi"), QString(), {240, 2040, 7695, 375}, Looks::result);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "IL GUADAGNO DI UNA ANTENNA PARABOLICA E'  DIRETTAMENTE PROPORZIONALE ALLE DIMENSIONI E "
                  "ALLA FREQUENZA DI LAVORO"),
              {240, 2760, 7695, 495}, Looks::note);
    makeCallSign(this, QStringLiteral("Label2"), {6720, 4320, 1215, 255});

    static constexpr ResultRow resultRows[] = {
        {"lblguadagno", "IL GUADAGNO DELLA PARABOLA E'  %1 dB", {figure::level(2)}},
        {"lblgradi", "L'ANGOLO D'IRRADIAZIONE E'  %1 GRADI", {figure::angle(1)}},
    };
    // The two input fields made above are passed to clearedBy, tying the clearing of these result
    // lines to them; the focal and can windows declare their rows without it.
    declareResults(resultRows).clearedBy(made.fields);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

// MissingData is tested before TooSmall, and both refuse at the frequency field. Any other verdict
// goes on to write both figures in the formats the rows above declare.
void frmparaboliche::cmdcalcola_Click() {
    const DishGain g =
        dishGain(parseLeadingNumber(txtfrequenza->text()), parseLeadingNumber(txtdiametro->text()));
    if (g.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    if (g.verdict == Verdict::TooSmall) return refuse(txtfrequenza, tooLow, QStringLiteral("AVVERTIMENTO"));
    ResultLines &r = results();
    r.write("lblguadagno", g.gainDb);
    r.write("lblgradi", g.beamDegrees);
}

// ---------------------------------------------------------------------------
// Focal distance

frmfuoco::frmfuoco(State &) {
    design(QStringLiteral("FUOCO DI UNA PARABOLA CIRCOLARE"), 8640, 5040);

    const InputRow rows[] = {{"txtdiametro", "Label2", "DIAMETRO in cm."},
                             {"txtprofondita", "Label3", "PROFONDITA' in cm."}};
    const InputRows made = makeInputRows(this, rows, blueFieldColumn(2175, 2520, 1215));
    txtdiametro = made.field("txtdiametro");
    txtprofondita = made.field("txtprofondita");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1440, 1695, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2040, 1440, 1695, 435}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("lblfuoco"), QString(), {240, 4080, 8175, 375}, Looks::result)->hide();
    makeCallSign(this, QStringLiteral("Label4"), {240, 2160, 1215, 255});

    // The dish in cross-section opening to the right, drawn as the parabola
    // whose focus is the one marked, its axis, and the focal distance from
    // the dish's centre to the focus: a picture, whose dish drawn solid is no lead.
    auto *drawing = new Schematic(this);
    Schematic::Sketch section(*drawing);
    // The parabola uses integer arithmetic with a focal length of focusX - vertexX = 1800, so
    // dishX(dy) = 4560 + dy*dy/7200. For example, dy = 0 gives the vertex at 4560, and dy = ±1680
    // gives 4560 + 2822400/7200 = 4952 at the rim.
    constexpr int vertexX = 4560, axisY = 2040, focusX = 6360, halfAperture = 1680, step = 120;
    const auto dishX = [](int dy) { return vertexX + dy * dy / (4 * (focusX - vertexX)); };
    drawing->pen(Colours::black, 4);
    // Going from -1680 to just below 1680 in steps of 120 draws 28 chords, the last ending at dy +
    // step = 1680, so both rims are reached and the curve is symmetric about the axis.
    for (int dy = -halfAperture; dy < halfAperture; dy += step)
        drawing->line(dishX(dy), axisY + dy, dishX(dy + step), axisY + dy + step);
    drawing->pen(Colours::black, 1, Qt::DashLine).line(vertexX - 120, axisY, 8400, axisY);
    // The focus is a red circle of radius 90 on the axis; the vertical tick drawn next starts at
    // its lower edge, axisY + 90.
    drawing->pen(Colours::red, 2).circle(focusX, axisY, 90);
    // The dimension line runs 300 below the axis. Its left end is where the dish crosses that
    // height, dishX(300) = 4560 + 90000/7200 = 4572 after integer division, not the vertex itself.
    constexpr int marks = axisY + 300;
    drawing->pen(Colours::black)
        .line(focusX, axisY + 90, focusX, marks + 60)
        .dimension(dishX(marks - axisY), marks, focusX, marks);
    // Starts hidden and sits 240 right of the vertex, just under the dimension line; it carries
    // the same figure as lblfuoco.
    makeLabel(this, QStringLiteral("lblf"), QString(), {vertexX + 240, marks + 150, 3135, 255}, Looks::drawn)
        ->hide();
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FUOCO"), {focusX - 300, axisY - 480, 855, 255},
              Looks::prompt);

    // Rounded to a millimetre, trailing zeros dropped.
    static constexpr ResultRow resultRows[] = {
        {"lblfuoco",
         "IL PUNTO FOCALE E' A CIRCA %1 cm.",
         {figure::size(1).plain()},
         nullptr,
         Cleared::Hidden},
        {"lblf", "%1 cm.", {figure::size(1).plain()}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

// Any verdict other than Computed is reported as missing data at the diameter field. Both rows get
// the same focusCm: one under the drawing and one as the full sentence.
void frmfuoco::cmdcalcola_Click() {
    const DishFocus f =
        dishFocus(parseLeadingNumber(txtdiametro->text()), parseLeadingNumber(txtprofondita->text()));
    if (f.verdict != Verdict::Computed) return refuse(txtdiametro, Messages::missingData);
    ResultLines &r = results();
    r.write("lblf", f.focusCm);
    r.write("lblfuoco", f.focusCm);
}

// ---------------------------------------------------------------------------
// Can feed

frmbarattolo::frmbarattolo(State &) {
    design(QStringLiteral("ILLUMINATORE A BARATTOLO PER PARABOLE"), 9360, 5400);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("FREQUENZA IN MHz"), {240, 330, 2055, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2400, 240, 1335, 405},
                             {.family = SansSerif,
                              .points = 9.75,
                              .bold = true,
                              .fore = Colours::red,
                              .back = QColor(192, 255, 255),
                              .tip = QStringLiteral("punto per decimali")});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("(superiore a 1.000 MHz)"),
              {240, 660, 2055, 255}, Looks::note);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4080, 240, 1815, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {6120, 240, 1815, 435}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label2"), {7920, 4920, 1215, 255});

    // The can in side view: closed end on the left, mouth on the right, the
    // probe rising from the connector in the wall.
    auto *drawing = new Schematic(this);
    // The can spans x 2400 to 6600 and y 1800 to 4200. The probe stands 1080 from the closed end,
    // and its height dimension runs from its tip at y 3000 down to the wall at 4200.
    constexpr int left = 2400, right = 6600, top = 1800, bottom = 4200, probeX = 3480, probeTop = 3000;
    // The probe is the connector's centre pin: it passes through a hole in
    // the wall into the connector, touching neither.
    drawing->pen(Colours::black, 4)
        .polyline({{right, top}, {left, top}, {left, bottom}, {probeX - 105, bottom}})
        .line(probeX + 105, bottom, right, bottom);
    {
        // The connector's body, under the wall: the wall's edges at the hole
        // are joined to its shell, the probe to its pin.
        Schematic::Sketch body(*drawing);
        drawing->pen(Colours::lightGrey, 1, Qt::NoPen)
            .fill(Colours::lightGrey)
            .rect(probeX - 180, bottom, 360, 240)
            .fill(QColor());
        drawing->pen(Colours::black, 2)
            .polyline({{probeX - 180, bottom},
                       {probeX - 180, bottom + 240},
                       {probeX + 180, bottom + 240},
                       {probeX + 180, bottom}});
    }
    // Both shell terminals sit on the wall's edges at the hole, and the pin sits 150 below the
    // wall inside the connector body, where the probe line starts.
    drawing->part(Circuit::Kind::Other, QStringLiteral("connector"),
                  {{QStringLiteral("shell"), {probeX - 105, bottom}},
                   {QStringLiteral("shell"), {probeX + 105, bottom}},
                   {QStringLiteral("pin"), {probeX, bottom + 150}}});
    drawing->pen(Colours::darkBlue, 3).line(probeX, bottom + 150, probeX, probeTop);
    drawing->openEnd({probeX, probeTop}, QStringLiteral("the probe's tip, open inside the can"));
    // The right side is never drawn as a wall, so both of its ends, top and bottom, are marked as
    // open ends.
    for (const int y : {top, bottom})
        drawing->openEnd({right, y}, QStringLiteral("the can's mouth, open towards the dish"));
    drawing->pen(Colours::black);
    // In order, these dimension the can's length across the top, its diameter down the right side,
    // the probe's distance from the closed end at y 3000, and the probe's height beside it; the
    // four labels below stand next to them in the same order.
    drawing->dimension(left, top - 300, right, top - 300);
    drawing->dimension(right + 300, top, right + 300, bottom);
    drawing->dimension(left, 3000, probeX, 3000);
    drawing->dimension(probeX + 240, probeTop, probeX + 240, bottom);
    makeLabel(this, QStringLiteral("lblprofondita"), QString(), {3720, top - 600, 1935, 255}, Looks::drawn)
        ->hide();
    makeLabel(this, QStringLiteral("lbldiametro"), QString(), {right + 420, 2880, 1935, 255}, Looks::drawn)
        ->hide();
    makeLabel(this, QStringLiteral("lbls"), QString(), {left + 60, 2640, 1095, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblh"), QString(), {probeX + 360, 3480, 1095, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("cavo coax"),
              {probeX - 480, bottom + 300, 1095, 255}, Looks::prompt);

    // The can is as deep as it is wide.
    static constexpr ResultRow resultRows[] = {
        {"lblprofondita", "%1 cm.circa ", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lbldiametro", "%1 cm.circa ", {figure::size(1)}, nullptr, Cleared::Hidden},
        {"lbls", "%1 cm.", {figure::size(2)}},
        {"lblh", "%1 cm.", {figure::size(2).plain()}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmbarattolo::cmdcalcola_Click() {
    // A frequency so high that the can is smaller than any part is the one to mend.
    faultCursor(txtfrequenza);
    // Every verdict other than Computed is reported as too low a frequency at the frequency field,
    // under the advice title; faultCursor was already set on that field before the calculation
    // ran.
    const CanFeed c = canFeed(parseLeadingNumber(txtfrequenza->text()));
    if (c.verdict != Verdict::Computed) return refuse(txtfrequenza, tooLow, Titles::advice);
    ResultLines &r = results();
    r.write("lblprofondita", c.diameterCm);
    r.write("lbldiametro", c.diameterCm);
    r.write("lbls", c.probeDistanceCm);
    r.write("lblh", c.probeLengthCm);
}

// Adds the gain, focal and can windows to the registry by type.
void registerDishWindows(FormRegistry &registry) {
    registry.add<frmparaboliche>();
    registry.add<frmfuoco>();
    registry.add<frmbarattolo>();
}
