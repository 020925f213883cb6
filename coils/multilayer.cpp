/*
 * Builds the three multilayer air-coil windows: two with a circular bobbin, which share one sketch
 * and one way of restoring its captions, and one with a rectangular former. Each window lays out
 * its fields, a frame of result labels and a sketch. It then declares a table of result rows,
 * keyed by label name or by a key in the row, and ties the fields to clearing. On CALCOLA it
 * parses every field with parseLeadingNumber and passes the numbers to its calc function. A failed
 * verdict becomes a refusal on one field; otherwise each result is written into its row.
 */
#include "coils/multilayer.h"

#include "coils/calc/multilayer.h"
#include "coils/coillooks.h"
#include "coils/designertexts.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// ---------------------------------------------------------------------------
// The sketch shared by the two circular-bobbin windows

namespace {

// Section of the bobbin with two blocks of four layers of eight turns, and an
// end view of the winding as a ring on its core; the labels carry the dimensions.
void drawBobbin(Form *form) {
    auto *s = new Schematic(form);
    // A picture: the extension lines drawn solid are no leads.
    Schematic::Sketch section(*s);
    // This is the bobbin's centre line: the R and r dimensions both start on it, the core
    // rectangle 2160..3360 is centred on it, and the end view's circles are drawn round it.
    constexpr int axis = 2760;
    // The core extends 600 on either side of the axis; the two cheeks follow, and their inner
    // faces at 7560 and 9480 bound the winding's width.
    s->pen(CoilColours::darkGrey).fill(CoilColours::formerGrey).rect(7200, 2160, 2640, 1200);
    s->rect(7440, 1080, 120, 3360).rect(9480, 1080, 120, 3360);
    s->pen(CoilColours::brown).fill(CoilColours::orange);
    // Eight turns of radius 120 on a 240 pitch run from 7560 to 9480, filling the space between
    // the cheeks. The upper block grows up from 2040, its first layer touching the core top at
    // 2160. The lower block grows down from 3480, touching the core bottom at 3360. Four layers
    // give a depth of 960 on each side.
    for (int layer = 0; layer < 4; ++layer)
        for (int turn = 0; turn < 8; ++turn) {
            s->circle(7680 + 240 * turn, 2040 - 240 * layer, 120);
            s->circle(7680 + 240 * turn, 3480 + 240 * layer, 120);
        }
    s->fill(QColor()).pen(Colours::black, 1, Qt::DashDotLine).line(6960, axis, 10080, axis);
    s->pen(Colours::black);
    // R runs from the axis up to 1200, the outer edge of the top layer (2040 − 3·240 − 120); r
    // runs down to 3360, the core's surface. The short lines carry each edge out to its arrow.
    s->dimension(7080, axis, 7080, 1200).line(7020, 1200, 7560, 1200);
    s->dimension(7080, axis, 7080, 3360).line(7020, 3360, 7440, 3360);
    // The width is dimensioned between the cheeks' inner faces, the same 7560 and 9480 that the
    // turns fill.
    s->line(7560, 4320, 7560, 4800).line(9480, 4320, 9480, 4800).dimension(7560, 4680, 9480, 4680);
    // End view.
    s->pen(CoilColours::brown).fill(CoilColours::orange).circle(11040, axis, 900);
    s->pen(CoilColours::darkGrey).fill(CoilColours::formerGrey).circle(11040, axis, 600);
    s->fill(QColor()).pen(Colours::black, 1, Qt::DashDotLine).line(9960, axis, 12120, axis);
    s->pen(Colours::black, 1, Qt::DotLine).line(11640, axis, 11640, 4080).line(11940, axis, 11940, 4080);
    s->pen(Colours::black).dimension(11640, 3960, 11940, 3960);

    // The R and r labels end at 5760 + 1260 = 7020, where the extension lines begin, and are
    // right-aligned so that their text sits against the arrows. These four labels are also result
    // rows of both circular windows, so their names must match the keys in each resultRows table.
    const Look right{.bold = true, .align = Qt::AlignRight | Qt::AlignTop};
    makeLabel(form, QStringLiteral("lblr2"), QStringLiteral("R"), {5760, 1860, 1260, 255}, right);
    makeLabel(form, QStringLiteral("lblr1"), QStringLiteral("r"), {5760, 2940, 1260, 255}, right);
    // lbllarg spans 7320..9720, centred on 8520, the middle of the width dimension.
    makeLabel(form, QStringLiteral("lbllarg"), QStringLiteral("larghezza"), {7320, 4860, 2400, 255},
              CoilLooks::centredDimension);
    // A thickness from two close radii may carry every digit: the label
    // reaches to the window's edge.
    makeLabel(form, QStringLiteral("lblspessore"), QStringLiteral("Spessore"), {10320, 4140, 2040, 255},
              CoilLooks::centredDimension);
}

// The sketch without results: its captions come back, the outer radius's
// with blanks round it, and the thickness's with a leading blank after an
// edit of the number of turns.
void clearBobbin(Form *form, bool turnsEdited) {
    // Both branches give the outer radius's caption as " R ", not the "R" that drawBobbin writes.
    // Only an edit of the turns field also puts back the thickness caption, with its leading
    // blank.
    const QString outer = QStringLiteral(" R ");
    if (turnsEdited)
        form->results().clear({{"lblr2", outer}, {"lblspessore", QStringLiteral(" Spessore")}});
    else
        form->results().clear({{"lblr2", outer}});
}

// Picks the result row for an inductance by its key: Millihenry takes the millihenry row, and
// every other unit takes the microhenry row. Both circular windows declare rows under these two
// keys on one label.
const char *inductanceKey(InductanceUnit unit) {
    return unit == InductanceUnit::Millihenry ? "millihenry" : "microhenry";
}

} // namespace

