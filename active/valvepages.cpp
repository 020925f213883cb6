#include "active/valvepages.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

#include <QTimer>
#include <vector>

namespace {
const QColor iron(80, 80, 80);

// Static captions of a page keep default names; these count past the ones
// that the page names itself.
class CaptionNames {
  public:
    explicit CaptionNames(std::vector<int> taken) : m_taken(std::move(taken)) {}
    QString next() {
        do
            ++m_last;
        while (std::find(m_taken.begin(), m_taken.end(), m_last) != m_taken.end());
        return QStringLiteral("Label%1").arg(m_last);
    }

  private:
    std::vector<int> m_taken;
    int m_last = 0;
};

// A winding drawn as a vertical coil at `x` from `top`, its leads spread
// evenly down it (the middle one of three is the centre tap) and running
// towards `labelX`, where their colours are written.
struct Winding {
    int x, top, bottom;
};
void drawWinding(Form *page, Schematic &d, CaptionNames &names, Winding w, int leadEnd, int labelLeft,
                 int labelWidth, const std::vector<QString> &colours) {
    const int turns = std::max(2, (w.bottom - w.top) / 180);
    d.coil({w.x, w.top}, {w.x, w.bottom}, turns);
    const int count = int(colours.size());
    for (int i = 0; i < count; ++i) {
        const int y = w.top + (w.bottom - w.top) * i / (count - 1);
        // A lead ends where its colour is written: it is the wire the
        // transformer comes with, not yet joined to anything.
        d.line(w.x, y, leadEnd, y)
            .openEnd({leadEnd, y}, QStringLiteral("a lead of the transformer, named by its colour"));
        if (i > 0 && i < count - 1)
            d.part(Circuit::Kind::Winding, QStringLiteral("winding"), {{QStringLiteral("tap"), {w.x, y}}})
                .dot({w.x, y});
        makeLabel(page, names.next(), colours[size_t(i)], {labelLeft, y - 120, labelWidth, 495},
                  Looks::prompt);
    }
}

// A core of two laminated bars.
void drawCore(Schematic &d, int x, int top, int bottom) {
    d.pen(iron).fill(iron).rect(x, top, 90, bottom - top).rect(x + 150, top, 90, bottom - top);
    d.fill(QColor()).pen(Colours::black);
}
} // namespace

// ---------------------------------------------------------------------------
// RMA colour code

