/*
 * Builds four calculator windows: a coaxial line, a single wire over the earth, a vertical
 * conductor and a two-wire line. Each constructor lays out its input rows, buttons, empty result
 * labels and a schematic picture. It then declares result rows that editing the fields clears, and
 * ties CALCOLA to cmdcalcola_Click. Each click handler reads the leading number of every field and
 * refuses missing, non-positive or impossible values with a message and the cursor on a field.
 * Otherwise it calls a formula and writes each figure by label name, so the names written must
 * match those in the constructor's ResultRow table. registerLineConstantWindows adds all four
 * windows to the registry.
 */
#include "lines/lineconstants.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "lines/calc/lineconstants.h"
#include "lines/linelooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {
// Colour shared by the earth's thick surface line and its hatch strokes.
const QColor earthBrown(150, 110, 60);

// The earth as a hatched band.
void earth(Schematic *s, int left, int right, int y) {
    // The surface goes down first at width 3. The pen is then set again with the colour alone for
    // the hatching.
    s->pen(earthBrown, 3).line(left, y, right, y);
    s->pen(earthBrown);
    // Each stroke runs from (x+180, y) down-left to (x, y+180). The condition keeps every top end
    // within the band: for left 5520 and right 9000, x runs 5520, 5700 … 8760, giving 19 strokes
    // whose last top end is at 8940.
    for (int x = left; x + 180 <= right; x += 180)
        s->line(x + 180, y, x, y + 180);
}

// The wire windows' input rows: prompts from the left edge, fields after them.
RowLayout wireRows(int labelWidth) {
    // The field starts 120 past the label's end. For labelWidth 3600 that is 240+3600+120 = 3960.
    // Rows fall 480 apart from 240, so the second row sits at 720 and the third at 1200.
    return {.labelLeft = 240,
            .labelWidth = labelWidth,
            .fieldLeft = 240 + labelWidth + 120,
            .fieldWidth = 1200,
            .top = 240,
            .pitch = 480,
            .fieldLook = Looks::blueField};
}

// The dielectrics in the window's order, which is the enum's.
constexpr std::array<const char *, 6> dielectricCaptions{
    "Aria", "Politene", "Polietilene", "Polietilene spiralato", "Polietilene Foam", "Teflon",
};
} // namespace

// ---------------------------------------------------------------------------
// Coaxial line

