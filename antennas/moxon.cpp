/*
 * Draws a Moxon rectangle seen from above, with its coaxial feed and five dimension arrows. The
 * window reads a frequency and a conductor diameter and shows the five lengths that moxon()
 * returns beside those arrows. The constructor declares the five result lines and ties their
 * clearing to both input fields. cmdcalcola_Click turns each verdict into a refusal on the field
 * to mend, or else writes the five lengths. lbla and lblc also name their arrows, and they get
 * those names back whenever the results clear.
 */
#include "antennas/moxon.h"

#include "antennas/calc/moxon.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

frmantennamoxon::frmantennamoxon(State &) {
    design(QStringLiteral("ANTENNA MOXON"), 9600, 6480);

    // Seen from above: driven element on top, reflector below, tails bent in.
    constexpr int left = 1200, right = 6000, top = 1800, tailB = 2400, tailD = 2640, bottom = 3360;
    // The feed gap is 240 wide, from 3480 to 3720, centred at 3600 on the driven element. The
    // socket sits left of the gap and below the top.
    constexpr int gapLeft = 3480, gapRight = 3720, socketX = 3240, socketY = 2400, pinTurn = 2040;
    auto *drawing = new Schematic(this);
    // The driven element is two pieces, one on each side of the gap; the reflector is a single
    // piece, bottom and both tails.
    drawing->pen(Colours::darkBlue, 4)
        .polyline({{left, tailB}, {left, top}, {gapLeft, top}})
        .polyline({{gapRight, top}, {right, top}, {right, tailB}})
        .polyline({{left, tailD}, {left, bottom}, {right, bottom}, {right, tailD}});
    // On each side, the driven tail ends at 2400 and the reflector tail starts at 2640, so the
    // tails are 240 apart.
    for (const int x : {left, right})
        drawing
            ->openEnd({x, tailB}, QStringLiteral("the driven element's tail, open across the gap to the "
                                                 "reflector's"))
            .openEnd({x, tailD}, QStringLiteral("the reflector's tail, open across the gap to the driven "
                                                "element's"));
    // The coaxial feed below the driven element's gap: the pin to the left
    // half, the shell to the right one; nothing bridges the gap itself.
    drawing->pen(Colours::black).coaxSocket({socketX, socketY});
    // The pin runs from the gap's left end down to 2040, then left to the socket, above the socket
    // so it does not cross the shell's wire.
    drawing->polyline({{gapLeft, top},
                       {gapLeft, pinTurn},
                       {socketX, pinTurn},
                       Schematic::coaxPin({socketX, socketY}, Qt::TopEdge)});
    // The shell's wire comes down from the gap's right end to the socket's height and reaches the
    // shell on its right edge.
    drawing->polyline(
        {{gapRight, top}, {gapRight, socketY}, Schematic::coaxShell({socketX, socketY}, Qt::RightEdge)});
    // A is the width at y 1320. B, C and D stack on x 6600, from the top down to the driven tails,
    // across the gap, then down to the bottom. E spans the whole depth on x 8160, so on the
    // drawing 600 + 240 + 720 = 1560.
    drawing->pen(Colours::black)
        .dimension(left, 1320, right, 1320)
        .dimension(6600, top, 6600, tailB)
        .dimension(6600, tailB, 6600, tailD)
        .dimension(6600, tailD, 6600, bottom)
        .dimension(8160, top, 8160, bottom);
    // The dotted extension lines start 60 away from the wire, so they do not touch it.
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(left, top - 60, left, 1260)
        .line(right, top - 60, right, 1260)
        .line(right + 60, top, 8280, top)
        .line(right + 60, tailB, 6720, tailB)
        .line(right + 60, tailD, 6720, tailD)
        .line(right + 60, bottom, 8280, bottom);
    // Each label sits beside its arrow: A above the top, B, C and D beside x 6600, and E beside x
    // 8160.
    makeLabel(this, QStringLiteral("lbla"), QStringLiteral("radiatore"), {2880, 1020, 1440, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lblb"), QString(), {6720, 1920, 1320, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblc"), QStringLiteral("separazione"), {6720, 2400, 1320, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lbld"), QString(), {6720, 2880, 1320, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lble"), QString(), {8280, 2460, 1200, 255}, Looks::drawn);
    // The label is 2640 wide from socketX - 1320, which centres its text under the socket.
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("ALIM. COASSIALE 50 Ohm"),
              {socketX - 1320, socketY + 300, 2640, 255}, withAlign(Looks::prompt, Qt::AlignHCenter));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("RIFLETTORE"), {3000, 3480, 1440, 255},
              Looks::prompt);

    const InputRow rows[] = {{"txtfrequenza", "Label8", "FREQUENZA IN MHz"},
                             {"txtdiametro", "Label9", "DIAMETRO DEL CONDUTTORE in mm"}};
    // Two rows 480 apart put the fields at 4140 and 4620, above the buttons at 5280.
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3000,
                                          .fieldLeft = 3360,
                                          .fieldWidth = 1200,
                                          .top = 4140,
                                          .pitch = 480,
                                          .fieldHeight = 360});
    txtfrequenza = made.field("txtfrequenza");
    txtdiametro = made.field("txtdiametro");
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 5280, 2040, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {2520, 5280, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {4920, 3960, 4440, 2280});
    makeLabel(
        Frame1, QStringLiteral("Label1"),
        QStringLiteral("SOSTANZIALMENTE CONSISTE IN UNA YAGI A 2 ELEMENTI RIPIEGATI E CONTRAPPOSTI, SEPARATI "
                       "DA ISOLATORI .") +
            QStringLiteral(
                "PRESENTA CARATTERISTICHE DI DIRETTIVITA'  (circa 25 dB)  E L'ELEMENTO ALIMENTATO "
                "COSTITUISCE IL RADIATORE, L'ALTRO E' IL RIFLETTORE. TEORICAMENTE L'IMPEDENZA E' DI "
                "50 Ohm E IL GUADAGNO E' 5 dB SUL DIPOLO ISO. SOLITAMENTE L'UTILIZZO E' SUL PIANO "
                "ORIZZONTALE.       E' OPPORTUNO UN BALUN 1:1"),
        {120, 180, 4200, 2040}, Looks::darkNote);
    makeCallSign(this, QStringLiteral("Label4"), {240, 6000, 1200, 255}, Looks::title);

    // A and C name their arrows until a computation and after an edit; B, D
    // and E are empty then, which shows as nothing on the drawing.
    static constexpr ResultRow resultRows[] = {
        {"lbla", "%1 mt", {figure::size(4)}, nullptr, Cleared::Restored},
        {"lblb", "%1 mt", {figure::size(4)}},
        {"lblc", "%1 mt", {figure::size(4)}, nullptr, Cleared::Restored},
        {"lbld", "%1 mt", {figure::size(4)}},
        // Rounded to four decimals, trailing zeros dropped.
        {"lble", "%1mt", {figure::size(4).plain()}},
    };
    // An edit in either field clears the lines: A and C get their arrow names back, while B, D and
    // E go empty.
    declareResults(resultRows).clearedBy(made.fields);
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmantennamoxon::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double d = parseLeadingNumber(txtdiametro->text());
    const Moxon m = moxon(f, d);
    // Every verdict except Computed returns before the lines are written, so earlier figures stay
    // until an edit clears them.
    switch (m.verdict) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtfrequenza, Messages::missingData);
    // Both limits on the conductor refuse with focus on the diameter, the value to change.
    case Verdict::TooSmall:
        return refuse(txtdiametro, QStringLiteral("CONDUTTORE TROPPO SOTTILE"));
    case Verdict::TooLarge:
        return refuse(txtdiametro, QStringLiteral("CONDUTTORE TROPPO GROSSO"));
    // Any other verdict returns with no message.
    default:
        return;
    }
    ResultLines &r = results();
    r.write("lbla", m.a);
    r.write("lblb", m.b);
    r.write("lblc", m.c);
    r.write("lbld", m.d);
    r.write("lble", m.e);
}

void registerMoxonWindows(FormRegistry &registry) {
    registry.add<frmantennamoxon>();
}
