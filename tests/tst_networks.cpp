// Every window that designs a filter or a resonant circuit, checked as a
// builder would check it: the values read back from the window's labels as a
// user copies them (Italian digits, with their units), put into the circuit the
// window draws, between the loads it names, and the network asked to do what
// the window promises. A rounding that spoils a design shows as much as a
// wrong formula does. A new window that designs a network gets a row here
// (matching networks, pads and traps have theirs in tst_matchingnetworks).
#include "circuitmodel.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {
using circuit::capacitor;
using circuit::cascade;
using circuit::crossing;
using circuit::deepestPoint;
using circuit::inductor;
using circuit::inParallel;
using circuit::parallel;
using circuit::resistor;
using circuit::series;
using circuit::seriesArm;
using circuit::shuntArm;
using circuit::swr;
using circuit::TwoPort;

// Half power: the "3 dB" of a cut-off.
const double HalfPowerDb = 10 * std::log10(2.0);
// A band passes where it is no more than half power down, give or take what a
// shift of an edge by a thousandth (pi taken as 3.14) makes of a steep skirt.
const double BandEdgeDb = HalfPowerDb + 0.1;

// A value as a user reads it off the window, in henries, farads, ohms or
// hertz, and how far the design behind it may lie: half a unit of its last
// digit (nothing for a value the user typed).
struct Shown {
    double value = 0, halfStep = 0;
};

double unitScale(const QString &unit) {
    static const QHash<QString, double> scales = {
        {QStringLiteral("\u00b5H"), 1e-6},
        {QStringLiteral("microH"), 1e-6},
        {QStringLiteral("microHENRY"), 1e-6},
        {QStringLiteral("mH"), 1e-3},
        {QStringLiteral("pF"), 1e-12},
        {QStringLiteral("picoFARAD"), 1e-12},
        {QStringLiteral("nF"), 1e-9},
        {QStringLiteral("\u00b5F"), 1e-6},
        {QStringLiteral("Kohm"), 1e3},
        {QStringLiteral("OHM"), 1},
        {QStringLiteral("MHz"), 1e6},
        {QStringLiteral("Mhz"), 1e6},
        {QStringLiteral("Khz"), 1e3},
        {QStringLiteral("kHz"), 1e3},
        {QStringLiteral("Hz"), 1},
    };
    // A unit the table does not know fails the row that reads it, and the
    // program goes on to its other rows.
    if (!scales.contains(unit)) {
        QTest::qFail(qPrintable(QStringLiteral("no scale for the unit %1").arg(unit)), __FILE__, __LINE__);
        return std::numeric_limits<double>::quiet_NaN();
    }
    return scales.value(unit);
}

// "name:unit" or "name:unit:n", the n-th number of the text (from 0). A field
// is read as typed, with the point; a label as shown, "." grouping and ","
// decimals, and where it names a unit it must be this one.
Shown read(QWidget *w, const QString &where) {
    const QStringList fields = where.split(QLatin1Char(':'));
    const QString name = fields.value(0), unit = fields.value(1);
    const int index = fields.value(2, QStringLiteral("0")).toInt();
    const double scale = unitScale(unit);
    if (auto *typed = w->findChild<QLineEdit *>(name)) return {typed->text().toDouble() * scale, 0};
    const QString text = labelText(w, name);
    static const QRegularExpression letters(QStringLiteral("[A-Za-z\u00b5]"));
    if (text.contains(letters) && !text.contains(unit))
        QTest::qFail(qPrintable(QStringLiteral("%1 shows \"%2\", not in %3").arg(name, text, unit)), __FILE__,
                     __LINE__);
    const ShownNumber shown = shownNumberOf(w, name, index);
    return {shown.value * scale, shown.halfStep * scale};
}

// The deepest point of a notch, sought between two frequencies, against the
// frequency it is for: within 2 %, its figures told either way.
void checkNotchAt(const QString &what, const std::function<double(double)> &response, double target,
                  double from, double to) {
    const double deepest = deepestPoint(response, from, to);
    const QString seen = QStringLiteral("%1: deepest %2 Hz (%3 dB) for %4 Hz, %5 %")
                             .arg(what)
                             .arg(deepest, 0, 'f', 2)
                             .arg(response(deepest), 0, 'f', 1)
                             .arg(target, 0, 'f', 2)
                             .arg(100 * (deepest / target - 1), 0, 'f', 2);
    qInfo("%s", qPrintable(seen));
    QVERIFY2(std::abs(deepest / target - 1) <= 0.02, qPrintable(seen));
}

Form *afterStepsText(const QString &window, const QString &steps) {
    Form *w = reopen(window);
    takeSteps(w, steps.split(QLatin1Char(';')));
    return w;
}

// A network built from its parts' values, in the order of a list.
using Builder = std::function<TwoPort(const std::vector<double> &, double hz)>;

// The lowest and highest a measure takes with every part anywhere within half
// a unit of its last shown digit: the corners of that box.
std::pair<double, double> spanOverRounding(const std::vector<Shown> &parts, const Builder &build, double hz,
                                           const std::function<double(const TwoPort &)> &measure) {
    double low = INFINITY, high = -INFINITY;
    const size_t corners = size_t(1) << parts.size();
    for (size_t k = 0; k < corners; ++k) {
        std::vector<double> v;
        for (size_t i = 0; i < parts.size(); ++i)
            v.push_back(parts[i].value + ((k >> i & 1) ? parts[i].halfStep : -parts[i].halfStep));
        const double m = measure(build(v, hz));
        low = std::min(low, m), high = std::max(high, m);
    }
    return {low, high};
}

std::vector<double> shownValues(const std::vector<Shown> &parts) {
    std::vector<double> v;
    for (const Shown &p : parts)
        v.push_back(p.value);
    return v;
}

