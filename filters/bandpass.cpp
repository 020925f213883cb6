#include "filters/bandpass.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/printing.h"
#include "common/schematic.h"
#include "filters/calc/bandpass.h"

#include <QGroupBox>
#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------

namespace {
constexpr int wire = 1200, earth = 3600;

// A capacitor and a coil side by side from the top wire to the return line.
void shuntResonator(Schematic &d, int capacitorX, int coilX) {
    d.dot({capacitorX, wire}).dot({coilX, wire}).dot({capacitorX, earth}).dot({coilX, earth});
    d.capacitor({capacitorX, wire}, {capacitorX, earth});
    d.coil({coilX, wire + 300}, {coilX, earth - 300}, 5);
    d.line(coilX, wire, coilX, wire + 300).line(coilX, earth - 300, coilX, earth);
}

// The ground symbol on a lead below the return line.
void earthed(Schematic &d, int x) {
    d.line(x, earth, x, earth + 240).ground({x, earth + 240}).dot({x, earth});
}
} // namespace

frmpassabandakcostante::frmpassabandakcostante(State &) {
    design(QStringLiteral("FILTRO L C PASSA BANDA  A K COSTANTE   -   3  POLI  BUTTERWORTH"), 17280, 8895,
           Border::Sizable);

    auto *d = new Schematic(this);
    d->pen(Colours::black, 2);
    // Pi form: shunt resonator, series resonator, shunt resonator.
    d->terminal({600, wire}).line(645, wire, 2880, wire);
    shuntResonator(*d, 1920, 2640);
    d->capacitor({2880, wire}, {3720, wire}).line(3720, wire, 4080, wire);
    d->coil({4080, wire}, {5400, wire}, 6).line(5400, wire, 7815, wire).terminal({7860, wire});
    shuntResonator(*d, 6720, 6000);
    // The return has its terminals under the signal's, input and output each a pair.
    d->terminal({600, earth}).line(645, earth, 7815, earth).terminal({7860, earth});
    earthed(*d, 4200);
    // T form: series resonator split around the shunt resonator.
    d->terminal({9360, wire}).line(9405, wire, 9840, wire);
    d->capacitor({9840, wire}, {10560, wire}).line(10560, wire, 10800, wire);
    d->coil({10800, wire}, {12000, wire}, 5).line(12000, wire, 13440, wire);
    d->coil({13440, wire}, {14640, wire}, 5).line(14640, wire, 14880, wire);
    d->capacitor({14880, wire}, {15600, wire}).line(15600, wire, 16455, wire).terminal({16500, wire});
    shuntResonator(*d, 12360, 13080);
    d->terminal({9360, earth}).line(9405, earth, 16455, earth).terminal({16500, earth});
    earthed(*d, 12720);

    auto valueLabel = [&](const char *name, const QString &text, TwipRect r) {
        makeLabel(this, QString::fromLatin1(name), text, r, Looks::result);
    };
    const QString input = QStringLiteral("INPUT"), output = QStringLiteral("OUTPUT");
    // The end labels and the values beside the shunt arms have room for the
    // widest values of a 1 Gohm or 1 ohm filter.
    valueLabel("lblzin", input, {240, 600, 1680, 255});
    valueLabel("lblc1", {}, {2520, 360, 1575, 255});
    valueLabel("lbll1", {}, {4080, 360, 2400, 255});
    valueLabel("lblzout", output, {7080, 600, 1680, 255});
    const Look flushRight = withAlign(Looks::result, Qt::AlignRight | Qt::AlignTop);
    // The shunt capacitors of a low-impedance filter run to hundreds of
    // microfarads: the unit takes a second line beneath the figure where the
    // two do not fit side by side, in the free space below.
    makeLabel(this, QStringLiteral("lblc2a"), {}, {60, 2280, 1500, 510}, flushRight);
    valueLabel("lbll2a", {}, {3360, 2280, 2400, 255});
    valueLabel("lblc2b", {}, {7080, 2280, 1695, 510});
    valueLabel("lblzin2", input, {8880, 600, 1680, 255});
    valueLabel("lblc1a", {}, {9480, 360, 1575, 255});
    // One label over both series inductors.
    makeLabel(this, QStringLiteral("lbll1a"), {}, {11040, 360, 3360, 255},
              withAlign(Looks::result, Qt::AlignHCenter | Qt::AlignTop));
    valueLabel("lblc1b", {}, {14520, 360, 1575, 255});
    makeLabel(this, QStringLiteral("lblzout2"), output, {15360, 600, 1680, 255}, flushRight);
    makeLabel(this, QStringLiteral("lblc2"), {}, {10200, 2280, 1800, 255}, flushRight);
    valueLabel("lbll2", {}, {13320, 2280, 2400, 255});

    const InputRow rows[] = {{"txtimpedenza", "Label1", "IMPEDENZA INPUT = OUTPUT in OHM"},
                             {"txtf1", "Label2", "FREQUENZA DI TAGLIO INFERIORE in MHz"},
                             {"txtf2", "Label3", "FREQUENZA DI TAGLIO SUPERIORE in MHz"}};
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 4575,
                                          .fieldLeft = 4920,
                                          .fieldWidth = 1215,
                                          .top = 4560,
                                          .pitch = 600,
                                          .labelLook = Looks::title,
                                          .fieldLook = Looks::plainField});
    txtimpedenza = made.field("txtimpedenza");
    txtf1 = made.field("txtf1");
    txtf2 = made.field("txtf2");

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {6600, 4560, 2175, 495});
    auto *cmdchiamabobine = makeButton(this, QStringLiteral("cmdchiamabobine"),
                                       QStringLiteral("COSTRUZIONE BOBINE"), {6600, 5160, 2175, 495});
    auto *Command1 =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("STAMPA SCHEDA"), {6600, 5760, 2175, 495},
                   {.tip = QStringLiteral("IMPOSTA STAMPANTE IN ORIZZONTALE")});
    makeExitButton(this, QStringLiteral("cmdchiudi"), {6600, 6360, 2175, 495}, QStringLiteral("CHIUDI"));

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {9360, 4440, 7680, 1695});
    makeLabel(Frame1, QStringLiteral("lblfc"), QStringLiteral("."), {240, 240, 7200, 375}, Looks::title);
    makeLabel(Frame1, QStringLiteral("lblbw"), QStringLiteral("."), {240, 720, 7200, 375}, Looks::title);
    makeLabel(Frame1, QStringLiteral("lblq"), QStringLiteral("."), {240, 1200, 7200, 375}, Looks::title);
    Frame1->hide();
    makeLabel(this, QStringLiteral("lblfattoreq"), QString(), {9360, 6360, 7680, 615}, Looks::warning);

    // The T form's halves and doubles are those of the values shown, every
    // digit of them and no fewer than the part has: twice 0,084120 pF is
    // 0,16824 pF, twice 102,90 pF is 205,80 pF.
    static constexpr ResultRow resultRows[] = {
        {"lbll1", "%1 \u00b5H", {figure::size(1).part()}},
        {"lblc1", "%1 pF", {figure::size(1).part()}},
        {"lbll2", "%1 \u00b5H", {figure::size(3).part()}},
        {"lblc2", "%1 pF", {figure::size(1).part()}},
        {"lblc2a", "%1 pF", {figure::size(0).exact().part()}},
        {"lblc2b", "%1 pF", {figure::size(0).exact().part()}},
        {"lbll2a", "2 x %1 \u00b5H", {figure::size(0).exact().part()}},
        {"lblc1a", "%1 pF", {figure::size(0).exact().part()}},
        {"lblc1b", "%1 pF", {figure::size(0).exact().part()}},
        {"lbll1a", "2 x %1 \u00b5H", {figure::size(0).exact().part()}},
        {"lblzin", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblzout", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblzin2", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
        {"lblzout2", "%1 OHM", {figure::typed()}, nullptr, Cleared::Restored},
        // The centre the resonators are peaked at, rounded where the window
        // says, every digit of that.
        {"lblfc",
         "LA FREQUENZA DI CENTRO BANDA E' %1 MHz",
         {figure::reading(0).exact()},
         nullptr,
         Cleared::Restored},
        {"lblbw", "LA BANDA PASSANTE E' %1 MHz", {figure::reading(3)}, nullptr, Cleared::Restored},
        {"lblq", "IL FATTORE DI MERITO TEORICO E' %1", {figure::reading(3)}, nullptr, Cleared::Restored},
        {"lblfattoreq", "%1", {figure::word()}},
    };
    declareResults(resultRows, {.frame = "Frame1"});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    onClick(this, Command1, [this] { Command1_Click(); });
}

