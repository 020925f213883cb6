// Coupling networks of transistor stages: the power classes, the network
// arithmetic and the four windows that use them.
#include "active/calc/oscillatorcoupling.h"
#include "active/calc/transistorstages.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
using screen::inked;
// A coupling window's stage by the name its rows give it: the final stage,
// the linear amplifier or the preamplifier. Its limits hold its class table.
StageLimits stageNamed(const QString &stage) {
    return stage == "final"    ? finalStageLimits()
           : stage == "linear" ? linearAmplifierLimits()
                               : preamplifierLimits();
}
// The constants of the stage's network: its coil's Q and the far side's resistance.
const CouplingConstants &stageConstants(const QString &stage) {
    return stage == "final"    ? finalStageConstants
           : stage == "linear" ? exciterConstants
                               : oscillatorConstants;
}
// The capacitance of a class that the stage's network works with: the
// transistor's output for the final stage, its input for the others.
double couplingPicofarads(const QString &stage, const PowerClass &c) {
    return stage == "final" ? c.outputPf : c.inputPf;
}
// The rows of a column of pixels, between two heights in twips, that hold ink.
QList<int> inkedRows(const QImage &ink, int xTwips, int fromTwips, int toTwips) {
    QList<int> rows;
    for (int y = px(fromTwips); y <= px(toTwips); ++y)
        if (qAlpha(ink.pixel(px(xTwips), y)) > 0) rows << y;
    return rows;
}
} // namespace

class TestTransistorStages : public WindowTestCase {
    Q_OBJECT