frmimpedenza::frmimpedenza(State &) {
    // Sets the caption and the window size of 9600 by 5280 in the layout's units.
    design(QStringLiteral("CAPACITA'  E IMPEDENZA DI UNA LINEA COASSIALE"), 9600, 5280);

    // The dielectrics come first in the focus order.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("DIELETTRICO"),
                             {240, 1320, 3000, 2175}, Looks::prompt);
    // Option i sits at y = 300+300i inside the frame, so six options span 300 to 1800 of its 2175
    // height. The index given to each option is what cmdcalcola_Click casts back to Dielectric, so
    // the captions' order must stay the enum's.
    for (int i = 0; i < int(dielectricCaptions.size()); ++i)
        Option1.add(Frame1, i, QLatin1String(dielectricCaptions[i]), {240, 300 + i * 300, 2640, 255},
                    Looks::prompt);

    // Prompts of up to two lines, centred on their fields.
    const InputRow diameters[] = {
        {"txtd1", "lbld1", "DIAMETRO INTERNO DEL CONDUTTORE ESTERNO in mm. :"},
        {"txtd2", "lbld2", "DIAMETRO  DEL CONDUTTORE CENTRALE in mm. :"},
    };
    // Fields are looked up by the names in the InputRow table; a name that differs there would not
    // be found here.
    const InputRows made = makeInputRows(this, diameters, twoLinePromptColumn());
    txtd1 = made.field("txtd1");
    txtd2 = made.field("txtd2");
    // CALCOLA and the exit button share x 3480 and width 2640, stacked 600 apart.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3480, 1440, 2640, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3480, 2040, 2640, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeDecimalHint(this, QStringLiteral("Label2"), {3480, 2700, 2880, 495}, {.fore = Colours::red},
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    // Empty result labels; their names are the keys of the ResultRow table and of the writes in
    // cmdcalcola_Click.
    makeLabel(this, QStringLiteral("lblc"), QString(), {240, 3840, 9120, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblimpedenza"), QString(), {240, 4320, 9120, 300}, Looks::result);

    // Cross-section: the outer conductor's bore D and the centre conductor d,
    // each measured outside the section between dotted extension lines, so
    // that the letters stand clear of the conductors.
    auto *drawing = new Schematic(this);
    // The outer ring's radius is 1200, the bore's 1080 and the centre conductor's 300. boreY puts
    // the bore's dimension 1380 below the centre, under the section; innerY puts the conductor's
    // above it.
    constexpr int cx = 7920, cy = 1800, bore = 1080, inner = 300, boreY = cy + 1380, innerY = 360;
    // Painting order builds the section: the grey disc, then the pale bore over it leaving a
    // 120-wide wall, then the copper core. The final fill(QColor()) is there so that later shapes
    // do not carry the copper fill.
    drawing->pen(Colours::black, 3).fill(QColor(210, 210, 210)).circle(cx, cy, 1200);
    drawing->pen(Colours::black).fill(QColor(245, 245, 235)).circle(cx, cy, bore);
    drawing->fill(Colours::copper).circle(cx, cy, inner).fill(QColor());
    // Extension lines reach 60 past each dimension's height, down to boreY+60 for the bore's edges
    // and up to innerY−60 for the core's, so the dimension arrows land on them.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(cx - bore, cy, cx - bore, boreY + 60)
        .line(cx + bore, cy, cx + bore, boreY + 60)
        .line(cx - inner, cy, cx - inner, innerY - 60)
        .line(cx + inner, cy, cx + inner, innerY - 60);
    // The dotted pen is replaced by a plain black one before the dimensions are drawn.
    drawing->pen(Colours::black).dimension(cx - bore, boreY, cx + bore, boreY);
    drawing->dimension(cx - inner, innerY, cx + inner, innerY);
    // "D" is centred under the bore's dimension. "d" stands just right of the core's dimension, at
    // cx+360.
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("D"), {cx - 120, boreY + 60, 240, 255},
              {.bold = true, .align = Qt::AlignHCenter});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("d"), {cx + inner + 60, innerY - 128, 240, 255},
              Looks::prompt);

    // The capacitance is kept in single precision, rounded to one decimal.
    static constexpr ResultRow resultRows[] = {
        {"lblc", "LA CAPACITA' E' DI  %1 pF METRO", {figure::size(1).single().part().noQ(NoQ::Lone)}},
        {"lblimpedenza", "L'IMPEDENZA E' DI    %1  OHM", {figure::size(2)}},
    };
    // Editing either diameter empties the results; changing the dielectric does so through
    // Option1_Click instead.
    declareResults(resultRows).clearedBy({txtd1, txtd2});

    // Clicking any dielectric option routes its index to Option1_Click.
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmimpedenza::Option1_Click(int) {
    // A result computed for one dielectric no longer holds once another is chosen, so it is
    // cleared rather than left on screen.
    results().clear();
}

void frmimpedenza::cmdcalcola_Click() {
    // Only the leading number of each field is used.
    const double outer = parseLeadingNumber(txtd1->text());
    const double inner = parseLeadingNumber(txtd2->text());
    // MissingData refuses with the cursor on the first field. Any verdict other than Computed or
    // MissingData ends the click here without a message or results.
    switch (checkPositive({outer, inner}, Verdict::Silent)) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtd1, Messages::missingData);
    default:
        return;
    }
    // Equal diameters are refused as well, with the cursor on the outer diameter.
    if (outer <= inner) return refuse(txtd1, QStringLiteral("DIAMETRO ESTERNO TROPPO PICCOLO"));
    // chosen() below zero, as when no option is set, falls back to air.
    const int chosen = Option1.chosen();
    const double er = coaxialPermittivity(chosen >= 0 ? Dielectric(chosen) : Dielectric::Air);
    const CoaxialLine c = coaxialLine(outer, inner, er);
    ResultLines &r = results();
    // Each figure is formatted by its row's mask; the capacitance uses one decimal in single
    // precision.
    r.write("lblc", c.picofaradsPerMetre);
    r.write("lblimpedenza", c.ohms);
}

