// The networks the coupling windows design, checked against the circuits they
// draw: each window is given a design, its values are read back from its
// labels as a user copies them, the drawn circuit (series C1, C2 to ground,
// series coil) is built from them between the source and the transistor the
// window names, and the match is asserted: an SWR of 1.1 or better, or the
// window's one message and no values where no network of its kind exists.
// BT_FIGURES=1 prints every row's figures.
#include "active/calc/oscillatorcoupling.h"
#include "active/calc/transistorstages.h"
#include "circuitmodel.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <cmath>

using circuit::capacitor;
using circuit::cascade;
using circuit::Complex;
using circuit::inductor;
using circuit::parallel;
using circuit::resistor;
using circuit::seriesArm;
using circuit::shuntArm;
using circuit::swr;
using circuit::TwoPort;

namespace {

// The worst SWR a coupling network may show, built from its shown values.
constexpr double promisedSwr = 1.1;
// What the windows say where no network of their kind couples the transistor.
const QString noNetwork = QStringLiteral("CON QUESTI DATI NESSUNA RETE DI QUESTO TIPO ADATTA IL TRANSISTOR");

QString ohms(Complex z) {
    return QStringLiteral("%1 %2 j%3 ohm")
        .arg(z.real(), 0, 'f', 2)
        .arg(z.imag() < 0 ? "-" : "+")
        .arg(std::abs(z.imag()), 0, 'f', 2);
}

void tell(const QString &figures) {
    if (qEnvironmentVariableIsSet("BT_FIGURES")) qInfo("%s", qPrintable(figures));
}

// The parts as shown: the series capacitor, the capacitor to ground and the coil.
struct Parts {
    ShownNumber c1, c2, coil; // pF, pF, µH
};
Parts partsShown(QWidget *w) {
    return {shownNumberOf(w, "lblc1"), shownNumberOf(w, "lblc2"), shownNumberOf(w, "lblbobina")};
}

// The drawn network read from its far side (the cable or the oscillator's
// tap): the series capacitor, the capacitor to ground, then the coil to the
// transistor.
TwoPort network(double c1Pf, double c2Pf, double coilMicrohenries, double hz) {
    return cascade({seriesArm(capacitor(c1Pf * 1e-12, hz)), shuntArm(capacitor(c2Pf * 1e-12, hz)),
                    seriesArm(inductor(coilMicrohenries * 1e-6, hz))});
}
TwoPort network(const Parts &p, double hz) {
    return network(p.c1.value, p.c2.value, p.coil.value, hz);
}

// The transistor as the windows take it: its resistance in parallel with its capacitance.
Complex transistor(double ohms, double picofarads, double hz) {
    return parallel(resistor(ohms, hz), capacitor(picofarads * 1e-12, hz));
}

// Types the steps and presses CALCOLA; gives back the messages it met.
QStringList compute(QWidget *w, const QStringList &steps) {
    AlertRecorder alerts;
    takeSteps(w, steps);
    click(w, QStringLiteral("cmdcalcola"));
    QStringList texts;
    for (const auto &a : alerts.alerts)
        texts << a.text;
    return texts;
}

// Where there is no network the window says so once and shows no values:
// its drawing names the parts again.
void checkNoNetwork(QWidget *w, const QStringList &messages) {
    QCOMPARE(messages, QStringList{noNetwork});
    static const QRegularExpression value(QStringLiteral("\\d (pF|uH|\u00b5H)$"));
    for (const char *label : {"lblc1", "lblc2", "lblbobina"})
        QVERIFY2(!labelText(w, label).contains(value), qPrintable(labelText(w, label)));
}

// The source sees the network, loaded by the transistor, within the promise.
void checkMatch(QWidget *w, double sourceOhms, Complex transistorSide, double hz) {
    const Parts p = partsShown(w);
    const Complex seen = network(p, hz).inputImpedance(transistorSide);
    const double standing = swr(seen, sourceOhms);
    const QString figures = QStringLiteral("C1 %1 pF, C2 %2 pF, coil %3 uH: the %4 ohm side sees %5, SWR %6")
                                .arg(p.c1.value)
                                .arg(p.c2.value)
                                .arg(p.coil.value)
                                .arg(sourceOhms)
                                .arg(ohms(seen))
                                .arg(standing, 0, 'f', 3);
    tell(figures);
    QVERIFY2(standing <= promisedSwr, qPrintable(figures));
}

} // namespace

