// The LED series resistor: live recomputing, the cap at 100000 V, and a
// supply below the LED's voltage treated as no supply.
#include "extremerows.h"
#include "levels/calc/ledresistor.h"
#include "levels/ledresistor.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Tests the LED series resistor in two ways: the `ledResistor` arithmetic on its own, and the
// "frmled" window that recomputes while the user types. The data functions name their columns, and
// `QTEST` reads the expected value for each check from the current row by that name. The window
// tests open the form, choose a colour radio button, and type a supply into "txttensione". No
// calculate button is clicked, so any result seen comes from typing alone. The tests cover hidden
// results, the emptied field after a colour change, and rows that must never show a zero.
class TestLedResistor : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked out: R = (V - Vled) / 0.01 A, the supply capped at 100000 V.
    void arithmetic_data() {
        // `QTEST` fetches a column as the type of its actual value, so "led" and "ohms" are float
        // and "used" is double to match. The verdict is stored as an int and compared as
        // `int(r.verdict)`.
        QTest::addColumn<double>("supply");
        QTest::addColumn<float>("led");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("used");
        QTest::addColumn<float>("ohms");
        // clang-format off
        QTest::newRow("red 12") << 12.0 << 1.8f << int(Verdict::Computed) << 12.0 << 1020.0f;
        QTest::newRow("blue 13.8") << 13.8 << 3.0f << int(Verdict::Computed) << 13.8 << 1080.0f;
        QTest::newRow("yellow 9") << 9.0 << 1.9f << int(Verdict::Computed) << 9.0 << 710.0f;
        // The 250000 V supply is reported as the 100000 V cap, so the resistor is (100000 - 1.8) /
        // 0.01 = 9999820 ohm.
        QTest::newRow("capped") << 250000.0 << 1.8f << int(Verdict::Computed) << 100000.0 << 9999820.0f;
        QTest::newRow("exactly the LED voltage") << 2.0 << 2.0f << int(Verdict::Computed) << 2.0 << 0.0f;
        // The red LED's 1.8 V held in single precision leaves no drop at 1.8 V.
        QTest::newRow("exactly the red LED's voltage") << 1.8 << 1.8f << int(Verdict::Computed) << 1.8 << 0.0f;
        // 1.80005 - 1.8 leaves 0.00005 V, and 0.00005 / 0.01 gives 0.005 ohm.
        QTest::newRow("below the last decimal") << 1.80005 << 1.8f << int(Verdict::Computed) << 1.80005 << 0.005f;
        // Below the LED's voltage the verdict is `TooSmall`, the supply comes back unchanged and
        // the resistance is 0.
        QTest::newRow("below the LED voltage") << 1.0 << 1.8f << int(Verdict::TooSmall) << 1.0 << 0.0f;
        // clang-format on
    }
    void arithmetic() {
        QFETCH(double, supply);
        QFETCH(float, led);
        const LedResistorResult r = ledResistor(supply, led);
        QTEST(int(r.verdict), "verdict");
        QTEST(r.supply, "used");
        QTEST(r.ohms, "ohms");
    }

    void window_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("supply");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("ohms");
        QTest::newRow("red 12") << "Option1_0"
                                << "12"
                                << "12 V."
                                << "ohm 1020";
        QTest::newRow("blue 13.8") << "Option1_4"
                                   << "13.8"
                                   << "13,8 V."
                                   << "ohm 1080";
        QTest::newRow("yellow 9") << "Option1_2"
                                  << "9"
                                  << "9 V."
                                  << "ohm 710";
        QTest::newRow("capped") << "Option1_0"
                                << "250000"
                                << "100000 V."
                                << "ohm 9999820";
        // A resistance under one ohm is shown with a decimal comma and four decimals: 0,0050.
        QTest::newRow("a hair above the LED") << "Option1_0"
                                              << "1.80005"
                                              << "1,80005 V."
                                              << "ohm 0,0050";
    }
    void window() {
        QFETCH(QString, colour);
        QFETCH(QString, supply);
        auto *w = openForm<Form>("frmled");
        // Only the colour choice and the typed supply are needed, because the labels update on
        // each edit.
        click(w, colour);
        type(w, "txttensione", supply);
        QVERIFY(!child(w, "lblohm")->isHidden());
        QVERIFY(!child(w, "lbltensione")->isHidden());
        QTEST(labelText(w, "lbltensione"), "volts");
        QTEST(labelText(w, "lblohm"), "ohms");
    }

    void openingChoosesRed() {
        auto *w = openForm<Form>("frmled");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblled"), QString("LA TENSIONE DA APPLICARE AI DIODI ROSSI E' 1,8 VOLT."));
        QCOMPARE(labelText(w, "lblvoltled"), QString("ALIMENTAZIONE MINIMA 1,8 VOLT "));
        QCOMPARE(labelText(w, "lblohm"), QString("?"));
        QCOMPARE(labelText(w, "lbltensione"), QString());
    }

    void lowOrEmptySupplyHidesResults() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmled");
        // A supply too large to read hides the results as quietly as an empty one.
        for (const char *hiding : {"", "1", "abc", "-5", "1e400"}) {
            // Typing 12 first shows the results again, so each hiding is caused by the string
            // typed after it.
            type(w, "txttensione", "12");
            QVERIFY(!child(w, "lblohm")->isHidden());
            type(w, "txttensione", hiding);
            QVERIFY2(child(w, "lblohm")->isHidden(), hiding);
            QVERIFY(child(w, "lbltensione")->isHidden());
        }
        type(w, "txttensione", "12");
        QVERIFY(!child(w, "lblohm")->isHidden());
        QCOMPARE(labelText(w, "lblohm"), QString("ohm 1020"));
        QVERIFY(alerts.alerts.empty());
    }

    void colourEmptiesFieldAndHides() {
        auto *w = openForm<Form>("frmled");
        type(w, "txttensione", "12");
        // Option1_4 is the blue LED at 3 V; choosing it clears the supply field, and 13.8 V then
        // gives (13.8 - 3) / 0.01 = 1080 ohm.
        click(w, "Option1_4");
        QCOMPARE(field(w, "txttensione")->text(), QString());
        QVERIFY(child(w, "lblohm")->isHidden());
        QVERIFY(child(w, "lbltensione")->isHidden());
        QCOMPARE(labelText(w, "lblled"), QString("LA TENSIONE DA APPLICARE AI DIODI BLU E' 3 VOLT."));
        type(w, "txttensione", "13.8");
        QCOMPARE(labelText(w, "lblohm"), QString("ohm 1080"));
    }

    // A supply equal to the LED's voltage, or above it by less than any real
    // part, leaves no resistor to fit.
    void slipsShowNoZero_data() {
        // Each row gives a window, steps separated by ';' (a button name clicks it, "name=text"
        // types), and an expected string, empty here.
        const char *rows[][3] = {
            {"frmled", "Option1_1;txttensione=2", ""},
            {"frmled", "txttensione=1.8", ""},
            {"frmled", "txttensione=1.8000000000001", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestLedResistor)
#include "tst_ledresistor.moc"
