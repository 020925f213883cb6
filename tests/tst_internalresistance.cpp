// Generator internal resistance from two readings.
#include "levels/calc/internalresistance.h"
#include "levels/internalresistance.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Checks the sum three ways: by calling generatorResistance directly, by typing the same readings
// into the frmresgeneratore window, and by feeding the window readings it refuses.
class TestInternalResistance : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked out: Rg = (V1 / V2 - 1) x Rl, to 1 decimal.
    void arithmetic_data() {
        QTest::addColumn<double>("v1");
        QTest::addColumn<double>("v2");
        QTest::addColumn<double>("load");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("ohms");
        // clang-format off
        QTest::newRow("10 and 5") << 10.0 << 5.0 << 50.0 << int(Verdict::Computed) << 50.0;
        // In decimals, 12 / 10 − 1 is 0.2, but in doubles the product with 50 lands just below 10.
        // The one-decimal rounding must still give exactly 10.
        QTest::newRow("9.99 rounds to 10") << 12.0 << 10.0 << 50.0 << int(Verdict::Computed) << 10.0;
        // 3.3 / 2.9 − 1 = 0.13793, and times 50 that is 6.897, which rounds to 6.9.
        QTest::newRow("6.897 rounds to 6.9") << 3.3 << 2.9 << 50.0 << int(Verdict::Computed) << 6.9;
        // Equal readings mean nothing drops across the source, so the result is 0 with a Computed
        // verdict, not a refusal.
        QTest::newRow("equal readings") << 5.0 << 5.0 << 50.0 << int(Verdict::Computed) << 0.0;
        // A stiff source: below the last decimal the first two digits.
        QTest::newRow("a stiff source") << 12.0 << 11.999 << 50.0 << int(Verdict::Computed) << 0.0042;
        // A loaded reading above the open one would give a negative resistance, so the verdict is
        // Inverted and ohms stays at 0.
        QTest::newRow("loaded above open") << 5.0 << 6.0 << 50.0 << int(Verdict::Inverted) << 0.0;
        QTest::newRow("first reading empty") << 0.0 << 6.0 << 50.0 << int(Verdict::MissingData) << 0.0;
        // Negative readings count as missing data, even though -10 / -12 − 1 times 50 would give a
        // number (−8.3).
        QTest::newRow("two negative readings") << -10.0 << -12.0 << 50.0 << int(Verdict::MissingData) << 0.0;
        // clang-format on
    }
    void arithmetic() {
        QFETCH(double, v1);
        QFETCH(double, v2);
        QFETCH(double, load);
        const GeneratorResult r = generatorResistance(v1, v2, load);
        // The verdict column holds an int, so the enum is cast before QTEST compares it.
        QTEST(int(r.verdict), "verdict");
        QTEST(r.ohms, "ohms");
    }

    void window_data() {
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("10 and 5") << "10" << "5" << "50" << "50";
        QTest::newRow("rounds to 10") << "12" << "10" << "50" << "10";
        // The window writes its decimal separator as a comma, so 6.9 is shown as 6,9.
        QTest::newRow("one decimal") << "3.3" << "2.9" << "50" << "6,9";
        QTest::newRow("equal readings") << "5" << "5" << "50" << "0";
        // 10 / 9.99 − 1 = 0.001001, and times 50 that is 0.05005. Below 0.1 the window keeps two
        // significant digits, trailing zero included, which gives 0,050.
        QTest::newRow("a stiff source") << "10" << "9.99" << "50" << "0,050";
        // 12 / 11.999 gives 0.004167 Ω, shown with two significant digits as 0,0042, the same
        // figure the arithmetic row expects.
        QTest::newRow("a stiffer source") << "12" << "11.999" << "50" << "0,0042";
        // clang-format on
    }
    void window() {
        QFETCH(QString, v1);
        QFETCH(QString, v2);
        QFETCH(QString, load);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmresgeneratore");
        // The window opens with the load already at 50 and the cursor on the first reading.
        QCOMPARE(field(w, "txtrcarico")->text(), QString("50"));
        QCOMPARE(w->focusWidget(), field(w, "txtv1"));
        type(w, "txtv1", v1);
        type(w, "txtv2", v2);
        type(w, "txtrcarico", load);
        // Focus is moved off the load field before cmdcalcola is clicked, so no typed field still
        // holds it at the click.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        // A computed result raises no alert; the recorder collects any alert shown during the
        // click.
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblrgeneratore"), "LA RESISTENZA INTERNA DEL GENERATORE E' OHM " + shown);
    }

    // Readings the window cannot use: the cursor goes to the first one and no
    // resistance is shown.
    void refusals_data() {
        // clang-format off
        refusalRows({
            {"frmresgeneratore", "txtv1=-10;txtv2=-12;txtrcarico=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtv1", "lblrgeneratore="},
            {"frmresgeneratore", "txtv1=-10;txtv2=5;txtrcarico=-50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtv1", "lblrgeneratore="},
            {"frmresgeneratore", "txtv1=5;txtv2=6;txtrcarico=50;cmdcalcola",
             "LETTURE ERRATE", "MESSAGGIO DI ERRORE", "txtv1", "lblrgeneratore="},
            {"frmresgeneratore", "txtv1=;txtv2=6;txtrcarico=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtv1", "lblrgeneratore="},
            {"frmresgeneratore", "txtv1=10;txtv2=5;txtrcarico=-50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtv1", "lblrgeneratore="},
        });
        // clang-format on
    }
    // Among the rows, a negative load with good readings (10 and 5) is also refused as missing
    // data, and the cursor still goes to txtv1, not to the load.
    void refusals() { checkRefusal(); }
};

// Registers this class with the one main() the test programs share; the moc include after it must
// stay.
TEST_MAIN(TestInternalResistance)
#include "tst_internalresistance.moc"