// ---------------------------------------------------------------------------
// frmbobinamulticircolare

frmbobinamulticircolare::frmbobinamulticircolare(State &) {
    design(QStringLiteral("CALCOLO BOBINE  MULTISTRATO CIRCOLARI  IN  ARIA"), 12405, 9480);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 120, 5400, 975});
    // Index 0 seeks the turns and index 1 the inductance; Option1_Click and cmdcalcola_Click both
    // read the index this way.
    Option1.add(Frame1, 0, QStringLiteral("Trovare il numero delle spire"), {240, 240, 4935, 315},
                Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("Trovare il valore dell'Induttanza"), {240, 570, 4935, 315},
                Looks::prompt);

    // This label is left empty here; Option1_Click writes the prompt that fits the chosen option.
    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {240, 1380, 3495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblraggiobobina"), QStringLiteral("raggio esterno bobina in mm (R)"),
              {240, 1920, 3495, 255}, withTip(Looks::prompt, centreOfTurnTip));
    makeLabel(this, QStringLiteral("lblraggionucleo"), QStringLiteral("raggio interno bobina in mm (r)"),
              {240, 2460, 3495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbllarghezza"), QStringLiteral("larghezza del rocchetto in mm"),
              {240, 3000, 3495, 255}, Looks::prompt);
    txtinput = makeField(this, QStringLiteral("txtinput"), {3840, 1320, 1455, 375}, Looks::field);
    txtraggiobobina = makeField(this, QStringLiteral("txtraggiobobina"), {3840, 1860, 1455, 375},
                                withTip(Looks::field, formerTip));
    txtraggionucleo = makeField(this, QStringLiteral("txtraggionucleo"), {3840, 2400, 1455, 375},
                                withTip(Looks::field, wireFitTip));
    txtlarghezza = makeField(this, QStringLiteral("txtlarghezza"), {3840, 2940, 1455, 375}, Looks::field);
    makeDecimalHint(this, QStringLiteral("Label5"), {240, 3480, 5400, 255});

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3900, 1695, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {4200, 3900, 1440, 495}, QStringLiteral("E X I T"),
                   Looks::button);
    // Opens frmawg through openCompanion, with the same position and size as the other circular
    // window's button.
    auto *cmdchiamaawg = makeButton(this, QStringLiteral("cmdchiamaawg"), QStringLiteral("CONVERSIONI AWG"),
                                    {2040, 3900, 2055, 495}, Looks::button);

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"), QString(), {240, 4620, 5400, 2460});
    const char *names[] = {"lbloutput",      "lbllunghezzafilo", "lbldiametrofilo",
                           "lblspirestrato", "lblstratispire",   "lblresistenza"};
    // Six rows sit 360 apart, from 240 to 2040, and the last ends at 2355, inside the frame's
    // height of 2460. The names are the label keys of the result table below.
    for (int i = 0; i < 6; ++i)
        makeLabel(Frame2, QString::fromLatin1(names[i]), QString(), {180, 240 + 360 * i, 5100, 315},
                  Looks::result);

    // Creates lblr1, lblr2, lbllarg and lblspessore, which the result table below names as rows of
    // its own.
    drawBobbin(this);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("TRATTANDOSI DI FORMULE EMPIRICHE I RISULTATI SONO INDICATIVI E L'ERRORE E' "
                             "PROPORZIONALE AL NUMERO DELLE SPIRE"),
              {6000, 5520, 6165, 735}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label4"), {11280, 9060, 900, 300});

    // An edit or an option hides the frame, its lines as they were; the sketch
    // shows the dimensions typed converted to centimetres with every digit,
    // and the thickness worked out from them to a tenth of a millimetre,
    // trailing zeros dropped.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "il numero delle spire in aria è  %1", {figure::size(1)}, "spire", Cleared::Kept},
        {"lbloutput", "µHenry :   %1", {figure::size(2).part().noQ(NoQ::Lone)}, "microhenry", Cleared::Kept},
        {"lbloutput",
         "milli Henry :   %1",
         {figure::size(5).plain().part().noQ(NoQ::Lone)},
         "millihenry",
         Cleared::Kept},
        {"lbllunghezzafilo",
         "la lunghezza del filo è %1 metri circa",
         {figure::size(2).plain()},
         nullptr,
         Cleared::Kept},
        {"lbldiametrofilo", "il diametro del filo è  %1 mm", {figure::size(2)}, nullptr, Cleared::Kept},
        {"lblspirestrato", "le spire per strato sono %1", {figure::size(1)}, nullptr, Cleared::Kept},
        {"lblstratispire", "gli strati sono %1", {figure::size(1)}, nullptr, Cleared::Kept},
        // Thick, short wire has a resistance of milliohms: shown by its digits.
        {"lblresistenza", "la resistenza alla DC è Ohm %1", {figure::size(2)}, nullptr, Cleared::Kept},
        {"lblr1", "%1 cm ", {figure::size(0).exact()}, nullptr, Cleared::Restored},
        {"lblr2", "%1 cm", {figure::size(0).exact()}, nullptr, Cleared::Restored},
        {"lbllarg", "%1 cm", {figure::size(0).exact()}, nullptr, Cleared::Restored},
        {"lblspessore", "%1 cm", {figure::size(2).plain()}, nullptr, Cleared::Restored},
    };
    // Three rows share the lbloutput label and are told apart by their keys "spire", "microhenry"
    // and "millihenry", so that one label shows either the turns or the inductance in either unit.
    // The remaining rows are written by label name.
    ResultLines &r = declareResults(resultRows, {.frame = "Frame2"});
    // Clearing here at once opens the window in the same state that an edit leaves.
    r.clear();
    // The number field and the dimensions put the thickness label back differently.
    r.clearedBy({txtinput, txtraggiobobina, txtraggionucleo, txtlarghezza});
    // Besides the clearing wired above, each edit also restores the sketch captions. The number
    // field passes true, which also puts back the thickness caption; the three dimension fields
    // pass false.
    onChange(this, {txtinput}, [this] { clearBobbin(this, true); });
    onChange(this, {txtraggiobobina, txtraggionucleo, txtlarghezza}, [this] { clearBobbin(this, false); });

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamaawg, [this] { cmdchiamaawg_Click(); });
}

