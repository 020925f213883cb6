/*
 * Builds three windows: an HF single-layer coil designer, a wire-gauge to millimetre converter and
 * a designer for small spaced VHF coils. The two designers share helpers for their upper left: two
 * mode options, prompt-and-field rows, the decimal hint and a button row. In each designer the
 * chosen option decides whether the turns are found from an inductance or the inductance from the
 * turns. Calculate refuses unless every input is positive, then writes result lines picked by tag
 * plus the drawing's captions; edits and mode changes clear them. The designers open each other
 * without a modal lock, and both open the converter as a companion.
 */
#include "coils/singlelayer.h"

#include "coils/calc/singlelayer.h"
#include "coils/coillooks.h"
#include "coils/designertexts.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"
#include "common/calc/verdict.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>

namespace {
// Bold on light yellow, used only for the CALCOLA button.
const Look calculateLook{.bold = true, .back = Colours::lightYellow};
const Look centredPrompt{.bold = true, .align = Qt::AlignHCenter};
// Right-aligned blue call sign, used by both designers.
const Look callSignLook{.bold = true, .fore = Colours::blue, .align = Qt::AlignRight};

// The two designers share their upper left: the mode options, rows of a
// prompt and a field, the decimal-point hint and a row of buttons.
constexpr int firstRowTop = 1230, rowPitch = 540;

// Both halves are returned so a caller can keep the prompt as well as the field, as the mode row
// does for lblinput.
struct PromptAndField {
    QLabel *prompt;
    QLineEdit *field;
};

// The prompt stands level with the text of its field.
PromptAndField designerRow(Form *form, int row, const QString &prompt, const QString &caption,
                           const Look &promptLook, const QString &field, const Look &fieldLook) {
    // For row 2 the field spans 2310 to 2715 and the prompt, 255 tall, starts 90 lower at 2400, so
    // their centres are within about 15 of each other.
    const int top = firstRowTop + rowPitch * row;
    return {makeLabel(form, prompt, caption, {240, top + 90, 3135, 255}, promptLook),
            makeField(form, field, {3480, top, 1680, 405}, fieldLook)};
}

// The mode options and under them the first row, whose prompt the mode sets.
PromptAndField makeModeInput(Form *form, OptionArray &Option1) {
    // Option 0 asks for the turns and option 1 for the inductance; the first row's prompt is made
    // empty, and Option1_Click fills it through designerInputPrompt.
    auto *Frame1 = makeFrame(form, QStringLiteral("Frame1"), QString(), {240, 120, 4920, 975});
    Option1.add(Frame1, 0, QStringLiteral("Trovare il numero delle spire"), {240, 200, 4500, 315},
                Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("Trovare il valore dell'Induttanza"), {240, 560, 4500, 315},
                Looks::prompt);
    return designerRow(form, 0, QStringLiteral("lblinput"), QString(), Looks::prompt,
                       QStringLiteral("txtinput"), Looks::serifField);
}

// Shared tooltip looks. The HF designer puts the wire tip on its length field; the VHF designer
// puts it on its wire diameter field.
const Look diameterPrompt = withTip(Looks::prompt, centreOfTurnTip);
const Look formerField = withTip(Looks::serifField, formerTip);
const Look wireField = withTip(Looks::serifField, wireFitTip);

struct DesignerButtons {
    QPushButton *cmdcalcola, *cmdchiamaawg;
};

// Under the given number of rows.
DesignerButtons makeHintAndButtons(Form *form, int rows) {
    // The hint sits where the next row would start. With 3 rows it is at 2850 and the buttons at
    // 3240; with 4 rows it is at 3390 and the buttons at 3780. The exit button is not returned
    // because makeExitButton is given its caption and look here and nothing else refers to it.
    const int hintTop = firstRowTop + rowPitch * rows, top = hintTop + 390;
    makeDecimalHint(form, QStringLiteral("Label5"), {240, hintTop, 4920, 255});
    auto *cmdcalcola = makeButton(form, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, top, 1560, 495}, calculateLook);
    makeExitButton(form, QStringLiteral("cmdesci"), {1920, top, 1440, 495}, QStringLiteral("E X I T"),
                   Looks::button);
    auto *cmdchiamaawg = makeButton(form, QStringLiteral("cmdchiamaawg"), QStringLiteral("CONVERSIONI AWG"),
                                    {3480, top, 1680, 495});
    return {cmdcalcola, cmdchiamaawg};
}
} // namespace

