/*
 * Builds the folded-dipole window: three tube measures and a CALCOLA button give the impedance
 * step-up, while the centre frequency, read as it is typed, gives the dipole's length. The
 * constructor lays out the inputs, the result labels and a side-view drawing, then declares result
 * rows under the same label names that the two handlers later write through results(). The
 * formulas live in foldedDipoleRatio and foldedDipoleLength. The handlers only parse the fields,
 * turn verdicts into messages and write the figures, so the impedance and the length are computed
 * independently and may come from different moments.
 */
#include "antennas/foldeddipole.h"

#include "antennas/calc/foldeddipole.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

frmdipoloripiegato::frmdipoloripiegato(State &) {
    design(QStringLiteral("DIPOLO RIPIEGATO MEZZO LAMBDA   -   FOLDED DIPOLE"), 11160, 8040);

    // Each row pairs a field name with its prompt's name and text. The order sets the placement:
    // with top 240 and pitch 540, the upper-arm diameter comes first at 240, the lower-arm one at
    // 780 and the spacing at 1320, in the same order as the tubes in the drawing.
    const InputRow rows[] = {
        {"txtd2", "Label9", "DIAMETRO BRACCIO SUPERIORE in mm"},
        {"txtd1", "Label10", "DIAMETRO BRACCIO INFERIORE in mm"},
        {"txts", "Label11", "DISTANZA TRA I BRACCI in mm  misurata dal centro dei tubi"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 5535,
                                          .fieldLeft = 5880,
                                          .fieldWidth = 1215,
                                          .top = 240,
                                          .pitch = 540,
                                          .fieldHeight = 405,
                                          .labelDrop = 75,
                                          .fieldLook = Looks::blueField});
    // The fields are fetched back by the names given in the rows, so a name changed in one place
    // must change in the other.
    txtd2 = made.field("txtd2");
    txtd1 = made.field("txtd1");
    txts = made.field("txts");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {7440, 240, 1935, 435}, Looks::button);
    makeLabel(this, QStringLiteral("lblrapporto"), QString(), {240, 1920, 6855, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lbloutputimpedenza"), QString(), {240, 2280, 6855, 300}, Looks::result);

    // Side view: the continuous upper tube, the lower tube split at the
    // feed point, and the two end joins. The spacing the formula takes is
    // between the tubes' axes, so it is measured left of the dipole between
    // their centre lines, drawn through the tubes and out beyond the end.
    auto *drawing = new Schematic(this);
    // With left 1920 and right 9960 the centre is 5940. The axes are 600 twips apart, and the
    // spacing dimension stands at x 1320, left of the dipole's end at 1920.
    constexpr int left = 1920, right = 9960, upper = 3240, lower = 3840, centre = (left + right) / 2;
    constexpr int spacingX = 1320;
    drawing->pen(Colours::black, 2).fill(Colours::lightGrey);
    drawing->rect(left, upper - 60, right - left, 120);
    // The lower tube is drawn as two rects with a 240-twip feed gap from 5820 to 6060; each half
    // is 3900 wide.
    drawing->rect(left, lower - 60, centre - 120 - left, 120);
    drawing->rect(centre + 120, lower - 60, right - centre - 120, 120);
    // The end joins are 120 wide and reach from 60 above the upper axis to 60 below the lower one,
    // covering both tubes' thickness.
    drawing->rect(left - 60, upper - 60, 120, lower - upper + 120);
    drawing->rect(right - 60, upper - 60, 120, lower - upper + 120).fill(QColor());
    // The centre lines start at 1200, under the spacing dimension, and stop 120 short of the right
    // end. The lower one breaks from 5700 to 6180, a wider gap than the tubes' own.
    drawing->pen(Colours::black, 1, Qt::DashDotLine)
        .line(spacingX - 120, upper, right - 120, upper)
        .line(spacingX - 120, lower, centre - 240, lower)
        .line(centre + 240, lower, right - 120, lower);
    // The overall length is dimensioned 420 above the upper axis; lbllung, written from the
    // frequency, sits just over it at upper - 720.
    drawing->pen(Colours::black).dimension(left, upper - 420, right, upper - 420);
    drawing->dimension(spacingX, upper, spacingX, lower);
    makeLabel(this, QStringLiteral("lbld2"), QStringLiteral("d2"), {2880, upper - 330, 1455, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lbld1"), QStringLiteral("d1"), {2880, lower + 90, 1455, 255},
              Looks::drawn);
    // The S label is right-aligned in a box ending at x 1200, just left of the spacing dimension.
    // Its 255-high box starts 128 above 3540, the point midway between the axes.
    makeLabel(this, QStringLiteral("lbls"), QStringLiteral("S"),
              {120, (upper + lower) / 2 - 128, spacingX - 240, 255},
              withAlign(Looks::drawn, Qt::AlignRight | Qt::AlignTop));
    makeLabel(this, QStringLiteral("lblimpedenza"), QString(), {centre - 600, lower + 180, 1335, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lbllung"), QString(), {centre - 600, upper - 720, 1335, 255},
              Looks::drawn);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("CALCOLO LUNGHEZZA DIPOLO"),
              {240, 4440, 4455, 255}, {.family = SansSerif, .points = 9.75, .bold = true, .underline = true});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA DI CENTRO BANDA IN MHz  :"),
              {240, 4860, 3855, 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {4200, 4770, 1215, 405},
                             withTip(Looks::field, QStringLiteral("frequenza di risonanza dipolo")));
    makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {5640, 4860, 5295, 300}, Looks::result);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral(" FREQUENZE AMMISSIBILI : da 0,1 a 500 MHz"),
              {240, 5340, 5175, 255}, Looks::prompt);
    makeDecimalHint(this, QStringLiteral("Label4"), {240, 5640, 5175, 255}, Looks::hint,
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "OLTRE AD ESSERE CARATTERIZZATO DA UNA ELEVATA LARGHEZZA DI BANDA E' IN GRADO DI ELEVARE "
                  "DI DIVERSE VOLTE LA SUA IMPEDENZA CARATTERISTICA IN FUNZIONE DEL DIAMETRO DEI DUE BRACCI "
                  "E DELLA RECIPROCA DISTANZA.  SI PUO' CALCOLARE DI QUANTE VOLTE VIENE ELEVATA "
                  "L'IMPEDENZA E IL SUO VALORE"),
              {240, 6000, 10680, 735}, Looks::note);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("SE I TUBI HANNO IL MEDESIMO DIAMETRO L'IMPEDENZA E' SEMPRE 300 OHM INDIPENDENTEMENTE "
                       "DALLA DISTANZA"),
        {240, 6840, 8055, 495}, Looks::hint);
    makeExitButton(this, QStringLiteral("cmdesci"), {8640, 6960, 2295, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("lblzorva"), {240, 7620, 1215, 255});

    // Two calculations apart: a frequency the window cannot use hides the
    // length alone, and nothing clears the ratio or the measures drawn. The
    // impedance is 75 ohm times the ratio as shown.
    static constexpr ResultRow resultRows[] = {
        {"lbld1", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lbld2", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lbls", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lblrapporto", "RAPPORTO DI TRASFORMAZIONE = %1", {figure::reading(1)}, nullptr, Cleared::Kept},
        {"lbloutputimpedenza",
         "IMPEDENZA RISULTANTE OHM : %1",
         {figure::reading(1).plain()},
         nullptr,
         Cleared::Kept},
        {"lblimpedenza", "Ohm %1", {figure::reading(1).plain()}, nullptr, Cleared::Kept},
        {"lbllung", "%1 mt.", {figure::size(2).single()}, nullptr, Cleared::Hidden},
        {"lbllunghezza",
         "LUNGHEZZA DEL DIPOLO mt : %1",
         {figure::size(2).single()},
         nullptr,
         Cleared::Hidden},
    };
    // Each row's name must match a label created above, since every write to results() finds its
    // format by that name.
    declareResults(resultRows);

    // The button computes only the ratio. The length has no button and is recomputed from the
    // frequency field as it is typed.
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
}

void frmdipoloripiegato::cmdcalcola_Click() {
    const double d1 = parseLeadingNumber(txtd1->text());
    const double d2 = parseLeadingNumber(txtd2->text());
    const double s = parseLeadingNumber(txts->text());
    ResultLines &lines = results();
    // The drawing takes the measures before any check, but no measure below
    // zero, which the window does not take either.
    if (!(d1 < 0 || d2 < 0 || s < 0)) {
        lines.write("lbld1", d1);
        lines.write("lbld2", d2);
        lines.write("lbls", s);
    }
    // The verdict decides the path. Missing data and an inverted pair each refuse with focus on
    // the upper-arm field. Any other verdict but Computed returns with the earlier figures left in
    // place. Computed writes the three impedance lines.
    const FoldedDipoleRatio r = foldedDipoleRatio(d1, d2, s);
    if (r.verdict == Verdict::MissingData)
        return refuse(txtd2, QStringLiteral("mancano dati"), Titles::lowerCaseError);
    if (r.verdict == Verdict::Inverted) return refuse(txtd2, QStringLiteral("MISURE NON COMPATIBILI"));
    if (r.verdict != Verdict::Computed) return;
    lines.write("lblrapporto", r.ratio);
    // The same impedance goes to the result line and to the label under the feed gap in the
    // drawing.
    lines.write("lbloutputimpedenza", r.ohms);
    lines.write("lblimpedenza", r.ohms);
}

void frmdipoloripiegato::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    // Zero, a negative value or a NaN parse all fail this test and clear the results instead of
    // writing a length.
    if (!(f > 0)) return results().clear();
    const double length = foldedDipoleLength(f);
    // Both length lines carry the same value: one over the upper tube in the drawing, one beside
    // the frequency field.
    results().write("lbllung", length);
    results().write("lbllunghezza", length);
}

// Adds the window type to the registry.
void registerFoldedDipoleWindows(FormRegistry &registry) {
    registry.add<frmdipoloripiegato>();
}
