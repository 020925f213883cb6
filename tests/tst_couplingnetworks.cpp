// The networks the coupling windows design, checked against the circuits they
// draw: each window is given a design, its values are read back from its
// labels as a user copies them, the drawn circuit (series C1, C2 to ground,
// series coil) is built from them between the source and the transistor the
// window names, and the match is asserted: an SWR no worse than the shown
// digits allow, and 1.1 or better, with the Q the window states; or the
// window's one message and no values where no network of its kind exists.
// BT_FIGURES=1 prints every row's figures.
#include "active/calc/oscillatorcoupling.h"
#include "active/calc/transistorstages.h"
#include "circuitmodel.h"
#include "common/calc/numbers.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QLabel>
#include <QtTest>
#include <cmath>
#include <numbers>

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
// What the windows say where no network of their kind couples the
// transistor, and why.
const QString noNetwork = QStringLiteral("CON QUESTI DATI NESSUNA RETE DI QUESTO TIPO ADATTA IL TRANSISTOR");

// A window of the family: its Q, the resistance on the network's far side
// and what it calls that side, and the name it gives the transistor's
// resistance, the same where it says the Q was raised and where it says no
// network exists.
struct CouplingWindow {
    double q, farOhms;
    QString farSide, resistance;
    QString noNetworkMessage() const {
        return noNetwork + QStringLiteral(": %1 A QUESTA FREQUENZA NON E' INFERIORE AI %2 OHM %3")
                               .arg(resistance)
                               .arg(farOhms)
                               .arg(farSide);
    }
};
CouplingWindow couplingWindow(const QString &name) {
    const QString input = QStringLiteral("LA RESISTENZA DI INGRESSO DEL TRANSISTOR");
    if (name == "frmtrasm_lineare") return {5, 52, QStringLiteral("DEL CAVO"), input};
    if (name == "frmoscill_preampl") return {3, 35, QStringLiteral("DELL'OSCILLATORE"), input};
    return {10, 52, QStringLiteral("DEL CAVO"), QStringLiteral("LA RESISTENZA DEL COLLETTORE")};
}

// The windows take 2 pi as 6.28: their design is exact at this frequency,
// 0.05 % below the one shown, a shift the trimmers take up. The digits are
// judged there; the promise at the frequency shown.
double designHz(double megahertz) {
    return megahertz * 1e6 * 6.28 / (2 * std::numbers::pi);
}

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
TwoPort network(const Parts &p, double hz) {
    return cascade({seriesArm(capacitor(p.c1.value * 1e-12, hz)), shuntArm(capacitor(p.c2.value * 1e-12, hz)),
                    seriesArm(inductor(p.coil.value * 1e-6, hz))});
}

// The parts at one of the eight corners of the box half a unit of each
// one's last digit wide around the shown values.
Parts atCorner(const Parts &p, int corner) {
    const auto move = [corner](const ShownNumber &n, int bit) {
        return ShownNumber{n.value + ((corner >> bit) & 1 ? n.halfStep : -n.halfStep), n.halfStep};
    };
    return {move(p.c1, 0), move(p.c2, 1), move(p.coil, 2)};
}

// The transistor as the windows take it: its resistance in parallel with its capacitance.
Complex transistor(double ohms, double picofarads, double hz) {
    return parallel(resistor(ohms, hz), capacitor(picofarads * 1e-12, hz));
}

