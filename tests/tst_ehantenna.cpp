// The EH antennas, standard and STAR versions.
#include "antennachecks.h"
#include "antennas/calc/ehantenna.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QGroupBox>

namespace {
using screen::dotted;
using screen::inked;
// The alert title expected with the missing-data message in every refusal row; rows about an
// impossible calculation pair `impossible` with `error` instead. Its two leading spaces are part
// of the compared text.
constexpr const char *attention = "  ATTENZIONE";

} // namespace

// The STAR version computed, before a refusal that leaves the results as they are.
#define STAR_COMPUTED                                                                                        \
    "txtfrequenza=7.05;txtdiametro=50;txtratio=6;txtsezfilo=2;txtspaziatura=4;txtdiametrobobina=50;"         \
    "cmdcalcola;"

// Drives the windows frmEH and frmEHstar as a user would: it types into named fields, clicks
// cmdcalcola, then checks label texts, alerts, which widgets show, the drawing and the printed
// page. The two worked-number tests call ehStandard and ehStar directly, so their figures are
// checked without a window. Each _data slot fills rows that the slot of the same name without the
// suffix fetches, running once per row.
class TestEhAntenna : public WindowTestCase {
    Q_OBJECT

    Form *standard(const QString &f, const QString &d, const QString &coil) {
        // Opens the standard window and types all three fields before the single click, so the
        // calculation sees frequency, tube diameter and coil length together; the form is returned
        // still open for the caller to inspect.
        auto *w = openForm<Form>("frmEH");
        type(w, "txtfrequenza", f);
        type(w, "txtdiametro", d);
        type(w, "txtlbobina", coil);
        click(w, "cmdcalcola");
        return w;
    }
    Form *star(const QStringList &inputs) {
        auto *w = openForm<Form>("frmEHstar");
        // The names follow the order of `inputs`: frequency, tube diameter, ratio, wire, pitch,
        // coil diameter. This is also the order in which ehStar takes its arguments in
        // starWorkedNumbers_data.
        const char *names[] = {"txtfrequenza", "txtdiametro",   "txtratio",
                               "txtsezfilo",   "txtspaziatura", "txtdiametrobobina"};
        // Always six fields: `inputs.value(i)` yields an empty string past the end of a shorter
        // list, so a short list leaves the trailing fields empty rather than reading out of range.
        for (int i = 0; i < 6; ++i)
            type(w, names[i], inputs.value(i));
        click(w, "cmdcalcola");
        return w;
    }

  private slots:
    // --- standard version ---