QString figures(const std::vector<std::pair<double, double>> &pointsDb) {
    QStringList out;
    for (const auto &[hz, db] : pointsDb)
        out << QStringLiteral("%1 MHz %2 dB").arg(hz / 1e6, 0, 'g', 6).arg(db, 0, 'f', 2);
    return out.join(QStringLiteral(", "));
}

// A band-pass design as a user types it: the impedance and the two edges,
// each with the digits it was typed with.
struct TypedBandPass {
    double ohms, f1, f2;
};
QString typedText(double value) {
    return QString::number(value, 'g', 15);
}

// Band-pass designs drawn over the range the window answers without a
// warning: impedances from 1 to 1000 ohm (whole or with a decimal), centres
// from 0,1 to 1000 MHz, Q from 0,5 to 10, the edges typed with none to three
// decimals. The draw is the raw output of a generator of fixed seed, so
// every run types the same designs, each named by what it types.
std::vector<std::pair<QString, TypedBandPass>> drawnBandPasses(size_t count) {
    std::mt19937 draw(20250611);
    const auto uniform = [&draw] { return (double(draw()) + 0.5) / 4294967296.0; };
    const auto logUniform = [&](double from, double to) { return from * std::pow(to / from, uniform()); };
    const auto typed = [](double value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(value * scale) / scale;
    };
    std::vector<std::pair<QString, TypedBandPass>> designs;
    while (designs.size() < count) {
        const double ohms = typed(logUniform(1, 1000), int(uniform() * 2));
        const double centre = logUniform(0.1, 1000), bw = centre / logUniform(0.5, 10);
        const int decimals = int(uniform() * 4);
        const double f1 = typed(std::sqrt(bw * bw / 4 + centre * centre) - bw / 2, decimals);
        const double f2 = typed(f1 + bw, decimals);
        if (!(ohms > 0 && f1 > 0 && f2 > f1)) continue;
        const double q = std::sqrt(f1 * f2) / (f2 - f1);
        if (q < 0.4 || std::round(1000 * q) / 1000 > 10) continue;
        designs.push_back({QStringLiteral("drawn %1: %2 ohm %3-%4 MHz, Q %5")
                               .arg(designs.size() + 1, 2, 10, QLatin1Char('0'))
                               .arg(typedText(ohms), typedText(f1), typedText(f2))
                               .arg(q, 0, 'f', 2),
                           {ohms, f1, f2}});
    }
    return designs;
}

// The constant-k cells as each window draws them.
TwoPort lowPassPi(double l, double c, double hz) {
    return cascade({shuntArm(capacitor(c, hz)), seriesArm(inductor(l, hz)), shuntArm(capacitor(c, hz))});
}
TwoPort lowPassT(double l, double c, double hz) {
    return cascade({seriesArm(inductor(l, hz)), shuntArm(capacitor(c, hz)), seriesArm(inductor(l, hz))});
}
TwoPort highPassPi(double l, double c, double hz) {
    return cascade({shuntArm(inductor(l, hz)), seriesArm(capacitor(c, hz)), shuntArm(inductor(l, hz))});
}
TwoPort highPassT(double l, double c, double hz) {
    return cascade({seriesArm(capacitor(c, hz)), shuntArm(inductor(l, hz)), seriesArm(capacitor(c, hz))});
}

// A cell window's design: the section chosen, the cut-off and the impedance
// typed, the two values read back, and the cell they make.
struct Cell {
    std::vector<Shown> parts; // L, C
    Builder network;
    double ohms = 0, hz = 0;
};
// Opened afresh, or (`asOpened`) in the window as another opened it.
Cell designCell(const QString &window, bool pi, double ohms, double megahertz, bool asOpened = false) {
    const QString steps = QStringLiteral("%1;txtfrequenza=%2;txtimpedenza=%3;cmdcalcola")
                              .arg(pi ? "Image1" : "Image2")
                              .arg(megahertz)
                              .arg(ohms);
    Form *w = asOpened ? FormRegistry::instance().openInstance(window) : afterStepsText(window, steps);
    if (asOpened) takeSteps(w, steps.split(QLatin1Char(';')));
    const bool lowPass = window == QLatin1String("frmpassabasso");
    Cell cell{{read(w, "lblinduttanza:microHENRY:0"), read(w, "lblcapacità:picoFARAD:0")},
              {},
              ohms,
              megahertz * 1e6};
    auto *shape = lowPass ? (pi ? lowPassPi : lowPassT) : (pi ? highPassPi : highPassT);
    cell.network = [shape](const std::vector<double> &v, double hz) { return shape(v[0], v[1], hz); };
    return cell;
}

// The response of a resonant check: a series L-C across a line, whose
// deepest point is where the two resonate.
double resonance(double henries, double farads, double near) {
    const auto through = [&](double hz) {
        return cascade({shuntArm(series(inductor(henries, hz), capacitor(farads, hz)))})
            .transducerGainDb(50, 50);
    };
    return deepestPoint(through, near / 2, near * 2);
}

} // namespace

class TestNetworks : public WindowTestCase {
    Q_OBJECT