// ---------------------------------------------------------------------------
// HF single-layer coil

frmbobine::frmbobine(State &) {
    design(QStringLiteral("CALCOLO BOBINE  HF  MONOSTRATO IN ARIA      FORMULA DI WHEELER - BENZ"), 12855,
           8235);

    // Only the field of the other rows is kept; their prompts never change after layout.
    const PromptAndField inputRow = makeModeInput(this, Option1);
    lblinput = inputRow.prompt;
    txtinput = inputRow.field;
    txtdiametro = designerRow(this, 1, QStringLiteral("lbldiametro"),
                              QStringLiteral("diametro interno bobina in millimetri"), diameterPrompt,
                              QStringLiteral("txtdiametro"), formerField)
                      .field;
    txtlunghezza = designerRow(this, 2, QStringLiteral("lbllunghezza"),
                               QStringLiteral("lunghezza bobina  in millimetri"), Looks::prompt,
                               QStringLiteral("txtlunghezza"), wireField)
                       .field;
    const DesignerButtons buttons = makeHintAndButtons(this, 3);
    // Placed at 3840, just below the button row, which ends at 3735 for three rows.
    auto *cmdaprevhf = makeButton(this, QStringLiteral("cmdaprevhf"),
                                  QStringLiteral("per bobine VHF clicca qui   \"Costr.Bobine VHF \""),
                                  {240, 3840, 4920, 420});

    // Longitudinal section of the coil: the former, the turns cut on both
    // sides, the diameter measured below and the length to the right.
    auto *drawing = new Schematic(this);
    // The first turn's centre is 180 below the former's top, at 900, and the sixth is at 900 + 5 ×
    // 420 = 3000.
    constexpr int left = 7440, right = 9840, top = 720, pitch = 420, radius = 105;
    constexpr int first = top + 180, last = first + 5 * pitch;
    // The former is 2400 wide and 2100 + 360 = 2460 tall, so the turn centres lie on its side
    // edges and it reaches 180 past the end turns.
    drawing->pen(Colours::black)
        .fill(CoilColours::formerGrey)
        .rect(left, top, right - left, last - first + 360);
    drawing->pen(Colours::copper, 2).fill(Colours::copper);
    for (int k = 0; k < 6; ++k)
        drawing->circle(left, first + k * pitch, radius).circle(right, first + k * pitch, radius);
    drawing->fill(QColor()).pen(Colours::black, 1, Qt::DotLine);
    // The vertical extension lines start at the bottom edge of the last turn, 3105, and run to
    // 3900; the D dimension crosses them at 3780.
    drawing->line(left, last + radius, left, last + 900).line(right, last + radius, right, last + 900);
    // The horizontal extension lines mark the outer edges of the first and last turns, 795 and
    // 3105, so L covers the whole winding.
    drawing->line(right + radius, first - radius, right + 900, first - radius)
        .line(right + radius, last + radius, right + 900, last + radius);
    drawing->pen(Colours::black).dimension(left, last + 780, right, last + 780);
    drawing->dimension(right + 780, first - radius, right + 780, last + radius);

    // Centred under the coil at 8640 and 1440 wide.
    makeLabel(this, QStringLiteral("lbld"), QStringLiteral(" D "),
              {(left + right) / 2 - 720, last + 840, 1440, 255}, centredPrompt);
    makeLabel(this, QStringLiteral("lbll"), QStringLiteral("L"),
              {right + 900, (first + last) / 2 - 128, 1500, 255}, Looks::prompt);

    // Each of these two labels is shared by two rows told apart by tag, one row per mode.
    makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 4440, 12375, 420}, CoilLooks::serifResult);
    makeLabel(this, QStringLiteral("lbllunghezzafilo"), QString(), {240, 4920, 12375, 300}, Looks::prompt);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Le bobine si intendono monostrato senza schermo e senza nucleo. I valori ottenuti "
                       "sono teorici e si discosteranno sempre di più da quelli reali con l'aumentare "
                       "della frequenza, in particolare oltre i 30/40 MHz."),
        {240, 5400, 6000, 780}, {.fore = Colours::darkGreen});
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("La formula adottata è quella di Wheeler- Benz proposta dal \"Radio Amateur's "
                       "Handbook\" , è indipendente dal diametro del filo e per bobine in aria non molto "
                       "lunghe (L>=0.4d) l'errore è minimo"),
        {6480, 5400, 6135, 780}, {.fore = Colours::darkGreen});
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("La lungh. della bobina è fissata a priori per cui il diametro del filo dovrà "
                       "essere compatibile con il numero delle spire ottenuto.  E' preferibile partire "
                       "dalla lunghezza della bobina (Handbook) e non dalla sez. del filo perché così è "
                       "anche più comodo realizzare bobine spaziate"),
        {240, 6360, 6000, 1020}, {.fore = Colours::blue});
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("ALCUNI AUTORI AFFERMANO CHE IL RAPPORTO OTTIMALE DI \"Q\" SI OTTIENE CON D = 2 "
                             "L,  ALTRI CON D = L"),
              {6480, 6360, 6135, 540}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label4"), {11280, 7800, 1335, 255}, callSignLook);

    // One line of each pair for each mode; the drawing's captions come back
    // when the results go.
    static constexpr Figure turns = figure::size(1), conductorCm = figure::size(0).plain(),
                            wireMm = figure::sizeDefault().plain();
    static constexpr ResultRow resultRows[] = {
        {"lbloutput",
         "%1 spire in aria, filo con diametro massimo di mm. %2",
         {turns, wireMm},
         "spire",
         Cleared::Hidden},
        {"lbloutput",
         "µHenry :   %1",
         {figure::size(2).part().noQ(NoQ::Lone)},
         "induttanza",
         Cleared::Hidden},
        {"lbllunghezzafilo",
         "lunghezza del conduttore : %1 cm.",
         {conductorCm},
         "filo delle spire",
         Cleared::Hidden},
        {"lbllunghezzafilo",
         "lunghezza del conduttore %1 cm. con diametro max mm. %2",
         {conductorCm, wireMm},
         "filo dell'induttanza",
         Cleared::Hidden},
        {"lbll", "%1 mm", {figure::typed()}, nullptr, Cleared::Restored},
        {"lbld", "%1 mm ", {figure::typed()}, nullptr, Cleared::Restored},
    };
    // No frame is named, so the result lines hide one by one instead of with a frame.
    declareResults(resultRows).clearedBy({txtinput, txtdiametro, txtlunghezza});
    results().clear();

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, buttons.cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, buttons.cmdchiamaawg, [this] { cmdchiamaawg_Click(); });
    onClick(this, cmdaprevhf, [this] { cmdaprevhf_Click(); });
}