void frmpassabandakcostante::cmdcalcola_Click() {
    const double z = parseLeadingNumber(txtimpedenza->text());
    const ThreePoleBandPass r =
        threePoleBandPass(z, parseLeadingNumber(txtf1->text()), parseLeadingNumber(txtf2->text()));
    if (r.verdict == Verdict::MissingData) return refuse(txtimpedenza, Messages::missingData);
    if (r.verdict == Verdict::Inverted) return refuse(txtf1, QStringLiteral("FREQUENZE INVERTITE"));
    if (r.verdict != Verdict::Computed) return;
    ResultLines &out = results();
    // The parts show the digits of the Q they are built to; the halves and
    // doubles as many as the parts they split.
    out.designedAtQ(r.partsQ);
    const double l1 = out.write("lbll1", r.l1);
    const double c1 = out.write("lblc1", r.c1);
    const double l2 = out.write("lbll2", r.l2);
    const double c2 = out.write("lblc2", r.c2);
    out.write("lblc2a", c2 / 2);
    out.write("lblc2b", c2 / 2);
    out.write("lbll2a", 2 * l2);
    out.write("lblc1a", 2 * c1);
    out.write("lblc1b", 2 * c1);
    out.write("lbll1a", l1 / 2);
    for (const char *end : {"lblzin", "lblzout", "lblzin2", "lblzout2"})
        out.write(end, z);
    // Four digits at least, and no fewer decimals than the edges were typed with.
    const int centreDecimals = std::max({typedDecimals(txtf1->text()), typedDecimals(txtf2->text()),
                                         3 - static_cast<int>(std::floor(std::log10(r.centre)))});
    out.write("lblfc", roundThroughText(r.centre, std::max(0, centreDecimals)));
    out.write("lblbw", r.bandwidth);
    out.write("lblq", r.q);
    out.write("lblfattoreq",
              r.excessiveQ
                  ? "Q ECCESSIVO (MAX 10)     BANDA PASSANTE TROPPO STRETTA IN RELAZIONE ALLA FREQUENZA"
                  : "");
}

void frmpassabandakcostante::cmdchiamabobine_Click() {
    Forms::open(QStringLiteral("frmbobine"), Mode::Modeless);
}

void frmpassabandakcostante::Command1_Click() {
    printWindowImage(this);
}

void registerBandPassWindows(FormRegistry &registry) {
    registry.add<frmpassabandakcostante>();
}