Complex reflection(Complex z, double ohms) {
    return (z - ohms) / (z + ohms);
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

// Where there is no network the window says so once, and why, and shows no
// values: its drawing names the parts again.
void checkNoNetwork(QWidget *w, const QStringList &messages, const CouplingWindow &k) {
    QCOMPARE(messages, QStringList{k.noNetworkMessage()});
    static const QRegularExpression value(QStringLiteral("\\d (pF|uH|\u00b5H)$"));
    for (const char *label : {"lblc1", "lblc2", "lblbobina"})
        QVERIFY2(!labelText(w, label).contains(value), qPrintable(labelText(w, label)));
    QVERIFY(!w->findChild<QLabel *>("lblq")->isVisibleTo(w));
}

// The Q the window states: its own where the line that says it was raised is
// hidden, the raised one where it shows.
double statedQ(QWidget *w, const CouplingWindow &k) {
    const QLabel *line = w->findChild<QLabel *>("lblq");
    if (!line->isVisibleTo(w)) return k.q;
    const QRegularExpression raised(
        QStringLiteral("^Q DELLA RETE PORTATO DA (\\d+) A (\\d+): A Q \\1 %1 E' TROPPO BASSA$")
            .arg(k.resistance));
    const auto m = raised.match(line->text());
    if (!m.hasMatch() || m.captured(1).toDouble() != k.q || !(m.captured(2).toDouble() > k.q)) {
        QTest::qFail(qPrintable("the raised Q's line reads " + line->text()), __FILE__, __LINE__);
        return 0;
    }
    return m.captured(2).toDouble();
}

// At the frequency the window's field shows once it has computed (where
// it designs at another than the one typed, it shows that one), the source
// sees the network, loaded by the transistor, as matched as the shown
// digits allow and within the promise; the coil leaves the transistor at
// the Q the window states; the series capacitor stays one to build, its
// reactance at least half the far side's resistance.
void checkMatch(QWidget *w, const CouplingWindow &k, double ohms_, double picofarads, double expectedQ) {
    const double megahertz = parseLeadingNumber(field(w, "txtfrequenza")->text());
    const Parts p = partsShown(w);
    const double hz = designHz(megahertz);
    const Complex load = transistor(ohms_, picofarads, hz);
    const Complex seen = network(p, hz).inputImpedance(load);
    const Complex gamma = reflection(seen, k.farOhms);
    // Half a unit of each last digit can move the reflection at most this
    // far: to first order the farthest is at a corner of their box, and the
    // exact design lies inside it.
    double spread = 0;
    for (int corner = 0; corner < 8; ++corner)
        spread = std::max(
            spread,
            std::abs(reflection(network(atCorner(p, corner), hz).inputImpedance(load), k.farOhms) - gamma));
    const double allowed = (1 + spread) / (1 - spread);
    const double standing = (1 + std::abs(gamma)) / (1 - std::abs(gamma));
    const double shownHz = megahertz * 1e6;
    const double promised =
        swr(network(p, shownHz).inputImpedance(transistor(ohms_, picofarads, shownHz)), k.farOhms);

    const double q = statedQ(w, k);
    const Complex junction = inductor(p.coil.value * 1e-6, hz) + load;
    const double qBuilt = junction.imag() / junction.real();
    const double qSpread = 2 * std::numbers::pi * hz * p.coil.halfStep * 1e-6 / junction.real();
    const double c1Ohms = 1 / (2 * std::numbers::pi * hz * (p.c1.value + p.c1.halfStep) * 1e-12);

    const QString figures =
        QStringLiteral("at %12 MHz, C1 %1 pF, C2 %2 pF, coil %3 uH, Q %4 (built %5): the %6 ohm side sees "
                       "%7, SWR %8 (the digits allow %9), %10 at the frequency shown; C1 %11 ohm")
            .arg(p.c1.value)
            .arg(p.c2.value)
            .arg(p.coil.value)
            .arg(q)
            .arg(qBuilt, 0, 'f', 3)
            .arg(k.farOhms)
            .arg(ohms(seen))
            .arg(standing, 0, 'f', 4)
            .arg(allowed, 0, 'f', 4)
            .arg(promised, 0, 'f', 3)
            .arg(c1Ohms, 0, 'f', 1)
            .arg(megahertz);
    tell(figures);
    QVERIFY2(std::abs(gamma) <= spread * 1.01 + 1e-9, qPrintable(figures));
    QVERIFY2(promised <= promisedSwr, qPrintable(figures));
    QVERIFY2(std::abs(qBuilt - q) <= qSpread * 1.01 + 1e-9, qPrintable(figures));
    if (expectedQ > 0) QVERIFY2(q == expectedQ, qPrintable(figures));
    QVERIFY2(c1Ohms >= k.farOhms / 2, qPrintable(figures));
}

} // namespace

class TestCouplingNetworks : public WindowTestCase {
    Q_OBJECT

  private slots:
    // The exciter's 52 ohm cable, and the oscillator's 35 ohm, into the
    // transistor of the power class the window takes for the power.
    void intoTheTransistor_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<double>("q"); // the Q stated; 0: whichever, checked on the circuit; -1: no network
        const char *linear = "frmtrasm_lineare", *oscillator = "frmoscill_preampl";
        const auto row = [linear](const char *window, const char *watts, const char *megahertz, double q) {
            QTest::addRow("%s %s W %s MHz", window == linear ? "linear" : "oscillator", watts, megahertz)
                << QString(window) << QString(watts) << QString(megahertz) << q;
        };
        row(linear, "10", "14", 5);
        row(linear, "3", "3.6", 5);
        row(linear, "2.5", "1.6", 5);
        row(linear, "15", "21", 5);
        row(linear, "5", "28", 5);
        row(linear, "3", "80", 5);
        // The strong stages' resistance is too low for Q 5: it is raised, by
        // an eighth or so above the least Q that makes a network at all.
        row(linear, "30", "14", 6);
        row(linear, "60", "80", 9);
        row(linear, "25", "28", 6);
        row(linear, "50", "7", 7);
        row(linear, "10", "80", 6);
        // Q 5 would make a network, its series capacitor 886 pF (25.7 ohm),
        // just under half the cable's 52: the Q is raised as below it.
        row(linear, "20", "7", 6);
        row(oscillator, "2", "7", 3);
        row(oscillator, "2", "1.6", 3);
        row(oscillator, "3", "14", 3);
        row(oscillator, "1", "28", 3);
        row(oscillator, "0.5", "50", 3);
        row(oscillator, "0.4", "144", 0);
        row(oscillator, "2", "144", 0);
        // A resistance at or above the oscillator's 35 ohm has none, whatever the Q.
        row(oscillator, "1", "14", -1);
        row(oscillator, "0.4", "3.6", -1);

