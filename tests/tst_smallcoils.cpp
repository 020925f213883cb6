// The small inductors: conductor over a ground plane, printed spiral and
// straight wire; their arithmetic, refusals and windows.
#include "coils/calc/smallcoils.h"
#include "coils/smallcoils.h"
#include "common/calc/faults.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Each test follows the QtTest convention: a slot ending in _data fills a table of rows, and the
// slot with the same name runs once per row, fetching each column by name and type.
class TestSmallCoils : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- conductor over a ground plane ---

    void groundPlane_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("length");
        // The distance column is a float, and QtTest checks the stored type, so each row must
        // append it with an f suffix such as 2.0f; a plain 2.0 is a double and QtTest rejects the
        // mismatched type.
        QTest::addColumn<float>("distance");
        QTest::addColumn<double>("nanohenries");
        // The expected 4.006943 reappears in groundPlaneWindow, where the label rounds it to three
        // decimals with a comma: 4,007.
        QTest::newRow("1 mm, 10 mm, 2 mm") << 1.0 << 10.0 << 2.0f << 4.006943;
        // r = 1, 2h / r = 10: the common logarithm is 1, T = 9.21 x 40.02498 / 42.36068.
        QTest::newRow("2 mm, 20 mm, 5 mm") << 2.0 << 20.0 << 5.0f << 8.701844;
        // Lying on the plane, its axis a radius above it.
        QTest::newRow("2 mm, 10 mm, on the plane") << 2.0 << 10.0 << 1.0f << 1.376404;
    }
    void groundPlane() {
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(float, distance);
        QFETCH(double, nanohenries);
        const GroundPlaneInductor r = groundPlaneInductor(diameter, length, distance);
        // QCOMPARE returns from the slot on failure, so a refused calculation stops here before
        // its value is read.
        QCOMPARE(r.verdict, Verdict::Computed);
        // When the value falls outside the 1e-6 tolerance, QVERIFY2 prints the computed result to
        // ten significant digits, so a failing row shows what was actually produced.
        QVERIFY2(within(r.nanohenries, nanohenries, 1e-6),
                 qPrintable(QString::number(r.nanohenries, 'g', 10)));
    }

    void groundPlaneRefusals_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("length");
        QTest::addColumn<float>("distance");
        QTest::addColumn<int>("verdict");
        // Verdicts are stored as int so that one column type holds every enum value; the row shows
        // that an empty value is reported as MissingData.
        QTest::newRow("no diameter") << 0.0 << 10.0 << 2.0f << int(Verdict::MissingData);
        QTest::newRow("no length") << 1.0 << 0.0 << 2.0f << int(Verdict::MissingData);
        QTest::newRow("no distance") << 1.0 << 10.0 << 0.0f << int(Verdict::MissingData);
        QTest::newRow("all empty") << 0.0 << 0.0 << 0.0f << int(Verdict::MissingData);
        // An empty value is missing whatever the signs of the others.
        QTest::newRow("no length, negative diameter") << -1.0 << 0.0 << 2.0f << int(Verdict::MissingData);
        // A negative input gives Silent, which differs from MissingData: the window tests below
        // show that no alert is raised in that case.
        QTest::newRow("negative diameter") << -1.0 << 10.0 << 2.0f << int(Verdict::Silent);
        QTest::newRow("negative distance") << 1.0 << 10.0 << -2.0f << int(Verdict::Silent);
        // Two or three negatives are as silent as one: their product is no value.
        QTest::newRow("diameter and distance negative") << -1.0 << 10.0 << -2.0f << int(Verdict::Silent);
        QTest::newRow("diameter and length negative") << -1.0 << -10.0 << 2.0f << int(Verdict::Silent);
        QTest::newRow("all negative") << -1.0 << -10.0 << -2.0f << int(Verdict::Silent);
        // The distance is to the conductor's axis: below its radius the
        // conductor lies through the plane, where the formula still gives a
        // small result (0,365 nH at 0.6 mm), and further down a negative one.
        QTest::newRow("axis just below the radius") << 2.0 << 10.0 << 0.99f << int(Verdict::TooSmall);
        // A 2 mm diameter gives a 1 mm radius, so the heights 0.99, 0.6 and 0.5 all lie below it;
        // an axis height of exactly 1 mm is accepted in groundPlane_data.
        QTest::newRow("axis 0.6 mm above the plane") << 2.0 << 10.0 << 0.6f << int(Verdict::TooSmall);
        QTest::newRow("axis 0.5 mm above the plane") << 2.0 << 10.0 << 0.5f << int(Verdict::TooSmall);
        // A 220 mm diameter gives a radius of 110 mm, far above an axis height of 0.25 mm.
        QTest::newRow("thick conductor, 0.25 mm up") << 220.0 << 100.0 << 0.25f << int(Verdict::TooSmall);
        // The radius here is 50 mm against an axis height of 14 mm, so this conductor also lies
        // through the plane.
        QTest::newRow("thick, short conductor") << 100.0 << 0.5 << 14.0f << int(Verdict::TooSmall);
    }
    void groundPlaneRefusals() {
        QFETCH(double, diameter);
        QFETCH(double, length);
        QFETCH(float, distance);
        QFETCH(int, verdict);
        // Only the verdict is checked for these rows; no inductance value is read.
        QCOMPARE(int(groundPlaneInductor(diameter, length, distance).verdict), verdict);
    }

    // An overflow comes back as a thrown ArithmeticFault, not as a verdict, so a caller has to
    // catch it: 1e200 squared is 1e400, which is beyond the largest double.
    void groundPlaneFaults() {
        // Sizes so large that the squares overflow.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, groundPlaneInductor(1, 1e200, 2));
    }

    void groundPlaneWindow() {
        AlertRecorder alerts;
        // The form is opened by its registered name. The test checks the title, the initial focus
        // and the design captions of the drawing before anything is typed.
        auto *w = openForm<Form>("frmbobineuhf");
        QCOMPARE(w->windowTitle(), QString("Bobine adatte per  uso in VHF - UHF"));
        QCOMPARE(w->focusWidget(), field(w, "txtdiametro"));
        QCOMPARE(labelText(w, "lbllunghezza"), QString("lung"));
        QCOMPARE(labelText(w, "lbldistanza"), QString("distanza"));

        type(w, "txtdiametro", "1");
        type(w, "txtlunghezza", "10");
        type(w, "txtdistanza", "2");
        // A successful calculation also rewrites the drawing labels with the typed length and
        // distance in millimetres, using a decimal comma.
        click(w, "ccmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblinduttanza"), QString("Induttanza in nanoHenry : = 4,007"));
        QCOMPARE(labelText(w, "lbllunghezza"), QString("10 mm"));
        QCOMPARE(labelText(w, "lbldistanza"), QString("2 mm"));

        // Any edit empties the result; the drawing keeps the last values.
        type(w, "txtdistanza", "2.5");
        QCOMPARE(labelText(w, "lblinduttanza"), QString());
        QCOMPARE(labelText(w, "lbldistanza"), QString("2 mm"));

        // The distance is held in single precision.
        type(w, "txtdistanza", "0.7");
        click(w, "ccmdcalcola");
        // The distance is typed as 0.7 and kept as a float, yet it still shows as 0,7 mm rather
        // than as the longer decimal expansion of the float.
        QCOMPARE(labelText(w, "lbldistanza"), QString("0,7 mm"));

        // A negative diameter: no message, the emptied result stays empty.
        type(w, "txtdiametro", "-1");
        click(w, "ccmdcalcola");
        // Silent means no alert at all, even though the calculation was refused.
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblinduttanza"), QString());
        // The drawing still shows the distance from the last successful calculation, because the
        // refused one writes nothing.
        QCOMPARE(labelText(w, "lbldistanza"), QString("0,7 mm"));
    }

    void groundPlaneWindowRefuses_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty diameter") << ""
                                        << "10"
                                        << "2" << Messages::missingData;
        // Text that does not parse as a number counts as an empty field and gives the same
        // missing-data message.
        QTest::newRow("empty length") << "1"
                                      << "abc"
                                      << "2" << Messages::missingData;
        QTest::newRow("empty distance") << "1"
                                        << "10"
                                        << "" << Messages::missingData;
        // 1e-50 is below the smallest positive float, so in single precision it becomes zero and
        // is treated as missing.
        QTest::newRow("distance below single precision") << "1"
                                                         << "10"
                                                         << "1e-50" << Messages::missingData;
        // This is the TooSmall case from groundPlaneRefusals, a 220 mm conductor at 0.25 mm, which
        // the window reports as an impossible calculation.
        QTest::newRow("conductor through the plane") << "220"
                                                     << "100"
                                                     << "0.25" << Messages::impossibleCalculation;
        // 1e39 is larger than the largest float, about 3.4e38, so the window refuses it as
        // impossible rather than as missing.
        QTest::newRow("distance beyond single precision") << "1"
                                                          << "10"
                                                          << "1e39" << Messages::impossibleCalculation;
    }
    void groundPlaneWindowRefuses() {
        QFETCH(QString, diameter);
        QFETCH(QString, length);
        QFETCH(QString, distance);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobineuhf");
        type(w, "txtdiametro", "1");
        type(w, "txtlunghezza", "10");
        type(w, "txtdistanza", "2");
        // A first successful calculation sets the drawing to 10 mm and 2 mm, so the test can show
        // that the refusal below leaves those labels alone.
        click(w, "ccmdcalcola");
        type(w, "txtdiametro", diameter);
        type(w, "txtlunghezza", length);
        type(w, "txtdistanza", distance);
        const QString before = labelText(w, "lblinduttanza");
        // Focus is moved to the exit button first, so the focus check below proves that a
        // missing-data refusal puts the cursor back in the diameter field and did not just leave
        // it there.
        button(w, "cmdesci")->setFocus();
        click(w, "ccmdcalcola");
        // Exactly one alert is allowed, which means the setup calculation must not raise any.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // Focus is checked only for missing data; the impossible-calculation rows do not assert
        // where the cursor goes.
        if (message == Messages::missingData) QCOMPARE(w->focusWidget(), field(w, "txtdiametro"));
        // before is read after the edits, which have already emptied the result, so this confirms
        // that the refusal writes nothing into it.
        QCOMPARE(labelText(w, "lblinduttanza"), before);
        QCOMPARE(labelText(w, "lbllunghezza"), QString("10 mm"));
        QCOMPARE(labelText(w, "lbldistanza"), QString("2 mm"));
    }

    // A negative value stops without a word, however many there are: the
    // emptied result stays empty, the drawing keeps the last values.
    void groundPlaneWindowSilentForNegatives_data() {
        // Expected labels are written as name=text and joined by '|'; an empty text after '='
        // means that label must be empty.
        const char *drawing = "lblinduttanza=|lbllunghezza=10 mm|lbldistanza=2 mm";
        // Each row holds the form name, a semicolon-separated script of field=value entries and
        // button clicks, the expected message, its title, the field that should hold focus, and
        // the expected labels. The three empty strings match a refusal that raises no message.
        refusalRows({
            {"frmbobineuhf",
             "txtdiametro=1;txtlunghezza=10;txtdistanza=2;ccmdcalcola;"
             "txtdiametro=1;txtlunghezza=-10;txtdistanza=2;ccmdcalcola",
             "", "", "", drawing},
            {"frmbobineuhf",
             "txtdiametro=1;txtlunghezza=10;txtdistanza=2;ccmdcalcola;"
             "txtdiametro=-1;txtlunghezza=-10;txtdistanza=2;ccmdcalcola",
             "", "", "", drawing},
            {"frmbobineuhf",
             "txtdiametro=1;txtlunghezza=10;txtdistanza=2;ccmdcalcola;"
             "txtdiametro=-1;txtlunghezza=10;txtdistanza=-2;ccmdcalcola",
             "", "", "", drawing},
            {"frmbobineuhf",
             "txtdiametro=1;txtlunghezza=10;txtdistanza=2;ccmdcalcola;"
             "txtdiametro=-1;txtlunghezza=-10;txtdistanza=-2;ccmdcalcola",
             "", "", "", drawing},
        });
    }
    void groundPlaneWindowSilentForNegatives() { checkRefusal(); }

    // A conductor whose axis lies below its radius is through the plane: the
    // calculation message, the cursor in the distance, nothing written.
    void groundPlaneWindowConductorThroughThePlane_data() {
        // The refusal uses the impossible-calculation text, not missing data, and puts focus in
        // the distance field.
        const char *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI", *error = "MESSAGGIO DI ERRORE";
        const char *drawing = "lblinduttanza=|lbllunghezza=10 mm|lbldistanza=2 mm";
        // With a 2 mm diameter the boundary is an axis height of 1 mm: 0.999 is refused, while 1
        // gives 1,376 nH, matching the 1.376404 in groundPlane_data.
        refusalRows({
            {"frmbobineuhf",
             "txtdiametro=2;txtlunghezza=10;txtdistanza=2;ccmdcalcola;txtdistanza=0.5;ccmdcalcola",
             impossible, error, "txtdistanza", drawing},
            {"frmbobineuhf",
             "txtdiametro=2;txtlunghezza=10;txtdistanza=2;ccmdcalcola;txtdistanza=0.6;ccmdcalcola",
             impossible, error, "txtdistanza", drawing},
            {"frmbobineuhf",
             "txtdiametro=2;txtlunghezza=10;txtdistanza=2;ccmdcalcola;txtdistanza=0.999;ccmdcalcola",
             impossible, error, "txtdistanza", drawing},
            // On the plane: a result.
            {"frmbobineuhf",
             "txtdiametro=2;txtlunghezza=10;txtdistanza=2;ccmdcalcola;txtdistanza=1;ccmdcalcola", "", "", "",
             "lblinduttanza=Induttanza in nanoHenry : = 1,376|lbldistanza=1 mm"},
        });
    }
    void groundPlaneWindowConductorThroughThePlane() { checkRefusal(); }

    // --- printed spiral ---

    void printedSpiral_data() {
        // inner and raw are intermediate results, checked here alongside the final microhenries.
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("raw");
        QTest::addColumn<double>("microhenries");
        // In every row the inner side equals (width + spacing) × turns − spacing: here (0.5 + 0.5)
        // × 5 − 0.5 = 4.5, and the outer side is three times that, 13.5.
        QTest::newRow("0.5, 0.5, 5") << 0.5 << 0.5 << 5.0 << 4.5 << 579.2021 << 0.579;
        // raw is in nanohenries and microhenries is the rounded figure that is displayed:
        // 10884.706 nH becomes 10.88 µH.
        QTest::newRow("1, 1, 10") << 1.0 << 1.0 << 10.0 << 19.0 << 10884.706 << 10.88;
        QTest::newRow("0.3, 0.2, 3") << 0.3 << 0.2 << 3.0 << 1.3 << 46.6719 << 0.0467;
        // One turn of 10 mm: a = 10, log10 = 1, 56.568 x 1.9031.
        QTest::newRow("one wide turn") << 10.0 << 1.0 << 1.0 << 10.0 << 107.6546 << 0.108;
        // One turn of a track a fifth of a millimetre wide: 0,23 nH, below "0,00".
        QTest::newRow("below 0.005 uH") << 0.2 << 0.2 << 1.0 << 0.2 << 0.230945 << 0.000231;
    }
    void printedSpiral() {
        QFETCH(double, width);
        QFETCH(double, spacing);
        QFETCH(double, turns);
        QFETCH(double, inner);
        QFETCH(double, raw);
        QFETCH(double, microhenries);
        const PrintedSpiralCoil c = printedSpiralCoil(width, spacing, turns);
        QCOMPARE(c.verdict, Verdict::Computed);
        QVERIFY(within(c.innerSideMm, inner, 1e-9));
        // The outer side is tied to the inner side by a fixed factor of three; the window shows
        // the two as Label1 and Label2.
        QVERIFY(within(c.outerSideMm, 3 * inner, 1e-9));
        // The raw value is allowed a tolerance of 1e-3, but the rounded microhenries must match
        // exactly, so any change to the rounding shows up here.
        QVERIFY2(within(c.rawNanohenries, raw, 1e-3), qPrintable(QString::number(c.rawNanohenries, 'g', 10)));
        QCOMPARE(c.microhenries, microhenries);
    }

    void printedSpiralRefusals_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("turns");
        QTest::newRow("no width") << 0.0 << 0.5 << 5.0;
        QTest::newRow("no spacing") << 0.5 << 0.0 << 5.0;
        QTest::newRow("no turns") << 0.5 << 0.5 << 0.0;
        // Unlike the ground-plane inductor, negative values here give MissingData instead of
        // Silent.
        QTest::newRow("negative turns") << 0.5 << 0.5 << -5.0;
        // Two or three negatives are missing data, as one is.
        QTest::newRow("negative width and turns") << -1.0 << 1.0 << -2.0;
        QTest::newRow("negative width and spacing") << -0.5 << -0.5 << 5.0;
        QTest::newRow("all negative") << -0.5 << -0.5 << -5.0;
    }
    void printedSpiralRefusals() {
        QFETCH(double, width);
        QFETCH(double, spacing);
        QFETCH(double, turns);
        QCOMPARE(printedSpiralCoil(width, spacing, turns).verdict, Verdict::MissingData);
    }

    // By the inner-side pattern of printedSpiral_data, the input 1, 5, 0.5 gives (6 × 0.5) − 5 =
    // −2 mm. For 0.05, 0.05, 1 it gives 0.05 mm, which is under the 0.125 mm limit, and that
    // negative result is thrown rather than returned as a verdict.
    void printedSpiralFaults() {
        // Nobody can etch half a turn, whatever the inner side would come to.
        QCOMPARE(printedSpiralCoil(1, 5, 0.5).verdict, Verdict::TooSmall);
        // The same pattern gives a positive 0.5 mm here, yet this input is refused too, so the
        // TooSmall verdict does not depend on the sign of the side.
        QCOMPARE(printedSpiralCoil(2, 1, 0.5).verdict, Verdict::TooSmall);
        // Below an inner side of 0.125 mm the formula gives a negative inductance.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, printedSpiralCoil(0.05, 0.05, 1));
    }

    void printedSpiralWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobinepiatte");
        QCOMPARE(w->windowTitle(), QString("BOBINE SU CIRCUITO STAMPATO"));
        QCOMPARE(w->focusWidget(), field(w, "txtlp"));
        type(w, "txtlp", "0.5");
        type(w, "txtls", "0.5");
        type(w, "txtn", "5");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // 0,579 is the three-decimal figure for width 0.5, spacing 0.5 and 5 turns from
        // printedSpiral_data.
        QCOMPARE(labelText(w, "lblinduttanza"), QString::fromUtf8("L'INDUTTANZA E' \u00b5HENRY 0,579"));
        QCOMPARE(labelText(w, "Label1"), QString("13,5 mm"));
        QCOMPARE(labelText(w, "Label2"), QString("4,5 mm"));
        // Label3 and Label4 show the typed track width and spacing.
        QCOMPARE(labelText(w, "Label3"), QString("0,5 mm"));
        QCOMPARE(labelText(w, "Label4"), QString("0,5 mm"));

        type(w, "txtn", "10");
        QCOMPARE(labelText(w, "lblinduttanza"), QString());
        // Editing the turns empties the result, but the drawing keeps the sizes from the last
        // calculation.
        QCOMPARE(labelText(w, "Label1"), QString("13,5 mm"));

        // An empty field, whichever: the message, the cursor in the width, nothing written.
        type(w, "txtlp", "1");
        // Only the spacing is left empty, yet the cursor is expected back in the width field.
        type(w, "txtls", "");
        // Focus goes to the exit button first, so the focus check below is meaningful.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        // The missing-data text of this window is MANCA DATO, which is why
        // extremeInputNeverBreaksALabel accepts it alongside Messages::missingData.
        QCOMPARE(alerts.last().text, QString("MANCA DATO"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtlp"));
        QCOMPARE(labelText(w, "Label1"), QString("13,5 mm"));
        QCOMPARE(labelText(w, "Label3"), QString("0,5 mm"));

        // Half a turn cannot be etched: the message, the cursor in the turns,
        // the drawing labels as they were.
        alerts.clear();
        type(w, "txtls", "5");
        // Width 1 and spacing 5 with half a turn is the first TooSmall case of
        // printedSpiralFaults, which the window reports as an impossible calculation.
        type(w, "txtn", "0.5");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, Messages::impossibleCalculation);
        QCOMPARE(w->focusWidget(), field(w, "txtn"));
        QCOMPARE(labelText(w, "Label1"), QString("13,5 mm"));
        QCOMPARE(labelText(w, "Label4"), QString("0,5 mm"));
    }

    void printedSpiralFollowsLocale() {
        // The default locale is switched to US English, so numbers are written with a decimal
        // point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto *w = openForm<Form>("frmbobinepiatte");
        type(w, "txtlp", "1");
        type(w, "txtls", "1");
        type(w, "txtn", "10");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinduttanza"), QString::fromUtf8("L'INDUTTANZA E' \u00b5HENRY 10.88"));
        // Label1 is three times the inner side of 19 mm, giving 57, which is shown with one
        // decimal as 57.0.
        QCOMPARE(labelText(w, "Label1"), QString("57.0 mm"));
    }

    // --- straight wire ---

    void straightWire_data() {
        // Length and diameter are strings, so the same text in each row drives both the
        // calculation and the window.
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<QString>("caption");
        // 1.5088099 µH equals 0.2 × 1 × (ln(4 × 1000 / 1) − 0.75), the same form as the 2 m row:
        // the length is in metres, and both sizes are in millimetres inside the logarithm.
        QTest::newRow("1 m, 1 mm") << "1"
                                   << "1" << 1.5088099 << "L'INDUTTANZA DEL FILO E' microHenry 1,509";
        // 0.1048 µH is below 1, so the caption switches to nanohenries and shows 104,829.
        QTest::newRow("0.1 m, 1 mm") << "0.1"
                                     << "1" << 0.1048293 << "L'INDUTTANZA DEL FILO E' nanoHenry 104,829";
        // 200 cm over a radius of 0.125 cm: 0.4 x (ln 3200 - 0.75).
        QTest::newRow("2 m, 2.5 mm") << "2"
                                     << "2.5" << 2.9283624 << "L'INDUTTANZA DEL FILO E' microHenry 2,928";
    }
    void straightWire() {
        QFETCH(QString, length);
        QFETCH(QString, diameter);
        QFETCH(double, microhenries);
        QFETCH(QString, caption);
        const StraightWireInductance r = straightWireInductance(length.toDouble(), diameter.toDouble());
        QCOMPARE(r.verdict, Verdict::Computed);
        QVERIFY2(within(r.microhenries, microhenries, 1e-7),
                 qPrintable(QString::number(r.microhenries, 'g', 10)));
        auto *w = openForm<Form>("frminduttanzafilodiritto");
        type(w, "txtlunghezza", length);
        type(w, "txtdiametro", diameter);
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinduttanza"), caption);
    }

    // Microhenries from 1 up, nanohenries below.
    void straightWireUnitThreshold() {
        const InductanceInUnit one = straightWireInductanceInUnit(1.0);
        QCOMPARE(one.unit, InductanceUnit::Microhenry);
        // At exactly 1 the value stays in microhenries, so the threshold is inclusive.
        QCOMPARE(one.value, 1.0);
        const InductanceInUnit below = straightWireInductanceInUnit(0.9999);
        QCOMPARE(below.unit, InductanceUnit::Nanohenry);
        // Below 1 the value is multiplied by 1000, so 0.9999 becomes 999.9 nH. It is compared with
        // a tolerance because the product is not exact in binary.
        QVERIFY(within(below.value, 999.9, 1e-9));
    }

    void straightWireRefusals() {
        QCOMPARE(straightWireInductance(0, 1).verdict, Verdict::MissingData);
        QCOMPARE(straightWireInductance(1, 0).verdict, Verdict::MissingData);
        // A negative length gives MissingData, just as zero does.
        QCOMPARE(straightWireInductance(-1, 1).verdict, Verdict::MissingData);
        // Both negative are missing data too, not a negative inductance.
        QCOMPARE(straightWireInductance(-1, -1).verdict, Verdict::MissingData);
        // A diameter so small that the ratio overflows.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, straightWireInductance(1e300, 1e-300));
        // Shorter than about its radius the formula goes negative: 1 cm of a 10 cm rod, 0.4 mm of 1 mm wire.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, straightWireInductance(0.01, 100));
        // Using the form of the rows above, 0.4 mm of 1 mm wire gives ln(4 × 0.4 / 1) = ln 1.6 ≈
        // 0.47, which is below 0.75; the 1 cm rod of 100 mm gives ln 0.4, which is already
        // negative.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, straightWireInductance(0.0004, 1));
    }

    void straightWireWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frminduttanzafilodiritto");
        const QString hint("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO");
        QCOMPARE(w->windowTitle(), QString("CALCOLO DELL' INDUTTANZA DI UN CONDUTTORE RETTILINEO"));
        QCOMPARE(w->focusWidget(), field(w, "txtlunghezza"));
        // Before any calculation the result label holds the hint rather than being empty.
        QCOMPARE(labelText(w, "lblinduttanza"), hint);

        type(w, "txtlunghezza", "1");
        type(w, "txtdiametro", "1");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinduttanza"), QString("L'INDUTTANZA DEL FILO E' microHenry 1,509"));
        type(w, "txtdiametro", "1.");
        // Any edit puts the hint back in place of the result, even one that only adds a trailing
        // point.
        QCOMPARE(labelText(w, "lblinduttanza"), hint);

        click(w, "cmdcalcola");
        type(w, "txtlunghezza", "-1");
        // cdmesci is the exit button of this window; focus goes there first so the check below
        // shows the refusal moving the cursor to the length field.
        button(w, "cdmesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, Messages::missingData);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtlunghezza"));
        // The refusal leaves the hint showing, since the edits had already replaced the earlier
        // result with it.
        QCOMPARE(labelText(w, "lblinduttanza"), hint);

        // The exit button closes this window only.
        auto *other = openForm<Form>("frmbobinepiatte");
        click(w, "cdmesci");
        // Delivering the pending DeferredDelete events lets any deleteLater from closing take
        // effect before the registry is queried.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormRegistry::instance().openInstance("frminduttanzafilodiritto"));
        // The spiral window opened afterwards must still be the registered instance, untouched by
        // the exit of the other window.
        QCOMPARE(FormRegistry::instance().openInstance("frmbobinepiatte"), other);
    }

    void straightWireWindowRefuses_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative diameter") << "1"
                                           << "-1" << Messages::missingData;
        // Two negative values still give the missing-data message, with a single alert.
        QTest::newRow("both negative") << "-1"
                                       << "-1" << Messages::missingData;
        // 0.01 m of a 100 mm rod is the negative-formula case from straightWireRefusals; the
        // window reports it with the impossible-calculation message.
        QTest::newRow("stub") << "0.01"
                              << "100" << Messages::impossibleCalculation;
    }
    void straightWireWindowRefuses() {
        QFETCH(QString, length);
        QFETCH(QString, diameter);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frminduttanzafilodiritto");
        type(w, "txtlunghezza", length);
        type(w, "txtdiametro", diameter);
        button(w, "cdmesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        if (message == Messages::missingData) QCOMPARE(w->focusWidget(), field(w, "txtlunghezza"));
        // Every refusal leaves the hint, which is read here from the form class's own constant.
        QCOMPARE(labelText(w, "lblinduttanza"), frminduttanzafilodiritto::hint);
    }

    // --- all three ---

    void reopeningShowsDesignContents() {
        auto *uhf = openForm<Form>("frmbobineuhf");
        type(uhf, "txtdiametro", "1");
        type(uhf, "txtlunghezza", "10");
        type(uhf, "txtdistanza", "2");
        button(uhf, "ccmdcalcola")->click();
        auto *spiral = openForm<Form>("frmbobinepiatte");
        type(spiral, "txtlp", "1");
        type(spiral, "txtls", "1");
        type(spiral, "txtn", "10");
        button(spiral, "cmdcalcola")->click();
        // Both windows are closed after showing results, so the reopened ones can be checked for
        // any carry-over.
        closeAllForms();

        uhf = openForm<Form>("frmbobineuhf");
        // A reopened window starts from its design contents: empty fields, an empty result, and
        // drawing labels back to their captions.
        QCOMPARE(field(uhf, "txtdiametro")->text(), QString());
        QCOMPARE(labelText(uhf, "lblinduttanza"), QString());
        QCOMPARE(labelText(uhf, "lbllunghezza"), QString("lung"));
        spiral = openForm<Form>("frmbobinepiatte");
        // Label1 to Label4 hold captions until a calculation replaces them with sizes.
        QCOMPARE(labelText(spiral, "Label1"), QString("LATO ESTERNO"));
        QCOMPARE(labelText(spiral, "Label2"), QString("LATO INTERNO"));
        QCOMPARE(labelText(spiral, "Label3"), QString("LARG. PISTA"));
        QCOMPARE(labelText(spiral, "Label4"), QString("DIST.PISTA"));
    }

    // Extreme and malformed input ends in a result, a message or nothing, but
    // never in a label showing "nan" or "inf".
    void extremeInputNeverBreaksALabel_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        // The rows mix values beyond the range of a double, subnormal values, values near the
        // float limit for the single-precision distance, and text that is not a number at all.
        const char *rows[][3] = {{"1e308", "1e308", "1e308"},
                                 {"1e-320", "1e-320", "1e-320"},
                                 {"-1e308", "1e308", "-1e308"},
                                 {"1e400", "1", "1"},
                                 {"1e-300", "1e300", "1e38"},
                                 {"1", "1e300", "1e300"},
                                 {"-", ".", "e5"},
                                 {"3e38", "3e38", "3.4e38"},
                                 {"1e-200", "1e-200", "1e-200"},
                                 {"-1e-5", "-1e5", "7"}};
        // The row name joins the three inputs, so each row is unique and readable in the test log.
        for (const auto &r : rows)
            QTest::newRow(QString("%1 %2 %3").arg(r[0], r[1], r[2]).toUtf8())
                << QString(r[0]) << QString(r[1]) << QString(r[2]);
    }
    void extremeInputNeverBreaksALabel() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        AlertRecorder alerts;
        struct Window {
            const char *name, *compute;
            const char *fields[3];
        };
        // Each entry lists the compute button and the fields in the order the a, b and c columns
        // fill them; the straight-wire window has only two, and nullptr marks the missing third.
        const Window windows[] = {
            {"frmbobineuhf", "ccmdcalcola", {"txtdiametro", "txtlunghezza", "txtdistanza"}},
            {"frmbobinepiatte", "cmdcalcola", {"txtlp", "txtls", "txtn"}},
            {"frminduttanzafilodiritto", "cmdcalcola", {"txtlunghezza", "txtdiametro", nullptr}},
        };
        // The word boundaries restrict the match to whole words, so infinity is listed as its own
        // alternative. Case-insensitive matching also covers NaN and Inf.
        static const QRegularExpression broken(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        // Every alert must be one of these known refusal texts.
        const QStringList known{Messages::missingData, QStringLiteral("MANCA DATO"),
                                Messages::impossibleCalculation};
        for (const Window &win : windows) {
            auto *w = openForm<Form>(win.name);
            const QString texts[] = {a, b, c};
            for (int i = 0; i < 3; ++i)
                if (win.fields[i]) type(w, win.fields[i], texts[i]);
            button(w, win.compute)->click();
            // Every QLabel in the window is scanned, not only the result, because the drawing
            // labels also print typed sizes.
            for (QLabel *label : w->findChildren<QLabel *>()) {
                const QString t = label->text();
                // The parentheses make ": " + t a QString before the const char* name is
                // prepended; two raw pointers cannot be added.
                QVERIFY2(!t.contains(broken), qPrintable(win.name + (": " + t)));
            }
            // The recorder is not cleared between windows, so alerts from earlier windows are
            // checked again, and each must still be a known text.
            for (const Alert &alert : alerts.alerts)
                QVERIFY2(known.contains(alert.text), qPrintable(alert.text));
        }
    }
    // Worked examples and plausible extremes: every result whole on screen.
    void plausibleExtremesShowWhole_data() {
        // Each row holds a name, the form, a script of field=value entries and clicks, and label
        // expectations in the name=text form; the last column is empty in these rows.
        const char *rows[][4] = {
            {"above ground, long and high", "frmbobineuhf",
             "txtdiametro=0.1;txtlunghezza=10000;txtdistanza=1000;ccmdcalcola", ""},
            {"printed spiral, wide tracks", "frmbobinepiatte", "txtlp=10;txtls=10;txtn=100;cmdcalcola", ""},
            {"straight wire, 10 km", "frminduttanzafilodiritto",
             "txtlunghezza=10000;txtdiametro=0.01;cmdcalcola", ""},
            {"straight wire, 1 mm", "frminduttanzafilodiritto",
             "txtlunghezza=0.001;txtdiametro=0.01;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // A value below the window's last decimal is shown by its first two
    // digits, not refused for showing as 0 and not rounded up.
    void smallValuesShown_data() {
        // Each expected result keeps three significant digits: 0,000231, 0,000172 and 0,0000588.
        const char *rows[][4] = {
            // One turn of a track a fifth of a millimetre wide: 0,23 nH.
            {"printed spiral, one fine turn", "frmbobinepiatte", "txtlp=0.2;txtls=0.2;txtn=1;cmdcalcola",
             "lblinduttanza=L'INDUTTANZA E' µHENRY 0,000231"},
            // Metres typed for millimetres: a fifth of a picohenry.
            {"above ground, metres for millimetres", "frmbobineuhf",
             "txtdiametro=0.001;txtlunghezza=0.001;txtdistanza=0.002;ccmdcalcola",
             "lblinduttanza=Induttanza in nanoHenry : = 0,000172"},
            // A tenth of a micrometre of wire: 59 femtohenries.
            {"straight wire, a tenth of a micrometre", "frminduttanzafilodiritto",
             "txtlunghezza=0.0000001;txtdiametro=0.00001;cmdcalcola",
             "lblinduttanza=L'INDUTTANZA DEL FILO E' nanoHenry 0,0000588"},
        };
        // For the wire, ln(4 × 1e-4 / 1e-5) = ln 40 ≈ 3.689, and 0.2 × 1e-7 × (3.689 − 0.75) ≈
        // 5.88e-8 µH, which is under 1, so it is shown in nanohenries as 0,0000588.
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestSmallCoils)
#include "tst_smallcoils.moc"
