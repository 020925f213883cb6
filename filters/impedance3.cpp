#include "filters/impedance3.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/impedance3.h"
#include "filters/filters.h"
#include "filters/lcrkit.h"

namespace {
const QString impedanceMask = QStringLiteral("#,##0.#");
const QString angleMask = QStringLiteral("#,##0.##");
const QString ohm = QStringLiteral(" Ohm");
const QString impedance = QStringLiteral("L' IMPEDENZA E'  ");
const QString angle = QStringLiteral("ANGOLO DI FASE   ");
const QString degrees = QStringLiteral("  GRADI");

QString angleText(double degrees) {
    return plainText(roundThroughMask(degrees, angleMask));
}
} // namespace

// ---------------------------------------------------------------------------

namespace {

Schematic *newDrawing(QWidget *window) {
    auto *d = new Schematic(window);
    d->pen(Colours::black);
    return d;
}
// Two bus lines joined by branches, fed from terminals at the middle height.
void busPair(Schematic &d, int west, int east, int top, int bottom, int leftTerminal, int rightTerminal) {
    const int middle = (top + bottom) / 2;
    d.line(west, top, west, bottom).line(east, top, east, bottom);
    d.terminal({leftTerminal, middle}).line(leftTerminal + 45, middle, west, middle);
    d.line(east, middle, rightTerminal - 45, middle).terminal({rightTerminal, middle});
}
} // namespace

ThreeElementWindow::ThreeElementWindow(const QString &caption, int clientHeight, Compute compute,
                                       const std::vector<Input> &inputs, int inputsTop)
    : m_compute(compute) {
    design(caption, 6690, clientHeight);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const bool right = i >= 2;
        const int top = inputsTop + int(i % 2) * 480;
        makeLabel(this, inputs[i].promptName, inputs[i].prompt,
                  {right ? 3240 : 240, top + 60, right ? 2100 : 1860, 375},
                  {.family = SansSerif, .points = 7.5, .bold = true});
        m_inputs.push_back(
            makeField(this, inputs[i].name, {right ? 5400 : 2160, top, 855, 405}, Looks::plainField));
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        const QStringList clears = inputs[i].clears;
        onChange(this, m_inputs[i], [this, clears] {
            for (const QString &name : clears)
                if (auto *label = findChild<QLabel *>(name)) label->clear();
        });
    }
}

void ThreeElementWindow::addResult(const QString &name, int top, int width) {
    makeLabel(this, name, QString(), {240, top, width, 255}, Looks::drawn);
}

void ThreeElementWindow::cmdcalcola_Click() {
    double v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = parseLeadingNumber(m_inputs[i]->text());
    const CircuitImpedance r = m_compute(v[0], v[1], v[2], v[3]);
    if (r.verdict == Verdict::MissingData) return refuse(m_inputs[0], MissingData);
    if (r.verdict != Verdict::Computed) return;
    writeResults(r);
}

void ThreeElementWindow::write(const char *label, const QString &text) {
    findChild<QLabel *>(QString::fromLatin1(label))->setText(text);
}

void frmRLCserie::writeResults(const CircuitImpedance &z) {
    write("lblimp", impedance + formatMask(z.impedance, impedanceMask) + ohm);
    write("lblfi", angle + angleText(z.angle) + degrees);
}

void frmRLCparallelo::writeResults(const CircuitImpedance &z) {
    write("lblreattanza", QStringLiteral("XL = ") + plainText(floorInt(z.inductiveReactance)) +
                              QStringLiteral(" Ohm   -   XC = ") +
                              plainText(floorInt(z.capacitiveReactance)) + ohm);
    write("lblimp", impedance + formatMask(z.impedance, impedanceMask) + ohm);
    write("lblfi", QStringLiteral("L' ANGOLO DI FASE E'   ") + angleText(z.angle) + degrees);
}

void frmRLC::writeResults(const CircuitImpedance &z) {
    write("lblimp", impedance + formatMask(z.impedance, impedanceMask) + ohm);
    write("lblfi", angle + angleText(z.angle) + degrees);
    write("lblreattanza", QStringLiteral("XC = ") + formatFixed(z.capacitiveReactance, 1) +
                              QStringLiteral(" Ohm   -   XL = ") + formatFixed(z.inductiveReactance, 1) +
                              ohm);
    write("lblq", QStringLiteral("IL Q DEL CIRCUITO E'  ") + formatFixed(z.q, 1));
}

