// Ground plane with gamma match, vertical capacitance, the micro vertical,
// radiation resistance and the L network for short antennas: their
// arithmetic, refusals and windows.
#include "antennachecks.h"
#include "antennas/calc/groundplane.h"
#include "antennas/calc/microvertical.h"
#include "antennas/calc/radiationresistance.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// The steps that refusal rows of a window go on from, each up to its last refusal.
#define STEPS_RAISED "txtlunghezza=10;txtdiametro=20;cmdcalcola;Option1_1;txtdistanza=5;cmdcalcola;"
#define STEPS_RAISED_EMPTY STEPS_RAISED "txtdiametro=21;txtlunghezza=;cmdcalcola;"
#define STEPS_MICRO                                                                                          \
    "txtfrequenza=14.15;txtd=20;txtdiambobina=40;txtlungbobina=60;cmccalcola;txtd=21;cmccalcola;"
#define STEPS_MICRO_THICK STEPS_MICRO "txtfrequenza=144;txtd=20;cmccalcola;"
#define STEPS_WHIP "txtlunghezza=2;txtfrequenza=14.2;cmdcalcola;"

class TestShortAntennas : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- ground plane with gamma match ---

    void groundPlane_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("radiator");
        QTest::addColumn<double>("radial");
        QTest::addColumn<double>("gamma");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("capacitor");
        QTest::newRow("145") << 145.0 << 49.0 << 50.0 << 23.8 << 5 << 30;
        QTest::newRow("28.5") << 28.5 << 252.0 << 256.0 << 121.0 << 10 << 100;
        // The variable follows about 7 pF per metre of wavelength at the
        // lowest frequency of its row.
        QTest::newRow("7.05") << 7.05 << 1022.0 << 1035.0 << 489.0 << 15 << 500;
        QTest::newRow("3.65") << 3.65 << 1975.0 << 2000.0 << 945.0 << 15 << 700;
        QTest::newRow("1.85") << 1.85 << 3897.0 << 3945.0 << 1864.0 << 15 << 2000;
        QTest::newRow("13.5 is the lower band") << 13.5 << 534.0 << 540.0 << 255.0 << 15 << 300;
        QTest::newRow("14.2") << 14.2 << 507.0 << 514.0 << 242.0 << 15 << 200;
        QTest::newRow("21.2") << 21.2 << 340.0 << 344.0 << 162.0 << 10 << 150;
        QTest::newRow("24 is the lower band") << 24.0 << 300.0 << 304.0 << 143.0 << 10 << 150;
        QTest::newRow("24.1") << 24.1 << 299.0 << 302.0 << 143.0 << 10 << 100;
        QTest::newRow("140 is the lower band") << 140.0 << 51.0 << 52.0 << 24.6 << 8 << 50;
        QTest::newRow("140.1") << 140.1 << 51.0 << 52.0 << 24.6 << 5 << 30;
        QTest::newRow("50") << 50.0 << 144.0 << 146.0 << 69.0 << 10 << 100;
        QTest::newRow("50.1") << 50.1 << 143.0 << 145.0 << 68.9 << 8 << 50;
        QTest::newRow("20") << 20.0 << 360.0 << 365.0 << 172.0 << 15 << 200;
        QTest::newRow("1000 is accepted") << 1000.0 << 7.2 << 7.3 << 3.45 << 5 << 30;
    }
    void groundPlane() {
        QFETCH(double, f);
        const GroundPlaneGamma g = groundPlaneGamma(f);
        QVERIFY(g.inRange);
        QTEST(g.radiatorCm, "radiator");
        QTEST(g.radialCm, "radial");
        QTEST(g.gammaCm, "gamma");
        QTEST(g.spacingCm, "spacing");
        QTEST(g.capacitorPf, "capacitor");
    }

    void groundPlaneRange() {
        for (double f : {1.0, 0.0, -5.0, 1000.5, 1001.0})
            QVERIFY2(!groundPlaneGamma(f).inRange, qPrintable(QString::number(f)));
        QVERIFY(groundPlaneGamma(1.01).inRange);
    }

    void groundPlaneWindow() {
        auto *w = openForm<Form>("frmgpgamma");
        QCOMPARE(w->windowTitle(), QString("GROUND PLANE CON GAMMA MATCH E BASE A TERRA"));
        QVERIFY(control<QLabel>(w, "lbletichetta")->isHidden());
        type(w, "txtf", "1");
        type(w, "txtf", "14");
        type(w, "txtf", "145");
        QCOMPARE(labelText(w, "lblstilo"), QString("LO STILO VERTICALE E' LUNGO cm. : 49"));
        QCOMPARE(labelText(w, "lblradiali"), QString("OGNI RADIALE E' LUNGO cm. : 50"));
        QCOMPARE(labelText(w, "lblgamma"), QString("IL GAMMA-MATCH E' LUNGO cm. : 23,8"));
        QCOMPARE(labelText(w, "lbldistanza"), QString("IL GAMMA - MATCH E'  DISTANTE cm. : 5,0"));
        QCOMPARE(labelText(w, "lblvariabile"), QString("IL CONDENSATORE VARIABILE E' pF : 30"));
        QVERIFY(!control<QLabel>(w, "lbletichetta")->isHidden());
        // Out of range: the results go, the note stays.
        type(w, "txtf", "1001");
        for (const char *name : {"lblstilo", "lblradiali", "lblgamma", "lbldistanza", "lblvariabile"})
            QCOMPARE(labelText(w, name), QString());
        QVERIFY(!control<QLabel>(w, "lbletichetta")->isHidden());
        QCOMPARE(w->focusWidget(), field(w, "txtf"));
        // A value too large to read, typed key by key: no message, and nothing
        // of the earlier frequency stays beside it.
        AlertRecorder alerts;
        type(w, "txtf", "145");
        field(w, "txtf")->setFocus();
        field(w, "txtf")->selectAll();
        QTest::keyClicks(field(w, "txtf"), "1e400");
        QVERIFY(alerts.alerts.empty());
        for (const char *name : {"lblstilo", "lblradiali", "lblgamma", "lbldistanza", "lblvariabile"})
            QCOMPARE(labelText(w, name), QString());
        QVERIFY(!control<QLabel>(w, "lbletichetta")->isHidden());
        // Reopening hides the note again.
        w = reopen("frmgpgamma");
        QVERIFY(control<QLabel>(w, "lbletichetta")->isHidden());
        QCOMPARE(labelText(w, "lblstilo"), QString());
    }

    // The sliding bridge joins the radiator where it runs on, and the
    // radiator meets the radials and the ground lead at its base: both
    // joints have a dot wider than the radiator.
    void groundPlaneJointsDotted() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmgpgamma"));
        for (const QPoint joint : {QPoint(7800, 2640), QPoint(7800, 4560)})
            QVERIFY2(dottedThick(ink, joint), qPrintable(QString::number(joint.y())));
    }

    // The feed has both its conductors: the hot terminal after the variable
    // capacitor, and a return terminal below it whose lead goes to ground.
    void groundPlaneFeedHasItsReturn() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmgpgamma"));
        constexpr int terminals = 9600, base = 4560, feedReturn = base + 180;
        for (const int y : {base, feedReturn}) {
            QVERIFY2(screen::inked(ink, terminals - 45, y), qPrintable(QString::number(y)));
            QVERIFY2(!screen::inked(ink, terminals, y), qPrintable(QString::number(y)));
        }
        QVERIFY(screen::inked(ink, terminals - 300, base));
        QVERIFY(!screen::inked(ink, terminals - 300, feedReturn));
        QVERIFY(screen::inked(ink, terminals, feedReturn + 90));
        QVERIFY(screen::inked(ink, terminals - 150, feedReturn + 120) &&
                screen::inked(ink, terminals + 150, feedReturn + 120));
    }

    // The coax of the radiation-resistance windows arrives at a socket with
    // both its conductors: on the dipole the pin goes up to the left arm and
    // the shell to the right one, each at a dotted joint, and no lead runs
    // into the centre insulator; on the whip the pin's lead rises beside the
    // base insulator to a dotted joint on the whip above it, not to the
    // insulator's foot, the shell goes to ground, and no line runs off to
    // the right.
    void radiationResistanceFeedHasBothConductors() {
        {
            const QImage ink = screen::drawingsAlone(openForm<Form>("frmresradiazione"));
            constexpr int y = 960, centre = 7920;
            for (const int x : {centre - 300, centre + 300}) {
                QVERIFY2(screen::dotted(ink, {x, y}), qPrintable(QString::number(x)));
                QVERIFY2(screen::inked(ink, x, y + 300), qPrintable(QString::number(x)));
            }
            QVERIFY(!screen::inked(ink, centre, y + 300));
            QVERIFY(screen::inked(ink, centre - 300, 1800));                              // the pin
            QVERIFY(screen::inked(ink, centre - 300 - Schematic::CoaxShellRadius, 1800)); // the ring
        }
        {
            const QImage ink = screen::drawingsAlone(openForm<Form>("frmresradiazionestilo"));
            constexpr int x = 7800, feed = 2760, socket = x - 600, groundAt = feed + 240, joint = 2160;
            QVERIFY(screen::inked(ink, socket + 240, feed)); // the pin's lead across
            QVERIFY(screen::inked(ink, x - 300, 2400));      // up beside the insulator
            QVERIFY(screen::dotted(ink, {x, joint}));        // to the whip above it
            QVERIFY(!screen::inked(ink, x, 2700));           // not to the insulator's foot
            QVERIFY(screen::inked(ink, socket - 150, groundAt) && screen::inked(ink, socket + 150, groundAt));
            QVERIFY(!screen::inked(ink, 9000, 2880));
        }
    }

    // The DL7PE's coax is drawn with both its conductors: the inner one on
    // the axis, the shield's tube, which is the counterpoise, either side of
    // it. At the far end the cable plugs into the transceiver's socket, the
    // inner conductor on the pin and the shield's lead on the ring.
    void microVerticalCoaxHasBothConductors() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmantDL7PE"));
        constexpr int feed = 2880, along = 8000, socket = 10320;
        QVERIFY(screen::inked(ink, along, feed));
        for (const int side : {-1, 1}) {
            QVERIFY2(screen::inked(ink, along, feed + side * 90), qPrintable(QString::number(side)));
            QVERIFY2(!screen::inked(ink, along, feed + side * 45), qPrintable(QString::number(side)));
        }
        QVERIFY(screen::inked(ink, socket, feed));                              // the pin
        QVERIFY(screen::inked(ink, socket, feed + Schematic::CoaxShellRadius)); // the ring
        QVERIFY(!screen::inked(ink, socket, feed + 110));
        QVERIFY(screen::inked(ink, 10100, feed - 300)); // the shield's lead
    }

    // --- capacitance of a vertical antenna ---

    void verticalCapacitance_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("picofarads");
        // 24.2 pF per metre over log10(2 L / (1.732051 d)): 10 m of 20 mm gives
        // log10(577.35) = 2.76144, 8.7635 pF per metre.
        QTest::newRow("on the ground, 10 m, 20 mm") << 10.0 << 20.0 << false << 0.0 << "87,6";
        QTest::newRow("raised 5 m") << 10.0 << 20.0 << true << 5.0 << "83,8";
        QTest::newRow("raised 0 m is on the ground") << 10.0 << 20.0 << true << 0.0 << "87,6";
        QTest::newRow("on the ground, 5 m, 10 mm") << 5.0 << 10.0 << false << 0.0 << "43,8";
        QTest::newRow("raised 10 m") << 5.0 << 10.0 << true << 10.0 << "40,9";
        QTest::newRow("height ignored on the ground") << 5.0 << 10.0 << false << 10.0 << "43,8";
        // A millimetre of a hair-thin wire: a few thousandths of a picofarad.
        QTest::newRow("1 mm of 0.1 micron") << 0.001 << 0.0001 << false << 0.0 << "0,0060";
    }
    void verticalCapacitance() {
        QFETCH(double, length);
        QFETCH(double, diameter);
        QFETCH(bool, raised);
        QFETCH(double, height);
        const VerticalCapacitance c = ::verticalCapacitance(length, diameter, raised, height);
        QCOMPARE(c.verdict, Verdict::Computed);
        QTEST(formatSizePlain(c.picofarads, 1), "picofarads");
    }

    void verticalCapacitanceRefusals_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<double>("height");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<bool>("atHeight");
        QTest::newRow("no length") << 0.0 << 20.0 << false << 0.0 << Verdict::MissingData << false;
        QTest::newRow("no diameter, raised") << 10.0 << 0.0 << true << 5.0 << Verdict::MissingData << false;
        QTest::newRow("a negative length") << -1.0 << 5.0 << false << 0.0 << Verdict::Silent << false;
        QTest::newRow("two negatives") << -1000.0 << -28.0 << false << 0.0 << Verdict::Silent << false;
        QTest::newRow("two negatives, raised") << -10.0 << -20.0 << true << 5.0 << Verdict::Silent << false;
        QTest::newRow("height below ground") << 10.0 << 20.0 << true << -4.0 << Verdict::MissingData << true;
        QTest::newRow("every value negative") << -10.0 << -20.0 << true << -10.0 << Verdict::Silent << false;
        QTest::newRow("a negative height on the ground counts for nothing")
            << 10.0 << 20.0 << false << -4.0 << Verdict::Computed << false;
    }
    void verticalCapacitanceRefusals() {
        QFETCH(double, length);
        QFETCH(double, diameter);
        QFETCH(bool, raised);
        QFETCH(double, height);
        const VerticalCapacitance c = ::verticalCapacitance(length, diameter, raised, height);
        QTEST(c.verdict, "verdict");
        QFETCH(bool, atHeight);
        if (c.verdict != Verdict::Computed) QCOMPARE(c.at == VerticalCapacitance::Input::Height, atHeight);
    }

    void verticalCapacitanceImpossible() {
        // A stub hardly longer than it is thick has no capacitance to give.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::verticalCapacitance(0.001, 2, false, 0));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::verticalCapacitance(0.001, 2, true, 1));
    }

    void verticalCapacitanceWindow() {
        auto *w = openForm<Form>("frmcapantvert");
        // The opening focus chooses "on the ground": no height field.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QVERIFY(field(w, "txtdistanza")->isHidden());
        QVERIFY(control<QLabel>(w, "lbldistanza")->isHidden());
        type(w, "txtlunghezza", "10");
        type(w, "txtdiametro", "20");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblcapacita"), QString("LA CAPACITA'  DELL'ANTENNA E'  87,6 pF"));

        control<QRadioButton>(w, "Option1_1")->click();
        QCOMPARE(labelText(w, "lblcapacita"), QString());
        QVERIFY(!field(w, "txtdistanza")->isHidden());
        type(w, "txtdistanza", "5");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblcapacita"), QString("LA CAPACITA'  DELL'ANTENNA E'  83,8 pF"));
        type(w, "txtdiametro", "21");
        QCOMPARE(labelText(w, "lblcapacita"), QString());

        // Reopening comes back on the ground with the height hidden.
        w = reopen("frmcapantvert");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QVERIFY(field(w, "txtdistanza")->isHidden());
    }

    // --- micro vertical ---

    void microVertical_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("radiator");
        QTest::addColumn<double>("capacitance");
        QTest::addColumn<double>("inductance");
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("wireLength");
        QTest::newRow("14.15") << 14.15 << 20.0 << 40.0 << 60.0 << 33.2 << 6.47 << 19.55 << 31.0 << 389.0;
        QTest::newRow("7.05") << 7.05 << 25.0 << 50.0 << 80.0 << 66.7 << 10.74 << 47.45 << 44.3 << 695.0;
        QTest::newRow("28.5") << 28.5 << 15.0 << 30.0 << 40.0 << 16.5 << 3.93 << 7.94 << 21.8 << 205.0;
    }
    void microVertical() {
        QFETCH(double, f);
        QFETCH(double, d);
        QFETCH(double, D);
        QFETCH(double, lb);
        const MicroVertical m = ::microVertical(f, d, D, lb);
        QCOMPARE(m.verdict, Verdict::Computed);
        QTEST(m.radiatorCm, "radiator");
        QTEST(m.capacitance, "capacitance");
        QTEST(m.inductance, "inductance");
        QTEST(m.turns, "turns");
        QTEST(m.wireLengthCm, "wireLength");
    }

    void microVerticalRefusals() {
        QCOMPARE(::microVertical(0, 20, 40, 60).verdict, Verdict::MissingData);
        QCOMPARE(::microVertical(14, -20, 40, 60).verdict, Verdict::MissingData);
        // An even number of negatives is refused just the same.
        QCOMPARE(::microVertical(-14, -20, 40, 60).verdict, Verdict::MissingData);
        QCOMPARE(::microVertical(-0.5, -50, -3.5, -14).verdict, Verdict::MissingData);
        // 144 MHz with 20 mm: the logarithm's argument is 0.94.
        QCOMPARE(::microVertical(144, 20, 40, 60).verdict, Verdict::TooLarge);
        // Where the thin-wire formula would turn back: 100 MHz (6,9 pF) and
        // 130 MHz (41 pF) with 20 mm lie past its least value, near 49.7 MHz.
        QCOMPARE(::microVertical(100, 20, 40, 60).verdict, Verdict::TooLarge);
        QCOMPARE(::microVertical(130, 20, 40, 60).verdict, Verdict::TooLarge);
        QCOMPARE(::microVertical(50, 20, 40, 60).verdict, Verdict::TooLarge);
        QCOMPARE(::microVertical(49.5, 20, 40, 60).verdict, Verdict::Computed);
    }

    // A shorter radiator has less capacitance, never more: up to the last
    // frequency the window computes, for thick and thin radiators.
    void microVerticalCapacitanceFallsWithLength() {
        for (const double d : {2.0, 20.0, 60.0}) {
            double previous = 1e300;
            int computed = 0;
            for (double f = 1; f < 3000; f *= 1.01) {
                const MicroVertical m = ::microVertical(f, d, 40, 60);
                if (m.verdict != Verdict::Computed) break;
                ++computed;
                QVERIFY2(m.capacitance <= previous, qPrintable(QString("%1 mm at %2 MHz").arg(d).arg(f)));
                previous = m.capacitance;
            }
            QVERIFY(computed > 10);
        }
    }

    void microVerticalWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmantDL7PE");
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QVERIFY(child(w, "Frame1")->isHidden());
        type(w, "txtfrequenza", "14.15");
        type(w, "txtd", "20");
        type(w, "txtdiambobina", "40");
        type(w, "txtlungbobina", "60");
        click(w, "cmccalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!child(w, "Frame1")->isHidden());
        QCOMPARE(labelText(w, "lbllung"), QString("LA LUNGHEZZA DEL RADIATORE E' 33,2 cm"));
        QCOMPARE(labelText(w, "lblc"), QString("LA CAPACITA' DEL RADIATORE E'  6,47 pF"));
        QCOMPARE(labelText(w, "lbll"), QString("L'INDUTTANZA RICHIESTA E' 19,55 microHenry"));
        QCOMPARE(
            labelText(w, "lbllungcontrapp"),
            QString("LA LUNGHEZZA DEL COAX USATO COME CONTRAPPESO E' mt  4,10 E DEVE ESSERE TERMINATO CON UN "
                    "BALUN CHOKE"));
        QCOMPARE(labelText(w, "lblspire"),
                 QString("LA BOBINA E' DI n. 31,0 SPIRE - MASSIMA SEZIONE FILO mm. 1,94"));
        QCOMPARE(labelText(w, "lbllunghezzafilo"), QString("PER LA BOBINA OCCORRONO 389 cm. DI FILO"));
        QCOMPARE(labelText(w, "lbllung1"), QString("33,2 cm"));
        QCOMPARE(labelText(w, "lbldd"), QString("60 mm"));

        // An edit hides the results; the drawing keeps its values.
        type(w, "txtd", "21");
        QVERIFY(child(w, "Frame1")->isHidden());
        QCOMPARE(labelText(w, "lbllung1"), QString("33,2 cm"));

        // A refusal shows no results: a radiator too thick for its frequency,
        // or four negatives.
        click(w, "cmccalcola");
        type(w, "txtfrequenza", "144");
        type(w, "txtd", "20");
        click(w, "cmccalcola");
        QCOMPARE(alerts.last().text, QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI"));
        QCOMPARE(w->focusWidget(), field(w, "txtd"));
        QVERIFY(child(w, "Frame1")->isHidden());
        type(w, "txtfrequenza", "-0.5");
        type(w, "txtd", "-50");
        type(w, "txtdiambobina", "-3.5");
        type(w, "txtlungbobina", "-14");
        click(w, "cmccalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QVERIFY(child(w, "Frame1")->isHidden());
    }

    // --- radiation resistance ---

    void radiationResistance_data() {
        QTest::addColumn<bool>("whip");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("rr");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("resonant");
        QTest::addColumn<QString>("degrees");
        QTest::newRow("dipole 10 m at 7.05") << false << "10"
                                             << "7.05"
                                             << "15,9"
                                             << "5,0"
                                             << "21,3"
                                             << "84,6";
        QTest::newRow("dipole 4 m at 14.2") << false << "4"
                                            << "14.2"
                                            << "10,3"
                                            << "2,0"
                                            << "10,6"
                                            << "68,16";
        QTest::newRow("dipole longer than a half wave") << false << "30"
                                                        << "7.05"
                                                        << "143,1"
                                                        << "15"
                                                        << "21,3"
                                                        << "253,8";
        QTest::newRow("whip 2 m at 14.2") << true << "2"
                                          << "14.2"
                                          << "5,2"
                                          << "2 mt"
                                          << "5,28"
                                          << "34,08";
        QTest::newRow("whip 5 m at 7.05") << true << "5"
                                          << "7.05"
                                          << "8,0"
                                          << "5 mt"
                                          << "10,64"
                                          << "42,30";
        QTest::newRow("whip exactly a quarter wave") << true << "1"
                                                     << "75"
                                                     << "36"
                                                     << "1 mt"
                                                     << "1,00"
                                                     << "90,00";
    }
    void radiationResistance() {
        QFETCH(bool, whip);
        QFETCH(QString, length);
        QFETCH(QString, f);
        auto *w = openForm<Form>(whip ? "frmresradiazionestilo" : "frmresradiazione");
        QCOMPARE(w->focusWidget(), field(w, "txtlunghezza"));
        type(w, "txtlunghezza", length);
        type(w, "txtfrequenza", f);
        click(w, "cmdcalcola");
        QFETCH(QString, rr);
        QFETCH(QString, drawn);
        QFETCH(QString, resonant);
        QFETCH(QString, degrees);
        QCOMPARE(labelText(w, "lblrr"), "RESISTENZA DI RADIAZIONE = OHM " + rr);
        QCOMPARE(labelText(w, "lbllunghezza"), drawn);
        QCOMPARE(labelText(w, "lblrisonanza"), "per risuonare dovrebbe essere lungo mt. " + resonant);
        QCOMPARE(labelText(w, "lblgradi"), "corrisponde a gradi elettrici: " + degrees);
    }

    // lambda = 300 / f, degrees 1.2 f L; the dipole 2 (12 L / lambda)^2 ohm, the
    // whip (24 h / lambda)^2: 10 m at 7.05 MHz gives 2 x 2.82^2 = 15.9.
    void radiationResistanceArithmetic() {
        const RadiationResistance dipole = shortDipoleResistance(10, 7.05);
        QCOMPARE(dipole.verdict, Verdict::Computed);
        QCOMPARE(formatReadingPlain(dipole.ohms, 1), QString("15,9"));
        QCOMPARE(dipole.degrees, 84.6);
        QCOMPARE(formatFixed(dipole.resonantM, 1), QString("21,3"));
        const RadiationResistance whip = whipResistance(2, 14.2);
        QCOMPARE(formatReadingPlain(whip.ohms, 1), QString("5,2"));
        QCOMPARE(formatFixed(whip.degrees, 2), QString("34,08"));
        QCOMPARE(formatFixed(whip.resonantM, 2), QString("5,28"));
        QCOMPARE(whipResistance(1, 75).resonantM, 1.0);
        QCOMPARE(whipResistance(11, 7.05).verdict, Verdict::TooLarge);
    }

    // Negative values stop both formulas without a word, however many there are.
    void radiationResistanceNegatives_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("f");
        QTest::newRow("negative length") << -2.0 << 14.2;
        QTest::newRow("negative frequency") << 2.0 << -14.2;
        QTest::newRow("both negative") << -2.0 << -14.2;
        QTest::newRow("both negative, long") << -100.0 << -1.0;
    }
    void radiationResistanceNegatives() {
        QFETCH(double, length);
        QFETCH(double, f);
        QCOMPARE(shortDipoleResistance(length, f).verdict, Verdict::Silent);
        QCOMPARE(whipResistance(length, f).verdict, Verdict::Silent);
    }

    // --- L network for short antennas ---

    // The coil is the series reactance over 2 pi f: with 6.28 a few-ohm
    // antenna is left mismatched (tst_matchingnetworks), and 5 - j500 ohm at
    // 14.2 MHz asks 5,7722 uH, not 5,7751: the five digits of a network of
    // Q 103.
    void shortAntennaNetwork_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("coil");
        QTest::addColumn<QString>("capacitor");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("parallel");
        const QString mu = QString(QChar(0xB5));
        QTest::newRow("7.05, 25, 100")
            << "7.05"
            << "25"
            << "100" << mu + "H  2,82"
            << "pF  451,1"
            << "LA REATTANZA SERIE COMPLESSIVA E'+/- 125 OHM PARI A " + mu + "HENRY 2,82"
            << "LA REATTANZA PARALLELO E'+/- 50 OHM PARI A  pF 451,1";
        QTest::newRow("sign dropped, no grouping")
            << "3.65"
            << "10"
            << "-300" << mu + "H  13,95"
            << "pF  1742,5"
            << "LA REATTANZA SERIE COMPLESSIVA E'+/- 320 OHM PARI A " + mu + "HENRY 13,95"
            << "LA REATTANZA PARALLELO E'+/- 25 OHM PARI A  pF 1742,5";
        QTest::newRow("14.2, 5, 500")
            << "14.2"
            << "5"
            << "500" << mu + "H  5,7722"
            << "pF  671,83"
            << "LA REATTANZA SERIE COMPLESSIVA E'+/- 515 OHM PARI A " + mu + "HENRY 5,7722"
            << "LA REATTANZA PARALLELO E'+/- 16 OHM PARI A  pF 671,83";
        // Thousands of picofarads at a Q that asks for more digits than the
        // figure's decimal: they stay plain, as the line writes 3347,4.
        QTest::newRow("3.6, 5, 600, no grouping past the decimal")
            << "3.6"
            << "5"
            << "600" << mu + "H  27,189"
            << "pF  2650,0"
            << "LA REATTANZA SERIE COMPLESSIVA E'+/- 615 OHM PARI A " + mu + "HENRY 27,189"
            << "LA REATTANZA PARALLELO E'+/- 16 OHM PARI A  pF 2650,0";
        QTest::newRow("7.1, 1, 1200, no grouping past the decimal")
            << "7.1"
            << "1"
            << "1200" << mu + "H  27,0563"
            << "pF  3135,21"
            << "LA REATTANZA SERIE COMPLESSIVA E'+/- 1207 OHM PARI A " + mu + "HENRY 27,0563"
            << "LA REATTANZA PARALLELO E'+/- 7,1 OHM PARI A  pF 3135,21";
    }
    void shortAntennaNetwork() {
        QFETCH(QString, f);
        QFETCH(QString, r);
        QFETCH(QString, x);
        auto *w = openForm<Form>("frmreteadattamento");
        type(w, "txtfrequenza", f);
        type(w, "txtresistenza", r);
        type(w, "txtreattanza", x);
        click(w, "cmdcalcola");
        QTEST(labelText(w, "lbll"), "coil");
        QTEST(labelText(w, "lblc"), "capacitor");
        QTEST(labelText(w, "lblserie"), "series");
        QTEST(labelText(w, "lblparallelo"), "parallel");
    }

    // 25 ohm at 7.05 MHz: Q = 50 / 25 = 2, the parallel arm 25 x 2 / 1 = 50 ohm,
    // the series arm 25 x 1 + 100 = 125 ohm, 125 / (2 pi x 7.05) uH and
    // 159000 / (50 x 7.05) pF.
    void shortAntennaNetworkArithmetic() {
        const ShortAntennaNetwork n = ::shortAntennaNetwork(7.05, 25, -100);
        QCOMPARE(n.verdict, Verdict::Computed);
        QCOMPARE(n.parallelOhms, 50.0);
        QCOMPARE(n.seriesOhms, 125.0);
        QCOMPARE(formatFixed(n.microhenries, 2), QString("2,82"));
        QCOMPARE(formatSizePlain(n.picofarads, 1), QString("451,1"));
    }

    void shortAntennaNetworkRefusals() {
        QCOMPARE(::shortAntennaNetwork(7.05, 50, 100).verdict, Verdict::TooLarge);
        QCOMPARE(floorInt(::shortAntennaNetwork(7.05, 49.9, 0).parallelOhms), 1116.0);
        QCOMPARE(::shortAntennaNetwork(0, 25, 100).verdict, Verdict::MissingData);
        QCOMPARE(::shortAntennaNetwork(-7, 25, 100).verdict, Verdict::MissingData);
        // The reactance's sign is dropped; a resistance or a frequency has none to drop.
        QCOMPARE(::shortAntennaNetwork(7.05, -25, 100).verdict, Verdict::MissingData);
        QCOMPARE(::shortAntennaNetwork(-7, -25, 100).verdict, Verdict::MissingData);
    }

    void shortAntennaNetworkOpensCoilDesigner() {
        auto *w = openForm<Form>("frmreteadattamento");
        click(w, "cmdchiamabobine");
        Form *coils = FormRegistry::instance().openInstance("frmbobine");
        QVERIFY(coils && coils->isVisible());
        QCOMPARE(w->leftTwips(), 180);
        QCOMPARE(w->topTwips(), 180);
        // At Left 4100, Top 3000 where it fits; otherwise moved just enough
        // to lie inside the screen.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry(),
                    frame = coils->frameGeometry();
        QVERIFY(area.contains(frame));
        QCOMPARE(frame.topLeft(), QPoint(std::min(px(4100), area.right() + 1 - frame.width()),
                                         std::min(px(3000), area.bottom() + 1 - frame.height())));
    }

    // Every refusal of these windows, each from a window opened afresh and
    // taken through the steps before it: the message and its title, the
    // cursor where the value is mended, and the results of the last
    // computation kept, or none.
    void refusals_data() {
        const char *error = "MESSAGGIO DI ERRORE", *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI",
                   *noResults = "lblrr=|lblgradi=|lblrisonanza=|lbllunghezza=";
        const char *whipKept = "lblrr=RESISTENZA DI RADIAZIONE = OHM 5,2";
        const char *microKept = "lbllung1=33,2 cm|lbldd=60 mm";
        refusalRows({
            {"frmcapantvert", STEPS_RAISED "txtdiametro=21;txtlunghezza=;cmdcalcola", "MANCANO DATI", error,
             "txtlunghezza", "lblcapacita="},
            // A negative length or diameter stops without a word; two are no better than one.
            {"frmcapantvert", STEPS_RAISED_EMPTY "txtlunghezza=-1;txtdiametro=5;cmdcalcola", "", "", "",
             "lblcapacita="},
            {"frmcapantvert",
             STEPS_RAISED_EMPTY "txtlunghezza=-1;txtdiametro=5;cmdcalcola;txtdiametro=-5;cmdcalcola", "", "",
             "", "lblcapacita="},
            // A height below ground is missing: the cursor goes where it is mended.
            {"frmcapantvert",
             STEPS_RAISED_EMPTY "txtlunghezza=-1;txtdiametro=5;cmdcalcola;txtdiametro=-5;cmdcalcola;"
                                "txtlunghezza=10;txtdiametro=20;txtdistanza=-5;cmdcalcola",
             "MANCANO DATI", error, "txtdistanza", "lblcapacita="},
            // Too thick for its length: the thin-wire formula turns back.
            {"frmantDL7PE", STEPS_MICRO "txtfrequenza=144;txtd=20;cmccalcola", impossible, error, "txtd",
             microKept},
            {"frmantDL7PE", STEPS_MICRO "txtfrequenza=100;txtd=20;cmccalcola", impossible, error, "txtd",
             microKept},
            {"frmantDL7PE", STEPS_MICRO_THICK "txtlungbobina=-60;cmccalcola", "MANCANO DATI", error,
             "txtfrequenza", microKept},
            // Four negatives: the same message, the drawing as it was.
            {"frmantDL7PE",
             STEPS_MICRO_THICK "txtlungbobina=-60;cmccalcola;txtfrequenza=-0.5;txtd=-50;txtdiambobina=-3.5;"
                               "txtlungbobina=-14;cmccalcola",
             "MANCANO DATI", error, "txtfrequenza", microKept},
            {"frmresradiazionestilo", STEPS_WHIP "txtlunghezza=11;txtfrequenza=7.05;cmdcalcola",
             "FINO A 1/4 LAMBDA", error, "txtlunghezza", whipKept},
            {"frmresradiazionestilo",
             STEPS_WHIP "txtlunghezza=11;txtfrequenza=7.05;cmdcalcola;txtfrequenza=;cmdcalcola",
             "MANCANO DATI", error, "txtlunghezza", whipKept},
            {"frmresradiazionestilo",
             STEPS_WHIP
             "txtlunghezza=11;txtfrequenza=7.05;cmdcalcola;txtfrequenza=;cmdcalcola;txtfrequenza=-7;"
             "cmdcalcola",
             "", "", "", whipKept},
            // Negative values stop both windows without a word, however many there are.
            {"frmresradiazione", "txtlunghezza=-2;txtfrequenza=14.2;cmdcalcola", "", "", "", noResults},
            {"frmresradiazione", "txtlunghezza=2;txtfrequenza=-14.2;cmdcalcola", "", "", "", noResults},
            {"frmresradiazione", "txtlunghezza=-2;txtfrequenza=-14.2;cmdcalcola", "", "", "", noResults},
            {"frmresradiazione", "txtlunghezza=-100;txtfrequenza=-1;cmdcalcola", "", "", "", noResults},
            {"frmresradiazionestilo", "txtlunghezza=-2;txtfrequenza=14.2;cmdcalcola", "", "", "", noResults},
            {"frmresradiazionestilo", "txtlunghezza=2;txtfrequenza=-14.2;cmdcalcola", "", "", "", noResults},
            {"frmresradiazionestilo", "txtlunghezza=-2;txtfrequenza=-14.2;cmdcalcola", "", "", "", noResults},
            {"frmresradiazionestilo", "txtlunghezza=-100;txtfrequenza=-1;cmdcalcola", "", "", "", noResults},
            {"frmreteadattamento", "txtfrequenza=7.05;txtresistenza=50;cmdcalcola", "MAX RESISTENZA 49 OHM",
             error, "txtresistenza", ""},
            // A resistance has no sign to drop: a negative one is missing.
            {"frmreteadattamento",
             "txtfrequenza=7.05;txtresistenza=50;cmdcalcola;txtresistenza=-25;cmdcalcola",
             "DATI ERRATI O MANCANTI", error, "txtfrequenza", "lblserie="},
            {"frmreteadattamento",
             "txtfrequenza=7.05;txtresistenza=50;cmdcalcola;txtresistenza=-25;cmdcalcola;txtresistenza=;"
             "cmdcalcola",
             "DATI ERRATI O MANCANTI", error, "txtfrequenza", "lblserie="},
        });
    }
    void refusals() { checkRefusal(); }

    // A conductor hardly longer than it is thick gives no capacitance: the
    // cursor goes to its length, whichever field had it.
    void verticalCapacitanceImpossibleCursor_data() {
        const char *error = "MESSAGGIO DI ERRORE", *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI";
        refusalRows({
            {"frmcapantvert",
             "txtlunghezza=10;txtdiametro=20;cmdcalcola;txtlunghezza=0.001;txtdiametro=2;"
             "cmdcalcola",
             impossible, error, "txtlunghezza", "lblcapacita="},
            {"frmcapantvert", "Option1_1;txtdistanza=3;txtlunghezza=0.001;txtdiametro=2;cmdcalcola",
             impossible, error, "txtlunghezza", "lblcapacita="},
        });
    }
    void verticalCapacitanceImpossibleCursor() { checkRefusal(); }

    void longResults_data() {
        const char *rows[][4] = {
            {"ground plane at 1.01 MHz", "frmgpgamma", "txtf=1.01", "lblstilo"},
            {"vertical 10 km of 1 mm wire", "frmcapantvert", "txtlunghezza=10000;txtdiametro=1;cmdcalcola",
             "lblcapacita"},
            {"vertical 10 km wide raised 10 km", "frmcapantvert",
             "Option1_1;txtlunghezza=10000;txtdiametro=10000000;txtdistanza=10000;cmdcalcola", "lblcapacita"},
            {"micro vertical, 10 km coil of 1 mm", "frmantDL7PE",
             "txtfrequenza=0.01;txtd=1;txtdiambobina=1;txtlungbobina=10000000;cmccalcola", "lblspire"},
            {"micro vertical, thickest wire", "frmantDL7PE",
             "txtfrequenza=0.01;txtd=1;txtdiambobina=10000000;txtlungbobina=10000000;cmccalcola",
             "lbllungcontrapp"},
            {"dipole 10 km at 3000 MHz", "frmresradiazione",
             "txtlunghezza=10000;txtfrequenza=3000;cmdcalcola", "lblrr"},
            {"dipole 1 mm at 0.01 MHz", "frmresradiazione", "txtlunghezza=0.001;txtfrequenza=0.01;cmdcalcola",
             "lbllunghezza"},
            {"whip a quarter wave at 0.01 MHz", "frmresradiazionestilo",
             "txtlunghezza=7500;txtfrequenza=0.01;cmdcalcola", "lblrisonanza"},
            {"whip 1 mm at 3000 MHz", "frmresradiazionestilo",
             "txtlunghezza=0.001;txtfrequenza=3000;cmdcalcola", "lbllunghezza"},
            {"network, 1 mohm and 1 Gohm at 0.01 MHz", "frmreteadattamento",
             "txtfrequenza=0.01;txtresistenza=0.001;txtreattanza=1000000000;cmdcalcola", "lblserie"},
            {"network of 49.9 ohm at 0.01 MHz", "frmreteadattamento",
             "txtfrequenza=0.01;txtresistenza=49.9;txtreattanza=0;cmdcalcola", "lblparallelo"},
        };
        extremeRows(rows);
    }
    // Whips and networks at the ends of what may be typed, shown whole.
    void longResults() { checkExtremeRow(); }

    // Absurd values whose lengths or components are smaller than any part:
    // an impossible calculation, never a 0 among the results.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmresradiazione", "txtlunghezza=10;txtfrequenza=1e300;cmdcalcola", ""},
            {"frmresradiazionestilo", "txtlunghezza=1e-300;txtfrequenza=1e300;cmdcalcola", ""},
            {"frmreteadattamento", "txtfrequenza=1e300;txtresistenza=25;txtreattanza=100;cmdcalcola", ""},
            {"frmcapantvert", "Option1_0;txtlunghezza=1e-300;txtdiametro=0.0001;cmdcalcola", ""},
            {"frmcapantvert", "Option1_1;txtlunghezza=1e-300;txtdiametro=0.0001;txtdistanza=1;cmdcalcola",
             ""},
            {"frmantDL7PE", "txtfrequenza=7;txtd=10;txtdiambobina=20;txtlungbobina=1e-300;cmccalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Whips of a few millimetres, and frequencies typed in the wrong unit:
    // each length, resistance or capacitance keeps its first two digits,
    // with no message, never 0.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            {"dipole at 7050 MHz", "frmresradiazione", "txtlunghezza=10;txtfrequenza=7050;cmdcalcola",
             "lblrisonanza=per risuonare dovrebbe essere lungo mt. 0,021"},
            {"whip 7 mm at 1 THz", "frmresradiazionestilo",
             "txtlunghezza=0.00007;txtfrequenza=1000000;cmdcalcola",
             "lblrisonanza=per risuonare dovrebbe essere lungo mt. 0,000075"},
            {"dipole of 20 cm on 160 m", "frmresradiazione", "txtlunghezza=0.2;txtfrequenza=1.8;cmdcalcola",
             "lblrr=RESISTENZA DI RADIAZIONE = OHM 0,00041"},
            // On its last decimal: two digits, the second a 0.
            {"dipole of 1 m on 160 m", "frmresradiazione", "txtlunghezza=1;txtfrequenza=1.8;cmdcalcola",
             "lblrr=RESISTENZA DI RADIAZIONE = OHM 0,010"},
            {"network at 7050 MHz", "frmreteadattamento",
             "txtfrequenza=7050;txtresistenza=25;txtreattanza=100;cmdcalcola", "lbll=\u00b5H  0,00282"},
            {"network's capacitor at 3000 MHz", "frmreteadattamento",
             "txtfrequenza=3000;txtresistenza=49.9;txtreattanza=0;cmdcalcola", "lblc=pF  0,0475"},
            {"network of a milliohm antenna", "frmreteadattamento",
             "txtfrequenza=7.05;txtresistenza=0.0001;txtreattanza=0;cmdcalcola",
             "lblparallelo=LA REATTANZA PARALLELO E'+/- 0,070 OHM PARI A  pF 318950"},
            {"vertical of 1 mm", "frmcapantvert",
             "Option1_0;txtlunghezza=0.001;txtdiametro=0.0001;cmdcalcola",
             "lblcapacita=LA CAPACITA'  DELL'ANTENNA E'  0,00596 pF"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestShortAntennas)
#include "tst_shortantennas.moc"