  private slots:
    // The constant-k cells between the impedance typed at both ends, built
    // from the values shown: half power at the cut-off within half a
    // decibel, flat an octave inside it and well down an octave beyond it
    // (18 dB by theory).
    void constantKCells_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("pi");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("megahertz");
        const auto row = [](const char *name, const char *window, bool pi, double ohms, double mhz) {
            QTest::newRow(name) << QString::fromLatin1(window) << pi << ohms << mhz;
        };
        row("low-pass pi 50 ohm 1 MHz", "frmpassabasso", true, 50, 1);
        row("low-pass T 50 ohm 7 MHz", "frmpassabasso", false, 50, 7);
        row("low-pass pi 50 ohm 30 MHz", "frmpassabasso", true, 50, 30);
        row("low-pass pi 50 ohm 151 MHz", "frmpassabasso", true, 50, 151);
        row("low-pass pi 50 ohm 150 MHz", "frmpassabasso", true, 50, 150);
        row("low-pass T 50 ohm 150 MHz", "frmpassabasso", false, 50, 150);
        row("low-pass T 600 ohm 0.1 MHz", "frmpassabasso", false, 600, 0.1);
        row("high-pass pi 50 ohm 7 MHz", "frmpassaalto", true, 50, 7);
        row("high-pass T 50 ohm 14 MHz", "frmpassaalto", false, 50, 14);
        row("high-pass pi 75 ohm 1.8 MHz", "frmpassaalto", true, 75, 1.8);
        row("high-pass T 50 ohm 144 MHz", "frmpassaalto", false, 50, 144);
        row("high-pass pi 50 ohm 430 MHz", "frmpassaalto", true, 50, 430);
    }
    void constantKCells() {
        QFETCH(QString, window);
        QFETCH(bool, pi);
        QFETCH(double, ohms);
        QFETCH(double, megahertz);
        const Cell cell = designCell(window, pi, ohms, megahertz);
        const bool lowPass = window == QLatin1String("frmpassabasso");
        const auto loss = [&](const TwoPort &n) { return -n.transducerGainDb(ohms, ohms); };
        const double fc = cell.hz, inside = lowPass ? fc / 2 : fc * 2, beyond = lowPass ? fc * 2 : fc / 2;
        const std::vector<double> v = shownValues(cell.parts);
        const double atCutOff = loss(cell.network(v, fc)), atInside = loss(cell.network(v, inside)),
                     atBeyond = loss(cell.network(v, beyond));
        const double halfPower = crossing([&](double hz) { return -loss(cell.network(v, hz)); }, -HalfPowerDb,
                                          fc / 1.25, fc * 1.25);
        const QString seen = QStringLiteral("L %1 uH, C %2 pF: %3; half power at %4 MHz")
                                 .arg(v[0] * 1e6)
                                 .arg(v[1] * 1e12)
                                 .arg(figures({{inside, -atInside}, {fc, -atCutOff}, {beyond, -atBeyond}}))
                                 .arg(halfPower / 1e6, 0, 'g', 6);
        qInfo("%s", qPrintable(seen));
        // Half power at the cut-off typed, either way: a cell too high is as
        // wrong as one too low. Three digits put it within a few parts in a
        // thousand; two let it wander by per cent.
        QVERIFY2(std::abs(atCutOff - HalfPowerDb) <= 0.5, qPrintable(seen));
        QVERIFY2(std::abs(halfPower / fc - 1) <= 0.01, qPrintable(seen));
        QVERIFY2(atInside <= 0.5, qPrintable(seen));
        QVERIFY2(atBeyond >= 17, qPrintable(seen));
    }

    // The coil bridged by C1 between a shunt C2 at each end, between the
    // impedance typed: flat up to the cut-off, its notch (where L and C1
    // resonate) above it.
    void bridgedLowPass_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("megahertz");
        QTest::newRow("50 ohm 7 MHz") << 50.0 << 7.0;
        QTest::newRow("75 ohm 3.5 MHz") << 75.0 << 3.5;
        QTest::newRow("50 ohm 30 MHz") << 50.0 << 30.0;
        QTest::newRow("50 ohm 1.8 MHz") << 50.0 << 1.8;
        QTest::newRow("600 ohm 0.1 MHz") << 600.0 << 0.1;
    }
    void bridgedLowPass() {
        QFETCH(double, ohms);
        QFETCH(double, megahertz);
        Form *w = afterStepsText(
            "frmpassabasso2", QStringLiteral("txtimpedenza=%1;txtf=%2;cmdcalcola").arg(ohms).arg(megahertz));
        const double l = read(w, "lbll:\u00b5H").value, c1 = read(w, "lblc1:pF").value,
                     c2a = read(w, "lblc2a:pF").value, c2b = read(w, "lblc2b:pF").value;
        const auto section = [&](double hz) {
            return cascade({shuntArm(capacitor(c2a, hz)),
                            seriesArm(parallel(inductor(l, hz), capacitor(c1, hz))),
                            shuntArm(capacitor(c2b, hz))});
        };
        const auto gain = [&](double hz) { return section(hz).transducerGainDb(ohms, ohms); };
        const double fc = megahertz * 1e6;
        std::vector<std::pair<double, double>> points;
        double worstInBand = 0;
        for (const double k : {0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
            points.push_back({k * fc, gain(k * fc)});
            worstInBand = std::min(worstInBand, points.back().second);
        }
        const double notch = deepestPoint(gain, fc, 4 * fc);
        const QString seen =
            QStringLiteral("L %1 uH, C1 %2 pF, C2 %3 pF: %4; SWR %5 at the cut-off; notch %6 MHz "
                           "(%7 dB); %8 dB at twice the cut-off")
                .arg(l * 1e6)
                .arg(c1 * 1e12)
                .arg(c2a * 1e12)
                .arg(figures(points))
                .arg(swr(section(fc).inputImpedance(ohms), ohms), 0, 'f', 2)
                .arg(notch / 1e6, 0, 'f', 3)
                .arg(gain(notch), 0, 'f', 1)
                .arg(gain(2 * fc), 0, 'f', 1);
        qInfo("%s", qPrintable(seen));
        QVERIFY2(worstInBand >= -0.5, qPrintable(seen));
        QVERIFY2(notch > 1.05 * fc && gain(notch) < -40, qPrintable(seen));
    }

    // The three-pole band-pass in both drawings, between the impedance typed:
    // built from the values shown, the band between the edges passes (half
    // power at worst, at the edges, and at the edges half power within half
    // a decibel either way), the centre matches the impedance within an SWR
    // of 1,05, and outside the band the stopband falls away from each edge,
    // well down where a low-pass would be an octave beyond its cut-off.
    // Above a Q of 10 the window warns that the band is too narrow for its
    // frequency, and its parts show the more digits.
    void threePoleBandPass_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::newRow("50 ohm 3.5-3.8 MHz, Q 12") << 50.0 << 3.5 << 3.8;
        QTest::newRow("50 ohm 7-7.7 MHz, Q 10.5") << 50.0 << 7.0 << 7.7;
        QTest::newRow("75 ohm 1.8-2.5 MHz") << 75.0 << 1.8 << 2.5;
        QTest::newRow("50 ohm 10-30 MHz") << 50.0 << 10.0 << 30.0;
        QTest::newRow("50 ohm 144-160 MHz") << 50.0 << 144.0 << 160.0;
        QTest::newRow("50 ohm 24-27 MHz") << 50.0 << 24.0 << 27.0;
        QTest::newRow("50 ohm 5-9 MHz") << 50.0 << 5.0 << 9.0;
        QTest::newRow("50 ohm 14-14.35 MHz, Q 40") << 50.0 << 14.0 << 14.35;
        QTest::newRow("50 ohm 144-146 MHz, Q 72") << 50.0 << 144.0 << 146.0;
        QTest::newRow("50 ohm 3.15-3.25 MHz, Q 32") << 50.0 << 3.15 << 3.25;
        QTest::newRow("50 ohm 3.3-3.35 MHz, Q 66") << 50.0 << 3.3 << 3.35;
        // Halves and doubles whose last digit is a 0, read as the values they
        // are: 2 x 53,050 uH, 205,80 pF and 2 x 0,51450 uH.
        QTest::newRow("50 ohm 1.45-1.6 MHz, Q 10.2") << 50.0 << 1.45 << 1.6;
        // Parts at the digits of the filter's Q (10,1 uH and 10,1 pF for
        // 14,93-16,5 MHz) left an SWR of 1,21 at the centre and the edges at
        // 3,6 and 2,4 dB; 1,20 for 12,93-14,32 MHz, and 1,17 above the
        // warning for 147,93-149,47 MHz.
        QTest::newRow("50 ohm 14.93-16.5 MHz, Q 9.997") << 50.0 << 14.93 << 16.5;
        QTest::newRow("50 ohm 12.93-14.32 MHz, Q 9.8") << 50.0 << 12.93 << 14.32;
        QTest::newRow("50 ohm 147.93-149.47 MHz, Q 97") << 50.0 << 147.93 << 149.47;
        // At the digits of twice the filter's Q, the Q each part stands at,
        // the four roundings of a form still add up: SWR 1,075 (0,103 uH and
        // 10,6 pF) and 1,085 (1,08 uH).
        QTest::newRow("916.8 ohm 137.345-170.216 MHz, Q 4.7") << 916.8 << 137.345 << 170.216;
        QTest::newRow("3 ohm 4-4.888 MHz, Q 5") << 3.0 << 4.0 << 4.888;
        for (const auto &[name, typed] : drawnBandPasses(40))
            QTest::newRow(qPrintable(name)) << typed.ohms << typed.f1 << typed.f2;
    }
    void threePoleBandPass() {
        QFETCH(double, ohms);
        QFETCH(double, f1);
        QFETCH(double, f2);
        Form *w = afterStepsText("frmpassabandakcostante",
                                 QStringLiteral("txtimpedenza=%1;txtf1=%2;txtf2=%3;cmdcalcola")
                                     .arg(typedText(ohms), typedText(f1), typedText(f2)));
        // The warning follows the Q shown, the centre over the bandwidth to
        // three decimals.
        QCOMPARE(labelText(w, "lblfattoreq").isEmpty(),
                 std::round(1000 * std::sqrt(f1 * f2) / (f2 - f1)) / 1000 <= 10);
        // The centre stated is the one the resonators tune to, sqrt(f1 f2),
        // not the mean of the edges.
        const Shown centre = read(w, "lblfc:MHz");
        QVERIFY2(std::abs(centre.value - std::sqrt(f1 * f2) * 1e6) <= centre.halfStep * 1.000001,
                 qPrintable(labelText(w, "lblfc")));
        // Pi: a shunt C2/2 with 2 L2 at each end, the series L1 and C1 between.
        const std::vector<Shown> piParts{read(w, "lblc2a:pF"), read(w, "lbll2a:\u00b5H:1"),
                                         read(w, "lblc1:pF"), read(w, "lbll1:\u00b5H")};
        const Builder pi = [](const std::vector<double> &v, double hz) {
            const TwoPort end = shuntArm(parallel(capacitor(v[0], hz), inductor(v[1], hz)));
            return cascade({end, seriesArm(series(capacitor(v[2], hz), inductor(v[3], hz))), end});
        };
        // T: C1a and one of the L1/2 pair in each series arm, C2 with L2 from their junction.
        const std::vector<Shown> tParts{read(w, "lblc1a:pF"), read(w, "lbll1a:\u00b5H:1"),
                                        read(w, "lblc2:pF"), read(w, "lbll2:\u00b5H")};
        const Builder t = [](const std::vector<double> &v, double hz) {
            const TwoPort arm = seriesArm(series(capacitor(v[0], hz), inductor(v[1], hz)));
            return cascade({arm, shuntArm(parallel(capacitor(v[2], hz), inductor(v[3], hz))), arm});
        };
        const auto loss = [&](const TwoPort &n) { return -n.transducerGainDb(ohms, ohms); };
        // Where a low-pass prototype would be 1, 1.5, 2, 3 and 4 times its cut-off.
        const double f0 = std::sqrt(f1 * f2) * 1e6, bw = (f2 - f1) * 1e6;
        const auto outside = [&](double times, int side) {
            const double half = times * bw / 2;
            return std::sqrt(half * half + f0 * f0) + side * half;
        };
        QStringList seen;
        bool bandPasses = true, stopbandFalls = true, edgesAtHalfPower = true, centreMatched = true;
        for (const auto &[form, parts, build] : {std::tuple{"pi", piParts, pi}, std::tuple{"T", tParts, t}}) {
            const std::vector<double> v = shownValues(parts);
            std::vector<std::pair<double, double>> band;
            double worst = 0;
            for (int i = 0; i <= 10; ++i) {
                const double hz = f1 * 1e6 * std::pow(f2 / f1, i / 10.0);
                band.push_back({hz, -loss(build(v, hz))});
                worst = std::max(worst, -band.back().second);
            }
            std::vector<std::pair<double, double>> stop;
            for (const int side : {-1, 1})
                for (const double times : {1.0, 1.5, 2.0, 3.0, 4.0})
                    stop.push_back({outside(times, side), -loss(build(v, outside(times, side)))});
            const double lowerEdge = loss(build(v, f1 * 1e6)), upperEdge = loss(build(v, f2 * 1e6));
            const double centreSwr = swr(build(v, f0).inputImpedance(ohms), ohms);
            seen << QStringLiteral(
                        "%1: band %2; outside %3; worst in band %4 dB; edges %5 and %6 dB; SWR %7 at "
                        "the centre")
                        .arg(form, figures(band), figures(stop))
                        .arg(-worst, 0, 'f', 2)
                        .arg(-lowerEdge, 0, 'f', 2)
                        .arg(-upperEdge, 0, 'f', 2)
                        .arg(centreSwr, 0, 'f', 4);
            qInfo("%s", qPrintable(seen.last()));
            // Half power at the edges within half a decibel, as a constant-k cell's cut-off.
            bandPasses = bandPasses && worst <= HalfPowerDb + 0.5;
            edgesAtHalfPower = edgesAtHalfPower && std::abs(lowerEdge - HalfPowerDb) <= 0.5 &&
                               std::abs(upperEdge - HalfPowerDb) <= 0.5;
            centreMatched = centreMatched && centreSwr <= 1.05;
            for (const size_t from : {size_t(0), size_t(5)}) {
                for (size_t i = from + 1; i < from + 5; ++i)
                    stopbandFalls = stopbandFalls && stop[i].second < stop[i - 1].second;
                stopbandFalls = stopbandFalls && stop[from + 2].second <= -15;
            }
        }
        QVERIFY2(stopbandFalls, qPrintable(seen.join('\n')));
        QVERIFY2(bandPasses, qPrintable(seen.join('\n')));
        QVERIFY2(edgesAtHalfPower, qPrintable(seen.join('\n')));
        QVERIFY2(centreMatched, qPrintable(seen.join('\n')));
    }

    // The band-pass note hands over to a high-pass cell at the lower edge and
    // a low-pass cell at the upper one, the two in cascade between the
    // impedance typed: the band passes, and outside it the stopband falls.
    // Close together the cells load each other and miss the edges typed: the
    // second cell's window says so, and says nothing where the band is met.
    void bandPassFromCells_data() {
        QTest::addColumn<bool>("pi");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::newRow("pi cells 50 ohm 3.5-30 MHz") << true << 50.0 << 3.5 << 30.0;
        QTest::newRow("T cells 75 ohm 1.8-7.2 MHz") << false << 75.0 << 1.8 << 7.2;
        QTest::newRow("pi cells 50 ohm 6.9-7.4 MHz, too narrow") << true << 50.0 << 6.9 << 7.4;
        QTest::newRow("T cells 50 ohm 7-14 MHz") << false << 50.0 << 7.0 << 14.0;
        QTest::newRow("T cells 50 ohm 14-15 MHz, too narrow") << false << 50.0 << 14.0 << 15.0;
    }
    void bandPassFromCells() {
        QFETCH(bool, pi);
        QFETCH(double, ohms);
        QFETCH(double, f1);
        QFETCH(double, f2);
        afterStepsText("frmpassabanda", "Command2");
        QVERIFY(FormRegistry::instance().openInstance("frmpassaalto"));
        const Cell high = designCell("frmpassaalto", pi, ohms, f1, true);
        afterStepsText("frmpassabanda", "Command1");
        QVERIFY(FormRegistry::instance().openInstance("frmpassabasso"));
        const Cell low = designCell("frmpassabasso", pi, ohms, f2, true);
        const QString note = labelText(FormRegistry::instance().openInstance("frmpassabasso"), "lblnota");
        std::vector<Shown> parts = high.parts;
        parts.insert(parts.end(), low.parts.begin(), low.parts.end());
        const Builder both = [&](const std::vector<double> &v, double hz) {
            return high.network({v[0], v[1]}, hz).then(low.network({v[2], v[3]}, hz));
        };
        const auto loss = [&](const TwoPort &n) { return -n.transducerGainDb(ohms, ohms); };
        const std::vector<double> v = shownValues(parts);
        const double atLower = loss(both(v, f1 * 1e6)), atUpper = loss(both(v, f2 * 1e6));
        const bool missed = std::abs(atLower - HalfPowerDb) > 0.5 || std::abs(atUpper - HalfPowerDb) > 0.5;
        const QString edges = QStringLiteral("%1 dB at %2 MHz, %3 dB at %4 MHz; the note reads \"%5\"")
                                  .arg(-atLower, 0, 'f', 2)
                                  .arg(f1)
                                  .arg(-atUpper, 0, 'f', 2)
                                  .arg(f2)
                                  .arg(note);
        qInfo("%s", qPrintable(edges));
        QCOMPARE(note.startsWith(QLatin1String("BANDA TROPPO STRETTA")), missed);
        if (missed) return;
        std::vector<std::pair<double, double>> band, stop;
        double worstBest = 0;
        for (int i = 0; i <= 10; ++i) {
            const double hz = f1 * 1e6 * std::pow(f2 / f1, i / 10.0);
            band.push_back({hz, -loss(both(v, hz))});
            worstBest = std::max(worstBest, spanOverRounding(parts, both, hz, loss).first);
        }
        for (const double hz : {f1 / 1.5, f1 / 2, f1 / 3, f2 * 1.5, f2 * 2, f2 * 3})
            stop.push_back({hz * 1e6, -loss(both(v, hz * 1e6))});
        const QString seen = QStringLiteral("band %1; outside %2; worst in band within the rounding %3 dB")
                                 .arg(figures(band), figures(stop))
                                 .arg(-worstBest, 0, 'f', 2);
        qInfo("%s", qPrintable(seen));
        QVERIFY2(worstBest <= BandEdgeDb, qPrintable(seen));
        for (const int from : {0, 3}) {
            QVERIFY2(stop[from + 1].second < stop[from].second &&
                         stop[from + 2].second < stop[from + 1].second,
                     qPrintable(seen));
            QVERIFY2(stop[from + 1].second <= -15, qPrintable(seen));
        }
    }

    // The constant-k notches, T and pi, between the impedance typed, built
    // from the values shown: half power at each edge typed, within a
    // decibel, and the centre the edges name, sqrt(f1 f2), at least 20 dB
    // down.
    void lcNotches_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("hertzPerUnit");
        QTest::newRow("i.f. 50 ohm 450-460 kHz") << "frmnotchaf" << 50.0 << 450.0 << 460.0 << 1e3;
        QTest::newRow("i.f. 600 ohm 100-120 kHz") << "frmnotchaf" << 600.0 << 100.0 << 120.0 << 1e3;
        QTest::newRow("i.f. 75 ohm 10.6-10.8 MHz") << "frmnotchaf" << 75.0 << 10600.0 << 10800.0 << 1e3;
        QTest::newRow("i.f. 50 ohm 21.35-21.45 MHz") << "frmnotchaf" << 50.0 << 21350.0 << 21450.0 << 1e3;
        QTest::newRow("i.f. 50 ohm 455-465 kHz") << "frmnotchaf" << 50.0 << 455.0 << 465.0 << 1e3;
        QTest::newRow("i.f. 50 ohm 10.69-10.71 MHz") << "frmnotchaf" << 50.0 << 10690.0 << 10710.0 << 1e3;
        QTest::newRow("audio 600 ohm 900-1100 Hz") << "frmnotchbf" << 600.0 << 900.0 << 1100.0 << 1.0;
        QTest::newRow("audio 50 ohm 45-55 Hz") << "frmnotchbf" << 50.0 << 45.0 << 55.0 << 1.0;
        QTest::newRow("audio 600 ohm 3-4 kHz") << "frmnotchbf" << 600.0 << 3000.0 << 4000.0 << 1.0;
    }
    void lcNotches() {
        QFETCH(QString, window);
        QFETCH(double, ohms);
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(double, hertzPerUnit);
        Form *w = afterStepsText(
            window, QStringLiteral("txtr=%1;txtf1=%2;txtf2=%3;cmdcalcola").arg(ohms).arg(f1).arg(f2));
        const bool audio = window == QLatin1String("frmnotchbf");
        const QString farads = audio ? "\u00b5F" : "pF", shuntCoil = audio ? "mH" : "\u00b5H";
        // T: each series arm L1/2 with 2 C1 across it; C2 and L2 in series to ground.
        const double tl = read(w, "lbltl1:\u00b5H").value, tca = read(w, "lbltc1_0:" + farads).value,
                     tcb = read(w, "lbltc1_1:" + farads).value, tc2 = read(w, "lbltc2:pF").value,
                     tl2 = read(w, "lbltl2:" + shuntCoil).value;
        const auto tForm = [&](double hz) {
            return cascade({seriesArm(parallel(inductor(tl, hz), capacitor(tca, hz))),
                            shuntArm(series(capacitor(tc2, hz), inductor(tl2, hz))),
                            seriesArm(parallel(inductor(tl, hz), capacitor(tcb, hz)))})
                .transducerGainDb(ohms, ohms);
        };
        // Pi: L1 with C1 across it in the line; at each end C2/2 and 2 L2 in series to ground.
        const QString pairs = audio ? "" : "_0";
        const double pl = read(w, "lblpl1:\u00b5H").value, pc = read(w, "lblpc1:" + farads).value,
                     pc2 = read(w, "lblpc2" + pairs + ":pF").value,
                     pl2 = read(w, "lblpl2" + pairs + ":" + shuntCoil).value;
        const auto piForm = [&](double hz) {
            const TwoPort end = shuntArm(series(capacitor(pc2, hz), inductor(pl2, hz)));
            return cascade({end, seriesArm(parallel(inductor(pl, hz), capacitor(pc, hz))), end})
                .transducerGainDb(ohms, ohms);
        };
        const double lower = f1 * hertzPerUnit, upper = f2 * hertzPerUnit, centre = std::sqrt(lower * upper);
        for (const auto &[form, response] :
             {std::pair<const char *, std::function<double(double)>>{"T", tForm}, {"pi", piForm}}) {
            const QString seen = QStringLiteral("%1: %2 dB at %3 Hz, %4 dB at the centre, %5 dB at %6 Hz")
                                     .arg(QString::fromLatin1(form))
                                     .arg(response(lower), 0, 'f', 2)
                                     .arg(lower)
                                     .arg(response(centre), 0, 'f', 1)
                                     .arg(response(upper), 0, 'f', 2)
                                     .arg(upper);
            qInfo("%s", qPrintable(seen));
            QVERIFY2(std::abs(response(lower) + HalfPowerDb) <= 1, qPrintable(seen));
            QVERIFY2(std::abs(response(upper) + HalfPowerDb) <= 1, qPrintable(seen));
            QVERIFY2(response(centre) <= -20, qPrintable(seen));
        }
    }

    // The RC twin-T, fed from a stiff source into a light load, as such a
    // notch is used: the deepest point within 2 % of the frequency typed (or
    // the one the window writes back when it clamps it).
    void twinT_data() {
        QTest::addColumn<QString>("typed");
        for (const char *f : {"1000", "50", "10", "7350", "49999", "100000", "200000"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void twinT() {
        QFETCH(QString, typed);
        Form *w = afterStepsText("frmfiltronotch", "txtfrequenza=" + typed + ";cmdcalcola");
        const double f = field(w, "txtfrequenza")->text().toDouble();
        const double r2 = read(w, "lblr2:Kohm").value, r3 = read(w, "lblr3:Kohm").value,
                     r1 = read(w, "lblr1:Kohm").value, c1 = read(w, "lblc1:nF").value,
                     c2 = read(w, "lblc2:nF").value, c3 = read(w, "lblc3:nF").value;
        const auto response = [&](double hz) {
            const TwoPort resistive = cascade({seriesArm(resistor(r2, hz)),
                                               shuntArm(parallel(capacitor(c1, hz), capacitor(c1, hz))),
                                               seriesArm(resistor(r3, hz))});
            const TwoPort capacitive =
                cascade({seriesArm(capacitor(c2, hz)), shuntArm(parallel(resistor(r1, hz), resistor(r1, hz))),
                         seriesArm(capacitor(c3, hz))});
            return inParallel(resistive, capacitive).insertionGainDb(0, 1e12);
        };
        checkNotchAt(QStringLiteral("R %1 kohm, C %2 nF").arg(r1 / 1e3).arg(c1 * 1e9), response, f, f / 4,
                     f * 4);
    }

    // The RC cells, fed from a stiff source into a light load: half power at
    // the frequency typed (or the one the window writes back), within 1 %.
    void rcCells_data() {
        QTest::addColumn<QString>("typed");
        for (const char *f : {"1000", "50", "10", "3000", "49999", "100000", "200000"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void rcCells() {
        QFETCH(QString, typed);
        Form *w = afterStepsText("frmfiltriBF", "txtfrequenza=" + typed + ";cmdcalcola");
        const double f = field(w, "txtfrequenza")->text().toDouble();
        const double c1 = read(w, "lblC1:nF").value, r1 = read(w, "lblR1:Kohm").value,
                     r2 = read(w, "lblR2:Kohm").value, c2 = read(w, "lblC2:nF").value;
        const auto highPass = [&](double hz) {
            return cascade({seriesArm(capacitor(c1, hz)), shuntArm(resistor(r1, hz))})
                .insertionGainDb(0, 1e12);
        };
        const auto lowPass = [&](double hz) {
            return cascade({seriesArm(resistor(r2, hz)), shuntArm(capacitor(c2, hz))})
                .insertionGainDb(0, 1e12);
        };
        const double highCorner = crossing(highPass, -HalfPowerDb, f / 10, f * 10),
                     lowCorner = crossing(lowPass, -HalfPowerDb, f / 10, f * 10);
        const QString seen =
            QStringLiteral("R %1 kohm, C %2 nF: high-pass corner %3 Hz, low-pass %4 Hz, for %5 Hz")
                .arg(r1 / 1e3)
                .arg(c1 * 1e9)
                .arg(highCorner, 0, 'f', 2)
                .arg(lowCorner, 0, 'f', 2)
                .arg(f);
        qInfo("%s", qPrintable(seen));
        QVERIFY2(std::abs(highCorner / f - 1) <= 0.01, qPrintable(seen));
        QVERIFY2(std::abs(lowCorner / f - 1) <= 0.01, qPrintable(seen));
        // A first-order cell: 6 dB an octave beyond, 1 dB an octave inside.
        QVERIFY2(highPass(f / 2) < -6 && highPass(2 * f) > -1, qPrintable(seen));
        QVERIFY2(lowPass(2 * f) < -6 && lowPass(f / 2) > -1, qPrintable(seen));
    }

    // Each window that gives an L, a C and the frequency they tune to: the L
    // and C shown (or typed) resonate at the frequency shown (or typed),
    // within 1 %. Each check is "L|C|f", each of them "control:unit[:n]";
    // where the window's values fall short, the row says why.
    void resonances_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QString>("shortfall");
        const QString uH = QStringLiteral("\u00b5H");
        const auto row = [](const char *name, const char *window, const char *steps, QStringList checks,
                            const char *shortfall = "") {
            QTest::newRow(name) << QString::fromLatin1(window) << QString::fromUtf8(steps) << checks
                                << QString::fromLatin1(shortfall);
        };
        row("series and parallel L C", "frmLC", "txtC=100;txtl=10;txtf=7;cmdcalcola",
            {"txtl:" + uH + "|txtC:pF|lblrisonanza:MHz"});
        row("series and parallel L C, 2 nH", "frmLC", "txtC=4.7;txtl=0.002;txtf=100;cmdcalcola",
            {"txtl:" + uH + "|txtC:pF|lblrisonanza:MHz"});
        row("resonance", "frmrisonanza", "txtinduttanza=10;txtcapacità=100;cmdcalcola",
            {"txtinduttanza:" + uH + "|txtcapacità:pF|lbloutputfrequenza:Khz"});
        row("resonance 1 mH 10 nF", "frmrisonanza", "txtinduttanza=1000;txtcapacità=10000;cmdcalcola",
            {"txtinduttanza:" + uH + "|txtcapacità:pF|lbloutputfrequenza:Khz"});
        // Three windows show the resonance to a thousandth of a megahertz:
        // below 0,1 MHz that is two digits, and a few per cent.
        const char *megahertzToThreeDecimals = "the resonance, shown to 0,001 MHz, reads 0,010 for 0,01027";
        row("series and parallel L C, 10 mH 24 nF", "frmLC", "txtC=24000;txtl=10000;txtf=0.01;cmdcalcola",
            {"txtl:" + uH + "|txtC:pF|lblrisonanza:MHz"}, megahertzToThreeDecimals);
        for (const char *window : {"frmimprisonanza", "frmfattoreQ"}) {
            row(qPrintable(QStringLiteral("%1 10 uH 100 pF").arg(window)), window,
                "txtC=100;txtR=1;txtL=10;cmdcalcola", {"txtL:" + uH + "|txtC:pF|lblfrequenza:MHz"});
            row(qPrintable(QStringLiteral("%1 10 mH 24 nF").arg(window)), window,
                "txtC=24000;txtR=1;txtL=10000;cmdcalcola", {"txtL:" + uH + "|txtC:pF|lblfrequenza:MHz"},
                megahertzToThreeDecimals);
        }
        for (const auto &[window, unit] :
             {std::pair{"frmimpcapparallelo", "MHz"}, std::pair{"frmimpcapserie", "Mhz"}})
            for (const char *steps : {"txtf=7;txtl=10;txtc=100;txtr=0.2;txtw=100;cmdcalcola",
                                      "txtf=0.01;txtl=10000;txtc=24000;txtr=0.2;txtw=100;cmdcalcola"})
                row(qPrintable(QStringLiteral("%1 %2").arg(window, steps)), window, steps,
                    {"txtl:" + uH + "|txtc:pF|lblrisonanza:" + unit});
        row("resonance 10 mH 24 nF", "frmrisonanza", "txtinduttanza=10000;txtcapacità=24000;cmdcalcola",
            {"txtinduttanza:" + uH + "|txtcapacità:pF|lbloutputfrequenza:Khz"});
        row("tuning, L and C", "frmvalinduttanza", "Option1_0;txtinput1=10;txtinput2=100;cmdcalcola",
            {"txtinput1:microH|txtinput2:pF|lblinput_3:MHz"});
        row("tuning, f and L", "frmvalinduttanza", "Option1_1;txtinput1=7;txtinput2=10;cmdcalcola",
            {"txtinput2:microH|lblinput_3:pF|txtinput1:MHz"});
        row("tuning, f and C", "frmvalinduttanza", "Option1_2;txtinput1=7;txtinput2=100;cmdcalcola",
            {"lblinput_3:microH|txtinput2:pF|txtinput1:MHz"});
        row("tuning, f and C at 145 MHz", "frmvalinduttanza",
            "Option1_2;txtinput1=145;txtinput2=10;cmdcalcola",
            {"lblinput_3:microH|txtinput2:pF|txtinput1:MHz"});
        row("toroid tuning, L and C", "frmsintoniatoro",
            "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola",
            {"txtinput1:microH|txtinput2:pF|lblinput_3:MHz"});
        row("toroid tuning, f and L", "frmsintoniatoro",
            "cmbnucleo#77;Option1_1;txtinput1=7;txtinput2=5;cmdcalcola",
            {"txtinput2:microH|lblinput_3:pF|txtinput1:MHz"});
        row("toroid tuning, f and C", "frmsintoniatoro",
            "cmbnucleo#77;Option1_2;txtinput1=14;txtinput2=50;cmdcalcola",
            {"lblinput_3:microH|txtinput2:pF|txtinput1:MHz"});
        // The minimum capacitance tunes to the highest frequency, the maximum to the lowest.
        for (const char *steps :
             {"txtfmin=3.5;txtfmax=4;txtl=10;cmdcalcola", "txtfmin=1.8;txtfmax=30;txtl=1;cmdcalcola",
              "txtfmin=88;txtfmax=108;txtl=0.1;cmdcalcola"})
            row(qPrintable(QStringLiteral("tuning range %1").arg(steps)), "frmtuningrange", steps,
                {"txtl:" + uH + "|lblout:pF:0|txtfmax:MHz", "txtl:" + uH + "|lblout:pF:1|txtfmin:MHz"});
        for (const char *f : {"1.8", "3.5", "7", "14", "21", "26.95", "28", "28.15", "29.5"})
            row(qPrintable(QStringLiteral("L C proportion %1 MHz").arg(f)), "frmdimcirclc",
                qPrintable(QStringLiteral("txtfrequenza=%1").arg(f)),
                {"lblinduttanza:" + uH + "|lblcapacita:pF|txtfrequenza:MHz"});
    }
    void resonances() {
        QFETCH(QString, window);
        QFETCH(QString, steps);
        QFETCH(QStringList, checks);
        QFETCH(QString, shortfall);
        Form *w = afterStepsText(window, steps);
        for (const QString &check : checks) {
            const QStringList lcf = check.split(QLatin1Char('|'));
            const double l = read(w, lcf[0]).value, c = read(w, lcf[1]).value, f = read(w, lcf[2]).value;
            const double found = resonance(l, c, f);
            const QString seen = QStringLiteral("L %1 uH and C %2 pF resonate at %3 MHz, shown %4 MHz: %5 %")
                                     .arg(l * 1e6)
                                     .arg(c * 1e12)
                                     .arg(found / 1e6, 0, 'g', 7)
                                     .arg(f / 1e6, 0, 'g', 7)
                                     .arg(100 * (found / f - 1), 0, 'f', 3);
            qInfo("%s", qPrintable(seen));
            if (!shortfall.isEmpty()) QEXPECT_FAIL("", qPrintable(shortfall), Abort);
            QVERIFY2(std::abs(found / f - 1) <= 0.01, qPrintable(seen));
        }
    }
};

TEST_MAIN(TestNetworks)
#include "tst_networks.moc"