void frmbobinamulticircolare::Option1_Click(int index) {
    // The thickness label goes back too, so the sketch never shows the
    // dimension of a result that is no longer on screen.
    clearBobbin(this, false);
    // designerInputPrompt takes true when the turns are sought, so index 0 asks for the inductance
    // in µH and index 1 for the number of turns.
    lblinput->setText(designerInputPrompt(index == 0));
}

void frmbobinamulticircolare::cmdcalcola_Click() {
    const double x = parseLeadingNumber(txtinput->text());
    const double outerMm = parseLeadingNumber(txtraggiobobina->text());
    const double innerMm = parseLeadingNumber(txtraggionucleo->text());
    const double widthMm = parseLeadingNumber(txtlarghezza->text());
    // Option index 0 seeks the turns and any other index seeks the inductance; x is accordingly
    // the inductance in microhenries or the number of turns.
    const CircularCoilUnknown unknown =
        Option1.chosen() == 0 ? CircularCoilUnknown::Turns : CircularCoilUnknown::Inductance;
    const CircularCoilResult res = multilayerCircularCoil(x, outerMm, innerMm, widthMm, unknown);
    // A missing value is refused on the first field, whichever field lacks it. Every refusal
    // returns before any result line is written.
    if (res.verdict == Verdict::MissingData) return refuse(txtinput, Messages::missingData);
    // An outer radius that is not above the inner one is refused on the outer radius field, the
    // field the message names.
    if (res.verdict == Verdict::Inverted) return refuse(txtraggiobobina, outerRadiusNotLarger);
    // Fewer than one turn, typed or found from the inductance typed there.
    if (res.verdict == Verdict::TooSmall) return refuse(txtinput, Messages::impossibleCalculation);

    ResultLines &r = results();
    // The turns go to the "spire" row. An inductance is first put into a unit by
    // multilayerInductanceInUnit, and that unit's key picks the µH or mH row of the same label.
    if (unknown == CircularCoilUnknown::Turns) {
        r.write("spire", res.turns);
    } else {
        const InductanceInUnit l = multilayerInductanceInUnit(res.microhenry);
        r.write(inductanceKey(l.unit), l.value);
    }
    // The calc results are in centimetres: 1250 cm of wire shows as 12.5 metres, and a 0.05 cm
    // wire as 0.5 mm.
    r.write("lbllunghezzafilo", res.wireCm / 100);
    r.write("lbldiametrofilo", res.wireDiameterCm * 10);
    r.write("lblspirestrato", res.turnsPerLayer);
    r.write("lblstratispire", res.layers);
    r.write("lblresistenza", res.ohms);
    // These four rows fill the sketch captions; each edit or option change puts the captions back.
    r.write("lblr1", res.innerCm);
    r.write("lblr2", res.outerCm);
    r.write("lbllarg", res.widthCm);
    r.write("lblspessore", res.thickness);
}

