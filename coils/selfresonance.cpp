/*
 * Builds and runs the window that estimates a single-layer air coil's self-capacitance,
 * inductance, self-resonant frequency and wire length from its turns, inner diameter and length.
 * The constructor lays out the three input fields, a hidden result frame and a section drawing
 * whose D and L captions take the typed sizes after a calculation. Calculate passes the parsed
 * fields to selfResonance, refuses with a message for each failing verdict, and otherwise writes
 * the frame's lines; any edit clears them again.
 */
#include "coils/selfresonance.h"

#include "coils/calc/selfresonance.h"
#include "coils/coillooks.h"
#include "coils/designertexts.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

// Public and static; it is the refusal shown when selfResonance reports OutOfRange for the
// diameter and length.
const QString frmautorisonanza::badRatioMessage = QStringLiteral("RAPPORTO DIAMETRO LUNGHEZZA ASSURDO");

// The State argument is not used. The result rows are declared last and cleared at once, so the
// window opens with the frame hidden and the drawing's captions as drawn.
frmautorisonanza::frmautorisonanza(State &) {
    design(QStringLiteral("CALCOLO CAPACITA'  PARASSITA E AUTORISONANZA DI UNA BOBINA MONOSTRATO IN "
                          "ARIA      FORMULA DI MEDHURST"),
           12540, 8220);

    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("TRATTASI DI FORMULE SEMI-EMPIRICHE"),
              {240, 120, 6000, 300}, Looks::result);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("NELLA FORMULA DI MEDHURST UTILIZZATA    LA SELF - CAPACITANCE  DIPENDE SOLO "
                             "DALLA RELAZIONE LUNGHEZZA - DIAMETRO DELLA BOBINA . L'ASSEGNAZIONE DEL NUMERO "
                             "DELLE SPIRE NECESSITA ESCLUSIVAMENTE PER IL CALCOLO DELL' INDUTTANZA E NON "
                             "INFLUISCE SULL' ENTITA' DELLA CAPACITA'  PARASSITA"),
              {240, 480, 12060, 900});

    // One 9.75-point look is shared by the three prompts; the diameter prompt adds a tooltip
    // through withTip.
    const Look prompt{.points = 9.75};
    makeLabel(this, QStringLiteral("lblnr"), QStringLiteral("numero di spire"), {240, 1620, 4000, 300},
              prompt);
    txtnr = makeField(this, QStringLiteral("txtnr"), {4320, 1560, 1455, 375}, Looks::serifField);
    makeLabel(this, QStringLiteral("lbldiametro"), QStringLiteral("diametro interno bobina in millimetri"),
              {240, 2160, 4000, 300}, withTip(prompt, centreOfTurnTip));
    txtdiametro = makeField(this, QStringLiteral("txtdiametro"), {4320, 2100, 1455, 375},
                            withTip(Looks::serifField, formerTip));
    makeLabel(this, QStringLiteral("lbllunghezza"), QStringLiteral("lunghezza bobina  in millimetri"),
              {240, 2700, 4000, 300}, prompt);
    txtlunghezza = makeField(this, QStringLiteral("txtlunghezza"), {4320, 2640, 1455, 375},
                             withTip(Looks::serifField, wireFitTip));
    makeDecimalHint(this, QStringLiteral("Label5"), {240, 3180, 5535, 255});

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {240, 3600, 1695, 495});
    auto *cmdchiamaawg = makeButton(this, QStringLiteral("cmdchiamaawg"), QStringLiteral("CONVERSIONI AWG"),
                                    {2040, 3600, 2055, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {4200, 3600, 1575, 495}, QStringLiteral("E X I T"));

    // Naming this frame in declareResults ties its visibility to the four result lines placed in
    // it.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 4320, 7080, 2880});
    makeLabel(Frame1, QStringLiteral("lblcp"), QString(), {120, 240, 6840, 480},
              {.family = Serif, .points = 14});
    makeLabel(Frame1, QStringLiteral("lblinduttanza"), QString(), {120, 960, 6840, 375}, Looks::title);
    makeLabel(Frame1, QStringLiteral("lblf"), QString(), {120, 1560, 6840, 375}, Looks::title);
    makeLabel(Frame1, QStringLiteral("lbllunghezzafilo"), QString(), {120, 2160, 6840, 375}, Looks::title);

    // Longitudinal section of the coil, axis upright: the turns down both
    // sides, the diameter measured below at the centre of the wire, the
    // length at the right, with room after it for a length typed with decimals.
    const int leftX = 7680, rightX = 9880, firstY = 1800, pitch = 240, turns = 10;
    // With ten turns 240 apart from 1800, the last turn's centre is at 1800 + 9 × 240 = 3960.
    const int lastY = firstY + (turns - 1) * pitch, wire = 100;
    auto *drawing = new Schematic(this);
    // The dashed axis runs 300 past the outer turn centres at each end, from 1500 to 4260, at x =
    // 8780.
    drawing->pen(CoilColours::darkGrey, 1, Qt::DashLine)
        .line((leftX + rightX) / 2, 1500, (leftX + rightX) / 2, lastY + 300);
    drawing->pen(Colours::copper).fill(Colours::copper);
    for (int i = 0; i < turns; ++i)
        drawing->circle(leftX, firstY + i * pitch, wire).circle(rightX, firstY + i * pitch, wire);
    drawing->fill(QColor());
    // The vertical extension lines start 160 below the last turn's centre, clear of its circle.
    // The horizontal ones sit on the outer edges of the first and last turns, so D runs between
    // turn centres while L spans the whole winding, from 1700 to 4060.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(leftX, lastY + wire + 60, leftX, lastY + 900)
        .line(rightX, lastY + wire + 60, rightX, lastY + 900)
        .line(rightX + wire + 60, firstY - wire, rightX + 800, firstY - wire)
        .line(rightX + wire + 60, lastY + wire, rightX + 800, lastY + wire);
    drawing->pen(Colours::black).dimension(leftX, lastY + 780, rightX, lastY + 780);
    drawing->dimension(rightX + 680, firstY - wire, rightX + 680, lastY + wire);

    // Centred on the axis at 8780 and 2000 wide, so the written diameter fits where " D " stood.
    makeLabel(this, QStringLiteral("lbld"), QStringLiteral(" D "),
              {(leftX + rightX) / 2 - 1000, lastY + 900, 2000, 255}, CoilLooks::centredDimension);
    makeLabel(this, QStringLiteral("lbll"), QStringLiteral("L"),
              {rightX + 780, (firstY + lastY) / 2 - 120, 1800, 255}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label4"), {11280, 7800, 1000, 255}, Looks::drawn);

    // Every edit hides the frame, its lines as they were, and puts the
    // drawing's captions back.
    static constexpr ResultRow resultRows[] = {
        {"lblcp",
         "la capacità parassita è pF  %1",
         {figure::size(2).plain().part().noQ(NoQ::Lone)},
         nullptr,
         Cleared::Kept},
        {"lblinduttanza",
         "l'induttanza è µHenry    %1",
         {figure::size(2).part().noQ(NoQ::Lone)},
         nullptr,
         Cleared::Kept},
        {"lblf", "la frequenza di autorisonanza è MHz  %1", {figure::reading(6)}, nullptr, Cleared::Kept},
        {"lbllunghezzafilo",
         "il conduttore è lungo cm.  %1",
         {figure::size(0).plain()},
         nullptr,
         Cleared::Kept},
        {"lbll", "%1 mm", {figure::typed()}, nullptr, Cleared::Restored},
        {"lbld", "%1 mm ", {figure::typed()}, nullptr, Cleared::Restored},
    };
    // The turns field is listed too because the inductance line depends on it.
    declareResults(resultRows, {.frame = "Frame1"}).clearedBy({txtnr, txtdiametro, txtlunghezza});
    results().clear();

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamaawg, [this] { cmdchiamaawg_Click(); });
}

void frmautorisonanza::cmdcalcola_Click() {
    // The diameter and length are kept in variables because they are written back as the drawing's
    // captions.
    const double d = parseLeadingNumber(txtdiametro->text());
    const double l = parseLeadingNumber(txtlunghezza->text());
    const SelfResonance r = selfResonance(parseLeadingNumber(txtnr->text()), d, l);
    // Every refusal passes txtnr, the ratio refusal included, although that verdict comes from the
    // diameter and length.
    if (r.verdict == Verdict::MissingData) return refuse(txtnr, Messages::missingData);
    // The result frame stays hidden: its lines are written only for a coil it shows.
    if (r.verdict == Verdict::OutOfRange) return refuse(txtnr, badRatioMessage);
    if (r.verdict == Verdict::TooSmall) return refuse(txtnr, Messages::impossibleCalculation);

    ResultLines &lines = results();
    lines.write("lblinduttanza", r.inductance);
    lines.write("lbllunghezzafilo", r.wireCm);
    lines.write("lblcp", r.capacitance);
    lines.write("lblf", r.frequency);
    // The captions show the parsed numbers, not the raw field text.
    lines.write("lbll", l);
    lines.write("lbld", d);
}

void frmautorisonanza::cmdchiamaawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 3000});
}