// ---------------------------------------------------------------------------
// Single aerial wire

frmlineaunifilare::frmlineaunifilare(State &) {
    design(QStringLiteral("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA UNIFILARE"), 9120, 4800);

    const InputRow inputs[] = {{"txtd", "Label1", "DIAMETRO DEL FILO IN MILLIMETRI"},
                               {"txth", "Label2", "ALTEZZA DAL SUOLO IN METRI"}};
    // A label width of 3600 puts the fields at x 3960.
    const InputRows made = makeInputRows(this, inputs, wireRows(3600));
    txtd = made.field("txtd");
    txth = made.field("txth");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1320, 2280, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2880, 1320, 2280, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("NELL'IPOTESI CHE L'ALTRO CONDUTTORE SIA COSTITUITO DALLA TERRA"),
              {240, 2160, 4920, 495}, Looks::hint);
    makeLabel(this, QStringLiteral("lblcap"), QString(), {240, 3360, 8640, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lblind"), QString(), {240, 3840, 8640, 300}, Looks::result);

    // The wire on its poles above the earth, with its height: the geometry
    // the formula is for, a picture.
    auto *drawing = new Schematic(this);
    // The Sketch object lives until the constructor ends, spanning every drawing call below.
    Schematic::Sketch geometry(*drawing);
    // The wire at y 840 spans the two poles at 5760 and 8760. The poles drop to 2760, exactly the
    // earth's surface.
    drawing->pen(Colours::copper, 3).line(5760, 840, 8760, 840);
    drawing->pen(Colours::black, 2).line(5760, 840, 5760, 2760).line(8760, 840, 8760, 2760);
    earth(drawing, 5520, 9000, 2760);
    // The height dimension runs from 900 to 2700, 60 short of the wire and of the earth at each
    // end.
    drawing->pen(Colours::black).dimension(7260, 900, 7260, 2700);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("h"), {7380, 1680, 240, 255}, Looks::prompt);

    // The inductance goes on rounded to one decimal, trailing zero dropped.
    static constexpr ResultRow resultRows[] = {
        {"lblcap", "LA CAPACITA' DELLA LINEA E'  %1 pF PER METRO", {figure::size(1).part().noQ(NoQ::Lone)}},
        {"lblind",
         "L'INDUTTANZA DELLA LINEA E'  %1 \u00b5H PER METRO",
         {figure::size(1).plain().part().noQ(NoQ::Lone)}},
    };
    declareResults(resultRows).clearedBy({txtd, txth});
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlineaunifilare::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double h = parseLeadingNumber(txth->text());
    // Any verdict but Computed, including a zero or negative height, refuses with the cursor on
    // the diameter.
    if (checkPositive({h, d}) != Verdict::Computed)
        return refuse(txtd, QStringLiteral("DATI MANCANTI O NEGATIVI"));
    // The ground check gets the diameter in mm and the height in metres, as typed. If it fails,
    // the cursor goes to the height.
    if (liesInTheGround(d, h)) return refuse(txth, Messages::impossibleCalculation);
    const SingleWire w = singleWire(d, h);
    ResultLines &r = results();
    r.write("lblcap", w.picofaradsPerMetre);
    r.write("lblind", w.microhenriesPerMetre);
}

// ---------------------------------------------------------------------------
// Vertical conductor

