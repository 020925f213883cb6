/*
 * Two pages that only explain, with no fields or calculations: one shows how to find a meter's
 * internal resistance with two potentiometers, the other draws three divider probes for measuring
 * direct voltage with a multimeter. Each page draws on a Schematic and registers its parts with
 * named pins at the points where wires meet them. arrowhead puts barbs at a wire's end;
 * chainResistor and drawProbe repeat one probe's drawing at any height, placed by its top.
 */
#include "levels/measurementpages.h"

#include "levels/levellooks.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

#include <cmath>

void registerMeasurementPageWindows(FormRegistry &registry) {
    registry.add<frmresiststrumento>();
    registry.add<frmsondecc>();
}

namespace {
// An arrowhead at (x, y) pointing in the direction (dx, dy), along an axis
// or a diagonal: its two barbs stand on either side of the shaft.
void arrowhead(Schematic &d, int x, int y, int dx, int dy) {
    // The direction is made a unit vector, so it must not be zero; the barbs end 150 back along it
    // and 75 to each side. For (1, -1), ux ≈ 0.707 and uy ≈ -0.707, giving barbs at about (x - 53,
    // y + 159) and (x - 159, y + 53), both behind the tip.
    const double length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const double along = 150, across = 75;
    Schematic::Sketch head(d);
    d.line(x, y, qRound(x - ux * along - uy * across), qRound(y - uy * along + ux * across));
    d.line(x, y, qRound(x - ux * along + uy * across), qRound(y - uy * along - ux * across));
}
} // namespace

// ---------------------------------------------------------------------------

