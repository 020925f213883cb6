// Resistors in series and parallel: the scaling steps and the refusals.
#include "extremerows.h"
#include "levels/calc/resistorcombination.h"
#include "levels/resistorcombination.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Tests that the pair of resistances is combined in series and in parallel, then scaled to ohm,
// kiloohm or megaohm and shown in the window's labels.
class TestResistorCombination : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked out: S = R1 + R2, P = R1 R2 / (R1 + R2), in ohms.
    void arithmetic_data() {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        // Stored as an int so that QTEST can compare it with the result's verdict cast the same
        // way.
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("series");
        QTest::addColumn<double>("parallel");
        // clang-format off
        QTest::newRow("470 and 560") << 470.0 << 560.0 << int(Verdict::Computed) << 1030.0 << 255.53398058252427;
        // Two equal resistors give half of one in parallel: 500 * 500 / 1000 = 250.
        QTest::newRow("500 and 500") << 500.0 << 500.0 << int(Verdict::Computed) << 1000.0 << 250.0;
        QTest::newRow("4700 and 10000") << 4700.0 << 10000.0 << int(Verdict::Computed) << 14700.0 << 3197.2789115646259;
        // A large and a small value give a parallel result just under the small one: 1000000 /
        // 1000001 = 0.999999000001.
        QTest::newRow("1000000 and 1") << 1000000.0 << 1.0 << int(Verdict::Computed) << 1000001.0 << 0.999999000001;
        // Zero, like a negative value, is refused as missing data, and both results stay at 0.
        QTest::newRow("an empty value") << 470.0 << 0.0 << int(Verdict::MissingData) << 0.0 << 0.0;
        QTest::newRow("two negatives") << -470.0 << -560.0 << int(Verdict::MissingData) << 0.0 << 0.0;
        // clang-format on
    }
    void arithmetic() {
        QFETCH(double, r1);
        QFETCH(double, r2);
        const ResistorPairResult r = seriesAndParallel(r1, r2);
        // The results are compared even on refusal, so a refused pair must leave series and
        // parallel at 0.
        QTEST(int(r.verdict), "verdict");
        QTEST(r.series, "series");
        QTEST(r.parallel, "parallel");
    }

    void window_data() {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("parallel");
        QTest::newRow("470 and 560") << "470"
                                     << "560"
                                     << "OHM SERIE =  1,0  KiloOhm"
                                     << "OHM PARALLELO =  255,5  Ohm";
        // 1000 ohm is not above the kiloohm step, so it stays in ohms and shows a thousands
        // separator: "1.000,0".
        QTest::newRow("1000 stays in ohms") << "500"
                                            << "500"
                                            << "OHM SERIE =  1.000,0  Ohm"
                                            << "OHM PARALLELO =  250,0  Ohm";
        // 1000001 ohm passes the megaohm step and shows two decimals, while its 0.999999 ohm
        // parallel rounds to "1,0".
        QTest::newRow("megohms") << "1000000"
                                 << "1"
                                 << "OHM SERIE =  1,00  MegaOhm"
                                 << "OHM PARALLELO =  1,0  Ohm";
        QTest::newRow("kilohms") << "4700"
                                 << "10000"
                                 << "OHM SERIE =  14,7  KiloOhm"
                                 << "OHM PARALLELO =  3,2  KiloOhm";
        // The comma is taken as the decimal point and the trailing k adds no factor, so 4.7 + 4 =
        // 8.7 and 18.8 / 8.7 ≈ 2.16, shown as "2,2".
        QTest::newRow("4,7k reads 4.7") << "4,7k"
                                        << "4"
                                        << "OHM SERIE =  8,7  Ohm"
                                        << "OHM PARALLELO =  2,2  Ohm";
        // Current-sense resistors: below the last decimal a value keeps its
        // first two digits, never 0,0 and never rounded up to 0,1.
        QTest::newRow("0.1 and 0.047") << "0.1"
                                       << "0.047"
                                       << "OHM SERIE =  0,15  Ohm"
                                       << "OHM PARALLELO =  0,032  Ohm";
        // Below one ohm the value shows two significant digits, so 0.2 becomes "0,20" and 0.05
        // becomes "0,050", not "0,2" and "0,1".
        QTest::newRow("0.1 and 0.1") << "0.1"
                                     << "0.1"
                                     << "OHM SERIE =  0,20  Ohm"
                                     << "OHM PARALLELO =  0,050  Ohm";
        QTest::newRow("0.01 and 0.01") << "0.01"
                                       << "0.01"
                                       << "OHM SERIE =  0,020  Ohm"
                                       << "OHM PARALLELO =  0,0050  Ohm";
        QTest::newRow("hundreds of megohms") << "200000000"
                                             << "200000000"
                                             << "OHM SERIE =  400,00  MegaOhm"
                                             << "OHM PARALLELO =  100,00  MegaOhm";
        // No unit beyond megaohm: 2e9 ohm shows as "2.000,00 MegaOhm".
        QTest::newRow("two gigohms") << "1000000000"
                                     << "1000000000"
                                     << "OHM SERIE =  2.000,00  MegaOhm"
                                     << "OHM PARALLELO =  500,00  MegaOhm";
    }
    void window() {
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmresistenze");
        // The window opens with the cursor on the first resistance.
        QCOMPARE(w->focusWidget(), field(w, "txtR1"));
        type(w, "txtR1", r1);
        type(w, "txtR2", r2);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QTEST(labelText(w, "lblserie"), "series");
        QTEST(labelText(w, "lblparallelo"), "parallel");
    }

    void scaleSteps() {
        QCOMPARE(scaleResistance(1000.99).unit, ResistanceUnit::Ohm);
        QCOMPARE(scaleResistance(1001).unit, ResistanceUnit::KiloOhm);
        // The steps fall just above 1000 and just above 1000000 ohm: 1000.99 stays in ohms and
        // 1000000.9 stays in kiloohms.
        QCOMPARE(scaleResistance(1000000.9).unit, ResistanceUnit::KiloOhm);
        QCOMPARE(scaleResistance(1000001).unit, ResistanceUnit::MegaOhm);
        QCOMPARE(scaleResistance(1000001).decimals, 2);
    }

    // After 470 and 560 ohm: editing does not empty the results, a refusal
    // keeps them, and two negative values are missing data as much as one.
    void refusalsKeepResults_data() {
        // The labels from the first calculation of 470 and 560 must survive every refused
        // calculation that follows.
        const char *kept = "lblserie=OHM SERIE =  1,0  KiloOhm|lblparallelo=OHM PARALLELO =  255,5  Ohm";
        // clang-format off
        refusalRows({
            {"frmresistenze", "txtR1=470;txtR2=560;cmdcalcola;"
                              "txtR1=470;txtR2=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtR1", kept},
            {"frmresistenze", "txtR1=470;txtR2=560;cmdcalcola;"
                              "txtR1=470;txtR2=0;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtR1", kept},
            {"frmresistenze", "txtR1=470;txtR2=560;cmdcalcola;"
                              "txtR1=470;txtR2=-560;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtR1", kept},
            {"frmresistenze", "txtR1=470;txtR2=560;cmdcalcola;"
                              "txtR1=-470;txtR2=-560;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtR1", kept},
            {"frmresistenze", "txtR1=470;txtR2=560;cmdcalcola;"
                              "txtR1=1e308;txtR2=1e308;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtR1", kept},
        });
        // clang-format on
    }
    void refusalsKeepResults() { checkRefusal(); }

    // Resistors below any real part: no value of 0,0 ohm.
    void slipsShowNoZero_data() {
        // One nanoohm each gives 2e-9 in series and 5e-10 in parallel; neither result may be shown
        // as zero.
        const char *rows[][3] = {
            {"frmresistenze", "txtR1=0.000000001;txtR2=0.000000001;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestResistorCombination)
#include "tst_resistorcombination.moc"