frmfiloverticale::frmfiloverticale(State &) {
    design(QStringLiteral("CAPACITA' DI UN CONDUTTORE VERTICALE"), 8400, 4800);

    const InputRow inputs[] = {{"txtd", "Label1", "DIAMETRO DEL CONDUTTORE IN MILLIMETRI"},
                               {"txtl", "Label4", "LUNGHEZZA DEL CONDUTTORE IN METRI"}};
    // A label width of 3840 puts the fields at x 4200.
    const InputRows made = makeInputRows(this, inputs, wireRows(3840));
    txtd = made.field("txtd");
    txtl = made.field("txtl");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1320, 2400, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3000, 1320, 2400, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral(
                  "QUANDO LA DISTANZA DALLA TERRA DELL'ESTREMO INFERIORE E'  PICCOLA IN PROPORZIONE ALLA "
                  "LUNGHEZZA DEL CONDUTTORE  "),
              {240, 2160, 5160, 735}, Looks::hint);
    makeLabel(this, QStringLiteral("lblc"), QString(), {240, 3420, 7920, 300}, Looks::result);
    makeCallSign(this, QStringLiteral("Label2"), {240, 4320, 1095, 255}, Looks::title);

    // The conductor standing over the earth, with its length: a picture.
    auto *drawing = new Schematic(this);
    Schematic::Sketch geometry(*drawing);
    // The conductor spans 360 to 2880 and the earth lies at 3060, leaving a 180 gap under its
    // lower end. The dimension covers the same span.
    drawing->pen(Colours::copper, 4).line(6960, 360, 6960, 2880);
    earth(drawing, 6120, 7800, 3060);
    drawing->pen(Colours::black).dimension(7320, 360, 7320, 2880);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("l"), {7440, 1500, 240, 255}, Looks::prompt);

    // Rounded to two decimals, trailing zeros dropped.
    static constexpr ResultRow resultRows[] = {
        {"lblc", "LA CAPACITA' DEL CONDUTTORE E'  %1 pF", {figure::size(2).plain().part().noQ(NoQ::Lone)}},
    };
    declareResults(resultRows).clearedBy({txtd, txtl});
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmfiloverticale::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    // The length is scaled to mm under checked::finite before the positivity check, then divided
    // back for the formula. For example, 2.5 m becomes 2500 and is passed on as 2.5.
    const double l = checked::finite(parseLeadingNumber(txtl->text()) * 1000);
    if (checkPositive({l, d}) != Verdict::Computed) return refuse(txtd, Messages::missingData);
    // A conductor too short for its thickness is mended by its length.
    faultCursor(txtl);
    results().write("lblc", verticalConductorPicofarads(d, l / 1000));
}

// ---------------------------------------------------------------------------
// Two-wire line

