// Ohm's law with power: the six cases, the refusals and the window's relabelling.
#include "common/calc/faults.h"
#include "extremerows.h"
#include "levels/calc/ohmslaw.h"
#include "levels/ohmslaw.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestOhmsLaw : public WindowTestCase {
    Q_OBJECT

  private slots:
    // known picks the OhmsLawCase by index, in the order the row names give, and first and second
    // are the two unknowns in that case's order. For example, 12 V with 0.5 A gives 24 ohm and 6
    // W.
    void cases_data() {
        QTest::addColumn<int>("known");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("volt and ampere") << 0 << 12.0 << 0.5 << 24.0 << 6.0;
        // 230 V across 1000 ohm gives 230/1000 = 0.23 A and 230² / 1000 = 52.9 W.
        QTest::newRow("volt and ohm") << 1 << 230.0 << 1000.0 << 0.23 << 52.9;
        QTest::newRow("volt and watt") << 2 << 12.0 << 24.0 << 2.0 << 6.0;
        // 10 A through 100 ohm gives 1000 V and I²R = 10000 W.
        QTest::newRow("ampere and ohm") << 3 << 10.0 << 100.0 << 1000.0 << 10000.0;
        QTest::newRow("ampere and watt") << 4 << 2.0 << 8.0 << 4.0 << 2.0;
        // 50 ohm at 100 W gives V = sqrt(P·R) = sqrt(5000) ≈ 70.71 and I = sqrt(P/R) = sqrt(2) ≈
        // 1.414.
        QTest::newRow("ohm and watt") << 5 << 50.0 << 100.0 << 70.710678118654752 << 1.4142135623730950;
    }
    void cases() {
        QFETCH(int, known);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, first);
        QFETCH(double, second);
        // The index is cast straight to OhmsLawCase, so the enumerators must follow the same order
        // as these rows.
        const OhmsLawResult r = ohmsLaw(static_cast<OhmsLawCase>(known), a, b);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.first, first);
        QCOMPARE(r.second, second);
    }

    // The resistance among the unknowns, a part to fit, is the result the
    // window heads "OHM :" under every option.
    void resistanceIsTheResultHeadedOhm() {
        Form *w = openForm<Form>("frmleggediohm");
        for (int known = 0; known < 6; ++known) {
            // Each option is selected in turn. Of the two result labels, only the one that names
            // the resistance may read "OHM :".
            click(w, QStringLiteral("Option1_%1").arg(known));
            const OhmsLawResistance ohms = resistanceAmongUnknowns(static_cast<OhmsLawCase>(known));
            QCOMPARE(labelText(w, "lblinput_2") == "OHM :", ohms == OhmsLawResistance::First);
            QCOMPARE(labelText(w, "lblinput_3") == "OHM :", ohms == OhmsLawResistance::Second);
        }
    }

    // Zero or negative input gives MissingData rather than a fault. 1e200 A through 1e200 ohm
    // gives a power far beyond the double range, so it faults instead.
    void refusals() {
        QCOMPARE(ohmsLaw(OhmsLawCase::VoltOhm, 0, 5).verdict, Verdict::MissingData);
        QCOMPARE(ohmsLaw(OhmsLawCase::VoltOhm, -5, 5).verdict, Verdict::MissingData);
        // Two negatives are missing data too: no case gives a negative ohm or watt.
        for (int known = 0; known < 6; ++known)
            QCOMPARE(ohmsLaw(static_cast<OhmsLawCase>(known), -10, -2).verdict, Verdict::MissingData);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ohmsLaw(OhmsLawCase::AmpereOhm, 1e200, 1e200));
    }

    void windowComputesAndRelabels() {
        // Records the alerts raised while the window runs, so the test can check that none
        // appeared.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmleggediohm");
        // The opening focus chooses the first case; the result names wait for a computation.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblformule"), QString("R = V : I     W= V x I"));
        QCOMPARE(labelText(w, "lblinput_0"), QString("VOLT :"));
        QCOMPARE(labelText(w, "lblinput_1"), QString("AMPER :"));
        QVERIFY(child(w, "lblinput_2")->isHidden());
        QVERIFY(child(w, "lblinput_3")->isHidden());

        type(w, "txtinput1", "12");
        type(w, "txtinput2", "0.5");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // 24 ohm keeps its separator as "24,", while 6 W lies between 1 and 10 and shows its
        // tenths as "6,0".
        QCOMPARE(labelText(w, "lblinput_4"), QString("24,"));
        QCOMPARE(labelText(w, "lblinput_5"), QString("6,0"));
        QCOMPARE(labelText(w, "lblinput_2"), QString("OHM :"));
        QVERIFY(!child(w, "lblinput_2")->isHidden());
        QVERIFY(!child(w, "lblinput_3")->isHidden());

        // Another case empties the results and reads the same numbers anew.
        click(w, "Option1_5");
        QCOMPARE(labelText(w, "lblinput_4"), QString());
        QCOMPARE(labelText(w, "lblinput_0"), QString("OHM :"));
        QCOMPARE(labelText(w, "lblinput_3"), QString("AMPER :"));
        QCOMPARE(field(w, "txtinput1")->text(), QString("12"));
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_4"), QString("2,449"));
        QCOMPARE(labelText(w, "lblinput_5"), QString("0,204"));

        click(w, "Option1_3");
        type(w, "txtinput1", "10");
        type(w, "txtinput2", "100");
        click(w, "cmdcalcola");
        // 10 A through 100 ohm gives 1000 V and 10000 W, both grouped and each ending in a bare
        // comma.
        QCOMPARE(labelText(w, "lblinput_4"), QString("1.000,"));
        QCOMPARE(labelText(w, "lblinput_5"), QString("10.000,"));

        // Editing a field empties the results, names stay.
        type(w, "txtinput2", "10");
        QCOMPARE(labelText(w, "lblinput_4"), QString());
        QCOMPARE(labelText(w, "lblinput_5"), QString());
        QVERIFY(!child(w, "lblinput_2")->isHidden());
    }

    // A lone comma parses as 0 and is refused as missing data, as are negatives. Only overflow
    // gets the second message.
    void windowRefuses_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("message");
        QTest::newRow("a comma alone") << ","
                                       << "10"
                                       << "MANCANO DATI";
        QTest::newRow("one negative") << "-5"
                                      << "10"
                                      << "MANCANO DATI";
        QTest::newRow("two negatives") << "-1"
                                       << "-1000"
                                       << "MANCANO DATI";
        QTest::newRow("overflow") << "1e200"
                                  << "1e200"
                                  << "CALCOLO IMPOSSIBILE CON I DATI INSERITI";
    }
    void windowRefuses() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmleggediohm");
        click(w, "Option1_3");
        type(w, "txtinput1", a);
        type(w, "txtinput2", b);
        // Focus is first moved to the exit button, so the check below shows that the window itself
        // returns focus to the first field after an error.
        button(w, "cdmesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(labelText(w, "lblinput_4"), QString());
        // After a refusal, the result names stay hidden and the result label stays empty.
        QVERIFY(child(w, "lblinput_2")->isHidden());
        QCOMPARE(w->focusWidget(), field(w, "txtinput1"));
    }

    void reopeningStartsAfresh() {
        auto *w = openForm<Form>("frmleggediohm");
        click(w, "Option1_4");
        type(w, "txtinput1", "2");
        type(w, "txtinput2", "8");
        click(w, "cmdcalcola");
        // Reopening gives a fresh window: the first option, empty fields and hidden result names,
        // whatever the previous window computed.
        w = reopen("frmleggediohm");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(field(w, "txtinput1")->text(), QString());
        QCOMPARE(labelText(w, "lblinput_4"), QString());
        QVERIFY(child(w, "lblinput_2")->isHidden());
    }

    // Large currents through large resistances give long results, whole on
    // the screen (click looks at it).
    void longResults_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("power");
        // 100 A through 1e9 ohm gives 100² × 1e9 = 1e13 W, fourteen digits in five groups. 1000 A
        // gives 1e15 W.
        QTest::newRow("100 A through a gigohm") << "Option1_3"
                                                << "100"
                                                << "1000000000"
                                                << "10.000.000.000.000,";
        QTest::newRow("1000 A through a gigohm") << "Option1_3"
                                                 << "1000"
                                                 << "1000000000"
                                                 << "1.000.000.000.000.000,";
        // 1e6 V at 1e-3 A gives 1000 W, written "1.000,".
        QTest::newRow("a megavolt at a milliampere") << "Option1_0"
                                                     << "1000000"
                                                     << "0.001"
                                                     << "1.000,";
    }
    void longResults() {
        QFETCH(QString, option);
        QFETCH(QString, first);
        QFETCH(QString, second);
        auto *w = openForm<Form>("frmleggediohm");
        click(w, option);
        type(w, "txtinput1", first);
        type(w, "txtinput2", second);
        click(w, "cmdcalcola");
        QTEST(labelText(w, "lblinput_5"), "power");
    }

    // Current-sense resistors and high-value loads: below the third decimal a
    // value shows its first two digits, computed with no message.
    void smallValues_data() {
        // Each row holds a name, a form, a semicolon-separated script of clicks and field=value
        // entries, and the expected label=text.
        const char *rows[][4] = {
            {"0.075 V at 200 A", "frmleggediohm", "Option1_0;txtinput1=0.075;txtinput2=200;cmdcalcola",
             "lblinput_4=0,00038"},
            {"50 A at 1 W", "frmleggediohm", "Option1_4;txtinput1=50;txtinput2=1;cmdcalcola",
             "lblinput_5=0,00040"},
            {"50 A at 1 W, the voltage", "frmleggediohm", "Option1_4;txtinput1=50;txtinput2=1;cmdcalcola",
             "lblinput_4=0,020"},
            {"12 V across 100 kohm", "frmleggediohm", "Option1_1;txtinput1=12;txtinput2=100000;cmdcalcola",
             "lblinput_4=0,00012"},
            {"12 V across 100 kohm, the power", "frmleggediohm",
             "Option1_1;txtinput1=12;txtinput2=100000;cmdcalcola", "lblinput_5=0,0014"},
        };
        extremeRows(rows);
    }
    void smallValues() { checkExtremeRow(); }

    // Readings at a receiver's input, however far below the third decimal:
    // their first two digits in decimals, a second 0 kept, whole in their box.
    void receiverReadings_data() {
        const char *rows[][4] = {
            {"S9, 50 uV across 50 ohm, the power", "frmleggediohm",
             "Option1_1;txtinput1=0.00005;txtinput2=50;cmdcalcola", "lblinput_5=0,000000000050"},
            {"S9, 50 uV across 50 ohm, the current", "frmleggediohm",
             "Option1_1;txtinput1=0.00005;txtinput2=50;cmdcalcola", "lblinput_4=0,0000010"},
            {"47 uV across 50 ohm, the power", "frmleggediohm",
             "Option1_1;txtinput1=0.000047;txtinput2=50;cmdcalcola", "lblinput_5=0,000000000044"},
            {"1 uV across 50 ohm, the power", "frmleggediohm",
             "Option1_1;txtinput1=0.000001;txtinput2=50;cmdcalcola", "lblinput_5=0,000000000000020"},
            {"1 uV across 50 ohm, the current", "frmleggediohm",
             "Option1_1;txtinput1=0.000001;txtinput2=50;cmdcalcola", "lblinput_4=0,000000020"},
            {"1 uA through 100 ohm, the voltage", "frmleggediohm",
             "Option1_3;txtinput1=0.000001;txtinput2=100;cmdcalcola", "lblinput_4=0,00010"},
            {"1 uA through 100 ohm, the power", "frmleggediohm",
             "Option1_3;txtinput1=0.000001;txtinput2=100;cmdcalcola", "lblinput_5=0,00000000010"},
            {"1 pW in 50 ohm, the current", "frmleggediohm",
             "Option1_5;txtinput1=50;txtinput2=0.000000000001;cmdcalcola", "lblinput_5=0,00000014"},
        };
        extremeRows(rows);
    }
    void receiverReadings() { checkExtremeRow(); }

    // A resistance below any real part: none, rather than 0 ohm.
    void slipsShowNoZero_data() {
        // These rows carry no name. The first uses the default first case: 1e-12 V at 1 A gives
        // 1e-12 ohm. The second uses ampere and watt: 1e-6 W at 1e6 A gives R = P/I² = 1e-18 ohm.
        // Each row's expected text is empty.
        const char *rows[][3] = {
            {"frmleggediohm", "txtinput1=0.000000000001;txtinput2=1;cmdcalcola", ""},
            {"frmleggediohm", "Option1_4;txtinput1=1000000;txtinput2=0.000001;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestOhmsLaw)
#include "tst_ohmslaw.moc"
