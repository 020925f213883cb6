/*
 * Builds the series-and-parallel resistor window: a drawing of both combinations, two ohm fields,
 * two result labels and a colour-code chart painted into a child widget. cmdcalcola_Click parses
 * both fields, gets the series and parallel values from seriesAndParallel, rescales each with
 * scaleResistance and writes it under the key of its unit, so each label shows one of three
 * declared formats. registerResistorCombinationWindows adds the window to the registry.
 */
#include "levels/resistorcombination.h"
#include "levels/calc/resistorcombination.h"

#include "common/housestyle.h"
#include "levels/levellooks.h"

#include "common/calc/numbers.h"
#include "common/messages.h"
#include "common/schematic.h"

void registerResistorCombinationWindows(FormRegistry &registry) {
    registry.add<frmresistenze>();
}

namespace {
// The colour code of carbon resistors, three bands: colours, digits and multipliers.
void drawColourCode(QWidget *picture) {
    // By digit: the colour's name and, as the third band, its multiplier.
    struct Band {
        const char *name;
        const char *multiplier;
    };
    // Indexed by digit: the loop below reads all ten entries. A null multiplier leaves the third
    // column empty, except for digit 7, whose row shows gold instead.
    static const Band bands[] = {
        {"NERO", "x .0"},       {"MARRONE", "x 10"},    {"ROSSO", "x 100"},         {"ARANCIONE", "x 1.000"},
        {"GIALLO", "x 10.000"}, {"VERDE", "x 100.000"}, {"AZZURRO", "x 1.000.000"}, {"VIOLA", nullptr},
        {"GRIGIO", nullptr},    {"BIANCO", nullptr},
    };
    const QColor gold(212, 175, 55);
    auto *chart = new Schematic(picture, QStringLiteral("ColourCode"));
    // A chart: the resistor's wires stand for its look, not for a circuit.
    Schematic::Sketch chartOnly(*chart);
    // The outline is sized in twips from the widget's pixel size, 15 twips short of each edge so
    // it stays inside the picture.
    chart->pen(Colours::black)
        .fill(Colours::white)
        .rect(0, 0, picture->width() * TwipsPerPixel - 15, picture->height() * TwipsPerPixel - 15);
    // A three-band resistor over the columns that describe its bands.
    chart->fill(ResistorColours::body).rect(1800, 150, 4200, 420);
    // The sample's three bands take their colours from the same ResistorColours::digit table as
    // the rows below, at digits 2, 7 and 1.
    chart->fill(ResistorColours::digit[2]).rect(2400, 150, 240, 420);
    chart->fill(ResistorColours::digit[7]).rect(3840, 150, 240, 420);
    chart->fill(ResistorColours::digit[1]).rect(5280, 150, 240, 420);
    chart->line(1200, 360, 1800, 360).line(6000, 360, 6600, 360);
    chart->text(1800, 720, QStringLiteral("BANDA 1"), 8.25, true)
        .text(3240, 720, QStringLiteral("BANDA 2"), 8.25, true)
        .text(4680, 720, QStringLiteral("BANDA 3"), 8.25, true);
    for (int i = 0; i < 10; ++i) {
        // Ten rows 390 twips apart from 1140, so row 9 starts at 4650. Each row has the name at
        // 150, band one's swatch at 1800 with its digit at 2400, band two's at 3240 with its digit
        // at 3840, and the multiplier at 4680 with its text at 5280, under the three BANDA
        // captions.
        const int top = 1140 + i * 390;
        const Band &b = bands[i];
        chart->text(150, top + 20, QString::fromLatin1(b.name), 8.25, true);
        const QColor &colour = ResistorColours::digit[i];
        // Both digit bands take the same colour for a digit, so one fill serves both swatches.
        chart->fill(colour).rect(1800, top, 450, 300).rect(3240, top, 450, 300);
        chart->text(2400, top + 20, QString::number(i)).text(3840, top + 20, QString::number(i));
        if (b.multiplier) {
            chart->fill(colour).rect(4680, top, 450, 300);
            chart->text(5280, top + 20, QString::fromLatin1(b.multiplier));
        } else if (i == 7) {
            // Gold as the third band divides by ten.
            chart->fill(gold).rect(4680, top, 450, 300);
            chart->text(5280, top + 20, QStringLiteral("ORO  : 10"), 8.25, true);
        }
    }
}
} // namespace