void frmRLR::writeResults(const CircuitImpedance &z) {
    write("lblimp", impedance + formatMask(z.impedance, impedanceMask) + ohm);
    write("lblfi", angle + angleText(z.angle) + degrees);
    write("lbll", QStringLiteral("XL = ") + formatMask(z.inductiveReactance, impedanceMask) + ohm);
}

void ThreeElementWindow::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), {400, 300}, {4100, 2800}, Placing::AfterShowing);
}

void ThreeElementWindow::addButtons(int calcolaTop, int bobineTop, int chiudiTop, const QString &callSignName,
                                    QPoint callSign) {
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5280, calcolaTop, 1215, 495});
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    if (bobineTop > 0) {
        auto *cmdchiamabobine =
            makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("Costruzione bobine"),
                       {5280, bobineTop, 1215, 495}, {.family = SansSerif, .points = 6.75});
        onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    }
    makeExitButton(this, QStringLiteral("cmdchiudi"), {5280, chiudiTop, 1215, 495},
                   QStringLiteral("C H I U D I"));
    makeCallSign(this, callSignName, {callSign.x(), callSign.y(), 975, 255}, Looks::prompt);
}

namespace {
using Input = ThreeElementWindow::Input;

// The inputs of the three R, L, C windows; every one clears every result.
std::vector<Input> rlcInputs(const QStringList &results) {
    return {
        {QStringLiteral("txtr"), QStringLiteral("RESISTENZA  in Ohm"), QStringLiteral("Label3"), results},
        {QStringLiteral("txtl"), QStringLiteral("INDUTTANZA in uH"), QStringLiteral("Label4"), results},
        {QStringLiteral("txtC"), QStringLiteral("CAPACITA' in pF"), QStringLiteral("Label5"), results},
        {QStringLiteral("txtf"), QStringLiteral("FREQUENZA  in MHz "), QStringLiteral("Label7"), results}};
}
} // namespace

frmRLCserie::frmRLCserie(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  serie"), 4350, rlcSeries,
                         rlcInputs({QStringLiteral("lblimp"), QStringLiteral("lblfi")}), 1560) {
    constexpr int y = 840;
    Schematic *d = newDrawing(this);
    d->terminal({480, y}).line(525, y, 960, y).resistor({960, y}, {2160, y}).line(2160, y, 2520, y);
    drawBoxInductor(*d, {2520, y}, {3960, y});
    d->line(3960, y, 4440, y).capacitor({4440, y}, {5160, y}).line(5160, y, 5955, y).terminal({6000, y});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {1500, 360, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3180, 360, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {4740, 360, 255, 255}, Looks::prompt);
    addResult(QStringLiteral("lblimp"), 3000);
    addResult(QStringLiteral("lblfi"), 3720);
    addButtons(2760, 0, 3360, QStringLiteral("Label2"), {5640, 3960});
}

frmRLCparallelo::frmRLCparallelo(State &)
    : ThreeElementWindow(
          QStringLiteral("IMPEDENZA di :  R + L + C  parallelo"), 4605, rlcParallel,
          rlcInputs({QStringLiteral("lblimp"), QStringLiteral("lblfi"), QStringLiteral("lblreattanza")}),
          2280) {
    constexpr int west = 1800, east = 4560, r = 480, l = 1140, c = 1800;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, r, c, 1080, 5280);
    d->line(west, r, 2580, r).resistor({2580, r}, {3780, r}).line(3780, r, east, r);
    drawBoxInductor(*d, {west, l}, {east, l});
    d->line(west, c, 2940, c).capacitor({2940, c}, {3420, c}).line(3420, c, east, c);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {3960, 240, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3960, 900, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {3600, 1560, 255, 255}, Looks::prompt);
    addResult(QStringLiteral("lblreattanza"), 3480);
    addResult(QStringLiteral("lblimp"), 3840);
    addResult(QStringLiteral("lblfi"), 4200);
    addButtons(3360, 0, 3960, QStringLiteral("Label2"), {5760, 120});
}

