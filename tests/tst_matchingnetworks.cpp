// The networks the windows design, checked against the circuits they draw:
// each window is given a design, its values are read back from its labels as
// a user copies them (so a rounding that spoils a design shows too), the
// drawn circuit is built from them and put between the loads the window
// names, and what the network must do is asserted. A failure prints the
// figures.
#include "circuitmodel.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

using circuit::bridged;
using circuit::capacitor;
using circuit::cascade;
using circuit::Complex;
using circuit::deepestPoint;
using circuit::inductor;
using circuit::line;
using circuit::omega;
using circuit::parallel;
using circuit::seriesArm;
using circuit::shuntArm;
using circuit::swr;
using circuit::transformer;
using circuit::TwoPort;

namespace {

// The number a label shows, as a user reads it: the last one in its text.
double shownNumber(QWidget *w, const QString &label) {
    return shownNumberOf(w, label).value;
}

// Types "field=text" steps and presses the button, with no message box.
void computeQuietly(QWidget *w, const QStringList &steps, const char *button = "cmdcalcola") {
    AlertRecorder alerts;
    takeSteps(w, steps);
    click(w, QString::fromLatin1(button));
    QVERIFY2(alerts.alerts.empty(), qPrintable(alerts.last().text));
}

double microhenries(double v) {
    return v * 1e-6;
}
double picofarads(double v) {
    return v * 1e-12;
}

// How far an impedance lies from the one wanted, as a fraction of it.
double apart(Complex seen, double wanted) {
    return std::abs(seen - wanted) / wanted;
}

// Asserts a row's condition; the figures it rests on are printed when it
// fails, and for every row with BT_FIGURES=1, for the record of what each
// window's design does.
#define CHECK_FIGURES(condition, figures)                                                                    \
    do {                                                                                                     \
        const QString shownFigures = figures;                                                                \
        if (qEnvironmentVariableIsSet("BT_FIGURES")) qInfo("%s", qPrintable(shownFigures));                  \
        QVERIFY2(condition, qPrintable(shownFigures));                                                       \
    } while (0)

// A resistive pad between a source and a load: its loss in dB (the power
// the load takes against what the source would give a matched load) and
// the impedances seen at both ends, within 0.1 dB and 1 %.
#define CHECK_PAD(pad, source, load, wantedLossDb)                                                           \
    do {                                                                                                     \
        const double padLoss = -(pad).transducerGainDb(source, load);                                        \
        const Complex padIn = (pad).inputImpedance(load), padOut = (pad).outputImpedance(source);            \
        CHECK_FIGURES(                                                                                       \
            std::abs(padLoss - (wantedLossDb)) <= 0.1 && apart(padIn, source) <= 0.01 &&                     \
                apart(padOut, load) <= 0.01,                                                                 \
            QStringLiteral("loss %1 dB for %2 dB; seen at the input %3 ohm for %4, at the output %5 "        \
                           "ohm for %6")                                                                     \
                .arg(padLoss, 0, 'f', 3)                                                                     \
                .arg(wantedLossDb)                                                                           \
                .arg(std::abs(padIn), 0, 'f', 2)                                                             \
                .arg(source)                                                                                 \
                .arg(std::abs(padOut), 0, 'f', 2)                                                            \
                .arg(load));                                                                                 \
    } while (0)

// A series arm drawn in both lines of a balanced pad is its two halves one
// after the other; in an unbalanced one the lower half is a plain wire.
TwoPort seriesHalves(double top, double bottom) {
    return cascade({seriesArm(top), seriesArm(bottom)});
}

// A part as a builder takes it off the window: the value shown, and how far
// the design behind it may lie: half a unit of its last shown digit, widened
// where a row names an allowance of the window's model.
struct Part {
    double value = 0, spread = 0;
};
Part shownPart(QWidget *w, const QString &label, double scale = 1) {
    const ShownNumber s = shownNumberOf(w, label);
    return {s.value * scale, s.halfStep * scale};
}
std::vector<double> valuesOf(const std::vector<Part> &parts) {
    std::vector<double> v;
    for (const Part &p : parts)
        v.push_back(p.value);
    return v;
}

// The lowest and highest a measure takes with every part anywhere in its
// spread: the corners of that box, the measure being monotonic in each part
// over so small a box.
using Measure = std::function<double(const std::vector<double> &)>;
std::pair<double, double> overRounding(const std::vector<Part> &parts, const Measure &measure) {
    double low = INFINITY, high = -INFINITY;
    const size_t corners = size_t(1) << parts.size();
    for (size_t k = 0; k < corners; ++k) {
        std::vector<double> v;
        for (size_t i = 0; i < parts.size(); ++i)
            v.push_back(parts[i].value + ((k >> i & 1) ? parts[i].spread : -parts[i].spread));
        const double m = measure(v);
        low = std::min(low, m), high = std::max(high, m);
    }
    return {low, high};
}

// Whether a wanted figure lies between the lowest and highest the parts'
// spreads give, and those figures for the row's message.
struct Bracket {
    bool holds = false;
    QString figures;
};
Bracket bracket(const std::vector<Part> &parts, const Measure &measure, double wanted, const QString &what,
                int decimals = 3, double slack = 0) {
    const auto [low, high] = overRounding(parts, measure);
    return {low * (1 - slack) <= wanted && wanted <= high * (1 + slack),
            QStringLiteral("%1 %2 (%3 to %4 within the rounding) for %5")
                .arg(what)
                .arg(measure(valuesOf(parts)), 0, 'f', decimals)
                .arg(low, 0, 'f', decimals)
                .arg(high, 0, 'f', decimals)
                .arg(wanted, 0, 'f', decimals)};
}

// A match at its rounding: the reflection the shown values make against the
// impedance wanted, and the most the digits allow. The exact design lies
// within each part's spread of the shown one, so the shown design's
// reflection is at most the sum of what each part's spread makes of it (the
// network taken as linear over so small a step).
struct Match {
    double seen = 0, allowed = 0;
    // The most that one part's rounding allows alone.
    double worstPart = 0;
    bool holds() const { return seen <= allowed; }
    QString figures() const {
        return QStringLiteral("reflection %1, the rounding allowing %2 (SWR %3, %4), one part's at most %5")
            .arg(seen, 0, 'f', 4)
            .arg(allowed, 0, 'f', 4)
            .arg((1 + seen) / (1 - seen), 0, 'f', 3)
            .arg(allowed < 1 ? QString::number((1 + allowed) / (1 - allowed), 'f', 3) : QStringLiteral("any"))
            .arg(worstPart, 0, 'f', 4);
    }
};

// What the digits of a network's Q promise (partDigitsForQ): a part rounded
// by at most 0,05 / Q of itself, in a network whose reactances stand Q
// times its resistance, moves the impedance by a twentieth of it at most,
// a reflection of 0,025 (SWR 1,05) from each part.
constexpr double reflectionOfOnePartsDigits = 0.025;
Match matchAtRounding(const std::vector<Part> &parts,
                      const std::function<Complex(const std::vector<double> &)> &seen, Complex wanted) {
    const auto gamma = [&](const std::vector<double> &v) {
        const Complex z = seen(v);
        return (z - wanted) / (z + std::conj(wanted));
    };
    const std::vector<double> shown = valuesOf(parts);
    Match m{std::abs(gamma(shown)), 0};
    for (size_t i = 0; i < parts.size(); ++i) {
        std::vector<double> up = shown, down = shown;
        up[i] += parts[i].spread, down[i] -= parts[i].spread;
        const double share = std::abs(gamma(up) - gamma(down)) / 2;
        m.allowed += share;
        m.worstPart = std::max(m.worstPart, share);
    }
    return m;
}

// A gamma match by the line model of a gamma (half a T match): the rod and
// the radiator beside it are a two-wire line, shorted where the short
// stands, in parallel with the radiator's own feed impedance, which the rod
// steps up by (1 + a) squared, a the share of the current the two carry
// (ln (s / r rod) / ln (s / r radiator)). For a dipole the radiator's feed
// is that of one half, against the centre: half the dipole's. What the
// cable's side sees before the capacitor, the short a length shortM along
// the rod; nothing where the rod and the radiator would touch.
std::optional<Complex> gammaSection(double hz, double spacingM, double rodMm, double radiatorMm,
                                    Complex radiatorFeed, double shortM) {
    const double wavelength = 299.792458e6 / hz, r1 = radiatorMm / 2000, r2 = rodMm / 2000;
    if (spacingM <= r1 + r2) return std::nullopt;
    const double z0 = 60 * std::acosh((spacingM * spacingM - r1 * r1 - r2 * r2) / (2 * r1 * r2));
    const double share = std::log(spacingM / r2) / std::log(spacingM / r1);
    const Complex steppedUp = (1 + share) * (1 + share) * radiatorFeed;
    return parallel(line(z0, 360 * shortM / wavelength).inputImpedance(0), steppedUp);
}

// The least SWR on a 50 ohm cable that a short anywhere along the rod and a
// capacitor in the span given reach, over the radiator diameters given.
struct GammaSearch {
    double swr = INFINITY, radiatorMm = 0, shortShare = 0, pf = 0;
};
GammaSearch bestGamma(double hz, double spacingM, double rodM, double rodMm,
                      const std::vector<double> &radiatorsMm,
                      const std::function<Complex(double radiatorMm)> &radiatorFeed,
                      std::pair<double, double> pfSpan, int pfSteps) {
    GammaSearch best;
    for (const double radiatorMm : radiatorsMm)
        for (int i = 1; i <= 200; ++i) {
            const double shortM = rodM * i / 200;
            const auto gamma =
                gammaSection(hz, spacingM, rodMm, radiatorMm, radiatorFeed(radiatorMm), shortM);
            if (!gamma) break;
            for (int k = 0; k <= pfSteps; ++k) {
                const double pf = pfSpan.first + (pfSpan.second - pfSpan.first) * k / pfSteps;
                const double seen = swr(*gamma + capacitor(picofarads(pf), hz), 50);
                if (seen < best.swr) best = {seen, radiatorMm, shortM / rodM, pf};
            }
        }
    return best;
}

// The gamma tuned as a builder tunes it: the short slid along the rod to
// where the cable's side shows 50 ohm of resistance, and the series
// capacitor that then takes out the reactance. Where along the rod (a share
// of its length) and how many picofarads; nothing where no short on the rod
// shows 50 ohm or what it shows is no inductance for a capacitor to cancel.
struct GammaTuning {
    double shortShare = 0, pf = 0;
};
std::optional<GammaTuning> gammaTunedTo50(double hz, double spacingM, double rodM, double rodMm,
                                          double radiatorMm, Complex radiatorFeed) {
    const auto resistance = [&](double share) {
        return gammaSection(hz, spacingM, rodMm, radiatorMm, radiatorFeed, share * rodM)->real() - 50;
    };
    if (!gammaSection(hz, spacingM, rodMm, radiatorMm, radiatorFeed, rodM)) return std::nullopt;
    // The resistance grows from 0 as the short moves out: the first point
    // that passes 50 ohm, then halved down to a hundred-thousandth of the rod.
    double low = 0, high = 0;
    for (int i = 1; i <= 400 && high == 0; ++i)
        if (resistance(i / 400.0) >= 0) low = (i - 1) / 400.0, high = i / 400.0;
    if (high == 0) return std::nullopt;
    while (high - low > 1e-5)
        (resistance((low + high) / 2) < 0 ? low : high) = (low + high) / 2;
    const Complex seen = *gammaSection(hz, spacingM, rodMm, radiatorMm, radiatorFeed, high * rodM);
    if (!(seen.imag() > 0)) return std::nullopt;
    return GammaTuning{high, 1e12 / (omega(hz) * seen.imag())};
}

// The frequency where an ideal parallel LC trap resonates: its admittance
// is least there.
double trapResonance(double henries, double farads, double near) {
    const auto admittance = [&](double f) {
        return std::abs(1.0 / parallel(inductor(henries, f), capacitor(farads, f)));
    };
    return deepestPoint(admittance, near / 2, near * 2);
}

} // namespace