void frmbobinamulticircolare::cmdchiamaawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 3000});
}

// ---------------------------------------------------------------------------
// frmmultilayercoil

frmmultilayercoil::frmmultilayercoil(State &) {
    design(QStringLiteral("CALCOLO  BOBINE  MULTISTRATO  CIRCOLARI  IN  ARIA      FORMULA DI WHEELER"), 12405,
           8040);

    // In this window the first field is the wire diameter, because the window always finds the
    // inductance. Here lbldiametrofilo is a prompt, unlike the result label of the same name in
    // the other window.
    makeLabel(this, QStringLiteral("lbldiametrofilo"), QStringLiteral("diametro filo in mm"),
              {240, 420, 3495, 255}, withTip(Looks::prompt, centreOfTurnTip));
    makeLabel(this, QStringLiteral("lblraggionucleo"), QStringLiteral("raggio interno bobina in mm (r)"),
              {240, 960, 3495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbllarghezza"), QStringLiteral("larghezza del rocchetto in mm"),
              {240, 1500, 3495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblnumerospire"), QStringLiteral("numero delle spire"),
              {240, 2040, 3495, 255}, Looks::prompt);
    txtdiametrofilo = makeField(this, QStringLiteral("txtdiametrofilo"), {3840, 360, 1455, 375},
                                withTip(Looks::field, formerTip));
    txtraggionucleo = makeField(this, QStringLiteral("txtraggionucleo"), {3840, 900, 1455, 375},
                                withTip(Looks::field, wireFitTip));
    txtlarghezza = makeField(this, QStringLiteral("txtlarghezza"), {3840, 1440, 1455, 375}, Looks::field);
    txtspire = makeField(this, QStringLiteral("txtspire"), {3840, 1980, 1455, 375}, Looks::field);
    makeDecimalHint(this, QStringLiteral("Label5"), {240, 2580, 5400, 255});

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3000, 1695, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {4200, 3000, 1440, 495}, QStringLiteral("E X I T"),
                   Looks::button);
    auto *cmdchiamaawg = makeButton(this, QStringLiteral("cmdchiamaawg"), QStringLiteral("CONVERSIONI AWG"),
                                    {2040, 3000, 2055, 495}, Looks::button);

    // The frame reaches towards the sketch so that the resistance line reads on
    // one line at ordinary values; larger ones take a second line below.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 3720, 6600, 2460});
    const char *names[] = {"lblhenry", "lbllunghezzafilo", "lblnspirestrato", "lblnstrati", "lblrdc"};
    // Rows sit 360 apart. Only the fifth, lblrdc, is 615 high, giving the long resistance line
    // room for two lines; it ends at 240 + 1440 + 615 = 2295, inside the frame's 2460.
    for (int i = 0; i < 5; ++i)
        makeLabel(Frame1, QString::fromLatin1(names[i]), QString(),
                  {180, 240 + 360 * i, 6300, i == 4 ? 615 : 315}, Looks::result);

    // This draws the same sketch and captions as the first window; its four caption labels are
    // result rows in the table below.
    drawBobbin(this);
    // The note on the formula comes with the first result and stays.
    static constexpr const char *wheelerNote =
        "LA  FORMULA DI WHEELER UTILIZZATA  E'  EMPIRICA  E  PERTANTO I "
        "RISULTATI SONO DA CONSIDERARSI APPROSSIMATIVI";
    // The note stays hidden until cmdcalcola_Click writes the lbltesto row without a value. That
    // row is Kept, so later edits do not hide the note again.
    makeLabel(this, QStringLiteral("lbltesto"), QString::fromLatin1(wheelerNote), {6960, 5520, 5205, 735},
              Looks::prompt)
        ->hide();
    makeCallSign(this, QStringLiteral("Label4"), {11280, 7620, 900, 300});

    // An edit hides the frame, its lines as they were. The sketch shows the
    // outer radius and the thickness as the window worked them out, the rest
    // as typed converted to centimetres with every digit.
    static constexpr ResultRow resultRows[] = {
        {"lblhenry",
         "L'INDUTTANZA E' µHenry :   %1",
         {figure::size(2).part().noQ(NoQ::Lone)},
         "microhenry",
         Cleared::Kept},
        {"lblhenry",
         "L'INDUTTANZA E' milli Henry :   %1",
         {figure::size(5).plain().part().noQ(NoQ::Lone)},
         "millihenry",
         Cleared::Kept},
        {"lbllunghezzafilo",
         "L'AVVOLGIMENTO E' LUNGO CIRCA METRI %1",
         {figure::sizeDefault().plain()},
         nullptr,
         Cleared::Kept},
        {"lblnspirestrato", "LE SPIRE PER STRATO SONO %1", {figure::size(1)}, nullptr, Cleared::Kept},
        {"lblnstrati", "GLI STRATI SONO  %1", {figure::size(1)}, nullptr, Cleared::Kept},
        // Thick, short wire has a resistance of milliohms: shown by its digits.
        {"lblrdc",
         "LA RESISTENZA ALLA CORRENTE CONTINUA E' %1 OHMS",
         {figure::size(2)},
         nullptr,
         Cleared::Kept},
        {"lblr1", "%1 cm ", {figure::size(0).exact()}, nullptr, Cleared::Restored},
        {"lblr2", "%1 cm", {figure::size(1)}, nullptr, Cleared::Restored},
        {"lbllarg", "%1 cm", {figure::size(0).exact()}, nullptr, Cleared::Restored},
        {"lblspessore", "%1 cm", {figure::size(2)}, nullptr, Cleared::Restored},
        {"lbltesto", wheelerNote, {}, nullptr, Cleared::Kept},
    };
    // Two rows share lblhenry under the keys "microhenry" and "millihenry". Unlike the first
    // window, lblr2 shows the outer radius to one decimal, since here it is worked out rather than
    // typed.
    ResultLines &r = declareResults(resultRows, {.frame = "Frame1"});
    r.clear();
    // The turns and the dimensions put the thickness label back differently.
    r.clearedBy({txtdiametrofilo, txtraggionucleo, txtlarghezza, txtspire});
    // Every edit also restores the sketch captions; only the turns field passes true, which brings
    // back the thickness caption as well.
    onChange(this, {txtdiametrofilo, txtraggionucleo, txtlarghezza}, [this] { clearBobbin(this, false); });
    onChange(this, {txtspire}, [this] { clearBobbin(this, true); });

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamaawg, [this] { cmdchiamaawg_Click(); });
}