frmlineabifilare::frmlineabifilare(State &) {
    design(QStringLiteral("CAPACITA' E INDUTTANZA DI UNA LINEA AEREA BIFILARE"), 9120, 5520);

    const InputRow inputs[] = {{"txtd", "Label1", "DIAMETRO DEL FILO IN MILLIMETRI"},
                               {"txtdistanza", "Label2", "DISTANZA TRA I FILI IN MILLIMETRI"},
                               {"txth", "Label4", "DISTANZA DAL SUOLO  IN METRI"}};
    // Three rows at 240, 720 and 1200; the buttons at 1800 sit below them.
    const InputRows made = makeInputRows(this, inputs, wireRows(3600));
    txtd = made.field("txtd");
    txtdistanza = made.field("txtdistanza");
    txth = made.field("txth");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 1800, 2280, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2880, 1800, 2280, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("I DUE FILI DEVONO AVERE DIAMETRO UGUALE E LA DISTANZA DAL SUOLO SI SUPPONE TALE  DA "
                       "NON INFLUENZARE L'INDUTTANZA DELLA LINEA"),
        {240, 2520, 4920, 735}, Looks::hint);
    // Result rows fall 420 apart from 3480: 3480, 3900, 4320 and 4740.
    const auto resultLine = [this](const char *name, int row) {
        makeLabel(this, QLatin1String(name), QString(), {240, 3480 + row * 420, 8640, 300}, Looks::result);
    };
    resultLine("lblcd", 0);
    resultLine("lblct", 1);
    resultLine("lblc", 2);
    resultLine("lblind", 3);

    // The two wires end-on above the earth, their spacing and height: a picture.
    auto *drawing = new Schematic(this);
    Schematic::Sketch geometry(*drawing);
    // The two wires have radius 90 and centres at x 6240 and 8160, 1920 apart. The earth lies at
    // 2880.
    drawing->pen(Colours::black)
        .fill(Colours::copper)
        .circle(6240, 840, 90)
        .circle(8160, 840, 90)
        .fill(QColor());
    earth(drawing, 5640, 8760, 2880);
    // The spacing is dimensioned above the wires at 480. The height runs from the line of centres
    // at 840 to 2820, 60 short of the earth.
    drawing->dimension(6240, 480, 8160, 480).dimension(7200, 840, 7200, 2820);
    drawing->pen(Colours::black, 1, Qt::DotLine).line(6240, 840, 8160, 840);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("D"), {7140, 180, 240, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("h"), {7320, 1800, 240, 255}, Looks::prompt);

    // The resulting capacitance adds the two as shown and shows every digit
    // of the sum; the inductance goes on rounded to two decimals.
    static constexpr const char *capacitance = "#,##0.#";
    // The two partial capacitances use the one-decimal mask with thousands separators; the
    // resulting capacitance uses size 4.
    static constexpr ResultRow resultRows[] = {
        {"lblcd",
         "LA CAPACITA' TRA I DUE FILI E'  %1 pF PER METRO",
         {figure::size(capacitance).part().noQ(NoQ::Lone)}},
        {"lblct",
         "LA CAPACITA' VERSO TERRA E'  %1 pF PER METRO",
         {figure::size(capacitance).part().noQ(NoQ::Lone)}},
        {"lblc",
         "LA CAPACITA' RISULTANTE E'  %1 pF PER METRO",
         {figure::size(4).plain().part().noQ(NoQ::Lone)}},
        {"lblind",
         "L'INDUTTANZA TRA I FILI E'  %1 \u00b5H PER METRO",
         {figure::size(2).plain().part().noQ(NoQ::Lone)}},
    };
    declareResults(resultRows).clearedBy({txtd, txtdistanza, txth});
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmlineabifilare::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double spacing = parseLeadingNumber(txtdistanza->text());
    // Height is scaled to mm for the finite and positivity checks and divided back by 1000
    // wherever it is used.
    const double h = checked::finite(parseLeadingNumber(txth->text()) * 1000);
    // MissingData puts the cursor on the diameter. Any other verdict but Computed leaves without a
    // message or results.
    switch (checkPositive({h, spacing, d}, Verdict::Silent)) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtd, Messages::missingData);
    default:
        return;
    }
    // The spacing is from centre to centre: at or below the diameter the wires
    // touch or overlap.
    if (spacing <= d) return refuse(txtdistanza, Messages::impossibleCalculation);
    // The ground check and the formula both take the height back in metres, as in the single-wire
    // window.
    if (liesInTheGround(d, h / 1000)) return refuse(txth, Messages::impossibleCalculation);
    const TwoWireLine t = twoWireLine(d, spacing, h / 1000);
    ResultLines &r = results();
    r.write("lblcd", t.betweenWiresPf);
    r.write("lblct", t.toGroundPf);
    r.write("lblc", t.resulting);
    r.write("lblind", t.microhenries);
}

// All four windows are added here; a window left out of this list is never registered.
void registerLineConstantWindows(FormRegistry &registry) {
    registry.add<frmimpedenza>();
    registry.add<frmlineaunifilare>();
    registry.add<frmfiloverticale>();
    registry.add<frmlineabifilare>();
}
