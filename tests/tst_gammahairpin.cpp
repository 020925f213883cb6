// The gamma match and the hairpin: arithmetic, refusals and their windows.
#include "extremerows.h"
#include "lines/calc/gammahairpin.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QGroupBox>
#include <QtTest>

// Tests of the gamma match and hairpin calculators. Each calculator is called directly for its
// numbers and also through its window. Windows are opened by name and driven with the
// WindowTestCase helpers type, click and labelText. The Yagi rows check where a Yagi window puts
// the gamma window it opens.
class TestGammaHairpin : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Each row gives a frequency in MHz and the texts of its six results, with a comma as the
    // decimal separator. They are the rounded forms of the values gammaArithmetic checks: at 14.2
    // MHz the wavelength 21.1122 m shows as 21,1 and the spacing 14.7785 cm as 14,8.
    void gamma_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<QString>("rod");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("pf");
        QTest::addColumn<QString>("cable");
        QTest::newRow("14.2") << 14.2 << "132,"
                              << "14,8"
                              << "21,1"
                              << "148"
                              << "154";
        // Below a hundred the capacitor and its cable show three digits.
        QTest::newRow("33.6, 62.5 pF") << 33.6 << "55,8"
                                       << "6,25"
                                       << "8,9"
                                       << "62,5"
                                       << "65,4";
        // At about half of 14.2 MHz the results about double: the wavelength is 42,5 m against
        // 21,1 m, and the capacitor is 298 pF against 148 pF.
        QTest::newRow("7.05") << 7.05 << "265,8"
                              << "29,8"
                              << "42,5"
                              << "298"
                              << "308";
    }
    // The rod label must hold its STUB text until cmdcalcola is clicked, so the labels compared
    // afterwards were set by that click and not by the window's initial state.
    void gamma() {
        QFETCH(double, f);
        QFETCH(QString, rod);
        QFETCH(QString, spacing);
        QFETCH(QString, lambda);
        QFETCH(QString, pf);
        QFETCH(QString, cable);
        auto *w = openForm<Form>("frmgammamatch");
        QCOMPARE(labelText(w, "lbllunghezza"), QString("STUB"));
        // QString::number writes a decimal point, so the field receives "14.2" while the labels
        // are expected with commas.
        type(w, "txtfrequenza", QString::number(f));
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbllunghezza"), "cm. " + rod);
        QCOMPARE(labelText(w, "lbldistanza"), "spaziatura cm " + spacing);
        QCOMPARE(labelText(w, "lbllambda"), "VALORE DI LAMBDA = mt. " + lambda);
        // The capacitor appears twice and both copies must match the pf column: in the sentence of
        // lblpf after two spaces, and alone in lblc.
        QCOMPARE(labelText(w, "lblpf"), QStringLiteral("CONDENSATORE = pF  %1").arg(pf));
        QCOMPARE(labelText(w, "lblc"), QStringLiteral("%1 pF").arg(pf));
        QCOMPARE(labelText(w, "lblcavo"),
                 QStringLiteral("USANDO L'RG 8/213 COME CONDENSATORE LA LUNGHEZZA E' cm. %1").arg(cable));
    }

    // Missing input, then frequencies so low that the capacitor, then only the
    // cable length, leave the 16-bit range: the earlier result stays.
    void gammaRefusals_data() {
        // These are the labels left by the 14.2 MHz calculation that every row performs first.
        // After each refusal they must still read 148 pF and 21,1 m, the values gamma_data expects
        // at that frequency.
        const char *kept = "lblpf=CONDENSATORE = pF  148|lbllambda=VALORE DI LAMBDA = mt. 21,1";
        // Each entry gives the window, the steps ("name=text" types into a field, a bare name
        // clicks it, ";" separates steps), the message and its title, the field expected to hold
        // focus, and the surviving labels as label=text pairs joined by "|". An empty, negative or
        // non-numeric frequency is missing input. 0.065 MHz is refused, while 0.0662 MHz in
        // plausibleExtremesShowWhole_data still computes.
        refusalRows({
            {"frmgammamatch", "txtfrequenza=14.2;cmdcalcola;txtfrequenza=;cmdcalcola", "MANCA INPUT",
             "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmgammamatch", "txtfrequenza=14.2;cmdcalcola;txtfrequenza=-3;cmdcalcola", "MANCA INPUT",
             "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmgammamatch", "txtfrequenza=14.2;cmdcalcola;txtfrequenza=abc;cmdcalcola", "MANCA INPUT",
             "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmgammamatch", "txtfrequenza=14.2;cmdcalcola;txtfrequenza=0.05;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "", kept},
            {"frmgammamatch", "txtfrequenza=14.2;cmdcalcola;txtfrequenza=0.065;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "", kept},
            {"frmgammamatch", "txtfrequenza=14.2;cmdcalcola;txtfrequenza=1e-300;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "", kept},
        });
    }
    // checkRefusal plays the current row of gammaRefusals_data.
    void gammaRefusals() { checkRefusal(); }

    // The comma is a decimal separator as the point is: 14,2 computes as
    // 14.2, not as 14. Closing forgets the results.
    void gammaReadsTheLeadingNumber() {
        // There are three calculations in one window. The input 14 gives a rod length different
        // from 14.2, and 14,2 must give exactly the 14.2 text, so the comma does not end the
        // number.
        auto *w = openForm<Form>("frmgammamatch");
        type(w, "txtfrequenza", "14");
        click(w, "cmdcalcola");
        const QString whole = labelText(w, "lbllunghezza");
        type(w, "txtfrequenza", "14.2");
        click(w, "cmdcalcola");
        const QString withPoint = labelText(w, "lbllunghezza");
        type(w, "txtfrequenza", "14,2");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbllunghezza"), withPoint);
        QVERIFY(withPoint != whole);
        // The capacitor is also the 148 pF that gamma_data expects at 14.2 MHz.
        QCOMPARE(labelText(w, "lblpf"), QString("CONDENSATORE = pF  148"));

        // After reopen the capacitor label is empty and the rod label reads STUB again, so no
        // earlier result is carried into the reopened window.
        w = reopen("frmgammamatch");
        QCOMPARE(labelText(w, "lblpf"), QString());
        QCOMPARE(labelText(w, "lbllunghezza"), QString("STUB"));
    }

    void gammaStaysSingleWhenTheMenuOpensItModal() {
        // Opening the same window a second time, here modal, must return the registered instance
        // and keep the typed 7.05, rather than give an empty copy.
        auto *w = openForm<Form>("frmgammamatch");
        type(w, "txtfrequenza", "7.05");
        Forms::open("frmgammamatch", Mode::Modal);
        QCOMPARE(FormRegistry::instance().openInstance("frmgammamatch"), w);
        QCOMPARE(field(w, "txtfrequenza")->text(), QString("7.05"));
    }

    // The Yagi windows step aside and set the gamma match beside them, modeless.
    void yagiOpensTheGammaMatchBesideItself_data() {
        // moved is the expected left and top of the Yagi window, before px and toTwips are
        // applied, once it has opened the gamma match.
        QTest::addColumn<QString>("yagi");
        QTest::addColumn<int>("moved");
        QTest::newRow("three elements") << "frmyagi3" << 350;
        QTest::newRow("five elements") << "frmyagi5" << 200;
    }
    // Clicking cmdgamma must leave one visible, modeless gamma window. Both windows' positions are
    // compared in twips against expected values passed through px and then toTwips.
    void yagiOpensTheGammaMatchBesideItself() {
        QFETCH(QString, yagi);
        QFETCH(int, moved);
        auto *w = openForm<Form>(yagi);
        click(w, "cmdgamma");
        Form *gamma = FormRegistry::instance().openInstance("frmgammamatch");
        QVERIFY(gamma);
        QVERIFY(gamma->isVisible());
        QVERIFY(!gamma->isModal());
        QCOMPARE(QPoint(w->leftTwips(), w->topTwips()), QPoint(toTwips(px(moved)), toTwips(px(moved))));
        // The gamma window's place, 8000 each way, is the same whichever Yagi window opened it.
        QCOMPARE(QPoint(gamma->leftTwips(), gamma->topTwips()), QPoint(toTwips(px(8000)), toTwips(px(8000))));
        // Moved away and asked for again, it comes back to the same place.
        gamma->moveTwips(1500, 1500);
        click(w, "cmdgamma");
        QCOMPARE(FormRegistry::instance().openInstance("frmgammamatch"), gamma);
        QCOMPARE(QPoint(gamma->leftTwips(), gamma->topTwips()), QPoint(toTwips(px(8000)), toTwips(px(8000))));
    }

    void hairpinArithmetic() {
        // The arguments follow the window's fields: frequency in MHz, then the txtRA, txtRS,
        // txtdiametro and txtdistanza values.
        const Hairpin h = hairpin(14.2, 30, 50, 6, 37);
        QCOMPARE(h.verdict, Verdict::Computed);
        // The window shows these numbers rounded: 61,2 and 301,1 ohm, and the length 0.63667 m as
        // 63,67 cm and 636,7 mm.
        QVERIFY(std::abs(h.reactanceOhms - 61.237) < 1e-3);
        QVERIFY(std::abs(h.impedanceOhms - 301.14) < 1e-2);
        QVERIFY(std::abs(h.degrees - 11.184) < 1e-3);
        QVERIFY(std::abs(h.lengthM - 0.63667) < 1e-4);
        // Equal txtRA and txtRS values (50 and 50) give Inverted, which is the window's message
        // that the first must stay below the second. A spacing equal to the diameter (6 and 6)
        // gives TooSmall.
        QCOMPARE(hairpin(14.2, 50, 50, 6, 37).verdict, Verdict::Inverted);
        QCOMPARE(hairpin(14.2, 30, 50, 6, 6).verdict, Verdict::TooSmall);
        // Negatives are missing data, however many: two would pass a product.
        QCOMPARE(hairpin(14.2, -50, -30, 6, 37).verdict, Verdict::MissingData);
        QCOMPARE(hairpin(145, 100, 145, -300, -3.5).verdict, Verdict::MissingData);
    }

    // The hairpin is across the feed terminals, where its length starts: each
    // feed lead comes down to the inner end of its half (legs at 7680 and
    // 9120) on the element's axis (720), the joint of three dotted black on
    // the grey tube; no lead joins a leg lower down (the length's end is not a
    // feed point).
    void hairpinFeedAtTheElementsAxis_data() {
        // leg is the x of one half's conductor in twips. outwards is the sign pointing away from
        // the other leg, used to look 240 twips beyond it.
        QTest::addColumn<int>("leg");
        QTest::addColumn<int>("outwards");
        QTest::newRow("left half") << 7680 << -1;
        QTest::newRow("right half") << 9120 << 1;
    }
    // The test makes three probes of the drawing alone. The leg must be inked every 15 twips from
    // 345 to 645. The joint at axis y 720 must be dark (gray below 64) at its centre and at four
    // diagonal neighbours. A column 240 twips outside the leg must stay blank along the length.
    void hairpinFeedAtTheElementsAxis() {
        QFETCH(int, leg);
        QFETCH(int, outwards);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmhairpin"));
        for (int y = 345; y <= 645; y += 15)
            QVERIFY2(screen::inked(ink, leg, y), qPrintable(QString::number(y)));
        for (const QPoint off : {QPoint(0, 0), QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)})
            QVERIFY(qGray(ink.pixel(QPoint(px(leg), px(720)) + off)) < 64);
        // The range stops 150 twips short of the axis and of 2880, leaving the joint and the end
        // of the length outside the check.
        for (int y = 720 + 150; y <= 2880 - 150; y += 15)
            QVERIFY2(!screen::inked(ink, leg + outwards * 240, y), qPrintable(QString::number(y)));
    }

    // The leader from "d" to the conductor is a solid line, every pixel inked
    // from its start (7500) to the leg (7680), 1920 down.
    void hairpinDiameterLeaderSolid() {
        // The row checked is y 1920. The loop stops two pixels before the leg's x, so only the
        // leader, not the leg's own stroke, must show some alpha.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmhairpin"));
        for (int x = px(7500); x < px(7680) - 1; ++x)
            QVERIFY2(qAlpha(ink.pixel(x, px(1920))) > 0, qPrintable(QString::number(x)));
    }

    // The inputs go, in order, to the five fields listed in hairpinWindow. An empty message marks
    // a row that must compute, and only those rows fill results with the six label texts.
    void hairpinWindow_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("worked example")
            << QStringList{"14.2", "30", "50", "6", "37"} << QString() << QString()
            << QStringList{"61,2", "301,1", "63,67", "636,7 mm", "6 mm", "37"};
        // With txtRA 25 and txtRS 50 the reactance equals the 50 of txtRS. The impedance stays
        // 301,1 because diameter and spacing are the same as in the worked example.
        QTest::newRow("reactance of 50 ohm")
            << QStringList{"28.5", "25", "50", "6", "37"} << QString() << QString()
            << QStringList{"50,0", "301,1", "25,90", "259,0 mm", "6 mm", "37"};
        QTest::newRow("no frequency") << QStringList{"", "30", "50", "6", "37"} << Messages::missingData
                                      << "txtfrequenza" << QStringList{};
        QTest::newRow("one negative") << QStringList{"14", "30", "50", "-6", "37"} << Messages::missingData
                                      << "txtfrequenza" << QStringList{};
        QTest::newRow("resistance equals line")
            << QStringList{"14", "50", "50", "6", "37"} << "RES.RADIAZIONE SEMPRE < IMP.LINEA"
            << "txtRA" << QStringList{};
        // A spacing of 3 below the 6 mm diameter and a spacing equal to it are refused alike, with
        // the cursor sent to txtdistanza.
        QTest::newRow("gap typed as spacing")
            << QStringList{"14", "30", "50", "6", "3"} << "DISTANZA FRA I CONDUTTORI TROPPO PICCOLA"
            << "txtdistanza" << QStringList{};
        QTest::newRow("spacing equals diameter")
            << QStringList{"14", "30", "50", "6", "6"} << "DISTANZA FRA I CONDUTTORI TROPPO PICCOLA"
            << "txtdistanza" << QStringList{};
        QTest::newRow("two negative resistances") << QStringList{"14", "-50", "-30", "6", "37"}
                                                  << Messages::missingData << "txtfrequenza" << QStringList{};
        QTest::newRow("two negative sizes") << QStringList{"145", "100", "145", "-300", "-3.5"}
                                            << Messages::missingData << "txtfrequenza" << QStringList{};
    }
    // The window opens with txtRA at 30, its hint set, and Frame1 hidden. The AlertRecorder
    // collects each message box so the last one's text and title can be compared.
    void hairpinWindow() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QStringList, results);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmhairpin");
        QCOMPARE(field(w, "txtRA")->text(), QString("30"));
        QCOMPARE(field(w, "txtRA")->toolTip(), QString("SOLITAMENTE DA 25 A 35 OHM"));
        QVERIFY(control<QGroupBox>(w, "Frame1")->isHidden());
        // All five inputs are typed, even empty ones, so the prefilled 30 in txtRA is replaced by
        // the row's value too.
        const char *names[] = {"txtfrequenza", "txtRA", "txtRS", "txtdiametro", "txtdistanza"};
        for (int i = 0; i < 5; ++i)
            type(w, names[i], inputs[i]);
        click(w, "cmdcalcola");
        // A refusal must leave Frame1 hidden and lbllung at its initial "lunghezza", so no partial
        // result shows. Focus is checked only when the row names a field.
        if (!message.isEmpty()) {
            QCOMPARE(alerts.last().text, message);
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            if (!focus.isEmpty()) QCOMPARE(w->focusWidget(), field(w, focus));
            QVERIFY(control<QGroupBox>(w, "Frame1")->isHidden());
            QCOMPARE(labelText(w, "lbllung"), QString("lunghezza"));
            return;
        }
        // A computed row must raise no message and must show Frame1 with its six results.
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!control<QGroupBox>(w, "Frame1")->isHidden());
        QCOMPARE(labelText(w, "lblxl"), "L'HAIRPIN DOVRA' AVERE UNA REATTANZA DI OHM " + results[0]);
        QCOMPARE(labelText(w, "lblz"), "L'HAIRPIN HA UNA IMPEDENZA DI OHM " + results[1]);
        QCOMPARE(labelText(w, "lbllunghezza"), "L'HAIRPIN DOVRA' AVERE UNA LUNGHEZZA DI cm " + results[2]);
        QCOMPARE(labelText(w, "lbllung"), results[3]);
        QCOMPARE(labelText(w, "lbld"), results[4]);
        QCOMPARE(labelText(w, "lbls"), results[5]);
    }

    // Each row gives the case, the window, the steps and an empty fourth column for extremeRows.
    // 0.0662 MHz is the lowest gamma frequency tried here, just above the refused 0.065.
    void plausibleExtremesShowWhole_data() {
        const char *rows[][4] = {
            {"gamma, lowest frequency it computes", "frmgammamatch", "txtfrequenza=0.0662;cmdcalcola", ""},
            {"gamma, 2999.99 MHz", "frmgammamatch", "txtfrequenza=2999.99;cmdcalcola", ""},
            {"hairpin, 0.01 MHz", "frmhairpin", "txtfrequenza=0.01;txtRS=50;cmdcalcola", ""},
            {"hairpin, sizes to the micron", "frmhairpin",
             "txtfrequenza=0.0123;txtRS=1000;txtdiametro=1234.567;txtdistanza=9876.543;cmdcalcola", ""},
            {"hairpin, 3000 MHz, 10 km apart", "frmhairpin",
             "txtfrequenza=3000;txtRS=50;txtdiametro=0.001;txtdistanza=10000000;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    // The longest results of plausible values, each shown whole and clear of
    // the drawing (click and type look at the screen after every step).
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // Each row gives a wavelength times frequency of about 299.79 (21.1122 × 14.2). The rod is a
    // sixteenth of the wavelength in centimetres (2111.22 / 16 = 131.951). The capacitor and cable
    // are whole above 100 and in tenths below, as gamma_data shows them.
    void gammaArithmetic_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("rod");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("pf");
        QTest::addColumn<double>("cable");
        QTest::newRow("14.2") << 14.2 << 21.1122 << 131.951 << 14.7785 << 148.0 << 154.0;
        QTest::newRow("28.5") << 28.5 << 10.5191 << 65.7441 << 7.3633 << 73.7 << 77.0;
        QTest::newRow("33.6, 62.5 pF") << 33.6 << 8.9224 << 55.765 << 6.2457 << 62.5 << 65.4;
    }
    // Wavelength, rod and spacing are checked within a tolerance. The capacitor and cable go
    // through QCOMPARE, which for doubles allows only a tiny relative difference, so they must
    // already come out rounded.
    void gammaArithmetic() {
        QFETCH(double, f);
        QFETCH(double, lambda);
        QFETCH(double, rod);
        QFETCH(double, spacing);
        QFETCH(double, pf);
        QFETCH(double, cable);
        const GammaMatch g = gammaMatch(f);
        QVERIFY(std::abs(g.lambdaM - lambda) < 1e-4);
        QVERIFY(std::abs(g.rodCm - rod) < 1e-3);
        QVERIFY(std::abs(g.spacingCm - spacing) < 1e-4);
        QCOMPARE(g.capacitorPf, pf);
        QCOMPARE(g.cableCm, cable);
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        // Each row gives the window, the steps and an empty third column for extremeRows. Both
        // windows are given 1e12 MHz, and the hairpin row also types 50 into txtRS.
        static const char *rows[][3] = {
            {"frmgammamatch", "txtfrequenza=1e12;cmdcalcola", ""},
            {"frmhairpin", "txtfrequenza=1e12;txtRS=50;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    // checkNoZeroShown plays the current row.
    void slipsShowNoZero() { checkNoZeroShown(); }

    // At 5 GHz and above the capacitor is a fraction of a picofarad, and the
    // stub's spacing a fraction of a millimetre: shown with their first two
    // digits, never 0 and never refused.
    void smallPartsShown_data() {
        // At 5000 MHz the wavelength 0,060 m fits 299.79 / 5000. From 5000 to 10368 MHz the
        // capacitor falls from 0,420 to 0,203 pF, in inverse ratio to the frequency (0.420 × 5000
        // / 10368 ≈ 0.203). The fourth column is label=text.
        static const char *rows[][4] = {
            {"capacitor at 5 GHz", "frmgammamatch", "txtfrequenza=5000;cmdcalcola",
             "lblpf=CONDENSATORE = pF  0,420"},
            {"drawn capacitor at 5 GHz", "frmgammamatch", "txtfrequenza=5000;cmdcalcola", "lblc=0,420 pF"},
            {"cable at 5 GHz", "frmgammamatch", "txtfrequenza=5000;cmdcalcola",
             "lblcavo=USANDO L'RG 8/213 COME CONDENSATORE LA LUNGHEZZA E' cm. 1,43"},
            {"spacing at 5 GHz", "frmgammamatch", "txtfrequenza=5000;cmdcalcola",
             "lbldistanza=spaziatura cm 0,0420"},
            {"wavelength at 5 GHz", "frmgammamatch", "txtfrequenza=5000;cmdcalcola",
             "lbllambda=VALORE DI LAMBDA = mt. 0,060"},
            {"capacitor at 10 GHz", "frmgammamatch", "txtfrequenza=10368;cmdcalcola", "lblc=0,203 pF"},
        };
        extremeRows(rows);
    }
    void smallPartsShown() { checkExtremeRow(); }
};

TEST_MAIN(TestGammaHairpin)
#include "tst_gammahairpin.moc"
