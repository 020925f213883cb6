#include "filters/impedance2.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/impedance2.h"
#include "filters/filters.h"
#include "filters/lcrkit.h"

namespace {
const QString oneDecimal = QStringLiteral("#,##0.#");
const QString ohm = QStringLiteral(" Ohm");
const QString degrees = QStringLiteral("  GRADI");
const QString seriesImpedance = QStringLiteral("IMPEDENZA SERIE ");
const QString parallelImpedance = QStringLiteral("IMPEDENZA PARALLELO ");
const QString seriesAngle = QStringLiteral("ANGOLO DI FASE SERIE  ");
const QString parallelAngle = QStringLiteral("ANGOLO DI FASE PARALLELO ");

// An angle rounded to the decimal shown, without showing "-0".
double shownAngle(double degrees) {
    return roundThroughMask(degrees, oneDecimal) + 0.0;
}
} // namespace

// ---------------------------------------------------------------------------

namespace {
void drawElement(Schematic &d, CircuitElement element, QPoint a, QPoint b) {
    switch (element) {
    case CircuitElement::Resistor:
        d.resistor(a, b);
        break;
    case CircuitElement::Inductor:
        drawBoxInductor(d, a, b);
        break;
    case CircuitElement::Capacitor:
        d.capacitor(a, b);
        break;
    }
}

// The two elements in series at the left, in parallel at the right.
void drawPairs(QWidget *window, CircuitElement first, CircuitElement second) {
    auto *d = new Schematic(window);
    d->pen(Colours::black);
    // Series.
    constexpr int y = 960;
    d->terminal({360, y}).line(405, y, 600, y);
    drawElement(*d, first, {600, y}, {1620, y});
    drawElement(*d, second, {1620, y}, {2700, y});
    d->line(2700, y, 2895, y).terminal({2940, y});
    // Parallel, between two bus lines.
    constexpr int upper = 660, lower = 1260, west = 3960, east = 5880;
    d->terminal({3600, y}).line(3645, y, west, y).line(west, upper, west, lower);
    d->line(east, upper, east, lower).line(east, y, 6195, y).terminal({6240, y});
    drawElement(*d, first, {west, upper}, {east, upper});
    drawElement(*d, second, {west, lower}, {east, lower});
}
} // namespace