frmresiststrumento::frmresiststrumento(State &) {
    design(QStringLiteral("INDIVIDUAZIONE DELLA RESISTENZA INTERNA DI UNO STRUMENTO"), 9030, 7470,
           Border::Sizable);

    auto *d = new Schematic(this);
    // The meter, its needle across the dial, the terminals above and below.
    d->pen(Colours::black).fill(Colours::lightYellow).circle(4500, 3000, 900);
    // The circle of radius 900 around (4500, 3000) runs from y 2100 to 3900, so these leads meet
    // it at its top and bottom, the meter part's pin points.
    d->fill(QColor()).line(4500, 1800, 4500, 2100).line(4500, 3900, 4500, 4200);
    {
        Schematic::Sketch needle(*d);
        d->pen(Colours::red, 2).line(4020, 3480, 5040, 2460);
        // The needle rises 1020 for 1020 across, so the direction (1, -1) lays the head along it.
        arrowhead(d->pen(Colours::red, 2), 5040, 2460, 1, -1);
    }
    d->part(Circuit::Kind::Other, QStringLiteral("meter"),
            {{QStringLiteral("plus"), {4500, 2100}}, {QStringLiteral("minus"), {4500, 3900}}});

    // 100 k potentiometer: wiper from the upper terminal's wire, left end
    // through the battery to the lower terminal's wire, right end free.
    d->pen(Colours::black).fill(Colours::lightYellow).rect(5700, 960, 1800, 420).fill(QColor());
    // The wiper wire leaves the upper terminal's lead at 1800, runs over the top at 480 and drops
    // to 960, the rectangle's top edge, at its middle 5700 + 1800 / 2 = 6600.
    d->line(4500, 1800, 4500, 480).line(4500, 480, 6600, 480).line(6600, 480, 6600, 960);
    arrowhead(*d, 6600, 960, 0, 1);
    // The battery's lead stands clear of the meter's circle, not tangent to it.
    constexpr int battery = 5580;
    // The potentiometer's ends meet its rectangle at mid-height, 960 + 420 / 2 = 1170.
    d->line(5700, 1170, battery, 1170).line(battery, 1170, battery, 2400);
    {
        Schematic::Sketch plates(*d);
        d->line(battery - 150, 2400, battery + 150, 2400).line(battery - 60, 2520, battery + 60, 2520);
    }
    // The longer plate, 300 wide at 2400, is the battery's plus pin; the shorter, 120 wide at
    // 2520, its minus.
    d->part(Circuit::Kind::Other, QStringLiteral("battery"),
            {{QStringLiteral("plus"), {battery, 2400}}, {QStringLiteral("minus"), {battery, 2520}}});
    d->part(Circuit::Kind::Resistor, QStringLiteral("100 k"),
            {{QStringLiteral("a"), {5700, 1170}},
             {QStringLiteral("b"), {7500, 1170}},
             {QStringLiteral("wiper"), {6600, 960}}});
    // The minus side reaches the lower terminal's lead at 4200, closing the loop through the
    // meter.
    d->line(battery, 2520, battery, 4200).line(battery, 4200, 4500, 4200);
    d->line(7500, 1170, 7800, 1170)
        .openEnd({7800, 1170}, QStringLiteral("the potentiometer's free end (NC)"));

    // 1 k potentiometer across the meter: right end to the upper terminal,
    // wiper to the lower one, left end free. The wiper's wire hops over the
    // right end's: joined there, they would short the meter.
    d->fill(Colours::lightYellow).rect(1500, 4800, 1800, 420).fill(QColor());
    // The right end climbs the riser at x 3600 and joins the upper terminal's lead at 1800, where
    // the 100 k's wiper wire also starts.
    d->line(3300, 5010, 3600, 5010).line(3600, 5010, 3600, 1800).line(3600, 1800, 4500, 1800);
    // The hop is placed at x 3600, the riser drawn on the line above.
    d->hoppingLead(2400, 4500, 4200, {3600}).line(2400, 4200, 2400, 4800);
    arrowhead(*d, 2400, 4800, 0, 1);
    d->part(Circuit::Kind::Resistor, QStringLiteral("1 k"),
            {{QStringLiteral("a"), {1500, 5010}},
             {QStringLiteral("b"), {3300, 5010}},
             {QStringLiteral("wiper"), {2400, 4800}}});
    d->line(1500, 5010, 1200, 5010)
        .openEnd({1200, 5010}, QStringLiteral("the potentiometer's free end (NC)"));
    // Dots mark the two junctions where each terminal's lead meets more than one wire.
    d->dot({4500, 1800}).dot({4500, 4200});

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("100 K ohm"), {6000, 1500, 1335, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("3 Volt"), {5820, 2340, 1095, 255}, Looks::hint);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("NC"), {7860, 1050, 495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("1 K ohm"), {1860, 5340, 1215, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("NC"), {720, 4890, 495, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral(
                  "COLLEGARE IL POTENZIOMETRO DA 100 K OHM E TARARE LO STRUMENTO PER IL FONDO SCALA. POI "
                  "COLLEGARE IL POTENZIOMETRO DA 1 K OHM E MANDARE LO STRUMENTO ESATTAMENTE A META'  SCALA. "
                  "LA RESISTENZA MISURATA SU QUEST'ULTIMO POTENZIOMETRO SARA' UGUALE A QUELLA INTERNA DELLO "
                  "STRUMENTO"),
              {240, 5760, 8535, 975}, Looks::prompt);
    makeExitButton(this, QStringLiteral("Command1"), {6960, 6840, 1815, 495}, QStringLiteral("C H I U D I"));
}

// ---------------------------------------------------------------------------

namespace {
// One probe's label object names, its texts and the shunt's multiplier colour; drawProbe reads
// only the colour, the constructor the rest.
struct Probe {
    const char *tipName, *chainName, *shuntName, *meterName, *titleName;
    QString chain, shunt, meter, title;
    QColor shuntMultiplier; // third band of the shunt: x 1M or x 100k
};

// A resistor body lying along the chain, with its three bands.
void chainResistor(Schematic &d, int left, int y) {
    // Body 900 by 300 centred on y; the bands read 1, 0 and a multiplier of 6 in the colour code,
    // matching the part name 10 M.
    d.pen(Colours::black).fill(ResistorColours::body).rect(left, y - 150, 900, 300);
    // Bands sit one unit inside the body's top and bottom and have no outline, so the body's black
    // border stays whole.
    d.pen(Qt::transparent).fill(ResistorColours::digit[1]).rect(left + 150, y - 149, 90, 298);
    d.fill(ResistorColours::digit[0]).rect(left + 330, y - 149, 90, 298);
    d.fill(ResistorColours::digit[6]).rect(left + 510, y - 149, 90, 298);
    // Pen and fill go back to black and none, so the caller's next lines are neither transparent
    // nor filled.
    d.pen(Colours::black).fill(QColor());
    d.part(Circuit::Kind::Resistor, QStringLiteral("10 M"),
           {{QStringLiteral("a"), {left, y}}, {QStringLiteral("b"), {left + 900, y}}});
}

void drawProbe(Schematic &d, int top, const Probe &p) {
    // Every shape of one probe is placed from this midline, 600 below top.
    const int y = top + 600;
    // The tip, pointing left.
    {
        Schematic::Sketch tip(d);
        d.pen(Colours::black)
            .fill(Colours::lightGrey)
            .polyline({{240, y}, {600, y - 120}, {600, y + 120}, {240, y}});
    }
    d.fill(QColor()).line(600, y, 1440, y);
    // The chain, with a slanted break where the resistors not drawn would be.
    for (int left : {1440, 2640, 3840})
        chainResistor(d, left, y);
    // Links close the gaps between bodies: each body ends 900 after its left edge, so 1440 + 900 =
    // 2340 joins 2640, and so on to the break at 5040.
    d.line(2340, y, 2640, y).line(3540, y, 3840, y).line(4740, y, 5040, y);
    {
        Schematic::Sketch breakMarks(d);
        d.line(5040, y + 120, 5220, y - 120).line(5160, y + 120, 5340, y - 120);
    }
    d.openEnd({5040, y}, QStringLiteral("the chain breaks where the resistors not drawn stand"))
        .openEnd({5340, y}, QStringLiteral("the chain goes on past the resistors not drawn"));
    d.line(5340, y, 5640, y);
    chainResistor(d, 5640, y);
    d.line(6540, y, 8400, y);
    // The dimension spans the whole chain, from the first body's left edge to the last one's right
    // edge at 5640 + 900 = 6540, above the bodies' tops at y - 150.
    d.dimension(1440, top + 240, 6540, top + 240);
    // The meter input node: shunt with bands and the meter's own resistance, each to ground.
    d.dot({8400, y});
    // The shunt stands upright, 900 long from y + 300 to y + 1200, with its bands across it; only
    // its multiplier band comes from the probe.
    d.line(8400, y, 8400, y + 300).fill(ResistorColours::body).rect(8250, y + 300, 300, 900);
    d.pen(Qt::transparent).fill(ResistorColours::digit[1]).rect(8251, y + 450, 298, 90);
    d.fill(ResistorColours::digit[0]).rect(8251, y + 630, 298, 90);
    d.fill(p.shuntMultiplier).rect(8251, y + 810, 298, 90);
    d.part(Circuit::Kind::Resistor, QStringLiteral("shunt"),
           {{QStringLiteral("a"), {8400, y + 300}}, {QStringLiteral("b"), {8400, y + 1200}}});
    d.pen(Colours::black).fill(QColor()).line(8400, y + 1200, 8400, y + 1500).ground({8400, y + 1500});
    // The multimeter's own input resistance is a plain body at x 10200, from the same node to
    // ground as the shunt.
    d.line(8400, y, 10200, y).line(10200, y, 10200, y + 300);
    d.fill(Colours::lightYellow).rect(10050, y + 300, 300, 900).fill(QColor());
    d.part(Circuit::Kind::Resistor, QStringLiteral("the multimeter's input"),
           {{QStringLiteral("a"), {10200, y + 300}}, {QStringLiteral("b"), {10200, y + 1200}}});
    d.line(10200, y + 1200, 10200, y + 1500).ground({10200, y + 1500});
}
} // namespace

frmsondecc::frmsondecc(State &) {
    design(QStringLiteral("SONDE PER CORRENTE CONTINUA"), 15780, 13695, Border::Sizable);
    designMaximised();

    const QString internal10 = QStringLiteral("10 Mohm INTERNA AL  MULTIMETRO");
    const Probe probes[] = {
        {"Label8", "Label9", "Label7", "Label6", "Label10",
         QStringLiteral("10 M x 4 + 5 M x 1  per un totale di 45 MEGAohm"), QStringLiteral("10 M ohm"),
         internal10, QStringLiteral("SONDA 1 : 10 PER DVM  CON IMPEDENZA 10 Mega Ohm"),
         ResistorColours::digit[6]},
        {"Label2", "Label1", "Label3", "Label4", "Label5",
         QStringLiteral("10 M x 9 per un totale di 90 MEGAohm"), QStringLiteral("1 M ohm"), internal10,
         QStringLiteral("SONDA 1 : 100 PER DVM  CON IMPEDENZA 10 Mega Ohm"), ResistorColours::digit[5]},
        {"Label11", "Label12", "Label15", "Label14", "Label13",
         QStringLiteral("10 M x 4 + 9 M x 1 + 0.5 M x 1 per un totale di 49.5 MEGAohm"),
         QStringLiteral("1 M ohm"), QStringLiteral("1 Mohm INTERNA AL  MULTIMETRO"),
         QStringLiteral("SONDA 1 : 100 PER DVM  CON IMPEDENZA 1 Mega Ohm usabile anche con oscilloscopi "
                        "limitatamente alla corr. continua"),
         ResistorColours::digit[5]},
    };

    auto *d = new Schematic(this);
    // Probes are 4200 apart, tops at 480, 4680 and 8880; each grounds at top + 2100, so the last
    // reaches 10980.
    for (int i = 0; i < 3; ++i) {
        const int top = 480 + i * 4200;
        const Probe &p = probes[i];
        drawProbe(*d, top, p);
        makeLabel(this, QString::fromLatin1(p.tipName), QStringLiteral("PUNTALE"),
                  {120, top + 840, 1215, 255}, Looks::prompt);
        makeLabel(this, QString::fromLatin1(p.chainName), p.chain, {1440, top - 60, 5100, 255},
                  {.bold = true, .align = Qt::AlignHCenter | Qt::AlignTop});
        makeLabel(this, QString::fromLatin1(p.shuntName), p.shunt, {8640, top + 1260, 1335, 255},
                  Looks::prompt);
        makeLabel(this, QString::fromLatin1(p.meterName), p.meter, {10440, top + 1140, 1935, 495},
                  Looks::prompt);
        makeLabel(this, QString::fromLatin1(p.titleName), p.title, {1440, top + 1200, 6255, 495},
                  Looks::result);
    }

    // The note starts at 12600, right of the meter labels, which end at 10440 + 1935 = 12375.
    makeLabel(this, QStringLiteral("Label16"),
              QStringLiteral(
                  "POICHE' UN RAMO DEL PARTITORE DELLA SONDA VIENE A TROVARSI IN PARALLELO CON LA "
                  "RESISTENZA INTERNA DELLO STRUMENTO. UNA SONDA CALCOLATA PER UN DVM CON IMPEDENZA 10 "
                  "MEGAOHM NON PUO' ESSERE USATA CON UN DVM DA 1 MEGAOHM E VICEVERSA.  LA PRECISIONE DELLA "
                  "MISURA DIPENDE DALLA TOLLERANZA DEI RESISTORI CHE DEVONO QUINDI ESSERE SELEZIONATI"),
              {12600, 4200, 3000, 3495}, Looks::hint);
    makeCallSign(this, QStringLiteral("Label17"), {240, 13200, 1095, 255}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {13680, 13080, 1815, 495}, QStringLiteral("C H I U D I"));
}
