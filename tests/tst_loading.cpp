// Loads for short radiators: top hat, tapped base coil, linear loading, linear trap.
#include "antennachecks.h"
#include "antennas/calc/loading.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

namespace {
using screen::inked;

bool inkedPx(const QImage &ink, QPoint joint, int dx, int dy) {
    const QPoint p = QPoint(px(joint.x()), px(joint.y())) + QPoint(dx, dy);
    return ink.rect().contains(p) && qAlpha(ink.pixel(p)) > 0;
}
// The label's middle, in pixels of the window.
QPoint middleOf(Form *w, const char *label) {
    return child(w, label)->geometry().center();
}
} // namespace

// The top hat and the tapped coil computed once, so that a refusal is seen to
// keep the results.
#define HAT_COMPUTED "txtfrequenza=7.05;txtdiametro=3;txtlunghezza=5;cmdcalcola;"
#define TAP_COMPUTED                                                                                         \
    "txtf=7.05;txtdiambobina=50;txtlungantenna=5;txtdiamant=30;txtlungL1=10;txtlungL2=60;cmdcalcola;"

class TestLoading : public WindowTestCase {
    Q_OBJECT

    Form *filled(const QString &window, const QStringList &names, const QStringList &values) {
        auto *w = openForm<Form>(window);
        for (int i = 0; i < names.size(); ++i)
            type(w, names[i], values.value(i));
        return w;
    }
    const QStringList hatFields{"txtfrequenza", "txtdiametro", "txtlunghezza"};
    const QStringList tapFields{"txtf",       "txtdiambobina", "txtlungantenna",
                                "txtdiamant", "txtlungL1",     "txtlungL2"};