void frmbobine::Option1_Click(int index) {
    // Clearing first removes the other mode's lines before the prompt changes.
    results().clear();
    lblinput->setText(designerInputPrompt(index == 0));
}

void frmbobine::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtdiametro->text());
    const double l = parseLeadingNumber(txtlunghezza->text());
    const double input = parseLeadingNumber(txtinput->text());
    // checkPositive covers all three values, so a zero or blank diameter, length or input gets the
    // same missing-data refusal.
    if (checkPositive({d, input, l}) != Verdict::Computed) return refuse(txtinput, Messages::missingData);
    // Fewer than one turn, typed or found from the inductance, is the first field's.
    faultCursor(txtinput);
    ResultLines &r = results();
    if (Option1.chosen() == 0) {
        // The wire and the conductor go on with the turn count as shown.
        const double turns = roundThroughSize(atLeastOneTurn(wheelerTurns(d, l, input)), 1);
        r.write("spire", {turns, maxWireDiameterMm(l, turns)});
        r.write("filo delle spire", coilConductorCm(d, turns));
    } else {
        // In this mode the input field holds the turns, and the wire diameter is written next to
        // the conductor length, not in lbloutput.
        const double turns = input;
        r.write("induttanza", wheelerInductance(d, l, turns));
        r.write("filo dell'induttanza", {coilConductorCm(d, turns), maxWireDiameterMm(l, turns)});
    }
    // The captions are written in both modes, after the mode-specific lines.
    r.write("lbll", l);
    r.write("lbld", d);
}

