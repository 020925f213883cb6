#include "antennas/microvertical.h"

#include "antennas/antennalayouts.h"
#include "antennas/calc/microvertical.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

frmantDL7PE::frmantDL7PE(State &) {
    design(QStringLiteral("ANTENNA TIPO DL7PE   Micro Vert"), 11400, 7680);

    const InputRow rows[] = {{"txtfrequenza", "Label2", "FREQUENZA IN MHz"},
                             {"txtd", "lbldiametro", "DIAMETRO DEL RADIATORE IN mm"},
                             {"txtdiambobina", "lbldiambobina", "DIAMETRO DELLA BOBINA IN mm"},
                             {"txtlungbobina", "lbllungbobina", "LUNGHEZZA DELLA BOBINA IN mm"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3615,
                                          .fieldLeft = 3960,
                                          .fieldWidth = 1335,
                                          .top = 240,
                                          .pitch = 540,
                                          .fieldHeight = 405,
                                          .labelDrop = 75,
                                          .fieldLook = Looks::blueField});
    txtfrequenza = made.field("txtfrequenza");
    txtd = made.field("txtd");
    txtdiambobina = made.field("txtdiambobina");
    txtlungbobina = made.field("txtlungbobina");
    auto *cmccalcola = makeButton(this, QStringLiteral("cmccalcola"), QStringLiteral("CALCOLA"),
                                  {240, 2520, 2415, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2880, 2520, 2415, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeDecimalHint(this, QStringLiteral("Label1"), {240, 3180, 5055, 255});

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 3600, 10920, 3375});
    const char *lines[] = {"lbllung", "lblc", "lbll", "lblspire", "lbllunghezzafilo", "lbllungcontrapp"};
    // Two lines each: the counterpoise line always takes two, and the coil
    // lines take a second one for long coils of thin wire.
    for (int i = 0; i < 6; ++i)
        makeLabel(Frame1, QString::fromLatin1(lines[i]), QString(), {120, 210 + i * 510, 10680, 495},
                  Looks::result);
    Frame1->hide();

    // Radiator on top, the series coil, the feed point, the coaxial
    // counterpoise running off to the right with its choke, and the cable
    // on to the transceiver's socket. The cable is drawn with both its
    // conductors: the inner one takes the coil's foot, the shield, open at
    // the feed, is the counterpoise. At the socket the inner conductor goes
    // to the pin and the shield to the shell. Both dimensions stand on the
    // right of the radiator, each with its value beside it.
    auto *drawing = new Schematic(this);
    constexpr int x = 6600, top = 360, coilTop = 1680, coilBottom = 2520, feed = 2880, choke = 9000;
    constexpr int marks = x + 360, cableStart = x + 240, cableEnd = 9960;
    constexpr QPoint socket(10320, feed);
    drawing->pen(Colours::black, 4)
        .line(x, top, x, coilTop)
        .openEnd({x, top}, QStringLiteral("the radiator's tip"));
    drawing->pen(Colours::darkBlue, 2).coil({x, coilTop}, {x, coilBottom}, 6);
    drawing->pen(Colours::black, 2).polyline({{x, coilBottom}, {x, feed}, {cableStart, feed}});
    drawing->pen(Colours::darkGreen, 2);
    coaxCable(*drawing, {cableStart, feed}, {cableEnd, feed}, true, true);
    for (const bool upper : {true, false})
        drawing->openEnd(coaxTubeEdge({cableStart, feed}, {cableEnd, feed}, upper, true),
                         QStringLiteral("the shield, open at the feed: it is the counterpoise"));
    drawing->pen(Colours::black, 2).fill(Colours::lightGrey).rect(choke, feed - 180, 600, 360).fill(QColor());
    const QPoint shieldEnd = coaxTubeEdge({cableEnd, feed}, {cableStart, feed}, true, true),
                 shell = Schematic::coaxShell(socket, Qt::TopEdge);
    drawing->pen(Colours::black).coaxSocket(socket);
    drawing->pen(Colours::darkGreen, 2)
        .line(cableEnd, feed, Schematic::coaxPin(socket, Qt::LeftEdge).x(), feed)
        .polyline({shieldEnd, {shieldEnd.x(), feed - 300}, {socket.x(), feed - 300}, shell});
    drawing->pen(Colours::black).dot(shieldEnd);
    {
        // The top of the radiator's measure, not a wire.
        Schematic::Sketch mark(*drawing);
        drawing->pen(Colours::black).line(x + 60, top, marks + 120, top);
    }
    drawing->dimension(marks, top, marks, coilTop - 30).dimension(marks, coilTop + 30, marks, coilBottom);

    makeLabel(this, QStringLiteral("lbllung1"), QStringLiteral("radiatore"),
              {marks + 180, (top + coilTop) / 2 - 128, 1935, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbldd"), QStringLiteral("bobina"),
              {marks + 180, (coilTop + coilBottom) / 2 - 128, 1935, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("COAX CONTRAPPESO"),
              {x + 240, feed + 180, 1935, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("CHOKE"), {choke, feed - 480, 735, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("al  RXTX"),
              {socket.x() - 480, feed + Schematic::CoaxShellRadius + 90, 1095, 255},
              withAlign(Looks::prompt, Qt::AlignHCenter | Qt::AlignTop));
    makeCallSign(this, QStringLiteral("Label6"), {9960, 7260, 1215, 255});

    // An edit hides the frame of results; the drawing keeps its values.
    static constexpr ResultRow resultRows[] = {
        {"lbllung", "LA LUNGHEZZA DEL RADIATORE E' %1 cm", {figure::size(1)}},
        {"lblc", "LA CAPACITA' DEL RADIATORE E'  %1 pF", {figure::size(2).part().noQ(NoQ::Tuned)}},
        {"lbll", "L'INDUTTANZA RICHIESTA E' %1 microHenry", {figure::size(2).part().noQ(NoQ::Tuned)}},
        {"lbllungcontrapp",
         "LA LUNGHEZZA DEL COAX USATO COME CONTRAPPESO E' mt  %1 E DEVE ESSERE TERMINATO CON UN BALUN CHOKE",
         {figure::size(2)}},
        {"lblspire",
         "LA BOBINA E' DI n. %1 SPIRE - MASSIMA SEZIONE FILO mm. %2",
         {figure::size(1), figure::sizeDefault()}},
        {"lbllunghezzafilo", "PER LA BOBINA OCCORRONO %1 cm. DI FILO", {figure::size(0).plain()}},
        {"lbllung1", "%1 cm", {figure::size(1)}, nullptr, Cleared::Kept},
        {"lbldd", "%1 mm", {figure::typed()}, nullptr, Cleared::Kept},
    };
    declareResults(resultRows, {.frame = "Frame1"}).clearedBy(made.fields);
    onClick(this, cmccalcola, [this] { cmccalcola_Click(); });
}

void frmantDL7PE::cmccalcola_Click() {
    const double lb = parseLeadingNumber(txtlungbobina->text());
    const MicroVertical m =
        microVertical(parseLeadingNumber(txtfrequenza->text()), parseLeadingNumber(txtd->text()),
                      parseLeadingNumber(txtdiambobina->text()), lb);
    if (m.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    // A radiator too thick for its length: a thinner one is the measure to mend.
    if (m.verdict == Verdict::TooLarge) {
        results().clear();
        return refuse(txtd, Messages::impossibleCalculation);
    }
    ResultLines &r = results();
    r.write("lbllung", m.radiatorCm);
    r.write("lblc", m.capacitance);
    r.write("lbll", m.inductance);
    r.write("lbllungcontrapp", m.counterpoiseM);
    r.write("lblspire", {m.turns, m.wireMm});
    r.write("lbllunghezzafilo", m.wireLengthCm);
    r.write("lbllung1", m.radiatorCm);
    r.write("lbldd", lb);
}

void registerMicroVerticalWindows(FormRegistry &registry) {
    registry.add<frmantDL7PE>();
}