frmcodextrasfusa::frmcodextrasfusa(State &) {
    design(
        QStringLiteral("CODIFICAZIONE STANDARD TRASFORMATORI U.S.A.                COLOR CODE STANDARD RMA"),
        15360, 9840, Border::Sizable);
    designMaximised();
    CaptionNames names({1, 35, 41, 43});
    auto *d = new Schematic(this);
    d->pen(Colours::black);

    // Power transformer: primaries on the left of the core, secondaries on the right.
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI DI ALIMENTAZIONE"),
              {240, 120, 7200, 495}, Looks::darkBlueTitle);
    drawCore(*d, 3480, 960, 8400);
    makeLabel(this, names.next(), QStringLiteral("PRIMARIO CON PRESA CENTRALE 115 + 115 Volt"),
              {240, 960, 3000, 495}, Looks::hint);
    drawWinding(this, *d, names, {3180, 1680, 2880}, 1560, 240, 1320,
                {QStringLiteral("NERO"), QStringLiteral("NERO e GIALLO"), QStringLiteral("NERO e ROSSO")});
    makeLabel(this, names.next(), QStringLiteral("PRIMARIO SENZA PRESA CENTRALE"), {240, 3720, 3000, 495},
              Looks::hint);
    drawWinding(this, *d, names, {3180, 4440, 5160}, 1560, 240, 1320,
                {QStringLiteral("NERO"), QStringLiteral("NERO")});

    const struct {
        const char *name;
        const char *colour, *tap;
    } secondaries[] = {
        {"SECONDARIO ALTA TENSIONE", "ROSSO", "ROSSO e GIALLO"},
        {"SECONDARIO FILAMENTI", "GIALLO", "GIALLO e BLU"},
        {"SECONDARIO BASSA TENSIONE", "VERDE", "GIALLO e VERDE"},
        {"SECONDARIO BASSA TENSIONE", "MARRONE", "GIALLO e MARRONE"},
        {"SECONDARIO BASSA TENSIONE", "GRIGIO", "GIALLO e GRIGIO"},
    };
    for (int i = 0; i < 5; ++i) {
        const int top = 1320 + i * 1500;
        makeLabel(this, names.next(), QString::fromLatin1(secondaries[i].name), {4080, top - 360, 3240, 255},
                  Looks::hint);
        const QString colour = QString::fromLatin1(secondaries[i].colour);
        drawWinding(this, *d, names, {3960, top, top + 720}, 5400, 5520, 1800,
                    {colour, QString::fromLatin1(secondaries[i].tap), colour});
    }

    // IF transformer.
    makeLabel(this, QStringLiteral("Label35"),
              QStringLiteral("CODICE COLORI TRASFORMATORI DI MEDIA FREQUENZA"), {7920, 120, 7200, 255},
              Looks::darkBlueTitle);
    // Its windings couple through air, tuned at most by a ferrite slug, never
    // through laminated iron: the two coils face each other with no core bars.
    drawWinding(this, *d, names, {11040, 1200, 2640}, 9720, 9000, 720,
                {QStringLiteral("BLU"), QStringLiteral("ROSSO")});
    makeLabel(this, names.next(), QStringLiteral("ALLA PLACCA"), {7920, 1800, 1575, 255}, Looks::hint);
    drawWinding(this, *d, names, {11520, 1200, 2640}, 12720, 12840, 2400,
                {QStringLiteral("VERDE  ALLA GRIGLIA O DIODO"),
                 QStringLiteral("VERDE e NERO RETT. ONDA INTERA"),
                 QStringLiteral("NERO  ALLA GRIGLIA O DIODO")});

    // Interstage or output transformer.
    makeLabel(this, QStringLiteral("Label41"),
              QStringLiteral("CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI INTERSTADIO O USCITA"),
              {7920, 3960, 7200, 495}, Looks::darkBlueTitle);
    drawCore(*d, 11160, 4800, 7920);
    drawWinding(this, *d, names, {10920, 5280, 6960}, 9840, 7920, 1800,
                {QStringLiteral("BLU ALLA PLACCA"), QStringLiteral("ROSSO"),
                 QStringLiteral("BLU o MARRONE ALLA PLACCA (nota)")});
    drawWinding(this, *d, names, {11640, 5280, 6960}, 12720, 12840, 2400,
                {QStringLiteral("ROSSO ALLA GRIGLIA"), QStringLiteral("NERO  -  RITORNO"),
                 QStringLiteral("VERDE o GIALLO (nota)")});
    makeLabel(this, QStringLiteral("Label43"), QStringLiteral("nota :USATO IN CIRCUITO  PUSH-PULL"),
              {7920, 8280, 5175, 255}, Looks::prompt);

    makeExitButton(this, QStringLiteral("cmdesci"), {13080, 9120, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);
}

// ---------------------------------------------------------------------------
// Autotransformer and series heater strings