class TestCouplingNetworks : public WindowTestCase {
    Q_OBJECT

  private slots:
    // The exciter's 52 ohm cable, and the oscillator's 35 ohm tap, into the
    // transistor of the power class the window takes for the power.
    void intoTheTransistor_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<bool>("matched"); // false: no network of this kind
        const char *linear = "frmtrasm_lineare", *oscillator = "frmoscill_preampl";
        QTest::newRow("linear 10 W 14 MHz") << linear << "10"
                                            << "14" << true;
        QTest::newRow("linear 3 W 3.6 MHz") << linear << "3"
                                            << "3.6" << true;
        QTest::newRow("linear 2.5 W 1.6 MHz") << linear << "2.5"
                                              << "1.6" << true;
        QTest::newRow("linear 20 W 7 MHz") << linear << "20"
                                           << "7" << true;
        QTest::newRow("linear 15 W 21 MHz") << linear << "15"
                                            << "21" << true;
        QTest::newRow("linear 5 W 28 MHz") << linear << "5"
                                           << "28" << true;
        QTest::newRow("linear 3 W 80 MHz") << linear << "3"
                                           << "80" << true;
        // At Q 5 the strong stages' resistance is too low for 52 ohm.
        QTest::newRow("linear 25 W 28 MHz") << linear << "25"
                                            << "28" << false;
        QTest::newRow("linear 50 W 7 MHz") << linear << "50"
                                           << "7" << false;
        QTest::newRow("linear 10 W 80 MHz") << linear << "10"
                                            << "80" << false;
        QTest::newRow("oscillator 2 W 7 MHz") << oscillator << "2"
                                              << "7" << true;
        QTest::newRow("oscillator 2 W 1.6 MHz") << oscillator << "2"
                                                << "1.6" << true;
        QTest::newRow("oscillator 3 W 14 MHz") << oscillator << "3"
                                               << "14" << true;
        QTest::newRow("oscillator 1 W 28 MHz") << oscillator << "1"
                                               << "28" << true;
        QTest::newRow("oscillator 0.5 W 50 MHz") << oscillator << "0.5"
                                                 << "50" << true;
        QTest::newRow("oscillator 0.4 W 144 MHz") << oscillator << "0.4"
                                                  << "144" << true;
        // At Q 3 a resistance above the tap's 35 ohm, or far below it, has none.
        QTest::newRow("oscillator 1 W 14 MHz") << oscillator << "1"
                                               << "14" << false;
        QTest::newRow("oscillator 2 W 144 MHz") << oscillator << "2"
                                                << "144" << false;
    }
    void intoTheTransistor() {
        QFETCH(QString, window);
        QFETCH(QString, watts);
        QFETCH(QString, megahertz);
        QFETCH(bool, matched);
        auto *w = openForm<Form>(window);
        const QStringList messages = compute(w, {"txtwatt=" + watts, "txtfrequenza=" + megahertz});
        if (!matched) return checkNoNetwork(w, messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(", ")));
        const bool linear = window == "frmtrasm_lineare";
        const auto stage =
            powerClassFor(linear ? linearAmplifierTable() : preamplifierTable(), watts.toDouble());
        QVERIFY(stage);
        const double hz = megahertz.toDouble() * 1e6;
        checkMatch(w, linear ? 52 : 35, transistor(stage->ohms, stage->inputPf, hz), hz);
    }

    // The final stage's collector, VCEO over the current with the output
    // capacitance of its power class, into the 52 ohm cable: the cable sees
    // its own impedance through the network.
    void fromTheCollector_data() {
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("amperes");
        QTest::addColumn<bool>("matched");
        QTest::newRow("10 W 14 MHz, 36 V 2 A") << "10"
                                               << "14"
                                               << "36"
                                               << "2" << true;
        QTest::newRow("50 W 7 MHz, 50 V 5 A") << "50"
                                              << "7"
                                              << "50"
                                              << "5" << true;
        QTest::newRow("3 W 28 MHz, 36 V 0.5 A") << "3"
                                                << "28"
                                                << "36"
                                                << "0.5" << true;
        QTest::newRow("100 W 1.6 MHz, 50 V 9 A") << "100"
                                                 << "1.6"
                                                 << "50"
                                                 << "9" << true;
        QTest::newRow("25 W 50 MHz, 28 V 3 A") << "25"
                                               << "50"
                                               << "28"
                                               << "3" << true;
        QTest::newRow("5 W 144 MHz, 12 V 1 A") << "5"
                                               << "144"
                                               << "12"
                                               << "1" << true;
        QTest::newRow("20 W 144 MHz, 25 V 1 A") << "20"
                                                << "144"
                                                << "25"
                                                << "1" << true;
        // Above 52 ohm the cable's side would need a coil to ground; far
        // below it the capacitor to ground cannot reach 52 ohm at Q 10.
        QTest::newRow("3 W 1.6 MHz, 36 V 0.5 A") << "3"
                                                 << "1.6"
                                                 << "36"
                                                 << "0.5" << false;
        QTest::newRow("10 W 432 MHz, 12 V 2 A") << "10"
                                                << "432"
                                                << "12"
                                                << "2" << false;
    }
    void fromTheCollector() {
        QFETCH(QString, watts);
        QFETCH(QString, megahertz);
        QFETCH(QString, volts);
        QFETCH(QString, amperes);
        QFETCH(bool, matched);
        auto *w = openForm<Form>("frmfinale_antenna");
        const QStringList messages = compute(w, {"txtwatt=" + watts, "txtfrequenza=" + megahertz,
                                                 "txtvceo=" + volts, "txtcorrente=" + amperes});
        if (!matched) return checkNoNetwork(w, messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(", ")));
        const auto stage = powerClassFor(transistorStageTable(), watts.toDouble());
        QVERIFY(stage);
        const double hz = megahertz.toDouble() * 1e6;
        checkMatch(w, 52, transistor(volts.toDouble() / amperes.toDouble(), stage->outputPf, hz), hz);
    }

    // The QRP network has fixed reactances, the same at every frequency: from
    // the cable's 52 ohm it shows 5.59 + j15.72 ohm at the tank's tap. The tap,
    // a third of the turns, puts nine times that on the collector: 50 ohm once
    // the tank's trimmer takes up the reactance, the load of a stage of about
    // 1.4 W from 12 V, which the window is for. Built from the shown values it
    // keeps that impedance as closely as their digits allow.
    void qrpPresentsItsTap_data() {
        QTest::addColumn<QString>("megahertz");
        for (const char *f : {"1.8", "3.6", "7", "14", "28", "50", "144", "700"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void qrpPresentsItsTap() {
        QFETCH(QString, megahertz);
        const Complex tap(5.59, 15.72);
        auto *w = openForm<Form>("frmminifinale_antenna");
        type(w, "txtfrequenza", megahertz);
        const double hz = megahertz.toDouble() * 1e6;
        const Parts p = partsShown(w);
        // The cable on the series capacitor's side, the tap on the coil's.
        const Complex seen = network(p, hz).outputImpedance(52);
        // The farthest any value within half a unit of each part's last
        // digit takes the tap from the one the shown values give, and the
        // half unit of the stated figures.
        double spread = 0.005 * std::sqrt(2.0);
        for (int corner = 0; corner < 8; ++corner) {
            const auto atCorner = [&](const ShownNumber &n, int bit) {
                return n.value + ((corner >> bit) & 1 ? n.halfStep : -n.halfStep);
            };
            const Complex z =
                network(atCorner(p.c1, 0), atCorner(p.c2, 1), atCorner(p.coil, 2), hz).outputImpedance(52);
            spread = std::max(spread, std::abs(z - seen) + 0.005 * std::sqrt(2.0));
        }
        const QString figures =
            QStringLiteral("C1 %1 pF, C2 %2 pF, coil %3 uH: the tap sees %4 for %5, within %6")
                .arg(p.c1.value)
                .arg(p.c2.value)
                .arg(p.coil.value)
                .arg(ohms(seen))
                .arg(ohms(tap))
                .arg(spread, 0, 'f', 3);
        tell(figures);
        QVERIFY2(std::abs(seen - tap) <= spread, qPrintable(figures));
    }
};

TEST_MAIN(TestCouplingNetworks)
#include "tst_couplingnetworks.moc"
