// The helix, the discone and the three dish calculators.
#include "antennachecks.h"
#include "antennas/calc/discone.h"
#include "antennas/calc/dish.h"
#include "antennas/calc/helix.h"
#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// The steps that refusal rows of a dish window go on from, each up to its last refusal.
#define STEPS_DISH_LOW "txtfrequenza=1000;txtdiametro=2;cmdcalcola;txtdiametro=;txtfrequenza=999;cmdcalcola;"
// Both macros end with ";" and are joined to further steps by adjacent string literals.
// STEPS_FOCUS computes the 41,7 cm focus of a 100 cm dish 15 cm deep, then has a 1e-300 diameter
// refused, so rows built on it start after one refusal that kept that result.
#define STEPS_FOCUS "txtdiametro=100;txtprofondita=15;cmdcalcola;txtdiametro=1e-300;cmdcalcola;"

namespace {
using screen::inked;
// Ink of a lead or a tube, not the light fill of an insulator.
bool darkInk(const QImage &ink, int xTwips, int yTwips) {
    // Coordinates are twips, and px turns them into the pixel read here. A gray level below 150 is
    // what separates a lead or tube from the lighter insulator fill, which inked alone would also
    // accept.
    return inked(ink, xTwips, yTwips) && qGray(ink.pixel(px(xTwips), px(yTwips))) < 150;
}
} // namespace