frmautotraserieu::frmautotraserieu(State &) {
    design(QStringLiteral("SCHEMA DI UTILIZZAZIONE AUTOTRASFORMATORE "), 15000, 9360);
    CaptionNames names({1});
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("SCHEMA DI UTILIZZO AUTOTRASFORMATORE STANDARD IN ABBINAMENTO CON PICCOLI RICEVITORI "
                       "ECONOMICI"),
        {240, 120, 14520, 255}, Looks::darkBlueTitle);

    auto *d = new Schematic(this);
    // The winding: a row of whole turns, 240 each, beside its core bar, far
    // enough from it for a lead to run between them; its last turn ends on
    // the chassis lead, which every supply returns through.
    constexpr int turn = 240, coilX = 4800, top = 1200, bottom = top + 28 * turn, chassis = 8520,
                  leadEnd = 5520;
    constexpr int channel = coilX - 270;
    d->pen(iron).fill(iron).rect(channel - 270, top, 120, bottom - top).fill(QColor()).pen(Colours::black);
    for (int y = top + turn / 2; y < bottom; y += turn)
        d->circle(coilX, y, turn / 2);
    d->line(coilX, bottom, coilX, chassis).line(2400, chassis, 13800, chassis).ground({coilX, chassis});
    // The winding's ends and taps, where its leads meet it: a tap on a turn's
    // side, or where two turns meet.
    const auto onWinding = [&](int y) { return QPoint((y - top) % turn == 0 ? coilX : coilX + turn / 2, y); };
    d->part(Circuit::Kind::Winding, QStringLiteral("T1"),
            {{QStringLiteral("top"), {coilX, top}},
             {QStringLiteral("tap 160 V"), onWinding(2040)},
             {QStringLiteral("tap 125 V"), onWinding(2880)},
             {QStringLiteral("tap 115 V"), onWinding(3720)},
             {QStringLiteral("tap 115 V, left"), {coilX - turn / 2, 3720}},
             {QStringLiteral("tap 70 V"), onWinding(5400)},
             {QStringLiteral("tap 6,3 V"), onWinding(7080)},
             {QStringLiteral("bottom"), {coilX, bottom}}});

    // A tap leaves the winding from a turn's side, or from where two turns
    // meet, a joint of three; the top lead only carries the winding's end on
    // into its line.
    auto tap = [&](int y, const QString &caption, bool between = true) {
        const int from = (y - top) % turn == 0 ? coilX : coilX + turn / 2;
        d->line(from, y, leadEnd, y);
        if (between) d->dot({from, y});
        makeLabel(this, names.next(), caption, {5040, y - 300, 2055, 255}, Looks::hint);
    };
    // Heaters in a row from x, each labelled above, joined by the wire.
    auto row = [&](int y, int x, const std::vector<QString> &valves) {
        const int xFirst = x;
        for (const QString &valve : valves) {
            if (x != xFirst) d->line(x - 480, y, x, y);
            d->resistor({x, y}, {x + 720, y});
            makeLabel(this, names.next(), valve, {x, y - 360, 960, 255}, Looks::prompt);
            x += 1200;
        }
        return x - 480;
    };

    d->terminal({leadEnd + 45, top});
    tap(top, QStringLiteral("220 V"), false);
    tap(2040, QStringLiteral("160V  100 mA"));
    d->terminal({leadEnd + 45, 2040});

    tap(2880, QStringLiteral("125V  100 mA"));
    makeLabel(this, names.next(), QStringLiteral("SERIE U 80"), {7200, 2160, 1575, 255}, Looks::hint);
    d->line(leadEnd, 2880, 7200, 2880);
    int end = row(2880, 7200,
                  {QStringLiteral("UL84"), QStringLiteral("UY85"), QStringLiteral("UCH81"),
                   QStringLiteral("UBC81"), QStringLiteral("UF89")});
    d->line(end, 2880, 13800, 2880).line(13800, 2880, 13800, chassis);

    tap(3720, QStringLiteral("115V  100 mA"));
    makeLabel(this, names.next(), QStringLiteral("SERIE U 40"), {7200, 3120, 1575, 255}, Looks::hint);
    d->line(leadEnd, 3720, 7200, 3720);
    end = row(3720, 7200,
              {QStringLiteral("UY41"), QStringLiteral("UCH42"), QStringLiteral("UL41"),
               QStringLiteral("UAF42"), QStringLiteral("UAF42")});
    d->line(end, 3720, 13200, 3720).line(13200, 3720, 13200, chassis);
    // The same tap feeds a string drawn on the left of the winding: its lead
    // runs up between the winding and the core and over the core's end.
    constexpr int over = top - 240;
    d->polyline({{coilX - 120, 3720}, {channel, 3720}, {channel, over}, {2400, over}, {2400, 3720}});
    d->dot({coilX - 120, 3720});
    int y = 3960;
    for (const char *valve : {"50B5", "35X4", "12AJ8", "12BA6", "12AT6"}) {
        d->line(2400, y - 240, 2400, y).resistor({2400, y}, {2400, y + 600});
        makeLabel(this, names.next(), QString::fromLatin1(valve), {2640, y + 180, 960, 255}, Looks::prompt);
        y += 840;
    }
    d->line(2400, y - 240, 2400, chassis);
    // Every return that meets the chassis line along its run is a joint.
    for (const int at : {coilX, 6600, 8160, 9720, 11400, 12540, 13200})
        d->dot({at, chassis});

    tap(5400, QStringLiteral("70 V"));
    d->line(leadEnd, 5400, 7200, 5400);
    end = row(5400, 7200, {QStringLiteral("35FD5"), QStringLiteral("35FD5")});
    // Its return drops right of the pilot lamp's name.
    d->line(end, 5400, 12540, 5400).line(12540, 5400, 12540, chassis);

    // The 6.3 V valves and the pilot lamp hang in parallel from one bus.
    tap(7080, QStringLiteral("6,3 V   1A"));
    d->line(leadEnd, 7080, 11400, 7080);
    int x = 6600;
    for (const char *valve : {"6BE6", "6BA6", "6AT6"}) {
        d->dot({x, 7080});
        d->resistor({x, 7200}, {x, 7920}).line(x, 7080, x, 7200).line(x, 7920, x, chassis);
        makeLabel(this, names.next(), QString::fromLatin1(valve), {x + 240, 7440, 960, 255}, Looks::prompt);
        x += 1560;
    }
    d->line(11400, 7080, 11400, 7500).circle(11400, 7680, 180);
    d->part(Circuit::Kind::Other, QStringLiteral("lamp"),
            {{QStringLiteral("a"), {11400, 7500}}, {QStringLiteral("b"), {11400, 7860}}});
    {
        // The lamp's cross is its sign, not two wires.
        Schematic::Sketch sign(*d);
        d->line(11270, 7550, 11530, 7810).line(11270, 7810, 11530, 7550);
    }
    d->line(11400, 7860, 11400, chassis);
    makeLabel(this, names.next(), QStringLiteral("LAMP"), {11700, 7560, 735, 255}, Looks::prompt);
    makeLabel(this, names.next(), QStringLiteral("TELAIO"), {3120, chassis - 300, 1095, 255}, Looks::hint);

    makeExitButton(this, QStringLiteral("cmdesci"), {12720, 8760, 2040, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
}

// ---------------------------------------------------------------------------
// Rectifier circuits

namespace {
// The sheet's transformer: mains winding, core and a 10+10 secondary whose
// top, centre tap and bottom are returned. The tap is dotted only where a
// lead leaves it (groundAt): a circuit that leaves it free shows no joint.
struct Secondary {
    QPoint top, centre, bottom;
};
Secondary transformer(Schematic &d, int ox, int oy) {
    // The mains comes in at a pair of terminals; the core's two bars carry no current.
    d.terminal({ox, oy + 600}).terminal({ox, oy + 2400});
    d.line(ox + 45, oy + 600, ox + 300, oy + 600).line(ox + 45, oy + 2400, ox + 300, oy + 2400);
    d.coil({ox + 300, oy + 600}, {ox + 300, oy + 2400}, 8);
    {
        Schematic::Sketch core(d);
        d.line(ox + 540, oy + 480, ox + 540, oy + 2520).line(ox + 600, oy + 480, ox + 600, oy + 2520);
    }
    d.coil({ox + 840, oy + 600}, {ox + 840, oy + 2400}, 8);
    d.text(ox + 960, oy + 240, QStringLiteral("10+10"), 8.25, true);
    return {{ox + 840, oy + 600}, {ox + 840, oy + 1500}, {ox + 840, oy + 2400}};
}
// An output terminal with its polarity sign and marking.
void output(Schematic &d, QPoint at, const QString &sign, const QString &marking) {
    d.terminal(at);
    d.text(at.x() + 120, at.y() - 360, sign, 10, true);
    if (!marking.isEmpty()) d.text(at.x() - 240, at.y() + 120, marking, 9, true);
}
// The centre tap to ground, from its joint in the middle of the winding.
void groundAt(Schematic &d, QPoint from) {
    d.part(Circuit::Kind::Winding, QStringLiteral("secondary"), {{QStringLiteral("tap"), from}}).dot(from);
    d.line(from.x(), from.y(), from.x() + 420, from.y())
        .line(from.x() + 420, from.y(), from.x() + 420, from.y() + 300);
    d.ground({from.x() + 420, from.y() + 300});
}
// A bridge of four diodes: alternating current into `top` and `bottom`, the
// positive side at the right vertex and the negative at the left. Each
// vertex joins two diodes and the lead the caller draws to it: a dot each.
struct Bridge {
    QPoint left, top, right, bottom;
};
Bridge bridge(Schematic &d, QPoint centre) {
    const Bridge b{centre + QPoint(-600, 0), centre + QPoint(0, -600), centre + QPoint(600, 0),
                   centre + QPoint(0, 600)};
    d.diode(b.top, b.right).diode(b.bottom, b.right).diode(b.left, b.top).diode(b.left, b.bottom);
    for (const QPoint vertex : {b.left, b.top, b.right, b.bottom})
        d.dot(vertex);
    return b;
}
} // namespace

frmrettificatori::frmrettificatori(State &) {
    design(QStringLiteral("POSSIBILI ESEMPI DI CIRCUITI RETTIFICATORI  PER CORRENTE ALTERNATA"), 15525,
           11070);
    auto *Picture1 = makeLabel(this, QStringLiteral("Picture1"), QString(), {0, 0, 15525, 11070},
                               {.back = Colours::white});
    Picture1->setAutoFillBackground(true);
    auto *d = new Schematic(Picture1);
    d->pen(Colours::black, 2);

    // Top row: half wave, full wave with the centre tap, bridge.
    {
        const int ox = 240, oy = 240;
        const Secondary s = transformer(*d, ox, oy);
        d->line(s.top.x(), s.top.y(), ox + 1800, s.top.y())
            .diode({ox + 1800, s.top.y()}, {ox + 2640, s.top.y()});
        d->line(ox + 2640, s.top.y(), ox + 4200, s.top.y())
            .line(s.bottom.x(), s.bottom.y(), ox + 4200, s.bottom.y());
        d->capacitor({ox + 3240, s.top.y()}, {ox + 3240, s.bottom.y()});
        d->dot({ox + 3240, s.top.y()});
        d->dot({ox + 3240, s.bottom.y()});
        output(*d, {ox + 4245, s.top.y()}, QStringLiteral("+"), QStringLiteral("20 V"));
        output(*d, {ox + 4245, s.bottom.y()}, QStringLiteral("-"), QString());
    }
    {
        const int ox = 5400, oy = 240;
        const Secondary s = transformer(*d, ox, oy);
        d->line(s.top.x(), s.top.y(), ox + 1800, s.top.y())
            .diode({ox + 1800, s.top.y()}, {ox + 2640, s.top.y()});
        d->line(s.bottom.x(), s.bottom.y(), ox + 1800, s.bottom.y())
            .diode({ox + 1800, s.bottom.y()}, {ox + 2640, s.bottom.y()});
        d->line(ox + 2640, s.bottom.y(), ox + 2880, s.bottom.y())
            .line(ox + 2880, s.bottom.y(), ox + 2880, s.top.y());
        d->line(ox + 2640, s.top.y(), ox + 4200, s.top.y());
        d->dot({ox + 2880, s.top.y()});
        groundAt(*d, s.centre);
        d->line(ox + 3480, s.top.y(), ox + 3480, oy + 1200)
            .capacitor({ox + 3480, oy + 1200}, {ox + 3480, oy + 1800});
        d->ground({ox + 3480, oy + 1800});
        d->dot({ox + 3480, s.top.y()});
        output(*d, {ox + 4245, s.top.y()}, QStringLiteral("+"), QStringLiteral("10 V"));
    }
    {
        const int ox = 10560, oy = 240;
        const Secondary s = transformer(*d, ox, oy);
        const Bridge b = bridge(*d, {ox + 2400, oy + 1500});
        d->line(s.top.x(), s.top.y(), b.top.x(), s.top.y()).line(b.top.x(), s.top.y(), b.top.x(), b.top.y());
        d->line(s.bottom.x(), s.bottom.y(), b.bottom.x(), s.bottom.y())
            .line(b.bottom.x(), s.bottom.y(), b.bottom.x(), b.bottom.y());
        d->line(b.right.x(), b.right.y(), ox + 4200, b.right.y());
        // The negative side hops over the secondary's lead to the bridge.
        d->hoppingLeadDown(b.left.x(), b.left.y(), oy + 2880, {s.bottom.y()})
            .line(b.left.x(), oy + 2880, ox + 4200, oy + 2880);
        d->line(ox + 3600, b.right.y(), ox + 3600, oy + 1920)
            .capacitor({ox + 3600, oy + 1920}, {ox + 3600, oy + 2520});
        d->line(ox + 3600, oy + 2520, ox + 3600, oy + 2880);
        d->dot({ox + 3600, b.right.y()});
        d->dot({ox + 3600, oy + 2880});
        output(*d, {ox + 4245, b.right.y()}, QStringLiteral("+"), QStringLiteral("20V"));
        output(*d, {ox + 4245, oy + 2880}, QStringLiteral("-"), QString());
    }

    // Middle row: bridges with the centre tap to ground.
    for (const bool split : {true, false}) {
        const int ox = split ? 240 : 7800, oy = 3720;
        const Secondary s = transformer(*d, ox, oy);
        const Bridge b = bridge(*d, {ox + 2400, oy + 1500});
        d->line(s.top.x(), s.top.y(), b.top.x(), s.top.y()).line(b.top.x(), s.top.y(), b.top.x(), b.top.y());
        d->line(s.bottom.x(), s.bottom.y(), b.bottom.x(), s.bottom.y())
            .line(b.bottom.x(), s.bottom.y(), b.bottom.x(), b.bottom.y());
        groundAt(*d, s.centre);
        d->line(b.right.x(), b.right.y(), ox + 4800, b.right.y());
        d->hoppingLeadDown(b.left.x(), b.left.y(), oy + 3300, {s.bottom.y()})
            .line(b.left.x(), oy + 3300, ox + 4800, oy + 3300);
        constexpr int capX = 4080;
        d->capacitor({ox + capX, b.right.y()}, {ox + capX, oy + 2400});
        d->capacitor({ox + capX, oy + 2400}, {ox + capX, oy + 3300});
        d->line(ox + capX, oy + 2400, ox + capX - 480, oy + 2400)
            .line(ox + capX - 480, oy + 2400, ox + capX - 480, oy + 2640);
        d->ground({ox + capX - 480, oy + 2640});
        for (const QPoint p :
             {QPoint(ox + capX, b.right.y()), QPoint(ox + capX, oy + 2400), QPoint(ox + capX, oy + 3300)})
            d->dot(p);
        if (split) {
            output(*d, {ox + 4845, b.right.y()}, QStringLiteral("+"), QStringLiteral("20 V"));
            d->line(ox + capX, oy + 2400, ox + 4800, oy + 2400);
            output(*d, {ox + 4845, oy + 2400}, QString(), QStringLiteral("10 V"));
            output(*d, {ox + 4845, oy + 3300}, QStringLiteral("-"), QString());
        } else {
            output(*d, {ox + 4845, b.right.y()}, QString(), QStringLiteral("+ 10 V"));
            // Right of its terminal: below it stands the negative terminal
            // of the doubler underneath.
            output(*d, {ox + 4845, oy + 3300}, QString(), QString());
            d->text(ox + 4845 + 120, oy + 3300 - 135, QStringLiteral("- 10 V"), 9, true);
        }
    }

    // Bottom row: half-wave and full-wave voltage doublers.
    {
        const int ox = 240, oy = 7440;
        const Secondary s = transformer(*d, ox, oy);
        d->line(s.top.x(), s.top.y(), ox + 1320, s.top.y())
            .capacitor({ox + 1320, s.top.y()}, {ox + 2040, s.top.y()});
        d->line(ox + 2040, s.top.y(), ox + 2400, s.top.y())
            .diode({ox + 2400, s.bottom.y()}, {ox + 2400, s.top.y()});
        d->line(s.bottom.x(), s.bottom.y(), ox + 4200, s.bottom.y());
        d->line(ox + 2400, s.top.y(), ox + 2760, s.top.y())
            .diode({ox + 2760, s.top.y()}, {ox + 3480, s.top.y()});
        d->line(ox + 3480, s.top.y(), ox + 4200, s.top.y());
        d->capacitor({ox + 3840, s.top.y()}, {ox + 3840, s.bottom.y()});
        for (const QPoint p : {QPoint(ox + 2400, s.top.y()), QPoint(ox + 2400, s.bottom.y()),
                               QPoint(ox + 3840, s.top.y()), QPoint(ox + 3840, s.bottom.y())})
            d->dot(p);
        output(*d, {ox + 4245, s.top.y()}, QStringLiteral("+"), QStringLiteral("40 V"));
        output(*d, {ox + 4245, s.bottom.y()}, QStringLiteral("-"), QString());
    }
    {
        // The negative side runs above the circuit so that no wire crosses another.
        const int ox = 7800, oy = 7440;
        const Secondary s = transformer(*d, ox, oy);
        const QPoint a(ox + 1800, s.top.y()), middle(ox + 2880, s.centre.y());
        const int negative = oy + 120;
        d->line(s.top.x(), s.top.y(), a.x(), a.y())
            .diode(a, {ox + 2640, a.y()})
            .line(ox + 2640, a.y(), ox + 3600, a.y());
        d->diode({a.x(), negative}, a);
        d->line(a.x(), negative, ox + 4680, negative).line(ox + 4440, negative, ox + 4440, middle.y());
        d->capacitor({ox + 2880, a.y()}, middle);
        d->capacitor(middle, {ox + 4440, middle.y()});
        d->line(s.bottom.x(), s.bottom.y(), middle.x(), s.bottom.y())
            .line(middle.x(), s.bottom.y(), middle.x(), middle.y());
        for (const QPoint p : {a, QPoint(ox + 2880, a.y()), middle, QPoint(ox + 4440, negative)})
            d->dot(p);
        output(*d, {ox + 3645, a.y()}, QStringLiteral("+"), QStringLiteral("40 V"));
        // Its sign stands right of the terminal: above it is the marking of
        // the circuit above.
        output(*d, {ox + 4725, negative}, QString(), QString());
        d->text(ox + 4725 + 120, negative - 210, QStringLiteral("-"), 10, true);
    }

    // The button stands on the sheet, above its drawing.
    makeExitButton(this, QStringLiteral("cmdchiudi"), {13320, 10440, 2040, 495},
                   QStringLiteral("C H I U D I"), Looks::button)
        ->setParent(Picture1);
}

void registerValvePageWindows(FormRegistry &registry) {
    registry.add<frmcodextrasfusa>();
    registry.add<frmautotraserieu>();
    registry.add<frmrettificatori>();
}