        // Every class of each window at the ends and the middle of its band:
        // a network wherever the transistor's resistance lies below the far
        // side's, at the Q the window states.
        for (const char *window : {linear, oscillator}) {
            const bool isLinear = window == linear;
            const StageLimits limits = isLinear ? linearAmplifierLimits() : preamplifierLimits();
            const double farOhms = couplingWindow(window).farOhms;
            for (const PowerClass &c : limits.classes)
                for (double f :
                     {limits.lowestMhz, (limits.lowestMhz + limits.highestMhz) / 2, limits.highestMhz}) {
                    const bool none = transistor(c.ohms, c.inputPf, designHz(f)).real() >= farOhms;
                    QTest::addRow("%s class to %g W at %g MHz", isLinear ? "linear" : "oscillator", c.to, f)
                        << window << QString::number(c.to) << QString::number(f) << (none ? -1.0 : 0.0);
                }
        }
    }
    void intoTheTransistor() {
        QFETCH(QString, window);
        QFETCH(QString, watts);
        QFETCH(QString, megahertz);
        QFETCH(double, q);
        auto *w = openForm<Form>(window);
        const CouplingWindow k = couplingWindow(window);
        const QStringList messages = compute(w, {"txtwatt=" + watts, "txtfrequenza=" + megahertz});
        if (q < 0) return checkNoNetwork(w, messages, k);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(", ")));
        const bool linear = window == "frmtrasm_lineare";
        const auto stage =
            powerClassFor(linear ? linearAmplifierTable() : preamplifierTable(), watts.toDouble());
        QVERIFY(stage);
        checkMatch(w, k, stage->ohms, stage->inputPf, q);
    }

    // The final stage's collector, VCEO over the current with the output
    // capacitance of its power class, into the 52 ohm cable: the cable sees
    // its own impedance through the network.
    void fromTheCollector_data() {
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("amperes");
        QTest::addColumn<double>("q"); // the Q stated; -1: no network
        const auto row = [](const char *watts, const char *megahertz, const char *volts, const char *amperes,
                            double q) {
            QTest::addRow("%s W %s MHz, %s V %s A", watts, megahertz, volts, amperes)
                << QString(watts) << QString(megahertz) << QString(volts) << QString(amperes) << q;
        };
        row("10", "14", "36", "2", 10);
        row("50", "7", "50", "5", 10);
        row("3", "28", "36", "0.5", 10);
        row("100", "1.6", "50", "9", 10);
        row("25", "50", "28", "3", 10);
        row("5", "144", "12", "1", 10);
        // Far below 52 ohm the Q is raised; here Q 10 would leave C1 118 pF,
        // 9.4 ohm for the cable's 52.
        row("20", "144", "25", "1", 12);
        row("10", "432", "12", "2", 14);
        row("100", "1.6", "1", "10", 26);
        // Above 52 ohm the cable's side would need a coil to ground. The
        // collector's capacitance takes its series resistance down as the
        // frequency rises: 60 ohm is 7.5 at 28 MHz, and 54 at 3.5.
        row("3", "1.6", "36", "0.5", -1);
        row("10", "28", "60", "1", 10);
        row("10", "3.5", "60", "1", -1);
        // Below its band the window designs at 1.6 MHz, and its field says
        // so; every class there, its collector of 18 ohm tuned out with the
        // class's capacitance.
        row("100", "1", "36", "20", 10);
        for (const PowerClass &c : finalStageLimits().classes)
            QTest::addRow("class to %g W below the band", c.to)
                << QString::number(c.to) << QStringLiteral("0.5") << QStringLiteral("36")
                << QStringLiteral("2") << 10.0;
    }
    void fromTheCollector() {
        QFETCH(QString, watts);
        QFETCH(QString, megahertz);
        QFETCH(QString, volts);
        QFETCH(QString, amperes);
        QFETCH(double, q);
        auto *w = openForm<Form>("frmfinale_antenna");
        const CouplingWindow k = couplingWindow("frmfinale_antenna");
        const QStringList messages = compute(w, {"txtwatt=" + watts, "txtfrequenza=" + megahertz,
                                                 "txtvceo=" + volts, "txtcorrente=" + amperes});
        if (q < 0) return checkNoNetwork(w, messages, k);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(", ")));
        const auto stage = powerClassFor(transistorStageTable(), watts.toDouble());
        QVERIFY(stage);
        checkMatch(w, k, volts.toDouble() / amperes.toDouble(), stage->outputPf, q);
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
        for (int corner = 0; corner < 8; ++corner)
            spread = std::max(spread, std::abs(network(atCorner(p, corner), hz).outputImpedance(52) - seen) +
                                          0.005 * std::sqrt(2.0));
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