void frmbobine::cmdchiamaawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 3000});
}

void frmbobine::cmdaprevhf_Click() {
    // Opens the VHF designer without a modal lock, so both designers can stay open.
    Forms::open(QStringLiteral("frmmicrobobine"), Mode::Modeless);
}

// ---------------------------------------------------------------------------
// Wire gauge

frmawg::frmawg(State &) {
    design(QStringLiteral("CONVERSIONE VALORE AMERICAN WIRE GAUGE IN MILLIMETRI"), 7290, 4635);

    makeLabel(this, QStringLiteral("lblinput"), QStringLiteral("DIAMETRO DEL FILO ESPRESSO IN  AWG"),
              {360, 570, 3900, 255}, Looks::prompt);
    // The tooltip states the range 0 to 80; txtawg_Change turns away gauges above MaxGauge.
    txtawg = makeField(this, QStringLiteral("txtawg"), {4440, 480, 1455, 405},
                       withTip(CoilLooks::largeBlueField, QStringLiteral("VALORI AMMESSI DA 0 a  80")));
    auto *lbld = makeLabel(this, QStringLiteral("lbld"), QString(), {360, 1320, 6570, 495}, Looks::title);
    // The diameter line takes the palette's highlight colour.
    setTextColour(lbld, QApplication::palette().color(QPalette::Highlight));
    // The note on the gauges beyond 0 comes with the first diameter and stays.
    static constexpr const char *gaugesNote =
        "VALORI PARTICOLARI:    AWG  OOOO = 11,684 mm     AWG  OOO = 10,405 mm "
        "     AWG  OO = 9,266 mm   ";
    makeLabel(this, QStringLiteral("lbl2"), QString::fromLatin1(gaugesNote), {360, 2160, 6570, 735})->hide();
    makeExitButton(this, QStringLiteral("cmdesci"), {5160, 3720, 1770, 495}, QStringLiteral("CHIUDI"),
                   Looks::button);

    // The note row has no figures; writing it by tag only makes it visible, with the text it was
    // declared with.
    static constexpr ResultRow resultRows[] = {
        {"lbld", "IL DIAMETRO DEL FILO CORRISPONDE A %1 MILLIMETRI", {figure::size(3)}},
        {"lbl2", gaugesNote, {}, nullptr, Cleared::Kept},
    };
    declareResults(resultRows);

    // The first handler recomputes on each change and the second clears the results.
    onLiveChange(
        this, txtawg, [this] { txtawg_Change(); }, [this] { results().clear(); });
}

namespace {
// Whether the field starts with a number at all: an empty field or a bare
// sign is no gauge, although it reads as 0.
bool holdsNumber(QString text) {
    // Compiled once and reused for every keystroke.
    static const QRegularExpression number(QStringLiteral("^[+-]?[.,]?\\d"));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return number.match(text).hasMatch();
}
} // namespace

void frmawg::txtawg_Change() {
    if (!holdsNumber(txtawg->text())) return results().clear();
    const double gauge = parseLeadingNumber(txtawg->text());
    // Gauges above MaxGauge clear the lines instead of showing a diameter.
    if (gauge > MaxGauge) return results().clear();
    results().write("lbld", awgDiameterMm(gauge));
    // Shows the note together with the first valid diameter.
    results().write("lbl2");
}

// ---------------------------------------------------------------------------
// VHF small spaced coil