    void standardDesign_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        // The labels use an Italian number layout, with a comma before decimals and a dot between
        // thousands, as in 1.256,1 Volt. The figures agree with one another: 100 W into the 7,35
        // Ohm network gives a current of the square root of 100 / 7,35, about 3,69 A.
        QTest::newRow("7.05 MHz, 5 cm, 3 cm")
            << QStringList{"7.05", "5", "3"}
            << QStringList{"lbldiametro=IL DIAMETRO DEL TUBO E' 5 cm.",
                           "lbllunghezza=LA LUNGHEZZA DI OGNI CILINDRO E' 15,7 cm.",
                           // The distance equals the diameter, worked out: two digits at least.
                           "lbldistanza=LA DISTANZA DEI DUE CILINDRI E' 5,0 cm.",
                           "lblc1=IL CONDENSATORE  C 1 HA UNA CAPACITA' DI 64,9 pF",
                           "lblc2=IL CONDENSATORE  C 2 HA UNA CAPACITA' DI 66,3 pF",
                           "lblhl1=LA BOBINA  L 1  HA UN' INDUTTANZA DI 7,69 uH",
                           "lblhl2=LA BOBINA  L 2  HA UN' INDUTTANZA DI 7,85 uH",
                           "lblimpedenza1=IMPEDENZA TOTALE DELLA RETE  L1/C1:  7,35 Ohm ",
                           "lblanticipo=LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : -88,44",
                           "lbltensione1=APPLICANDO 100 WATT LA TENSIONE SULLE BOBINE E'  1.256,1 Volt, IN "
                           "OPPOSIZIONE AI "
                           "1.283,2 Volt SUI COND.",
                           "lblcorrente=APPLICANDO 100 WATT LA CORRENTE E' = 3,69 Amp.",
                           "lblxc1=REATTANZA CAPACITIVA. di C1: 347,78",
                           "lblxl1=REATTANZA INDUTTIVA. di L1: 340,44",
                           "lblspireL1=LA BOBINA L 1 E' COMPOSTA DA 12,8 SPIRE SU UNA LUNGHEZZA DI mm. 30 E "
                           "UN DIAMETRO DI mm 50",
                           "lblspireL2=LA BOBINA L 2 E' COMPOSTA DA 12,9 SPIRE SU UNA LUNGHEZZA DI mm. 30 E "
                           "UN DIAMETRO DI mm 50",
                           "lbll=15,7", "lbll2=15,7", "lbld=5", "lbldd=5,0"};
        // Only the labels that change with frequency and tube are listed; the rest are covered by
        // the first row.
        QTest::newRow("14.2 MHz, 4 cm, 2 cm")
            << QStringList{"14.2", "4", "2"}
            << QStringList{"lbllunghezza=LA LUNGHEZZA DI OGNI CILINDRO E' 12,56 cm.",
                           "lblc1=IL CONDENSATORE  C 1 HA UNA CAPACITA' DI 32,2 pF",
                           "lblc2=IL CONDENSATORE  C 2 HA UNA CAPACITA' DI 32,9 pF",
                           "lblhl1=LA BOBINA  L 1  HA UN' INDUTTANZA DI 3,82 uH",
                           "lblhl2=LA BOBINA  L 2  HA UN' INDUTTANZA DI 3,90 uH",
                           "lblimpedenza1=IMPEDENZA TOTALE DELLA RETE  L1/C1:  7,35 Ohm ",
                           "lblspireL1=LA BOBINA L 1 E' COMPOSTA DA 9,6 SPIRE SU UNA LUNGHEZZA DI mm. 20 E "
                           "UN DIAMETRO DI mm 40",
                           "lblspireL2=LA BOBINA L 2 E' COMPOSTA DA 9,7 SPIRE SU UNA LUNGHEZZA DI mm. 20 E "
                           "UN DIAMETRO DI mm 40"};
        // A whole number of turns: through the mask for L 1, plain for L 2.
        QTest::newRow("13 turns of L 1") << QStringList{"6.8", "5", "3"}
                                         << QStringList{"lblspireL1=LA BOBINA L 1 E' COMPOSTA DA 13, SPIRE "
                                                        "SU UNA LUNGHEZZA DI mm. 30 E UN DIAMETRO DI mm 50",
                                                        "lblspireL2=LA BOBINA L 2 E' COMPOSTA DA 13,1 SPIRE "
                                                        "SU UNA LUNGHEZZA DI mm. 30 E UN DIAMETRO DI mm 50"};
        // The frequency 6.9467 is picked so that L 2 comes to 13 turns to one decimal while L 1
        // stays at 12,9, the reverse of the row before.
        QTest::newRow("13 turns of L 2") << QStringList{"6.9467", "5", "3"}
                                         << QStringList{"lblspireL1=LA BOBINA L 1 E' COMPOSTA DA 12,9 SPIRE "
                                                        "SU UNA LUNGHEZZA DI mm. 30 E UN DIAMETRO DI mm 50",
                                                        "lblspireL2=LA BOBINA L 2 E' COMPOSTA DA 13 SPIRE SU "
                                                        "UNA LUNGHEZZA DI mm. 30 E UN DIAMETRO DI mm 50"};
    }
    void standardDesign() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        // The recorder exists before the form opens, so any message raised while calculating is
        // caught; an empty list means the design went through without one.
        AlertRecorder alerts;
        Form *w = standard(inputs[0], inputs[1], inputs[2]);
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
        // Label8 and Label10 show after a successful calculation; standardRefusals checks that
        // Label8 stays hidden when none has succeeded.
        QVERIFY(!child(w, "Label8")->isHidden());
        QVERIFY(!child(w, "Label10")->isHidden());
    }

    // Any input missing or negative: the message, the cursor in the frequency.
    void standardRefusals_data() {
        // Each row names the window and a script of field=value and command steps separated by
        // semicolons. It then gives the expected message and title, the field that must hold the
        // cursor, and a label with its text after the refusal, where "lblc1=" expects C 1's label
        // empty. A zero coil length is refused like a missing one, and the cursor goes to the
        // frequency whichever field was wrong.
        refusalRows({
            {"frmEH", "txtfrequenza=;txtdiametro=5;txtlbobina=3;cmdcalcola", missing, attention,
             "txtfrequenza", "lblc1="},
            {"frmEH", "txtfrequenza=7.05;txtdiametro=5;txtlbobina=0;cmdcalcola", missing, attention,
             "txtfrequenza", "lblc1="},
            {"frmEH", "txtfrequenza=7.05;txtdiametro=-5;txtlbobina=3;cmdcalcola", missing, attention,
             "txtfrequenza", "lblc1="},
            {"frmEH", "txtfrequenza=-7.05;txtdiametro=-5;txtlbobina=3;cmdcalcola", missing, attention,
             "txtfrequenza", "lblc1="},
            {"frmEH", "txtfrequenza=-7.05;txtdiametro=-5;txtlbobina=-3;cmdcalcola", missing, attention,
             "txtfrequenza", "lblc1="},
        });
    }
    void standardRefusals() {
        // checkRefusal plays the current row; the window is then looked up in FormRegistry, so
        // this check needs the frmEH instance opened by that row to be still open.
        checkRefusal();
        // No computation has succeeded: the notes stay hidden.
        QVERIFY(child(FormRegistry::instance().openInstance("frmEH"), "Label8")->isHidden());
    }

    // Uses the first standard design, so lblcorrente carries the 3,69 A of that row and the page
    // has a result to show.
    void standardPrintKeepsTheButtons() {
        Form *w = standard("7.05", "5", "3");
        // The page shows the results without the command buttons.
        QCOMPARE(drawnOnPrint(w, "cmdstampa", {"cmdcalcola", "cmdesci", "cmdstampa", "lblcorrente"}),
                 QStringList{"lblcorrente=APPLICANDO 100 WATT LA CORRENTE E' = 3,69 Amp."});
        // The buttons are left off the page only: afterwards each one shows again, and a failure
        // names the button.
        for (const char *b : {"cmdcalcola", "cmdesci", "cmdstampa"})
            QVERIFY2(!button(w, b)->isHidden(), b);
    }

    // The standard version's arithmetic called directly, on 7.05 MHz above.
    void standardWorkedNumbers_data() {
        // Each row carries a computed value, the figure expected and a tolerance; most tolerances
        // are half a unit in the last digit shown, such as 0.05 for 64,9 pF.
        workedColumns();
        const EhStandard r = ehStandard(7.05, 5, 3);
        // The 1e-9 tolerance means cylinderCm is itself 15.7, not merely shown as 15,7.
        QTest::newRow("cylinder") << r.cylinderCm << 15.7 << 1e-9;
        QTest::newRow("XL") << r.xl << 340.44 << 0.005;
        QTest::newRow("XC") << r.xc << 347.78 << 0.005;
        // L 1 is held here only to one decimal, 7,7 within 0.05, although its label shows 7,69.
        QTest::newRow("L 1") << r.l1 << 7.7 << 0.05;
        QTest::newRow("C 1") << r.c1 << 64.9 << 0.05;
        QTest::newRow("L 2") << r.l2 << 7.9 << 0.05;
        QTest::newRow("C 2") << r.c2 << 66.3 << 0.05;
        QTest::newRow("phase") << r.phaseDegrees << -88.44 << 0.005;
        QTest::newRow("impedance") << r.impedance << 7.35 << 0.005;
        QTest::newRow("current") << r.current << 3.69 << 0.005;
        QTest::newRow("coil volts") << r.coilVolts << 1256.1 << 0.05;
        QTest::newRow("capacitor volts") << r.capacitorVolts << 1283.2 << 0.05;
        // turns2 is converted to double to fit the common column, and it must be 12.9 within 1e-5,
        // the value the label prints.
        QTest::newRow("turns of L 2") << double(r.turns2) << 12.9 << 1e-5;
    }
    void standardWorkedNumbers() { checkWorked(); }

    // Both versions are fed from the socket's centre pin, its shell going
    // down to ground: inside the ring, between it and the pin, the lead to
    // the networks is there, and below the ring the shell's lead. Each joint
    // of three leads has its dot: in the standard version L 1 / L 2 / C 1
    // and L 2 / C 2 / lower cylinder, in the STAR version the tuning coil's
    // end with the phasing coil and the lead up to the upper cylinder.
    void socketAndJoints_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<QPoint>>("joints");
        // The joints are in the same units as the x and centre probes in socketAndJoints; the
        // standard window has two joints, the STAR window one.
        QTest::newRow("standard") << "frmEH" << QList<QPoint>{{2400, 1200}, {4320, 1200}};
        QTest::newRow("STAR") << "frmEHstar" << QList<QPoint>{{3660, 1200}};
    }
    void socketAndJoints() {
        QFETCH(QString, window);
        QFETCH(QList<QPoint>, joints);
        // drawingsAlone gives an image of the window's drawings, which the probes below look into
        // for ink.
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        // Column 600 is probed. With the pin at height 1560, the probes fall at 1450 for the pin's
        // lead and 1820 for the shell's, both of which must be inked. A third probe at 1670, just
        // below the pin, must stay blank, so that pin and shell are not drawn joined.
        constexpr int x = 600, centre = 1560;
        QVERIFY2(inked(ink, x, centre - 110), "no lead from the pin");
        QVERIFY2(inked(ink, x, centre + 260), "no lead from the shell");
        QVERIFY2(!inked(ink, x, centre + 110), "the pin is joined to the shell below it");
        // Each joint needs its dot; a failure names the joint's two coordinates.
        for (const QPoint &joint : joints)
            QVERIFY2(dotted(ink, joint), qPrintable(QStringLiteral("%1, %2").arg(joint.x()).arg(joint.y())));
    }

    // --- STAR version ---

    // The STAR version's arithmetic called directly, on 7.05 MHz below.
    void starWorkedNumbers_data() {
        workedColumns();
        // These are the same inputs as STAR_COMPUTED and the first starDesign row, and the figures
        // agree with one another. The cylinder is 6 × 5 cm = 30 cm. A capacitance of 10,5 pF at
        // 7.05 MHz has a reactance of 1 / (2π · 7.05e6 · 10.5e-12), about 2150 Ohm. An inductance
        // of 24,4 uH resonates with the 20,9 pF total at 7.05 MHz.
        const EhStar r = ehStar(7.05, 50, 6, 2, 4, 50);
        QTest::newRow("cylinder") << r.cylinderCm << 30.0 << 0.05;
        QTest::newRow("reactance") << r.reactance << 2150.3 << 0.05;
        QTest::newRow("cylinder capacitance") << r.cylinderPf << 10.5 << 0.05;
        QTest::newRow("total capacitance") << r.totalPf << 20.9 << 0.05;
        // Q and bandwidth agree as 7050 kHz / 393,4 kHz ≈ 17,9.
        QTest::newRow("bandwidth") << r.bandwidthKhz << 393.4 << 0.05;
        QTest::newRow("Q") << r.q << 17.9 << 0.05;
        QTest::newRow("inductance") << r.microhenries << 24.4 << 0.05;
        QTest::newRow("turns") << r.turns << 44.6 << 0.05;
        // 44,6 turns at the 4 mm pitch make 178,4 mm of coil, and 44,6 turns of π × 50 mm take
        // about 7,00 m of wire.
        QTest::newRow("coil length") << r.coilLengthMm << 178.4 << 0.05;
        QTest::newRow("wire") << r.wireM << 7.00 << 0.005;
        QTest::newRow("loss") << r.lossOhm << 0.77 << 0.005;
        QTest::newRow("phasing wire") << r.phasingWireCm << 71.0 << 0.05;
        QTest::newRow("phasing turns") << r.phasingTurns << 4.5 << 0.05;
        // The 1e-9 tolerance means the efficiency is itself 99.36; its decibels are 10 ·
        // log10(0.9936) ≈ -0.028.
        QTest::newRow("efficiency") << r.efficiency << 99.36 << 1e-9;
        QTest::newRow("decibels") << r.decibels << -0.028 << 0.0005;
    }
    void starWorkedNumbers() { checkWorked(); }

    // In the last row, 99,81 % gives 10 · log10(0.9981) ≈ -0,0083 dB.
    void starDesign_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        // The diameter is typed in mm and shown in cm: 50 becomes 5,0 in lbld and lbldd, and the
        // cylinders are 6 × 5 cm = 30,0 cm.
        QTest::newRow("7.05 MHz")
            << QStringList{"7.05", "50", "6", "2", "4", "50"}
            << QStringList{"lbllunghezza=LA LUNGHEZZA DI OGNI CILINDRO E' 30,0 cm.",
                           "lbldistanza=LA DISTANZA TRA I CILINDRI E' UGUALE AL DIAMETRO",
                           "lblxc=LA REATTANZA CAPACITIVA DEI CILINDRI E'  2.150,3 Ohms",
                           "lblc=LA CAPACITA' TRA I CILINDRI E'  10,5 pF",
                           "lblctot=LA CAPACITA' TOTALE E'  20,9 pF",
                           "lbllarghbanda=BANDWIDTH  +/- 3 dB 393,4 KHz con un Q = 17,9",
                           QString("lbluHtuning=L'INDUTTANZA DELLA TUNING COIL E'  24,4 ") + MicroSign + "H",
                           "lblspiretuning=LA TUNING COIL E' FORMATA DA  44,6 SPIRE",
                           "lbllungbobina=LA TUNING COIL E' LUNGA 178,4 mm",
                           "lbllungfilo=OCCORRONO 7,00 mt DI FILO",
                           "lblresperdita=LA RESISTENZA DI PERDITA E' 0,77  Ohms",
                           "lblphasingcoil=OCCORRONO 71,0 cm DI FILO PER 4,5 SPIRE SERRATE",
                           "lblefficienza=IL RENDIMENTO E' CIRCA DEL 99,36  % PARI A -0,028 dB",
                           "lbll=30,0",
                           "lbll2=30,0",
                           "lbld=5,0",
                           "lbldd=5,0 cm"};
        // A 40 mm tube at ratio 8 gives cylinders of 8 × 4 cm = 32,0 cm, and 15,7 turns at the 3
        // mm pitch come to about 47 mm.
        QTest::newRow("14.2 MHz")
            << QStringList{"14.2", "40", "8", "2", "3", "40"}
            << QStringList{"lbllunghezza=LA LUNGHEZZA DI OGNI CILINDRO E' 32,0 cm.",
                           "lblctot=LA CAPACITA' TOTALE E'  21,1 pF",
                           "lbllarghbanda=BANDWIDTH  +/- 3 dB 1.538,2 KHz con un Q = 9,2",
                           QString("lbluHtuning=L'INDUTTANZA DELLA TUNING COIL E'  5,95 ") + MicroSign + "H",
                           "lblspiretuning=LA TUNING COIL E' FORMATA DA  15,7 SPIRE",
                           "lbllungbobina=LA TUNING COIL E' LUNGA 47,0 mm",
                           "lblresperdita=LA RESISTENZA DI PERDITA E' 0,31  Ohms",
                           "lblphasingcoil=OCCORRONO 35,2 cm DI FILO PER 2,8 SPIRE SERRATE"};
        // An efficiency near 100 % is a fraction of a decibel below 0, shown
        // with its first two digits.
        QTest::newRow("50 MHz, efficiency near 100 %")
            << QStringList{"50", "20", "5", "3", "3", "10"}
            << QStringList{"lblefficienza=IL RENDIMENTO E' CIRCA DEL 99,81  % PARI A -0,0083 dB"};
    }
    void starDesign() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        // After a success, lblfantasma stays hidden while all five frames, Label5 and Label11
        // show; starRefusedFirstShowsTheEmptyFrames sees Label5 hidden when nothing has been
        // computed.
        AlertRecorder alerts;
        Form *w = star(inputs);
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
        QVERIFY(child(w, "lblfantasma")->isHidden());
        for (int i = 1; i <= 5; ++i)
            QVERIFY(!control<QGroupBox>(w, QString("Frame%1").arg(i))->isHidden());
        QVERIFY(!child(w, "Label5")->isHidden());
        QVERIFY(!child(w, "Label11")->isHidden());
    }

    // Missing or negative inputs, a pitch smaller than the wire and a wire too
    // thick for the cylinders: the message, the cursor in the field to mend,
    // and the results of the last computation stay.
    void starRefusals_data() {
        // The total capacitance of STAR_COMPUTED's design; each row must leave it as it was.
        const char *kept = "lblctot=LA CAPACITA' TOTALE E'  20,9 pF";
        // Each script starts with STAR_COMPUTED, whose last step ends in a semicolon, so the bad
        // input follows a successful calculation and only the fields it retypes change. The rows
        // with a wire too thick type the pitch equal to the wire, so the pitch check does not trip
        // and the wire field gets the cursor.
        refusalRows({
            {"frmEHstar", STAR_COMPUTED "txtspaziatura=;cmdcalcola", missing, attention, "txtfrequenza",
             kept},
            {"frmEHstar", STAR_COMPUTED "txtdiametro=-50;cmdcalcola", missing, attention, "txtfrequenza",
             kept},
            {"frmEHstar", STAR_COMPUTED "txtfrequenza=-7.05;txtdiametro=-50;cmdcalcola", missing, attention,
             "txtfrequenza", kept},
            {"frmEHstar",
             STAR_COMPUTED "txtfrequenza=-7.05;txtdiametro=-50;txtratio=-6;txtsezfilo=-2;txtspaziatura=-4;"
                           "txtdiametrobobina=-50;cmdcalcola",
             missing, attention, "txtfrequenza", kept},
            // A wire as thick as the cylinders, thicker, and ten times thicker
            // (the stray capacitance negative although the total is not).
            {"frmEHstar", STAR_COMPUTED "txtsezfilo=50;txtspaziatura=50;cmdcalcola", impossible, error,
             "txtsezfilo", kept},
            {"frmEHstar", STAR_COMPUTED "txtsezfilo=80;txtspaziatura=80;cmdcalcola", impossible, error,
             "txtsezfilo", kept},
            {"frmEHstar", STAR_COMPUTED "txtsezfilo=500;txtspaziatura=500;cmdcalcola", impossible, error,
             "txtsezfilo", kept},
            // Turns closer than their wire overlap: the window's own note says
            // the pitch cannot be smaller than the wire.
            {"frmEHstar", STAR_COMPUTED "txtspaziatura=1;cmdcalcola", impossible, error, "txtspaziatura",
             kept},
            {"frmEHstar", STAR_COMPUTED "txtsezfilo=3;txtspaziatura=2.9;cmdcalcola", impossible, error,
             "txtspaziatura", kept},
            // Fewer than one turn of the tuning coil cannot be wound.
            {"frmEHstar",
             STAR_COMPUTED "txtfrequenza=3000;txtdiametro=1;txtratio=5;txtsezfilo=0.1;txtspaziatura=0.2;"
                           "txtdiametrobobina=5;cmdcalcola",
             impossible, error, "txtfrequenza", kept},
        });
    }
    void starRefusals() { checkRefusal(); }

    void starRefusedFirstShowsTheEmptyFrames() {
        AlertRecorder alerts;
        // Six empty fields make up the very first calculation: the missing-data message comes, the
        // frames already show, and lbllunghezza stays empty because nothing was computed before.
        Form *w = star({"", "", "", "", "", ""});
        QCOMPARE(alerts.last().text, Messages::missingData);
        QVERIFY(child(w, "lblfantasma")->isHidden());
        QVERIFY(!child(w, "Frame1")->isHidden());
        QCOMPARE(labelText(w, "lbllunghezza"), QString());
        QVERIFY(child(w, "Label5")->isHidden());
    }

    void starOpensTheWireGaugeBesideItself() {
        Form *w = openForm<Form>("frmEHstar");
        click(w, "cmdawg");
        // The wire-gauge window is found through FormRegistry after the click, and it must be open
        // and visible.
        Form *awg = FormRegistry::instance().openInstance("frmawg");
        QVERIFY(awg && awg->isVisible());
        // Clicking cmdawg moves both windows: the STAR window to 180, 180 and the gauge window to
        // 4100, 2800, both through px.
        QCOMPARE(w->pos(), QPoint(px(180), px(180)));
        QCOMPARE(awg->pos(), QPoint(px(4100), px(2800)));
    }

    void starPrintKeepsTheButtons() {
        Form *w = star({"7.05", "50", "6", "2", "4", "50"});
        // Only the wire-gauge button is on the page.
        QCOMPARE(drawnOnPrint(w, "cmdstampa", {"cmdcalcola", "cmdesci", "cmdstampa", "cmdawg"}),
                 QStringList{"cmdawg"});
        // All four buttons show again after printing, and a failure names the button.
        for (const char *b : {"cmdcalcola", "cmdesci", "cmdstampa", "cmdawg"})
            QVERIFY2(!button(w, b)->isHidden(), b);
    }

    // A frequency typed in kHz, or absurd: coils of fewer than one turn and
    // parts smaller than any are an impossible calculation, not a design.
    void slipsShowNoZero_data() {
        // Each row gives a window, a script and an empty third entry. The value 7050 is 7.05 MHz
        // typed in kHz, and 1e300 is an absurdly large frequency; each window gets both.
        static const char *rows[][3] = {
            {"frmEH", "txtfrequenza=7050;txtdiametro=5;txtlbobina=3;cmdcalcola", ""},
            {"frmEH", "txtfrequenza=1e300;txtdiametro=5;txtlbobina=3;cmdcalcola", ""},
            {"frmEHstar",
             "txtfrequenza=7050;txtdiametro=50;txtratio=6;txtsezfilo=2;txtspaziatura=4;"
             "txtdiametrobobina=50;cmdcalcola",
             ""},
            {"frmEHstar",
             "txtfrequenza=1e300;txtdiametro=50;txtratio=6;txtsezfilo=2;txtspaziatura=4;"
             "txtdiametrobobina=50;cmdcalcola",
             ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Far up in frequency, a coil below the last decimal that still winds to
    // whole turns, and a pitch equal to the wire (turns close-wound), show
    // with no message; a small coil or capacitor keeps its first two digits.
    void smallValuesShown_data() {
        // Each row gives a name, the window, the script and the exact label text expected; 0,0181
        // uH and 0,80 turns keep their first two significant digits.
        const char *rows[][4] = {
            {"3000 MHz on a 1 mm tube", "frmEH",
             "txtfrequenza=3000;txtdiametro=0.1;txtlbobina=0.1;cmdcalcola",
             "lblhl1=LA BOBINA  L 1  HA UN' INDUTTANZA DI 0,0181 uH"},
            {"close-wound tuning coil", "frmEHstar",
             "txtfrequenza=7.05;txtdiametro=50;txtratio=6;txtsezfilo=2;txtspaziatura=2;txtdiametrobobina=50;"
             "cmdcalcola",
             "lbllungbobina=LA TUNING COIL E' LUNGA 55,6 mm"},
            {"phasing coil of a 6 m antenna", "frmEHstar",
             "txtfrequenza=50;txtdiametro=40;txtratio=6;txtsezfilo=2;txtspaziatura=4;txtdiametrobobina=40;"
             "cmdcalcola",
             "lblphasingcoil=OCCORRONO 10,0 cm DI FILO PER 0,80 SPIRE SERRATE"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    // The fields at their plausible extremes: long results shown whole.
    void extremesShowWhole_data() {
        // Here the fourth entry is only a label's name: the row checks that this label's long
        // result is shown whole, not that it matches a given text.
        const char *rows[][4] = {
            {"0.01 MHz", "frmEH", "txtfrequenza=0.01;txtdiametro=100;txtlbobina=100;cmdcalcola",
             "lblspireL1"},
            // Higher, L 1 falls below 0,1 uH (see smallValuesShown).
            {"1000 MHz", "frmEH", "txtfrequenza=1000;txtdiametro=0.1;txtlbobina=0.1;cmdcalcola",
             "lblspireL2"},
            {"star 0.1 MHz", "frmEHstar",
             "txtfrequenza=0.1;txtdiametro=1000;txtratio=12;txtsezfilo=3;txtspaziatura=10;"
             "txtdiametrobobina=500;cmdcalcola",
             "lbllarghbanda"},
            {"star 1000 MHz", "frmEHstar",
             "txtfrequenza=1000;txtdiametro=1;txtratio=5;txtsezfilo=0.1;txtspaziatura=0.2;"
             "txtdiametrobobina=5;cmdcalcola",
             "lbllarghbanda"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }
};

// TEST_MAIN sets up the program for this class; the .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
TEST_MAIN(TestEhAntenna)
#include "tst_ehantenna.moc"