  private slots:
    // The hints of the antenna windows' input rows: on the prompt, on the
    // field, or on both, as each window has them.
    void inputRowTips_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        QTest::newRow("EH coil length prompt") << "frmEH"
                                               << "Label14"
                                               << "lunghezza presumibile singola bobina";
        QTest::newRow("EH coil length field") << "frmEH"
                                              << "txtlbobina"
                                              << "assegna lunghezza alla bobina";
        QTest::newRow("EH STAR ratio prompt") << "frmEHstar"
                                              << "Label14"
                                              << "normalmente da 5 a 12";
        QTest::newRow("EH STAR spacing field") << "frmEHstar"
                                               << "txtspaziatura"
                                               << "MISURATO DA CRESTA A CRESTA";
        QTest::newRow("tapped coil frequency prompt") << "frmcaricoauto"
                                                      << "lblf"
                                                      << "per frequenze H F";
        QTest::newRow("tapped coil frequency field") << "frmcaricoauto"
                                                     << "txtf"
                                                     << "";
        QTest::newRow("base-loaded coil length prompt") << "frmAntAcc"
                                                        << "Label1"
                                                        << "è preferibile sia più lunga del diametro";
        QTest::newRow("helix turns field") << "frmantelicoidale"
                                           << "txtspire"
                                           << "da 6 a 22 spire";
        QTest::newRow("loop tube prompt") << "frmloop"
                                          << "lblsezione"
                                          << "sezione del tubo del loop";
        QTest::newRow("loop tube field") << "frmloop"
                                         << "txtsezione"
                                         << "sezione del tubo del loop";
        QTest::newRow("loop size field") << "frmloop"
                                         << "txtdiametro"
                                         << "";
    }
    void inputRowTips() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, tip);
        QCOMPARE(child(reopen(window), control)->toolTip(), tip);
    }

    // --- top hat ---

    void topHat_data() {
        QTest::addColumn<QStringList>("inputs");  // frequency, diameter, length
        QTest::addColumn<QStringList>("numbers"); // degrees, radiation, impedance, reactance, pF, hat
        QTest::newRow("7.05 MHz") << QStringList{"7.05", "3", "5"}
                                  << QStringList{"42", "5,7", "330", "300", "75,2", "212"};
        QTest::newRow("3.65 MHz") << QStringList{"3.65", "5", "8"}
                                  << QStringList{"35", "3,9", "328", "230", "190", "536"};
        QTest::newRow("14.2 MHz") << QStringList{"14.2", "2", "3"}
                                  << QStringList{"51", "8,4", "324", "402", "27,9", "79"};
        // The radiation resistance of so short a radiator is a fraction of an
        // ohm: shown with its first two digits, not as 0.
        QTest::newRow("1.8 MHz") << QStringList{"1.8", "3", "2"}
                                 << QStringList{"4,3", "0,060", "275", "21", "4256", "12011"};
        // A hat wider than 327 m is held in 32 bits.
        QTest::newRow("1.8 MHz, half a metre")
            << QStringList{"1.8", "3", "0.5"} << QStringList{"1,1", "0,0037", "192", "3,6", "24441", "68979"};
    }
    void topHat() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, numbers);
        AlertRecorder alerts;
        Form *w = filled("frmcappello", hatFields, inputs);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, (QStringList{"lblgradi=CORRISPONDE A GRADI ELETTRICI : " + numbers[0],
                                     "lblresradiazione=RESISTENZA DI RADIAZIONE Ohm : " + numbers[1],
                                     "lblimpedenza=IMPEDENZA DEL RADIATORE Ohm : " + numbers[2],
                                     "lblreattanza=REATTANZA CAPACITIVA Ohm : " + numbers[3],
                                     "lblcapacita=CAPACITA' RICHIESTA in pF : " + numbers[4],
                                     "lbldiamcappello=DIAMETRO DEL CAPPELLO in cm. : " + numbers[5],
                                     "lblc=" + numbers[4] + " pF"}));
    }

    // Nothing half written: the earlier results all stay.
    void topHatRefusals_data() {
        const char *kept = "lblgradi=CORRISPONDE A GRADI ELETTRICI : 42|lblc=75,2 pF|"
                           "lbldiamcappello=DIAMETRO DEL CAPPELLO in cm. : 212";
        refusalRows({
            {"frmcappello", HAT_COMPUTED "txtfrequenza=7.2;txtlunghezza=10;cmdcalcola",
             "L'ANTENNA NON RICHIEDE CARICO", advice, "txtlunghezza", kept},
            {"frmcappello", HAT_COMPUTED "txtdiametro=;cmdcalcola", missing, error, "txtlunghezza", kept},
            {"frmcappello", HAT_COMPUTED "txtfrequenza=-7.05;txtdiametro=-3;cmdcalcola", missing, error,
             "txtlunghezza", kept},
            // Shorter than its diameter; a capacitance beyond 16 bits: the
            // radiator's length is the measure to mend.
            {"frmcappello", HAT_COMPUTED "txtlunghezza=0.01;cmdcalcola", impossible, error, "txtlunghezza",
             kept},
            {"frmcappello", HAT_COMPUTED "txtfrequenza=1.8;txtlunghezza=0.1;cmdcalcola", impossible, error,
             "txtlunghezza", kept},
        });
    }
    void topHatRefusals() { checkRefusal(); }

    // The radiator is fed at its foot, between it and ground, as the other
    // verticals are: on its axis between the cable's two terminals there is
    // no ink, each terminal's lead reaches the axis, and the return goes on
    // down to the ground symbol.
    void topHatFedBetweenRadiatorAndGround() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmcappello"));
        constexpr int x = 8160, foot = 4200, feedReturn = 4380, terminals = x - 480;
        for (int y = foot + 45; y <= feedReturn - 45; y += 15)
            QVERIFY2(!inked(ink, x, y), qPrintable(QString::number(y)));
        for (const int y : {foot, feedReturn}) {
            QVERIFY(inked(ink, terminals - 45, y));
            QVERIFY(!inked(ink, terminals, y));
            QVERIFY(inked(ink, x - 60, y));
        }
        QVERIFY(inked(ink, x, (foot + 1200) / 2));
        QVERIFY(inked(ink, x, feedReturn + 90));
    }

    // The hat's spokes join the radiator at the hub, dotted, and end on the
    // ring: nothing runs on past it.
    void topHatSpokesEndOnTheRing() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmcappello"));
        constexpr int x = 8160, hub = 1200;
        QVERIFY(dottedThick(ink, {x, hub}));
        for (const QPoint beyond :
             {QPoint(7320, 900), QPoint(9000, 1500), QPoint(7320, 1500), QPoint(9000, 900)})
            QVERIFY2(!inked(ink, beyond.x(), beyond.y()), qPrintable(QString::number(beyond.x())));
        QVERIFY(inked(ink, x + 344, hub + 123)); // half way out along a slanting spoke
    }

    void topHatWarns() {
        auto *w = openForm<Form>("frmcappello");
        QCOMPARE(modalOpenedBy(w, "cmdavviso"), QString("frmavvertenza"));
    }

    // --- tapped base coil ---

    void tappedCoil_data() {
        QTest::addColumn<QStringList>(
            "inputs"); // frequency, coil diameter, length, radiator diameter, l1, l2
        QTest::addColumn<QString>("turns1");
        QTest::addColumn<QString>("turns2");
        QTest::newRow("7.05 MHz") << QStringList{"7.05", "50", "5", "30", "10", "60"} << "3,9"
                                  << "16,5";
        // A whole number of turns with decimals: read back as a number for L1,
        // its tenths kept below 10; the mask's text for L2.
        QTest::newRow("14.2 MHz") << QStringList{"14.2", "40", "2", "20", "8", "40"} << "3,0"
                                  << "13,5";
        QTest::newRow("3.65 MHz") << QStringList{"3.65", "60", "10", "40", "15", "100"} << "5,1"
                                  << "24,";
    }
    void tappedCoil() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, turns1);
        QFETCH(QString, turns2);
        AlertRecorder alerts;
        Form *w = filled("frmcaricoauto", tapFields, inputs);
        QVERIFY(child(w, "lblnotaspire")->isHidden());
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblspireL1"), "LA BOBINA L 1 E' FORMATA DA :   " + turns1 + " SPIRE IN ARIA");
        QCOMPARE(labelText(w, "lblspire2"), "LA BOBINA L2  E' FORMATA DA : " + turns2 + " SPIRE IN ARIA");
        QVERIFY(!child(w, "lblnotaspire")->isHidden());
    }

    // A radiator of a quarter wave or more, or so near it that its reactance
    // is no more than the tap's 50 ohm (the whole coil would be smaller than
    // its tap section), is refused before anything looks at the coil; then
    // an empty or negative field is missing data with the cursor in it (the
    // first on the screen), and a coil that cannot be built sends the cursor
    // to the size to mend.
    void tappedCoilRefusals_data() {
        const char *kept = "lblspireL1=LA BOBINA L 1 E' FORMATA DA :   3,9 SPIRE IN ARIA|"
                           "lblspire2=LA BOBINA L2  E' FORMATA DA : 16,5 SPIRE IN ARIA";
        const char *tooLong = "RADIATORE TROPPO LUNGO";
        refusalRows({
            {"frmcaricoauto", TAP_COMPUTED "txtlungantenna=10.5;cmdcalcola", tooLong, advice,
             "txtlungantenna", kept},
            {"frmcaricoauto", "txtf=7.2;txtlungantenna=10;cmdcalcola", tooLong, advice, "txtlungantenna",
             "lblspireL1="},
            {"frmcaricoauto", TAP_COMPUTED "txtf=7.2;txtlungantenna=10;txtlungL1=;txtlungL2=-60;cmdcalcola",
             tooLong, advice, "txtlungantenna", kept},
            // Short of the quarter wave (10,21 m), yet the whole coil would
            // be 0,54 microhenry against the tap's 1,13.
            {"frmcaricoauto", TAP_COMPUTED "txtlungantenna=10.2;cmdcalcola", tooLong, advice,
             "txtlungantenna", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungantenna=10;cmdcalcola", tooLong, advice, "txtlungantenna",
             kept},
            {"frmcaricoauto", "txtf=;txtlungantenna=10;cmdcalcola", missing, error, "txtf", "lblspireL1="},
            {"frmcaricoauto", TAP_COMPUTED "txtf=;cmdcalcola", missing, error, "txtf", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtdiambobina=;cmdcalcola", missing, error, "txtdiambobina",
             kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungantenna=;cmdcalcola", missing, error, "txtlungantenna",
             kept},
            {"frmcaricoauto", TAP_COMPUTED "txtdiamant=;cmdcalcola", missing, error, "txtdiamant", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungL1=;cmdcalcola", missing, error, "txtlungL1", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungL2=;cmdcalcola", missing, error, "txtlungL2", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtdiambobina=-50;cmdcalcola", missing, error, "txtdiambobina",
             kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungL2=;txtdiamant=-30;cmdcalcola", missing, error,
             "txtdiamant", kept},
            // A radiator too thick for its length; a coil of less than a turn;
            // a whole coil no longer than its tap section.
            {"frmcaricoauto", TAP_COMPUTED "txtdiamant=9000;cmdcalcola", impossible, error, "txtdiamant",
             kept},
            {"frmcaricoauto", TAP_COMPUTED "txtdiambobina=5000;cmdcalcola", impossible, error,
             "txtdiambobina", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungL2=10;cmdcalcola", impossible, error, "txtlungL2", kept},
            {"frmcaricoauto", TAP_COMPUTED "txtlungL1=80;cmdcalcola", impossible, error, "txtlungL2", kept},
        });
    }
    void tappedCoilRefusals() { checkRefusal(); }

    // L 2 is the whole coil, from its grounded end up to the radiator, and
    // L 1 the part from the grounded end to the tap: each dimension spans
    // its own and stands beside its name. The cable meets the coil at the
    // tap, a joint of three leads with its dot.
    void tappedCoilDrawnAsComputed() {
        auto *w = openForm<Form>("frmcaricoauto");
        const QImage ink = screen::drawingsAlone(w);
        constexpr int x = 8160, coilTop = 1920, tap = 2760, coilBottom = 3480, whole = x + 240,
                      section = x + 600;
        for (const int y : {coilTop + 90, tap - 120, tap, tap + 120, coilBottom - 90})
            QVERIFY2(inked(ink, whole, y), qPrintable(QString("L 2 at %1").arg(y)));
        for (const int y : {tap + 90, coilBottom - 90})
            QVERIFY2(inked(ink, section, y), qPrintable(QString("L 1 at %1").arg(y)));
        for (const int y : {coilTop + 90, tap - 120})
            QVERIFY2(!inked(ink, section, y), qPrintable(QString("L 1 above the tap at %1").arg(y)));
        const QPoint l2 = middleOf(w, "lblL2"), l1 = middleOf(w, "lblL1");
        QVERIFY(l2.x() > px(whole) && l2.x() < px(section) && l2.y() > px(coilTop) && l2.y() < px(tap));
        QVERIFY(l1.x() > px(section) && l1.y() > px(tap) && l1.y() < px(coilBottom));
        // The dot stands out on the side away from the cable, where no lead runs.
        QVERIFY(inkedPx(ink, {x, tap}, 2, 2) && inkedPx(ink, {x, tap}, 2, -2));
    }

    // The cable has both its conductors: the hot terminal's lead to the tap,
    // and a return terminal below it whose lead goes down to ground.
    void tappedCoilFeedHasItsReturn() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmcaricoauto"));
        constexpr int terminals = 6600, tap = 2760, feedReturn = tap + 180;
        for (const int y : {tap, feedReturn}) {
            QVERIFY2(inked(ink, terminals - 45, y), qPrintable(QString::number(y)));
            QVERIFY2(!inked(ink, terminals, y), qPrintable(QString::number(y)));
        }
        QVERIFY(inked(ink, terminals + 300, tap));
        QVERIFY(!inked(ink, terminals + 300, feedReturn)); // the return does not run on to the coil
        QVERIFY(inked(ink, terminals, feedReturn + 90));
        QVERIFY(inked(ink, terminals - 150, feedReturn + 120) &&
                inked(ink, terminals + 150, feedReturn + 120));
    }

    void tappedCoilWarns() {
        auto *w = openForm<Form>("frmcaricoauto");
        QCOMPARE(modalOpenedBy(w, "cmdavvertenza"), QString("frmavvertenza"));
    }

    void tappedCoilWorkedNumbers_data() {
        workedColumns();
        const TappedBaseCoil c = tappedBaseCoil(7.05, 5, 30, 50, 10, 60);
        QTest::newRow("turns of L 1") << c.turns1 << 3.9 << 1e-9;
        QTest::newRow("turns of L 2") << c.turns2 << 16.5 << 0.05;
        QTest::newRow("degrees") << c.degrees << 42.3 << 1e-9;
    }
    void tappedCoilWorkedNumbers() { checkWorked(); }

    // Wherever the window computes, from the shortest radiator to the
    // quarter wave, the whole coil is larger than its tap section and holds
    // more turns; the radiators it refuses lie at the top, too long.
    void tappedCoilWholeCoilAboveItsTap() {
        for (const double mhz : {1.8, 7.05, 14.2, 29.0}) {
            const double quarter = 72 / mhz;
            bool refusedBelow = false;
            int computed = 0;
            for (double h = quarter / 50; h < quarter * 1.01; h += quarter / 500) {
                const TappedBaseCoil c = tappedBaseCoil(mhz, h, 30, 50, 10, 60);
                const QString at = QString("%1 m at %2 MHz").arg(h).arg(mhz);
                if (c.verdict == Verdict::Computed) {
                    QVERIFY2(!refusedBelow, qPrintable(at));
                    QVERIFY2(c.reactance > 50 && c.coilMicrohenries > c.tapMicrohenries, qPrintable(at));
                    QVERIFY2(c.turns2 > c.turns1, qPrintable(at));
                    ++computed;
                } else {
                    QCOMPARE(c.verdict, Verdict::OutOfRange);
                    QVERIFY(c.at == TappedBaseCoil::Input::Length);
                    refusedBelow = true;
                }
            }
            QVERIFY(computed > 100 && refusedBelow);
        }
    }

    // --- linear loading ---

    void linearLoading_data() {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("arm");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("7.05 MHz") << "7.05"
                                  << "7"
                                  << QStringList{
                                         "lblplung=IL BRACCIO RISULTA RIDOTTO DA 10,21 mt A 7 mt PARI AL "
                                         "68,5 % - CORRISPONDE A 59,2 GRADI",
                                         "lblaccorciamento=L'ACCORCIAMENTO E'  DI 3,21 mt. PARI AL 31,5 %",
                                         "lblcarico=IL CARICO LINEARE E' LUNGO mt. 3,86 CIRCA - LA DISTANZA "
                                         "DAL RADIATORE NON E' CRITICA",
                                         "lbll=7 mt",
                                         "lbllc=3,86 mt",
                                         "lbld=10 cm."};
        QTest::newRow("14.2 MHz") << "14.2"
                                  << "3.5"
                                  << QStringList{
                                         "lblplung=IL BRACCIO RISULTA RIDOTTO DA 5,07 mt A 3,5 mt PARI AL "
                                         "69,0 % - CORRISPONDE A 59,6 GRADI",
                                         "lblaccorciamento=L'ACCORCIAMENTO E'  DI 1,57 mt. PARI AL 31,0 %",
                                         "lbllc=1,88 mt", "lbld=10 cm."};
        QTest::newRow("3.65 MHz") << "3.65"
                                  << "14"
                                  << QStringList{
                                         "lblplung=IL BRACCIO RISULTA RIDOTTO DA 19,73 mt A 14 mt PARI AL "
                                         "71,0 % - CORRISPONDE A 61,3 GRADI",
                                         "lblaccorciamento=L'ACCORCIAMENTO E'  DI 5,73 mt. PARI AL 29,0 %",
                                         "lbllc=6,87 mt", "lbld=9,7 cm."};
    }
    void linearLoading() {
        QFETCH(QString, mhz);
        QFETCH(QString, arm);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        Form *w = filled("frmcaricolineare", {"txtfrequenza", "txtlunghezzabraccio"}, {mhz, arm});
        QCOMPARE(labelText(w, "lbll"), QString("braccio"));
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
        // Either input hides all six until the next computation.
        for (const char *input : {"txtfrequenza", "txtlunghezzabraccio"}) {
            click(w, "cmdcalcola");
            type(w, input, "1");
            for (const char *l : {"lbll", "lbllc", "lbld", "lblplung", "lblaccorciamento", "lblcarico"})
                QVERIFY2(child(w, l)->isHidden(), l);
            type(w, "txtfrequenza", mhz);
            type(w, "txtlunghezzabraccio", arm);
        }
    }

    // The loading wire is joined to the arm's far end and folded back
    // beside it at its spacing from the radiator: nothing beyond the arm's
    // end, the wire under the arm's outer part, and the spacing measured
    // from the radiator to the wire.
    void linearLoadingFoldedBackAlongTheArm() {
        auto *w = openForm<Form>("frmcaricolineare");
        const QImage ink = screen::drawingsAlone(w);
        constexpr int y = 2400, end = 8760, back = 4440, spacing = y + 360;
        for (int x = end + 60; x <= end + 300; x += 15)
            QVERIFY2(!inked(ink, x, y) && !inked(ink, x, spacing), qPrintable(QString::number(x)));
        QVERIFY(inked(ink, end, (y + spacing) / 2));
        for (const int x : {back + 60, (back + end) / 2, end - 60})
            QVERIFY2(inked(ink, x, spacing), qPrintable(QString::number(x)));
        QVERIFY(!inked(ink, back - 120, spacing));
        QVERIFY(inked(ink, end + 360, (y + spacing) / 2));
        const QPoint d = middleOf(w, "lbld");
        QVERIFY(d.x() > px(end + 360) && d.y() > px(y) && d.y() < px(spacing + 120));
    }

    void linearLoadingRefusals_data() {
        const char *range = "BRACCIO TROPPO LUNGO O TROPPO CORTO";
        refusalRows({
            {"frmcaricolineare", "txtfrequenza=7.05;txtlunghezzabraccio=6.4;cmdcalcola", range, error,
             "txtlunghezzabraccio", "lblcarico="},
            // Below 90 degrees yet longer than the quarter wave: nothing to load.
            {"frmcaricolineare", "txtfrequenza=7.05;txtlunghezzabraccio=10.5;cmdcalcola", range, error,
             "txtlunghezzabraccio", "lblcarico="},
            {"frmcaricolineare", "txtfrequenza=;txtlunghezzabraccio=7;cmdcalcola", missing, error,
             "txtlunghezzabraccio", "lblcarico="},
            {"frmcaricolineare", "txtfrequenza=-7.05;txtlunghezzabraccio=-10.5;cmdcalcola", missing, error,
             "txtlunghezzabraccio", "lblcarico="},
        });
    }
    void linearLoadingRefusals() { checkRefusal(); }

    void linearLoadingLimits() {
        // 55 and 90 degrees are both accepted where the arm is shorter than the quarter wave.
        QCOMPARE(::linearLoading(7.05, 55 / (7.05 * 1.2)).verdict, Verdict::Computed);
        QCOMPARE(::linearLoading(7.05, 54.9 / (7.05 * 1.2)).verdict, Verdict::OutOfRange);
        QCOMPARE(::linearLoading(7.05, 10.2).verdict, Verdict::Computed);
        QCOMPARE(::linearLoading(7.05, 72 / 7.05).verdict, Verdict::OutOfRange);
    }

    // --- linear trap ---

    void linearTrap_data() {
        QTest::addColumn<QString>("f1");
        QTest::addColumn<QString>("f2");
        QTest::addColumn<QStringList>("numbers"); // first, second, trap, capacitance
        QTest::newRow("20 and 40 m") << "14.15"
                                     << "7.05" << QStringList{"5,09", "3,39", "75,7", "106"};
        QTest::newRow("10 and 15 m") << "28.5"
                                     << "21.2" << QStringList{"2,53", "0,29", "37,6", "52,7"};
        QTest::newRow("40 and 80 m") << "7.05"
                                     << "3.65" << QStringList{"10,21", "6,16", "152,0", "213"};
    }
    void linearTrap() {
        QFETCH(QString, f1);
        QFETCH(QString, f2);
        QFETCH(QStringList, numbers);
        AlertRecorder alerts;
        Form *w = filled("frmtrappolalineare", {"txtf1", "txtf2"}, {f1, f2});
        for (const char *l : {"lbla", "lblb", "lblll", "lbls", "lbldistanza"})
            QVERIFY2(child(w, l)->isHidden(), l);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, (QStringList{"lbllambda1=IL PRIMO TRATTO E' LUNGO CIRCA mt.  " + numbers[0],
                                     "lbllambda2=IL SECONDO TRATTO E' LUNGO CIRCA mt.  " + numbers[1],
                                     "lbll=LA TRAPPOLA E'  LUNGA CIRCA cm.  " + numbers[2],
                                     "lblc=LA CAPACITA'  COASSIALE E' CIRCA pF " + numbers[3],
                                     "lbla=" + numbers[0] + " mt.", "lblb=" + numbers[1] + " mt.",
                                     "lblll=" + numbers[2] + " cm.", "lbls=5 cm."}));
        // An edit hides seven; the spacing and the construction note stay.
        type(w, "txtf2", "7");
        for (const char *l : {"lbllambda1", "lbllambda2", "lblc", "lbla", "lbll", "lblll", "lblb"})
            QVERIFY2(child(w, l)->isHidden(), l);
        QVERIFY(!child(w, "lbls")->isHidden());
        QVERIFY(!child(w, "lbldistanza")->isHidden());
    }

    // The trap's wire leaves the radiator at a joint of three leads, dotted:
    // below the radiator, where no lead runs, the dot shows.
    void linearTrapJointDotted() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtrappolalineare"));
        constexpr QPoint joint(4560, 2520);
        QVERIFY(inkedPx(ink, joint, -2, 3) && inkedPx(ink, joint, 2, 3));
        QVERIFY(!inkedPx(ink, {joint.x() + 300, joint.y()}, 0, 3));
    }

    // The trap is a loop: the radiator runs on unbroken under the coaxial
    // capacitor, whose lead joins the linear element's end back to it at a
    // dotted joint. Broken there, the element and the capacitor would stand
    // in series and pass the current the trap must stop.
    void linearTrapLoopClosesOnTheRadiator() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtrappolalineare"));
        constexpr int y = 2520, trapEnd = 6360;
        for (int x = trapEnd - 300; x <= trapEnd + 300; x += 15)
            QVERIFY2(inked(ink, x, y), qPrintable(QString::number(x)));
        QVERIFY(screen::dotted(ink, {trapEnd, y})); // the capacitor's lead meets the radiator
        QVERIFY(inked(ink, trapEnd, y - 60));       // the lead itself
        QVERIFY(inked(ink, trapEnd, y - 270));      // the linear element's end on the capacitor
    }

    // Both linear windows feed their arm from the kit's coaxial socket: the
    // arm leaves the centre pin across the ring, and nothing joins the pin
    // to the ring on the other sides.
    void linearArmOnTheSocketPin_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("y");
        QTest::newRow("linear loading") << "frmcaricolineare" << 2400;
        QTest::newRow("linear trap") << "frmtrappolalineare" << 2520;
    }
    void linearArmOnTheSocketPin() {
        QFETCH(QString, window);
        QFETCH(int, y);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        constexpr int x = 720;
        QVERIFY(inked(ink, x, y));                                 // the pin
        QVERIFY(inked(ink, x - Schematic::CoaxShellRadius, y));    // the ring
        QVERIFY(inked(ink, x, y + Schematic::CoaxShellRadius));    // the ring
        QVERIFY(inked(ink, x + 110, y) && inked(ink, x + 300, y)); // the arm's lead
        QVERIFY(!inked(ink, x - 110, y) && !inked(ink, x, y - 110) && !inked(ink, x, y + 110));
    }

    // The socket's shell goes somewhere: its lead leaves the ring's foot for
    // the ground beneath, which stands for the arm not drawn.
    void linearSocketShellToGround_data() { linearArmOnTheSocketPin_data(); }
    void linearSocketShellToGround() {
        QFETCH(QString, window);
        QFETCH(int, y);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        constexpr int x = 720, groundAt = Schematic::CoaxShellRadius + 180;
        QVERIFY(inked(ink, x, y + Schematic::CoaxShellRadius + 90)); // the shell's lead
        QVERIFY(inked(ink, x - 150, y + groundAt) && inked(ink, x + 150, y + groundAt));
    }

    // The coaxial capacitor is drawn as a capacitor: two plates across its
    // lead with nothing between them, not a box that reads as a resistor.
    void linearTrapCapacitorDrawnAsOne() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtrappolalineare"));
        constexpr int y = 2520, trapEnd = 6360, middle = y - 150;
        for (const int across : {-150, 150}) {
            QVERIFY(inked(ink, trapEnd + across, middle - 60));
            QVERIFY(inked(ink, trapEnd + across, middle + 60));
            QVERIFY(!inked(ink, trapEnd + across, middle));
        }
    }

    void linearTrapRefusals_data() {
        const char *close = "FREQUENZE TROPPO VICINE O ERRATE";
        refusalRows({
            {"frmtrappolalineare", "txtf1=8;txtf2=7.05;cmdcalcola", close, error, "txtf1", ""},
            {"frmtrappolalineare", "txtf1=7.05;txtf2=14.15;cmdcalcola", close, error, "txtf1", ""},
            // Inside the accepted band, yet the extension would be negative.
            {"frmtrappolalineare", "txtf1=8.4;txtf2=7;cmdcalcola", close, error, "txtf1", ""},
            {"frmtrappolalineare", "txtf1=14.15;txtf2=;cmdcalcola", missing, error, "txtf1", ""},
            {"frmtrappolalineare", "txtf1=-7;txtf2=-14;cmdcalcola", missing, error, "txtf1", ""},
        });
    }
    void linearTrapRefusals() {
        checkRefusal();
        QVERIFY(child(FormRegistry::instance().openInstance("frmtrappolalineare"), "lbla")->isHidden());
    }

    void linearTrapNeedsRoomForTheExtension() {
        // At 1.2 times the lower frequency the band check passes, but the
        // extension is always negative there; a little above it is not.
        QCOMPARE(::linearTrap(12, 10).verdict, Verdict::OutOfRange);
        const LinearTrap t = ::linearTrap(12.1, 10);
        QCOMPARE(t.verdict, Verdict::Computed);
        QCOMPARE(t.section2, 0.026);
        // Nearer still the extension is a few millimetres: shown, not 0.
        QCOMPARE(formatSize(::linearTrap(12.06, 10).section2, 2), QString("0,0060"));
    }

    // Values below the last decimal show their first two digits, with no
    // message: the higher frequency of a linear trap typed in kHz, a linear
    // load just short of the quarter wave, and a top hat's radiation resistance.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            {"linear trap in kHz", "frmtrappolalineare", "txtf1=14200;txtf2=7.05;cmdcalcola",
             "lbllambda1=IL PRIMO TRATTO E' LUNGO CIRCA mt.  0,0051"},
            {"linear trap, its capacitor", "frmtrappolalineare", "txtf1=14200;txtf2=7.05;cmdcalcola",
             "lblc=LA CAPACITA'  COASSIALE E' CIRCA pF 0,105"},
            {"linear load 4 mm short", "frmcaricolineare",
             "txtfrequenza=7.2;txtlunghezzabraccio=9.996;cmdcalcola",
             "lblaccorciamento=L'ACCORCIAMENTO E'  DI 0,0040 mt. PARI AL 0,040 %"},
            {"top hat of 2 m at 1.8 MHz", "frmcappello",
             "txtfrequenza=1.8;txtdiametro=3;txtlunghezza=2;cmdcalcola",
             "lblresradiazione=RESISTENZA DI RADIAZIONE Ohm : 0,060"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    // Absurd values: turns and sections smaller than any part are an
    // impossible calculation.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmcaricoauto",
             "txtf=1e300;txtlungantenna=1e-300;txtdiamant=1e-302;txtdiambobina=50;txtlungL1=10;txtlungL2=20;"
             "cmdcalcola",
             ""},
            {"frmtrappolalineare", "txtf1=1e300;txtf2=7.05;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // The fields at their plausible extremes: long results shown whole.
    void extremesShowWhole_data() {
        const char *rows[][4] = {
            {"top hat of 5 m at 0.5 MHz", "frmcappello",
             "txtfrequenza=0.5;txtdiametro=30;txtlunghezza=5;cmdcalcola", "lbldiamcappello"},
            {"tapped coil at 0.01 MHz", "frmcaricoauto",
             "txtf=0.01;txtlungantenna=1000;txtdiamant=30;txtdiambobina=500;txtlungL1=100;txtlungL2=800;"
             "cmdcalcola",
             "lblL2"},
            {"linear loading at 0.01 MHz", "frmcaricolineare",
             "txtfrequenza=0.01;txtlunghezzabraccio=6000;cmdcalcola", "lblcarico"},
            {"linear trap at 3000 and 0.01 MHz", "frmtrappolalineare", "txtf1=3000;txtf2=0.01;cmdcalcola",
             "lblb"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }
};

TEST_MAIN(TestLoading)
#include "tst_loading.moc"