frmmicrobobine::frmmicrobobine(State &) {
    design(QStringLiteral("CALCOLO BOBINE   V H F   DI PICCOLE DIMENSIONI IN ARIA"), 12405, 8040);

    const PromptAndField inputRow = makeModeInput(this, Option1);
    lblinput = inputRow.prompt;
    txtinput = inputRow.field;
    // Only the fields are kept; the prompts are fixed after layout.
    txtdiametrobobina = designerRow(this, 1, QStringLiteral("lbldiametro"),
                                    QStringLiteral("diametro bobina in millimetri  (D)"), diameterPrompt,
                                    QStringLiteral("txtdiametrobobina"), formerField)
                            .field;
    txtdiametrofilo =
        designerRow(this, 2, QStringLiteral("lbllunghezza"), QStringLiteral("diametro filo in millimetri"),
                    Looks::prompt, QStringLiteral("txtdiametrofilo"), wireField)
            .field;
    txtspazio = designerRow(this, 3, QStringLiteral("lblspazio"),
                            QStringLiteral("spazio spira/spira in millimetri  (Sp)"), Looks::prompt,
                            QStringLiteral("txtspazio"), Looks::serifField)
                    .field;
    // Four rows put the buttons at 3780, and the HF button below them at 4380.
    const DesignerButtons buttons = makeHintAndButtons(this, 4);
    auto *cmdaprebobineHF = makeButton(this, QStringLiteral("cmdaprebobineHF"),
                                       QStringLiteral("COSTRUZIONE  BOBINE HF"), {240, 4380, 4920, 420});

    // Section of the coil: the turns cut on both sides, the diameter between
    // their centres, and the gap between two turns at the top right; the
    // arrows pointing at the gap are drawn by hand.
    auto *drawing = new Schematic(this);
    Schematic::Sketch section(*drawing);
    // The turns are drawn larger than in the HF drawing, radius 150 against 105, and there is no
    // former. The last centre is at 720 + 5 × 420 = 2820.
    constexpr int left = 7440, right = 9840, first = 720, pitch = 420, radius = 150;
    constexpr int last = first + 5 * pitch;
    drawing->pen(Colours::copper, 2).fill(Colours::copper);
    for (int k = 0; k < 6; ++k)
        drawing->circle(left, first + k * pitch, radius).circle(right, first + k * pitch, radius);
    drawing->fill(QColor()).pen(Colours::black, 1, Qt::DotLine);
    drawing->line(left, last + radius, left, last + 900).line(right, last + radius, right, last + 900);
    // These lines mark the bottom of the first turn, at 870, and the top of the second, at 990.
    // The gap between them is 420 − 2 × 150 = 120.
    drawing->line(right + radius, first + radius, right + 900, first + radius)
        .line(right + radius, first + pitch - radius, right + 900, first + pitch - radius);
    drawing->pen(Colours::black).dimension(left, last + 780, right, last + 780);
    // The gap is too narrow for arrows inside it: they point at it from outside.
    constexpr int gapX = right + 780, gapTop = first + radius, gapBottom = first + pitch - radius;
    // Each arrow starts 300 outside the gap, and its head is 90 long and 90 wide, aimed at the
    // marked edge.
    drawing->line(gapX, gapTop - 300, gapX, gapTop)
        .polyline({{gapX - 45, gapTop - 90}, {gapX, gapTop}, {gapX + 45, gapTop - 90}});
    drawing->line(gapX, gapBottom + 300, gapX, gapBottom)
        .polyline({{gapX - 45, gapBottom + 90}, {gapX, gapBottom}, {gapX + 45, gapBottom + 90}});

    makeLabel(this, QStringLiteral("lbld"), QStringLiteral(" D "),
              {(left + right) / 2 - 720, last + 840, 1440, 255}, centredPrompt);
    // Level with the middle of the gap, 802, and right of the arrows at 10800.
    makeLabel(this, QStringLiteral("lbls"), QStringLiteral("Sp"),
              {right + 960, first + pitch / 2 - 128, 1500, 255}, Looks::prompt);

    makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 4980, 11925, 420}, CoilLooks::serifResult);
    makeLabel(this, QStringLiteral("lbllungbobina"), QString(), {240, 5460, 5880, 300}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbllunghezzafilo"), QString(), {6240, 5460, 5925, 300}, Looks::prompt);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Le bobine si intendono monostrato senza schermo e senza nucleo. I valori ottenuti "
                       "sono teorici e sono stati ottimizzati per induttanze di piccolo valore dell'ordine "
                       "di pochi micro Henry"),
        {240, 5940, 5880, 780});
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("In alta frequenza, per ridurre la capacità parassita, le spire delle bobine vengono "
                       "di solito spaziate. La formula utilizzata tiene particolare conto di questa "
                       "spaziatura"),
        {6240, 5940, 5925, 780});
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("Per bobine in bande decametriche HF può risultare più pratico utilizzare l'altra "
                       "scheda \"costr. bobine per HF \""),
        {240, 6900, 11925, 540}, Looks::drawn);
    makeCallSign(this, QStringLiteral("Label4"), {10830, 7620, 1335, 255}, callSignLook);

    // lbloutput is shared by three rows: turns for option 0, and microhenry or nanohenry for
    // option 1, depending on the unit chosen.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "%1 spire in aria ", {figure::size(2)}, "spire", Cleared::Hidden},
        {"lbloutput",
         "µHenry :   %1",
         {figure::size(6).part().noQ(NoQ::Lone)},
         "microhenry",
         Cleared::Hidden},
        {"lbloutput",
         "nano Henry :   %1",
         {figure::size(3).plain().part().noQ(NoQ::Lone)},
         "nanohenry",
         Cleared::Hidden},
        {"lbllungbobina",
         "lunghezza della bobina : %1 mm",
         {figure::size(1).plain()},
         nullptr,
         Cleared::Hidden},
        {"lbllunghezzafilo",
         "lunghezza del conduttore : %1 cm.",
         {figure::size(2)},
         nullptr,
         Cleared::Hidden},
        {"lbls", "%1 mm", {figure::typed()}, nullptr, Cleared::Restored},
        {"lbld", "%1 mm ", {figure::typed()}, nullptr, Cleared::Restored},
    };
    ResultLines &r = declareResults(resultRows);
    r.clear();
    // Every edit clears; the coil diameter's puts "S" on the gap instead of "Sp".
    r.clearedBy({txtinput, txtdiametrobobina, txtdiametrofilo, txtspazio});
    onChange(this, {txtdiametrobobina}, [this] { results().clear({{"lbls", QStringLiteral("S")}}); });

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, buttons.cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, buttons.cmdchiamaawg, [this] { cmdchiamaawg_Click(); });
    onClick(this, cmdaprebobineHF, [this] { cmdaprebobineHF_Click(); });
}

