// The resistive divider: single-precision current, its display in amperes or
// milliamperes, and the supply that no divider can share.
#include "levels/calc/divider.h"
#include "levels/divider.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Checks the partial-voltage window three ways: by typing into its fields and clicking its button,
// by the refusal rows run through checkRefusal, and by calling resistiveDivider directly.
class TestDivider : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Fields are typed as plain text, and the labels are expected with a decimal comma and a dot
    // between thousands. Worked: 12 V over 1000 + 2000 = 3000 ohm gives 0.004 A, shown as 4,0
    // milliAmp, with V1 = 0.004 × 1000 = 4,00 and V2 = 8,00.
    void window_data() {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("supply");
        QTest::newRow("12 V, 1k and 2k") << "12"
                                         << "1000"
                                         << "2000"
                                         << "Volt 4,00"
                                         << "Volt 8,00"
                                         << "LA CORRENTE E' :  4,0  milliAmp."
                                         << "V. 12";
        // 5 / 7000 = 0.000714 A is shown as 0,71 milliAmp, and V1 = 0.000714 × 3000 is shown as
        // 2,14.
        QTest::newRow("rounded to 0.1 mA") << "5"
                                           << "3000"
                                           << "4000"
                                           << "Volt 2,14"
                                           << "Volt 2,86"
                                           << "LA CORRENTE E' :  0,71  milliAmp."
                                           << "V. 5";
        // 12 / (4 + 6) = 1.2 A is shown in Amp, not milliAmp.
        QTest::newRow("amperes") << "12"
                                 << "4"
                                 << "6"
                                 << "Volt 4,80"
                                 << "Volt 7,20"
                                 << "LA CORRENTE E' :  1,2  Amp."
                                 << "V. 12";
        // The partial voltages keep the supply's sign, while the current is shown as its
        // magnitude, 4,0 milliAmp.
        QTest::newRow("negative supply") << "-12"
                                         << "1000"
                                         << "2000"
                                         << "Volt -4,00"
                                         << "Volt -8,00"
                                         << "LA CORRENTE E' :  4,0  milliAmp."
                                         << "V. -12";
        // 230 / 104700 = 0.0021967 A gives 2,2 milliAmp, V1 = 219.675 (shown as 219,68) and V2 =
        // 10,32.
        QTest::newRow("mains") << "230"
                               << "100000"
                               << "4700"
                               << "Volt 219,68"
                               << "Volt 10,32"
                               << "LA CORRENTE E' :  2,2  milliAmp."
                               << "V. 230";
        // The partial voltages take a thousands dot (99.000,00), but the supply label repeats the
        // figure as typed, 100000.
        QTest::newRow("100 kV probe") << "100000"
                                      << "99000000"
                                      << "1000000"
                                      << "Volt 99.000,00"
                                      << "Volt 1.000,00"
                                      << "LA CORRENTE E' :  1,0  milliAmp."
                                      << "V. 100000";
        // Below a tenth of a milliampere the current keeps its first two
        // digits, as do partial voltages below a hundredth of a volt.
        QTest::newRow("12 V on two megohms") << "12"
                                             << "1000000"
                                             << "1000000"
                                             << "Volt 6,00"
                                             << "Volt 6,00"
                                             << "LA CORRENTE E' :  0,0060  milliAmp."
                                             << "V. 12";
        // 0.001 / 2000 = 5e-7 A = 0,00050 milliAmp. The supply label shows the typed 0.001 with a
        // comma.
        QTest::newRow("a millivolt") << "0.001"
                                     << "1000"
                                     << "1000"
                                     << "Volt 0,00050"
                                     << "Volt 0,00050"
                                     << "LA CORRENTE E' :  0,00050  milliAmp."
                                     << "V. 0,001";
        // 1e6 / (1e9 + 1000) is about 0.001 A, so the 1000-ohm side drops 1,00 V and the other
        // side drops 999.999,00 V.
        QTest::newRow("a megavolt") << "1000000"
                                    << "1000"
                                    << "1000000000"
                                    << "Volt 1,00"
                                    << "Volt 999.999,00"
                                    << "LA CORRENTE E' :  1,0  milliAmp."
                                    << "V. 1000000";
    }
    // The focus must start in txtV, and lblV must read Volt before the calculation and V. followed
    // by the supply after it.
    void window() {
        QFETCH(QString, v);
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        // Any alert raised during the calculation is recorded, so an empty list means the inputs
        // were accepted.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmpartitori");
        QCOMPARE(w->focusWidget(), field(w, "txtV"));
        QCOMPARE(labelText(w, "lblV"), QString("Volt"));
        type(w, "txtV", v);
        type(w, "txtR1", r1);
        type(w, "txtR2", r2);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QTEST(labelText(w, "lblV1"), "v1");
        QTEST(labelText(w, "lblV2"), "v2");
        QTEST(labelText(w, "lblcorrente"), "current");
        QTEST(labelText(w, "lblV"), "supply");
    }

    // After 12 V across 1k and 2k: missing data puts the cursor in the supply
    // field; the results stay.
    void refusals_data() {
        // Each refusal row first computes 12 V over 1k and 2k, then sends a bad set. These are the
        // label texts that must survive it. Empty, zero or negative values ask for data with the
        // cursor in txtV. An R2 of 1e39 exceeds the largest float and puts the cursor in txtR2.
        const char *kept = "lblV1=Volt 4,00|lblcorrente=LA CORRENTE E' :  4,0  milliAmp.";
        // clang-format off
        refusalRows({
            {"frmpartitori", "txtV=12;txtR1=1000;txtR2=2000;cmdcalcola;"
                             "txtV=;txtR1=1000;txtR2=2000;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtV", kept},
            {"frmpartitori", "txtV=12;txtR1=1000;txtR2=2000;cmdcalcola;"
                             "txtV=12;txtR1=1000;txtR2=0;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtV", kept},
            // A resistance is never negative; the supply alone has a polarity.
            {"frmpartitori", "txtV=12;txtR1=1000;txtR2=2000;cmdcalcola;"
                             "txtV=12;txtR1=1000;txtR2=-1000;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtV", kept},
            {"frmpartitori", "txtV=12;txtR1=1000;txtR2=2000;cmdcalcola;"
                             "txtV=12;txtR1=-1000;txtR2=-2000;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtV", kept},
            {"frmpartitori", "txtV=12;txtR1=1000;txtR2=2000;cmdcalcola;"
                             "txtV=-12;txtR1=-1000;txtR2=2000;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtV", kept},
            // A resistor beyond single precision.
            {"frmpartitori", "txtV=12;txtR1=1000;txtR2=2000;cmdcalcola;"
                             "txtV=12;txtR1=1000;txtR2=1e39;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtR2", kept},
        });
        // clang-format on
    }
    // Runs each row of refusals_data through the shared refusal check.
    void refusals() { checkRefusal(); }

    // Worked out: I = V / (R1 + R2) in single precision, V1 = I R1 and
    // V2 = I R2; the current shown is |I| to 4 decimals.
    void arithmetic_data() {
        // r2, v2 and current are floats, so QTEST compares them with QtTest's fuzzy float
        // comparison. v1 is a double and is checked against a tolerance in arithmetic().
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("r1");
        QTest::addColumn<float>("r2");
        QTest::addColumn<double>("v1");
        QTest::addColumn<float>("v2");
        QTest::addColumn<float>("current");
        QTest::addColumn<bool>("inMilliamps");
        // clang-format off
        QTest::newRow("12 V, 1k and 2k") << 12.0 << 1000.0 << 2000.0f << 4.0 << 8.0f << 0.004f << true;
        // The current is stored rounded, not as the raw quotient: 5 / 7000 = 0.000714 A is held as
        // 0.00071f, and the mains row's 0.0021967 A as 0.0022f.
        QTest::newRow("5 V, 3k and 4k") << 5.0 << 3000.0 << 4000.0f << 2.142857 << 2.857143f << 0.00071f << true;
        QTest::newRow("12 V, 4 and 6 ohm") << 12.0 << 4.0 << 6.0f << 4.8 << 7.2f << 1.2f << false;
        QTest::newRow("negative supply") << -12.0 << 1000.0 << 2000.0f << -4.0 << -8.0f << 0.004f << true;
        QTest::newRow("mains") << 230.0 << 100000.0 << 4700.0f << 219.675263 << 10.324737f << 0.0022f << true;
        // clang-format on
    }
    // v2 is fetched by QTEST through its column name, not by QFETCH. v1 is the only expected
    // result fetched into a local.
    void arithmetic() {
        QFETCH(double, v);
        QFETCH(double, r1);
        QFETCH(float, r2);
        QFETCH(double, v1);
        // R2 is passed as a float, as its column declares.
        const DividerResult r = resistiveDivider(v, r1, r2);
        QCOMPARE(r.verdict, Verdict::Computed);
        // V1 = I × R1 inherits the error of the float current, so an exact comparison would fail.
        // For the mains row, V1 is 219.675263.
        QVERIFY(qAbs(r.v1 - v1) < 1e-5); // from the single-precision current
        QTEST(r.v2, "v2");
        QTEST(r.current, "current");
        QTEST(r.inMilliamps, "inMilliamps");
    }

    // 1 V over 2 megohm gives 5e-7 A. It must come back as 5e-7f rather than be rounded to zero,
    // stay flagged for milliamps, and give V1 = 5e-7 × 1e6 = 0.5.
    void tinyCurrentKeepsItsDigits() {
        const DividerResult r = resistiveDivider(1, 1e6, 1e6f);
        QCOMPARE(r.current, 5e-7f);
        QVERIFY(r.inMilliamps);
        QVERIFY(qAbs(r.v1 - 0.5) < 1e-6); // from the single-precision current
    }
};

TEST_MAIN(TestDivider)
#include "tst_divider.moc"
