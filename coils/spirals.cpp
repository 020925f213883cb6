/*
 * Builds the flat spiral air-coil window and registers it with the other spiral windows. The
 * constructor lays out the turns and radius fields, a cross-section drawing with dimension lines,
 * and result rows tied to the three fields. On CALCOLA, the three leading numbers go to
 * flatSpiral. A verdict of missing data, too few turns or swapped radii is refused on the field it
 * names. Otherwise the inductance, mean radius and thickness that flatSpiral works out, plus the
 * outer radius as typed, go into the declared rows.
 */
#include "coils/spirals.h"

#include "coils/calc/spirals.h"
#include "coils/coillooks.h"
#include "coils/designertexts.h"
#include "coils/ferrite.h"
#include "coils/selfresonance.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// Each add makes one window type of the spiral group known to the registry; the State the
// constructors receive comes from there.
void registerSpiralWindows(FormRegistry &registry) {
    registry.add<frmautorisonanza>();
    registry.add<frminduttanzaspirale>();
    registry.add<frmtrasferroxcube>();
}

frminduttanzaspirale::frminduttanzaspirale(State &) {
    // The window size is given in the same twip units as every control rectangle below.
    design(QStringLiteral("CALCOLO INDUTTANZA DI  UNA BOBINA A SPIRALE"), 12540, 8220);

    // Thirty-two blanks keep the two phrases apart on one title line of 12060 twips.
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("BOBINA A SPIRALE SENZA NUCLEO") + QString(32, QChar(' ')) +
                  QStringLiteral("FORMULA  APPROSSIMATIVA"),
              {240, 120, 12060, 375}, {.points = 12, .bold = true});

    const Look prompt{.points = 9.75};
    makeLabel(this, QStringLiteral("lblnr"), QStringLiteral("numero di spire"), {240, 900, 3600, 300},
              prompt);
    txtnr = makeField(this, QStringLiteral("txtnr"), {3960, 840, 1455, 375}, Looks::serifField);
    makeLabel(this, QStringLiteral("lblraggioinner"), QStringLiteral("raggio interno in millimetri (r)"),
              {240, 1440, 3600, 300}, withTip(prompt, centreOfTurnTip));
    txtr1 = makeField(this, QStringLiteral("txtr1"), {3960, 1380, 1455, 375},
                      withTip(Looks::serifField, formerTip));
    makeLabel(this, QStringLiteral("lblraggioouter"), QStringLiteral("raggio esterno in millimetri (R)"),
              {240, 1980, 3600, 300}, prompt);
    txtr2 = makeField(this, QStringLiteral("txtr2"), {3960, 1920, 1455, 375},
                      withTip(Looks::serifField, wireFitTip));
    makeDecimalHint(this, QStringLiteral("Label5"), {240, 2520, 5175, 255});

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 3000, 1695, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {2160, 3000, 1695, 495}, QStringLiteral("E X I T"));

    // The result line starts empty; its row is declared Hidden, so it stays out of view whenever
    // the results are cleared.
    makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {240, 3720, 6975, 375},
              {.points = 12, .bold = true, .fore = Colours::blue});

    // Cross-section of the spiral: four turns each side of the axis, the
    // radii measured from the axis to the centre of the wire at each edge.
    const int axis = 6270, row = 5520, wire = 280, step = 600;
    // With these values outerEdge is 1200 + 4 × 600 = 3600 twips. The mean-radius marks sit at
    // (1200 + 3600) / 2 = 2400 twips left of the axis, at x = 3870.
    const int innerEdge = 1200, outerEdge = innerEdge + 4 * step; // distances from the axis
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::black, 1, Qt::DotLine).line(axis, 4260, axis, 7080);
    drawing->pen(CoilColours::orange).fill(CoilColours::orange);
    // The wire centres lie 1500, 2100, 2700 and 3300 twips from the axis, one step apart, mirrored
    // on both sides.
    for (int i = 0; i < 4; ++i) {
        const int offset = innerEdge + step / 2 + i * step;
        drawing->circle(axis + offset, row, wire).circle(axis - offset, row, wire);
    }
    // The orange fill set for the wire circles is replaced by a default QColor before the
    // extension lines and dimensions are drawn.
    drawing->fill(QColor());
    // Each extension line stops, or starts, 40 twips beyond row ± wire, so it leaves a gap at the
    // row of wires instead of crossing it.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(axis + innerEdge, 4560, axis + innerEdge, row - wire - 40)
        .line(axis + outerEdge, row + wire + 40, axis + outerEdge, 6960)
        .line(axis - innerEdge, 4560, axis - innerEdge, row - wire - 40)
        .line(axis - outerEdge, 4560, axis - outerEdge, row - wire - 40)
        .line(axis - (innerEdge + outerEdge) / 2, row + wire + 40, axis - (innerEdge + outerEdge) / 2, 6480);
    drawing->pen(Colours::black)
        .dimension(axis, 4740, axis + innerEdge, 4740)                    // r
        .dimension(axis, 6840, axis + outerEdge, 6840)                    // R
        .dimension(axis - outerEdge, 4740, axis - innerEdge, 4740)        // thickness
        .dimension(axis - (innerEdge + outerEdge) / 2, 6360, axis, 6360); // mean radius

    makeLabel(this, QStringLiteral("lblraggiointerno"), QStringLiteral("r"), {axis + 360, 4440, 600, 255},
              Looks::prompt);
    // A difference of two radii may carry many digits: the thickness stands
    // above the extension lines, centred on its dimension, the mean radius
    // centred below its own, both with room for the longest plain number.
    makeLabel(this, QStringLiteral("lblspessore"), QStringLiteral("SPESSORE"),
              {axis - (outerEdge + innerEdge) / 2 - 1500, 4200, 3000, 255}, CoilLooks::centredDimension);
    makeLabel(this, QStringLiteral("lblmedio"), QStringLiteral("RAGGIO MEDIO"),
              {axis - (innerEdge + outerEdge) / 2 + 300, 6420, 2040, 255}, CoilLooks::centredDimension);
    makeLabel(this, QStringLiteral("lblraggioesterno"), QStringLiteral("raggio esterno"),
              {axis + 900, 6900, 2100, 255}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label4"), {11280, 7800, 1000, 255}, Looks::drawn);

    // The outer radius as typed; the mean radius and the thickness worked out
    // from the two, to a hundredth of a millimetre, trailing zeros dropped.
    // The outer radius stays on the drawing until the window closes.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza",
         "l'induttanza è µhenry    %1",
         {figure::sizeDefault().plain().part().noQ(NoQ::Lone)},
         nullptr,
         Cleared::Hidden},
        {"lblmedio", "%1 mm", {figure::size(2).plain()}, nullptr, Cleared::Restored},
        {"lblspessore", "%1 mm", {figure::size(2).plain()}, nullptr, Cleared::Restored},
        {"lblraggioesterno", "%1 mm", {figure::typed()}, nullptr, Cleared::Kept},
    };
    // Editing any of the three fields clears the rows, and each row then follows its own Cleared
    // mode: hidden, restored to its caption, or kept.
    declareResults(resultRows).clearedBy({txtnr, txtr1, txtr2});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frminduttanzaspirale::cmdcalcola_Click() {
    const double n = parseLeadingNumber(txtnr->text());
    const double r = parseLeadingNumber(txtr1->text());
    const double R = parseLeadingNumber(txtr2->text());
    const FlatSpiral s = flatSpiral(n, r, R);
    // The checks run in this order, so a missing value is reported before a too-small result or
    // swapped radii. Only the swapped-radii case points at the inner radius field.
    if (s.verdict == Verdict::MissingData) return refuse(txtnr, Messages::missingData);
    if (s.verdict == Verdict::TooSmall) return refuse(txtnr, Messages::impossibleCalculation);
    if (s.verdict == Verdict::Inverted) return refuse(txtr1, outerRadiusNotLarger);
    ResultLines &lines = results();
    lines.write("lblinduttanza", s.inductance);
    lines.write("lblmedio", s.meanRadius);
    lines.write("lblspessore", s.thickness);
    // R is written as parsed, and its row shows the figure as typed, not rounded like the mean
    // radius and thickness.
    lines.write("lblraggioesterno", R);
}
