// Decibels, power levels and dB microvolt: arithmetic, refusals and windows.
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "levels/calc/decibels.h"
#include "levels/decibels.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestDecibels : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- decibels and ratios ---

    void ratios_data() {
        // Each row pairs decibels with the voltage and power ratios as RatioMask shows them, comma
        // for decimals and dot for thousands; 3 dB gives 10^(3/20) ≈ 1,413 and 10^(3/10) ≈ 1,995,
        // and 70 dB is the largest accepted value, grouped as 3.162,278 and 10.000.000,.
        QTest::addColumn<double>("db");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("power");
        // clang-format off
        QTest::newRow("0 dB") << 0.0 << "1," << "1,";
        QTest::newRow("3 dB") << 3.0 << "1,413" << "1,995";
        QTest::newRow("6 dB") << 6.0 << "1,995" << "3,981";
        QTest::newRow("20 dB") << 20.0 << "10," << "100,";
        QTest::newRow("70 dB grouped") << 70.0 << "3.162,278" << "10.000.000,";
        // clang-format on
    }
    // Both ratios come from one call and must agree with the same verdict before their formatted
    // text is compared.
    void ratios() {
        QFETCH(double, db);
        QFETCH(QString, voltage);
        QFETCH(QString, power);
        const DecibelRatios r = ratiosOfDecibels(db);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(formatMask(r.voltage, RatioMask), voltage);
        QCOMPARE(formatMask(r.power, RatioMask), power);
    }

    // The limit is strict: 70 dB converts but 70.01 is TooLarge, while any value below zero is
    // OutOfRange rather than TooLarge.
    void ratiosRefused() {
        QCOMPARE(ratiosOfDecibels(70.01).verdict, Verdict::TooLarge);
        QCOMPARE(ratiosOfDecibels(-0.5).verdict, Verdict::OutOfRange);
        // Voltages and powers have no sign: two negatives are refused like one.
        QCOMPARE(decibelsBetween(-2, -1, 20).verdict, Verdict::MissingData);
        QCOMPARE(decibelsBetween(2, -1, 10).verdict, Verdict::MissingData);
        // A zero output is refused like a negative one.
        QCOMPARE(decibelsBetween(2, 0, 10).verdict, Verdict::MissingData);
    }

    // The factor picks the quantity: 20 for voltages, 10 for powers. For 2 V to 1 V, 20·log10(2/1)
    // ≈ 6,0206 shows as "6,02" with gain false because the output falls.
    void change_data() {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("db");
        QTest::addColumn<bool>("gain");
        // clang-format off
        QTest::newRow("1 V to 10 V") << 1.0 << 10.0 << 20.0 << "20," << true;
        QTest::newRow("2 V to 1 V") << 2.0 << 1.0 << 20.0 << "6,02" << false;
        // Equal values count as a gain of 0 dB, not as an attenuation.
        QTest::newRow("equal voltages") << 5.0 << 5.0 << 20.0 << "0," << true;
        QTest::newRow("100 W to 1 W") << 100.0 << 1.0 << 10.0 << "20," << false;
        QTest::newRow("1 W to 25 W") << 1.0 << 25.0 << 10.0 << "13,98" << true;
        // A change of hundredths of a percent shows its two digits, not "0,".
        QTest::newRow("1 V to 1.0001 V") << 1.0 << 1.0001 << 20.0 << "0,00087" << true;
        QTest::newRow("100 W to 99.99 W") << 100.0 << 99.99 << 10.0 << "0,00043" << false;
        QTest::newRow("1 V to 1.001 V, on the last decimal") << 1.0 << 1.001 << 20.0 << "0,0087" << true;
        QTest::newRow("1 W to 1.01 W, on the last decimal") << 1.0 << 1.01 << 10.0 << "0,043" << true;
        QTest::newRow("1 W to 1.03 W, two digits anyway") << 1.0 << 1.03 << 10.0 << "0,13" << true;
        // clang-format on
    }
    // The result is formatted with formatReadingMask, which keeps small changes readable instead
    // of rounding them to "0,".
    void change() {
        QFETCH(double, in);
        QFETCH(double, out);
        QFETCH(double, factor);
        QFETCH(QString, db);
        QFETCH(bool, gain);
        const DecibelChange c = decibelsBetween(in, out, factor);
        QCOMPARE(c.verdict, Verdict::Computed);
        QCOMPARE(formatReadingMask(c.decibels, DecibelMask), db);
        QCOMPARE(c.gain, gain);
    }

    // The example field starts outside the window's rect, and only a ratio conversion enlarges the
    // window and moves it to ExampleTop to show it.
    void decibelWindowConvertsAndShowsTheExample() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmdB");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput1"), QString("DECIBEL"));
        QVERIFY(field(w, "txtinput2")->isHidden());
        QWidget *example = field(w, "txtvoltesempio");
        QVERIFY(!w->rect().contains(example->geometry()));

        type(w, "txtinput1", "3");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblout1"), QString("1,413"));
        QCOMPARE(labelText(w, "lblout2"), QString("1,995"));
        QCOMPARE(labelText(w, "lbldbesempio"), QString("3"));
        QVERIFY(w->rect().contains(example->geometry()));
        QCOMPARE(w->leftTwips(), frmdB::Left);
        QCOMPARE(w->topTwips(), toTwips(px(frmdB::ExampleTop)));

        // The example uses the ratio as shown, with the voltage in single precision.
        type(w, "txtvoltesempio", "1.1");
        // 1.1 × 1,413 ≈ 1,554 and 1.1 / 1,413 ≈ 0,778.
        QCOMPARE(labelText(w, "Label9"), QString("1,554"));
        QCOMPARE(labelText(w, "Label10"), QString("0,778"));

        // A voltage the example cannot use empties its results, without a message.
        for (const char *unusable : {"-1", "1e400"}) {
            type(w, "txtvoltesempio", "1.1");
            type(w, "txtvoltesempio", unusable);
            QCOMPARE(labelText(w, "Label9"), QString());
            QCOMPARE(labelText(w, "Label10"), QString());
        }

        // Editing the decibels empties the example; its results go to 0.
        type(w, "txtinput1", "6");
        QCOMPARE(field(w, "txtvoltesempio")->text(), QString());
        QCOMPARE(labelText(w, "lbldbesempio"), QString());
        // The example field and the decibels it used are cleared, yet Label9 shows "0," rather
        // than empty text.
        QCOMPARE(labelText(w, "Label9"), QString("0,"));

        // Another mode shrinks the window back and keeps the last result.
        click(w, "Option1_1");
        QVERIFY(!w->rect().contains(example->geometry()));
        QCOMPARE(w->topTwips(), toTwips(px(frmdB::NormalTop)));
        QCOMPARE(labelText(w, "lblout1"), QString("1,413"));
        QVERIFY(!field(w, "txtinput2")->isHidden());
        QVERIFY(control<QLabel>(w, "lblout2")->isHidden());
        type(w, "txtinput1", "2");
        type(w, "txtinput2", "1");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblout1"), QString("6,02"));
        QCOMPARE(labelText(w, "lblvariazione"), QString("DB di ATTENUAZIONE"));
        QVERIFY(!control<QLabel>(w, "lblvariazione")->isHidden());

        // Editing an input keeps the word; another mode hides it and keeps the decibels.
        type(w, "txtinput1", "3");
        QVERIFY(!control<QLabel>(w, "lblvariazione")->isHidden());
        // Switching to mode 2 hides the gain or attenuation word but leaves lblout1 unchanged.
        click(w, "Option1_2");
        QVERIFY(control<QLabel>(w, "lblvariazione")->isHidden());
        QCOMPARE(labelText(w, "lblout1"), QString("6,02"));
        // None of these steps may raise an alert.
        QVERIFY(alerts.alerts.empty());
    }

    // The mode picks Option1_<mode>; an empty second field in mode 1 is refused with the same
    // message as a negative value.
    void decibelWindowRefuses_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("negative decibels") << 0 << "-3" << "" << "SOLO VALORI POSITIVI";
        QTest::newRow("above 70 dB") << 0 << "70.01" << "" << "MASSIMO DB CALCOLABILE = 70";
        QTest::newRow("empty output voltage") << 1 << "1" << "" << "SOLO VALORI POSITIVI";
        QTest::newRow("negative power") << 2 << "-1" << "-5" << "SOLO VALORI POSITIVI";
        // clang-format on
    }
    // A valid 1 and 10 conversion comes first so there is an earlier result and window top to
    // compare after the refusal.
    void decibelWindowRefuses() {
        QFETCH(int, mode);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmdB");
        click(w, QString("Option1_%1").arg(mode));
        type(w, "txtinput1", "1");
        type(w, "txtinput2", "10");
        click(w, "cmdcalcola");
        const QString before = labelText(w, "lblout1");
        const int top = w->topTwips();
        type(w, "txtinput1", first);
        type(w, "txtinput2", second);
        // Focus moves to the exit button first, so finding it on txtinput1 afterwards shows the
        // refusal put it there.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtinput1"));
        QCOMPARE(labelText(w, "lblout1"), before);
        QCOMPARE(w->topTwips(), top);
    }

    void exampleWaitsForARatioAndTheRatioSurvivesReopening() {
        // Before any conversion into ratios the example shows nothing.
        auto &state = FormRegistry::instance().state<frmdB>("frmdB");
        state = {};
        auto *w = openForm<Form>("frmdB");
        type(w, "txtvoltesempio", "5");
        QCOMPARE(labelText(w, "Label9"), QString());
        QCOMPARE(labelText(w, "Label10"), QString());

        type(w, "txtinput1", "20");
        click(w, "cmdcalcola");
        // After reopening, the shown result and the enlarged window are gone, but the 20 dB ratio
        // of 10 is still used: 5 V gives 50 and 0,50.
        w = reopen("frmdB");
        QCOMPARE(labelText(w, "lblout1"), QString());
        QCOMPARE(w->topTwips(), toTwips(px(frmdB::NormalTop)));
        type(w, "txtvoltesempio", "5");
        QCOMPARE(labelText(w, "Label9"), QString("50,"));
        QCOMPARE(labelText(w, "Label10"), QString("0,50"));
    }

    // At the largest gain the example's output runs to ten digits and more,
    // and stays whole on the screen (type looks at it).
    void exampleOutputAtTheLargestGain_data() {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("gain");
        QTest::newRow("12345.6") << "12345.6"
                                 << "39.040.218,042";
        QTest::newRow("a million") << "1000000"
                                   << "3.162.278.000,";
    }
    void exampleOutputAtTheLargestGain() {
        QFETCH(QString, volts);
        auto *w = openForm<Form>("frmdB");
        type(w, "txtinput1", "70");
        click(w, "cmdcalcola");
        type(w, "txtvoltesempio", volts);
        // QTEST compares against the current row's "gain" column.
        QTEST(labelText(w, "Label9"), "gain");
    }

    // The window shows the small change as the table above has it, whole.
    void smallChangesShown_data() {
        // Each row gives the window, the steps to take and the label text expected; the last row's
        // 20·log10(1.00000001) ≈ 0,0000000869 still keeps two significant digits.
        const char *rows[][3] = {
            {"frmdB", "Option1_1;txtinput1=1;txtinput2=1.0001;cmdcalcola", "lblout1=0,00087"},
            {"frmdB", "Option1_2;txtinput1=100;txtinput2=99.99;cmdcalcola", "lblout1=0,00043"},
            {"frmdB", "Option1_2;txtinput1=100;txtinput2=99.99;cmdcalcola",
             "lblvariazione=DB di ATTENUAZIONE"},
            {"frmdB", "Option1_1;txtinput1=1;txtinput2=1.00000001;cmdcalcola", "lblout1=0,000000087"},
        };
        extremeRows(rows);
    }
    // Runs the steps of the current data row and checks the expected label.
    void smallChangesShown() { checkExtremeRow(); }

    // A millivolt through 60 dB: the volt it gains shows two digits, 1,0,
    // and below the mask's third decimal the attenuated output keeps its
    // first two digits.
    void exampleOutputBelowTheLastDecimal() {
        auto *w = openForm<Form>("frmdB");
        // At 60 dB the voltage ratio is 1000, so 0.001 V gives 1 V up and 0,000001 V down.
        type(w, "txtinput1", "60");
        click(w, "cmdcalcola");
        type(w, "txtvoltesempio", "0.001");
        QCOMPARE(labelText(w, "Label9"), QString("1,0"));
        QCOMPARE(labelText(w, "Label10"), QString("0,0000010"));
        // 0.0025 / 1000 = 0,0000025, again with its two significant digits.
        type(w, "txtvoltesempio", "0.0025");
        QCOMPARE(labelText(w, "Label10"), QString("0,0000025"));
    }
};

TEST_MAIN(TestDecibels)
#include "tst_decibels.moc"
