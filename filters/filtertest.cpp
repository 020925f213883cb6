/*
 * Builds a reference window showing how to check a passive filter's response curve. It draws the
 * set-up as a schematic (generator link, 82 pF capacitor, R1, filter box, R2, detector diode,
 * second 82 pF capacitor and meter) with captions and notes below it. All drawing goes through one
 * Schematic whose pen is set once to black at width 2 and then kept for every part. The window has
 * no inputs and no calculation, only an exit button.
 */
#include "filters/filtertest.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

frmtestcurvafiltro::frmtestcurvafiltro(State &) {
    design(QStringLiteral("CONTROLLO DELLA CURVA DI UN FILTRO"), 11700, 7395, Border::Sizable);

    // A copy of the title look, centred, used both for the page heading and for the label inside
    // the filter box.
    Look heading = Looks::title;
    heading.align = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "E' POSSIBILE VERIFICARE IN MODO SEMPLICE LA CURVA DI QUALSIASI TIPO DI FILTRO PASSIVO"),
              {240, 360, 11220, 255}, heading);

    // Generator, link, 82 pF, R1, filter, R2, detector diode, 82 pF and meter,
    // from left to right between the top wire and the return line.
    constexpr int wire = 2400, ret = 4080;
    auto *d = new Schematic(this);
    d->pen(Colours::black, 2);
    // The generator's two terminals sit at heights 2880 and 3600. Their leads start 45 further
    // right and reach the link winding at 1080.
    d->terminal({480, 2880}).terminal({480, 3600});
    d->line(525, 2880, 1080, 2880).line(525, 3600, 1080, 3600);
    // Two coils face each other to form the link, the first drawn downward and the second upward.
    // The second coil's ends turn up into the wire at 2400 and down into the return line at 4080.
    d->coil({1080, 2880}, {1080, 3600}, 2).coil({1320, 3600}, {1320, 2880}, 2);
    d->line(1320, 2880, 1320, wire).line(1320, 3600, 1320, ret);
    // The top wire stops at 3960, the filter box's left edge, while the return line runs on
    // unbroken to the meter at 10560.
    d->line(1320, wire, 3960, wire).line(1320, ret, 10560, ret);
    // R1 is drawn 240 short at each end, from 2640 to 3840. The lines on the next code line bridge
    // those gaps to the wire and the return line.
    d->capacitor({2160, wire}, {2160, ret}).resistor({3000, wire + 240}, {3000, ret - 240});
    d->line(3000, wire, 3000, wire + 240).line(3000, ret - 240, 3000, ret);
    // The filter box spans x 3960 to 6120 and y 1920 to 3120. The wire starts again at its right
    // edge and runs to the diode at 7560.
    d->rect(3960, 1920, 2160, 1200).line(6120, wire, 7560, wire);
    // Records the box as a part with three named points: its left edge on the wire, its right edge
    // and the middle of its bottom edge.
    d->part(Circuit::Kind::Other, QStringLiteral("filter"),
            {{QStringLiteral("input"), {3960, wire}},
             {QStringLiteral("output"), {6120, wire}},
             {QStringLiteral("ground"), {5040, 3120}}});
    // The filter's ground terminal is the return line's: both go to ground.
    d->line(5040, 3120, 5040, ret)
        .dot({5040, ret})
        .line(5040, ret, 5040, ret + 240)
        .ground({5040, ret + 240});
    // R2 uses the same pattern as R1: shortened by 240 at each end and joined by two short leads.
    d->resistor({6840, wire + 240}, {6840, ret - 240})
        .line(6840, wire, 6840, wire + 240)
        .line(6840, ret - 240, 6840, ret);
    // The detector diode spans 7560 to 8400, and the wire then carries on to the meter's column.
    d->diode({7560, wire}, {8400, wire}).line(8400, wire, 10560, wire);
    d->capacitor({9120, wire}, {9120, ret});
    // The meter circle has radius 480 around y 3240, so it spans 2760 to 3720. The two leads stop
    // at those points.
    d->line(10560, wire, 10560, 2760).circle(10560, 3240, 480).line(10560, 3720, 10560, ret);
    d->part(Circuit::Kind::Other, QStringLiteral("meter"),
            {{QStringLiteral("+"), {10560, 2760}}, {QStringLiteral("-"), {10560, 3720}}});
    // The meter's needle.
    {
        // The needle and its two arrowhead strokes are drawn while this Sketch is in scope. The
        // braces end it before the dots are placed.
        Schematic::Sketch needle(*d);
        d->line(10320, 3480, 10800, 3000).line(10800, 3000, 10680, 3030).line(10800, 3000, 10770, 3120);
    }
    // The link winding's leads and the meter's only turn the corner into the
    // wire and the return line: joints of two, with no dot.
    for (int x : {2160, 3000, 6840, 9120})
        d->dot({x, wire}).dot({x, ret});

    // A small blue caption set under the generator terminals, whose lower terminal is at 3600.
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("AL GENERATORE DI SEGNALI "),
              {120, 3840, 1095, 495},
              {.family = SansSerif, .points = 6.75, .bold = true, .fore = Colours::blue});
    // Part captions are placed by hand beside their symbols: 82 pF at x 2400 next to the capacitor
    // at 2160, and R1 at 3240 next to the resistor at 3000.
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("82 pF"), {2400, 3120, 735, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("R1"), {3240, 3120, 495, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("F I L T R O"), {3960, 2040, 2160, 255},
              heading);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("R2"), {7080, 3120, 495, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("DG"), {7800, 1920, 495, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("82 pF"), {9360, 3120, 735, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("1 mA"), {11100, 3120, 600, 255}, Looks::drawn);

    // The three notes run full width below the schematic, 480 apart from top 4680.
    makeLabel(this, QStringLiteral("Label10"),
              QStringLiteral("R1 = R2   STESSA IMPEDENZA DEL FILTRO, TIPICAMENTE 50 OHM"),
              {240, 4680, 11220, 255}, Looks::title);
    makeLabel(
        this, QStringLiteral("Label11"),
        QStringLiteral("IN CORRISPONDENZA DELLA FREQUENZA DI TAGLIO SI AVRA' UNA SENSIBILE VARIAZIONE DELLA "
                       "LETTURA"),
        {240, 5160, 11220, 255}, Looks::title);
    makeLabel(this, QStringLiteral("Label12"),
              QStringLiteral("L'USO DI UN OSCILLOSCOPIO AGEVOLA LA VERIFICA"), {240, 5640, 11220, 255},
              Looks::title);
    makeLabel(this, QStringLiteral("Label13"), QStringLiteral("TRATTO DALL' HANDBOOK INGLESE"),
              {240, 6720, 5175, 255}, {.family = SansSerif, .points = 8.25, .italic = true});

    // The exit button takes no look, unlike the other windows, which pass Looks::prompt or
    // Looks::title.
    makeExitButton(this, QStringLiteral("cmdchiudi"), {9840, 6600, 1575, 495}, QStringLiteral("E S C I"));
}

// Called from registerFilterWindows.
void registerFilterTestWindows(FormRegistry &registry) {
    registry.add<frmtestcurvafiltro>();
}