  private slots:
    void powerClasses_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("ohms"); // -1: no class
        QTest::addColumn<double>("picofarads");
        QTest::newRow("top bound") << "final" << 100.0 << 0.0 << 900.0;
        QTest::newRow("37.5 in the earlier class") << "final" << 37.5 << 1.6 << 450.0;
        QTest::newRow("between 90 and 91") << "final" << 90.5 << 0.0 << 800.0;
        QTest::newRow("between 12.5 and 12.6") << "final" << 12.55 << 4.0 << 250.0;
        QTest::newRow("between 85 and 85.1") << "final" << 85.05 << 0.0 << 700.0;
        QTest::newRow("bottom bound") << "final" << 3.0 << 20.0 << 80.0;
        QTest::newRow("below the table") << "final" << 2.99 << -1.0 << 0.0;
        QTest::newRow("above the table") << "final" << 100.01 << -1.0 << 0.0;
        QTest::newRow("linear reaches 2.5") << "linear" << 2.7 << 20.0 << 200.0;
        QTest::newRow("linear gap above 3.5") << "linear" << 3.55 << 20.0 << 200.0;
        QTest::newRow("linear stops at 65") << "linear" << 65.5 << -1.0 << 0.0;
        QTest::newRow("preamplifier 2.5") << "preamplifier" << 2.5 << 30.0 << 150.0;
        QTest::newRow("preamplifier 2.505 in the gap") << "preamplifier" << 2.505 << 30.0 << 150.0;
        QTest::newRow("preamplifier 2.51") << "preamplifier" << 2.51 << 20.0 << 200.0;
        QTest::newRow("preamplifier 0.4") << "preamplifier" << 0.4 << 50.0 << 60.0;
    }
    void powerClasses() {
        QFETCH(QString, table);
        QFETCH(double, watts);
        QFETCH(double, ohms);
        QFETCH(double, picofarads);
        const auto found = powerClassFor(stageNamed(table).classes, watts);
        if (ohms < 0) {
            QVERIFY(!found);
            return;
        }
        QVERIFY(found);
        QCOMPARE(found->ohms, ohms);
        QCOMPARE(couplingPicofarads(table, *found), picofarads);
    }

    // The three coupling windows hold their stage to limits of their own; the
    // rows set them side by side at each limit, just inside and just outside.
    void stageLimits_data() {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<QString>("clamped"); // which values went past which limit
        QTest::addColumn<double>("usedMhz");
        QTest::addColumn<double>("picofarads"); // of the class: output (final), input (the others)
        const auto row = [](const char *name, const char *stage, double watts, double megahertz,
                            const char *clamped, double usedMhz, double picofarads) {
            QTest::newRow(name) << stage << watts << megahertz << clamped << usedMhz << picofarads;
        };
        row("final inside", "final", 10, 14, "", 14, 250);
        row("final at 1.6 MHz", "final", 10, 1.6, "", 1.6, 250);
        row("final just above 1.6 MHz", "final", 10, 1.61, "", 1.61, 250);
        row("final just below 1.6 MHz", "final", 10, 1.59, "MHz low", 1.6, 250);
        row("final no frequency", "final", 10, 0, "MHz low", 1.6, 250);
        row("final no highest frequency", "final", 10, 5000, "", 5000, 250);
        row("final at 100 W", "final", 100, 14, "", 14, 900);
        row("final just below 100 W", "final", 99.9, 14, "", 14, 900);
        row("final just above 100 W", "final", 100.01, 14, "W high", 14, 900);
        row("final at 3 W", "final", 3, 14, "", 14, 80);
        row("final just above 3 W", "final", 3.1, 14, "", 14, 80);
        row("final just below 3 W", "final", 2.99, 14, "W low", 14, 80);
        row("final no power", "final", 0, 14, "W low", 14, 80);
        row("final both", "final", 120, 1, "MHz low, W high", 1.6, 900);

        row("preamplifier at 1.6 MHz", "preamplifier", 1, 1.6, "", 1.6, 100);
        row("preamplifier just above 1.6 MHz", "preamplifier", 1, 1.61, "", 1.61, 100);
        row("preamplifier just below 1.6 MHz", "preamplifier", 1, 1.59, "MHz low", 1.6, 100);
        row("preamplifier at 500 MHz", "preamplifier", 1, 500, "", 500, 100);
        row("preamplifier just below 500 MHz", "preamplifier", 1, 499.9, "", 499.9, 100);
        row("preamplifier just above 500 MHz", "preamplifier", 1, 500.1, "MHz high", 500, 100);
        row("preamplifier at 3 W", "preamplifier", 3, 14, "", 14, 200);
        row("preamplifier just below 3 W", "preamplifier", 2.99, 14, "", 14, 200);
        row("preamplifier just above 3 W", "preamplifier", 3.01, 14, "W high", 14, 200);
        row("preamplifier at 0.4 W", "preamplifier", 0.4, 14, "", 14, 60);
        row("preamplifier just above 0.4 W", "preamplifier", 0.41, 14, "", 14, 60);
        row("preamplifier just below 0.4 W", "preamplifier", 0.39, 14, "W low", 14, 60);
        row("preamplifier both", "preamplifier", 0.1, 600, "MHz high, W low", 500, 60);

        row("linear at 1.6 MHz", "linear", 10, 1.6, "", 1.6, 550);
        row("linear just above 1.6 MHz", "linear", 10, 1.61, "", 1.61, 550);
        row("linear just below 1.6 MHz", "linear", 10, 1.59, "MHz low", 1.6, 550);
        row("linear no frequency", "linear", 10, 0, "MHz low", 1.6, 550);
        row("linear at 80 MHz", "linear", 10, 80, "", 80, 550);
        row("linear just below 80 MHz", "linear", 10, 79.9, "", 79.9, 550);
        row("linear just above 80 MHz", "linear", 10, 80.1, "MHz high", 80, 550);
        row("linear at 65 W", "linear", 65, 14, "", 14, 1000);
        row("linear just below 65 W", "linear", 64.9, 14, "", 14, 1000);
        row("linear just above 65 W", "linear", 65.1, 14, "W high", 14, 1000);
        row("linear at 2.5 W", "linear", 2.5, 14, "", 14, 200);
        row("linear just above 2.5 W", "linear", 2.6, 14, "", 14, 200);
        row("linear just below 2.5 W", "linear", 2.49, 14, "W low", 14, 200);
        row("linear no power", "linear", 0, 14, "W low", 14, 200);
    }
    void stageLimits() {
        QFETCH(QString, stage);
        QFETCH(double, watts);
        QFETCH(double, megahertz);
        QFETCH(QString, clamped);
        QFETCH(double, usedMhz);
        QFETCH(double, picofarads);
        const ClampedStage s = clampStage(stageNamed(stage), watts, megahertz);
        QStringList past;
        if (s.frequency != Clamped::No)
            past << (s.frequency == Clamped::BelowLowest ? "MHz low" : "MHz high");
        if (s.power != Clamped::No) past << (s.power == Clamped::BelowLowest ? "W low" : "W high");
        QCOMPARE(past.join(", "), clamped);
        QCOMPARE(s.megahertz, usedMhz);
        QCOMPARE(couplingPicofarads(stage, s.powerClass), picofarads);
    }

    void networks_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("picofarads");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<double>("c1");
        QTest::addColumn<double>("c2");
        const auto row = [](const char *name, const char *window, double ohms, double picofarads,
                            double megahertz, double q, double microhenries, double c1, double c2) {
            QTest::newRow(name) << QString(window) << ohms << picofarads << megahertz << q << microhenries
                                << c1 << c2;
        };
        row("final 10 W 14 MHz", "final", 18.0, 250.0, 14.0, 10.0, 1.840, 40.46, 33.24);
        row("final 50 W 7 MHz", "final", 10.0, 550.0, 7.0, 10.0, 2.201, 105.02, 139.09);
        row("final 3 W 28 MHz", "final", 72.0, 80.0, 28.0, 10.0, 2.226, 13.26, 2.78);
        row("linear 10 W 14 MHz", "linear", 4.0, 550.0, 14.0, 5.0, 0.228, 227.07, 458.00);
        row("linear 3 W 3.6 MHz", "linear", 20.0, 200.0, 3.6, 5.0, 4.467, 284.83, 172.68);
        row("oscillator 2 W 7 MHz", "oscillator", 30.0, 150.0, 7.0, 3.0, 2.1001, 241.40, 24.24);
        // Below R2 / (1 + q²) there is no network at the window's Q: the
        // least Q that makes one, raised until the series capacitor's
        // reactance is half of R2, and on to a whole number. 30 W at 14 MHz
        // needs 5.32 and takes 6; 60 W at 80 MHz needs 7.48 and takes 9.
        row("linear 30 W 14 MHz", "linear", 1.8, 750.0, 14.0, 6.0, 0.1235, 426.53, 950.31);
        row("linear 60 W 80 MHz", "linear", 1.3, 1000.0, 80.0, 9.0, 0.01751, 57.90, 222.12);
        row("oscillator 2 W 144 MHz", "oscillator", 30.0, 150.0, 144.0, 5.0, 0.01713, 60.91, 111.56);
        row("final 0.5 ohm at 1.6 MHz", "final", 0.5, 80.0, 1.6, 12.0, 0.5972, 3048.19, 15610.76);
        // Just above it a network exists at the window's Q, but its series
        // capacitor's reactance falls short of half R2 (886 pF, 25.7 ohm):
        // the Q is raised the same way.
        row("linear 20 W 7 MHz", "linear", 2.5, 650.0, 7.0, 6.0, 0.344, 498.59, 1266.2);
    }
    void networks() {
        QFETCH(QString, window);
        QFETCH(double, ohms);
        QFETCH(double, picofarads);
        QFETCH(double, megahertz);
        QFETCH(double, q);
        QFETCH(double, microhenries);
        QFETCH(double, c1);
        QFETCH(double, c2);
        const CouplingConstants &k = stageConstants(window);
        const CouplingNetwork n = couplingNetwork(ohms, picofarads, megahertz, k);
        QCOMPARE(n.verdict, Verdict::Computed);
        QCOMPARE(n.q, q);
        QCOMPARE(n.qRaised(k), q > k.q);
        const double tolerance = microhenries < 0.1 ? 0.000005 : 0.0005;
        QVERIFY2(within(n.microhenries, microhenries, tolerance),
                 qPrintable(QString::number(n.microhenries)));
        QVERIFY2(within(n.c1Pf, c1, 0.005), qPrintable(QString::number(n.c1Pf)));
        QVERIFY2(within(n.c2Pf, c2, 0.005), qPrintable(QString::number(n.c2Pf)));
        QVERIFY(n.b >= leastSeriesCapacitorB - 1e-9 && n.b < n.q);
    }

    // A T of this shape takes the transistor's series resistance up to R2
    // and no further, whatever the Q: the coil is still worked out, at the
    // window's Q, but no capacitors are.
    void networksWithoutSolution_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("picofarads");
        QTest::addColumn<double>("megahertz");
        QTest::newRow("oscillator 1 W 14 MHz") << "oscillator" << 40.0 << 100.0 << 14.0;
        QTest::newRow("oscillator 0.5 W 1.6 MHz") << "oscillator" << 50.0 << 60.0 << 1.6;
        QTest::newRow("final 72 ohm at 1.6 MHz") << "final" << 72.0 << 80.0 << 1.6;
    }
    void networksWithoutSolution() {
        QFETCH(QString, window);
        QFETCH(double, ohms);
        QFETCH(double, picofarads);
        QFETCH(double, megahertz);
        const CouplingConstants &k = stageConstants(window);
        const CouplingNetwork n = couplingNetwork(ohms, picofarads, megahertz, k);
        QCOMPARE(n.verdict, Verdict::NoSolution);
        QVERIFY(n.microhenries > 0);
        QCOMPARE(n.q, k.q);
        QVERIFY(n.rs >= k.r2);
    }

    void finalStageFromItsCollector() {
        // 18 V over 1 A is the 18 ohm of the worked network above.
        const CouplingNetwork n = finalStageNetwork(18, 1, 250, 14);
        QCOMPARE(n.verdict, Verdict::Computed);
        QVERIFY(within(n.microhenries, 1.840, 0.0005) && within(n.c1Pf, 40.46, 0.005) &&
                within(n.c2Pf, 33.24, 0.005));
        // Q 10 holds while it leaves the series capacitor half of 52 ohm.
        QCOMPARE(finalStageNetwork(0.875, 1, 80, 1.6).q, 10.0);
        QCOMPARE(finalStageNetwork(0.5, 1, 80, 1.6).q, 12.0);
    }

    void qrpFollowsEveryKeystroke() {
        const QrpNetwork n = qrpNetwork(7);
        QVERIFY(within(n.c1Pf, 119.73, 0.005) && within(n.c2Pf, 239.45, 0.005) &&
                within(n.microhenries, 1.820, 0.0005));

        auto *w = openForm<Form>("frmminifinale_antenna");
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QCOMPARE(labelText(w, "lblbobina"), QString("bobina"));
        type(w, "txtfrequenza", "7");
        QCOMPARE(labelText(w, "lblbobina"), QString("1,820 uH"));
        QCOMPARE(labelText(w, "lblc1"), QString("119,73 pF"));
        QCOMPARE(labelText(w, "lblc2"), QString("239,45 pF"));
        QCOMPARE(qrpNetwork(0).verdict, Verdict::MissingData);
        QCOMPARE(qrpNetwork(-7).verdict, Verdict::MissingData);
    }

    // Without a frequency it can use, the drawing names its parts again, as
    // at opening, and no message interrupts the typing.
    void qrpAnswersUnusableFrequenciesQuietly_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-7";
        QTest::newRow("too large to read") << "1e400";
        QTest::newRow("a coil too small for any part") << "1e12";
    }
    void qrpAnswersUnusableFrequenciesQuietly() {
        QFETCH(QString, typed);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmminifinale_antenna");
        type(w, "txtfrequenza", "7");
        QLineEdit *e = field(w, "txtfrequenza");
        e->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, typed);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblbobina"), QString("bobina"));
        QCOMPARE(labelText(w, "lblc1"), QString("C 1"));
        QCOMPARE(labelText(w, "lblc2"), QString("C 2"));
    }

    void finalStageComputes() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmfinale_antenna");
        QCOMPARE(w->focusWidget(), field(w, "txtwatt"));
        type(w, "txtwatt", "10");
        type(w, "txtfrequenza", "14");
        type(w, "txtvceo", "36");
        type(w, "txtcorrente", "2");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblbobina"), QString("1,840 uH"));
        QCOMPARE(labelText(w, "lblc1"), QString("40,46 pF"));
        QCOMPARE(labelText(w, "lblc2"), QString("33,24 pF"));
        QCOMPARE(labelText(w, "lbljaf"), QString("VK 200"));

        // Below 1.6 MHz it computes at 1.6, and the field shows the frequency
        // the network is for.
        takeSteps(w, {"txtwatt=100", "txtfrequenza=1", "txtvceo=36", "txtcorrente=20", "cmdcalcola"});
        CHECK_LABELS(w, (QStringList{"txtfrequenza=1,6", "lblbobina=1,794 uH", "lblc1=1.211,61 pF",
                                     "lblc2=4.610,76 pF"}));
        QVERIFY(alerts.alerts.empty());
    }

    void finalStagePowerLimits_data() {
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("sameAs"); // the power whose results follow
        QTest::newRow("above 100 W") << "120"
                                     << "massima potenza 100 W"
                                     << "100"
                                     << "95";
        QTest::newRow("below 3 W") << "2"
                                   << "minima potenza 3 WATT"
                                   << "3"
                                   << "3.2";
        QTest::newRow("empty") << ""
                               << "minima potenza 3 WATT"
                               << "3"
                               << "3.2";
        QTest::newRow("negative") << "-10"
                                  << "minima potenza 3 WATT"
                                  << "3"
                                  << "3.2";
    }
    void finalStagePowerLimits() {
        QFETCH(QString, watts);
        QFETCH(QString, message);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, sameAs);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmfinale_antenna");
        type(w, "txtfrequenza", "7");
        type(w, "txtvceo", "50");
        type(w, "txtcorrente", "5");
        type(w, "txtwatt", sameAs);
        click(w, "cmdcalcola");
        const QString expected = labelText(w, "lblc2");
        type(w, "txtwatt", "55");
        click(w, "cmdcalcola");
        QVERIFY(labelText(w, "lblc2") != expected);

        type(w, "txtwatt", watts);
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(field(w, "txtwatt")->text(), fieldAfter);
        QCOMPARE(w->focusWidget(), field(w, "txtwatt"));
        QCOMPARE(labelText(w, "lblc2"), expected);
    }

    // The drawing keeps naming its parts; the cursor goes to the value at fault.
    void finalStageRefusals_data() {
        const char *untouched = "lblbobina=bobina|lblc1=C 1|lblc2=C 2|lbljaf=JAF|lblq:hidden";
        refusalRows({
            // No collector voltage, or a negative one.
            {"frmfinale_antenna", "txtwatt=10;txtfrequenza=14;txtvceo=0;txtcorrente=2;cmdcalcola",
             "VALORE NON VALIDO", "MESSAGGIO DI ERRORE", "txtwatt", untouched},
            {"frmfinale_antenna", "txtwatt=10;txtfrequenza=14;txtvceo=-36;txtcorrente=2;cmdcalcola",
             "VALORE NON VALIDO", "MESSAGGIO DI ERRORE", "txtwatt", untouched},
            // No collector current, or a negative one.
            {"frmfinale_antenna", "txtwatt=10;txtfrequenza=14;txtvceo=36;txtcorrente=;cmdcalcola",
             "VALORE NON VALIDO", "MESSAGGIO DI ERRORE", "txtcorrente", untouched},
            {"frmfinale_antenna", "txtwatt=10;txtfrequenza=14;txtvceo=36;txtcorrente=-2;cmdcalcola",
             "VALORE NON VALIDO", "MESSAGGIO DI ERRORE", "txtcorrente", untouched},
            // Their ratio is positive, but neither is a collector's.
            {"frmfinale_antenna", "txtwatt=10;txtfrequenza=14;txtvceo=-36;txtcorrente=-2;cmdcalcola",
             "VALORE NON VALIDO", "MESSAGGIO DI ERRORE", "txtcorrente", untouched},
            // No network couples a collector above 52 ohm; what the last
            // design showed goes.
            {"frmfinale_antenna",
             "txtwatt=10;txtfrequenza=14;txtvceo=36;txtcorrente=2;cmdcalcola;txtwatt=3;txtfrequenza=1.6;"
             "txtcorrente=0.5;cmdcalcola",
             "CON QUESTI DATI NESSUNA RETE DI QUESTO TIPO ADATTA IL TRANSISTOR: LA RESISTENZA DEL "
             "COLLETTORE A QUESTA FREQUENZA NON E' INFERIORE AI 52 OHM DEL CAVO",
             "MESSAGGIO DI ERRORE", "txtwatt", untouched},
        });
    }
    void finalStageRefusals() { checkRefusal(); }

    void oscillatorComputes() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmoscill_preampl");
        QCOMPARE(labelText(w, "lblbobina"), QString());
        type(w, "txtwatt", "2");
        type(w, "txtfrequenza", "7");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblbobina"), QString("2,1001 ") + MicroSign + "H");
        QCOMPARE(labelText(w, "lblc1"), QString("241,40 pF"));
        QCOMPARE(labelText(w, "lblc2"), QString("24,24 pF"));
    }

    void oscillatorChecks_data() {
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("wattsAfter");
        QTest::addColumn<QString>("megahertzAfter");
        QTest::addColumn<bool>("computed");
        const QString noNetwork =
            "CON QUESTI DATI NESSUNA RETE DI QUESTO TIPO ADATTA IL TRANSISTOR: LA RESISTENZA "
            "DI INGRESSO DEL TRANSISTOR A QUESTA FREQUENZA NON E' INFERIORE AI 35 OHM "
            "DELL'OSCILLATORE";
        QTest::newRow("missing") << ""
                                 << "14" << QStringList{"MANCANO DATI"} << "txtwatt"
                                 << ""
                                 << "14" << false;
        QTest::newRow("negative") << "-1"
                                  << "14" << QStringList{"MANCANO DATI"} << "txtwatt"
                                  << "-1"
                                  << "14" << false;
        QTest::newRow("two negatives") << "-1"
                                       << "-14" << QStringList{"MANCANO DATI"} << "txtwatt"
                                       << "-1"
                                       << "-14" << false;
        QTest::newRow("above 3 W") << "5"
                                   << "14" << QStringList{"MASSIMA POTENZA 3 W"} << "txtwatt"
                                   << "3"
                                   << "14" << true;
        QTest::newRow("below 0.4 W") << "0.3"
                                     << "50" << QStringList{"VALORE MINIMO 0.4 WATT"} << "txtwatt"
                                     << ""
                                     << "50" << true;
        QTest::newRow("below 1.6 MHz") << "2"
                                       << "1" << QStringList{"minima frequenza 1.6 MHz"} << "txtfrequenza"
                                       << "2"
                                       << "1.6" << true;
        // At 500 MHz the Q is raised for every class.
        QTest::newRow("above 500 MHz") << "1"
                                       << "600" << QStringList{"massima frequenza 500 MHz"} << "txtfrequenza"
                                       << "1"
                                       << "500" << true;
        QTest::newRow("no network at 1 W 14 MHz") << "1"
                                                  << "14" << QStringList{noNetwork} << "txtwatt"
                                                  << "1"
                                                  << "14" << false;
    }
    void oscillatorChecks() {
        QFETCH(QString, watts);
        QFETCH(QString, megahertz);
        QFETCH(QStringList, messages);
        QFETCH(QString, cursor);
        QFETCH(QString, wattsAfter);
        QFETCH(QString, megahertzAfter);
        QFETCH(bool, computed);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmoscill_preampl");
        type(w, "txtwatt", watts);
        type(w, "txtfrequenza", megahertz);
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        QStringList texts;
        for (const auto &a : alerts.alerts) {
            texts << a.text;
            QCOMPARE(a.title, QString("MESSAGGIO DI ERRORE"));
        }
        QCOMPARE(texts, messages);
        QCOMPARE(w->focusWidget(), field(w, cursor));
        QCOMPARE(field(w, "txtwatt")->text(), wattsAfter);
        QCOMPARE(field(w, "txtfrequenza")->text(), megahertzAfter);
        QCOMPARE(!labelText(w, "lblc1").isEmpty(), computed);
    }

    void oscillatorClassesChangeAt251() {
        auto *w = openForm<Form>("frmoscill_preampl");
        type(w, "txtfrequenza", "7");
        type(w, "txtwatt", "2.5");
        click(w, "cmdcalcola");
        const QString at25 = labelText(w, "lblc2");
        type(w, "txtwatt", "2.51");
        click(w, "cmdcalcola");
        QVERIFY(labelText(w, "lblc2") != at25);
        // 5 W is taken as the top class.
        const QString at251 = labelText(w, "lblc2");
        AlertRecorder alerts;
        type(w, "txtwatt", "5");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblc2"), at251);
    }

    void linearComputes() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmtrasm_lineare");
        QCOMPARE(labelText(w, "lblc1"), QString("C1"));
        QVERIFY(button(w, "cmdesci")->text().isEmpty());
        type(w, "txtwatt", "10");
        type(w, "txtfrequenza", "14");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblbobina"), QString("0,228 uH"));
        QCOMPARE(labelText(w, "lblc1"), QString("227,07 pF"));
        QCOMPARE(labelText(w, "lblc2"), QString("458,00 pF"));

        // An empty frequency is computed at 1.6 MHz, shown the regional way.
        type(w, "txtfrequenza", "");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(field(w, "txtfrequenza")->text(), QString("1,6"));
    }

    void linearLimits_data() {
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("fieldAfter");
        // The power and frequency that give the same results without a message.
        QTest::addColumn<QString>("sameWatts");
        QTest::addColumn<QString>("sameMegahertz");
        // Where the same class had no network, its message would follow.
        QTest::newRow("above 65 W") << "100"
                                    << "7"
                                    << "massima potenza 65 W"
                                    << "txtwatt"
                                    << ""
                                    << "60"
                                    << "7";
        QTest::newRow("below 2.5 W") << "2"
                                     << "14"
                                     << "VALORE MINIMO 2.5 WATT"
                                     << "txtwatt"
                                     << ""
                                     << "2.7"
                                     << "14";
        QTest::newRow("above 80 MHz") << "3"
                                      << "90"
                                      << "massima frequenza 80 MHz"
                                      << "txtfrequenza"
                                      << "80"
                                      << "3"
                                      << "80";
    }
    void linearLimits() {
        QFETCH(QString, watts);
        QFETCH(QString, megahertz);
        QFETCH(QString, message);
        QFETCH(QString, cursor);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, sameWatts);
        QFETCH(QString, sameMegahertz);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmtrasm_lineare");
        type(w, "txtwatt", sameWatts);
        type(w, "txtfrequenza", sameMegahertz);
        click(w, "cmdcalcola");
        const QString expected = labelText(w, "lblc1") + labelText(w, "lblc2") + labelText(w, "lblbobina");
        // Where the same class has no network, its message follows the limit's.
        QStringList messages{message};
        for (const auto &a : alerts.alerts)
            messages << a.text;
        alerts.clear();

        type(w, "txtwatt", watts);
        type(w, "txtfrequenza", megahertz);
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(messages.size()));
        for (size_t i = 0; i < alerts.alerts.size(); ++i) {
            QCOMPARE(alerts.alerts[i].text, messages[int(i)]);
            QCOMPARE(alerts.alerts[i].title, QString("MESSAGGIO DI ERRORE"));
        }
        QCOMPARE(w->focusWidget(), field(w, messages.size() > 1 ? QString("txtwatt") : cursor));
        QCOMPARE(field(w, cursor)->text(), fieldAfter);
        QCOMPARE(labelText(w, "lblc1") + labelText(w, "lblc2") + labelText(w, "lblbobina"), expected);
    }

    // Where the transistor's resistance is too low for the window's Q, the
    // line under the drawing says to what the Q was raised; the next design
    // at the window's own Q hides it again.
    void raisedQIsSaid_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("raising");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("ownQ");
        QTest::newRow("linear")
            << "frmtrasm_lineare" << QStringList{"txtwatt=30", "txtfrequenza=14"}
            << "Q DELLA RETE PORTATO DA 5 A 6: A Q 5 LA RESISTENZA DI INGRESSO DEL TRANSISTOR E' TROPPO BASSA"
            << QStringList{"txtwatt=10"};
        QTest::newRow("oscillator")
            << "frmoscill_preampl" << QStringList{"txtwatt=2", "txtfrequenza=144"}
            << "Q DELLA RETE PORTATO DA 3 A 5: A Q 3 LA RESISTENZA DI INGRESSO DEL TRANSISTOR E' TROPPO BASSA"
            << QStringList{"txtfrequenza=7"};
        QTest::newRow("final") << "frmfinale_antenna"
                               << QStringList{"txtwatt=100", "txtfrequenza=1.6", "txtvceo=1",
                                              "txtcorrente=10"}
                               << "Q DELLA RETE PORTATO DA 10 A 26: A Q 10 LA RESISTENZA DEL COLLETTORE E' "
                                  "TROPPO BASSA"
                               << QStringList{"txtvceo=50", "txtcorrente=9"};
    }
    void raisedQIsSaid() {
        QFETCH(QString, window);
        QFETCH(QStringList, raising);
        QFETCH(QString, said);
        QFETCH(QStringList, ownQ);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        CHECK_LABELS(w, {"lblq:hidden"});
        takeSteps(w, raising + QStringList{"cmdcalcola"});
        CHECK_LABELS(w, (QStringList{"lblq:shown", "lblq=" + said}));
        takeSteps(w, ownQ + QStringList{"cmdcalcola"});
        CHECK_LABELS(w, {"lblq:hidden"});
        QVERIFY(alerts.alerts.empty());
    }

    // The QRP stage's tank is tapped where its label says, a third of its
    // turns from the cold (supply) end at the top: the tap's lead leaves the
    // coil a third of the way down the turns drawn.
    void qrpTapAtAThirdOfTheTurns() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmminifinale_antenna"));
        // Just right of the coil's axis only its turns and the tap's lead have ink.
        const QList<int> turns = inkedRows(ink, 1320 + 60, 1800, 4000);
        const QList<int> tap = inkedRows(ink, 1920, 1800, 4000);
        QVERIFY(!turns.isEmpty() && !tap.isEmpty());
        const double at = (tap.first() + tap.last()) / 2.0;
        const double third = (at - turns.first()) / (turns.last() - turns.first());
        QVERIFY2(std::abs(third - 1.0 / 3) < 0.04, qPrintable(QString::number(third)));
    }

    // The coaxial socket carries the network's lead on its centre pin and
    // its shell to ground: between the ring and the pin the lead runs on
    // the network's side alone, and the ground lead leaves the ring, not
    // the pin.
    void coaxSocketWiredPinToSignalShellToGround_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("socket");
        QTest::addColumn<int>("side"); // -1: the network on the left, +1: on the right
        QTest::newRow("final") << "frmfinale_antenna" << QPoint(7320, 4080) << -1;
        QTest::newRow("QRP") << "frmminifinale_antenna" << QPoint(7560, 2400) << -1;
        QTest::newRow("linear") << "frmtrasm_lineare" << QPoint(1020, 3600) << 1;
    }
    void coaxSocketWiredPinToSignalShellToGround() {
        QFETCH(QString, window);
        QFETCH(QPoint, socket);
        QFETCH(int, side);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        const int x = socket.x(), y = socket.y();
        // The ring and the pin are there.
        QVERIFY(inked(ink, x, y));
        QVERIFY(inked(ink, x, y + Schematic::CoaxShellRadius));
        // Between ring and pin: the lead on the network's side only.
        QVERIFY(inked(ink, x + side * 110, y));
        QVERIFY(!inked(ink, x - side * 110, y));
        QVERIFY(!inked(ink, x, y - 110));
        QVERIFY(!inked(ink, x, y + 110));
        // Outside the ring: the lead arrives level with the pin, and the
        // ground lead leaves the ring's foot.
        QVERIFY(inked(ink, x + side * 300, y));
        QVERIFY(inked(ink, x, y + 300));
    }

    // The base has its DC path: a choke from the base lead, dotted where it
    // leaves it, down to ground in the preamplifier and the class C final
    // stages, and to a bias terminal, "+ Vb", in the linear amplifier, whose
    // base a grounded choke would leave in class C. The final stages' base
    // also has its drive: the lead goes on from the joint to an input
    // terminal.
    void baseChokeDcPath_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("joint"); // where the choke leaves the base lead
        QTest::addColumn<int>("foot");     // where the choke's lead ends
        QTest::addColumn<bool>("biased");
        QTest::addColumn<int>("input"); // the input terminal's centre on the lead, 0: none
        QTest::newRow("oscillator") << "frmoscill_preampl" << QPoint(7020, 3600) << 4140 << false << 0;
        QTest::newRow("linear") << "frmtrasm_lineare" << QPoint(7020, 3600) << 4140 << true << 0;
        QTest::newRow("final") << "frmfinale_antenna" << QPoint(510, 4650) << 5280 << false << 150;
        QTest::newRow("QRP") << "frmminifinale_antenna" << QPoint(480, 4860) << 5520 << false << 150;
    }
    void baseChokeDcPath() {
        QFETCH(QString, window);
        QFETCH(QPoint, joint);
        QFETCH(int, foot);
        QFETCH(bool, biased);
        QFETCH(int, input);
        auto *w = openForm<Form>(window);
        const QImage ink = screen::drawingsAlone(w);
        const int choke = joint.x(), base = joint.y();
        QVERIFY(screen::dotted(ink, joint));
        QVERIFY(inked(ink, choke, base + 60));
        bool turns = false; // the winding bulges beside the lead, below the joint
        for (int y = base + 90; y <= base + 450; y += 15)
            turns = turns || inked(ink, choke + 90, y) || inked(ink, choke - 90, y);
        QVERIFY(turns);
        QVERIFY(inked(ink, choke, foot - 45));
        // A ground's bar reaches 150 either side; a terminal is a ring of 45.
        QCOMPARE(inked(ink, choke - 150, foot) && inked(ink, choke + 150, foot), !biased);
        QCOMPARE(inked(ink, choke - 45, foot + 45) && !inked(ink, choke, foot + 45), biased);
        QCOMPARE(w->findChild<QLabel *>("Label11") != nullptr, biased || input);
        if (biased) QCOMPARE(labelText(w, "Label11"), QStringLiteral("+ Vb"));
        if (!input) return;
        // The input: an open ring on the lead, which runs from it to the joint.
        QVERIFY(inked(ink, input - 45, base) && !inked(ink, input, base));
        for (int x = input + 60; x < choke; x += 30)
            QVERIFY2(inked(ink, x, base), qPrintable(QString::number(x)));
        QCOMPARE(labelText(w, "Label11"), QStringLiteral("ingresso"));
        QCOMPARE(labelText(w, "Label12"), QStringLiteral("JAF"));
    }

    void coilDesignerOpensBeside_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("final") << "frmfinale_antenna";
        QTest::newRow("QRP") << "frmminifinale_antenna";
        QTest::newRow("oscillator") << "frmoscill_preampl";
        QTest::newRow("linear") << "frmtrasm_lineare";
    }
    void coilDesignerOpensBeside() {
        QFETCH(QString, window);
        auto *w = openForm<Form>(window);
        w->moveTwips(900, 900);
        const QPoint before(w->leftTwips(), w->topTwips());
        click(w, "cmdchiamabobine");
        Form *coils = FormRegistry::instance().openInstance("frmbobine");
        QVERIFY(coils && coils->isVisible());
        QCOMPARE(QPoint(coils->leftTwips(), coils->topTwips()), placed(4100, 2800));
        QCOMPARE(QPoint(w->leftTwips(), w->topTwips()), before);
    }

    // The longest results that plausible values give show whole: `type` and
    // `click` look at the screen after every step, and no message box comes.
    void longestResultsShowWhole_data() {
        const char *rows[][3] = {
            {"frmfinale_antenna", "txtwatt=3;txtfrequenza=1.6;txtvceo=1000;txtcorrente=100;cmdcalcola",
             "lblc1"},
            {"frmfinale_antenna", "txtwatt=100;txtfrequenza=1.6;txtvceo=1000;txtcorrente=0.1;cmdcalcola",
             "lblbobina"},
            {"frmfinale_antenna", "txtwatt=3;txtfrequenza=144;txtvceo=12;txtcorrente=0.1;cmdcalcola",
             "lblc2"},
            {"frmminifinale_antenna", "txtfrequenza=0.01", "lblc2"},
            {"frmminifinale_antenna", "txtfrequenza=3000", "lblbobina"},
            {"frmfinale_antenna", "txtwatt=20;txtfrequenza=144;txtvceo=25;txtcorrente=1;cmdcalcola",
             "lblbobina"},
            {"frmoscill_preampl", "txtwatt=2;txtfrequenza=1.6;cmdcalcola", "lblc1"},
            {"frmoscill_preampl", "txtwatt=0.4;txtfrequenza=190;cmdcalcola", "lblbobina"},
            {"frmtrasm_lineare", "txtwatt=2.5;txtfrequenza=1.6;cmdcalcola", "lblc1"},
            {"frmtrasm_lineare", "txtwatt=20;txtfrequenza=7;cmdcalcola", "lblc2"},
            {"frmtrasm_lineare", "txtwatt=3;txtfrequenza=80;cmdcalcola", "lblbobina"},
            // The line that says the Q was raised, with the highest Q each window reaches.
            {"frmtrasm_lineare", "txtwatt=65;txtfrequenza=80;cmdcalcola", "lblq"},
            {"frmoscill_preampl", "txtwatt=3;txtfrequenza=500;cmdcalcola", "lblq"},
            {"frmfinale_antenna", "txtwatt=100;txtfrequenza=1.6;txtvceo=1;txtcorrente=100;cmdcalcola",
             "lblq"},
        };
        extremeRows(rows);
    }
    void longestResultsShowWhole() { checkExtremeRow(); }
};

TEST_MAIN(TestTransistorStages)
#include "tst_transistorstages.moc"
