// RMS, peak and average voltage: the waveform arithmetic and the live window,
// whose option clicks recompute for the case in force before the click.
#include "levels/calc/rmsvoltage.h"
#include "levels/rmsvoltage.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <cmath>

class TestRmsVoltage : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked by hand with the factors 1.414 / 0.707 / 2.828 / 0.637 (sine),
    // 1.732 / 0.577 / 3.464 / 0.5 (triangle) and 1 / 1 / 2 / 1 (square);
    // a peak worked from RMS and the values worked from peak-to-peak are
    // rounded to 2 decimals before they are used again.
    void arithmetic_data() {
        // The enums travel as int columns and are cast back in arithmetic(), so they need no
        // metatype registration.
        QTest::addColumn<int>("wave");
        QTest::addColumn<int>("known");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("rms");
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("peakToPeak");
        QTest::addColumn<double>("average");
        // clang-format off
        QTest::newRow("sine, 10 V rms") << int(Waveform::Sine) << int(KnownVoltage::Rms) << 10.0 << 10.0 << 14.14 << 28.28 << 9.00718;
        // 10 × 0.707 = 7.07 rms and 10 × 0.637 = 6.37 average.
        QTest::newRow("sine, 10 V peak") << int(Waveform::Sine) << int(KnownVoltage::Peak) << 10.0 << 7.07 << 10.0 << 20.0 << 6.37;
        // The peak is half of 10, 5 V; the average is 5 × 0.637 = 3.185, while the rms is given at
        // two decimals, 3.54.
        QTest::newRow("sine, 10 V p-p") << int(Waveform::Sine) << int(KnownVoltage::PeakToPeak) << 10.0 << 3.54 << 5.0 << 10.0 << 3.185;
        // 10 × 1.732 = 17.32 peak, doubled to 34.64; the average is 17.32 × 0.5 = 8.66.
        QTest::newRow("triangle, 10 V rms") << int(Waveform::Triangle) << int(KnownVoltage::Rms) << 10.0 << 10.0 << 17.32 << 34.64 << 8.66;
        // A square wave's factors of 1 give 5 V rms, peak and average from 10 V peak-to-peak.
        QTest::newRow("square, 10 V p-p") << int(Waveform::Square) << int(KnownVoltage::PeakToPeak) << 10.0 << 5.0 << 5.0 << 10.0 << 5.0;
        // clang-format on
    }
    void arithmetic() {
        QFETCH(int, wave);
        QFETCH(int, known);
        QFETCH(double, v);
        QFETCH(double, rms);
        QFETCH(double, peak);
        QFETCH(double, peakToPeak);
        QFETCH(double, average);
        // waveFactors picks the factor set for the waveform; waveValues applies it starting from
        // whichever voltage is known.
        const WaveValues r = waveValues(KnownVoltage(known), v, waveFactors(Waveform(wave)));
        // A fixed tolerance of 1e-9 means each value must already be rounded exactly as the row
        // expects.
        QVERIFY(std::abs(r.rms - rms) < 1e-9);
        QVERIFY(std::abs(r.peak - peak) < 1e-9);
        QVERIFY(std::abs(r.peakToPeak - peakToPeak) < 1e-9);
        QVERIFY(std::abs(r.average - average) < 1e-9);
    }

    // The window's own lines, as it shows them, for the worked examples.
    void window_data() {
        QTest::addColumn<QString>("wave");
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("value");
        // The three outputs are the values other than the one typed, so their captions change with
        // the known case.
        QTest::addColumn<QString>("out1");
        QTest::addColumn<QString>("out2");
        QTest::addColumn<QString>("out3");
        // 230 × 1.414 = 325.22 and 650.44; 325.22 × 0.637 = 207.165, shown as 207,17.
        QTest::newRow("sine rms 230") << "Option2_0"
                                      << "Option1_0"
                                      << "230"
                                      << "VOLT di picco : 325,22"
                                      << "VOLT picco picco : 650,44"
                                      << "VOLT VALORE MEDIO : 207,17";
        // 1000 × 1.414 = 1414 shows with a thousands dot and two decimals: 1.414,00.
        QTest::newRow("sine rms 1000 grouped") << "Option2_0"
                                               << "Option1_0"
                                               << "1000"
                                               << "VOLT di picco : 1.414,00"
                                               << "VOLT picco picco : 2.828,00"
                                               << "VOLT VALORE MEDIO : 900,72";
        // 100 × 0.707 = 70.70 rms, 200 peak-to-peak and 100 × 0.637 = 63.70 average.
        QTest::newRow("sine peak 100") << "Option2_0"
                                       << "Option1_1"
                                       << "100"
                                       << "VOLT efficaci : 70,70"
                                       << "VOLT picco picco : 200,00"
                                       << "VOLT VALORE MEDIO : 63,70";
        // The peak is 50; the average is 50 × 0.637 = 31.85.
        QTest::newRow("sine peak-to-peak 100") << "Option2_0"
                                               << "Option1_2"
                                               << "100"
                                               << "VOLT efficaci : 35,36"
                                               << "VOLT di picco : 50,00"
                                               << "VOLT VALORE MEDIO : 31,85";
        QTest::newRow("triangle rms 10") << "Option2_1"
                                         << "Option1_0"
                                         << "10"
                                         << "VOLT di picco : 17,32"
                                         << "VOLT picco picco : 34,64"
                                         << "VOLT VALORE MEDIO : 8,66";
        QTest::newRow("square rms 10") << "Option2_2"
                                       << "Option1_0"
                                       << "10"
                                       << "VOLT di picco : 10,00"
                                       << "VOLT picco picco : 20,00"
                                       << "VOLT VALORE MEDIO : 10,00";
        // A signal of a few millivolts: the first two digits, not 0,00.
        QTest::newRow("sine rms 3 mV") << "Option2_0"
                                       << "Option1_0"
                                       << "0.003"
                                       << "VOLT di picco : 0,0042"
                                       << "VOLT picco picco : 0,0084"
                                       << "VOLT VALORE MEDIO : 0,0027";
        QTest::newRow("sine peak-to-peak 5 mV") << "Option2_0"
                                                << "Option1_2"
                                                << "0.005"
                                                << "VOLT efficaci : 0,0018"
                                                << "VOLT di picco : 0,0025"
                                                << "VOLT VALORE MEDIO : 0,0016";
        // Non-numeric input raises no alert and gives zero in every output.
        QTest::newRow("text reads as 0") << "Option2_0"
                                         << "Option1_1"
                                         << "abc"
                                         << "VOLT efficaci : 0,00"
                                         << "VOLT picco picco : 0,00"
                                         << "VOLT VALORE MEDIO : 0,00";
    }
    // No button is clicked: typing in txtinput alone recomputes the outputs.
    void window() {
        QFETCH(QString, wave);
        QFETCH(QString, known);
        QFETCH(QString, value);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmvolt");
        click(w, wave);
        // Both options are clicked before typing, because an option click empties the input field.
        click(w, known);
        type(w, "txtinput", value);
        QVERIFY(alerts.alerts.empty());
        QTEST(labelText(w, "lblout1"), "out1");
        QTEST(labelText(w, "lblout2"), "out2");
        QTEST(labelText(w, "lblout3"), "out3");
    }

    void openingChoosesSineAndRms() {
        auto *w = openForm<Form>("frmvolt");
        QVERIFY(control<QRadioButton>(w, "Option2_0")->isChecked());
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput"), QString("VOLT EFFICACI"));
        // The chosen known-voltage option is picked out with the button text colour (0, 0, 192);
        // the others keep a different colour.
        QCOMPARE(control<QRadioButton>(w, "Option1_0")->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 192));
        QVERIFY(control<QRadioButton>(w, "Option1_1")->palette().color(QPalette::ButtonText) !=
                QColor(0, 0, 192));
    }

    void optionClickShowsZeroResultsOfTheFormerCase() {
        auto *w = openForm<Form>("frmvolt");
        type(w, "txtinput", "230");
        // The click empties the field and refreshes the outputs for the rms case still in force,
        // so its captions (di picco, picco picco) show zeros.
        click(w, "Option1_1");
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QCOMPARE(labelText(w, "lblout1"), QString("VOLT di picco : 0,00"));
        QCOMPARE(labelText(w, "lblout2"), QString("VOLT picco picco : 0,00"));
        QCOMPARE(labelText(w, "lblout3"), QString("VOLT VALORE MEDIO : 0,00"));
        // Only after the click does the input caption switch to the peak case.
        QCOMPARE(labelText(w, "lblinput"), QString("VOLT DI PICCO"));
        QCOMPARE(control<QRadioButton>(w, "Option1_1")->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 192));
        QVERIFY(control<QRadioButton>(w, "Option1_0")->palette().color(QPalette::ButtonText) !=
                QColor(0, 0, 192));
        type(w, "txtinput", "100");
        // The next computation uses the new case: 100 V peak gives 70,70 rms.
        QCOMPARE(labelText(w, "lblout1"), QString("VOLT efficaci : 70,70"));

        // A waveform click does the same with the current case; an empty field runs nothing.
        click(w, "Option2_1");
        QCOMPARE(labelText(w, "lblout1"), QString("VOLT efficaci : 0,00"));
        // The previous click emptied the field, so this click leaves every output label blank
        // instead of showing zeros.
        click(w, "Option2_2");
        QCOMPARE(labelText(w, "lblout1"), QString());
        QCOMPARE(labelText(w, "lblout3"), QString());
    }

    // A value the window cannot use empties the results quietly, while typing.
    void unusableValueEmptiesResultsQuietly() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmvolt");
        type(w, "txtinput", "230");
        // A lone minus sign reads as 0 and shows zeros, unlike the values below, which blank the
        // outputs.
        type(w, "txtinput", "-");
        QCOMPARE(labelText(w, "lblout1"), QString("VOLT di picco : 0,00"));
        // -5 is negative and 1e400 is beyond the range of a double; both blank all three outputs.
        for (const char *unusable : {"-5", "1e400"}) {
            type(w, "txtinput", "230");
            QCOMPARE(labelText(w, "lblout1"), QString("VOLT di picco : 325,22"));
            type(w, "txtinput", unusable);
            QCOMPARE(labelText(w, "lblout1"), QString());
            QCOMPARE(labelText(w, "lblout2"), QString());
            QCOMPARE(labelText(w, "lblout3"), QString());
        }
        // None of these inputs raises an alert, not even the ones that blank the outputs.
        QVERIFY(alerts.alerts.empty());
    }

    void reopeningStartsAfresh() {
        auto *w = openForm<Form>("frmvolt");
        click(w, "Option2_1");
        click(w, "Option1_2");
        type(w, "txtinput", "230");
        // Reopening resets the waveform, the known case, the input caption and the outputs to
        // their opening state.
        w = reopen("frmvolt");
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QCOMPARE(labelText(w, "lblinput"), QString("VOLT EFFICACI"));
        QCOMPARE(labelText(w, "lblout1"), QString());
        QVERIFY(control<QRadioButton>(w, "Option2_0")->isChecked());
    }
};

TEST_MAIN(TestRmsVoltage)
#include "tst_rmsvoltage.moc"