frmresistenze::frmresistenze(State &) {
    design(QStringLiteral("RESISTENZE IN SERIE E IN PARALLELO"), 13905, 6075);

    // Two resistors in series in red, two in parallel in blue.
    auto *drawing = new Schematic(this);
    // Series: two resistors end to end along y 840, from x 240 to 3000.
    drawing->pen(Colours::red, 2)
        .line(240, 840, 480, 840)
        .resistor({480, 840}, {1440, 840})
        .line(1440, 840, 1800, 840)
        .resistor({1800, 840}, {2760, 840})
        .line(2760, 840, 3000, 840);
    // Parallel: the line splits at x 3960 into rails at y 480 and 1200, each with one resistor,
    // and they rejoin at 5760; dots mark both junctions on the centre line.
    drawing->pen(Colours::blue, 2)
        .line(3600, 840, 3960, 840)
        .line(3960, 480, 3960, 1200)
        .line(3960, 480, 4320, 480)
        .line(3960, 1200, 4320, 1200)
        .resistor({4320, 480}, {5400, 480})
        .resistor({4320, 1200}, {5400, 1200})
        .line(5400, 480, 5760, 480)
        .line(5400, 1200, 5760, 1200)
        .line(5760, 480, 5760, 1200)
        .line(5760, 840, 6120, 840)
        .dot({3960, 840})
        .dot({5760, 840});
    // The four open ends are the outer ends of both drawings on the centre line y 840.
    for (const int x : {240, 3000, 3600, 6120})
        drawing->openEnd({x, 840},
                         QStringLiteral("an end of the combination, where its resistance is taken"));

    // A value in megohms may take a second line for its unit.
    makeLabel(this, QStringLiteral("lblserie"), QString(), {240, 1560, 3255, 435}, Looks::hint);
    makeLabel(this, QStringLiteral("lblparallelo"), QString(), {3600, 1560, 2895, 435}, Looks::drawn);
    // Each value in ohms, kilohms or megohms, in the order of ResistanceUnit.
    static constexpr ResultRow resultRows[] = {
        {"lblserie", "OHM SERIE =  %1  Ohm", {figure::size(1)}, "seriesOhm"},
        {"lblserie", "OHM SERIE =  %1  KiloOhm", {figure::size(1)}, "seriesKiloOhm"},
        {"lblserie", "OHM SERIE =  %1  MegaOhm", {figure::size(2)}, "seriesMegaOhm"},
        {"lblparallelo", "OHM PARALLELO =  %1  Ohm", {figure::size(1)}, "parallelOhm"},
        {"lblparallelo", "OHM PARALLELO =  %1  KiloOhm", {figure::size(1)}, "parallelKiloOhm"},
        {"lblparallelo", "OHM PARALLELO =  %1  MegaOhm", {figure::size(2)}, "parallelMegaOhm"},
    };
    // The fourth field is each row's key, and cmdcalcola_Click writes one key per label per
    // calculation. Megohms keep two digits of size and ohms and kilohms one.
    declareResults(resultRows);

    static constexpr InputRow rows[] = {
        {"txtR1", "lblR1", "Ohm prima resistenza :"},
        {"txtR2", "lblR2", "Ohm seconda resistenza :"},
    };
    // The rows stand 600 apart from 2400, so txtR1's field is at 2400 and txtR2's at 3000; both
    // fields are then fetched back by object name.
    const InputRows made = makeInputRows(
        this, rows,
        {.labelLeft = 240,
         .labelWidth = 2775,
         .fieldLeft = 3120,
         .fieldWidth = 1935,
         .top = 2400,
         .pitch = 600,
         .labelHeight = 285,
         .fieldHeight = 405,
         .labelLook = LevelLooks::rightCaption,
         .fieldLook = withTip(Looks::blueField, QStringLiteral("il punto per separare i decimali"))});
    txtR1 = made.field("txtR1");
    txtR2 = made.field("txtR2");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3120, 3960, 1935, 495}, {.tip = QStringLiteral("abilita il calcolo")});
    makeExitButton(this, QStringLiteral("cmdesci"), {5280, 3840, 735, 735}, {},
                   {.tip = QStringLiteral("chiude l'applicazione")});

    auto *Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // twips turns the design's twip rectangle into Qt geometry; drawColourCode then scales the
    // widget's pixel size back to twips for its outline.
    Picture1->setGeometry(twips(6600, 120, 7080, 5280));
    drawColourCode(Picture1);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("RESISTORI TUBOLARI A CARBONE"),
              {6600, 5520, 7080, 285}, {.bold = true, .align = Qt::AlignCenter});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmresistenze::cmdcalcola_Click() {
    const double r1 = parseLeadingNumber(txtR1->text());
    const double r2 = parseLeadingNumber(txtR2->text());
    const ResistorPairResult r = seriesAndParallel(r1, r2);
    // Any verdict other than Computed gives the same missing-data refusal, aimed at the first
    // field.
    if (r.verdict != Verdict::Computed) return refuse(txtR1, Messages::missingData);
    // Indexed by int(unit), so these keys must stay in ResistanceUnit's order: ohm, kilohm,
    // megohm. A unit of 1, for example, writes seriesKiloOhm.
    static constexpr const char *series[] = {"seriesOhm", "seriesKiloOhm", "seriesMegaOhm"};
    static constexpr const char *parallel[] = {"parallelOhm", "parallelKiloOhm", "parallelMegaOhm"};
    const ScaledResistance s = scaleResistance(r.series), p = scaleResistance(r.parallel);
    results().write(series[int(s.unit)], s.value);
    results().write(parallel[int(p.unit)], p.value);
}