class TestMatchingNetworks : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- Resistive pads ---

    // The L pad matches both ends at its least loss, which it shows.
    void lPads_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("zi");
        QTest::addColumn<double>("zo");
        for (const char *window : {"frmretiadL", "frmretiadLbilanciata"}) {
            const QByteArray w(window);
            QTest::newRow(w + " 75 to 50") << QString::fromLatin1(w) << 75.0 << 50.0;
            QTest::newRow(w + " 300 to 75") << QString::fromLatin1(w) << 300.0 << 75.0;
            QTest::newRow(w + " 600 to 50") << QString::fromLatin1(w) << 600.0 << 50.0;
            QTest::newRow(w + " 50.5 to 50") << QString::fromLatin1(w) << 50.5 << 50.0;
            QTest::newRow(w + " 10000 to 50") << QString::fromLatin1(w) << 10000.0 << 50.0;
        }
    }
    void lPads() {
        QFETCH(QString, window);
        QFETCH(double, zi);
        QFETCH(double, zo);
        auto *w = openForm<Form>(window);
        computeQuietly(w, {"txtRH=" + QString::number(zi), "txtRL=" + QString::number(zo)});
        const bool balanced = window.endsWith("bilanciata");
        const TwoPort pad =
            cascade({seriesHalves(shownNumber(w, "lblR1"), balanced ? shownNumber(w, "lblR1a") : 0),
                     shuntArm(shownNumber(w, "lblR2"))});
        CHECK_PAD(pad, zi, zo, shownNumber(w, "lblperdita"));
    }

    // The T and the pi give the typed attenuation between the typed
    // impedances; the insertion loss shown is the least a pad can have
    // between them, which the row at that loss proves by building it.
    void tPiPads_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("zi");
        QTest::addColumn<double>("zo");
        QTest::addColumn<QString>("ld");
        for (const char *window : {"frmretiaTePgreco", "frmretiaTePgrecobilanciate"}) {
            const QByteArray w(window);
            QTest::newRow(w + " 50, 10 dB") << QString::fromLatin1(w) << 50.0 << 50.0 << "10";
            QTest::newRow(w + " 50, 3 dB") << QString::fromLatin1(w) << 50.0 << 50.0 << "3";
            QTest::newRow(w + " 50, 0.5 dB") << QString::fromLatin1(w) << 50.0 << 50.0 << "0.5";
            QTest::newRow(w + " 600, 60 dB") << QString::fromLatin1(w) << 600.0 << 600.0 << "60";
            QTest::newRow(w + " 75 to 50, 10 dB") << QString::fromLatin1(w) << 75.0 << 50.0 << "10";
            QTest::newRow(w + " 75 to 50 at the least loss")
                << QString::fromLatin1(w) << 75.0 << 50.0 << "5.72";
            QTest::newRow(w + " 600 to 50, 20 dB") << QString::fromLatin1(w) << 600.0 << 50.0 << "20";
            QTest::newRow(w + " 300 to 75, 40 dB") << QString::fromLatin1(w) << 300.0 << 75.0 << "40";
        }
    }
    void tPiPads() {
        QFETCH(QString, window);
        QFETCH(double, zi);
        QFETCH(double, zo);
        QFETCH(QString, ld);
        auto *w = openForm<Form>(window);
        computeQuietly(w, {"txtZI=" + QString::number(zi), "txtZO=" + QString::number(zo), "txtLD=" + ld});
        const bool balanced = window.endsWith("bilanciate");
        auto lower = [&](const char *label) { return balanced ? shownNumber(w, label) : 0.0; };
        const TwoPort t = cascade({seriesHalves(shownNumber(w, "lblR1T"), lower("lblR1Ta")),
                                   shuntArm(shownNumber(w, "lblR3T")),
                                   seriesHalves(shownNumber(w, "lblR2T"), lower("lblR2Ta"))});
        const TwoPort pi = cascade({shuntArm(shownNumber(w, "lblR1P")),
                                    seriesHalves(shownNumber(w, "lblR3P"), lower("lblR3Pa")),
                                    shuntArm(shownNumber(w, "lblR2P"))});
        CHECK_PAD(t, zi, zo, ld.toDouble());
        CHECK_PAD(pi, zi, zo, ld.toDouble());
        // The least any pad between these impedances can lose is the L pad's,
        // the T whose series arm on the low side has vanished.
        const double least = shownNumber(w, "lblperdita");
        if (zi == zo)
            QCOMPARE(least, 0.0);
        else
            CHECK_PAD(
                cascade({seriesArm(std::sqrt(zi * (zi - zo))), shuntArm(zo * std::sqrt(zi / (zi - zo)))}), zi,
                zo, least);
    }

    void bridgedT_data() {
        QTest::addColumn<double>("r0");
        QTest::addColumn<QString>("loss");
        QTest::newRow("50, 10 dB") << 50.0 << "10";
        QTest::newRow("75, 6 dB") << 75.0 << "6";
        QTest::newRow("50, 20 dB") << 50.0 << "20";
        QTest::newRow("600, 3 dB") << 600.0 << "3";
        QTest::newRow("50, 0.5 dB") << 50.0 << "0.5";
        QTest::newRow("75, 40 dB") << 75.0 << "40";
    }
    void bridgedT() {
        QFETCH(double, r0);
        QFETCH(QString, loss);
        auto *w = openForm<Form>("frmretiaTponte");
        computeQuietly(w, {"txtR0=" + QString::number(r0), "txtattenuazione=" + loss});
        // The bridge runs from the input terminal over both series arms to
        // the output terminal.
        const TwoPort t = cascade({seriesArm(shownNumber(w, "lblR1")), shuntArm(shownNumber(w, "lblR2")),
                                   seriesArm(shownNumber(w, "lblR1a"))});
        CHECK_PAD(bridged(t, shownNumber(w, "lblR3")), r0, r0, loss.toDouble());
    }

    // Each cell, T and pi, keeps the impedance and loses its own
    // attenuation; the four in a row lose the total shown.
    void constantImpedance_data() {
        QTest::addColumn<QString>("z");
        QTest::addColumn<QStringList>("losses");
        QTest::newRow("50: 1, 2, 4, 8 dB") << "50" << QStringList{"1", "2", "4", "8"};
        QTest::newRow("600: 1, 1, 1, 20 dB") << "600" << QStringList{"1", "1", "1", "20"};
        QTest::newRow("75: 10, 20, 3, 6 dB") << "75" << QStringList{"10", "20", "3", "6"};
        QTest::newRow("50: 0.5, 0.1, 40, 60 dB") << "50" << QStringList{"0.5", "0.1", "40", "60"};
    }
    void constantImpedance() {
        QFETCH(QString, z);
        QFETCH(QStringList, losses);
        auto *w = openForm<Form>("frmattimpcost");
        QStringList steps{"txtimpedenza=" + z};
        for (int i = 0; i < 4; ++i)
            steps << QStringLiteral("txtdb%1=%2").arg(i + 1).arg(losses[i]);
        computeQuietly(w, steps);
        const double r0 = z.toDouble();
        TwoPort tRow, piRow;
        double total = 0;
        for (int i = 1; i <= 4; ++i) {
            auto arm = [&](const char *name) {
                return shownNumber(w,
                                   QString::fromLatin1(name).replace(QLatin1Char('#'), QString::number(i)));
            };
            const TwoPort t =
                cascade({seriesArm(arm("lblr1#t")), shuntArm(arm("lblr3#t")), seriesArm(arm("lblr2#t"))});
            const TwoPort pi =
                cascade({shuntArm(arm("lblr1#p")), seriesArm(arm("lblr3#p")), shuntArm(arm("lblr2#p"))});
            const double loss = losses[i - 1].toDouble();
            CHECK_PAD(t, r0, r0, loss);
            CHECK_PAD(pi, r0, r0, loss);
            tRow = tRow.then(t);
            piRow = piRow.then(pi);
            total += loss;
        }
        QCOMPARE(shownNumber(w, "lbldb"), total);
        CHECK_PAD(tRow, r0, r0, total);
        CHECK_PAD(piRow, r0, r0, total);
    }

    // --- Reactive L networks ---

    // Both networks, high-pass and low-pass, drawn with the shunt arm on the
    // side of the higher impedance, match the load to the source.
    void lcNetworks_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::newRow("7 MHz, 50 up to 200") << "7" << 50.0 << 200.0;
        QTest::newRow("7 MHz, 200 down to 50") << "7" << 200.0 << 50.0;
        QTest::newRow("14 MHz, 50 up to 52") << "14" << 50.0 << 52.0;
        QTest::newRow("1.8 MHz, 50 down to 12.5") << "1.8" << 50.0 << 12.5;
        QTest::newRow("145 MHz, 50 up to 300") << "145" << 50.0 << 300.0;
        QTest::newRow("432 MHz, 300 down to 50") << "432" << 300.0 << 50.0;
        // Far apart the parts need more than the digits of the loaded Q: at
        // those the two roundings of a network add, and with the coil's
        // 0,05 % from 6.28 left an SWR of 1,13 (Q 91) and 1,12 (Q 96).
        QTest::newRow("14 MHz, 1.2 up to 9850") << "14" << 1.2 << 9850.0;
        QTest::newRow("14.2 MHz, 9200 down to 1") << "14.2" << 9200.0 << 1.0;
    }
    void lcNetworks() {
        QFETCH(QString, f);
        QFETCH(double, zin);
        QFETCH(double, zout);
        auto *w = openForm<Form>("frmadattatoriLC");
        computeQuietly(w, {"txtfrequenza=" + f, "txtinput=" + QString::number(zin),
                           "txtoutput=" + QString::number(zout)});
        const double hz = f.toDouble() * 1e6;
        const Complex c1 = capacitor(picofarads(shownNumber(w, "lblc1")), hz),
                      l1 = inductor(microhenries(shownNumber(w, "lbll1")), hz),
                      c2 = capacitor(picofarads(shownNumber(w, "lblc2")), hz),
                      l2 = inductor(microhenries(shownNumber(w, "lbll2")), hz);
        // The pictures shown say which way round the arms stand.
        const bool stepUp = child(w, "Image1")->isVisible();
        QCOMPARE(stepUp, zin < zout);
        QCOMPARE(child(w, "Image3")->isVisible(), !stepUp);
        const TwoPort highPass =
            stepUp ? cascade({seriesArm(c1), shuntArm(l1)}) : cascade({shuntArm(l1), seriesArm(c1)});
        const TwoPort lowPass =
            stepUp ? cascade({seriesArm(l2), shuntArm(c2)}) : cascade({shuntArm(c2), seriesArm(l2)});
        for (const auto &[name, network] :
             {std::pair{"high-pass", highPass}, std::pair{"low-pass", lowPass}}) {
            const double in = swr(network.inputImpedance(zout), zin),
                         out = swr(network.outputImpedance(zin), zout);
            CHECK_FIGURES(in <= 1.1 && out <= 1.1, QStringLiteral("%1: SWR %2 at the input, %3 at the output")
                                                       .arg(name)
                                                       .arg(in, 0, 'f', 3)
                                                       .arg(out, 0, 'f', 3));
        }
    }

    // The capacitor across the transmitter's 50 ohm, the coil in series
    // towards the antenna: the transmitter sees 50 ohm.
    void shortAntennaNetwork_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::newRow("7.05 MHz, 25 - j100") << "7.05" << 25.0 << 100.0;
        QTest::newRow("3.65 MHz, 10 - j300") << "3.65" << 10.0 << -300.0;
        QTest::newRow("14.2 MHz, 5 - j500") << "14.2" << 5.0 << 500.0;
        QTest::newRow("1.85 MHz, 2 - j1500") << "1.85" << 2.0 << 1500.0;
        QTest::newRow("28.5 MHz, 49.9 - j20") << "28.5" << 49.9 << 20.0;
        QTest::newRow("50 MHz, 20 - j30") << "50" << 20.0 << 30.0;
        // A coil of a tenth of a microhenry, built from three digits: two
        // (0,11 for 0,1051) would leave an SWR of 2,1.
        QTest::newRow("50 MHz, 2 - j23.2") << "50" << 2.0 << 23.2;
        QTest::newRow("28 MHz, 3 - j10") << "28" << 3.0 << 10.0;
        // A large reactance on a few ohms, a network of Q 405 and 237: the
        // coil at three digits (4,52 and 5,34 uH) left an SWR of 1,22 and 1,21.
        QTest::newRow("28.5 MHz, 2 - j800") << "28.5" << 2.0 << 800.0;
        QTest::newRow("21.2 MHz, 3 - j700") << "21.2" << 3.0 << 700.0;
    }
    void shortAntennaNetwork() {
        QFETCH(QString, f);
        QFETCH(double, r);
        QFETCH(double, x);
        auto *w = openForm<Form>("frmreteadattamento");
        computeQuietly(w, {"txtfrequenza=" + f, "txtresistenza=" + QString::number(r),
                           "txtreattanza=" + QString::number(x)});
        const double hz = f.toDouble() * 1e6;
        const TwoPort network = cascade({shuntArm(capacitor(picofarads(shownNumber(w, "lblc")), hz)),
                                         seriesArm(inductor(microhenries(shownNumber(w, "lbll")), hz))});
        // The reactance is capacitive whichever sign it is typed with.
        const Complex antenna(r, -std::abs(x));
        const double seen = swr(network.inputImpedance(antenna), 50);
        const Complex in = network.inputImpedance(antenna);
        CHECK_FIGURES(seen <= 1.1, QStringLiteral("SWR %1, the transmitter seeing %2 %3 j%4 ohm")
                                       .arg(seen, 0, 'f', 3)
                                       .arg(in.real(), 0, 'f', 2)
                                       .arg(in.imag() < 0 ? "-" : "+")
                                       .arg(std::abs(in.imag()), 0, 'f', 2));
    }

    // The valve's pi network: C1 across the anode side, the coil in series,
    // C2 across the load. Loaded with the output impedance, it shows the
    // anode the input impedance (the one the window shows, after its limit
    // of 6000 ohm), as closely as the rounding of the parts allows, and each part's rounding allows no more
    // than the digits of the network's Q promise. The window takes 159000 for a million over two pi, so its
    // capacitors are a tenth of a percent small: that much is allowed beside the rounding of each.
    void valvePiNetwork_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("8000 taken as 6000 to 50, 7 MHz, Q 12.3")
            << QStringList{"txtinput=8000", "txtfrequenza=7"};
        QTest::newRow("2000 to 50, 3.6 MHz, Q 14")
            << QStringList{"txtinput=2000", "txtfrequenza=3.6", "txtq=14"};
        QTest::newRow("3000 to 50, 14.2 MHz, Q 12.3") << QStringList{"txtinput=3000", "txtfrequenza=14.2"};
        QTest::newRow("1800 to 50, 28.5 MHz, Q 12")
            << QStringList{"txtinput=1800", "txtfrequenza=28.5", "txtq=12"};
        QTest::newRow("4000 to 75, 1.85 MHz, Q 14")
            << QStringList{"txtinput=4000", "txtout=75", "txtfrequenza=1.85", "txtq=14"};
        QTest::newRow("1500 to 50, 144 MHz, Q 12.3") << QStringList{"txtinput=1500", "txtfrequenza=144"};
        // A coil of whole ten nanohenry, shown with its four digits, zeros too: 740,0.
        QTest::newRow("1000 to 50, 21 MHz, Q 12.3") << QStringList{"txtinput=1000", "txtfrequenza=21"};
        // 12,054 uH at three digits, 12,1, left an SWR of 1,06 from the coil alone.
        QTest::newRow("3500 to 50, 3.6 MHz, Q 14")
            << QStringList{"txtinput=3500", "txtfrequenza=3.6", "txtq=14"};
        // The coil stands at the loaded Q plus the output side's: at the
        // digits of Q 10 alone, 10,2 and 10,3 uH moved the reflection by
        // 0,029 and 0,027 each.
        QTest::newRow("2000 to 75, 3.6 MHz, Q 10")
            << QStringList{"txtinput=2000", "txtout=75", "txtfrequenza=3.6", "txtq=10"};
        QTest::newRow("2100 to 50, 3.6 MHz, Q 10")
            << QStringList{"txtinput=2100", "txtfrequenza=3.6", "txtq=10"};
    }
    void valvePiNetwork() {
        QFETCH(QStringList, steps);
        auto *w = openForm<Form>("frmadattimppassabasso");
        computeQuietly(w, steps);
        const double hz = field(w, "txtfrequenza")->text().toDouble() * 1e6;
        const double zin = shownNumber(w, "lblzin"), zout = shownNumber(w, "lblzout");
        const double constantShort = 1e6 / (2 * std::numbers::pi) / 159000 - 1;
        Part c1 = shownPart(w, "lblc1", 1e-12), c2 = shownPart(w, "lblc2", 1e-12);
        c1.spread += constantShort * c1.value, c2.spread += constantShort * c2.value;
        const bool nano = labelText(w, "lbll").contains(QStringLiteral("nano"));
        const Part l = shownPart(w, "lbll", nano ? 1e-9 : 1e-6);
        const std::vector<Part> parts{c1, l, c2};
        const Match m = matchAtRounding(
            parts,
            [&](const std::vector<double> &v) {
                return cascade({shuntArm(capacitor(v[0], hz)), seriesArm(inductor(v[1], hz)),
                                shuntArm(capacitor(v[2], hz))})
                    .inputImpedance(zout);
            },
            zin);
        CHECK_FIGURES(m.holds() && m.worstPart <= reflectionOfOnePartsDigits,
                      QStringLiteral("C1 %1 pF, L %2 uH, C2 %3 pF: %4")
                          .arg(c1.value * 1e12)
                          .arg(l.value * 1e6)
                          .arg(c2.value * 1e12)
                          .arg(m.figures()));
    }

    // The hairpin across the feed of a dipole whose halves are insulated
    // from the boom: the window assumes the dipole is cut short so that its
    // feed point is the radiation resistance in series with the capacitive
    // reactance that, with the hairpin across it, makes the line's
    // impedance: RA - j sqrt(RA (RS - RA)). The hairpin is a two-wire line
    // of the impedance shown and the length shown, shorted at its far end,
    // with the window's velocity factor of 0.97. The window takes its
    // electrical length as 55 degrees a radian of XL / Z0 in place of the
    // arc tangent: at the small angles a hairpin has, that is up to 4 %
    // short, which is allowed beside the rounding of the length. The line
    // then sees its impedance as closely as the digits allow.
    void hairpin_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("14.2 MHz, 30 to 50 ohm, 6 mm at 37 mm")
            << QStringList{"txtfrequenza=14.2", "txtRS=50"};
        QTest::newRow("28.5 MHz, 25 to 50 ohm") << QStringList{"txtfrequenza=28.5", "txtRA=25", "txtRS=50"};
        QTest::newRow("7.05 MHz, 35 to 50 ohm, 10 mm at 60 mm")
            << QStringList{"txtfrequenza=7.05", "txtRA=35", "txtRS=50", "txtdiametro=10", "txtdistanza=60"};
        QTest::newRow("21.2 MHz, 25 to 75 ohm, 6 mm at 50 mm")
            << QStringList{"txtfrequenza=21.2", "txtRA=25", "txtRS=75", "txtdistanza=50"};
        QTest::newRow("50.1 MHz, 20 to 50 ohm, 4 mm at 25 mm")
            << QStringList{"txtfrequenza=50.1", "txtRA=20", "txtRS=50", "txtdiametro=4", "txtdistanza=25"};
        QTest::newRow("144 MHz, 30 to 50 ohm, 3 mm at 20 mm")
            << QStringList{"txtfrequenza=144", "txtRS=50", "txtdiametro=3", "txtdistanza=20"};
        QTest::newRow("14.2 MHz, 40 to 50 ohm") << QStringList{"txtfrequenza=14.2", "txtRA=40", "txtRS=50"};
    }
    void hairpin() {
        QFETCH(QStringList, steps);
        auto *w = openForm<Form>("frmhairpin");
        computeQuietly(w, steps);
        const auto typed = [&](const char *name) { return field(w, name)->text().toDouble(); };
        const double hz = typed("txtfrequenza") * 1e6, ra = typed("txtRA"), rs = typed("txtRS");
        const Complex antenna(ra, -std::sqrt(ra * (rs - ra)));
        const Part z0 = shownPart(w, "lblz");
        Part length = shownPart(w, "lbllunghezza", 0.01);
        length.spread += (180 / std::numbers::pi / 55 - 1) * length.value;
        const double wavelength = 0.97 * 299.792458e6 / hz;
        const Match m = matchAtRounding(
            {z0, length},
            [&](const std::vector<double> &v) {
                const Complex hairpin = line(v[0], 360 * v[1] / wavelength).inputImpedance(0);
                return parallel(hairpin, antenna);
            },
            rs);
        CHECK_FIGURES(m.holds(), QStringLiteral("%1 ohm, %2 cm across %3 - j%4 ohm: %5")
                                     .arg(z0.value)
                                     .arg(length.value * 100)
                                     .arg(ra)
                                     .arg(-antenna.imag(), 0, 'f', 2)
                                     .arg(m.figures()));
    }

    // The toroidal transformer: its two windings interleaved on the chosen
    // core, tightly coupled, so an ideal transformer of the turns' ratio with
    // the antenna winding's own inductance (the core's AL, in microhenry a
    // hundred turns squared) across the antenna. The window gives that
    // winding five times the antenna's impedance in reactance, and so
    // promises what such a winding makes of the ratio: the cable sees its
    // impedance times j5 / (1 + j5), an SWR of 1.22, as closely as the turns
    // shown allow.
    void toroidalTransformer_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("T-50/ 2, 14 MHz, 200 to 50 ohm")
            << "T-50/ 2" << QStringList{"txtfrequenza=14", "txtimpantenna=200"};
        QTest::newRow("T-68/ 2, 3.5 MHz, 12.5 to 50 ohm")
            << "T-68/ 2" << QStringList{"txtfrequenza=3.5", "txtimpantenna=12.5"};
        QTest::newRow("T-106/ 2, 1.85 MHz, 450 to 50 ohm")
            << "T-106/ 2" << QStringList{"txtfrequenza=1.85", "txtimpantenna=450"};
        QTest::newRow("T-37/ 6, 28.5 MHz, 300 to 75 ohm")
            << "T-37/ 6" << QStringList{"txtfrequenza=28.5", "txtimpantenna=300", "txtimpcavo=75"};
        QTest::newRow("T-200/ 2, 7.05 MHz, 50 to 50 ohm")
            << "T-200/ 2" << QStringList{"txtfrequenza=7.05", "txtimpantenna=50"};
        QTest::newRow("T-80/ 6, 21.2 MHz, 600 to 50 ohm")
            << "T-80/ 6" << QStringList{"txtfrequenza=21.2", "txtimpantenna=600"};
    }
    void toroidalTransformer() {
        QFETCH(QString, core);
        QFETCH(QStringList, steps);
        auto *w = openForm<Form>("frmadattatoritoroidali");
        auto *cores = control<QComboBox>(w, "cmbnucleo");
        computeQuietly(w, QStringList{QStringLiteral("cmbnucleo#%1").arg(cores->findText(core))} + steps);
        const double al = cores->currentData().toInt();
        const auto typed = [&](const char *name) { return field(w, name)->text().toDouble(); };
        const double hz = typed("txtfrequenza") * 1e6, za = typed("txtimpantenna"), zc = typed("txtimpcavo");
        const Part antennaTurns = shownPart(w, "lblspireprimario"),
                   cableTurns = shownPart(w, "lblspiresecondario");
        const auto henries = [&](double turns) { return al * turns * turns * 1e-10; };
        const Complex wanted = zc * Complex(0, 5) / Complex(1, 5);
        const Match m = matchAtRounding(
            {antennaTurns, cableTurns},
            [&](const std::vector<double> &v) {
                return cascade({transformer(v[1] / v[0]), shuntArm(inductor(henries(v[0]), hz))})
                    .inputImpedance(za);
            },
            wanted);
        const Complex seen = cascade({transformer(cableTurns.value / antennaTurns.value),
                                      shuntArm(inductor(henries(antennaTurns.value), hz))})
                                 .inputImpedance(za);
        CHECK_FIGURES(m.holds(), QStringLiteral("%1 turns on AL %2 (%3 uH, %4 ohm), %5 turns: the cable sees "
                                                "%6 + j%7 ohm, SWR %8; against the five-times winding %9")
                                     .arg(antennaTurns.value)
                                     .arg(al)
                                     .arg(henries(antennaTurns.value) * 1e6, 0, 'f', 2)
                                     .arg(omega(hz) * henries(antennaTurns.value), 0, 'f', 1)
                                     .arg(cableTurns.value)
                                     .arg(seen.real(), 0, 'f', 2)
                                     .arg(seen.imag(), 0, 'f', 2)
                                     .arg(swr(seen, zc), 0, 'f', 3)
                                     .arg(m.figures()));
    }

    // The gamma match on a half-wave radiator, which the window takes as
    // resonant: its feed 73 ohm, as a lone dipole's. The rod as long and as
    // far from the radiator as shown, the capacitor shown, the radiator two
    // to four times the rod's diameter as the window advises, the rod from a
    // hundredth to a three-thousandth of a wavelength across; the short is
    // the one thing the drawing leaves to adjust, and the capacitor may be
    // anything its whole picofarads stand for. Somewhere along the rod the
    // cable sees an SWR of 1.1 or less, what a model whose step-up and stub
    // hold to some ten percent can promise. (In this model the capacitor
    // shown tunes radiators of 36 to 73 ohm; a Yagi's driven element of 20
    // or 25 ohm would want a longer rod.)
    void gammaMatch_data() {
        QTest::addColumn<double>("f");
        for (const double f : {3.65, 7.05, 14.2, 21.2, 28.5, 50.1, 144.3, 432.1})
            QTest::addRow("%g MHz", f) << f;
    }
    void gammaMatch() {
        QFETCH(double, f);
        auto *w = openForm<Form>("frmgammamatch");
        computeQuietly(w, {"txtfrequenza=" + QString::number(f)});
        const double hz = f * 1e6, wavelength = 299.792458 / f;
        const double rodM = shownNumber(w, "lbllunghezza") / 100,
                     spacingM = shownNumber(w, "lbldistanza") / 100;
        const ShownNumber pf = shownNumberOf(w, "lblc");
        QCOMPARE(shownNumber(w, "lblpf"), pf.value);
        GammaSearch best;
        for (int step = 0; step <= 48; ++step) {
            const double rodMm = 1000 * wavelength / std::pow(10, 2 + step / 32.0);
            std::vector<double> radiators;
            for (int k = 0; k <= 8; ++k)
                radiators.push_back(rodMm * (2 + k / 4.0));
            const GammaSearch here = bestGamma(
                hz, spacingM, rodM, rodMm, radiators, [](double) { return Complex(73.0 / 2); },
                {pf.value - pf.halfStep, pf.value + pf.halfStep}, 2);
            if (here.swr < best.swr) best = here;
        }
        CHECK_FIGURES(best.swr <= 1.1,
                      QStringLiteral("rod %1 m at %2 m, %3 pF: SWR %4 at best, with a radiator of %5 mm and "
                                     "the short at %6 of the rod")
                          .arg(rodM)
                          .arg(spacingM)
                          .arg(pf.value)
                          .arg(best.swr, 0, 'f', 3)
                          .arg(best.radiatorMm, 0, 'f', 1)
                          .arg(best.shortShare, 0, 'f', 2));
    }

    // The ground plane whose radiator is grounded at its base and fed by a
    // gamma: a rod of 12 mm tube as the note says, as long and as far away
    // as shown, beside a radiator of 20 to 40 mm tube. The radiator is taken
    // over its radials as a monopole of 36 ohm, with the reactance its shown
    // length gives in the line model of a short radiator (60 (ln (2 h / d)
    // - 1) ohm times the cotangent of its electrical length). The builder
    // slides the short to where the cable sees 50 ohm of resistance and
    // turns the variable to take out the reactance: whatever the radiator,
    // the short finds that point on the rod, and the variable shown reaches
    // the capacitance it then needs with a margin: the line model reads
    // some 5 per cent under a method-of-moments model of the same aerial on
    // 2 m and 6 m, up to 16 per cent under it on the low bands, and a fifth
    // covers that and leaves the variable a little room to tune. At the
    // bands' own frequencies, and at the lowest of each row of the table,
    // where its variable has the most to tune out.
    void groundPlaneGamma_data() {
        QTest::addColumn<double>("f");
        for (const double f : {432.0, 145.0, 140.01, 51.0, 50.1, 50.01, 28.5, 24.9, 24.01, 21.2, 20.01, 18.1,
                               14.2,  13.51, 10.1,   8.01, 7.05, 5.3,   5.01, 3.65, 3.01,  1.85, 1.01})
            QTest::addRow("%g MHz", f) << f;
    }
    void groundPlaneGamma() {
        QFETCH(double, f);
        constexpr double margin = 1.2;
        auto *w = openForm<Form>("frmgpgamma");
        type(w, "txtf", QString::number(f));
        const double hz = f * 1e6, wavelength = 299.792458 / f;
        const double radiatorM = shownNumber(w, "lblstilo") / 100, rodM = shownNumber(w, "lblgamma") / 100,
                     spacingM = shownNumber(w, "lbldistanza") / 100, pf = shownNumber(w, "lblvariabile");
        GammaTuning most;
        double mostMm = 0;
        for (int mm = 20; mm <= 40; mm += 2) {
            const double x = 60 * (std::log(2000 * radiatorM / mm) - 1);
            const auto tuning =
                gammaTunedTo50(hz, spacingM, rodM, 12, mm,
                               Complex(36, -x / std::tan(2 * std::numbers::pi * radiatorM / wavelength)));
            QVERIFY2(tuning,
                     qPrintable(QStringLiteral("rod %1 m at %2 m beside a radiator of %3 mm: no short on "
                                               "the rod gives 50 ohm")
                                    .arg(rodM)
                                    .arg(spacingM)
                                    .arg(mm)));
            if (tuning->pf > most.pf) most = *tuning, mostMm = mm;
        }
        CHECK_FIGURES(
            most.pf * margin <= pf,
            QStringLiteral(
                "radiator %1 m, rod %2 m at %3 m, variable %4 pF: the short at %5 of the "
                "rod and %6 pF match a radiator of %7 mm, the most of any: the variable is %8 times that")
                .arg(radiatorM)
                .arg(rodM)
                .arg(spacingM)
                .arg(pf)
                .arg(most.shortShare, 0, 'f', 2)
                .arg(most.pf, 0, 'f', 1)
                .arg(mostMm)
                .arg(pf / most.pf, 0, 'f', 2));
    }

    // --- Quarter-wave sections ---

    // A section of coaxial cable of the impedance and length shown, with the
    // velocity factor the window takes for the chosen cable, between the
    // antenna and the feed cable: the cable sees its own impedance.
    void coaxialQuarterWave_data() {
        QTest::addColumn<int>("cable"); // the option: 0 for 52 ohm, 1 for 75 ohm
        QTest::addColumn<QString>("f");
        QTest::addColumn<double>("za");
        QTest::newRow("52 ohm, 14 MHz, 100 ohm") << 0 << "14" << 100.0;
        QTest::newRow("75 ohm, 7.1 MHz, 300 ohm") << 1 << "7.1" << 300.0;
        QTest::newRow("52 ohm, 3.6 MHz, 25 ohm") << 0 << "3.6" << 25.0;
        QTest::newRow("75 ohm, 28.5 MHz, 120 ohm") << 1 << "28.5" << 120.0;
        QTest::newRow("52 ohm, 145 MHz, 100 ohm") << 0 << "145" << 100.0;
    }
    void coaxialQuarterWave() {
        QFETCH(int, cable);
        QFETCH(QString, f);
        QFETCH(double, za);
        auto *w = openForm<Form>("frmadattatori");
        computeQuietly(w, {QStringLiteral("Option1_%1").arg(cable), "txtf=" + f,
                           "txtimpantenna=" + QString::number(za)});
        const double z0 = cable == 0 ? 52 : 75, vf = cable == 0 ? 0.66 : 0.8;
        QCOMPARE(shownNumber(w, "lblimplinea"), z0);
        const double metres = shownNumber(w, "lbllunghezza");
        QCOMPARE(shownNumber(w, "lbllung"), metres);
        const double wavelength = vf * 299.792458 / f.toDouble();
        const TwoPort section = line(shownNumber(w, "lblimpadattatore"), 360 * metres / wavelength);
        const Complex seen = section.inputImpedance(za);
        CHECK_FIGURES(apart(seen, z0) <= 0.01,
                      QStringLiteral("the cable sees %1 %2 j%3 ohm (%4 electrical degrees), SWR %5")
                          .arg(seen.real(), 0, 'f', 2)
                          .arg(seen.imag() < 0 ? "-" : "+")
                          .arg(std::abs(seen.imag()), 0, 'f', 2)
                          .arg(360 * metres / wavelength, 0, 'f', 2)
                          .arg(swr(seen, z0), 0, 'f', 3));
    }

    // The 1:1 baluns of two coaxial sections between a dipole and a cable of
    // its own impedance: the sections of that cable, with the velocity
    // factor the window takes for it, driven in parallel and in opposite
    // phase at the feed (crossed, or one of them a half wave longer), each
    // loaded at the top by half the dipole against the joined shields. Each
    // a quarter wave (or three), they turn half the dipole into twice the
    // cable's impedance, and the cable sees its own impedance as closely as
    // the lengths shown and the windows' 300 for the speed of light (0.07 %
    // long) allow.
    void coaxialBaluns_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("cable"); // 0: 50 ohm, 0.66; 1: 75 ohm, 0.8
        QTest::addColumn<double>("f");
        for (const char *window : {"frmbaluncoax1quarto", "frmbaluncoax3quarti"}) {
            for (const auto &[cable, f] : {std::pair{0, 14.0}, std::pair{1, 7.1}, std::pair{0, 28.5},
                                           std::pair{1, 3.65}, std::pair{0, 50.1}, std::pair{1, 145.0}})
                QTest::addRow("%s, %s, %g MHz", window, cable == 0 ? "50 ohm" : "75 ohm", f)
                    << QString::fromLatin1(window) << cable << f;
        }
    }
    void coaxialBaluns() {
        QFETCH(QString, window);
        QFETCH(int, cable);
        QFETCH(double, f);
        auto *w = openForm<Form>(window);
        takeSteps(w, {QStringLiteral("Option1_%1").arg(cable), "txtfrequenza=" + QString::number(f)});
        const double z0 = cable == 0 ? 50 : 75, vf = cable == 0 ? 0.66 : 0.8;
        const double wavelength = vf * 299.792458 / f;
        const bool threeQuarters = window == "frmbaluncoax3quarti";
        Part quarter = shownPart(w, "lbllunghezza");
        const double quarterHalfStep = quarter.spread;
        quarter.spread += (300 / 299.792458 - 1) * quarter.value;
        Part other = quarter;
        if (threeQuarters) {
            // Three times the quarter as shown, so it carries three times the
            // quarter's rounding, whatever digits it shows.
            other = shownPart(w, "lbllunghezza1");
            QCOMPARE(other.value, 3 * quarter.value);
            other.spread = 3 * quarterHalfStep + (300 / 299.792458 - 1) * other.value;
        }
        const Match m = matchAtRounding(
            {quarter, other},
            [&](const std::vector<double> &v) {
                const Complex half = z0 / 2;
                return parallel(line(z0, 360 * v[0] / wavelength).inputImpedance(half),
                                line(z0, 360 * v[1] / wavelength).inputImpedance(half));
            },
            z0);
        CHECK_FIGURES(m.holds(), QStringLiteral("sections of %1 and %2 m (%3 and %4 electrical degrees): %5")
                                     .arg(quarter.value)
                                     .arg(other.value)
                                     .arg(360 * quarter.value / wavelength, 0, 'f', 2)
                                     .arg(360 * other.value / wavelength, 0, 'f', 2)
                                     .arg(m.figures()));
    }

    // The cable sections of one half, one and one and a half electrical
    // wavelengths, with the velocity factor the window takes for the chosen
    // cable: at their far end the instrument sees the antenna's own
    // impedance (here 25 - j40 ohm, any will do), as closely as the lengths
    // shown and the window's 300 for the speed of light (0.07 % long)
    // allow.
    void electricalLengths_data() {
        QTest::addColumn<int>("cable"); // 0: 0.66, 1: 0.8
        QTest::addColumn<double>("f");
        for (const auto &[cable, f] : {std::pair{0, 14.2}, std::pair{1, 7.05}, std::pair{0, 3.65},
                                       std::pair{1, 28.5}, std::pair{0, 145.0}, std::pair{1, 432.0}})
            QTest::addRow("%s, %g MHz", cable == 0 ? "0.66" : "0.8", f) << cable << f;
    }
    void electricalLengths() {
        QFETCH(int, cable);
        QFETCH(double, f);
        auto *w = openForm<Form>("frmlungelettrica");
        takeSteps(w, {QStringLiteral("Option1_%1").arg(cable), "txtinput=" + QString::number(f)});
        const double vf = cable == 0 ? 0.66 : 0.8, wavelength = vf * 299.792458 / f;
        const Complex antenna(25, -40);
        QStringList figures;
        bool holds = true;
        const std::pair<const char *, double> sections[] = {
            {"lbltrattidilinea", 0.5}, {"lbltrattidilinea1", 1}, {"lbltrattidilinea2", 1.5}};
        // The half and the one and a half are the whole wave as shown, halved
        // and tripled: they carry its rounding so many times over.
        const Part whole = shownPart(w, QStringLiteral("lbltrattidilinea1"));
        for (const auto &[label, waves] : sections) {
            Part length = shownPart(w, QString::fromLatin1(label));
            QCOMPARE(length.value, waves * whole.value);
            length.spread = waves * whole.spread + (300 / 299.792458 - 1) * length.value;
            const Match m = matchAtRounding(
                {length},
                [&](const std::vector<double> &v) {
                    return line(50, 360 * v[0] / wavelength).inputImpedance(antenna);
                },
                antenna);
            figures << QStringLiteral("%1 m (%2 electrical degrees): %3")
                           .arg(length.value)
                           .arg(360 * length.value / wavelength, 0, 'f', 2)
                           .arg(m.figures());
            holds = holds && m.holds();
        }
        CHECK_FIGURES(holds, figures.join(QStringLiteral("; ")));
    }

    // The user tries diameters until the impedance obtained comes close to
    // the one asked for (here to a hundredth of a millimetre of the inner
    // tube); the air line of the length shown then turns the antenna into
    // 50 ohm.
    void tubeQuarterWave_data() {
        QTest::addColumn<double>("za");
        QTest::addColumn<QString>("f");
        QTest::addColumn<double>("d1");
        QTest::newRow("100 ohm, 144 MHz") << 100.0 << "144" << 20.0;
        QTest::newRow("100 ohm, 432 MHz") << 100.0 << "432" << 20.0;
        QTest::newRow("25 ohm, 50 MHz") << 25.0 << "50" << 30.0;
        QTest::newRow("300 ohm, 145 MHz") << 300.0 << "145" << 40.0;
        QTest::newRow("200 ohm, 1296 MHz") << 200.0 << "1296" << 12.0;
    }
    void tubeQuarterWave() {
        QFETCH(double, za);
        QFETCH(QString, f);
        QFETCH(double, d1);
        auto *w = openForm<Form>("frmtrasformatubi");
        computeQuietly(w, {"txtzant=" + QString::number(za), "txtfrequenza=" + f});
        const double asked = shownNumber(w, "lblimprichiesta");
        const double d2 = std::round(d1 / std::pow(10, asked / 138) * 100) / 100;
        computeQuietly(w, {"txtd1=" + QString::number(d1), "txtd2=" + QString::number(d2)}, "cmdcalcola1");
        const double obtained = shownNumber(w, "lblimpottenuta"),
                     centimetres = shownNumber(w, "lbllunghezza");
        QCOMPARE(shownNumber(w, "lbllung"), centimetres);
        const double degrees = 360 * centimetres / (29979.2458 / f.toDouble());
        const Complex seen = line(obtained, degrees).inputImpedance(za);
        CHECK_FIGURES(
            apart(seen, 50) <= 0.01,
            QStringLiteral("tubes of %1 ohm for %2, %3 electrical degrees: the line sees %4 %5 j%6 ohm, "
                           "SWR %7")
                .arg(obtained)
                .arg(asked)
                .arg(degrees, 0, 'f', 2)
                .arg(seen.real(), 0, 'f', 2)
                .arg(seen.imag() < 0 ? "-" : "+")
                .arg(std::abs(seen.imag()), 0, 'f', 2)
                .arg(swr(seen, 50), 0, 'f', 3));
    }

    // --- Traps ---

    // The trap of coil and capacitor shown resonates at the higher
    // frequency, which it blocks.
    void trapDipoles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("f1");
        QTest::newRow("known capacitance, 14.2 and 7.05 MHz, 50 pF")
            << "frmantmultigamma" << QStringList{"Option1_0", "txtF1=14.2", "txtF2=7.05", "txtdato=50"}
            << 14.2;
        QTest::newRow("known inductance, 14.2 and 7.05 MHz, 2.5 uH")
            << "frmantmultigamma" << QStringList{"Option1_1", "txtF1=14.2", "txtF2=7.05", "txtdato=2.5"}
            << 14.2;
        QTest::newRow("known capacitance, 7.05 and 3.6 MHz, 100 pF")
            << "frmantmultigamma" << QStringList{"Option1_0", "txtF1=7.05", "txtF2=3.6", "txtdato=100"}
            << 7.05;
        QTest::newRow("known inductance, 28.5 and 21.2 MHz, 1.2 uH")
            << "frmantmultigamma" << QStringList{"Option1_1", "txtF1=28.5", "txtF2=21.2", "txtdato=1.2"}
            << 28.5;
        QTest::newRow("known capacitance, 50.1 and 28.5 MHz, 20 pF")
            << "frmantmultigamma" << QStringList{"Option1_0", "txtF1=50.1", "txtF2=28.5", "txtdato=20"}
            << 50.1;
        QTest::newRow("optimised, 14.2 and 7.05 MHz")
            << "frmmultigammaott" << QStringList{"txtF1=14.2", "txtF2=7.05"} << 14.2;
        QTest::newRow("optimised, 7.05 and 3.6 MHz")
            << "frmmultigammaott" << QStringList{"txtF1=7.05", "txtF2=3.6"} << 7.05;
        QTest::newRow("optimised, 21.2 and 14.2 MHz")
            << "frmmultigammaott" << QStringList{"txtF1=21.2", "txtF2=14.2"} << 21.2;
        QTest::newRow("optimised, 50.1 and 28.5 MHz")
            << "frmmultigammaott" << QStringList{"txtF1=50.1", "txtF2=28.5"} << 50.1;
        QTest::newRow("optimised, 29.6 and 21.2 MHz")
            << "frmmultigammaott" << QStringList{"txtF1=29.6", "txtF2=21.2"} << 29.6;
    }
    void trapDipoles() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(double, f1);
        auto *w = openForm<Form>(window);
        computeQuietly(w, steps);
        double uh, pf;
        if (window == "frmmultigammaott") {
            uh = shownNumber(w, "lblinduttanza");
            pf = shownNumber(w, "lblcapacita");
        } else if (steps.first() == "Option1_0") {
            uh = shownNumber(w, "lbloutput");
            pf = field(w, "txtdato")->text().toDouble();
        } else {
            uh = field(w, "txtdato")->text().toDouble();
            pf = shownNumber(w, "lbloutput");
        }
        const double resonance = trapResonance(microhenries(uh), picofarads(pf), f1 * 1e6) / 1e6;
        CHECK_FIGURES(std::abs(resonance / f1 - 1) <= 0.01,
                      QStringLiteral("%1 uH and %2 pF resonate at %3 MHz, for %4 MHz")
                          .arg(uh)
                          .arg(pf)
                          .arg(resonance, 0, 'f', 3)
                          .arg(f1));
    }

    // The trap of a linear element: the radiator's stretch under the trap and
    // the element beside it at 50 mm are a two-wire line shorted at the
    // trap's first joint, and the coaxial capacitor closes it at the second;
    // the loop blocks where the line's inductive reactance meets the
    // capacitor's. The radiator is taken as a wire of the element's gauge,
    // 2 to 3 mm as the note says: that span of the line's impedance (421 to
    // 469 ohm) moves the blocking frequency by about 5 %, which is the
    // tolerance this model can claim. With the trap's length and the
    // capacitance as shown, the upper band lies in that span.
    void linearTrap_data() {
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::newRow("14.15 and 7.05 MHz") << 14.15 << 7.05;
        QTest::newRow("28.5 and 21.2 MHz") << 28.5 << 21.2;
        QTest::newRow("7.05 and 3.65 MHz") << 7.05 << 3.65;
        QTest::newRow("21.2 and 14.2 MHz") << 21.2 << 14.2;
        QTest::newRow("3.65 and 1.85 MHz") << 3.65 << 1.85;
        QTest::newRow("50.1 and 28.5 MHz") << 50.1 << 28.5;
    }
    void linearTrap() {
        QFETCH(double, f1);
        QFETCH(double, f2);
        auto *w = openForm<Form>("frmtrappolalineare");
        computeQuietly(w, {"txtf1=" + QString::number(f1), "txtf2=" + QString::number(f2)});
        const Part length = shownPart(w, "lbll", 0.01), pf = shownPart(w, "lblc", 1e-12);
        QCOMPARE(shownNumber(w, "lblll"), length.value * 100);
        const auto blocking = [&](double wireMm) {
            const double z0 = 120 * std::acosh(50 / wireMm);
            return [=](const std::vector<double> &v) {
                const auto loop = [&](double hz) {
                    const double degrees = 360 * v[0] * hz / 299.792458e6;
                    return std::abs(line(z0, degrees).inputImpedance(0) + capacitor(v[1], hz));
                };
                return deepestPoint(loop, f1 * 0.5e6, f1 * 2e6) / 1e6;
            };
        };
        // The thinner wires make the line's impedance higher and the block lower.
        const double lowest = overRounding({length, pf}, blocking(2)).first,
                     highest = overRounding({length, pf}, blocking(3)).second;
        CHECK_FIGURES(lowest <= f1 && f1 <= highest,
                      QStringLiteral("%1 cm and %2 pF block at %3 MHz with wires of 2 mm, %4 MHz with 3 mm "
                                     "(%5 to %6 within the rounding), for %7 MHz")
                          .arg(length.value * 100)
                          .arg(pf.value * 1e12)
                          .arg(blocking(2)(valuesOf({length, pf})), 0, 'f', 3)
                          .arg(blocking(3)(valuesOf({length, pf})), 0, 'f', 3)
                          .arg(lowest, 0, 'f', 3)
                          .arg(highest, 0, 'f', 3)
                          .arg(f1));
    }

    // The coaxial trap: the cable's capacitance and the coil's inductance as
    // shown resonate where the window says; tuned by turns and former as its
    // help asks, at the higher frequency.
    void coaxialTraps_data() {
        QTest::addColumn<int>("cable"); // 0 RG 58, 1 RG 174U
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("f1");
        QTest::addColumn<bool>("tuned");
        QTest::newRow("RG 58, 14.2 and 7.05 MHz, 5 cm, 6 turns")
            << 0 << QStringList{"txtf1=14.2", "txtf2=7.05", "txtdiametro=5", "txtn=6"} << 14.2 << false;
        QTest::newRow("RG 174U, 14.2 and 7.05 MHz, 5 cm, 6 turns")
            << 1 << QStringList{"txtf1=14.2", "txtf2=7.05", "txtdiametro=5", "txtn=6"} << 14.2 << false;
        QTest::newRow("RG 58, 14.2 and 7.05 MHz, 6.5 cm, 4 turns")
            << 0 << QStringList{"txtf1=14.2", "txtf2=7.05", "txtdiametro=6.5", "txtn=4"} << 14.2 << true;
        QTest::newRow("RG 58, 7.05 and 3.65 MHz, 9.4 cm, 5 turns")
            << 0 << QStringList{"txtf1=7.05", "txtf2=3.65", "txtdiametro=9.4", "txtn=5"} << 7.05 << true;
        QTest::newRow("RG 174U, 21.2 and 14.2 MHz, 5.9 cm, 3 turns")
            << 1 << QStringList{"txtf1=21.2", "txtf2=14.2", "txtdiametro=5.9", "txtn=3"} << 21.2 << true;
        QTest::newRow("RG 58, 28.5 and 14.2 MHz, 4.8 cm, 3 turns")
            << 0 << QStringList{"txtf1=28.5", "txtf2=14.2", "txtdiametro=4.8", "txtn=3"} << 28.5 << true;
    }
    void coaxialTraps() {
        QFETCH(int, cable);
        QFETCH(QStringList, steps);
        QFETCH(double, f1);
        QFETCH(bool, tuned);
        auto *w = openForm<Form>("frmantcoaxmulti");
        computeQuietly(w, QStringList{QStringLiteral("Option1_%1").arg(cable)} + steps);
        const double uh = shownNumber(w, "lblimpedenza"), pf = shownNumber(w, "lblcap");
        const double said = shownNumber(w, "lblfrequenza");
        const double resonance = trapResonance(microhenries(uh), picofarads(pf), said * 1e6) / 1e6;
        const QString figures =
            QStringLiteral("%1 uH and %2 pF resonate at %3 MHz; the window says %4, for %5")
                .arg(uh)
                .arg(pf)
                .arg(resonance, 0, 'f', 3)
                .arg(said)
                .arg(f1);
        CHECK_FIGURES(std::abs(resonance / said - 1) <= 0.01 &&
                          (!tuned || std::abs(resonance / f1 - 1) <= 0.01),
                      figures);
    }

    // A vertical shorter than a quarter wave brought to resonance at its
    // base by a coil, or at its top by a capacitive hat: the radiator over
    // its radials an open line of 60 (ln (4 H / d) - 1) ohm and its own
    // length, as the windows take it, with the coil in series at the base or
    // the hat's capacitance across its top. The coil is built twice: with
    // the inductance shown, and wound with the turns shown on the former
    // typed, its inductance by Wheeler's formula, which holds to about 1 %
    // on coils longer than 0.4 of their diameter (allowed beside the turns'
    // rounding). The hat is built with the capacitance shown, and as a disc
    // of the diameter shown, 0.354 pF a centimetre across, as a thin disc
    // alone has. Each resonates at the typed frequency as closely as its
    // digits allow, and the windows' 300 for the speed of light (0.07 %
    // fast) allows.
    void loadedVerticals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("heightM");
        QTest::addColumn<double>("diameterCm");
        const auto coil = [](const char *name, double f, double dCm, double coilCm, double lengthCm,
                             double h) {
            QTest::newRow(name) << "frmAntAcc"
                                << QStringList{"txtfrequenza=" + QString::number(f),
                                               "txtlunghezzarad=" + QString::number(h),
                                               "txtdiametrorad=" + QString::number(dCm),
                                               "txtdiametrobob=" + QString::number(coilCm),
                                               "txtlunghezzabob=" + QString::number(lengthCm)}
                                << f << h << dCm;
        };
        coil("feed coil, 7.05 MHz, 5 m of 3 cm, coil 5 by 10 cm", 7.05, 3, 5, 10, 5);
        coil("feed coil, 14.2 MHz, 2 m of 2 cm, coil 4 by 6 cm", 14.2, 2, 4, 6, 2);
        coil("feed coil, 3.65 MHz, 8 m of 4 cm, coil 8 by 15 cm", 3.65, 4, 8, 15, 8);
        coil("feed coil, 1.85 MHz, 12 m of 5 cm, coil 10 by 20 cm", 1.85, 5, 10, 20, 12);
        coil("feed coil, 28.5 MHz, 1.5 m of 1.2 cm, coil 3 by 4 cm", 28.5, 1.2, 3, 4, 1.5);
        const auto tapped = [](const char *name, double f, double dMm, double coilMm, double l2Mm, double h) {
            QTest::newRow(name) << "frmcaricoauto"
                                << QStringList{"txtf=" + QString::number(f),
                                               "txtlungantenna=" + QString::number(h),
                                               "txtdiamant=" + QString::number(dMm),
                                               "txtdiambobina=" + QString::number(coilMm),
                                               "txtlungL1=10",
                                               "txtlungL2=" + QString::number(l2Mm)}
                                << f << h << dMm / 10;
        };
        tapped("tapped coil, 7.05 MHz, 5 m of 30 mm, coil 50 by 60 mm", 7.05, 30, 50, 60, 5);
        tapped("tapped coil, 14.2 MHz, 2 m of 20 mm, coil 40 by 40 mm", 14.2, 20, 40, 40, 2);
        tapped("tapped coil, 3.65 MHz, 10 m of 40 mm, coil 60 by 100 mm", 3.65, 40, 60, 100, 10);
        tapped("tapped coil, 1.85 MHz, 15 m of 50 mm, coil 80 by 150 mm", 1.85, 50, 80, 150, 15);
        const auto hat = [](const char *name, double f, double dCm, double h) {
            QTest::newRow(name) << "frmcappello"
                                << QStringList{"txtfrequenza=" + QString::number(f),
                                               "txtdiametro=" + QString::number(dCm),
                                               "txtlunghezza=" + QString::number(h)}
                                << f << h << dCm;
        };
        hat("hat, 7.05 MHz, 7 m of 3 cm", 7.05, 3, 7);
        hat("hat, 3.65 MHz, 12 m of 4 cm", 3.65, 4, 12);
        hat("hat, 14.2 MHz, 3.5 m of 2 cm", 14.2, 2, 3.5);
        hat("hat, 1.85 MHz, 20 m of 5 cm", 1.85, 5, 20);
        hat("hat, 28.5 MHz, 2 m of 1.5 cm", 28.5, 1.5, 2);
    }
    void loadedVerticals() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(double, f);
        QFETCH(double, heightM);
        QFETCH(double, diameterCm);
        auto *w = openForm<Form>(window);
        computeQuietly(w, steps);
        const double z0 = 60 * (std::log(4 * heightM * 100 / diameterCm) - 1);
        // The radiator's reactance at its base, with its top open or loaded.
        const auto baseReactance = [&](double hz, Complex top) {
            const TwoPort radiator = line(z0, 360 * heightM * hz / 299.792458e6);
            return std::isinf(top.imag()) ? (radiator.a / radiator.c).imag()
                                          : radiator.inputImpedance(top).imag();
        };
        const auto resonance = [&](const std::function<double(double hz)> &reactanceAt) {
            return deepestPoint([&](double hz) { return std::abs(reactanceAt(hz)); }, f * 0.7e6, f * 1.3e6) /
                   1e6;
        };
        QStringList figures;
        bool holds = true;
        const auto check = [&](const QString &what, const std::vector<Part> &parts, const Measure &measure) {
            const Bracket b = bracket(parts, measure, f, what, 3, 300 / 299.792458 - 1);
            figures << b.figures;
            holds = holds && b.holds;
        };
        // Wheeler's formula for a single-layer coil, in centimetres.
        const auto wheeler = [](double turns, double diameterCm, double lengthCm) {
            return 1e-6 * std::pow(diameterCm * turns, 2) / (45.72 * diameterCm + 101.6 * lengthCm);
        };
        const auto withCoil = [&](double henries) {
            return resonance(
                [&](double hz) { return baseReactance(hz, Complex(0, INFINITY)) + omega(hz) * henries; });
        };
        const auto typed = [&](const char *name) { return field(w, name)->text().toDouble(); };
        if (window == "frmAntAcc") {
            check("the coil shown resonates at", {shownPart(w, "lblinduttanza", 1e-6)},
                  [&](const std::vector<double> &v) { return withCoil(v[0]); });
            Part turns = shownPart(w, "lblspire");
            turns.spread += 0.005 * turns.value; // Wheeler's 1 % in inductance
            const double coilCm = typed("txtdiametrobob"), lengthCm = typed("txtlunghezzabob");
            check("the coil wound resonates at", {turns},
                  [&](const std::vector<double> &v) { return withCoil(wheeler(v[0], coilCm, lengthCm)); });
        } else if (window == "frmcaricoauto") {
            Part turns = shownPart(w, "lblspire2");
            turns.spread += 0.005 * turns.value;
            const double coilCm = typed("txtdiambobina") / 10, lengthCm = typed("txtlungL2") / 10;
            check("the whole coil wound resonates at", {turns},
                  [&](const std::vector<double> &v) { return withCoil(wheeler(v[0], coilCm, lengthCm)); });
        } else {
            const auto withHat = [&](double farads) {
                return resonance([&](double hz) { return baseReactance(hz, capacitor(farads, hz)); });
            };
            check("the capacitance shown resonates at", {shownPart(w, "lblcapacita", 1e-12)},
                  [&](const std::vector<double> &v) { return withHat(v[0]); });
            check("the disc shown resonates at", {shownPart(w, "lbldiamcappello", 0.354e-12)},
                  [&](const std::vector<double> &v) { return withHat(v[0]); });
        }
        CHECK_FIGURES(holds, figures.join(QStringLiteral("; ")));
    }

    // The tapped base coil as an L network: the turns below the tap (L 1,
    // wound as shown, Wheeler's formula) across the cable, the turns above it
    // in series with the radiator. The whole coil brings the radiator to
    // resonance, so the turns above leave it as much capacitive as L 1 is
    // inductive, and the cable sees X1 squared over R plus jX1: a match
    // wants L 1 of 50 sqrt(R / (50 - R)) ohm and the radiator left
    // capacitive by sqrt(R (50 - R)). The radiator's resistance is its
    // radiation resistance, (24 H / wavelength) squared, as its sibling
    // windows give it.
    void tappedCoilMatch_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("heightM");
        QTest::newRow("7.05 MHz, 5 m") << 7.05 << 5.0;
        QTest::newRow("3.65 MHz, 10 m") << 3.65 << 10.0;
        QTest::newRow("14.2 MHz, 2 m") << 14.2 << 2.0;
    }
    void tappedCoilMatch() {
        QFETCH(double, f);
        QFETCH(double, heightM);
        auto *w = openForm<Form>("frmcaricoauto");
        computeQuietly(w, {"txtf=" + QString::number(f), "txtlungantenna=" + QString::number(heightM),
                           "txtdiamant=30", "txtdiambobina=50", "txtlungL1=25", "txtlungL2=80"});
        const double turns = shownNumber(w, "lblspireL1");
        const double henries = 1e-6 * std::pow(5 * turns, 2) / (45.72 * 5 + 101.6 * 2.5);
        const double x1 = omega(f * 1e6) * henries, r = std::pow(24 * heightM * f / 299.792458, 2);
        const Complex seen = parallel(Complex(0, x1), Complex(r, -x1));
        QEXPECT_FAIL("",
                     "L 1 is given 50 ohm whatever the radiator's resistance, and the whole coil tunes the "
                     "radiator to resonance: no tap of that kind matches it",
                     Abort);
        CHECK_FIGURES(
            swr(seen, 50) <= 1.5,
            QStringLiteral("L 1 of %1 turns, %2 ohm, on %3 ohm: the cable sees %4 + j%5 ohm, SWR %6; a "
                           "match wants L 1 of %7 ohm")
                .arg(turns)
                .arg(x1, 0, 'f', 1)
                .arg(r, 0, 'f', 2)
                .arg(seen.real(), 0, 'f', 1)
                .arg(seen.imag(), 0, 'f', 1)
                .arg(swr(seen, 50), 0, 'f', 2)
                .arg(50 * std::sqrt(r / (50 - r)), 0, 'f', 1));
    }

    // The loading coils of the shortened dipole and of the shortened
    // vertical (one arm of the dipole, the vertical over its image): the arm
    // a line of the section from the feed to the coil, the coil, and the
    // open section beyond, each section's impedance and electrical length as
    // the windows' formula takes them (a quarter wave of 234 / f feet,
    // 60 (ln (2 l / d) - 1) ohm for a section of length l, the inner one
    // counted from the quarter wave's end). The formula is that model with
    // each section's cotangent taken to its first terms, and the model is
    // only as good as its impedances: where it wants a smaller coil than the
    // window's, the inner section's impedance taken from its own length, as
    // simple a model, wants a larger one. What such a model can claim is
    // about 6 %: with the coil shown, the arm resonates within 6 % of the
    // typed frequency.
    void loadingCoils_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("a"); // the coil from the feed point or the base, in metres
        QTest::addColumn<double>("b"); // the dipole's whole length, or the vertical's
        const auto row = [](const char *name, const char *window, double f, double d, double a, double b) {
            QTest::newRow(name) << QString::fromLatin1(window) << f << d << a << b;
        };
        row("dipole 7.05 MHz, 2 mm, 2 m of 14 m", "frmtrappolata", 7.05, 2, 2, 14);
        row("dipole 3.65 MHz, 2 mm, 5 m of 30 m", "frmtrappolata", 3.65, 2, 5, 30);
        row("dipole 14.15 MHz, 1.5 mm, 1 m of 6 m", "frmtrappolata", 14.15, 1.5, 1, 6);
        row("dipole 1.85 MHz, 2 mm, 10 m of 40 m", "frmtrappolata", 1.85, 2, 10, 40);
        row("dipole 7.05 MHz, 2 mm, 4 m of 12 m", "frmtrappolata", 7.05, 2, 4, 12);
        row("vertical 7.05 MHz, 10 mm, 1 m up 3 m", "frmvertaccorciata", 7.05, 10, 1, 3);
        row("vertical 14.2 MHz, 20 mm, 0.5 m up 2 m", "frmvertaccorciata", 14.2, 20, 0.5, 2);
        row("vertical 3.65 MHz, 30 mm, 2 m up 8 m", "frmvertaccorciata", 3.65, 30, 2, 8);
        row("vertical 1.85 MHz, 40 mm, 5 m up 15 m", "frmvertaccorciata", 1.85, 40, 5, 15);
        row("vertical 28.5 MHz, 12 mm, 0.3 m up 1.5 m", "frmvertaccorciata", 28.5, 12, 0.3, 1.5);
        row("vertical 7.05 MHz, 25 mm, 3 m up 6 m", "frmvertaccorciata", 7.05, 25, 3, 6);
    }
    void loadingCoils() {
        QFETCH(QString, window);
        QFETCH(double, f);
        QFETCH(double, d);
        QFETCH(double, a);
        QFETCH(double, b);
        auto *w = openForm<Form>(window);
        computeQuietly(w, {"txtfrequenza=" + QString::number(f), "txtdiametro=" + QString::number(d),
                           "txtdistanza=" + QString::number(a), "txtlunghezza=" + QString::number(b)});
        const Part coil = shownPart(w, "lblinduttanza", 1e-6);
        const double quarter = 234 * 0.3048 / f, outer = (window == "frmtrappolata" ? b / 2 : b) - a;
        const double dm = d / 1000;
        const double zInner = 60 * (std::log(2 * (quarter - a) / dm) - 1),
                     zOuter = 60 * (std::log(2 * outer / dm) - 1);
        const auto resonance = [&](const std::vector<double> &v) {
            const auto feedReactance = [&](double hz) {
                const double scale = hz / (f * 1e6);
                const TwoPort arm =
                    cascade({line(zInner, 90 * a / quarter * scale), seriesArm(inductor(v[0], hz)),
                             line(zOuter, 90 * outer / quarter * scale)});
                return std::abs((arm.a / arm.c).imag()); // the outer end open
            };
            return deepestPoint(feedReactance, f * 0.7e6, f * 1.3e6) / 1e6;
        };
        const auto [low, high] = overRounding({coil}, resonance);
        // The coil that cancels the sections' reactances at the typed frequency.
        const double needed = (zOuter / std::tan(std::numbers::pi / 2 * outer / quarter) -
                               zInner * std::tan(std::numbers::pi / 2 * a / quarter)) /
                              omega(f * 1e6);
        CHECK_FIGURES(low <= f * 1.06 && high >= f * 0.94,
                      QStringLiteral("with %1 uH the arm resonates at %2 MHz (%3 to %4 within the rounding), "
                                     "%5 % from %6 MHz, which %7 uH would give")
                          .arg(coil.value * 1e6)
                          .arg(resonance({coil.value}), 0, 'f', 3)
                          .arg(low, 0, 'f', 3)
                          .arg(high, 0, 'f', 3)
                          .arg(100 * (resonance({coil.value}) / f - 1), 0, 'f', 2)
                          .arg(f)
                          .arg(needed * 1e6, 0, 'f', 2));
    }
};

TEST_MAIN(TestMatchingNetworks)
#include "tst_matchingnetworks.moc"
