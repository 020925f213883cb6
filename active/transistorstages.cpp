/*
 * Builds the two windows that couple a final transistor stage to a 50 ohm coaxial socket through a
 * series coil, a capacitor to ground and a series capacitor. Each window draws its circuit on a
 * Schematic and declares result rows whose labels sit on that drawing, then writes the coil and
 * capacitor values into them. The window for more than 3 W works from four typed values on a
 * click: it clamps frequency and power, then hands the network to writeCouplingNetwork, which
 * clears the rows and then either refuses with a message or writes the parts. The QRP window
 * recomputes from its one frequency field at each change and only clears when no network results.
 * Both windows share the row layout, the coil writer, the socket drawing and the call that opens
 * the coil designer.
 */
#include "active/transistorstages.h"

#include "active/calc/transistorstages.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/doorbutton.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {} // namespace

// The three part rows are always present and show their drawn names again on clear; the fourth
// row, lblq, is added only when raisedQ is not null.
std::vector<ResultRow> couplingNetworkRows(const char *coilText, int coilDecimals, const char *raisedQ) {
    std::vector<ResultRow> rows{
        {"lblbobina", coilText, {figure::size(coilDecimals).part()}, nullptr, Cleared::Restored},
        {"lblc1", "%1 pF", {figure::sizeDefault().part()}, nullptr, Cleared::Restored},
        {"lblc2", "%1 pF", {figure::sizeDefault().part()}, nullptr, Cleared::Restored},
    };
    // One whole-number figure, the raised Q, and a row that hides on clear rather than showing an
    // empty line under the drawing.
    if (raisedQ) rows.push_back({"lblq", raisedQ, {figure::count(Whole::Int32)}, nullptr, Cleared::Hidden});
    return rows;
}

void writeCoil(ResultLines &r, double microhenries, int significant) {
    r.write("lblbobina", FigureValue::part(microhenries, significant));
}

bool writeCouplingNetwork(ResultLines &r, QLineEdit *power, const CouplingNetwork &n,
                          const CouplingConstants &k, const QString &whyNone, int coilSignificant) {
    // Clearing first means a refused attempt leaves no values from an earlier network on the
    // drawing, only the parts' names.
    r.clear();
    if (n.verdict != Verdict::Computed) {
        refuse(power, noCouplingNetwork + whyNone);
        return false;
    }
    r.designedAtQ(n.partsQ);
    writeCoil(r, n.microhenries, coilSignificant);
    r.write("lblc1", n.c1Pf);
    r.write("lblc2", n.c2Pf);
    // Only a raised Q writes lblq; otherwise the clear above has left it hidden.
    if (n.qRaised(k)) r.write("lblq", n.q);
    return true;
}

// The designer is opened before it is placed, so the placing acts on an open window at the fixed
// spot 4100, 2800; the calling window is not moved.
void openCoilDesignerBeside() {
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
    Forms::place(QStringLiteral("frmbobine"), 4100, 2800);
}

// The shell is always taken from the bottom edge, whatever `side` is, and drops 240 to the ground
// symbol.
void groundedSocket(Schematic &d, QPoint centre, Qt::Edge side, int leadX) {
    const QPoint pin = Schematic::coaxPin(centre, side);
    const QPoint shell = Schematic::coaxShell(centre, Qt::BottomEdge);
    d.coaxSocket(centre).line(pin.x(), pin.y(), leadX, pin.y());
    d.line(shell.x(), shell.y(), shell.x(), shell.y() + 240).ground({shell.x(), shell.y() + 240});
}

// ---------------------------------------------------------------------------
// Final stage of more than 3 W

