// Bias of a common-emitter stage: the resistors, the operating point and the window.
#include "active/calc/bias.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestBias : public WindowTestCase {
    Q_OBJECT

  private slots:
    // The opening values with beta 100. R1 is the divider's upper arm alone,
    // R2 x (Vcc - Vb) / Vb with the base 0.65 V above the emitter, so the
    // divider puts the base where the collector current shown needs it; the
    // base voltage shown is that one.
    void worked() {
        const CommonEmitterBias b = commonEmitterBias(12, 47000, 10, 100);
        QCOMPARE(b.verdict, Verdict::Computed);
        QCOMPARE(b.r3, 23500.0);
        QCOMPARE(b.r4, 2350.0);
        QCOMPARE(b.r2, 23500.0);
        QCOMPARE(formatMask(b.r1, "####,### "), QString("212.394 "));
        const double base = 12 * b.r2 / (b.r1 + b.r2);
        QVERIFY(std::abs(base - (b.emitterVolts + 0.65)) < 1e-9);
        // A meter on the collector reads the supply less the drop across R3.
        QVERIFY(std::abs(b.collectorVolts - (12 - b.acrossR3)) < 1e-12);
        // The divider shown carries the base voltage across R2, and the
        // signal sees R1, R2 and beta times R4 in parallel.
        QCOMPARE(b.baseVolts, b.emitterVolts + 0.65);
        QCOMPARE(b.dividerMilliamps, b.baseVolts / 23500 * 1000);
        QCOMPARE(formatMask(b.inputOhms, "###,###"), QString("19.411"));
        QVERIFY(!b.excessiveGain);
        // 6 V over 25850 ohm, held in single precision.
        QCOMPARE(b.collectorAmps, float(6.0 / 25850));
        // English settings group with commas, and the read-back still works.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(formatMask(commonEmitterBias(12, 47000, 10, 100).r1, "####,### "), QString("212,394 "));
    }

    // The Vcc rail comes in at a terminal, as the input and the output do,
    // and ends where R3 takes it: no lead on past it, and no dot on its
    // corner.
    void vccRailEndsAtR3() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmpolarizztransistor"));
        constexpr int rail = 1320, r3 = 8100, terminal = 6645;
        QVERIFY(screen::inked(ink, r3 - 120, rail));
        for (int x = r3 + 60; x <= 9000; x += 60)
            QVERIFY2(!screen::inked(ink, x, rail), qPrintable(QString::number(x)));
        QVERIFY(!screen::dotted(ink, {r3, rail}));
        QVERIFY(screen::dotted(ink, {7200, rail}));
        // The terminal: a ring round an empty centre, the rail leaving its right side.
        QVERIFY(!screen::inked(ink, terminal, rail));
        QVERIFY(screen::inked(ink, terminal, rail - 45) && screen::inked(ink, terminal, rail + 45));
        QVERIFY(screen::inked(ink, terminal - 45, rail) && screen::inked(ink, terminal + 90, rail));
    }

    void gainAndRounding_data() {
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("r4");
        QTest::addColumn<bool>("warning");
        QTest::newRow("gain 25 warns") << 47000.0 << 25.0 << 940 << true;
        QTest::newRow("gain 20 does not") << 47000.0 << 20.0 << 1175 << false;
        // 25 / 2 = 12.5 goes to the even 12; 35 / 2 = 17.5 to 18.
        QTest::newRow("half to even down") << 50.0 << 2.0 << 12 << false;
        QTest::newRow("half to even up") << 70.0 << 2.0 << 18 << false;
        // R3 is the whole number of its text: 50.5 is shown 51, and 51 goes on.
        QTest::newRow("R3 rounded through its text") << 101.0 << 1.0 << 51 << false;
        // Beyond 16 bits, as a high-impedance load asks.
        QTest::newRow("470 kohm at gain 5") << 470000.0 << 5.0 << 47000 << false;
        QTest::newRow("10 Mohm at gain 2") << 10000000.0 << 2.0 << 2500000 << false;
    }
    void gainAndRounding() {
        QFETCH(double, load);
        QFETCH(double, gain);
        QFETCH(int, r4);
        QFETCH(bool, warning);
        const CommonEmitterBias b = commonEmitterBias(12, load, gain, 100);
        QCOMPARE(b.verdict, Verdict::Computed);
        QCOMPARE(int(b.r4), r4);
        QCOMPARE(b.excessiveGain, warning);
    }

    void refusals_data() {
        QTest::addColumn<double>("vcc");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("beta");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no beta") << 12.0 << 47000.0 << 10.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("negative supply") << -12.0 << 47000.0 << 10.0 << 100.0 << int(Verdict::MissingData);
        // Two negative values make a positive product, and are as missing as one.
        QTest::newRow("negative supply and gain")
            << -12.0 << 47000.0 << -10.0 << 100.0 << int(Verdict::MissingData);
        QTest::newRow("negative load and beta")
            << 12.0 << -47000.0 << 10.0 << -100.0 << int(Verdict::MissingData);
        // A supply below the base voltage leaves the divider's upper arm nothing.
        QTest::newRow("supply below the base") << 0.5 << 47000.0 << 10.0 << 100.0 << int(Verdict::TooSmall);
        QTest::newRow("supply just below the base")
            << 0.68 << 4700.0 << 10.0 << 100.0 << int(Verdict::TooSmall);
        // At gain 10 the base stands 0.65 V above a twenty-second of the
        // supply: a supply must pass 0.681 V.
        QTest::newRow("supply at 0.680 V") << 0.68 << 47000.0 << 10.0 << 100.0 << int(Verdict::TooSmall);
        QTest::newRow("supply just above the base")
            << 0.69 << 47000.0 << 10.0 << 100.0 << int(Verdict::Computed);
    }
    void refusals() {
        QFETCH(double, vcc);
        QFETCH(double, load);
        QFETCH(double, gain);
        QFETCH(double, beta);
        QFETCH(int, verdict);
        QCOMPARE(int(commonEmitterBias(vcc, load, gain, beta).verdict), verdict);
    }

    // Resistors below ten ohms keep their first two digits and go on as shown.
    void resistorsBelowTenOhms() {
        const CommonEmitterBias b = commonEmitterBias(12, 10, 20, 100);
        QCOMPARE(b.verdict, Verdict::Computed);
        QCOMPARE(b.r3, 5.0);
        QCOMPARE(b.r4, 0.25);
        QCOMPARE(b.r2, 2.5); // two digits below ten ohms, not 3
        QCOMPARE(formatSizePlain(b.r4, 0), QString("0,25"));
        QCOMPARE(commonEmitterBias(12, 10, 20, 1).r2, 0.025);
    }

    void windowShowsEveryLine() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmpolarizztransistor");
        QCOMPARE(w->focusWidget(), field(w, "txtVcc"));
        QCOMPARE(field(w, "txtZC")->text(), QString("47000"));
        type(w, "txtbeta", "100");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        const std::pair<const char *, QString> lines[] = {
            {"lblR1", "IL VALORE DI R1 E' 212.394  OHM"},
            {"lblR2", "IL VALORE DI R2 E' 23.500 OHM"},
            {"lblR3", "IL VALORE DI R3 E' 23.500 OHM"},
            {"lblR4", "IL VALORE DI R4 E' 2350 OHM"},
            {"Label8", "12 V"},
            {"lblIc", "Corrente di collettore 0,232 mA"},
            {"lblVc", "Tensione collettore 6,55 Volt"},
            {"lblVe", "Tensione emettitore 0,55 Volt"},
            {"lblVb", "Tensione di base 1,2 Volt"},
            {"lblIb", "Corrente di base 0,0023 mA"},
            {"lblIp", "Corrente di polarizzazione 0,051 mA"},
            {"lblVbase", "max segnale applicabile 0,96 Volt"},
            {"lblZi", "Impedenza di ingresso 19.411 Ohm"},
            {"Label6", "1 uF"},
            {"Label7", "1 uF"},
            {"lblstabilita", ""},
        };
        for (const auto &[name, text] : lines)
            QCOMPARE(labelText(w, name), text);

        type(w, "txtguadagno", "25");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblstabilita"), QString("GUADAGNO ECCESSIVO"));
        QCOMPARE(labelText(w, "lblR4"), QString("IL VALORE DI R4 E' 940 OHM"));
        type(w, "txtguadagno", "10");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblstabilita"), QString());
    }

    // A refusal keeps the last results and puts the cursor in the field to mend.
    void windowRefusals_data() {
        const char *kept = "lblR4=IL VALORE DI R4 E' 2350 OHM|lblstabilita=";
        refusalRows({
            {"frmpolarizztransistor", "txtbeta=100;cmdcalcola;txtZC=47000;txtbeta=;txtguadagno=25;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtVcc", kept},
            {"frmpolarizztransistor",
             "txtbeta=100;cmdcalcola;txtZC=-47000;txtbeta=-100;txtguadagno=25;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtVcc", kept},
            // A supply too low to hold the base above the emitter.
            {"frmpolarizztransistor", "txtbeta=100;cmdcalcola;txtVcc=0.5;txtguadagno=25;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtVcc", kept},
        });
    }
    void windowRefusals() { checkRefusal(); }

    // The longest results that plausible values give show whole: `type` and
    // `click` look at the screen after every step, and no message box comes.
    void longestResultsShowWhole_data() {
        const char *rows[][3] = {
            {"frmpolarizztransistor", "txtVcc=1000;txtZC=1000000;txtguadagno=100;txtbeta=1000;cmdcalcola",
             "lblR1"},
            {"frmpolarizztransistor", "txtVcc=1.5;txtZC=10;txtguadagno=1;txtbeta=10;cmdcalcola", "lblIb"},
            {"frmpolarizztransistor", "txtVcc=10000;txtZC=65000;txtguadagno=1;txtbeta=1000;cmdcalcola",
             "lblVbase"},
        };
        extremeRows(rows);
    }
    void longestResultsShowWhole() { checkExtremeRow(); }
    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmpolarizztransistor", "txtVcc=0.000001;txtbeta=100;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Real designs that a 16-bit store or the window's decimals once refused:
    // each computes with no message and shows its value.
    void realDesignsShown_data() {
        static const char *rows[][4] = {
            {"470 kohm load at gain 5", "frmpolarizztransistor",
             "txtZC=470000;txtguadagno=5;txtbeta=100;cmdcalcola", "lblR4=IL VALORE DI R4 E' 47000 OHM"},
            {"10 ohm load at gain 20", "frmpolarizztransistor",
             "txtZC=10;txtguadagno=20;txtbeta=100;cmdcalcola", "lblR4=IL VALORE DI R4 E' 0,25 OHM"},
            {"divider current of a high-impedance stage", "frmpolarizztransistor",
             "txtZC=470000;txtguadagno=5;txtbeta=100;cmdcalcola",
             "lblIp=Corrente di polarizzazione 0,0035 mA"},
            // The lowest supply that holds the base 0.65 V above the emitter:
            // the base stays below the supply.
            {"0.69 V supply", "frmpolarizztransistor", "txtVcc=0.69;txtbeta=100;cmdcalcola",
             "lblVb=Tensione di base 0,68 Volt"},
            {"0.69 V supply", "frmpolarizztransistor", "txtVcc=0.69;txtbeta=100;cmdcalcola",
             "lblR1=IL VALORE DI R1 E' 298  OHM"},
        };
        extremeRows(rows);
    }
    void realDesignsShown() { checkExtremeRow(); }
};

TEST_MAIN(TestBias)
#include "tst_bias.moc"