void frmmultilayercoil::cmdcalcola_Click() {
    const double wireMm = parseLeadingNumber(txtdiametrofilo->text());
    const double innerMm = parseLeadingNumber(txtraggionucleo->text());
    const double widthMm = parseLeadingNumber(txtlarghezza->text());
    // There is no option here: the wire, inner radius, width and turns always yield the inductance
    // and the shape of the winding.
    const WireCoilResult res =
        multilayerCoilFromWire(wireMm, innerMm, widthMm, parseLeadingNumber(txtspire->text()));
    // A missing value is refused on the wire field, whichever field lacks it; too few turns are
    // refused on the turns field.
    if (res.verdict == Verdict::MissingData) return refuse(txtdiametrofilo, Messages::missingData);
    if (res.verdict == Verdict::TooSmall) return refuse(txtspire, Messages::impossibleCalculation);

    ResultLines &r = results();
    const InductanceInUnit l = multilayerInductanceInUnit(res.microhenry);
    r.write(inductanceKey(l.unit), l.value);
    // The wire length is already in metres here, unlike the wire length in centimetres of the
    // first window.
    r.write("lbllunghezzafilo", res.wireMetres);
    r.write("lblnspirestrato", res.turnsPerLayer);
    r.write("lblnstrati", res.layers);
    r.write("lblrdc", res.ohms);
    r.write("lblr1", res.innerCm);
    r.write("lblr2", res.outerCm);
    r.write("lbllarg", res.widthCm);
    r.write("lblspessore", res.thickness);
    // A write with no value shows the note's fixed text.
    r.write("lbltesto");
}

