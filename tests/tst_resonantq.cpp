// Impedance, Q and bandwidth at resonance: the shared arithmetic, both
// windows' display rules, their refusals and the result frame that editing hides.
#include "common/calc/faults.h"
#include "extremerows.h"
#include "filters/calc/resonantq.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <deque>

namespace {
void computeQ(QWidget *w, const QString &r, const QString &l, const QString &c) {
    type(w, "txtR", r);
    type(w, "txtL", l);
    type(w, "txtC", c);
    click(w, "cmdcalcola");
}
bool frameShown(QWidget *w) {
    return child(w, "Frame1")->isVisibleTo(w);
}
// The example computed first, then the steps of a refusal.
const char *afterQExample(const char *steps) {
    static std::deque<QByteArray> rows;
    return rows.emplace_back(QByteArray("txtR=1;txtL=10;txtC=100;cmdcalcola;") + steps).constData();
}

} // namespace

class TestResonantQ : public WindowTestCase {
    Q_OBJECT

  private slots:
    void arithmetic() {
        const ResonantCircuit k = resonantCircuit(1, 10, 100);
        QCOMPARE(k.verdict, Verdict::Computed);
        QCOMPARE(k.megahertz, 5.032923010040984);
        QCOMPARE(k.reactance, 316.06756503057386);
        QCOMPARE(k.seriesQ, 316.06756503057386);
        QCOMPARE(k.seriesImpedance, 1.0);
        QCOMPARE(k.parallelImpedance, 100000.0);
        // The same R across the tank: its impedance at resonance, Q = R / XL.
        const ParallelResistorTank p = parallelResistorTank(1, k);
        QCOMPARE(p.impedance, 1.0);
        QCOMPARE(p.q, 0.0031638804820205706);
        QVERIFY(qAbs(p.bandwidth - 1590743.72) < 0.01);
        // The series bandwidth does not depend on C: 2.5 ohm on 3 uH gives 132.696 kHz.
        for (double c : {1.0, 47.0, 1e4})
            QVERIFY(qFuzzyCompare(resonantCircuit(2.5, 3, c).seriesBandwidth, 132.6963906581741));
    }

