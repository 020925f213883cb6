#include "antennas/discone.h"

#include "antennas/calc/discone.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/schematic.h"

frmantdiscone::frmantdiscone(State &) {
    design(QStringLiteral("ANTENNA DISCONE"), 9600, 6360);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA IN MHz"), {240, 330, 2055, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2400, 240, 1335, 405}, Looks::blueField);
    makeDecimalHint(this, QStringLiteral("Label3"), {240, 840, 4575, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE EVENTUALI DECIMALI"));
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral(
                  "ANTENNA A BANDA MOLTO LARGA   MA DAL RENDIMENTO INFERIORE AL DIPOLO USATA TIPICAMENTE IN "
                  "RICEZIONE VHF - UHF"),
              {240, 1320, 4575, 735}, Looks::note);
    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("PER IL MINIMO R.O.S.  AGIRE SULLA DIST. CONO DISCO O SULLA MISURA DELLA BASE"),
              {240, 2280, 4575, 495}, Looks::hint);
    makeExitButton(this, QStringLiteral("cmdesci"), {240, 5520, 2055, 495}, QStringLiteral("E S C I"),
                   Looks::button);

    // Side view: the disc on top, the insulator, the cone below it and the
    // coax running up inside the cone. The cone's top is a ring whose hole
    // the insulator fills: the centre conductor rises through it to the
    // disc without touching the ring, and the shield ends on the ring
    // beside the hole.
    auto *drawing = new Schematic(this);
    constexpr int centre = 7200, discY = 1320, apex = 1680, baseY = 4800, half = 1800, ring = 480, hole = 150,
                  shield = centre + 315, cableEnd = 5640;
    drawing->pen(Colours::black, 5).line(centre - 1200, discY, centre + 1200, discY);
    {
        // Outlined in its own colour, a dark outline would read as a lead;
        // down to the ring's lower edge, filling the hole. The disc rests on
        // it, and the ring's edges end on its sides.
        Schematic::Sketch insulator(*drawing);
        drawing->pen(Colours::lightGrey, 1)
            .fill(QColor(200, 200, 200))
            .rect(centre - hole, discY + 30, 2 * hole, apex + 22 - (discY + 30))
            .fill(QColor());
    }
    drawing->part(
        Circuit::Kind::Other, QStringLiteral("insulator"),
        {{QStringLiteral("cone"), {centre - hole, apex}}, {QStringLiteral("cone"), {centre + hole, apex}}});
    drawing->pen(Colours::black, 3)
        .polyline({{centre - half, baseY}, {centre - ring, apex}, {centre - hole, apex}})
        .polyline({{centre + half, baseY}, {centre + ring, apex}, {centre + hole, apex}});
    drawing->pen(Colours::darkGreen, 3).line(shield, apex, shield, cableEnd);
    drawing->pen(Colours::darkGreen, 2).line(centre, discY, centre, cableEnd);
    // The centre conductor is joined to the middle of the disc, the shield
    // to the ring.
    drawing->pen(Colours::black)
        .dot({centre, discY}, Schematic::TubeDotRadius)
        .dot({shield, apex}, Schematic::TubeDotRadius);
    for (const int side : {-1, 1}) {
        drawing->openEnd({centre + side * 1200, discY}, QStringLiteral("the disc's rim"));
        drawing->openEnd({centre + side * half, baseY}, QStringLiteral("the cone's rim"));
    }
    for (const int x : {centre, shield})
        drawing->openEnd({x, cableEnd}, QStringLiteral("the cable goes on to the station"));
    drawing->pen(Colours::black).dimension(centre - half, baseY + 240, centre + half, baseY + 240);
    drawing->dimension(centre - 1200, discY - 240, centre + 1200, discY - 240);
    makeLabel(this, QStringLiteral("lbldisco"), QStringLiteral("DISCO"),
              {centre - 600, discY - 600, 1335, 255}, Looks::drawn);
    // The shield's joint stands right of the insulator: the gap is named on its left.
    makeLabel(this, QStringLiteral("lblspaziatura"), QStringLiteral("isolante"),
              {centre - hole - 1455, discY + 60, 1335, 255}, withAlign(Looks::drawn, Qt::AlignRight));
    makeLabel(this, QStringLiteral("lbllato"), QStringLiteral("LATO CONO"), {centre + 960, 2280, 2055, 255},
              Looks::drawn);
    // The coax comes down through the middle of the base: its value stands
    // on the left of it.
    makeLabel(this, QStringLiteral("lblbase"), QStringLiteral("BASE"),
              {centre - 1920, baseY + 330, 1800, 255}, withAlign(Looks::drawn, Qt::AlignRight));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("coax"), {shield + 120, 5400, 735, 255},
              Looks::prompt);

    // Whole centimetres as worked out, the gap to a millimetre; a frequency
    // the window cannot use hides the four.
    static constexpr ResultRow resultRows[] = {
        {"lblbase", "%1 cm", {figure::size(0).plain()}, nullptr, Cleared::Hidden},
        {"lbllato", "%1 cm di lato", {figure::size(0).plain()}, nullptr, Cleared::Hidden},
        {"lbldisco", "%1 cm", {figure::size(0).plain()}, nullptr, Cleared::Hidden},
        {"lblspaziatura", "%1 cm", {figure::size(1).plain()}, nullptr, Cleared::Hidden},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { results().clear(); });
}

void frmantdiscone::txtfrequenza_Change() {
    const Discone d = discone(parseLeadingNumber(txtfrequenza->text()));
    ResultLines &r = results();
    if (!d.shown) return r.clear();
    r.write("lblbase", d.baseCm);
    r.write("lbllato", d.sideCm);
    r.write("lbldisco", d.discCm);
    r.write("lblspaziatura", d.gapCm);
}

void registerDisconeWindows(FormRegistry &registry) {
    registry.add<frmantdiscone>();
}
