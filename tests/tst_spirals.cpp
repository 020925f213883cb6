// Self-resonance of a single-layer coil, the flat spiral coil and the
// ferrite-rod transformer: arithmetic, refusals and the windows.
#include "coils/calc/ferrite.h"
#include "coils/calc/selfresonance.h"
#include "coils/calc/spirals.h"
#include "coils/ferrite.h"
#include "coils/selfresonance.h"
#include "coils/spirals.h"
#include "common/calc/faults.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

// Checks three coil calculators: the single-layer coil's self-resonance, the flat spiral's
// inductance and the ferrite-rod transformer's turns. Each is tested first by calling
// selfResonance, flatSpiral or ferriteRodTransformer directly and comparing the verdict and result
// fields, then by driving its window through the WindowTestCase helpers, which type into fields,
// click buttons and read labels, focus and the alerts an AlertRecorder collects. Data-driven
// checks come in pairs: a _data slot builds the rows, and the slot of the same name fetches one
// row per run. After reopen, a test looks the form up again in FormRegistry and expects it blank.
class TestSpirals : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- self-capacitance and self-resonance -------------------------------

    void selfResonanceWorked_data() {
        // Each row gives the coil's turns, diameter and length in millimetres, then the expected
        // inductance in microhenry, conductor length in centimetres, self-capacitance in picofarad
        // and resonance in MHz.
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<double>("frequency");
        // The frequency follows from the rounded inductance and capacitance as 159.155 / sqrt(L ×
        // C): 159.155 / sqrt(10 × 0.992) = 159.155 / 3.1496 ≈ 50.53 MHz. The wire column matches
        // turns × π × diameter with the fraction dropped: 35 × π × 20 mm = 2199 mm, shown as 219
        // cm.
        QTest::newRow("35 turns, 20 x 40 mm") << 35.0 << 20.0 << 40.0 << 10.0 << 219.0 << 0.992 << 50.531763;
        // The length is again twice the diameter, but the diameter is halved, and the capacitance
        // halves from 0.992 to 0.496. At a fixed length-to-diameter ratio, the capacitance grows
        // in step with the diameter.
        QTest::newRow("10 turns, 10 x 20 mm") << 10.0 << 10.0 << 20.0 << 0.408 << 31.0 << 0.496 << 353.793107;
        // Square coil: K = 0.1126 + 0.08 + 0.27 exactly.
        QTest::newRow("20 turns, 10 x 10 mm") << 20.0 << 10.0 << 10.0 << 2.76 << 62.0 << 0.463 << 140.791116;
        // Length over diameter is 1 / 10 = 0.1, the lowest ratio accepted, and the next row's 50
        // is the highest. The refusal rows at 0.09 and 50.1 show that both ends are inclusive.
        QTest::newRow("ratio 0.1 passes") << 100.0 << 10.0 << 1.0 << 181.82 << 314.0 << 0.945 << 12.141813;
        QTest::newRow("ratio 50 passes") << 1000.0 << 1.0 << 50.0 << 19.82 << 314.0 << 0.575 << 47.144881;
    }
    // QCOMPARE on doubles is fuzzy in QtTest, which covers the first three fields. The frequency,
    // shown with six decimals, is held to within 1e-6 MHz instead.
    void selfResonanceWorked() {
        QFETCH(double, turns);
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(double, inductance);
        QFETCH(double, wire);
        QFETCH(double, capacitance);
        QFETCH(double, frequency);
        const SelfResonance r = selfResonance(turns, diameter, length);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.inductance, inductance);
        QCOMPARE(r.wireCm, wire);
        QCOMPARE(r.capacitance, capacitance);
        QVERIFY(qAbs(r.frequency - frequency) < 1e-6);
    }

    // The verdict travels as an int column, and the test casts the returned enum to int before
    // comparing.
    void selfResonanceRefusals_data() {
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("verdict");
        QTest::newRow("empty") << 0.0 << 0.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("no turns") << 0.0 << 20.0 << 40.0 << int(Verdict::MissingData);
        // A single negative size, here the diameter, is reported as MissingData rather than
        // computed or refused as out of range.
        QTest::newRow("one negative") << 35.0 << -20.0 << 40.0 << int(Verdict::MissingData);
        // However many are negative: a pair is missing data, as one is.
        QTest::newRow("turns and diameter negative") << -10.0 << -10.0 << 20.0 << int(Verdict::MissingData);
        // Length 9 over diameter -20 would be a ratio of -0.45, well out of range. The expected
        // MissingData shows that the sign check comes before the ratio check.
        QTest::newRow("l / d = -0.45") << -10.0 << -20.0 << 9.0 << int(Verdict::MissingData);
        QTest::newRow("all negative") << -35.0 << -20.0 << -40.0 << int(Verdict::MissingData);
        // 0.9 / 10 = 0.09 falls just below the accepted 0.1, and 50.1 / 1 on the next row falls
        // just above 50.
        QTest::newRow("ratio 0.09") << 35.0 << 10.0 << 0.9 << int(Verdict::OutOfRange);
        QTest::newRow("ratio 50.1") << 35.0 << 1.0 << 50.1 << int(Verdict::OutOfRange);
        // The ratio is looked at before an inductance that shows as 0,00.
        QTest::newRow("ratio 0.09, one turn") << 1.0 << 10.0 << 0.9 << int(Verdict::OutOfRange);
    }
    void selfResonanceRefusals() {
        QFETCH(double, turns);
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(int, verdict);
        QCOMPARE(int(selfResonance(turns, diameter, length).verdict), verdict);
    }

    // Overflow is reported by throwing ArithmeticFault: 1e200 squared is 1e400, past the largest
    // double of about 1.8e308. A turn count below one instead comes back as the TooSmall verdict.
    void selfResonanceFaults() {
        // So many turns that their square overflows.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, selfResonance(1e200, 20, 40));
        // Nobody can wind half a turn.
        QCOMPARE(selfResonance(0.5, 10, 20).verdict, Verdict::TooSmall);
    }

    // Values below ten show the three digits of a part, and the resonance
    // goes on with them: one turn has 0,00408 microhenry, a hair-thin coil
    // 0,000463 pF.
    void selfResonanceOfTinyValues() {
        // One turn on the 10 × 20 mm coil has a hundredth of the inductance of ten turns, because
        // inductance goes with the turns squared: 0.408 becomes 0.00408. The capacitance depends
        // on the coil's size alone and stays 0.496.
        const SelfResonance turn = selfResonance(1, 10, 20);
        QCOMPARE(turn.verdict, Verdict::Computed);
        QCOMPARE(turn.inductance, 0.00408);
        QCOMPARE(turn.capacitance, 0.496);
        // The frequency is held within 1e-9 of the formula fed with the shown digits, so it has to
        // be computed from the rounded 0.00408 and 0.496.
        QVERIFY(qAbs(turn.frequency - 159.155 / std::sqrt(0.00408 * 0.496)) < 1e-9);
        // Compare 1000 turns on a 0.01 mm square coil with the 20-turn 10 mm row. The turns
        // squared grow by 2500 and the diameter shrinks by 1000, so 2.76 × 2.5 = 6.9 µH. The
        // capacitance falls by the same thousand, from 0.463 to 0.000463.
        const SelfResonance thin = selfResonance(1000, 0.01, 0.01);
        QCOMPARE(thin.inductance, 6.9);
        QCOMPARE(thin.capacitance, 0.000463);
        QVERIFY(qAbs(thin.frequency - 159.155 / std::sqrt(6.9 * 0.000463)) < 1e-9);
    }

    void selfResonanceWindow() {
        // The recorder collects the alerts raised during the test, so an empty list after the
        // click means the calculation went through without a message.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmautorisonanza");
        QCOMPARE(w->focusWidget(), child(w, "txtnr"));
        // Frame1 holds the results and stays hidden until a calculation succeeds.
        QVERIFY(child(w, "Frame1")->isHidden());
        type(w, "txtnr", "35");
        type(w, "txtdiametro", "20");
        type(w, "txtlunghezza", "40");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!child(w, "Frame1")->isHidden());
        // The labels use the Italian number format: a comma for decimals and two decimals for the
        // inductance. The runs of spaces are part of the expected text.
        QCOMPARE(labelText(w, "lblinduttanza"), QString::fromUtf8("l'induttanza è µHenry    10,00"));
        QCOMPARE(labelText(w, "lbllunghezzafilo"), QString::fromUtf8("il conduttore è lungo cm.  219"));
        QCOMPARE(labelText(w, "lblcp"), QString::fromUtf8("la capacità parassita è pF  0,992"));
        QCOMPARE(labelText(w, "lblf"), QString::fromUtf8("la frequenza di autorisonanza è MHz  50,531763"));
        // lbll and lbld label the drawing. After a result they carry the typed sizes, with a
        // trailing space after the diameter. They return to "L" and " D " when an input changes.
        QCOMPARE(labelText(w, "lbll"), QString("40 mm"));
        QCOMPARE(labelText(w, "lbld"), QString("20 mm "));

        // A capacitance below one shows the three digits of a part.
        type(w, "txtnr", "10");
        type(w, "txtdiametro", "10");
        type(w, "txtlunghezza", "20");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblcp"), QString::fromUtf8("la capacità parassita è pF  0,496"));
        QCOMPARE(labelText(w, "lblf"), QString::fromUtf8("la frequenza di autorisonanza è MHz  353,793107"));
        QCOMPARE(labelText(w, "lbld"), QString("10 mm "));
    }

    // A coil 0.3 mm across has 0,0143 pF of self-capacitance: it shows its
    // three digits, and the frequency is worked out from them (from 0,01 it
    // came out 18 % high).
    void selfResonanceFromTwoDigitsOfCapacitance() {
        // This coil has 100 turns and is 0.3 mm across and 0.5 mm long. 159.155 / sqrt(1.42 ×
        // 0.0143) = 159.155 / 0.1425 ≈ 1116.9 MHz, shown below with Italian thousands grouping as
        // 1.116,884068.
        const SelfResonance r = selfResonance(100, 0.3, 0.5);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.capacitance, 0.0143);
        QCOMPARE(r.inductance, 1.42);
        QCOMPARE(r.frequency, 159.155 / std::sqrt(1.42 * 0.0143));
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmautorisonanza");
        // A step written as field=text types into that field, and a bare name presses that button,
        // in the order given.
        takeSteps(w, {"txtnr=100", "txtdiametro=0.3", "txtlunghezza=0.5", "cmdcalcola"});
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblcp"), QString::fromUtf8("la capacità parassita è pF  0,0143"));
        QCOMPARE(labelText(w, "lblf"),
                 QString::fromUtf8("la frequenza di autorisonanza è MHz  1.116,884068"));
    }

    // There is one row per input field, because a change to any of the three must hide the
    // results.
    void selfResonanceEditClears_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("turns") << "txtnr";
        QTest::newRow("diameter") << "txtdiametro";
        QTest::newRow("length") << "txtlunghezza";
    }
    void selfResonanceEditClears() {
        QFETCH(QString, field);
        auto *w = openForm<Form>("frmautorisonanza");
        type(w, "txtnr", "35");
        type(w, "txtdiametro", "20");
        type(w, "txtlunghezza", "40");
        click(w, "cmdcalcola");
        QVERIFY(!child(w, "Frame1")->isHidden());
        // Typing "7" is enough to clear the results: no new calculation is pressed.
        type(w, field.toUtf8().constData(), "7");
        QVERIFY(child(w, "Frame1")->isHidden());
        QCOMPARE(labelText(w, "lbll"), QString("L"));
        QCOMPARE(labelText(w, "lbld"), QString(" D "));
    }

    // A window closed while showing results starts blank when reopened: results hidden, fields
    // empty and drawing labels back to their captions.
    void selfResonanceReopens() {
        auto *w = openForm<Form>("frmautorisonanza");
        type(w, "txtnr", "35");
        type(w, "txtdiametro", "20");
        type(w, "txtlunghezza", "40");
        click(w, "cmdcalcola");
        reopen("frmautorisonanza");
        // The pointer held before reopen is not used again; the new instance is taken from the
        // registry.
        w = static_cast<frmautorisonanza *>(FormRegistry::instance().openInstance("frmautorisonanza"));
        QVERIFY(child(w, "Frame1")->isHidden());
        QCOMPARE(w->findChild<QLineEdit *>("txtnr")->text(), QString());
        QCOMPARE(labelText(w, "lbld"), QString(" D "));
    }

    // cmdchiamaawg opens the frmawg companion window. After the click, the caller stands at 180,
    // 180 twips.
    void selfResonanceOpensGaugeConverter() {
        auto *w = openForm<Form>("frmautorisonanza");
        type(w, "txtnr", "35");
        click(w, "cmdchiamaawg");
        QCOMPARE(w->leftTwips(), 180);
        QCOMPARE(w->topTwips(), 180);
        Form *awg = FormRegistry::instance().openInstance("frmawg");
        QVERIFY(awg);
        QVERIFY(awg->isVisible());
        // The companion's expected place is 4100 × 3000 pixels, passed through the same twips
        // conversion the form uses.
        QCOMPARE(awg->leftTwips(), toTwips(px(4100))); // to the pixel
        QCOMPARE(awg->topTwips(), toTwips(px(3000)));
        // Nothing passes between the windows, and the caller stays as it was.
        QCOMPARE(w->findChild<QLineEdit *>("txtnr")->text(), QString("35"));
        // Pressed again with the companion open, it comes back to its place.
        awg->moveTwips(600, 600);
        click(w, "cmdchiamaawg");
        // Pressing again reuses the open instance rather than opening a second frmawg.
        QCOMPARE(FormRegistry::instance().openInstance("frmawg"), awg);
        QCOMPARE(awg->leftTwips(), toTwips(px(4100))); // to the pixel
        QCOMPARE(awg->topTwips(), toTwips(px(3000)));
        // Closing the caller leaves the companion open.
        closeForm(w);
        QVERIFY(FormRegistry::instance().openInstance("frmawg"));
    }

    // --- flat spiral coil ---------------------------------------------------

    void flatSpiralWorked_data() {
        // Radii are in millimetres. The mean radius is the average of the inner and outer radius
        // and the thickness is their difference: (10 + 30) / 2 = 20 and 30 − 10 = 20.
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("inductance");
        QTest::newRow("10 turns, 10 to 30 mm") << 10.0 << 10.0 << 30.0 << 20.0 << 20.0 << 4.17;
        // Both radii are halved and the turns doubled: mean and thickness halve to 10, and the
        // inductance goes from 4.17 to 8.33, about twice as much.
        QTest::newRow("20 turns, 5 to 15 mm") << 20.0 << 5.0 << 15.0 << 10.0 << 10.0 << 8.33;
    }
    void flatSpiralWorked() {
        QFETCH(double, turns);
        QFETCH(double, inner);
        QFETCH(double, outer);
        QFETCH(double, mean);
        QFETCH(double, thickness);
        QFETCH(double, inductance);
        const FlatSpiral s = flatSpiral(turns, inner, outer);
        QCOMPARE(s.verdict, Verdict::Computed);
        QCOMPARE(s.meanRadius, mean);
        QCOMPARE(s.thickness, thickness);
        QCOMPARE(s.inductance, inductance);
    }

    void flatSpiralRefusals_data() {
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("outer");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no turns") << 0.0 << 10.0 << 30.0 << int(Verdict::MissingData);
        QTest::newRow("negative inner radius") << 10.0 << -10.0 << 30.0 << int(Verdict::MissingData);
        // Two negative radii are missing data, not a pair in order.
        QTest::newRow("two negative radii") << 10.0 << -30.0 << -10.0 << int(Verdict::MissingData);
        // r = -19, R = -9 would cancel the denominator: missing data before it.
        QTest::newRow("cancelling radii") << 1.0 << -19.0 << -9.0 << int(Verdict::MissingData);
        QTest::newRow("all negative") << -10.0 << -10.0 << -30.0 << int(Verdict::MissingData);
        // An inner radius above the outer one gives Inverted, not MissingData: the values are
        // present but in the wrong order.
        QTest::newRow("radii inverted") << 10.0 << 12.0 << 10.0 << int(Verdict::Inverted);
        // Equal radii leave no room for a turn between them.
        QTest::newRow("equal radii") << 5.0 << 10.0 << 10.0 << int(Verdict::Inverted);
    }
    void flatSpiralRefusals() {
        QFETCH(double, turns);
        QFETCH(double, inner);
        QFETCH(double, outer);
        QFETCH(int, verdict);
        QCOMPARE(int(flatSpiral(turns, inner, outer).verdict), verdict);
    }

    void flatSpiralWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frminduttanzaspirale");
        QCOMPARE(w->focusWidget(), child(w, "txtnr"));
        type(w, "txtnr", "10");
        type(w, "txtr1", "10");
        type(w, "txtr2", "30");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // In this window the result line lblinduttanza is itself shown and hidden.
        QVERIFY(!child(w, "lblinduttanza")->isHidden());
        QCOMPARE(labelText(w, "lblinduttanza"), QString::fromUtf8("l'induttanza è µhenry    4,17"));
        QCOMPARE(labelText(w, "lblmedio"), QString("20 mm"));
        QCOMPARE(labelText(w, "lblspessore"), QString("20 mm"));
        QCOMPARE(labelText(w, "lblraggioesterno"), QString("30 mm"));
        // The inner-radius label keeps its letter "r" after a result, while the outer-radius label
        // shows the typed size.
        QCOMPARE(labelText(w, "lblraggiointerno"), QString("r"));

        // Editing a radius clears as editing the turns does; the outer radius stays.
        type(w, "txtr1", "12");
        QVERIFY(child(w, "lblinduttanza")->isHidden());
        // Cleared labels go back to their captions RAGGIO MEDIO and SPESSORE, not to empty text.
        QCOMPARE(labelText(w, "lblmedio"), QString("RAGGIO MEDIO"));
        QCOMPARE(labelText(w, "lblspessore"), QString("SPESSORE"));
        QCOMPARE(labelText(w, "lblraggioesterno"), QString("30 mm"));

        // The next result shows the line again.
        type(w, "txtnr", "5");
        type(w, "txtr1", "10");
        type(w, "txtr2", "11");
        click(w, "cmdcalcola");
        QVERIFY(!child(w, "lblinduttanza")->isHidden());
        // Radii 10 and 11 give a thickness of 1, shown as "1,0" so that at least two digits
        // appear.
        QCOMPARE(labelText(w, "lblspessore"), QString("1,0 mm"));

        reopen("frminduttanzaspirale");
        w = static_cast<frminduttanzaspirale *>(
            FormRegistry::instance().openInstance("frminduttanzaspirale"));
        // After reopening, the outer-radius label is back to its caption and the result line is
        // empty.
        QCOMPARE(labelText(w, "lblraggioesterno"), QString("raggio esterno"));
        QCOMPARE(labelText(w, "lblinduttanza"), QString());
    }

    // The mean radius and the thickness are worked out from the radii: sizes,
    // free of the noise of the subtraction, two digits at least.
    void flatSpiralDrawnSizes_data() {
        // Inputs are typed as a user would, with a dot for decimals, while the expected labels use
        // the comma shown on screen.
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("thickness");
        QTest::newRow("2 to 4") << "2"
                                << "4"
                                << "3,0 mm"
                                << "2,0 mm";
        QTest::newRow("10 to 30") << "10"
                                  << "30"
                                  << "20 mm"
                                  << "20 mm";
        // (2.25 + 2.5) / 2 = 2.375 is shown as 2,38, and the thickness 0.25 keeps its two digits
        // as 0,25.
        QTest::newRow("2.25 to 2.5") << "2.25"
                                     << "2.5"
                                     << "2,38 mm"
                                     << "0,25 mm";
    }
    void flatSpiralDrawnSizes() {
        QFETCH(QString, inner);
        QFETCH(QString, outer);
        // Each row starts from a freshly reopened window.
        Form *w = reopen("frminduttanzaspirale");
        takeSteps(w, {"txtnr=10", "txtr1=" + inner, "txtr2=" + outer, "cmdcalcola"});
        QTEST(labelText(w, "lblmedio"), "mean");
        QTEST(labelText(w, "lblspessore"), "thickness");
        // The outer radius is echoed as typed, with only its dot turned into a comma.
        QCOMPARE(labelText(w, "lblraggioesterno"), QString(outer).replace('.', ',') + " mm");
    }

    // --- ferrite-rod transformer --------------------------------------------

    void ferriteWorked_data() {
        // The columns are the frequency in MHz, the input and output impedances in ohms, then the
        // two turn counts for each winding as the columns name them.
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::addColumn<double>("in250");
        QTest::addColumn<double>("in100");
        QTest::addColumn<double>("out250");
        QTest::addColumn<double>("out100");
        // Turns go with the square root of the impedance. 200 / 50 = 4, whose root is 2, so the
        // output counts are about twice the input's: 39 against 79 and 63 against 126.
        QTest::newRow("1 MHz, 50 to 200 ohm") << 1.0 << 50.0 << 200.0 << 39.0 << 63.0 << 79.0 << 126.0;
        // 600 / 50 = 12, whose root is about 3.46: 97 / 3.46 ≈ 28 and 154 / 3.46 ≈ 44.
        QTest::newRow("2 MHz, 600 to 50 ohm") << 2.0 << 600.0 << 50.0 << 97.0 << 154.0 << 28.0 << 44.0;
        // Equal impedances give windings with equal counts.
        QTest::newRow("equal impedances") << 1.0 << 50.0 << 50.0 << 39.0 << 63.0 << 39.0 << 63.0;
        // L = 500 / 3.14 = 159.24 uH; ratio 2.
        QTest::newRow("0.5 MHz, 100 to 25 ohm") << 0.5 << 100.0 << 25.0 << 79.0 << 126.0 << 39.0 << 63.0;
        // 2.9 MHz lies inside the band, which ends below 3 MHz.
        QTest::newRow("2.9 MHz still computed") << 2.9 << 50.0 << 50.0 << 23.0 << 37.0 << 23.0 << 37.0;
    }
    void ferriteWorked() {
        QFETCH(double, mhz);
        QFETCH(double, zin);
        QFETCH(double, zout);
        QFETCH(double, in250);
        QFETCH(double, in100);
        QFETCH(double, out250);
        QFETCH(double, out100);
        const FerriteTransformer t = ferriteRodTransformer(mhz, zin, zout);
        QCOMPARE(t.verdict, Verdict::Computed);
        QCOMPARE(t.input250, in250);
        QCOMPARE(t.input100, in100);
        QCOMPARE(t.output250, out250);
        QCOMPARE(t.output100, out100);
    }

    void ferriteRefusals_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no frequency") << 0.0 << 50.0 << 200.0 << int(Verdict::MissingData);
        QTest::newRow("negative frequency") << -1.0 << 50.0 << 200.0 << int(Verdict::MissingData);
        QTest::newRow("negative output") << 1.0 << 50.0 << -200.0 << int(Verdict::MissingData);
        // Both impedances negative: missing data, not the square root of their ratio.
        QTest::newRow("both impedances negative") << 1.0 << -50.0 << -200.0 << int(Verdict::MissingData);
        QTest::newRow("all negative") << -1.0 << -50.0 << -200.0 << int(Verdict::MissingData);
        // Outside the rod's range, above 0.1 and below 3 MHz, on either side.
        QTest::newRow("0.05 MHz") << 0.05 << 50.0 << 200.0 << int(Verdict::OutOfRange);
        // The lower edge itself is refused: 0.1 MHz is out of range, not computed.
        QTest::newRow("exactly 0.1 MHz") << 0.1 << 50.0 << 200.0 << int(Verdict::OutOfRange);
        QTest::newRow("3 MHz") << 3.0 << 50.0 << 200.0 << int(Verdict::OutOfRange);
        QTest::newRow("10 MHz") << 10.0 << 50.0 << 200.0 << int(Verdict::OutOfRange);
        QTest::newRow("1000, kHz typed for MHz") << 1000.0 << 50.0 << 200.0 << int(Verdict::OutOfRange);
    }
    void ferriteRefusals() {
        QFETCH(double, mhz);
        QFETCH(double, zin);
        QFETCH(double, zout);
        QFETCH(int, verdict);
        QCOMPARE(int(ferriteRodTransformer(mhz, zin, zout).verdict), verdict);
    }

    void ferriteFaults() {
        // An input impedance so large that the winding's reactance overflows.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ferriteRodTransformer(1, 1e308, 50));
    }

    void ferriteWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmtrasferroxcube");
        QCOMPARE(w->focusWidget(), child(w, "txtf"));
        // The advice label lblh appears with the first result and survives edits, while the two
        // turn lines clear.
        QVERIFY(child(w, "lblh")->isHidden());
        type(w, "txtf", "1");
        type(w, "txtimpinput", "50");
        type(w, "txtimpoutput", "200");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // The two counts of a winding are joined by " - " on one line.
        QCOMPARE(labelText(w, "lblspire1"), QString("L'ENTRATA E' FORMATA DA 39 - 63 SPIRE"));
        QCOMPARE(labelText(w, "lblspire2"), QString("L'USCITA E' FORMATA DA 79 - 126 SPIRE"));
        QVERIFY(!child(w, "lblh")->isHidden());

        // An edit empties both lines; the advice stays.
        type(w, "txtimpoutput", "50");
        QCOMPARE(labelText(w, "lblspire1"), QString());
        QCOMPARE(labelText(w, "lblspire2"), QString());
        QVERIFY(!child(w, "lblh")->isHidden());

        // Out of the band above as below: the message, no result.
        type(w, "txtf", "3");
        // At 3 MHz, above the band, the alert text is the same as below it, and the turn lines
        // stay empty.
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("FREQUENZA NON COMPATIBILE"));
        QCOMPARE(labelText(w, "lblspire1"), QString());

        reopen("frmtrasferroxcube");
        w = static_cast<frmtrasferroxcube *>(FormRegistry::instance().openInstance("frmtrasferroxcube"));
        QVERIFY(child(w, "lblh")->isHidden());
        QCOMPARE(w->findChild<QLineEdit *>("txtf")->text(), QString());
    }

    // --- refusals in the windows --------------------------------------------

    void windowRefusals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields"); // name, text, name, text ...
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cursor");
        // Most refusals carry the error title; out-of-band frequencies come instead with the
        // warning title MESSAGGIO DI AVVISO.
        const QString error = "MESSAGGIO DI ERRORE";
        const QString impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI";
        const QStringList coil{"txtnr", "txtdiametro", "txtlunghezza"};
        // Each lambda pairs the window's three field names with their texts, giving the name,
        // text, name, text list that the test walks two entries at a time.
        auto coilInputs = [&](const char *n, const char *d, const char *l) {
            return QStringList{coil[0], n, coil[1], d, coil[2], l};
        };
        // After the inputs come the alert text, its title and the field expected to hold focus
        // after the alert. The field is empty where focus is not checked.
        QTest::newRow("coil: empty") << "frmautorisonanza" << coilInputs("", "", "") << "MANCANO DATI"
                                     << error << "txtnr";
        // Text that does not read as a number counts as missing data, as an empty field does.
        QTest::newRow("coil: text") << "frmautorisonanza" << coilInputs("abc", "20", "40") << "MANCANO DATI"
                                    << error << "txtnr";
        QTest::newRow("coil: ratio 0.09") << "frmautorisonanza" << coilInputs("35", "10", "0.9")
                                          << "RAPPORTO DIAMETRO LUNGHEZZA ASSURDO" << error << "txtnr";
        QTest::newRow("coil: ratio 50.1") << "frmautorisonanza" << coilInputs("35", "1", "50.1")
                                          << "RAPPORTO DIAMETRO LUNGHEZZA ASSURDO" << error << "txtnr";
        // Nobody can wind half a turn; one turn is a coil (smallValuesShown).
        QTest::newRow("coil: half a turn")
            << "frmautorisonanza" << coilInputs("0.5", "10", "20") << impossible << error << "txtnr";
        QTest::newRow("coil: one negative")
            << "frmautorisonanza" << coilInputs("35", "-20", "40") << "MANCANO DATI" << error << "txtnr";
        QTest::newRow("coil: two negatives")
            << "frmautorisonanza" << coilInputs("-10", "-10", "20") << "MANCANO DATI" << error << "txtnr";
        QTest::newRow("coil: all negative")
            << "frmautorisonanza" << coilInputs("-35", "-20", "-40") << "MANCANO DATI" << error << "txtnr";
        // An overflow shows the impossible-calculation message. The cursor column is empty, so
        // focus is not checked.
        QTest::newRow("coil: overflowing turns")
            << "frmautorisonanza" << coilInputs("1e200", "20", "40") << impossible << error << "";

        const QStringList spiral{"txtnr", "txtr1", "txtr2"};
        auto spiralInputs = [&](const char *n, const char *r, const char *R) {
            return QStringList{spiral[0], n, spiral[1], r, spiral[2], R};
        };
        // Only the inner radius is empty, yet focus goes to the turns field.
        QTest::newRow("spiral: empty")
            << "frminduttanzaspirale" << spiralInputs("10", "", "30") << "MANCANO DATI" << error << "txtnr";
        // A radius order error puts the cursor on the inner radius.
        QTest::newRow("spiral: radii inverted") << "frminduttanzaspirale" << spiralInputs("10", "12", "10")
                                                << "IL RAGGIO ESTERNO E' SEMPRE MAGGIORE" << error << "txtr1";
        QTest::newRow("spiral: equal radii") << "frminduttanzaspirale" << spiralInputs("5", "10", "10")
                                             << "IL RAGGIO ESTERNO E' SEMPRE MAGGIORE" << error << "txtr1";
        QTest::newRow("spiral: two negative radii")
            << "frminduttanzaspirale" << spiralInputs("1", "-19", "-9") << "MANCANO DATI" << error << "txtnr";
        QTest::newRow("spiral: all negative") << "frminduttanzaspirale" << spiralInputs("-10", "-30", "-10")
                                              << "MANCANO DATI" << error << "txtnr";
        QTest::newRow("spiral: half a turn")
            << "frminduttanzaspirale" << spiralInputs("0.5", "10", "30") << impossible << error << "txtnr";
        QTest::newRow("spiral: overflowing turns")
            << "frminduttanzaspirale" << spiralInputs("1e200", "10", "1e200") << impossible << error << "";

        const QStringList rod{"txtf", "txtimpinput", "txtimpoutput"};
        auto rodInputs = [&](const char *f, const char *zi, const char *zo) {
            return QStringList{rod[0], f, rod[1], zi, rod[2], zo};
        };
        QTest::newRow("rod: empty frequency")
            << "frmtrasferroxcube" << rodInputs("", "50", "200") << "MANCANO DATI" << error << "txtf";
        // Below the band, the alert carries the warning title rather than the error title.
        QTest::newRow("rod: 0.05 MHz")
            << "frmtrasferroxcube" << rodInputs("0.05", "50", "200") << "FREQUENZA NON COMPATIBILE"
            << "MESSAGGIO DI AVVISO"
            << "txtf";
        // Out of the rod's range above as below, a kHz slip among them.
        for (const char *f : {"0.1", "3", "1000"})
            QTest::addRow("rod: %s MHz", f)
                << "frmtrasferroxcube" << rodInputs(f, "50", "200") << "FREQUENZA NON COMPATIBILE"
                << "MESSAGGIO DI AVVISO"
                << "txtf";
        // Less than a turn on a winding: the impedance of that winding to mend.
        QTest::newRow("rod: input winding below a turn (kilohms typed for ohms)")
            << "frmtrasferroxcube" << rodInputs("2", "0.05", "0.2") << impossible << error << "txtimpinput";
        QTest::newRow("rod: output winding below a turn")
            << "frmtrasferroxcube" << rodInputs("1", "50", "0.001") << impossible << error << "txtimpoutput";
        // Negative impedances put the cursor on the frequency field even though the frequency
        // itself is valid.
        QTest::newRow("rod: two negative impedances")
            << "frmtrasferroxcube" << rodInputs("1", "-50", "-200") << "MANCANO DATI" << error << "txtf";
        QTest::newRow("rod: all negative")
            << "frmtrasferroxcube" << rodInputs("-1", "-50", "-200") << "MANCANO DATI" << error << "txtf";
        QTest::newRow("rod: overflowing reactance")
            << "frmtrasferroxcube" << rodInputs("1", "1e308", "50") << impossible << error << "";
    }
    void windowRefusals() {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, cursor);
        AlertRecorder alerts;
        // The form is opened modeless, so the call returns and the test can go on driving the
        // form.
        Forms::open(window, Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance(window);
        // Fields are filled by setText, walking name/text pairs. A trailing unpaired entry is
        // ignored by the i + 1 bound.
        for (int i = 0; i + 1 < fields.size(); i += 2)
            w->findChild<QLineEdit *>(fields[i])->setText(fields[i + 1]);
        // Every label's text and hidden state are captured before the click, so an impossible
        // calculation can be shown to leave the screen exactly as it was.
        const auto labelsBefore = [w] {
            QStringList texts;
            for (QLabel *label : w->findChildren<QLabel *>())
                texts << label->text() + (label->isHidden() ? "/hidden" : "");
            return texts;
        }();
        // Focus is first moved to cmdesci, so the focus check below shows that the refusal itself
        // put the cursor in the named field.
        child(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        // Exactly one alert is expected: a refusal raises a single message.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, title);
        QCOMPARE(alerts.last().icon, AlertIcon::Exclamation);
        if (!cursor.isEmpty()) QCOMPARE(w->focusWidget(), child(w, cursor));
        // No result is shown after a refusal.
        if (auto *frame = w->findChild<QGroupBox *>("Frame1")) QVERIFY(frame->isHidden());
        if (window == "frminduttanzaspirale") QCOMPARE(labelText(w, "lblmedio"), QString("RAGGIO MEDIO"));
        if (window == "frmtrasferroxcube") {
            QCOMPARE(labelText(w, "lblspire1"), QString());
            QVERIFY(child(w, "lblh")->isHidden());
        }
        // For impossible-calculation refusals, the whole label set is compared, including labels a
        // result would not touch.
        if (message == Messages::impossibleCalculation) {
            QStringList after;
            for (QLabel *label : w->findChildren<QLabel *>())
                after << label->text() + (label->isHidden() ? "/hidden" : "");
            QCOMPARE(after, labelsBefore);
        }
    }

    // With an English locale, numbers switch to a dot for decimals while the captions stay
    // Italian.
    void englishSettings() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto *w = openForm<Form>("frmautorisonanza");
        type(w, "txtnr", "35");
        type(w, "txtdiametro", "20");
        type(w, "txtlunghezza", "40");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblf"), QString::fromUtf8("la frequenza di autorisonanza è MHz  50.531763"));
        QCOMPARE(labelText(w, "lblinduttanza"), QString::fromUtf8("l'induttanza è µHenry    10.00"));
    }
    // Worked examples and plausible extremes: every result whole on screen.
    void plausibleExtremesShowWhole_data() {
        // Each row holds a name, the window, its steps joined by ';', and either nothing or a
        // label=text pair the row must also show. extremeRows turns the array into data rows.
        const char *rows[][4] = {
            {"self-resonance, lengths typed with decimals", "frmautorisonanza",
             "txtnr=10;txtdiametro=12.345;txtlunghezza=123.45;cmdcalcola", ""},
            {"self-resonance, long coil", "frmautorisonanza",
             "txtnr=1000;txtdiametro=123.456;txtlunghezza=1234.56;cmdcalcola", ""},
            {"spiral, thickness with rounding digits", "frminduttanzaspirale",
             "txtnr=10;txtr1=12.3;txtr2=12.5;cmdcalcola", ""},
            {"spiral, wide", "frminduttanzaspirale", "txtnr=1000;txtr1=1.234;txtr2=9999.99;cmdcalcola", ""},
            // Whole turns by their plain digits, not grouped in thousands.
            {"ferrite, lowest band edge", "frmtrasferroxcube",
             "txtf=0.1001;txtimpinput=10000;txtimpoutput=1;cmdcalcola",
             "lblspire1=L'ENTRATA E' FORMATA DA 1783 - 2820 SPIRE"},
            {"ferrite, highest band edge", "frmtrasferroxcube",
             "txtf=2.9999;txtimpinput=1;txtimpoutput=10000;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // Windings of less than a turn, which would show "0 - 0 SPIRE": the
    // impossible-calculation message instead, and no 0 on screen.
    void noSizeShownAsZero_data() {
        // These rows have no name column: only the window, the steps and an empty last entry.
        const char *rows[][3] = {
            // 0.001 ohm typed at the output.
            {"frmtrasferroxcube", "txtf=1;txtimpinput=50;txtimpoutput=0.001;cmdcalcola", ""},
            // Kilohms typed for ohms.
            {"frmtrasferroxcube", "txtf=2;txtimpinput=0.05;txtimpoutput=0.2;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void noSizeShownAsZero() { checkNoZeroShown(); }

    // A value below the window's last decimal is shown by its first two
    // digits, not refused for showing as 0 and not rounded up.
    void smallValuesShown_data() {
        // Each expected text shows a value below the window's usual decimals, such as 0,00408 µH
        // where two decimals would print 0,00. The spiral's 0,00417 is the 4.17 µH of radii 10 to
        // 30 mm with the radii a thousand times smaller.
        const char *rows[][4] = {
            // One turn 10 mm across: 4 nH, 0,00408 below "0,00".
            {"coil, one turn", "frmautorisonanza", "txtnr=1;txtdiametro=10;txtlunghezza=20;cmdcalcola",
             "lblinduttanza=l'induttanza è µHenry    0,00408"},
            // Centimetres typed for millimetres: 3 nH.
            {"coil, two turns 2 mm across", "frmautorisonanza",
             "txtnr=2;txtdiametro=2;txtlunghezza=4;cmdcalcola",
             "lblinduttanza=l'induttanza è µHenry    0,00327"},
            // Metres typed for millimetres: a thousandth of a picofarad.
            {"coil, 0.02 mm across", "frmautorisonanza",
             "txtnr=35;txtdiametro=0.02;txtlunghezza=0.04;cmdcalcola",
             "lblcp=la capacità parassita è pF  0,000992"},
            // Three turns a millimetre across: less than a centimetre of conductor.
            {"coil, three turns 1 mm across", "frmautorisonanza",
             "txtnr=3;txtdiametro=1;txtlunghezza=0.1;cmdcalcola",
             "lbllunghezzafilo=il conduttore è lungo cm.  0,94"},
            // Metres typed for millimetres: 4 nH.
            {"spiral, 0.02 mm across", "frminduttanzaspirale", "txtnr=10;txtr1=0.01;txtr2=0.03;cmdcalcola",
             "lblinduttanza=l'induttanza è µhenry    0,00417"},
            // The thickness and the mean radius are worked out, two digits at
            // least and free of the subtraction's noise (0,200000000000003).
            {"spiral, thickness of two radii close together", "frminduttanzaspirale",
             "txtnr=10;txtr1=100.1;txtr2=100.3;cmdcalcola", "lblspessore=0,20 mm"},
            {"spiral, mean radius from 1 to 10", "frminduttanzaspirale",
             "txtnr=10;txtr1=2;txtr2=4;cmdcalcola", "lblmedio=3,0 mm"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestSpirals)
#include "tst_spirals.moc"