frmfinale_antenna::frmfinale_antenna(State &) {
    // The window is 10320 by 6840.
    design(QStringLiteral("COLLEGAMENTO DI UNO STADIO FINALE DA OLTRE 3 WATT AD UN CAVO COASSIALE"), 10320,
           6840);

    // At a pitch of 540 from top 240, the rows stand at 240, 780, 1320 and 1860, and the fields
    // end at 6135, clear of the button column at 7080.
    static constexpr InputRow rows[] = {
        {"txtwatt", "Label4", "POTENZA MAX DEL TRANSISTOR in WATT"},
        {"txtfrequenza", "Label6", "FREQUENZA IN MHz"},
        {"txtvceo", "Label2", "VCEO TENS.MAX COLLETTORE-EMETTITORE"},
        {"txtcorrente", "Label8", "MAX CORRENTE CONTINUA DI COLLETTORE"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4440,
                                          .fieldLeft = 4800,
                                          .fieldWidth = 1335,
                                          .top = 240,
                                          .pitch = 540,
                                          .fieldLook = Looks::plainField});
    txtwatt = made.field("txtwatt");
    txtfrequenza = made.field("txtfrequenza");
    txtvceo = made.field("txtvceo");
    txtcorrente = made.field("txtcorrente");

    // The buttons share a column at x 7080, with tops at 240, 900 and 1560, 660 apart.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {7080, 240, 2895, 495}, Looks::button);
    giveDoorPicture(makeExitButton(this, QStringLiteral("cmdesci"), {7080, 900, 2895, 495},
                                   QStringLiteral("E X I T"), Looks::button));
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("Costruzione bobine"),
                   {7080, 1560, 2895, 495}, Looks::button);

    // Choke from the supply to the collector, then coil, capacitor to ground,
    // series capacitor and the coaxial socket.
    auto *d = new Schematic(this);
    // The supply terminal feeds a four-turn choke from y 3000 to 3840, which runs down to the
    // collector.
    d->pen(Colours::black).terminal({1080, 2760});
    d->line(1080, 2805, 1080, 3000).coil({1080, 3000}, {1080, 3840}, 4).line(1080, 3840, 1080, 4320);
    // The transistor symbol's collector is 300 right of and 330 above its centre, and its emitter
    // is 330 below: from centre (780, 4650) they are at (1080, 4320) and (1080, 4980), where the
    // lines meet them.
    d->transistor({780, 4650}).line(1080, 4980, 1080, 5280).ground({1080, 5280});
    // The drive arrives at the base, whose choke to ground is the DC path of
    // a class C stage: without it the base would charge up and cut it off.
    d->terminal({150, 4650}).line(195, 4650, 630, 4650).dot({510, 4650});
    d->line(510, 4650, 510, 4740)
        .coil({510, 4740}, {510, 5100}, 2)
        .line(510, 5100, 510, 5280)
        .ground({510, 5280});
    d->dot({1080, 4080});
    // The network leaves the collector line at y 4080. It runs through a five-turn series coil
    // from 1920 to 3600, where lblbobina sits, then past C2 to ground at x 4320, then through C1
    // from 5160 to 6360, where the socket's lead starts.
    d->line(1080, 4080, 1920, 4080).coil({1920, 4080}, {3600, 4080}, 5).line(3600, 4080, 5160, 4080);
    d->dot({4320, 4080});
    d->line(4320, 4080, 4320, 4320);
    d->variableCapacitor({4320, 4320}, {4320, 4920});
    d->line(4320, 4920, 4320, 5280).ground({4320, 5280});
    d->variableCapacitor({5160, 4080}, {6360, 4080});
    groundedSocket(*d, {7320, 4080}, Qt::LeftEdge, 6360);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("+ Vcc"), {600, 2400, 975, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbljaf"), QStringLiteral("JAF"), {1440, 3300, 1215, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblbobina"), QStringLiteral("bobina"), {1920, 3600, 1815, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lblc2"), QStringLiteral("C 2"), {4680, 4500, 1575, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblc1"), QStringLiteral("C 1"), {5040, 3540, 1575, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("coax 50 ohm"), {7680, 3960, 1575, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("ingresso"), {60, 4080, 720, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label12"), QStringLiteral("JAF"), {45, 4830, 360, 255}, Looks::prompt);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("L'IMPEDENZA DEL COLLETTORE DEL TRANSISTOR FINALE DEVE ESSERE INFERIORE A 50 OHM"),
        {240, 6000, 9840, 495}, Looks::hint);
    makeLabel(this, QStringLiteral("lblq"), QString(), {240, 5580, 9840, 255}, Looks::hint)->hide();

    // The choke's name gives way to the part to buy once the network is known.
    std::vector<ResultRow> resultRows = couplingNetworkRows(
        "%1 uH", 3, "Q DELLA RETE PORTATO DA 10 A %1: A Q 10 LA RESISTENZA DEL COLLETTORE E' TROPPO BASSA");
    resultRows.push_back({"lbljaf", "VK 200", {}, nullptr, Cleared::Restored});
    declareResults(resultRows);

    // This window computes only on the button, unlike the QRP one, which recomputes at each
    // keystroke.
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

// Reads the four fields, clamps frequency and power to the final-stage limits, checks current and
// voltage, and writes the network with a four-digit coil; lbljaf changes only when a network was
// written.
void frmfinale_antenna::cmdcalcola_Click() {
    const double p = parseLeadingNumber(txtwatt->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double v = parseLeadingNumber(txtvceo->text());
    const double ic = parseLeadingNumber(txtcorrente->text());
    // Below 1.6 MHz it computes at 1.6, and the field shows so: a network
    // for 1.6 MHz beside the frequency typed would be built for the wrong one.
    const ClampedStage s = clampStage(finalStageLimits(), p, f);
    if (s.frequency == Clamped::BelowLowest)
        txtfrequenza->setText(writeFigure(figure::typed(), s.megahertz).text);
    // refuse does not end the click: the field takes the limit, and the network is still worked
    // out for the power class of that clamped power.
    if (s.power == Clamped::AboveHighest) {
        refuse(txtwatt, QStringLiteral("massima potenza 100 W"));
        txtwatt->setText(QStringLiteral("100"));
    } else if (s.power == Clamped::BelowLowest) {
        refuse(txtwatt, QStringLiteral("minima potenza 3 WATT"));
        txtwatt->setText(QStringLiteral("3"));
    }

    // Without a collector current the collector has no resistance to match;
    // a voltage of 0 leaves A at 0. Neither has a sign here, so two negative
    // ones make no resistance either.
    if (checkPositive({ic}) != Verdict::Computed) return refuse(txtcorrente, invalidStageValue);
    if (checkPositive({v}) != Verdict::Computed) return refuse(txtwatt, invalidStageValue);
    // The power class adds its output capacitance, in pF, to the collector's voltage and current
    // at the clamped frequency.
    const CouplingNetwork n = finalStageNetwork(v, ic, s.powerClass.outputPf, s.megahertz);
    // Four digits of the coil: the collector's Q of 10 leaves little room.
    if (writeCouplingNetwork(
            results(), txtwatt, n, finalStageConstants,
            QStringLiteral(": LA RESISTENZA DEL COLLETTORE A QUESTA FREQUENZA NON E' INFERIORE AI 52 OHM "
                           "DEL CAVO"),
            4))
        results().write("lbljaf");
}

// Both windows share this call, so the designer always opens at the same spot.
void frmfinale_antenna::cmdchiamabobine_Click() {
    openCoilDesignerBeside();
}

// ---------------------------------------------------------------------------
// QRP final stage

frmminifinale_antenna::frmminifinale_antenna(State &) {
    // The window is 10320 by 7320, taller than the other to fit the hint lines below the drawing.
    design(QStringLiteral(
               "COLLEGAMENTO DI UNO STADIO FINALE DI POTENZA INFERIORE A 1,5  WATT AD UN CAVO COASSIALE"),
           10320, 7320);

    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("FREQUENZA IN MHz :"), {240, 300, 2295, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2640, 240, 1335, 375}, Looks::plainField);
    auto *cmdchiamabobine =
        makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("Costruzione bobine"),
                   {4560, 180, 2535, 495}, Looks::button);
    giveDoorPicture(makeExitButton(this, QStringLiteral("cmdesci"), {7440, 180, 2535, 495},
                                   QStringLiteral("E S C I"), Looks::button));

    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("IN UN TRANSISTOR DI PICCOLA POTENZA L'IMPEDENZA DEL COLLETTORE E' NORMALMENTE "
                             "SUPERIORE A 50 OHM"),
              {240, 900, 9840, 255}, Looks::hint);

    // The collector tank is wound like the oscillator coil and tuned with a
    // trimmer; a tap a third of its turns from the cold end feeds the network.
    auto *d = new Schematic(this);
    // The supply terminal sits above a six-turn tank coil that spans y 1680 to 3480 and runs down
    // to y 4200.
    d->pen(Colours::black).terminal({1320, 1560});
    // Six turns from 2040 to 3120, 180 twips each.
    d->line(1320, 1605, 1320, 1680).coil({1320, 1680}, {1320, 3480}, 6).line(1320, 3480, 1320, 4200);
    // The trimmer hangs across the whole tank, from the coil's supply end at y 1700 round to its
    // collector end at y 4200, so it tunes the coil in parallel.
    d->dot({1320, 1700});
    d->line(1320, 1700, 600, 1700);
    d->variableCapacitor({600, 1700}, {600, 3240});
    d->line(600, 3240, 600, 4200).line(600, 4200, 1320, 4200);
    d->dot({1320, 4200});
    // Centre (1020, 4860) puts the collector at (1320, 4530), which the line down from the tank
    // reaches, and the emitter at (1320, 5190).
    d->transistor({1020, 4860}).line(1320, 5190, 1320, 5520).ground({1320, 5520});
    // The drive at the base, and the base's choke to ground: its DC path in class C.
    d->terminal({150, 4860}).line(195, 4860, 870, 4860).dot({480, 4860});
    d->line(480, 4860, 480, 4950)
        .coil({480, 4950}, {480, 5310}, 2)
        .line(480, 5310, 480, 5520)
        .ground({480, 5520});
    d->line(1320, 4200, 1320, 4530);
    // The tap, a third of the turns (two of six) from the cold (supply) end.
    d->part(Circuit::Kind::Winding, QStringLiteral("L1"), {{QStringLiteral("tap"), {1320, 2400}}})
        .dot({1320, 2400});
    // From the tap, the same network as the larger stage: series coil from 2280 to 3960, C2 to
    // ground at 4560, and C1 from 5400 to 6600 to the socket at 7560.
    d->line(1320, 2400, 2280, 2400).coil({2280, 2400}, {3960, 2400}, 5).line(3960, 2400, 5400, 2400);
    d->dot({4560, 2400});
    d->line(4560, 2400, 4560, 2640);
    d->variableCapacitor({4560, 2640}, {4560, 3240});
    d->line(4560, 3240, 4560, 3600).ground({4560, 3600});
    d->variableCapacitor({5400, 2400}, {6600, 2400});
    groundedSocket(*d, {7560, 2400}, Qt::LeftEdge, 6600);

    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("+ Vcc"), {1560, 1440, 975, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label10"), QStringLiteral("stesso nr.spire bobina oscill."),
              {1620, 3000, 2775, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("presa 1/3 spire lato freddo"),
              {1620, 3300, 2775, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblbobina"), QStringLiteral("bobina"), {2280, 1920, 1815, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lblc2"), QStringLiteral("C 2"), {4920, 2820, 1575, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lblc1"), QStringLiteral("C 1"), {5280, 1860, 1575, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("coax 50 ohm"), {7920, 2280, 1575, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label11"), QStringLiteral("ingresso"), {60, 4380, 720, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label12"), QStringLiteral("JAF"), {45, 5040, 330, 255}, Looks::prompt);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("I CALCOLI SI BASANO SULLE CARATTERISTICHE MEDIE DI TRANSISTORS DI PICCOLA POTENZA,  "
                       "PERTANTO LE RISULTANZE SONO NECESSARIAMENTE INDICATIVE. SI ADOTTERANNO COMPENSATORI "
                       "CON CAPACITA' MAX SUPERIORE DI ALMENO IL 40 %"),
        {240, 6120, 9840, 735}, Looks::prompt);

    // Without raisedQ there is no lblq row, and the coil keeps three decimals.
    declareResults(couplingNetworkRows("%1 uH", 3));

    // Each edit of the frequency recomputes the network; the second handler, noResult, clears the
    // rows back to the drawn names.
    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { noResult(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
}

// No clear is needed before writing, since every declared row, coil and both capacitors, is
// written over on each computed network.
void frmminifinale_antenna::txtfrequenza_Change() {
    const QrpNetwork n = qrpNetwork(parseLeadingNumber(txtfrequenza->text()));
    // Any verdict other than Computed only clears, with no message: in a window that recomputes at
    // each keystroke, a half-typed frequency is not an error.
    if (n.verdict != Verdict::Computed) return noResult();
    ResultLines &r = results();
    r.designedAtQ(n.partsQ);
    // Three significant digits here, against four in the larger stage's network.
    writeCoil(r, n.microhenries, 3);
    r.write("lblc1", n.c1Pf);
    r.write("lblc2", n.c2Pf);
}

// Every declared row is Cleared::Restored, so clearing shows "bobina", "C 1" and "C 2" again.
void frmminifinale_antenna::noResult() {
    results().clear();
}

void frmminifinale_antenna::cmdchiamabobine_Click() {
    openCoilDesignerBeside();
}

// Both coupling windows are added to the registry under their own types.
void registerTransistorStageWindows(FormRegistry &registry) {
    registry.add<frmfinale_antenna>();
    registry.add<frmminifinale_antenna>();
}
