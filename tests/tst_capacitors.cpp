// The capacitor calculators with a compute button: series and parallel,
// series reduction, the parallel-plate capacitor and the reservoir capacitor.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "filters/calc/capacitorcombination.h"
#include "filters/calc/platecapacitor.h"
#include "filters/calc/reservoir.h"
#include "filters/platecapacitor.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Each private slot is a Qt Test case; a slot named X_data builds the table that QFETCH reads in
// X, and X runs once for each row added with newRow.
class TestCapacitors : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- series and parallel ---

    // The unit steps at 1001 and 1000001 pF: the parallel total of C1 and
    // 100 pF, and the series capacitor that brings C1 down to half of it.
    void unitSteps_data() {
        // Each row gives one total in picofarads, and the test builds both windows' inputs from
        // it. Expected texts use "." for thousands and "," for decimals, the format every row here
        // expects outside followsEnglishLocale.
        QTest::addColumn<double>("picofarads");
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QString>("reduction");
        // The rows sit on the unit steps: 1000 pF stays "1.000,0  picoF" while 1001 becomes "1,00
        // nanoF". The combination's 1000001 becomes "1,00  microF", but the reduction label stays
        // in nanofarads at both large totals.
        QTest::newRow("1000 pF stays in picofarad") << 1000.0 << "1.000,0  picoF"
                                                    << "1.000,0  picoF";
        QTest::newRow("1001 pF") << 1001.0 << "1,00  nanoF"
                                 << "1,00  nanoF";
        QTest::newRow("1000000 pF") << 1000000.0 << "1.000,00  nanoF"
                                    << "1.000,0  nanoF";
        QTest::newRow("1000001 pF") << 1000001.0 << "1,00  microF"
                                    << "1.000,0  nanoF";
    }
    void unitSteps() {
        QFETCH(double, picofarads);
        QFETCH(QString, combination);
        QFETCH(QString, reduction);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcondensatori");
        // C1 is typed as the total minus 100 and C2 as 100, so the parallel sum C1 + C2 is the
        // row's total: for 1001 pF, 901.0 and 100 give 1001.
        type(w, "txtc1", QString::number(picofarads - 100, 'f', 1));
        type(w, "txtc2", "100");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblparallelo"), "TOTALE PARALLELO =  " + combination);
        w = openForm<Form>("frmriduzcondensatori");
        // With C2 at half of C1, the reduction C1 x C2 / (C1 - C2) comes back to C1. For 1001 pF,
        // 1001 x 500.5 / 500.5 = 1001, which is why one total feeds both expected labels.
        type(w, "txtc1", QString::number(picofarads, 'f', 1));
        type(w, "txtc2", QString::number(picofarads / 2, 'f', 1));
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblriduzione"), "CAPACITA' DA APPLICARE IN SERIE =  " + reduction);
        // The alert check comes after both windows, so a message raised by either one fails the
        // row.
        QVERIFY(alerts.alerts.empty());
    }

    void combinationWindow_data() {
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("parallel");
        // Series is C1 x C2 / (C1 + C2) and parallel is C1 + C2. Equal pairs halve and double: 100
        // and 100 give 50 and 200 pF.
        QTest::newRow("100 and 100") << "100"
                                     << "100"
                                     << "50,0  picoF"
                                     << "200,0  picoF";
        QTest::newRow("1000 and 1000") << "1000"
                                       << "1000"
                                       << "500,0  picoF"
                                       << "2,00  nanoF";
        QTest::newRow("500 and 500") << "500"
                                     << "500"
                                     << "250,0  picoF"
                                     << "1.000,0  picoF";
        // 2000000 pF twice gives 1000000 pF in series, which is not above the step and reads
        // "1.000,00  nanoF". The parallel 4000000 is past it and reads "4,00  microF".
        QTest::newRow("2000000 and 2000000") << "2000000"
                                             << "2000000"
                                             << "1.000,00  nanoF"
                                             << "4,00  microF";
        // 47 x 220 / 267 = 10340 / 267 = 38.73, shown to one decimal as "38,7  picoF"; the
        // parallel sum is 267.
        QTest::newRow("47 and 220") << "47"
                                    << "220"
                                    << "38,7  picoF"
                                    << "267,0  picoF";
    }
    void combinationWindow() {
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        QFETCH(QString, series);
        QFETCH(QString, parallel);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcondensatori");
        type(w, "txtc1", c1);
        type(w, "txtc2", c2);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblserie"), "TOTALE SERIE =  " + series);
        QCOMPARE(labelText(w, "lblparallelo"), "TOTALE PARALLELO =  " + parallel);
    }

    // Each bus takes its lead between the two capacitors: a joint of three, dotted.
    void parallelPairJointsDotted() {
        // The two points are the joints named in the comment above. The failure message carries
        // the x coordinate, so it tells which joint lacks its dot.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmcondensatori"));
        for (const QPoint joint : {QPoint(5760, 3000), QPoint(8400, 3000)})
            QVERIFY2(screen::dotted(ink, joint), qPrintable(QString::number(joint.x())));
    }

    void reductionWindow_data() {
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("result");
        // Each result is C1 x C2 / (C1 - C2): 100 and 50 give 5000 / 50 = 100 pF, and 10000 and
        // 5000 give 10000 pF, shown as "10,0  nanoF".
        QTest::newRow("100 to 50") << "100"
                                   << "50"
                                   << "100,0  picoF";
        QTest::newRow("10000 to 5000") << "10000"
                                       << "5000"
                                       << "10,0  nanoF";
        // 4000000 x 2000000 / 2000000 = 4000000 pF. Unlike the combination labels, the reduction
        // label stays in nanofarads here: "4.000,0  nanoF".
        QTest::newRow("no microfarad step") << "4000000"
                                            << "2000000"
                                            << "4.000,0  nanoF";
        // 470 x 330 / 140 = 1107.86 pF.
        QTest::newRow("470 to 330") << "470"
                                    << "330"
                                    << "1,11  nanoF";
    }
    void reductionWindow() {
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        QFETCH(QString, result);
        auto *w = openForm<Form>("frmriduzcondensatori");
        type(w, "txtc1", c1);
        type(w, "txtc2", c2);
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblriduzione"), "CAPACITA' DA APPLICARE IN SERIE =  " + result);
    }

    // The two capacitors' arithmetic in picofarad, before any unit step.
    void combinationArithmetic() {
        // The pure functions return picofarads before any formatting, with a verdict beside the
        // value.
        const CapacitorCombination pair = capacitorCombination(47, 220);
        QCOMPARE(pair.verdict, Verdict::Computed);
        QCOMPARE(pair.series, 38.72659176029963); // 47 x 220 / 267
        QCOMPARE(pair.parallel, 267.0);
        // A zero or a negative capacitance in either place gives MissingData instead of a value.
        QCOMPARE(capacitorCombination(0, 220).verdict, Verdict::MissingData);
        QCOMPARE(capacitorCombination(47, -220).verdict, Verdict::MissingData);
        QCOMPARE(seriesReduction(470, 330).series, 1107.857142857143); // 470 x 330 / 140
        QCOMPARE(seriesReduction(100, 50).series, 100.0);
        // Inverted covers C1 below C2 and C1 equal to C2. In the equal case the formula's divisor
        // C1 - C2 would be 0.
        QCOMPARE(seriesReduction(50, 100).verdict, Verdict::Inverted);
        QCOMPARE(seriesReduction(50, 50).verdict, Verdict::Inverted);
        // A zero C2 is MissingData, not Inverted, although 470 is larger than 0.
        QCOMPARE(seriesReduction(470, 0).verdict, Verdict::MissingData);
    }

    // A refusal after a computation keeps its result and puts the cursor in the first field.
    void combinationRefusals_data() {
        // Each row first computes with 300 and 200 pF. That leaves 300 x 200 / 500 = 120 pF in
        // lblserie, and the later refusal must not change this text.
        const char *series = "lblserie=TOTALE SERIE =  120,0  picoF";
        // In the reduction window the same first step gives 300 x 200 / (300 - 200) = 600 pF, the
        // text its refusals must keep.
        const char *reduction = "lblriduzione=CAPACITA' DA APPLICARE IN SERIE =  600,0  picoF";
        // Equal capacitors and a smaller C1 both get this message, with the title STAI ATTENTO, in
        // line with the Inverted verdict.
        const char *wrongOrder = "IL PRIMO COND.RE HA SEMPRE LA CAPACITA' MAGGIORE";
        // Each row names the window, the steps, the expected message and title, the field that
        // must hold the cursor, and the label text that must remain. The -50 and -100 row would
        // pass the order check (C1 - C2 = 50) and give a positive 5000 / 50, yet it expects
        // MANCANO DATI, just as a single negative does.
        refusalRows({
            {"frmcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=100;txtc2=;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtc1", series},
            {"frmcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=-100;txtc2=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtc1", series},
            {"frmriduzcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=100;txtc2=-50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtc1", reduction},
            // Two negatives do not make a positive product.
            {"frmcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=-2000;txtc2=-2000;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtc1", series},
            {"frmriduzcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=-50;txtc2=-100;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtc1", reduction},
            {"frmriduzcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=100;txtc2=100;cmdcalcola",
             wrongOrder, "STAI ATTENTO", "txtc1", reduction},
            {"frmriduzcondensatori", "txtc1=300;txtc2=200;cmdcalcola;txtc1=50;txtc2=100;cmdcalcola",
             wrongOrder, "STAI ATTENTO", "txtc1", reduction},
        });
    }
    void combinationRefusals() { checkRefusal(); }

    void followsEnglishLocale() {
        // From here on the default locale groups with "," and uses "." for decimals, so the 1000
        // pF parallel sum reads "1,000.0" instead of "1.000,0".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto *w = openForm<Form>("frmcondensatori");
        type(w, "txtc1", "500");
        type(w, "txtc2", "500");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblparallelo"), QString("TOTALE PARALLELO =  1,000.0  picoF"));
        // 0.0885 x 1 x 10000 / (0.1 / 10) = 88500 pF. plainTextSingle prints it with no thousands
        // separator, even in English.
        QCOMPARE(plainTextSingle(plateCapacitor(10000, 0.1, 1).picofarads), QString("88500"));
        // 0.0885 x 4.9 x 100 / 0.1 = 433.65, printed "433.6" as in the bakelite plate row, now
        // with a decimal point.
        QCOMPARE(plainTextSingle(plateCapacitor(100, 1, 4.9).picofarads), QString("433.6"));
        // 200 % of 1000 V is an rms of 2000, a peak of 1.4 x 2000 = 2800 and a peak-to-peak of 2 x
        // 2800 = 5600. formatFixed groups it as "5,600.000".
        QCOMPARE(formatFixed(reservoirCapacitor(200, 1000, 1).peakToPeak, 3), QString("5,600.000"));
    }

    void combinationWindows() {
        auto *w = openForm<Form>("frmriduzcondensatori");
        QCOMPARE(w->windowTitle(), QString("RIDUZIONE DELLA CAPACITA' DI UN CONDENSATORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtc1"));
        // The exit button has an icon and an empty caption, so the tooltip is its only text.
        QCOMPARE(button(w, "cmdesci")->text(), QString());
        QCOMPARE(button(w, "cmdesci")->toolTip(), QString("chiude l'applicazione"));
        QVERIFY(!button(w, "cmdesci")->icon().isNull());
        type(w, "txtc1", "100");
        type(w, "txtc2", "50");
        click(w, "cmdcalcola");
        // Results stay while the inputs are edited.
        type(w, "txtc2", "60");
        // The label still shows the 100 pF computed from 100 and 50, although txtc2 now holds 60,
        // which would give 100 x 60 / 40 = 150.
        QCOMPARE(labelText(w, "lblriduzione"), QString("CAPACITA' DA APPLICARE IN SERIE =  100,0  picoF"));
        click(w, "cmdesci");
        // After cmdesci no instance of the window stays open, so the next openForm shows an empty
        // result label.
        QVERIFY(!FormRegistry::instance().openInstance("frmriduzcondensatori"));
        w = openForm<Form>("frmriduzcondensatori");
        QCOMPARE(labelText(w, "lblriduzione"), QString());
    }

    // --- parallel-plate capacitor ---

    void plate_data() {
        // The dielectric column is both the index in dielectricConstants and the suffix of the
        // Option1_ radio button. Capacitance is 0.0885 x er x area / (spacing / 10), so air with
        // 100 and 1 gives 0.0885 x 100 / 0.1 = 88.5 pF.
        QTest::addColumn<int>("dielectric");
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<QString>("shown");
        QTest::newRow("air") << 0 << 100.0 << 1.0 << "88,5";
        // Dividing by the air row gives the constants these rows assume: mica 477.9 / 88.5 = 5.4,
        // glass 7 and plexiglas 2.8.
        QTest::newRow("mica") << 1 << 100.0 << 1.0 << "477,9";
        QTest::newRow("glass") << 7 << 100.0 << 1.0 << "619,5";
        QTest::newRow("plexiglas") << 9 << 100.0 << 1.0 << "247,8";
        // 433.65 is held just below in single precision and rounds down.
        QTest::newRow("bakelite") << 5 << 100.0 << 1.0 << "433,6";
        // 0.0885 x 10000 / 0.01 = 88500 pF, shown with no thousands separator even in the ","
        // decimal format.
        QTest::newRow("large plate, no grouping") << 0 << 10000.0 << 0.1 << "88500";
        // 0.0885 x 3 x 50 / 0.25 = 53.1.
        QTest::newRow("celluloid") << 2 << 50.0 << 2.5 << "53,1";
        // Beyond seven digits the single's digits stand whole, never in exponent form.
        QTest::newRow("beyond seven digits") << 0 << 1e6 << 0.01 << "88500000";
    }
    void plate() {
        QFETCH(int, dielectric);
        QFETCH(double, area);
        QFETCH(double, spacing);
        QFETCH(QString, shown);
        // The direct call checks that the row's inputs give Computed before the window is driven
        // with the same values.
        QCOMPARE(plateCapacitor(area, spacing, dielectricConstants[dielectric]).verdict, Verdict::Computed);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcostruzionecondensatori");
        click(w, QStringLiteral("Option1_%1").arg(dielectric));
        // Area is typed with no decimals, since every row uses a whole area; QString::number keeps
        // the spacing's decimals, as in "0.1" or "2.5".
        type(w, "txtsuperficie", QString::number(area, 'f', 0));
        type(w, "txtdistanza", QString::number(spacing));
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, QStringLiteral("lblcapacità")),
                 "LA CAPACITA' DEL CONDENSATORE E' CIRCA : " + shown + "  pF");
    }

    void plateRefusals() {
        // Zero or negative area or spacing, in any mix, gives MissingData, even when both are
        // negative and their ratio would be positive.
        QCOMPARE(plateCapacitor(0, 1, 1).verdict, Verdict::MissingData);
        QCOMPARE(plateCapacitor(100, -1, 1).verdict, Verdict::MissingData);
        QCOMPARE(plateCapacitor(-100, -1, 1).verdict, Verdict::MissingData);
        QCOMPARE(plateCapacitor(-100, 0, 1).verdict, Verdict::MissingData);
        // Beyond single precision.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, plateCapacitor(1e30, 1e-10, 1));
        // 1e200 over 1e-101 is about 1e301 times a constant, still inside a double's range, yet
        // the call must throw, since the result does not fit a single.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, plateCapacitor(1e200, 1e-100, 7));
    }

    void plateWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcostruzionecondensatori");
        QCOMPARE(w->windowTitle(), QString("COSTRUZIONE CONDENSATORI"));
        // Option1_0 starts chosen, so the first computation uses the air row's constant and gives
        // 88.5 pF.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QVERIFY(!w->windowIcon().isNull());
        type(w, "txtsuperficie", "100");
        type(w, "txtdistanza", "1");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblcapacità"), QString("LA CAPACITA' DEL CONDENSATORE E' CIRCA : 88,5  pF"));

        // Choosing a dielectric empties the result; the fields stay.
        click(w, "Option1_5");
        QCOMPARE(labelText(w, "lblcapacità"), QString());
        // Option1_5 is the bakelite index: 0.0885 x 4.9 x 100 / 0.1 = 433.65, shown "433,6".
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblcapacità"), QString("LA CAPACITA' DEL CONDENSATORE E' CIRCA : 433,6  pF"));
        // Editing a field keeps it.
        type(w, "txtsuperficie", "200");
        QCOMPARE(labelText(w, "lblcapacità"), QString("LA CAPACITA' DEL CONDENSATORE E' CIRCA : 433,6  pF"));

        // A distance of 0, typed with the decimal comma, is missing.
        type(w, "txtdistanza", "0,0");
        // The cursor is put on txtdistanza first, so the check below sees it move to txtsuperficie
        // rather than stay put.
        field(w, "txtdistanza")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // The refusal sends the cursor to txtsuperficie, the first field, even though the bad
        // value is the distance.
        QCOMPARE(w->focusWidget(), field(w, "txtsuperficie"));
        QCOMPARE(labelText(w, "lblcapacità"), QString("LA CAPACITA' DEL CONDENSATORE E' CIRCA : 433,6  pF"));

        // Reopened: air again, fields and result empty.
        w = reopen("frmcostruzionecondensatori");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        // The window's stored er is back to 1.0, not only the radio button.
        QCOMPARE(FormRegistry::instance().state<frmcostruzionecondensatori>("frmcostruzionecondensatori").er,
                 1.0);
        QCOMPARE(field(w, "txtsuperficie")->text(), QString());
    }

    // --- reservoir capacitor ---

    void reservoir_data() {
        // rms = percent / 100 x volts, peak = 1.4 x rms, Vpp = 2 x peak, and C in farad = amperes
        // / (Vpp x 100). For 2 % of 18 V that is 0.36, 0.504, 1.008 and 1 / 100.8 F, which is
        // 9920.6 µF, shown as 9921.
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("volts");
        QTest::addColumn<double>("amperes");
        QTest::addColumn<QString>("rms");
        QTest::addColumn<QString>("peak");
        QTest::addColumn<QString>("peakToPeak");
        QTest::addColumn<double>("microfarads");
        QTest::newRow("opening values, 1 A") << 2.0 << 18.0 << 1.0 << "0,360"
                                             << "0,504"
                                             << "1,008" << 9921.0;
        // 5 % of 12 V is 0.6 V, and 0.5 / (1.68 x 100) F is 2976 µF. In the next row the shown
        // 0.371 gives 0.519 and 1.039, and 1 / 103.9 F is 9625 µF. The unrounded 0.3705 would give
        // a Vpp of 1.0374 and 9639 µF.
        QTest::newRow("5 %, 12 V, 0.5 A") << 5.0 << 12.0 << 0.5 << "0,600"
                                          << "0,840"
                                          << "1,680" << 2976.0;
        // The rms 0.3705 shows as 0,371 and the others go on from it.
        QTest::newRow("rounded rms carried on") << 3.0 << 12.35 << 1.0 << "0,371"
                                                << "0,519"
                                                << "1,039" << 9625.0;
        // 200 % of 1000 V gives 2000, 2800 and 5600 V, and 1 / (5600 x 100) F is 1.79 µF, held as
        // 1.8.
        QTest::newRow("grouped ripple") << 200.0 << 1000.0 << 1.0 << "2.000,000"
                                        << "2.800,000"
                                        << "5.600,000" << 1.8;
        // A ripple below the third decimal goes on by its first two digits:
        // Vpp 0.000504 is 0,00050, and C = 1 / (0.0005 x 100) farad.
        QTest::newRow("ripple below a millivolt") << 0.001 << 18.0 << 1.0 << "0,00018"
                                                  << "0,00025"
                                                  << "0,00050" << 20000000.0;
        // A Vpp of 0.0014 has its first digit on the last decimal: it shows
        // two digits, and C = 0.01 / (0.0014 x 100) farad, not 0.01 / 0.1.
        QTest::newRow("ripple on the last decimal") << 0.01 << 5.0 << 0.01 << "0,00050"
                                                    << "0,00070"
                                                    << "0,0014" << 71429.0;
        // A tenth of a milliampere needs less than a microfarad: 0.2976 is 0.30.
        QTest::newRow("below a microfarad") << 10.0 << 12.0 << 0.0001 << "1,200"
                                            << "1,680"
                                            << "3,360" << 0.3;
    }
    void reservoir() {
        QFETCH(double, percent);
        QFETCH(double, volts);
        QFETCH(double, amperes);
        QFETCH(QString, rms);
        QFETCH(QString, peak);
        QFETCH(QString, peakToPeak);
        QFETCH(double, microfarads);
        // The pure function alone is checked here: formatReading with 3 decimals produces the
        // texts the window shows for these values.
        const ReservoirCapacitor r = reservoirCapacitor(percent, volts, amperes);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(formatReading(r.rms, 3), rms);
        QCOMPARE(formatReading(r.peak, 3), peak);
        QCOMPARE(formatReading(r.peakToPeak, 3), peakToPeak);
        // microfarads holds the rounded value the window shows, 9921 and not 9920.6, so an exact
        // comparison holds.
        QCOMPARE(r.microfarads, microfarads);
    }

    void reservoirRefusals() {
        // A zero current or percentage is MissingData. The zero wins even when the percentage is
        // also negative, as in the third call.
        QCOMPARE(reservoirCapacitor(2, 18, 0).verdict, Verdict::MissingData);
        QCOMPARE(reservoirCapacitor(0, 18, 1).verdict, Verdict::MissingData);
        QCOMPARE(reservoirCapacitor(-2, 18, 0).verdict, Verdict::MissingData);
        // A negative value without a zero gives Silent, a refusal with no message, as
        // reservoirWindow shows for two negatives.
        QCOMPARE(reservoirCapacitor(2, 18, -1).verdict, Verdict::Silent);
        QCOMPARE(reservoirCapacitor(-2, 18, 1).verdict, Verdict::Silent);
        // Two or three negatives stop as one does.
        QCOMPARE(reservoirCapacitor(-2, 18, -1).verdict, Verdict::Silent);
        QCOMPARE(reservoirCapacitor(2, -18, -1).verdict, Verdict::Silent);
        QCOMPARE(reservoirCapacitor(-2, -18, -1).verdict, Verdict::Silent);
        // A ripple below what the digits shown for small values reach.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, reservoirCapacitor(0.000000001, 18, 1));
    }

    void reservoirWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmripple");
        // The window opens with the cursor in txtpercentuale and 2 and 18 filled in, the same
        // inputs as the "opening values" row.
        QCOMPARE(w->focusWidget(), field(w, "txtpercentuale"));
        QCOMPARE(field(w, "txtpercentuale")->text(), QString("2"));
        QCOMPARE(field(w, "txtvolt")->text(), QString("18"));
        type(w, "txtcorrente", "1");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblVeff"), QString("VOLT EFFICACI DEL RIPPLE = 0,360"));
        QCOMPARE(labelText(w, "lblVp"), QString("VOLT DI PICCO DEL RIPPLE = 0,504"));
        QCOMPARE(labelText(w, "lblVpp"), QString("VOLT PICCO-PICCO DEL RIPPLE = 1,008"));
        QCOMPARE(labelText(w, "lblelettrolitico"), QString("CAPACITA' IN microFarad : 9921"));
        // lblV and lblC hold the bare volts and microfarads, apart from the sentence labels above.
        QCOMPARE(labelText(w, "lblV"), QString("18"));
        QCOMPARE(labelText(w, "lblC"), QString("9921"));

        // An empty percentage or current: the message, the cursor in the percentage.
        for (const char *emptied : {"txtcorrente", "txtpercentuale"}) {
            // Each pass clears the record and refills both fields, so exactly one is empty at the
            // click. The cursor is put on txtvolt, so the move to txtpercentuale can be seen.
            alerts.clear();
            type(w, "txtcorrente", "1");
            type(w, "txtpercentuale", "2");
            type(w, emptied, "");
            field(w, "txtvolt")->setFocus();
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            QCOMPARE(w->focusWidget(), field(w, "txtpercentuale"));
            // lblC keeps 9921 from the first computation through both refusals.
            QCOMPARE(labelText(w, "lblC"), QString("9921"));
        }

        // Two negatives: no message, the results as they were.
        alerts.clear();
        type(w, "txtpercentuale", "-2");
        type(w, "txtcorrente", "-1");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblVeff"), QString("VOLT EFFICACI DEL RIPPLE = 0,360"));
        QCOMPARE(labelText(w, "lblC"), QString("9921"));

        // A ripple below any the window can show: one clear message, the results as they were.
        type(w, "txtpercentuale", "0.000000001");
        type(w, "txtcorrente", "1");
        click(w, "cmdcalcola");
        // The same inputs make reservoirCapacitor throw ArithmeticFault in reservoirRefusals; here
        // they bring Messages::impossibleCalculation.
        QCOMPARE(alerts.last().text, Messages::impossibleCalculation);
        QCOMPARE(labelText(w, "lblVeff"), QString("VOLT EFFICACI DEL RIPPLE = 0,360"));
    }

    // Kilovolts and tens of farads stand whole on the drawing.
    void reservoirLongValues_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("microfarads");
        // 2 % of 10000 V is a Vpp of 560 V, and 10 / (560 x 100) F is 178.6 µF, shown 179. The
        // second row: 1 % of 1 V is a Vpp of 0.028 V, and 100 / 2.8 F is 35714286 µF, a long value
        // that must still show whole.
        QTest::newRow("ten kilovolt") << QStringList{"2", "10000", "10"} << "10000"
                                      << "179";
        QTest::newRow("a volt at a hundred ampere") << QStringList{"1", "1", "100"} << "1"
                                                    << "35714286";
    }
    void reservoirLongValues() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, volts);
        QFETCH(QString, microfarads);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmripple");
        type(w, "txtpercentuale", inputs[0]);
        type(w, "txtvolt", inputs[1]);
        type(w, "txtcorrente", inputs[2]);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblV"), volts);
        QCOMPARE(labelText(w, "lblC"), microfarads);
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        // Each row gives a window and its steps; the third column stays empty. Two 0.00000001 pF
        // capacitors give 5e-9 pF in series, and 1e-11 A at a 3.36 V ripple asks for 1e-11 / 336
        // F. Both lie far below the digits the labels show.
        static const char *rows[][3] = {
            {"frmcondensatori", "txtc1=0.00000001;txtc2=0.00000001;cmdcalcola", ""},
            {"frmriduzcondensatori", "txtc1=0.00000002;txtc2=0.00000001;cmdcalcola", ""},
            {"frmcostruzionecondensatori", "txtsuperficie=0.0000001;txtdistanza=10000;cmdcalcola", ""},
            {"frmripple", "txtpercentuale=10;txtvolt=12;txtcorrente=0.00000000001;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Values below the last decimal a window shows are true answers: their
    // first two digits, no message, not rounded up.
    void smallValuesShowTheirDigits_data() {
        // Traces: 0.1 and 0.1 pF give 0.05, shown "0,0500". 0.2 x 0.01 / 0.19 = 0.0105. A plate of
        // 1 at spacing 10 gives 0.0885 x 1 / 1. 0.0001 A over 336 gives 0.2976 µF, shown "0,30".
        static const char *rows[][3] = {
            // 0.2976 uF keeps its second digit: 0,30.
            {"frmripple", "txtpercentuale=10;txtvolt=12;txtcorrente=0.0001;cmdcalcola",
             "lblelettrolitico=CAPACITA' IN microFarad : 0,30"},
            {"frmripple", "txtpercentuale=0.001;txtvolt=18;txtcorrente=1;cmdcalcola",
             "lblVpp=VOLT PICCO-PICCO DEL RIPPLE = 0,00050"},
            {"frmripple", "txtpercentuale=0.01;txtvolt=5;txtcorrente=0.01;cmdcalcola",
             "lblVpp=VOLT PICCO-PICCO DEL RIPPLE = 0,0014"},
            {"frmripple", "txtpercentuale=0.01;txtvolt=5;txtcorrente=0.01;cmdcalcola",
             "lblelettrolitico=CAPACITA' IN microFarad : 71429"},
            {"frmcostruzionecondensatori", "Option1_0;txtsuperficie=1;txtdistanza=10;cmdcalcola",
             "lblcapacità=LA CAPACITA' DEL CONDENSATORE E' CIRCA : 0,0885  pF"},
            {"frmcondensatori", "txtc1=0.1;txtc2=0.1;cmdcalcola", "lblserie=TOTALE SERIE =  0,0500  picoF"},
            {"frmcondensatori", "txtc1=0.084;txtc2=0.084;cmdcalcola",
             "lblserie=TOTALE SERIE =  0,0420  picoF"},
            {"frmriduzcondensatori", "txtc1=0.2;txtc2=0.01;cmdcalcola",
             "lblriduzione=CAPACITA' DA APPLICARE IN SERIE =  0,0105  picoF"},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }
};

TEST_MAIN(TestCapacitors)
#include "tst_capacitors.moc"