void frmmicrobobine::Option1_Click(int index) {
    // A mode switch puts lowercase "sp" on the gap caption.
    results().clear({{"lbls", QStringLiteral("sp")}});
    lblinput->setText(designerInputPrompt(index == 0));
}

void frmmicrobobine::cmdcalcola_Click() {
    const double coil = parseLeadingNumber(txtdiametrobobina->text());
    const double wire = parseLeadingNumber(txtdiametrofilo->text());
    const double input = parseLeadingNumber(txtinput->text());
    const double gap = parseLeadingNumber(txtspazio->text());
    // All four inputs must be positive; the gap included, so a close-wound coil with zero spacing
    // is refused.
    if (checkPositive({coil, input, wire, gap}) != Verdict::Computed)
        return refuse(txtinput, Messages::missingData);
    // Fewer than one turn, typed or found from the inductance, is the first field's.
    faultCursor(txtinput);
    ResultLines &r = results();
    double turns = input;
    if (Option1.chosen() == 0) {
        // The winding and the wire go on with the turn count as shown.
        turns = r.write("spire", atLeastOneTurn(vhfTurns(coil, wire, gap, input)));
    } else {
        // The typed turns are raised to at least one for the inductance only; vhfInductanceInUnit
        // then picks the unit, and the unit picks the row's tag.
        const InductanceInUnit l = vhfInductanceInUnit(vhfInductance(coil, wire, gap, atLeastOneTurn(turns)));
        r.write(l.unit == InductanceUnit::Microhenry ? "microhenry" : "nanohenry", l.value);
    }
    // Both lengths are written in either mode, from the found or typed turns.
    r.write("lbllungbobina", vhfWindingMm(turns, wire, gap));
    r.write("lbllunghezzafilo", vhfWireCm(coil, turns));
    // The gap and coil diameter are written as captions, replacing "Sp" and " D " under the
    // drawing.
    r.write("lbls", gap);
    r.write("lbld", coil);
}

void frmmicrobobine::cmdaprebobineHF_Click() {
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

void frmmicrobobine::cmdchiamaawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 3000});
}

// ---------------------------------------------------------------------------

void registerSingleLayerWindows(FormRegistry &registry) {
    // Registers the three windows defined in this file.
    registry.add<frmbobine>();
    registry.add<frmawg>();
    registry.add<frmmicrobobine>();
}