frmRLC::frmRLC(State &)
    : ThreeElementWindow(QStringLiteral("IMPEDENZA di :  R + L + C  "), 5415, rlSeriesWithC,
                         rlcInputs({QStringLiteral("lblimp"), QStringLiteral("lblfi"),
                                    QStringLiteral("lblreattanza"), QStringLiteral("lblq")}),
                         1920) {
    constexpr int west = 1200, east = 5160, upper = 600, lower = 1440;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, upper, lower, 600, 5760);
    d->line(west, upper, 1560, upper).resistor({1560, upper}, {2760, upper});
    drawBoxInductor(*d, {2760, upper}, {east, upper});
    d->line(west, lower, 2940, lower).capacitor({2940, lower}, {3420, lower}).line(3420, lower, east, lower);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("R"), {2040, 120, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("L"), {3840, 120, 255, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("C"), {3120, 1680, 255, 255}, Looks::prompt);
    addResult(QStringLiteral("lblreattanza"), 3480, 4815);
    addResult(QStringLiteral("lblimp"), 3960);
    addResult(QStringLiteral("lblfi"), 4440);
    addResult(QStringLiteral("lblq"), 4920);
    addButtons(3000, 3600, 4200, QStringLiteral("Label2"), {5640, 4800});
}

frmRLR::frmRLR(State &)
    : ThreeElementWindow(
          QStringLiteral("IMPEDENZA di :  R  L + R "), 4665, rlSeriesWithR,
          [] {
              const QStringList all = {QStringLiteral("lblimp"), QStringLiteral("lblfi"),
                                       QStringLiteral("lbll")};
              // The inductance leaves the reactance shown at the inductor.
              const QStringList notAtTheInductor = {QStringLiteral("lblimp"), QStringLiteral("lblfi")};
              return std::vector<Input>{{QStringLiteral("txtr1"), QStringLiteral("RESISTENZA R1 in Ohm"),
                                         QStringLiteral("Label1"), all},
                                        {QStringLiteral("txtl"), QStringLiteral("INDUTTANZA in uH"),
                                         QStringLiteral("Label3"), notAtTheInductor},
                                        {QStringLiteral("txtr2"), QStringLiteral("RESISTENZA R2 in Ohm"),
                                         QStringLiteral("Label4"), all},
                                        {QStringLiteral("txtf"), QStringLiteral("FREQUENZA  in MHz "),
                                         QStringLiteral("Label5"), all}};
          }(),
          2160) {
    constexpr int west = 960, east = 5400, upper = 600, lower = 1260;
    Schematic *d = newDrawing(this);
    busPair(*d, west, east, upper, lower, 480, 5880);
    d->line(west, upper, 1320, upper).resistor({1320, upper}, {2520, upper}).line(2520, upper, 3480, upper);
    drawBoxInductor(*d, {3480, upper}, {east, upper});
    d->line(west, lower, 2640, lower).resistor({2640, lower}, {3840, lower}).line(3840, lower, east, lower);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("R1"), {1680, 120, 495, 255}, Looks::prompt);
    // Centred over the inductor and as wide as the space between R1 and the
    // window's edge, so that a reactance of many digits stays on one line.
    makeLabel(this, QStringLiteral("lbll"), QStringLiteral("L"), {2640, 120, 3600, 255}, [] {
        Look centred = Looks::drawn;
        centred.align = Qt::AlignHCenter | Qt::AlignTop;
        return centred;
    }());
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("R2"), {3240, 1440, 495, 255}, Looks::prompt);
    addResult(QStringLiteral("lblimp"), 3600);
    addResult(QStringLiteral("lblfi"), 3960);
    addButtons(3360, 0, 3960, QStringLiteral("Label6"), {120, 4320});
}

void registerThreeElementWindows(FormRegistry &registry) {
    registry.add<frmRLCserie>(QStringLiteral("frmRLCserie"));
    registry.add<frmRLCparallelo>(QStringLiteral("frmRLCparallelo"));
    registry.add<frmRLC>(QStringLiteral("frmRLC"));
    registry.add<frmRLR>(QStringLiteral("frmRLR"));
}
