// Wavelength, frequency, pulsation and period: the four directions with their
// differing constants, and the window's clearing.
#include "extremerows.h"
#include "levels/alternatingcurrent.h"
#include "levels/calc/alternatingcurrent.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestAlternatingCurrent : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked out: 300000 / kHz metres, kHz x 6.2832 x 1000 radians per
    // second (back with 6283.2), 1 / kHz milliseconds; from the period the
    // whole number 6283.
    void arithmetic_data() {
        QTest::addColumn<int>("known");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("wavelength");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("pulsation");
        QTest::addColumn<double>("period");
        // clang-format off
        QTest::newRow("wavelength 40") << int(AcKnown::Wavelength) << 40.0 << 40.0 << 7500.0 << 47124000.0
                                       << 0.00013333333333333333;
        // Worked: 300000 / 7000 = 42.857 metres, 7000 x 6283.2 = 43982400 radians per second, and
        // 1 / 7000 = 0.000142857 milliseconds.
        QTest::newRow("frequency 7000") << int(AcKnown::Frequency) << 7000.0 << 42.857142857142857 << 7000.0
                                        << 43982400.0 << 0.00014285714285714286;
        QTest::newRow("frequency 0.05") << int(AcKnown::Frequency) << 0.05 << 6000000.0 << 0.05 << 314.16 << 20.0;
        // From the pulsation the frequency is 1000 / 6283.2 = 0.159155 kHz, the wavelength 300 x
        // 6283.2 = 1884960 metres and the period 6283.2 / 1000 = 6.2832 milliseconds.
        QTest::newRow("pulsation 1000") << int(AcKnown::Pulsation) << 1000.0 << 1884960.0 << 0.15915457091927680
                                        << 1000.0 << 6.2832;
        // The period gives 0.05 kHz and 6000000 metres, like the 0.05 kHz row above. The pulsation
        // here is 6283 / 20 = 314.15, where that row has 0.05 x 6283.2 = 314.16.
        QTest::newRow("period 20") << int(AcKnown::Period) << 20.0 << 6000000.0 << 0.05 << 314.15 << 20.0;
        // clang-format on
    }
    // QTEST takes the expected value from the named column of the current row. For doubles QtTest
    // compares with a relative tolerance (qFuzzyCompare), so the long fractions above need not
    // match to the last bit.
    void arithmetic() {
        QFETCH(int, known);
        QFETCH(double, x);
        // The row stores the known quantity as an int, so it is turned back into AcKnown here.
        const AcQuantities q = alternatingCurrent(AcKnown(known), x);
        QTEST(q.wavelength, "wavelength");
        QTEST(q.frequency, "frequency");
        QTEST(q.pulsation, "pulsation");
        QTEST(q.period, "period");
    }

    // known names the radio button to click: Option1_0 wavelength, Option1_1 frequency, Option1_2
    // pulsation, Option1_3 period. The outputs are written the Italian way, with dots grouping
    // thousands and a comma before the decimals.
    void window_data() {
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("out1");
        QTest::addColumn<QString>("out2");
        QTest::addColumn<QString>("out3");
        // The order of the outputs follows the known quantity. After a wavelength: frequency,
        // pulsation, period. After a frequency: wavelength, pulsation, period. After a pulsation:
        // frequency, wavelength, period. After a period: frequency, pulsation, wavelength.
        QTest::newRow("wavelength 40") << "Option1_0"
                                       << "40"
                                       << "LA FREQUENZA E'  7.500,00 Khz"
                                       << "LA PULSAZIONE E'  47.124.000,00 RADIANTI SECONDO"
                                       << "IL PERIODO E'  0,000133 MILLISECONDI";
        QTest::newRow("frequency 7000") << "Option1_1"
                                        << "7000"
                                        << "CORRISPONDE A  42,86 METRI"
                                        << "LA PULSAZIONE E'  43.982.400,00 RADIANTI SECONDO"
                                        << "IL PERIODO E'  0,000143 MILLISECONDI";
        // A period of 1 / 0.05 = 20 milliseconds is shown whole with no decimals, while the
        // wavelength and the pulsation keep two.
        QTest::newRow("frequency 0.05") << "Option1_1"
                                        << "0.05"
                                        << "CORRISPONDE A  6.000.000,00 METRI"
                                        << "LA PULSAZIONE E'  314,16 RADIANTI SECONDO"
                                        << "IL PERIODO E'  20 MILLISECONDI";
        QTest::newRow("pulsation 1000") << "Option1_2"
                                        << "1000"
                                        << "LA FREQUENZA E'  0,16 Khz"
                                        << "CORRISPONDE A  1.884.960,00 METRI"
                                        << "IL PERIODO E'  6,2832 MILLISECONDI";
        // Below the last decimal a value keeps its first two digits.
        QTest::newRow("wavelength 0.1 m") << "Option1_0"
                                          << "0.1"
                                          << "LA FREQUENZA E'  3.000.000,00 Khz"
                                          << "LA PULSAZIONE E'  18.849.600.000,00 RADIANTI SECONDO"
                                          << "IL PERIODO E'  0,00000033 MILLISECONDI";
        // A pulsation of 1 gives 1 / 6283.2 = 0.000159 kHz, shown with two digits as 0,00016, and
        // a wavelength of 300000 x 6283.2 = 1884960000 metres.
        QTest::newRow("pulsation 1") << "Option1_2"
                                     << "1"
                                     << "LA FREQUENZA E'  0,00016 Khz"
                                     << "CORRISPONDE A  1.884.960.000,00 METRI"
                                     << "IL PERIODO E'  6283,2 MILLISECONDI";
        // Periods in decimals like the figures beside them, never 7,1E-05.
        QTest::newRow("frequency 14000") << "Option1_1"
                                         << "14000"
                                         << "CORRISPONDE A  21,43 METRI"
                                         << "LA PULSAZIONE E'  87.964.800,00 RADIANTI SECONDO"
                                         << "IL PERIODO E'  0,000071 MILLISECONDI";
        // 1 / 1500000 = 0.000000667 milliseconds keeps two digits, 0,00000067, and 300000 /
        // 1500000 = 0.2 metres shows as 0,20.
        QTest::newRow("frequency 1500000") << "Option1_1"
                                           << "1500000"
                                           << "CORRISPONDE A  0,20 METRI"
                                           << "LA PULSAZIONE E'  9.424.800.000,00 RADIANTI SECONDO"
                                           << "IL PERIODO E'  0,00000067 MILLISECONDI";
        // 1 / 20000 = 0.00005 puts the 5 on the fifth decimal, and its second digit, a zero, is
        // kept: 0,000050.
        QTest::newRow("frequency 20000, the first digit on the fifth decimal")
            << "Option1_1"
            << "20000"
            << "CORRISPONDE A  15,00 METRI"
            << "LA PULSAZIONE E'  125.664.000,00 RADIANTI SECONDO"
            << "IL PERIODO E'  0,000050 MILLISECONDI";
        // Far beyond: the period's two digits however many decimals down.
        QTest::newRow("frequency 1000000000") << "Option1_1"
                                              << "1000000000"
                                              << "CORRISPONDE A  0,00030 METRI"
                                              << "LA PULSAZIONE E'  6.283.200.000.000,00 RADIANTI SECONDO"
                                              << "IL PERIODO E'  0,0000000010 MILLISECONDI";
        // The frequency 1 / 20 = 0.05 shows its two digits as 0,050, and the pulsation 314,15
        // comes from 6283 / 20.
        QTest::newRow("period 20") << "Option1_3"
                                   << "20"
                                   << "LA FREQUENZA E'  0,050 Khz"
                                   << "LA PULSAZIONE E'  314,15 RADIANTI SECONDO"
                                   << "CORRISPONDE A  6.000.000,00 METRI";
    }
    // alerts gathers the alerts raised while it lives, so its empty list shows that no message
    // came before the labels are read.
    void window() {
        QFETCH(QString, known);
        QFETCH(QString, value);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcorralternata");
        click(w, known);
        type(w, "txtinput", value);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QTEST(labelText(w, "lbloutput1"), "out1");
        QTEST(labelText(w, "lbloutput2"), "out2");
        QTEST(labelText(w, "lbloutput3"), "out3");
    }

    // After 40 metres: a value the window cannot use empties the results as
    // it is typed; the refusal puts the cursor back in the field. A value so
    // small that its inverse is infinite is refused too, not shown.
    void refusals_data() {
        // clang-format off
        refusalRows({
            {"frmcorralternata", "txtinput=40;cmdcalcola;"
                                 "txtinput=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtinput", "lbloutput1="},
            {"frmcorralternata", "txtinput=40;cmdcalcola;"
                                 "txtinput=0;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtinput", "lbloutput1="},
            {"frmcorralternata", "txtinput=40;cmdcalcola;"
                                 "txtinput=-3;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtinput", "lbloutput1="},
            {"frmcorralternata", "txtinput=40;cmdcalcola;"
                                 "txtinput=abc;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtinput", "lbloutput1="},
            {"frmcorralternata", "txtinput=1e-320;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtinput", "lbloutput1="},
        });
        // clang-format on
    }
    // checkRefusal works from the current row laid out by refusalRows: the script of steps, the
    // expected message and title, the field for the cursor, and the labels as they must read
    // ("lbloutput1=" meaning empty).
    void refusals() { checkRefusal(); }

    // The window opens on wavelength with its unit label. Choosing another quantity after a result
    // clears the field and the outputs, and relabels the field for the new unit.
    void openingAndAnotherQuantity() {
        auto *w = openForm<Form>("frmcorralternata");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblselezione"), QString("METRI :"));
        type(w, "txtinput", "40");
        click(w, "cmdcalcola");
        click(w, "Option1_3");
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QCOMPARE(labelText(w, "lbloutput1"), QString());
        QCOMPARE(labelText(w, "lbloutput3"), QString());
        QCOMPARE(labelText(w, "lblselezione"), QString("PERIODO/millisecondi:"));
    }

    // A frequency or a period so far out that the wavelength lies below any
    // length: no wavelength of 0 metres.
    void slipsShowNoZero_data() {
        // Each row gives the window, the script of steps run on it, and an empty third column.
        // Worked: 300000 / 1e20 kHz = 3e-15 metres, and a period of 1e-15 ms is 1e15 kHz, or 3e-10
        // metres.
        const char *rows[][3] = {
            {"frmcorralternata", "Option1_1;txtinput=1e20;cmdcalcola", ""},
            {"frmcorralternata", "Option1_3;txtinput=1e-15;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

// Registered with a QApplication, which the windows need, in place of a main() of its own.
TEST_MAIN(TestAlternatingCurrent)
#include "tst_alternatingcurrent.moc"