    void refusals_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("c");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no resistance") << 0.0 << 10.0 << 100.0 << int(Verdict::MissingData);
        QTest::newRow("no capacitance") << 1.0 << 10.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("one negative") << 1.0 << -10.0 << 100.0 << int(Verdict::Silent);
        QTest::newRow("three negatives") << -1.0 << -10.0 << -100.0 << int(Verdict::Silent);
        QTest::newRow("0.04 ohm") << 0.04 << 10.0 << 100.0 << int(Verdict::TooSmall);
        QTest::newRow("negative and 0") << -1.0 << 10.0 << 0.0 << int(Verdict::MissingData);
        // Two negatives do not make a positive product.
        QTest::newRow("negative R and L") << -1.0 << -10.0 << 100.0 << int(Verdict::Silent);
        QTest::newRow("negative L and C") << 1.0 << -10.0 << -100.0 << int(Verdict::Silent);
        QTest::newRow("negative R") << -1.0 << 10.0 << 100.0 << int(Verdict::Silent);
        QTest::newRow("0.05 ohm passes") << 0.05 << 10.0 << 100.0 << int(Verdict::Computed);
    }
    void refusals() {
        QFETCH(double, r);
        QFETCH(double, l);
        QFETCH(double, c);
        QFETCH(int, verdict);
        QCOMPARE(int(resonantCircuit(r, l, c).verdict), verdict);
    }

    void faults() {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resonantCircuit(1, 1e300, 1e300));
        // The parallel impedance overflows.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resonantCircuit(0.05, 1e300, 1e-300));
    }

    void impedanceWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmimprisonanza");
        QCOMPARE(w->windowTitle(), QString("CALCOLO DELL'IMPEDENZA IN UN CIRCUITO IN RISONANZA"));
        QCOMPARE(field(w, "txtR")->text(), QString());
        computeQ(w, "1", "10", "100");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblfrequenza"), QString("FREQUENZA DI RISONANZA : 5,033 MHz"));
        QCOMPARE(labelText(w, "lblzserie"), QString("IMPEDENZA SERIE : 1,0 Ohm"));
        QCOMPARE(labelText(w, "lblzparallelo"), QString("IMPEDENZA PARALLELO : 100000 Ohm"));
        QCOMPARE(labelText(w, "lblqserie"), QString("IL Q DEL CIRCUITO SERIE E' =  316,1"));
        QCOMPARE(labelText(w, "lbllbserie"), QString("LARGHEZZA DI BANDA SERIE = 15,924 KHz"));
        // No edit handlers: the results stay while typing.
        type(w, "txtL", "22");
        QCOMPARE(labelText(w, "lblqserie"), QString("IL Q DEL CIRCUITO SERIE E' =  316,1"));
        // Rounded through text, then shown plain.
        computeQ(w, "0.3", "10", "100");
        QCOMPARE(labelText(w, "lblzserie"), QString("IMPEDENZA SERIE : 0,30 Ohm"));
        QCOMPARE(labelText(w, "lblzparallelo"), QString("IMPEDENZA PARALLELO : 333333,3 Ohm"));
        QCOMPARE(labelText(w, "lbllbserie"), QString("LARGHEZZA DI BANDA SERIE = 4,777 KHz"));
    }

    void qWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmfattoreQ");
        QCOMPARE(w->windowTitle(), QString("CALCOLO DEL  FATTORE DI MERITO E DELLA LARGHEZZA DI BANDA"));
        QCOMPARE(field(w, "txtR")->text(), QString("0.2"));
        QVERIFY(!frameShown(w));
        QCOMPARE(labelText(w, "lblqparallelo"), QString("Label10"));
        computeQ(w, "1", "10", "100");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(frameShown(w));
        QCOMPARE(labelText(w, "lblfrequenza"), QString("FREQUENZA DI RISONANZA : 5,033 MHz"));
        QCOMPARE(labelText(w, "lblzserie"), QString("IMPEDENZA SERIE : 1,00 Ohm"));
        // The parallel column is the drawn tank, 1 ohm across L and C.
        QCOMPARE(labelText(w, "lblzparallelo"), QString("IMPEDENZA PARALLELO : 1,0 Ohm"));
        QCOMPARE(labelText(w, "lblqserie"), QString("IL Q DEL CIRCUITO SERIE E' =  316,07"));
        QCOMPARE(labelText(w, "lbllbserie"), QString("LARGHEZZA DI BANDA SERIE = 15,92 KHz"));
        QCOMPARE(labelText(w, "lblqparallelo"), QString("IL Q DEL CIRCUITO PARALLELO E' =  0,0032"));
        QCOMPARE(labelText(w, "lbllbparallelo"), QString("LARGHEZZA DI BANDA PARALLELO = 1.590.743,72 KHz"));

        for (const char *edited : {"txtC", "txtL", "txtR"}) {
            click(w, "cmdcalcola");
            QVERIFY(frameShown(w));
            type(w, edited, field(w, edited)->text() + "0");
            QVERIFY2(!frameShown(w), edited);
        }
        // A refused computation leaves the frame as it is.
        computeQ(w, "1", "10", "100");
        type(w, "txtL", "-10");
        QVERIFY(!frameShown(w));
        click(w, "cmdcalcola");
        QVERIFY(!frameShown(w));
        QVERIFY(alerts.alerts.empty());
    }

    // A refusal after a computation keeps its results. Missing data puts the
    // cursor in the capacitance, a resistance too small in the resistance;
    // negative values, however many, stop without a word.
    void windowsRefuse_data() {
        const char *impedanceKept = "lblqserie=IL Q DEL CIRCUITO SERIE E' =  316,1|"
                                    "lbllbserie=LARGHEZZA DI BANDA SERIE = 15,924 KHz";
        const char *qKept = "lblqserie=IL Q DEL CIRCUITO SERIE E' =  316,07|"
                            "lbllbserie=LARGHEZZA DI BANDA SERIE = 15,92 KHz";
        const char *const missing = "MANCANO DATI", *const error = "MESSAGGIO DI ERRORE";
        const char *const tooSmall = "RESISTENZA TROPPO PICCOLA", *const advice = "MESSAGGIO DI AVVISO";
        refusalRows({
            {"frmimprisonanza", afterQExample("txtR=;txtL=10;txtC=100;cmdcalcola"), missing, error, "txtC",
             impedanceKept},
            {"frmimprisonanza", afterQExample("txtR=0.04;txtL=10;txtC=100;cmdcalcola"), tooSmall, advice,
             "txtR", impedanceKept},
            {"frmimprisonanza", afterQExample("txtR=1;txtL=-10;txtC=-100;cmdcalcola"), "", "", "",
             impedanceKept},
            {"frmimprisonanza", afterQExample("txtR=-1;txtL=10;txtC=-100;cmdcalcola"), "", "", "",
             impedanceKept},
            {"frmimprisonanza", afterQExample("txtR=-1;txtL=10;txtC=100;cmdcalcola"), "", "", "",
             impedanceKept},
            {"frmfattoreQ", afterQExample("txtR=;txtL=10;txtC=100;cmdcalcola"), missing, error, "txtC",
             qKept},
            {"frmfattoreQ", afterQExample("txtR=0.04;txtL=10;txtC=100;cmdcalcola"), tooSmall, advice, "txtR",
             qKept},
            {"frmfattoreQ", afterQExample("txtR=1;txtL=-10;txtC=-100;cmdcalcola"), "", "", "", qKept},
            {"frmfattoreQ", afterQExample("txtR=-1;txtL=10;txtC=-100;cmdcalcola"), "", "", "", qKept},
            {"frmfattoreQ", afterQExample("txtR=-1;txtL=10;txtC=100;cmdcalcola"), "", "", "", qKept},
        });
    }
    void windowsRefuse() { checkRefusal(); }

    // The longest results the ranges a user types give stand whole, on a
    // second line where needed.
    void longResults_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const QStringList bigCoil{"0.07", "100000000", "0.3"};
        const QStringList wideBand{"1000000000", "0.001", "0.1"};
        // The two columns' Q are each other's inverse, XL / R and R / XL: a Q
        // of a hundred million stands beside one of a hundred millionth.
        const QStringList lowestParallelQ{"0.05", "2000000", "0.1"};
        const QStringList highestParallelQ{"1000000000", "0.011", "100"};
        QTest::newRow("parallel impedance") << "frmimprisonanza" << bigCoil << "lblzparallelo"
                                            << "IMPEDENZA PARALLELO : 4761904761904760 Ohm";
        QTest::newRow("series Q") << "frmimprisonanza" << bigCoil << "lblqserie"
                                  << "IL Q DEL CIRCUITO SERIE E' =  260.688.133,9";
        QTest::newRow("series bandwidth") << "frmimprisonanza" << wideBand << "lbllbserie"
                                          << "LARGHEZZA DI BANDA SERIE = 159235668789809 KHz";
        QTest::newRow("Q window, series bandwidth")
            << "frmfattoreQ" << wideBand << "lbllbserie"
            << "LARGHEZZA DI BANDA SERIE = 159.235.668.789.809,00 KHz";
        QTest::newRow("Q window, parallel bandwidth")
            << "frmfattoreQ" << lowestParallelQ << "lbllbparallelo"
            << "LARGHEZZA DI BANDA PARALLELO = 31.814.874.415,40 KHz";
        QTest::newRow("Q window, series Q") << "frmfattoreQ" << lowestParallelQ << "lblqserie"
                                            << "IL Q DEL CIRCUITO SERIE E' =  89.397.407,42";
        QTest::newRow("Q window, parallel Q") << "frmfattoreQ" << highestParallelQ << "lblqparallelo"
                                              << "IL Q DEL CIRCUITO PARALLELO E' =  95.394.585,82";
        QTest::newRow("Q window, smallest series Q") << "frmfattoreQ" << highestParallelQ << "lblqserie"
                                                     << "IL Q DEL CIRCUITO SERIE E' =  0,000000010";
        QTest::newRow("Q window, parallel impedance") << "frmfattoreQ" << highestParallelQ << "lblzparallelo"
                                                      << "IMPEDENZA PARALLELO : 1000000000 Ohm";
    }
    // Each column describes its own drawing: R in series with L and C on the
    // left, R across them on the right (Q = R / XL, bandwidth f / Q), while
    // the impedance window keeps R in series with the coil of its own drawing.
    // A Q is a positive figure like any other: at least two digits.
    void columnsAgreeWithTheirDrawings_data() {
        const char *rows[][4] = {
            {"10 kohm across 10 uH and 100 pF", "frmfattoreQ", "txtR=10000;txtL=10;txtC=100;cmdcalcola",
             "lblzparallelo=IMPEDENZA PARALLELO : 10000 Ohm"},
            {"10 kohm, parallel Q", "frmfattoreQ", "txtR=10000;txtL=10;txtC=100;cmdcalcola",
             "lblqparallelo=IL Q DEL CIRCUITO PARALLELO E' =  31,64"},
            {"10 kohm, parallel bandwidth", "frmfattoreQ", "txtR=10000;txtL=10;txtC=100;cmdcalcola",
             "lbllbparallelo=LARGHEZZA DI BANDA PARALLELO = 159,07 KHz"},
            {"10 kohm, series Q", "frmfattoreQ", "txtR=10000;txtL=10;txtC=100;cmdcalcola",
             "lblqserie=IL Q DEL CIRCUITO SERIE E' =  0,032"},
            {"opening 0.2 ohm across the tank", "frmfattoreQ", "txtL=10;txtC=100;cmdcalcola",
             "lblzparallelo=IMPEDENZA PARALLELO : 0,20 Ohm"},
            {"opening 0.2 ohm, parallel Q", "frmfattoreQ", "txtL=10;txtC=100;cmdcalcola",
             "lblqparallelo=IL Q DEL CIRCUITO PARALLELO E' =  0,00063"},
            {"series Q of 100 kohm", "frmfattoreQ", "txtR=100000;txtL=0.1;txtC=10;cmdcalcola",
             "lblqserie=IL Q DEL CIRCUITO SERIE E' =  0,0010"},
            {"impedance window, series Q of 100 kohm", "frmimprisonanza",
             "txtR=100000;txtL=0.1;txtC=10;cmdcalcola", "lblqserie=IL Q DEL CIRCUITO SERIE E' =  0,0010"},
            {"impedance window, R in series with the coil", "frmimprisonanza",
             "txtR=10000;txtL=10;txtC=100;cmdcalcola", "lblzparallelo=IMPEDENZA PARALLELO : 10 Ohm"},
        };
        extremeRows(rows);
    }
    void columnsAgreeWithTheirDrawings() { checkExtremeRow(); }

    // Values far below the window's decimals: a Q of some thousandths of a
    // millionth (0.07 ohm across 100 H), a bandwidth of a few hundred-
    // thousandths of a kHz. Each shows its first two digits, the second kept
    // when it is 0.
    void smallValuesShowTheirDigits_data() {
        const char *rows[][4] = {
            {"parallel Q of 0.07 ohm across 100 H", "frmfattoreQ",
             "txtR=0.07;txtL=100000000;txtC=0.3;cmdcalcola",
             "lblqparallelo=IL Q DEL CIRCUITO PARALLELO E' =  0,0000000038"},
            {"series Q of a gigaohm on a nanohenry", "frmfattoreQ",
             "txtR=1000000000;txtL=0.001;txtC=1000000000000;cmdcalcola",
             "lblqserie=IL Q DEL CIRCUITO SERIE E' =  0,000000000000032"},
            {"series bandwidth of 0.05 ohm on 100 mH", "frmimprisonanza",
             "txtR=0.05;txtL=100000;txtC=1;cmdcalcola", "lbllbserie=LARGHEZZA DI BANDA SERIE = 0,000080 KHz"},
            // The same resistance shows alike in both columns.
            {"series impedance of 0.05 ohm", "frmfattoreQ", "txtR=0.05;txtL=10;txtC=100;cmdcalcola",
             "lblzserie=IMPEDENZA SERIE : 0,050 Ohm"},
            {"parallel impedance of 0.05 ohm", "frmfattoreQ", "txtR=0.05;txtL=10;txtC=100;cmdcalcola",
             "lblzparallelo=IMPEDENZA PARALLELO : 0,050 Ohm"},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }

    // A parallel impedance below any a tank can have, a billionth of a
    // billionth of an ohm: the impossible-calculation message, never 0.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmimprisonanza", "txtR=1000000000;txtL=0.001;txtC=1000000000000;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    void longResults() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, label);
        QFETCH(QString, text);
        AlertRecorder alerts;
        Forms::open(window, Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance(window);
        computeQ(w, inputs[0], inputs[1], inputs[2]);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, label), text);
    }
};

TEST_MAIN(TestResonantQ)
#include "tst_resonantq.moc"