void frmmultilayercoil::cmdchiamaawg_Click() {
    openCompanion(QStringLiteral("frmawg"), {180, 180}, {4100, 3000});
}

// ---------------------------------------------------------------------------
// frmbobinarettangolare

frmbobinarettangolare::frmbobinarettangolare(State &) {
    design(QStringLiteral("INDUTTANZA DI UNA BOBINA MULTISTRATO RETTANGOLARE IN ARIA"), 11295, 8535,
           Border::Sizable);

    // The letters d, y, b and L in the prompts are the ones drawn beside the sketch's dimensions,
    // so a prompt and the sketch must change together.
    const InputRow rows[] = {
        {"txtspire", "Label1", "NUMERO DI SPIRE"},
        {"txtaltezza", "Label2", "ALTEZZA DEL NUCLEO in mm. (d)"},
        {"txtlarghezza", "Label9", "LARGHEZZA DEL NUCLEO in mm. (y)"},
        {"txtspessore", "Label3", "SPESSORE AVV.TO in mm. (b)"},
        {"txtlunghezza", "Label4", "LARGHEZZA AVV.TO in mm. (L)"},
    };
    // The five rows share one layout. made returns the fields by the names given in rows, and
    // made.fields later feeds the clearing.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3495,
                                          .fieldLeft = 3840,
                                          .fieldWidth = 1335,
                                          .top = 360,
                                          .pitch = 540});
    txtspire = made.field("txtspire");
    txtaltezza = made.field("txtaltezza");
    txtlarghezza = made.field("txtlarghezza");
    txtspessore = made.field("txtspessore");
    txtlunghezza = made.field("txtlunghezza");
    makeLabel(this, QStringLiteral("Label10"), QStringLiteral("CALCOLO EMPIRICO APPROSSIMATIVO"),
              {240, 3120, 4935, 255}, Looks::drawn);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3600, 2175, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3000, 3600, 2175, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 4320, 6495, 2640});
    const char *names[] = {"lblinduttanza", "lblsezionefilo", "lbllunghezzafilo",
                           "lblresistenza", "lblspirestrato", "lblnrstrati"};
    // Six rows sit 390 apart, and the last ends at 2190 + 315 = 2505, within the frame's 2640.
    for (int i = 0; i < 6; ++i)
        makeLabel(Frame1, QString::fromLatin1(names[i]), QString(), {180, 240 + 390 * i, 6135, 315},
                  Looks::title);

    // Front view: the former inside the winding; side view: the winding's width.
    auto *s = new Schematic(this);
    // In the front view the winding is a 2400 square round a 1680 former, leaving 360 of winding
    // on each side. In the side view the winding, 720 wide, is drawn over a former 1080 wide and
    // stands out 360 above and below it.
    s->pen(CoilColours::brown).fill(CoilColours::orange).rect(7080, 600, 2400, 2400);
    s->pen(CoilColours::darkGrey).fill(CoilColours::formerGrey).rect(7440, 960, 1680, 1680);
    s->rect(10080, 960, 1080, 1680);
    s->pen(CoilColours::brown).fill(CoilColours::orange).rect(10260, 600, 720, 2400);
    // Dotted extension lines from the edges, solid dimension lines between
    // them: a dotted arrowhead on the short thickness cannot be read.
    s->fill(QColor()).pen(Colours::black, 1, Qt::DotLine);
    // The extension lines for y drop from the former's lower corners; those for d run right from
    // its top and bottom edges.
    s->line(7440, 2640, 7440, 3480).line(9120, 2640, 9120, 3480);
    s->line(9120, 960, 9840, 960).line(9120, 2640, 9840, 2640);
    // The thickness is marked outside the winding, clear of its letter.
    s->line(7080, 600, 6720, 600).line(7440, 960, 6720, 960);
    // The extension lines for L drop from the edges of the winding in the side view.
    s->line(10260, 3000, 10260, 3480).line(10980, 3000, 10980, 3480);
    s->pen(Colours::black);
    // y spans the former's width and d its height; b spans the 360 from the winding's edge to the
    // former, and L the winding's width in the side view.
    s->dimension(7440, 3360, 9120, 3360).dimension(9720, 960, 9720, 2640);
    s->dimension(6840, 600, 6840, 960).dimension(10260, 3360, 10980, 3360);
    // Each letter is centred on its dimension: y at 8160..8400 on the middle of 7440..9120, and L
    // at 10500..10740 on the middle of 10260..10980.
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("y"), {8160, 3420, 240, 255}, Looks::title);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("d"), {9780, 1680, 240, 255}, Looks::title);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("b"), {6600, 660, 180, 255}, Looks::title);
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("L"), {10500, 3420, 240, 255}, Looks::title);

    // Every input hides the frame, its lines as they were.
    static constexpr ResultRow resultRows[] = {
        {"lblinduttanza",
         "L'INDUTTANZA E' %1  milliHENRY",
         {figure::size(3).part().noQ(NoQ::Lone)},
         nullptr,
         Cleared::Kept},
        {"lblsezionefilo", "IL DIAMETRO DEL FILO E' mm %1", {figure::size(2)}, nullptr, Cleared::Kept},
        {"lbllunghezzafilo",
         "LA LUNGHEZZA DEL FILO E' CIRCA METRI  %1",
         {figure::size(2)},
         nullptr,
         Cleared::Kept},
        // Thick, short wire has a resistance of milliohms: shown by its digits.
        {"lblresistenza",
         "LA RESISTENZA DEL FILO E' CIRCA OHMS %1",
         {figure::size(2)},
         nullptr,
         Cleared::Kept},
        {"lblspirestrato", "SPIRE PER STRATO nr %1", {figure::size(1)}, nullptr, Cleared::Kept},
        {"lblnrstrati", "GLI STRATI SONO %1", {figure::size(1)}, nullptr, Cleared::Kept},
    };
    // Any of the five fields clears the results, and the window then opens in that cleared state.
    declareResults(resultRows, {.frame = "Frame1"}).clearedBy(made.fields);
    results().clear();

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmbobinarettangolare::cmdcalcola_Click() {
    const RectangularCoilResult res = rectangularMultilayerCoil(
        parseLeadingNumber(txtspire->text()), parseLeadingNumber(txtaltezza->text()),
        parseLeadingNumber(txtlarghezza->text()), parseLeadingNumber(txtspessore->text()),
        parseLeadingNumber(txtlunghezza->text()));
    // Both failures are refused on the turns field, the first input, whichever field caused them.
    if (res.verdict == Verdict::MissingData) return refuse(txtspire, Messages::missingData);
    if (res.verdict == Verdict::TooSmall) return refuse(txtspire, Messages::impossibleCalculation);
    ResultLines &r = results();
    // Each label here has a single row, so every result is written by label name without a key.
    r.write("lblinduttanza", res.millihenry);
    r.write("lblsezionefilo", res.wireDiameterMm);
    r.write("lbllunghezzafilo", res.wireMetres);
    r.write("lblresistenza", res.ohms);
    r.write("lblspirestrato", res.turnsPerLayer);
    r.write("lblnrstrati", res.layers);
}

// ---------------------------------------------------------------------------

void registerMultilayerWindows(FormRegistry &registry) {
    // Called from registerCoilWindows in coils.cpp, which declares this function.
    registry.add<frmbobinamulticircolare>();
    registry.add<frmmultilayercoil>();
    registry.add<frmbobinarettangolare>();
}