TwoElementWindow::TwoElementWindow(const Layout &layout, QStringList resultLabels, Compute compute,
                                   QPoint moveForCoils)
    : m_compute(compute), m_moveForCoils(moveForCoils), m_results(std::move(resultLabels)) {
    design(QString::fromUtf8(layout.caption), 6690, layout.clientHeight);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CONFIGURAZIONE SERIE"), {360, 240, 2655, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("CONFIGURAZIONE PARALLELO"),
              {3600, 240, 2775, 255}, Looks::prompt);
    drawPairs(this, layout.first, layout.second);

    const Tw places[3] = {{2160, 1560, 855, 405}, {2160, 2040, 855, 405}, {5400, 1560, 855, 405}};
    const Tw prompts[3] = {{240, 1620, 1860, 255}, {240, 2100, 1860, 255}, {3240, 1620, 2100, 255}};
    for (int i = 0; i < 3; ++i) {
        makeLabel(this, QStringLiteral("Label%1").arg(3 + i), QString::fromUtf8(layout.inputs[i].prompt),
                  prompts[i], Looks::prompt);
        m_inputs[i] = makeField(this, QString::fromUtf8(layout.inputs[i].name), places[i], Looks::plainField);
    }

    int top = 2640;
    for (const QString &name : m_results) {
        if (name == QLatin1String("lblreattanza"))
            makeLabel(this, name, QString(), {3240, 2160, 3360, 255}, Looks::drawn);
        else {
            makeLabel(this, name, QString(), {240, top, 4575, 255}, Looks::drawn);
            top += 360;
        }
    }

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {5280, layout.calcolaTop, 1215, 495});
    if (layout.coilButton) {
        auto *cmdchiamabobine =
            makeButton(this, QStringLiteral("cmdchiamabobine"), QStringLiteral("Costruzione bobine"),
                       {5280, layout.bobineTop, 1215, 495}, {.family = SansSerif, .points = 6.75});
        onClick(this, cmdchiamabobine, [this] { cmdchiamabobine_Click(); });
    }
    makeExitButton(this, QStringLiteral("cmdchiudi"), {5280, layout.chiudiTop, 1215, 495},
                   layout.pictureExit ? QString() : QStringLiteral("C H I U D I"));
    makeCallSign(this, QStringLiteral("Label6"), {layout.callSignLeft, layout.callSignTop, 975, 255},
                 Looks::prompt);

    onChange(this, {m_inputs[0], m_inputs[1], m_inputs[2]}, [this] { clearResults(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void TwoElementWindow::clearResults() {
    for (const QString &name : m_results)
        if (auto *label = findChild<QLabel *>(name)) label->clear();
}

void TwoElementWindow::cmdcalcola_Click() {
    double v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = parseLeadingNumber(m_inputs[i]->text());
    const PairImpedance r = m_compute(v[0], v[1], v[2]);
    if (r.verdict == Verdict::MissingData) return refuse(m_inputs[0], MissingData);
    if (r.verdict != Verdict::Computed) return;
    writeResults(r);
}

void TwoElementWindow::write(const char *label, const QString &text) {
    findChild<QLabel *>(QString::fromLatin1(label))->setText(text);
}

void frmRC::writeResults(const PairImpedance &z) {
    write("lblimpserie", seriesImpedance + formatMask(z.series, oneDecimal) + ohm);
    write("lblimpparallelo", parallelImpedance + formatMask(z.parallel, oneDecimal) + ohm);
    write("lblfases", seriesAngle + plainText(shownAngle(z.seriesAngle)) + degrees);
    write("lblfasep", parallelAngle + plainText(shownAngle(z.parallelAngle)) + degrees);
}

void frmRL::writeResults(const PairImpedance &z) {
    write("lblimpserie", seriesImpedance + formatMask(z.series, oneDecimal) + ohm);
    write("lblimpparallelo", parallelImpedance + plainText(roundThroughMask(z.parallel, oneDecimal)) + ohm);
    write("lblfases", seriesAngle + formatMask(z.seriesAngle, oneDecimal) + degrees);
    write("lblfasep", parallelAngle + formatMask(z.parallelAngle, oneDecimal) + degrees);
}

void frmLC::writeResults(const PairImpedance &z) {
    write("lblimpserie", seriesImpedance + formatFixed(z.series, 1) + ohm);
    write("lblimpparallelo", parallelImpedance + formatFixed(z.parallel, 1) + ohm);
    write("lblfases", seriesAngle + plainText(z.seriesAngle) + degrees);
    write("lblfasep", parallelAngle + formatFixed(z.parallelAngle, 1) + degrees);
    write("lblrisonanza", QStringLiteral("LA RISONANZA E' A MHz: ") + formatFixed(z.resonance, 3));
    write("lblreattanza", QStringLiteral("Xc = ") + formatFixed(z.capacitiveReactance, 1) +
                              QStringLiteral("   Xl = ") + formatFixed(z.inductiveReactance, 1) + ohm);
}

void frmLL::writeResults(const PairImpedance &z) {
    write("lblimpserie", seriesImpedance + formatMask(z.series, oneDecimal) + ohm);
    write("lblimpparallelo", parallelImpedance + plainText(roundThroughMask(z.parallel, oneDecimal)) + ohm);
    write("lblfase", QStringLiteral("ANGOLO DI FASE 90\u00b0 "));
}

void TwoElementWindow::cmdchiamabobine_Click() {
    openCompanion(QStringLiteral("frmbobine"), m_moveForCoils, {4100, 2800}, Placing::AfterShowing);
}

frmRC::frmRC(State &)
    : TwoElementWindow(
          {"IMPEDENZA di :  RESISTENZA  +  CAPACITA'",
           4350,
           Element::Resistor,
           Element::Capacitor,
           {{"txtr", "RESISTENZA  in Ohm"}, {"txtC", "CAPACITA '   in pF"}, {"txtf", "FREQUENZA  in MHz "}},
           false,
           2520,
           0,
           3120,
           5640,
           3840,
           false},
          {"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep"}, resistanceCapacitance, {}) {}

frmRL::frmRL(State &)
    : TwoElementWindow(
          {"IMPEDENZA di :  RESISTENZA  +  INDUTTANZA",
           4350,
           Element::Resistor,
           Element::Inductor,
           {{"txtr", "RESISTENZA  in Ohm"}, {"txtl", "INDUTTANZA in uH"}, {"txtf", "FREQUENZA  in MHz "}},
           true,
           2160,
           2760,
           3360,
           5640,
           3960,
           false},
          {"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep"}, resistanceInductance, {400, 300}) {}

frmLC::frmLC(State &)
    : TwoElementWindow(
          {"IMPEDENZA di :  CAPACITA'  +  INDUTTANZA",
           4590,
           Element::Capacitor,
           Element::Inductor,
           {{"txtC", "CAPACITA' in pF"}, {"txtl", "INDUTTANZA in uH"}, {"txtf", "FREQUENZA  in MHz "}},
           true,
           2520,
           3120,
           3720,
           5640,
           4320,
           false},
          {"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep", "lblreattanza", "lblrisonanza"},
          capacitanceInductance, {180, 180}) {}

frmLL::frmLL(State &)
    : TwoElementWindow({"IMPEDENZA di :  INDUTTANZA  +  INDUTTANZA",
                        4080,
                        Element::Inductor,
                        Element::Inductor,
                        {{"txtl1", "uH prima induttanza "},
                         {"txtl2", "uH seconda induttanza "},
                         {"txtf", "frequenza in MHz "}},
                        true,
                        2160,
                        2760,
                        3360,
                        120,
                        3720,
                        true},
                       {"lblimpserie", "lblimpparallelo", "lblfase"}, twoInductances, {400, 300}) {}

void registerTwoElementWindows(FormRegistry &registry) {
    registry.add<frmRC>(QStringLiteral("frmRC"));
    registry.add<frmRL>(QStringLiteral("frmRL"));
    registry.add<frmLC>(QStringLiteral("frmLC"));
    registry.add<frmLL>(QStringLiteral("frmLL"));
}
