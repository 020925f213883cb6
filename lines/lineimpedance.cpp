/*
 * One window class serves seven line-impedance calculators. Each subclass only fills a Design with
 * the caption, two or three input rows, the result mask, a compute function over the parsed
 * values, the section to draw, whether to show the call sign, the hint and a refusal table. The
 * base constructor lays out the fields, buttons and single result label from that Design, and
 * drawSection pictures the chosen section. On CALCOLA the fields are parsed and passed to the
 * compute function. Either the impedance is written, or its verdict is mapped through the refusal
 * table to a message and a field.
 */
#include "lines/lineimpedance.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "lines/linelooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace {
// Grey for ground planes, the screen and the trough walls, always drawn 6 wide.
const QColor plane(150, 150, 150);
const QString decimalHint = QStringLiteral("separare i decimali con il punto del tastierino numerico");
// The two-decimal mask used by six of the seven windows; the open pair uses one decimal.
constexpr const char *twoDecimals = "#,##0.##";
} // namespace

// ---------------------------------------------------------------------------
// The shared window

LineImpedanceWindow::LineImpedanceWindow(const Design &d) : m_compute(d.compute), m_refusals(d.refusals) {
    // Every variant shares the window size 9000 by 4920; only the caption changes.
    design(d.caption, 9000, 4920);

    // Prompts of up to two lines, centred on their fields.
    m_fields = makeInputRows(this, d.inputs, twoLinePromptColumn()).fields;
    // The buttons go one row below the last field: two fields give 240+960+120 = 1320, three give
    // 1800.
    const int below = 240 + int(d.inputs.size()) * 480 + 120;
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, below, 2760, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {3360, below, 2760, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    // The hint goes 720 below the buttons. For the strips it states the size rule instead of the
    // decimal point.
    makeDecimalHint(this, QStringLiteral("Label2"), {240, below + 720, 5880, 255}, {.fore = Colours::red},
                    d.hint);
    // The result label's place is fixed at 3720 whether there are two fields or three.
    makeLabel(this, QStringLiteral("lblimpedenza"), QString(), {240, 3720, 8520, 375}, Looks::largeResult);
    // Only the screened pair passes false here, so it shows no call sign.
    if (d.callSign) makeCallSign(this, QStringLiteral("Label4"), {240, 4440, 1095, 255}, Looks::title);
    drawSection(d.section);

    // A line to build: its impedance through the window's mask.
    const ResultRow resultRows[] = {
        {"lblimpedenza", "L'IMPEDENZA E' DI  :  %1  OHM", {figure::size(d.mask)}},
    };
    // Editing any of the window's fields empties the impedance line.
    declareResults(resultRows).clearedBy(m_fields);
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void LineImpedanceWindow::cmdcalcola_Click() {
    // Sized for three values, the most any Design has. Unused slots stay zero, and the span passes
    // only as many values as there are fields.
    std::array<double, 3> inputs{};
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        inputs[i] = parseLeadingNumber(m_fields[i]->text());
    const LineImpedance z = m_compute(std::span<const double>(inputs.data(), m_fields.size()));
    // The first refusal whose verdict matches picks the message and, by index, the field; its
    // field defaults to 0. An unmatched verdict falls back to the missing-data message on the
    // first field. For example, TooSmall in the open pair refuses on field 1, the spacing.
    if (z.verdict != Verdict::Computed) {
        for (const Refusal &r : m_refusals)
            if (r.verdict == z.verdict) return refuse(m_fields[std::size_t(r.field)], r.message);
        return refuse(m_fields.front(), Messages::missingData);
    }
    results().write("lblimpedenza", z.ohms);
}

void LineImpedanceWindow::drawSection(Section section) {
    // The section is drawn on a Schematic owned by this window.
    auto *s = new Schematic(this);
    // The line's section is a picture: a plane or a strip seen end-on is no lead.
    Schematic::Sketch picture(*s);
    // Tags are bold blue and centred. tag() places a 720-wide label so that its centre falls on
    // (x, y).
    const Look letter{.bold = true, .fore = Colours::blue, .align = Qt::AlignHCenter};
    const auto tag = [this, &letter](const char *name, const char *text, int x, int y) {
        makeLabel(this, QLatin1String(name), QLatin1String(text), {x - 360, y - 128, 720, 255}, letter);
    };
    // The fill is reset after each wire so that the dimensions and lines drawn after it are not
    // filled.
    const auto wire = [s](int x, int y, int r) {
        s->pen(Colours::black).fill(Colours::copper).circle(x, y, r).fill(QColor());
    };
    // A plane is a grey line from 6480 to 8760; the black pen is restored for what follows.
    const auto planeAt = [s](int y) { s->pen(plane, 6).line(6480, y, 8760, y).pen(Colours::black); };
    switch (section) {
    case Section::OpenPair:
        wire(6960, 1560, 180);
        wire(8280, 1560, 180);
        // The diameter dimension spans 6780 to 7140, 360 wide, which is the left wire's 180 radius
        // doubled.
        s->dimension(6960, 1080, 8280, 1080).dimension(6780, 2040, 7140, 2040);
        tag("Label3", "h", 7620, 840);
        tag("Label1", "d", 6960, 2280);
        break;
    // Wires of radius 150 sit 1320 apart at y 1080 above the plane at 2880. The height dimension
    // stops at 2850, 30 short of the plane.
    case Section::PairOverGround:
        wire(6960, 1080, 150);
        wire(8280, 1080, 150);
        planeAt(2880);
        s->dimension(6960, 600, 8280, 600)
            .dimension(7620, 1080, 7620, 2850)
            .dimension(6810, 1500, 7110, 1500);
        tag("Label7", "S", 7620, 360);
        tag("Label3", "h", 7860, 1980);
        tag("Label1", "d", 6960, 1740);
        break;
    case Section::PairBetweenPlanes:
        // The pair stacked on the centre line, each conductor a quarter of h
        // from its plane and half of h from the other: the layout the formula
        // is for. Thin dotted lines carry the conductors' centres out to the
        // chain of dimensions.
        planeAt(480);
        planeAt(3120);
        wire(7620, 1140, 150);
        wire(7620, 2460, 150);
        s->pen(Colours::black, 1, Qt::DotLine).line(7800, 1140, 8280, 1140).line(7800, 2460, 8280, 2460);
        s->pen(Colours::black)
            .dimension(8160, 510, 8160, 1140)
            .dimension(8160, 1140, 8160, 2460)
            .dimension(8160, 2460, 8160, 3090)
            .dimension(6960, 510, 6960, 3090)
            .dimension(7470, 1440, 7770, 1440);
        tag("Label7", "h/4", 8520, 825);
        tag("Label3", "h/2", 8520, 1800);
        tag("Label5", "h/4", 8520, 2775);
        tag("Label8", "h", 6600, 1800);
        tag("Label1", "d", 7620, 1680);
        break;
    case Section::ScreenedPair:
        // D is the screen's bore: the wall, 6 px thick, stands outside the
        // radius it measures, and dotted lines carry the bore's edge down to
        // the dimension below the section.
        s->pen(plane, 6).circle(7620, 1800, 1245).pen(Colours::black);
        wire(7140, 1800, 150);
        wire(8100, 1800, 150);
        s->pen(Colours::black, 1, Qt::DotLine).line(6420, 1800, 6420, 3240).line(8820, 1800, 8820, 3240);
        s->pen(Colours::black)
            .dimension(7140, 1440, 8100, 1440)
            .dimension(6420, 3180, 8820, 3180)
            .dimension(6990, 2160, 7290, 2160);
        tag("Label4", "D", 7620, 3420);
        tag("Label3", "h", 7620, 1200);
        tag("Label1", "d", 7140, 2400);
        break;
    case Section::Trough:
        // Left of centre, so that the side's "S" stands outside its dimension line.
        s->pen(plane, 6).rect(6360, 720, 2040, 2040).pen(Colours::black);
        wire(7380, 1740, 240);
        s->dimension(6360, 480, 8400, 480).dimension(8640, 720, 8640, 2760).dimension(7140, 2160, 7620, 2160);
        tag("Label7", "S", 7380, 240);
        // The right side's "S" is a narrow label placed right of the dimension at 8640. tag()
        // would centre a 720-wide label over that line.
        makeLabel(this, QStringLiteral("Label3"), QStringLiteral("S"), {8700, 1740 - 128, 240, 255}, letter);
        tag("Label1", "d", 7380, 2400);
        break;
    case Section::SingleBetweenPlanes:
        // The planes are 2640 apart, and the wire at 1800 lies midway, 1320 from each, which is
        // h/2 above and below.
        planeAt(480);
        planeAt(3120);
        wire(7620, 1800, 210);
        s->dimension(8160, 510, 8160, 1800)
            .dimension(8160, 1800, 8160, 3090)
            .dimension(6960, 510, 6960, 3090);
        s->dimension(7410, 2280, 7830, 2280);
        tag("Label7", "h/2", 8520, 1140);
        tag("Label5", "h/2", 8520, 2460);
        tag("Label3", "h", 6600, 1800);
        tag("Label1", "d", 7620, 2520);
        break;
    case Section::Strips:
        // The strips are 1800 long and 960 apart. "d" marks the gap and "S" the width, matching
        // the strips' fields.
        s->pen(Colours::copper, 6)
            .line(6720, 1320, 8520, 1320)
            .line(6720, 2280, 8520, 2280)
            .pen(Colours::black);
        s->dimension(6480, 1320, 6480, 2280).dimension(6720, 2640, 8520, 2640);
        tag("Label7", "d", 6240, 1800);
        tag("Label3", "S", 7620, 2880);
        break;
    }
}

// ---------------------------------------------------------------------------
// The seven windows

frmbifilareaperta::frmbifilareaperta(State &)
    : LineImpedanceWindow({QStringLiteral(" IMPEDENZA DI UNA LINEA BIFILARE APERTA"),
                           {{"txtd", "lbld2", "DIAMETRO  CONDUTTORI  in mm. (d) :"},
                            {"txtdistanza", "Label5", "DISTANZA  in mm (h)  :"}},
                           "#,##0.#",
                           [](std::span<const double> x) { return openTwoWireImpedance(x[0], x[1]); },
                           Section::OpenPair,
                           true,
                           decimalHint,
                           {{Verdict::TooSmall, Messages::impossibleCalculation, 1}}}) {}

// The fields are passed positionally as d, h, s, so the row order must match the compute
// function's parameters. The refusal takes the default first field.
frmbifilareterra::frmbifilareterra(State &)
    : LineImpedanceWindow(
          {QStringLiteral(" IMPEDENZA DI UNA LINEA BIFILARE CON PIANO DI TERRA"),
           {{"txtd", "lbld2", "DIAMETRO  DEI CONDUTTORI  in mm. :"},
            {"txth", "Label6", "DISTANZA  DAL PIANO DI TERRA in mm :"},
            {"txts", "Label5", "DISTANZA  TRA I CONDUTTORI in mm :"}},
           twoDecimals,
           [](std::span<const double> x) { return twoWireOverGroundImpedance(x[0], x[1], x[2]); },
           Section::PairOverGround,
           true,
           decimalHint,
           {{Verdict::TooSmall, QStringLiteral("d < s   -   d < h")}}}) {}

// A TooSmall verdict is refused on the diameter field with the h > 4d rule.
frmbilanciataduepiani::frmbilanciataduepiani(State &)
    : LineImpedanceWindow(
          {QStringLiteral(" IMPEDENZA DI UNA LINEA BILANCIATA TRA DUE PIANI DI TERRA"),
           {{"txtd", "lbld2", "DIAMETRO  DEI CONDUTTORI  in mm. :"},
            {"txth", "Label6", "DISTANZA  TRA I DUE PIANI DI TERRA  :"}},
           twoDecimals,
           [](std::span<const double> x) { return balancedBetweenPlanesImpedance(x[0], x[1]); },
           Section::PairBetweenPlanes,
           true,
           decimalHint,
           {{Verdict::TooSmall, QStringLiteral("deve essere : h > 4 d")}}}) {}

// TooLarge and Inverted each have their own message; any other failing verdict falls back to the
// missing-data message.
frmbilanciataschermata::frmbilanciataschermata(State &)
    : LineImpedanceWindow(
          {QStringLiteral(" IMPEDENZA DI UNA LINEA BILANCIATA SCHERMATA"),
           {{"txtd1", "lbld1", "DIAMETRO INTERNO DELLO SCHERMO  ESTERNO in mm. :"},
            {"txtd2", "lbld2", "DIAMETRO  DEI CONDUTTORI INTERNI in mm. :"},
            {"txtdistanza", "Label5", "DISTANZA  TRA I CONDUTTORI INTERNI in mm"}},
           twoDecimals,
           [](std::span<const double> x) { return screenedBalancedImpedance(x[0], x[1], x[2]); },
           Section::ScreenedPair,
           false,
           decimalHint,
           {{Verdict::TooLarge, QStringLiteral("distanza eccessiva")},
            {Verdict::Inverted, QStringLiteral("deve essere h > di d  e  D > di  h ")}}}) {}

// The conductor's diameter comes first and the trough's width S second, matching
// squareTroughImpedance's order.
frmguidachiusa::frmguidachiusa(State &)
    : LineImpedanceWindow({QStringLiteral(" IMPEDENZA DI UNA LINEA SINGOLA IN GUIDA CHIUSA"),
                           {{"txtd", "lbld2", "DIAMETRO  DEL CONDUTTORE  in mm. :"},
                            {"txts", "Label5", "LARGHEZZA \" S \" DELLA GUIDA in mm :"}},
                           twoDecimals,
                           [](std::span<const double> x) { return squareTroughImpedance(x[0], x[1]); },
                           Section::Trough,
                           true,
                           decimalHint,
                           {{Verdict::TooSmall, QStringLiteral("d \u00e8 sempre < di S/2")}}}) {}

// MissingData is listed here, so it shows this window's own message rather than the shared
// fallback.
frmsingoladuepiani::frmsingoladuepiani(State &)
    : LineImpedanceWindow({QStringLiteral(" IMPEDENZA DI UNA LINEA SINGOLA TRA DUE PIANI DI TERRA"),
                           {{"txtd", "lbld2", "DIAMETRO  DEL CONDUTTORE  in mm. :"},
                            {"txth", "Label6", "DISTANZA  TRA I DUE PIANI DI TERRA  :"}},
                           twoDecimals,
                           [](std::span<const double> x) { return singleBetweenPlanesImpedance(x[0], x[1]); },
                           Section::SingleBetweenPlanes,
                           true,
                           decimalHint,
                           {{Verdict::MissingData, QStringLiteral("DATI NON VALIDI")},
                            {Verdict::TooSmall, QStringLiteral("h deve essere > 4/3 d")}}}) {}

// The strips' hint states the S ≥ 10 d rule instead of the decimal-point advice.
frmstrip::frmstrip(State &)
    : LineImpedanceWindow({QStringLiteral(" IMPEDENZA DI UNA LINEA  A STRIP PARALLELI"),
                           {{"txtd", "lbld2", "DISTANZA DEGLI STRIP  in mm. :"},
                            {"txts", "Label5", "LUNGHEZZA DEGLI STRIP  in mm :"}},
                           twoDecimals,
                           [](std::span<const double> x) { return parallelStripImpedance(x[0], x[1]); },
                           Section::Strips,
                           true,
                           QStringLiteral(" \" S \"  >  10 volte  \" d \""),
                           {{Verdict::TooSmall, QStringLiteral("S > =  10 d ")}}}) {}

// All seven windows are registered here; a window left out of this list is never registered.
void registerLineImpedanceWindows(FormRegistry &registry) {
    registry.add<frmbifilareaperta>();
    registry.add<frmbifilareterra>();
    registry.add<frmbilanciataduepiani>();
    registry.add<frmbilanciataschermata>();
    registry.add<frmguidachiusa>();
    registry.add<frmsingoladuepiani>();
    registry.add<frmstrip>();
}