// Tests of the helix, discone, dish gain, dish focus and can feed, each through its calculator
// function and its window. The helix and dish windows run modal and are driven inside whileModal.
// The discone window is opened directly and updates as it is typed into.
class TestHelixDish : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- helix ---

    void helix_data() {
        // The columns are frequency in MHz and turn count, then the expected texts. The rows agree
        // with a wavelength of 30000 / f cm (30000 / 435 = 68.97, shown 69,0), a disc equal to
        // that wavelength in whole centimetres, a turn diameter of wavelength / π (22,0) and a
        // spacing of a fifth of it (13,8).
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("disc");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("beam");
        QTest::addColumn<double>("gain");
        QTest::newRow("435, 10") << 435.0 << 10.0 << "69,0"
                                 << "69"
                                 << "22,0"
                                 << "13,8"
                                 << "31,6" << 7.0;
        QTest::newRow("1296, 16") << 1296.0 << 16.0 << "23,1"
                                  << "23"
                                  << "7,4"
                                  << "4,6"
                                  << "25,0" << 10.0;
        // The rows at 430 MHz with 6 turns and at 1500 MHz with 22 turns are the edges that still
        // compute. helixRefusals_data refuses 429 and 1501 MHz, and 5 and 23 turns.
        QTest::newRow("limits 430 and 6 turns") << 430.0 << 6.0 << "69,8"
                                                << "70"
                                                << "22,3"
                                                << "14,0"
                                                << "40,8" << 5.0;
        QTest::newRow("limits 1500 and 22 turns") << 1500.0 << 22.0 << "20,0"
                                                  << "20"
                                                  << "6,4"
                                                  << "4,0"
                                                  << "21,3" << 13.0;
    }
    // QTEST compares each value with the data column of that name. The sizes go through
    // formatFixed, which writes a comma. The gain is compared as a number, and every row expects
    // whole decibels.
    void helix() {
        QFETCH(double, f);
        QFETCH(double, n);
        const Helix h = ::helix(f, n);
        QCOMPARE(h.verdict, Verdict::Computed);
        QTEST(formatFixed(h.wavelengthCm, 1), "lambda");
        QTEST(formatFixed(h.discCm, 0), "disc");
        QTEST(formatFixed(h.turnDiameterCm, 1), "turn");
        QTEST(formatFixed(h.spacingCm, 1), "spacing");
        QTEST(formatFixed(h.beamDegrees, 1), "beam");
        QTEST(h.gainDb, "gain");
    }

    void helixRefusals_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("n");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<bool>("atTurns");
        // atTurns says whether the out-of-range input reported in the result's at is the turn
        // count, true for the turn rows and false for the frequency rows.
        QTest::newRow("5 turns") << 435.0 << 5.0 << Verdict::OutOfRange << true;
        QTest::newRow("23 turns") << 435.0 << 23.0 << Verdict::OutOfRange << true;
        QTest::newRow("the turns are checked first") << 100.0 << 5.0 << Verdict::OutOfRange << true;
        QTest::newRow("429 MHz") << 429.0 << 10.0 << Verdict::OutOfRange << false;
        QTest::newRow("1501 MHz") << 1501.0 << 10.0 << Verdict::OutOfRange << false;
        // A zero frequency or any negative input is missing data, not out of range.
        QTest::newRow("no frequency") << 0.0 << 10.0 << Verdict::MissingData << false;
        QTest::newRow("negative turns") << 435.0 << -10.0 << Verdict::MissingData << false;
        // Two negatives are missing data too, not a turn count out of range.
        QTest::newRow("two negatives") << -435.0 << -10.0 << Verdict::MissingData << false;
    }
    void helixRefusals() {
        QFETCH(double, f);
        QFETCH(double, n);
        const Helix h = ::helix(f, n);
        QTEST(h.verdict, "verdict");
        QFETCH(bool, atTurns);
        // at is read only for OutOfRange verdicts; for missing data the atTurns column goes
        // unused.
        if (h.verdict == Verdict::OutOfRange) QCOMPARE(h.at == Helix::Input::Turns, atTurns);
    }

    // Everything runs in one modal session. The cursor starts in txtfrequenza, and lbl1 stays
    // hidden until a calculation succeeds. 435 MHz with 7 turns gives a 37,8 degree beam and 5,5
    // dB, and the refusals that follow leave that gain label unchanged.
    void helixWindow() {
        AlertRecorder alerts;
        whileModal("frmantelicoidale", [&alerts](Form *w) {
            QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
            QVERIFY(control<QLabel>(w, "lbl1")->isHidden());
            type(w, "txtfrequenza", "435");
            type(w, "txtspire", "7");
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lbllambda"), QString("LAMBDA = 69,0 cm."));
            QCOMPARE(labelText(w, "lbldd"), QString("DIAMETRO DISCO 69 cm."));
            QCOMPARE(labelText(w, "lbldd1"), QString("69 cm."));
            QCOMPARE(labelText(w, "lblds"), QString("DIAMETRO INTERNO SPIRA = 22,0 cm."));
            QCOMPARE(labelText(w, "lblsp1"), QString("13,8 cm."));
            QCOMPARE(labelText(w, "lbllobo"), QString("LOBO D'IRRADIAZIONE 37,8 GRADI"));
            QCOMPARE(labelText(w, "lblguadagno"), QString("IL GUADAGNO E' CIRCA 5,5 dB"));
            QVERIFY(!control<QLabel>(w, "lbl1")->isHidden());

            // Turns and frequency are both wrong here. The turn message comes first, titled
            // MESSAGGIO DI AVVISO, with the cursor in txtspire. Fixing the turns then brings the
            // frequency message with the cursor in txtfrequenza.
            type(w, "txtspire", "5");
            type(w, "txtfrequenza", "100");
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("NUMERO SPIRE NON VALIDO"));
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI AVVISO"));
            QCOMPARE(w->focusWidget(), field(w, "txtspire"));
            type(w, "txtspire", "10");
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("FREQUENZA NON VALIDA"));
            QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
            QCOMPARE(labelText(w, "lblguadagno"), QString("IL GUADAGNO E' CIRCA 5,5 dB"));
            type(w, "txtfrequenza", "-435");
            type(w, "txtspire", "-10");
            // Focus is moved to cmdesci first, so the check after the click shows that the
            // missing-data refusal itself puts the cursor in txtfrequenza.
            button(w, "cmdesci")->setFocus();
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        });
    }

    // The helix is fed from the coaxial socket set in the reflector: the
    // reflector ends on the socket's shell, nothing of it reaches the pin,
    // and the pin's lead runs out to the first turn.
    void helixFedFromTheReflector() {
        // Coordinates are twips. The reflector is the line at x 6600, the socket is centred on it
        // at y 3600, and the first turn starts at x 6960. The reflector must be inked at the
        // socket centre and one shell radius to its left, blank 110 above and below the centre,
        // and inked again 600 away. The pin's lead must be inked every 30 twips from just past the
        // shell to the first turn.
        QImage ink;
        whileModal("frmantelicoidale", [&ink](Form *w) { ink = screen::drawingsAlone(w); });
        constexpr int disc = 6600, socket = 3600, firstTurn = 6960;
        QVERIFY(inked(ink, disc, socket));
        QVERIFY(inked(ink, disc - Schematic::CoaxShellRadius, socket));
        for (const int off : {-110, 110})
            QVERIFY2(!inked(ink, disc, socket + off), qPrintable(QString::number(off)));
        QVERIFY(inked(ink, disc, socket - 600));
        QVERIFY(inked(ink, disc, socket + 600));
        for (int x = disc + Schematic::CoaxShellRadius + 30; x <= firstTurn; x += 30)
            QVERIFY2(inked(ink, x, socket), qPrintable(QString::number(x)));
    }

    // The support stands behind the reflector: where it meets it, the
    // reflector is drawn whole, black, not broken by the support's grey.
    void helixReflectorWholeOverTheSupport() {
        // Where the support crosses the reflector (x 6600, y 3000), the pixel must be fully opaque
        // and darker than gray 64.
        QImage ink;
        whileModal("frmantelicoidale", [&ink](Form *w) { ink = screen::drawingsAlone(w); });
        constexpr int disc = 6600, axis = 3000;
        const QRgb at = ink.pixel(px(disc), px(axis));
        QVERIFY2(qAlpha(at) == 255 && qGray(at) < 64, qPrintable(QString::number(qGray(at))));
    }

    // --- discone ---

    void discone_data() {
        // The frequency is kept as text because it is typed as is. Worked: 7500 / 145 = 51.72, so
        // the base is 0.84 × 51.72 = 43.45, floored to 43 plus one, 44. The side is 51 + 1 = 52,
        // the disc 36.2 gives 37, and the gap 0.084 × 51.72 = 4.34 shows 4,3. At 100 MHz the side
        // is exactly 75 and still gains one; at 125 MHz the gap 5.04 shows 5,0.
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("disc");
        QTest::addColumn<QString>("gap");
        QTest::newRow("145") << "145"
                             << "44"
                             << "52"
                             << "37"
                             << "4,3";
        QTest::newRow("100: a whole side gains one") << "100"
                                                     << "64"
                                                     << "76"
                                                     << "53"
                                                     << "6,3";
        QTest::newRow("50") << "50"
                            << "127"
                            << "151"
                            << "106"
                            << "12,6";
        QTest::newRow("a whole gap keeps its tenths") << "125"
                                                      << "51"
                                                      << "61"
                                                      << "43"
                                                      << "5,0";
    }
    // The test clicks nothing: the labels follow each edit of txtfrequenza. lbldisco reads DISCO
    // before any input. Emptying the field hides the four results, and typing the frequency again
    // shows them.
    void discone() {
        QFETCH(QString, f);
        auto *w = openForm<Form>("frmantdiscone");
        QCOMPARE(labelText(w, "lbldisco"), QString("DISCO"));
        type(w, "txtfrequenza", f);
        QFETCH(QString, base);
        QFETCH(QString, side);
        QFETCH(QString, disc);
        QFETCH(QString, gap);
        QCOMPARE(labelText(w, "lblbase"), base + " cm");
        QCOMPARE(labelText(w, "lbllato"), side + " cm di lato");
        QCOMPARE(labelText(w, "lbldisco"), disc + " cm");
        QCOMPARE(labelText(w, "lblspaziatura"), gap + " cm");
        type(w, "txtfrequenza", "");
        for (const char *name : {"lblbase", "lbllato", "lbldisco", "lblspaziatura"})
            QVERIFY2(control<QLabel>(w, name)->isHidden(), name);
        type(w, "txtfrequenza", f);
        QVERIFY(!control<QLabel>(w, "lblbase")->isHidden());
    }

    // The disc is fed: the centre conductor rises through the insulator to
    // it, with only the insulator between it and the cone's ring; the ring
    // is on either side of the hole, and the shield ends on it with a dot.
    void disconeFeedReachesTheDisc() {
        // Coordinates are twips. The centre conductor at x 7200 must be dark every 60 from just
        // below the disc (1320) down to 5400. On the ring's row (1680) there must be no dark ink
        // 75 either side, which is the insulator, but dark ink 300 either side, which is the ring.
        // The shield at x 7515 ends in a thick dot on that row and must be dark at y 3000.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmantdiscone"));
        constexpr int centre = 7200, disc = 1320, ring = 1680, shield = centre + 315;
        for (int y = disc + 60; y <= 5400; y += 60)
            QVERIFY2(darkInk(ink, centre, y), qPrintable(QString::number(y)));
        for (const int off : {-75, 75}) {
            QVERIFY2(!darkInk(ink, centre + off, ring), qPrintable(QString::number(off)));
            QVERIFY(darkInk(ink, centre + 4 * off, ring));
        }
        QVERIFY(dottedThick(ink, {shield, ring}));
        QVERIFY(darkInk(ink, shield, 3000));
    }

    // From 7500 / f: the base 0.84 of it, the side all of it and the disc 0.7,
    // each floored and one centimetre more; the gap 0.084 of it.
    void disconeArithmetic() {
        // The exact centimetre values pass a plain QCOMPARE, so the floored sizes must come out
        // whole. A zero frequency leaves the result not shown, the state in which the window hides
        // its labels.
        const Discone d = ::discone(145);
        QVERIFY(d.shown);
        QCOMPARE(d.baseCm, 44.0);
        QCOMPARE(d.sideCm, 52.0);
        QCOMPARE(d.discCm, 37.0);
        QCOMPARE(formatSizePlain(d.gapCm, 1), QString("4,3"));
        QCOMPARE(::discone(100).sideCm, 76.0);
        QVERIFY(!::discone(0).shown);
    }

    // Typing a value the window cannot use opens no message and hides the sizes.
    void disconeEmptiesQuietly() {
        // For each value the field is first set to 28, which must show the results. The value is
        // then typed over the selection keystroke by keystroke. The recorder must stay empty
        // through every keystroke, and all four labels must end hidden. 1e400 overflows a double.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmantdiscone");
        QLineEdit *e = field(w, "txtfrequenza");
        for (const char *typed : {"1e400", "-5", "abc"}) {
            e->setText("28");
            QVERIFY(!control<QLabel>(w, "lblbase")->isHidden());
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, typed);
            QVERIFY(alerts.alerts.empty());
            for (const char *name : {"lblbase", "lbllato", "lbldisco", "lblspaziatura"})
                QVERIFY2(control<QLabel>(w, name)->isHidden(), name);
        }
    }

    // --- dishes ---

    void dishGain() {
        // Frequency is in MHz and diameter in metres, with the wavelength as 300 / f m. At 10000
        // MHz that is 0.03 m, so 5.428 × (1.2 / 0.03)² = 8685, and 10 log10 of it is 39,39 dB. The
        // beam is 70.7 × 0.03 / 1.2 = 1.77, shown as 1,8 degrees.
        AlertRecorder alerts;
        whileModal("frmparaboliche", [&alerts](Form *w) {
            QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
            const struct {
                const char *f, *d, *gain, *beam;
            } rows[] = {{"10000", "1.2", "39,39", "1,8"},
                        {"2400", "1", "25,41", "8,8"},
                        {"1000", "2", "23,82", "10,6"},
                        // A dish of a wavelength or so gains a fraction of a decibel.
                        {"1000", "0.13", "0,083", "163,2"}};
            for (const auto &row : rows) {
                type(w, "txtfrequenza", row.f);
                type(w, "txtdiametro", row.d);
                click(w, "cmdcalcola");
                QCOMPARE(labelText(w, "lblguadagno"),
                         QString("IL GUADAGNO DELLA PARABOLA E'  %1 dB").arg(row.gain));
                QCOMPARE(labelText(w, "lblgradi"),
                         QString("L'ANGOLO D'IRRADIAZIONE E'  %1 GRADI").arg(row.beam));
            }
            // No row raises a message, including the 0.13 m dish whose gain is below one decibel.
            QVERIFY(alerts.alerts.empty());
            // Any edit empties both results.
            type(w, "txtdiametro", "");
            QCOMPARE(labelText(w, "lblguadagno"), QString());
            QCOMPARE(labelText(w, "lblgradi"), QString());
        });
    }

    // 10 log10(5.428 (D / lambda)^2) dB and 70.7 lambda / D degrees.
    void dishGainArithmetic() {
        // 999 MHz is TooSmall while 1000 MHz computes in dishGain's window rows, and a zero
        // diameter is missing data rather than too small.
        const DishGain g = ::dishGain(10000, 1.2);
        QCOMPARE(g.verdict, Verdict::Computed);
        QCOMPARE(formatFixed(g.gainDb, 2), QString("39,39"));
        QCOMPARE(formatFixed(g.beamDegrees, 1), QString("1,8"));
        QCOMPARE(formatFixed(::dishGain(2400, 1).gainDb, 2), QString("25,41"));
        QCOMPARE(::dishGain(999, 1).verdict, Verdict::TooSmall);
        QCOMPARE(::dishGain(10000, 0).verdict, Verdict::MissingData);
    }

    // From 28800 / f cm: the can 0.7 of it, the probe 0.26 from the closed end and 0.22 long.
    void canFeedArithmetic() {
        // 28800 / 2400 = 12 cm, so the can is 0.7 × 12 = 8,4, the probe distance 0.26 × 12 = 3,12
        // and the probe length 0.22 × 12 = 2,64. 999 MHz is TooSmall, the same lower bound as the
        // dish gain.
        const CanFeed c = ::canFeed(2400);
        QCOMPARE(c.verdict, Verdict::Computed);
        QCOMPARE(formatFixed(c.diameterCm, 1), QString("8,4"));
        QCOMPARE(formatFixed(c.probeDistanceCm, 2), QString("3,12"));
        QCOMPARE(formatSizePlain(c.probeLengthCm, 2), QString("2,64"));
        QCOMPARE(::canFeed(999).verdict, Verdict::TooSmall);
    }

    // The values fit the parabola focus D² / (16 × depth): 100² / 240 = 41.67, shown 41,7 cm, and
    // 60² / 160 = 22,5 cm. A zero depth, a negative diameter, two negatives and a zero diameter
    // with a negative depth are all missing data.
    void dishFocus() {
        QCOMPARE(formatSizePlain(::dishFocus(100, 15).focusCm, 1), QString("41,7"));
        QCOMPARE(formatSizePlain(::dishFocus(60, 10).focusCm, 1), QString("22,5"));
        for (const auto &[d, p] : {std::pair{60.0, 0.0}, {-60.0, 10.0}, {-1000.0, -1.0}, {0.0, -1.0}})
            QCOMPARE(::dishFocus(d, p).verdict, Verdict::MissingData);

        // lblfuoco stays hidden until a result exists. lblf carries the same 41,7 cm alone and is
        // shown with it.
        whileModal("frmfuoco", [](Form *w) {
            QVERIFY(control<QLabel>(w, "lblfuoco")->isHidden());
            type(w, "txtdiametro", "100");
            type(w, "txtprofondita", "15");
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblfuoco"), QString("IL PUNTO FOCALE E' A CIRCA 41,7 cm."));
            QCOMPARE(labelText(w, "lblf"), QString("41,7 cm."));
            QVERIFY(!control<QLabel>(w, "lblf")->isHidden());
        });
    }

    // Clicking with the frequency still empty gives the FREQUENZA TROPPO BASSA warning, not
    // missing data, and leaves lbldiametro hidden. The diameter and depth labels both show 0.7 of
    // 28800 / f (at 1296 MHz, 22.22 × 0.7 = 15,6), followed by " cm.circa " with its trailing
    // space.
    void canFeed() {
        AlertRecorder alerts;
        whileModal("frmbarattolo", [&alerts](Form *w) {
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("FREQUENZA TROPPO BASSA"));
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI AVVISO"));
            QVERIFY(control<QLabel>(w, "lbldiametro")->isHidden());
            const struct {
                const char *f, *can, *s, *h;
            } rows[] = {{"2400", "8,4", "3,12", "2,64"},
                        {"1296", "15,6", "5,78", "4,89"},
                        {"1000", "20,2", "7,49", "6,34"}};
            for (const auto &row : rows) {
                type(w, "txtfrequenza", row.f);
                click(w, "cmdcalcola");
                QCOMPARE(labelText(w, "lbldiametro"), QString(row.can) + " cm.circa ");
                QCOMPARE(labelText(w, "lblprofondita"), QString(row.can) + " cm.circa ");
                QCOMPARE(labelText(w, "lbls"), QString(row.s) + " cm.");
                QCOMPARE(labelText(w, "lblh"), QString(row.h) + " cm.");
            }
            QVERIFY(!control<QLabel>(w, "lblprofondita")->isHidden());
        });
    }

    // Every refusal of the dish windows, each from a window opened afresh and
    // taken through the steps before it: two negatives are missing data, as
    // one is, and a focus or a can smaller than any part is no design, the
    // cursor in the field that gave it; a refusal keeps the last results.
    void dishRefusals_data() {
        // An empty diameter with 999 MHz is missing data rather than too low, and the gain and
        // beam labels are already empty because the edit cleared them. With a diameter typed, 999
        // MHz gets the warning titled AVVERTIMENTO. The focus and can windows refuse 1e-300 and
        // 1e300 as impossible and keep 41,7 cm, 3,12 cm and 2,64 cm.
        const char *error = "MESSAGGIO DI ERRORE",
                   *focalKept = "lblfuoco=IL PUNTO FOCALE E' A CIRCA 41,7 cm.";
        refusalRows({
            {"frmparaboliche",
             "txtfrequenza=1000;txtdiametro=2;cmdcalcola;txtdiametro=;txtfrequenza=999;cmdcalcola",
             "MANCANO DATI", error, "txtfrequenza", "lblguadagno=|lblgradi="},
            {"frmparaboliche", STEPS_DISH_LOW "txtdiametro=1;cmdcalcola", "FREQUENZA TROPPO BASSA",
             "AVVERTIMENTO", "txtfrequenza", ""},
            {"frmparaboliche",
             STEPS_DISH_LOW "txtdiametro=1;cmdcalcola;txtfrequenza=-10000;txtdiametro=-1.2;cmdcalcola",
             "MANCANO DATI", error, "txtfrequenza", "lblguadagno="},
            {"frmfuoco", "txtdiametro=100;txtprofondita=15;cmdcalcola;txtdiametro=1e-300;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", error, "txtdiametro",
             "lblf=41,7 cm.|lblfuoco=IL PUNTO FOCALE E' A CIRCA 41,7 cm."},
            {"frmbarattolo", "txtfrequenza=2400;cmdcalcola;txtfrequenza=1e300;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", error, "txtfrequenza", "lbls=3,12 cm.|lblh=2,64 cm."},
            {"frmfuoco", STEPS_FOCUS "txtdiametro=100;txtprofondita=;cmdcalcola", "MANCANO DATI", error,
             "txtdiametro", "lblf=41,7 cm."},
            {"frmfuoco",
             STEPS_FOCUS
             "txtdiametro=100;txtprofondita=;cmdcalcola;txtdiametro=-1000;txtprofondita=-1;cmdcalcola",
             "MANCANO DATI", error, "txtdiametro", focalKept},
        });
    }
    // checkRefusal plays the current row, opening its window afresh.
    void dishRefusals() { checkRefusal(); }

    // Here the fourth column names only the label whose text must show whole. The discone row has
    // no click because that window updates as it is typed.
    void longResults_data() {
        const char *rows[][4] = {
            {"helix at 430 MHz, 6 turns", "frmantelicoidale", "txtfrequenza=430;txtspire=6;cmdcalcola",
             "lbldd1"},
            {"helix at 1500 MHz, 22 turns", "frmantelicoidale", "txtfrequenza=1500;txtspire=22;cmdcalcola",
             "lblds1"},
            {"discone at 0.01 MHz", "frmantdiscone", "txtfrequenza=0.01", "lbllato"},
            {"dish of 1 mm at 1000 MHz", "frmparaboliche", "txtfrequenza=1000;txtdiametro=0.001;cmdcalcola",
             "lblgradi"},
            // Near the largest dish whose beam still shows a width at 3000 MHz.
            {"dish of 100 m at 3000 MHz", "frmparaboliche", "txtfrequenza=3000;txtdiametro=100;cmdcalcola",
             "lblguadagno"},
            {"focus of a 10 km dish 1 mm deep", "frmfuoco",
             "txtdiametro=1000000;txtprofondita=0.1;cmdcalcola", "lblf"},
            {"can feed at 1000 MHz", "frmbarattolo", "txtfrequenza=1000;cmdcalcola", "lbldiametro"},
        };
        extremeRows(rows);
    }
    // The longest results typed values give, each shown whole.
    void longResults() { checkExtremeRow(); }

    // Slips a user makes every day (kHz typed for MHz, metres for
    // centimetres) give sizes below the last decimal: they show their first
    // two digits, with no message, never 0.
    void dishSmallValuesShown_data() {
        // These follow the dish and can arithmetic above. At 1 THz a 1 m dish gives 70.7 × 0.0003
        // = 0,021 degrees, and a 10 km dish at 3000 MHz gives 70.7 × 0.1 / 10000 = 0,00071. The
        // can at 2400 GHz is 0.7 × 28800 / 2400000 = 0,0084 cm, and the discone gap at 1 THz is
        // 0.084 × 7500 / 1000000 = 0,00063 cm.
        const char *rows[][4] = {
            {"dish at 1 THz", "frmparaboliche", "txtfrequenza=1000000;txtdiametro=1;cmdcalcola",
             "lblgradi=L'ANGOLO D'IRRADIAZIONE E'  0,021 GRADI"},
            {"dish of 10 km", "frmparaboliche", "txtfrequenza=3000;txtdiametro=10000;cmdcalcola",
             "lblgradi=L'ANGOLO D'IRRADIAZIONE E'  0,00071 GRADI"},
            {"focus of a 1 cm dish 15 cm deep", "frmfuoco", "txtdiametro=1;txtprofondita=15;cmdcalcola",
             "lblf=0,0042 cm."},
            {"can feed at 2400 GHz", "frmbarattolo", "txtfrequenza=2400000;cmdcalcola",
             "lbldiametro=0,0084 cm.circa "},
            {"probe at 2400 GHz", "frmbarattolo", "txtfrequenza=2400000;cmdcalcola", "lbls=0,0031 cm."},
            {"discone at 1 THz", "frmantdiscone", "txtfrequenza=1000000", "lblspaziatura=0,00063 cm"},
        };
        extremeRows(rows);
    }
    // checkExtremeRow plays the current row's steps and compares its label=text.
    void dishSmallValuesShown() { checkExtremeRow(); }

    // Absurd values whose sizes are smaller than any part: an impossible
    // calculation, never a 0 among the results.
    void dishSlipsShowNoZero_data() {
        // The focus and can rows repeat inputs that dishRefusals_data refuses as impossible
        // calculations. Here they are checked only for a 0 among the results.
        static const char *rows[][3] = {
            {"frmparaboliche", "txtfrequenza=1e300;txtdiametro=1;cmdcalcola", ""},
            {"frmfuoco", "txtdiametro=1e-300;txtprofondita=15;cmdcalcola", ""},
            {"frmbarattolo", "txtfrequenza=1e300;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    // checkNoZeroShown plays the current row.
    void dishSlipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestHelixDish)
#include "tst_helixdish.moc"
