// Half-wave and harmonic wire lengths, trapped and coax-trap dipoles, the
// Windom and G5RV, the folded dipole and antenna resizing.
#include "antennachecks.h"
#include "antennas/calc/coaxtrapdipole.h"
#include "antennas/calc/foldeddipole.h"
#include "antennas/calc/halfwavedipole.h"
#include "antennas/calc/offcentredipoles.h"
#include "antennas/calc/resizing.h"
#include "antennas/calc/trapdipoles.h"
#include "antennas/coaxtrapdipole.h"
#include "antennas/growingwindow.h"
#include "common/calc/faults.h"
#include "common/calc/figures.h"
#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/doorbutton.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <array>

// The steps that refusal rows of a window go on from, each up to its last refusal.
#define STEPS_HARMONIC "txtf=14.2;txtn=2;cmdcalcola;"
#define STEPS_TRAP                                                                                           \
    "txtF1=14.2;txtF2=7.05;txtdato=50;cmdcalcola;Option1_1;txtF1=10;txtF2=7;txtdato=3.981;cmdcalcola;"
#define STEPS_TRAP_CLOSE STEPS_TRAP "txtF1=11.9;txtF2=10;cmdcalcola;txtdato=;cmdcalcola;"
#define STEPS_OPTIMISED "txtF1=14.2;txtF2=7.05;cmdcalcola;"
#define STEPS_COAX "Option1_1;txtf1=14.2;txtf2=7.05;txtdiametro=5;txtn=6;cmdcalcola;"
#define STEPS_RESIZED "txtoldf=7;txtnewf=7.1;cmdcalcola;Option1_2;cmdcalcola;"
#define STEPS_VERTICAL                                                                                       \
    STEPS_RESIZED                                                                                            \
    "txtoldlunghezza=2.5;txtoldf=14.4;txtnewf=14.2;cmdcalcola;txtoldlunghezza=6;txtoldf=14;cmdcalcola;"
#define STEPS_VERTICAL_NO_F STEPS_VERTICAL "txtoldf=;cmdcalcola;"
#define STEPS_LOADED                                                                                         \
    STEPS_VERTICAL_NO_F "txtoldlunghezza=2.5;txtoldf=-14.4;txtnewf=-14.2;cmdcalcola;Option1_1;"
#define STEPS_FOLDED "txtd1=10;txtd2=10;txts=50;cmdcalcola;txtd1=20;cmdcalcola;"

class TestDipoles : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- half-wave dipole ---

    // The downlead arrives at a socket under the centre: its pin's lead goes
    // up to the left arm, its shell's to the right one, and nothing runs up
    // between them.
    void dipoleFedPinToOneArmShellToTheOther() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmdipoli"));
        constexpr int centre = 5100, leftEnd = centre - 200, rightEnd = centre + 200, socketY = 3000;
        for (int y = 2550; y <= 2790; y += 30) {
            QVERIFY2(screen::inked(ink, leftEnd, y) && screen::inked(ink, rightEnd, y),
                     qPrintable(QString::number(y)));
            QVERIFY2(!screen::inked(ink, centre, y), qPrintable(QString::number(y)));
        }
        QVERIFY(screen::inked(ink, leftEnd, socketY));                              // the pin
        QVERIFY(!screen::inked(ink, leftEnd + 110, socketY));                       // apart from the ring
        QVERIFY(screen::inked(ink, rightEnd, socketY));                             // the shell's lead
        QVERIFY(screen::inked(ink, leftEnd, socketY + Schematic::CoaxShellRadius)); // the ring
    }

    // The arms end plainly, with no insulator's boxes for the leads to stop
    // on: each lead meets its arm at a dot a little short of the arm's inner
    // end, so that three meet there, the arm runs on past it, the gap between
    // the ends is clear, and so is the room where the boxes stood.
    void dipoleArmsEndOnDottedLeads() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmdipoli"));
        constexpr int y = 2400, centre = 5100, leftEnd = centre - 200, rightEnd = centre + 200;
        QVERIFY(screen::dotted(ink, {leftEnd, y}) && screen::dotted(ink, {rightEnd, y}));
        QVERIFY(screen::inked(ink, centre - 100, y) && screen::inked(ink, centre + 100, y)); // past the dots
        QVERIFY(!screen::inked(ink, centre, y));                                             // the gap
        for (const int x : {centre - 120, centre + 120})
            for (const int off : {-90, 90})
                QVERIFY2(!screen::inked(ink, x, y + off),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(off)));
    }

    // Each downlead ends on the socket it leaves from, with both conductors
    // drawn: the pin inside the ring, the pin's lead up to the feed and the
    // shell's lead beside it (or down to ground, where the drawing shows one
    // arm only). A single line from the feed carries one conductor only.
    void downleadHasBothConductors_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("socket");
        QTest::addColumn<QPoint>("ring");      // a point of the ring no lead crosses
        QTest::addColumn<QPoint>("pinLead");   // a point of the pin's lead
        QTest::addColumn<QPoint>("shellLead"); // a point of the shell's lead, or of its ground
        QTest::newRow("Windom") << "frmantpresacalcolata" << QPoint(3688, 3360) << QPoint(3508, 3360)
                                << QPoint(3688, 3000) << QPoint(3988, 3000);
        QTest::newRow("G5RV") << "frmantg5rv" << QPoint(5280, 5340) << QPoint(5100, 5340)
                              << QPoint(5280, 5040) << QPoint(5700, 5040);
        QTest::newRow("coax traps") << "frmantcoaxmulti" << QPoint(8760, 7440) << QPoint(8580, 7440)
                                    << QPoint(8760, 7000) << QPoint(8610, 7740);
        QTest::newRow("traps") << "frmantmultigamma" << QPoint(8880, 2160) << QPoint(8880, 1980)
                               << QPoint(8400, 2000) << QPoint(8730, 2460);
    }
    void downleadHasBothConductors() {
        QFETCH(QString, window);
        QFETCH(QPoint, socket);
        QFETCH(QPoint, ring);
        QFETCH(QPoint, pinLead);
        QFETCH(QPoint, shellLead);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        QVERIFY(screen::inked(ink, socket.x(), socket.y())); // the pin
        QVERIFY(screen::inked(ink, ring.x(), ring.y()));
        QVERIFY(!screen::inked(ink, (socket.x() + ring.x()) / 2, (socket.y() + ring.y()) / 2));
        QVERIFY(screen::inked(ink, pinLead.x(), pinLead.y()));
        QVERIFY(screen::inked(ink, shellLead.x(), shellLead.y()));
    }

    void dipoleFollowsEachKeystroke() {
        auto *w = openForm<Form>("frmdipoli");
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QVERIFY(control<QLabel>(w, "lbllunghezza")->isHidden());
        const struct {
            const char *typed, *arm, *vee;
        } rows[] = {{"1", "71,30", "71,00"},
                    {"14", "5,09", "5,07"},
                    {"7.05", "10,11", "10,07"},
                    {"14.2", "5,02", "5,00"},
                    {"600", "0,12", "0,12"}};
        for (const auto &row : rows) {
            type(w, "txtfrequenza", row.typed);
            QCOMPARE(labelText(w, "lblbraccio"), QString("LUNGHEZZA DEL BRACCIO in mt.: ") + row.arm);
            QCOMPARE(labelText(w, "lbllunghezza"), QString(row.arm) + " mt.");
            QCOMPARE(labelText(w, "lbllunghezzavert"), QString(row.vee));
            QVERIFY(!control<QLabel>(w, "lbllunghezza")->isHidden());
        }
        for (const char *nothing : {"", "-3", "abc", "0"}) {
            type(w, "txtfrequenza", "7");
            type(w, "txtfrequenza", nothing);
            for (const char *name : {"lbllunghezza", "lbllunghezzavert", "lblbraccio"})
                QVERIFY2(control<QLabel>(w, name)->isHidden(), name);
        }
    }

    // 71.3 / f for the arm, 71 / f for the inverted V, in metres.
    void dipoleArm() {
        const struct {
            float f;
            const char *arm, *vee;
        } rows[] = {{1, "71,30", "71,00"}, {14, "5,09", "5,07"}, {7.05f, "10,11", "10,07"}};
        for (const auto &row : rows) {
            const DipoleArm a = ::dipoleArm(row.f);
            QVERIFY(a.shown);
            QCOMPARE(formatFixed(a.armM, 2), QString(row.arm));
            QCOMPARE(formatFixed(a.invertedVeeM, 2), QString(row.vee));
        }
        QVERIFY(!::dipoleArm(0).shown);
        QVERIFY(!::dipoleArm(-3).shown);
    }

    // Live windows answer a value they cannot use quietly: no message box, and
    // the results hidden as for an empty field.
    void liveWindowsEmptyQuietly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("results");
        const QStringList dipole{"lbllunghezza", "lbllunghezzavert", "lblbraccio"};
        const QStringList windom{"lblm", "lblpresa"};
        const QStringList folded{"lbllung", "lbllunghezza"};
        for (const char *typed : {"1e400", "-5", "abc"}) {
            QTest::addRow("dipole %s", typed) << "frmdipoli"
                                              << "txtfrequenza" << typed << dipole;
            QTest::addRow("windom %s", typed) << "frmantpresacalcolata"
                                              << "txtfrequenza" << typed << windom;
            QTest::addRow("folded %s", typed) << "frmdipoloripiegato"
                                              << "txtfrequenza" << typed << folded;
        }
        // Readable, but beyond the single precision the dipole window holds.
        QTest::newRow("dipole 1e39") << "frmdipoli"
                                     << "txtfrequenza"
                                     << "1e39" << dipole;
        // So far beyond any band that a length is smaller than any part (a
        // kHz slip still shows its lengths: see smallValuesShown).
        QTest::newRow("dipole 1e12") << "frmdipoli"
                                     << "txtfrequenza"
                                     << "1e12" << dipole;
        QTest::newRow("windom 1e12") << "frmantpresacalcolata"
                                     << "txtfrequenza"
                                     << "1e12" << windom;
        QTest::newRow("folded 1e12") << "frmdipoloripiegato"
                                     << "txtfrequenza"
                                     << "1e12" << folded;
    }
    void liveWindowsEmptyQuietly() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, results);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        QLineEdit *e = ::field(w, field);
        e->setText("14.2");
        for (const QString &name : results)
            QVERIFY2(!control<QLabel>(w, name)->isHidden(), qPrintable(name));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
        QVERIFY(alerts.alerts.empty());
        for (const QString &name : results)
            QVERIFY2(control<QLabel>(w, name)->isHidden(), qPrintable(name));
        // The next usable value brings them back.
        e->setText("7.05");
        for (const QString &name : results)
            QVERIFY2(!control<QLabel>(w, name)->isHidden(), qPrintable(name));
    }

    void harmonicLength_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("metres");
        QTest::newRow("14.2, 2") << "14.2"
                                 << "2"
                                 << "20,60";
        QTest::newRow("7.05, 1") << "7.05"
                                 << "1"
                                 << "20,21";
        QTest::newRow("28.5, 3.5") << "28.5"
                                   << "3.5"
                                   << "18,16";
    }
    void harmonicLengthArithmetic() {
        // 150 (n - 0.05) / f metres: 2 half waves at 14.2 MHz are 150 x 1.95 / 14.2.
        QCOMPARE(formatFixed(::harmonicLength(14.2, 2).metres, 2), QString("20,60"));
        QCOMPARE(formatFixed(::harmonicLength(7.05, 1).metres, 2), QString("20,21"));
        QCOMPARE(::harmonicLength(14.2, 0).verdict, Verdict::MissingData);
    }

    void harmonicLength() {
        QFETCH(QString, f);
        QFETCH(QString, n);
        auto *w = openForm<Form>("frmlungharmonica");
        QCOMPARE(w->focusWidget(), field(w, "txtf"));
        type(w, "txtf", f);
        type(w, "txtn", n);
        click(w, "cmdcalcola");
        QFETCH(QString, metres);
        QCOMPARE(labelText(w, "lbllunghezza"), "L'ANTENNA E' LUNGA  " + metres + " METRI");
    }

    // Its exit button is a picture without text: the program's one door.
    void harmonicExitIsTheDoor() {
        auto *w = openForm<Form>("frmlungharmonica");
        QPushButton *exit = button(w, "cmdesci");
        QVERIFY(exit->text().isEmpty());
        const QImage door = doorPicture().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(exit->icon().pixmap(door.size()).toImage().convertToFormat(QImage::Format_ARGB32), door);
    }

    // --- trap dipole with a known component ---

    void knownComponentTrap_data() {
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("capacitanceKnown");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("xl");
        QTest::addColumn<double>("xc");
        QTest::newRow("50 pF known") << 14.2 << 7.05 << 50.0 << true << "5,021"
                                     << "8,885"
                                     << "2,51"
                                     << "223,8" << 223.9;
        QTest::newRow("2.5 uH known") << 14.2 << 7.05 << 2.5 << false << "5,021"
                                      << "8,885"
                                      << "50,19"
                                      << "222,9" << 223.1;
    }
    void knownComponentTrap() {
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(double, x);
        QFETCH(bool, capacitanceKnown);
        const KnownComponentTrap t = ::knownComponentTrap(f1, f2, x, capacitanceKnown);
        QCOMPARE(t.verdict, Verdict::Computed);
        QTEST(formatFixed(t.aM, 3), "a");
        QTEST(formatFixed(t.bM, 3), "b");
        QTEST(formatFixed(t.other, 2), "y");
        QTEST(formatReadingPlain(t.inductiveOhms, 1), "xl");
        QFETCH(double, xc);
        QCOMPARE(formatFixed(t.capacitiveOhms, 1), formatFixed(xc, 1));
    }

    void trapFrequencyChecks_data() {
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<double>("x");
        QTest::addColumn<Verdict>("known");
        QTest::addColumn<Verdict>("optimised");
        QTest::newRow("12 and 10") << 12.0 << 10.0 << 50.0 << Verdict::Computed << Verdict::Computed;
        QTest::newRow("too close") << 11.9 << 10.0 << 50.0 << Verdict::Inverted << Verdict::Inverted;
        QTest::newRow("swapped") << 7.0 << 14.0 << 50.0 << Verdict::Inverted << Verdict::Inverted;
        QTest::newRow("no known value") << 14.0 << 7.0 << 0.0 << Verdict::MissingData << Verdict::Computed;
        QTest::newRow("no frequency") << 0.0 << 10.0 << 50.0 << Verdict::MissingData << Verdict::MissingData;
        QTest::newRow("negative known value") << 14.0 << 7.0 << -50.0 << Verdict::Silent << Verdict::Computed;
        QTest::newRow("negative frequency") << -14.0 << 7.0 << 50.0 << Verdict::Silent << Verdict::Silent;
        // Two or three negatives are no better than one.
        QTest::newRow("both frequencies negative")
            << -14.0 << -145.0 << 7.05 << Verdict::Silent << Verdict::Silent;
        QTest::newRow("lower frequency and value negative")
            << 14.0 << -145.0 << -7.05 << Verdict::Silent << Verdict::Silent;
        QTest::newRow("all negative") << -14.2 << -7.05 << -50.0 << Verdict::Silent << Verdict::Silent;
        QTest::newRow("negative and empty") << -14.0 << 7.0 << 0.0 << Verdict::MissingData << Verdict::Silent;
    }
    void trapFrequencyChecks() {
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(double, x);
        QTEST(::knownComponentTrap(f1, f2, x, true).verdict, "known");
        QTEST(::optimisedTrap(f1, f2).verdict, "optimised");
    }

    // A component below the last decimal goes on as it shows, with its first
    // three digits, and so do the reactances worked out from it; only one
    // smaller than any part is no component.
    void trapComponentsBelowTheLastDecimal() {
        const KnownComponentTrap known = ::knownComponentTrap(14.2, 7.05, 1e6, false);
        QCOMPARE(formatSize(known.other, 2), QString("0,00013"));
        QCOMPARE(formatReading(known.capacitiveOhms, 1), QString("89.577.464,8"));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::knownComponentTrap(14.2, 7.05, 1e12, false));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::knownComponentTrap(14.2, 7.05, 1e12, true));
        const OptimisedTrap far = ::optimisedTrap(20000, 100);
        QCOMPARE(formatSize(far.microhenries, 1), QString("0,0020"));
        QCOMPARE(formatSize(far.picofarads, 1), QString("0,032"));
        QCOMPARE(formatReadingPlain(far.inductiveOhms, 1), QString("249,9"));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::optimisedTrap(1e9, 100));
        QCOMPARE(formatFixed(::optimisedTrap(700, 100).microhenries, 1), QString("0,1"));
    }

    void knownComponentTrapWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmantmultigamma");
        const int openingHeight = w->height();
        QCOMPARE(openingHeight, px(7050 - growingwindow::FrameAllowanceTwips));
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lbldato"), QString("CAPACITA' in pFARAD "));
        type(w, "txtF1", "14.2");
        type(w, "txtF2", "7.05");
        type(w, "txtdato", "50");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblA"), QString("La lunghezza del tratto A è di mt. : 5,021"));
        QCOMPARE(labelText(w, "lblB"), QString("La lunghezza totale B è di mt. : 8,885"));
        QCOMPARE(labelText(w, "lbloutput"), QString("L'induttanza della bobina è microH : 2,51"));
        QCOMPARE(labelText(w, "lblxl"), QString("LA REATTANZA INDUTTIVA E'  223,8 Ohm"));
        QCOMPARE(labelText(w, "lblxc"), QString("LA REATTANZA CAPACITIVA E'  223,9 Ohm"));
        for (const char *name : {"lblA", "lblB", "lbloutput", "lblreattanze", "lblxl", "lblxc"})
            QVERIFY2(!control<QLabel>(w, name)->isHidden(), name);
        QCOMPARE(w->height(), px(7700 - growingwindow::FrameAllowanceTwips));
        QVERIFY(labelText(w, "lblnota").startsWith("La lunghezza reale dipende dalla costruzione"));

        // The other option empties the known value and hides the results, not the note.
        control<QRadioButton>(w, "Option1_1")->click();
        QCOMPARE(labelText(w, "lbldato"), QString("INDUTTANZA in microH "));
        QCOMPARE(field(w, "txtdato")->text(), QString());
        for (const char *name : {"lblA", "lblB", "lbloutput", "lblreattanze", "lblxl", "lblxc"})
            QVERIFY2(control<QLabel>(w, name)->isHidden(), name);
        QVERIFY(!labelText(w, "lblnota").isEmpty());
        QCOMPARE(w->height(), px(7700 - growingwindow::FrameAllowanceTwips));

        // A whole inductive reactance loses its decimals, the capacitive one keeps one.
        type(w, "txtF1", "10");
        type(w, "txtF2", "7");
        type(w, "txtdato", "3.981");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbloutput"), QString("La capacità del condensatore è pF : 63,55"));
        QCOMPARE(labelText(w, "lblxl"), QString("LA REATTANZA INDUTTIVA E'  250 Ohm"));
        QCOMPARE(labelText(w, "lblxc"), QString("LA REATTANZA CAPACITIVA E'  250,2 Ohm"));

        // Reopening: opening height, empty note, capacitance known again.
        w = reopen("frmantmultigamma");
        QCOMPARE(w->height(), openingHeight);
        QCOMPARE(labelText(w, "lblnota"), QString());
        QVERIFY(control<QLabel>(w, "lblA")->isHidden());
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
    }

    // "punto di alimentazione" names the feed point: just right of where
    // the feeder leaves the arm and the arm ends a little past it, level
    // with the arm, not along section A.
    void feedPointNamedAtTheFeed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("feed");
        QTest::newRow("frmantmultigamma") << "frmantmultigamma" << 1500 << 8400;
        QTest::newRow("frmmultigammaott") << "frmmultigammaott" << 1500 << 8400;
        QTest::newRow("frmantcoaxmulti") << "frmantcoaxmulti" << 6360 << 8760;
    }
    void feedPointNamedAtTheFeed() {
        QFETCH(QString, window);
        QFETCH(int, y);
        QFETCH(int, feed);
        constexpr int armPastFeed = 180;
        auto *w = openForm<Form>(window);
        const QImage ink = screen::drawingsAlone(w);
        QVERIFY(screen::inked(ink, feed + armPastFeed - 60, y) &&
                !screen::inked(ink, feed + armPastFeed + 90, y));
        QVERIFY(screen::dotted(ink, {feed, y}));
        QVERIFY(screen::inked(ink, feed, y + 300));
        const QRect label = child(w, "Label4")->geometry();
        QVERIFY(label.left() > px(feed + armPastFeed) && label.left() < px(feed + armPastFeed + 300));
        QVERIFY(label.top() < px(y) && label.bottom() > px(y));
    }

    // Both ends of the trap join the arm, the coil and the capacitor's lead:
    // each has its dot. The "C" names the capacitor: it stands inside the
    // trap's loop, between the right plate (4440) and the trap's right lead
    // (4920), level with the plates (1720 to 2120), clear of the ink.
    void trapArmJointsDottedAndCapacitorNamed_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmantmultigamma") << "frmantmultigamma";
        QTest::newRow("frmmultigammaott") << "frmmultigammaott";
    }
    void trapArmJointsDottedAndCapacitorNamed() {
        QFETCH(QString, window);
        auto *w = openForm<Form>(window);
        const QImage ink = screen::drawingsAlone(w);
        QVERIFY(dottedThick(ink, {3840, 1500}));
        QVERIFY(dottedThick(ink, {4920, 1500}));
        const QRect c = child(w, "Label7")->geometry();
        QVERIFY(c.left() >= px(4440) && c.right() <= px(4920));
        QVERIFY(c.bottom() >= px(1720) && c.top() <= px(2120));
        QVERIFY(screen::drawingFaults(w).isEmpty());
    }

    // The coax trap's detail lies as the arm below it: the outer end on the
    // left, the inner end on the right, where the braid leaves for arm A, as
    // the advice says. The detail's corner is at 5880, 4320; its lead at 600
    // runs unbroken from the former (3720) into the piece of arm A (from
    // 4680), and the braid's name is written under it.
    void coaxTrapBraidToArmA() {
        auto *w = openForm<Form>("frmantcoaxmulti");
        const QImage ink = screen::drawingsAlone(w);
        const QPoint corner(5880, 4320);
        for (int x = 3720 + 15; x <= 5280; x += 15)
            QVERIFY2(screen::inked(ink, corner.x() + x, corner.y() + 600), qPrintable(QString::number(x)));
        int named = 0;
        for (int x = 3840; x <= 5040; x += 15)
            for (int y = 690; y <= 840; y += 15)
                named += screen::inked(ink, corner.x() + x, corner.y() + y);
        QVERIFY(named > 20);
    }

    void trapWindowsOpenTheirCompanions() {
        for (const char *name : {"frmantmultigamma", "frmmultigammaott"}) {
            auto *w = openForm<Form>(name);
            click(w, "cmdchiamabobine");
            Form *coils = FormRegistry::instance().openInstance("frmbobine");
            QVERIFY(coils && coils->isVisible());
            QCOMPARE(w->leftTwips(), 180);
            QCOMPARE(w->topTwips(), 180);
            // At Left 4100, Top 2800 where it fits; otherwise moved just
            // enough to lie inside the screen.
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry(),
                        frame = coils->frameGeometry();
            QVERIFY(area.contains(frame));
            QCOMPARE(frame.topLeft(), QPoint(std::min(px(4100), area.right() + 1 - frame.width()),
                                             std::min(px(2800), area.bottom() + 1 - frame.height())));
            closeAllForms();
        }
        for (const char *name : {"frmantmultigamma", "frmmultigammaott", "frmantcoaxmulti"}) {
            auto *w = openForm<Form>(name);
            bool warned = false;
            soon([&warned] {
                Form *page = FormRegistry::instance().openInstance("frmavvertenza");
                warned = page && page->isVisible() && page->isModal();
                if (page) page->close();
            });
            click(w, "cmdavviso");
            QVERIFY2(warned, name);
            closeAllForms();
        }
    }

    // --- trap chosen for 250 ohm ---

    void optimisedTrap_data() {
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("xl");
        QTest::addColumn<QString>("xc");
        QTest::newRow("14.2 and 7.05") << 14.2 << 7.05 << "5,02"
                                       << "8,78"
                                       << "44,8"
                                       << "2,8"
                                       << "249,7"
                                       << "249,9";
        QTest::newRow("7.05 and 3.6") << 7.05 << 3.6 << "10,11"
                                      << "17,19"
                                      << "90,2"
                                      << "5,6"
                                      << "250,1"
                                      << "250,0";
    }
    void optimisedTrap() {
        QFETCH(double, f1);
        QFETCH(double, f2);
        const OptimisedTrap t = ::optimisedTrap(f1, f2);
        QCOMPARE(t.verdict, Verdict::Computed);
        QTEST(formatFixed(t.aM, 2), "a");
        QTEST(formatFixed(t.bM, 2), "b");
        QTEST(formatFixed(t.picofarads, 1), "c");
        QTEST(formatFixed(t.microhenries, 1), "l");
        QTEST(formatReadingPlain(t.inductiveOhms, 1), "xl");
        QTEST(formatFixed(t.capacitiveOhms, 1), "xc");
    }

    void optimisedTrapWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmmultigammaott");
        QCOMPARE(w->focusWidget(), field(w, "txtF1"));
        QVERIFY(!control<QLabel>(w, "lblavviso")->isHidden());
        QVERIFY(control<QLabel>(w, "lblreattanze")->isHidden());
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QVERIFY(control<QLabel>(w, "lblavviso")->isHidden());
        type(w, "txtF1", "14.2");
        type(w, "txtF2", "7.05");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblA"), QString("La lunghezza del tratto A è di mt. : 5,02"));
        QCOMPARE(labelText(w, "lblB"), QString("La lunghezza totale B è di mt. : 8,78"));
        QCOMPARE(labelText(w, "lblcapacita"), QString("LA CAPACITA'  E'  pF  44,8"));
        QCOMPARE(labelText(w, "lblinduttanza"), QString("L' INDUTTANZA  E'  ") + QChar(0xB5) + "H 2,80");
        QCOMPARE(labelText(w, "lblxl"), QString("LA REATTANZA INDUTTIVA E'  249,7 Ohm"));
        QCOMPARE(labelText(w, "lblxc"), QString("LA REATTANZA CAPACITIVA E'  249,9 Ohm"));
        QVERIFY(!control<QLabel>(w, "lblreattanze")->isHidden());
        QCOMPARE(w->height(), px(7700 - growingwindow::FrameAllowanceTwips));
        QVERIFY(labelText(w, "lblnota").endsWith("variazione rispetto la lunghezza teorica"));
        // A refused press leaves every result shown, the reactances too.
        type(w, "txtF2", "");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        for (const char *name : {"lblxl", "lblxc", "lblreattanze"})
            QVERIFY2(!control<QLabel>(w, name)->isHidden(), name);
        QCOMPARE(labelText(w, "lblxc"), QString("LA REATTANZA CAPACITIVA E'  249,9 Ohm"));
        QVERIFY(control<QLabel>(w, "lblavviso")->isHidden());

        w = reopen("frmmultigammaott");
        QVERIFY(!control<QLabel>(w, "lblavviso")->isHidden());
        QVERIFY(control<QLabel>(w, "lblreattanze")->isHidden());
        QCOMPARE(w->height(), px(7050 - growingwindow::FrameAllowanceTwips));
    }

    // --- coax-trap dipole ---

    void coaxTrap_data() {
        QTest::addColumn<double>("former");
        QTest::addColumn<double>("turns");
        QTest::addColumn<bool>("rg58");
        QTest::addColumn<int>("cable");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("resonance");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("RG 58") << 5.0 << 6.0 << true << 106 << "98,75"
                               << "1,96"
                               << "11,446"
                               << "1,83";
        QTest::newRow("RG 174U") << 5.0 << 6.0 << false << 101 << "99,99"
                                 << "2,51"
                                 << "10,041"
                                 << "3,43";
        QTest::newRow("ratio of exactly 2") << 3.5 << 4.0 << true << 52 << "48,84"
                                            << "0,66"
                                            << "27,966"
                                            << "2,";
    }
    void coaxTrap() {
        QFETCH(double, former);
        QFETCH(double, turns);
        QFETCH(bool, rg58);
        const CoaxTrap t = ::coaxTrap(14.2, 7.05, former, turns, rg58 ? Rg58 : Rg174);
        QCOMPARE(t.verdict, Verdict::Computed);
        QTEST(int(t.cableWholeCm), "cable");
        QTEST(formatFixed(t.picofarads, 2), "c");
        QTEST(formatFixed(t.microhenries, 2), "l");
        QTEST(formatFixed(t.resonanceMhz, 3), "resonance");
        QTEST(formatMask(t.ratio, "#0.##"), "ratio");
    }

    void coaxTrapNegatives() {
        for (const auto &v : std::initializer_list<std::array<double, 4>>{{-3.5, 75, 3.5, -1000},
                                                                          {-3.5, -75, 3.5, 1000},
                                                                          {14.2, 7.05, -5, -6},
                                                                          {-14.2, -7.05, -5, -6}})
            QCOMPARE(::coaxTrap(v[0], v[1], v[2], v[3], Rg58).verdict, Verdict::MissingData);
        // A cable beyond what the window can count in centimetres.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::coaxTrap(14.2, 7.05, 5, 2000, Rg58));
    }

    // Section A lies inside arm B: the lower band at nine tenths of the
    // higher makes them equal and leaves section B no length, above it (or
    // the bands swapped) A would be longer.
    void coaxTrapBands() {
        QCOMPARE(::coaxTrap(10, 8.99, 5, 6, Rg58).verdict, Verdict::Computed);
        QCOMPARE(::coaxTrap(10, 9, 5, 6, Rg58).verdict, Verdict::Inverted);
        QCOMPARE(::coaxTrap(7.1, 6.39, 5, 6, Rg58).verdict, Verdict::Inverted);
        QCOMPARE(::coaxTrap(14.2, 12.78, 5, 6, Rg58).verdict, Verdict::Inverted);
        QCOMPARE(::coaxTrap(10, 9.01, 5, 6, Rg58).verdict, Verdict::Inverted);
        QCOMPARE(::coaxTrap(7.05, 14.2, 5, 6, Rg58).verdict, Verdict::Inverted);
        QCOMPARE(::coaxTrap(14.2, 14.2, 5, 6, Rg58).verdict, Verdict::Inverted);
    }

    void coaxTrapWindow() {
        AlertRecorder alerts;
        whileModal("frmantcoaxmulti", [&alerts](Form *w) {
            QVERIFY(labelText(w, "Label1").startsWith("Si impostano le frequenze di lavoro"));
            QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
            type(w, "txtf1", "14.2");
            type(w, "txtf2", "7.05");
            type(w, "txtdiametro", "5");
            type(w, "txtn", "6");
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblcap"), QString("la capacità è pF: 98,75"));
            QCOMPARE(labelText(w, "lblimpedenza"), QString("L'induttanza è uH : 1,96"));
            QCOMPARE(labelText(w, "lblfrequenza"), QString(" LA BOBINA RISUONA A MHz: 11,446"));
            QCOMPARE(labelText(w, "lblrapporto"), QString(" IL RAPPORTO DIAMETRO/LUNGHEZZA E' = 1,83"));
            QCOMPARE(labelText(w, "lbllunghezzaa"), QString(" LA LUNGHEZZA DEL BRACCIO 'A' E' MT: 5,07"));
            QCOMPARE(labelText(w, "lbllunghezzab"), QString(" LA LUNGHEZZA DEL BRACCIO 'B' E' MT: 9,19"));
            QCOMPARE(labelText(w, "lbllunghezzacavo"), QString(" OCCORRONO cm. 106 DI CAVO COASSIALE"));
            QVERIFY(!control<QLabel>(w, "lblcalza")->isHidden());
            // Another cable changes nothing shown until the next computation.
            control<QRadioButton>(w, "Option1_1")->click();
            QCOMPARE(labelText(w, "lblcap"), QString("la capacità è pF: 98,75"));
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblcap"), QString("la capacità è pF: 99,99"));
            QVERIFY(alerts.alerts.empty());
        });
        QCOMPARE(FormRegistry::instance().state<frmantcoaxmulti>("frmantcoaxmulti").cable.radiusCm,
                 Rg174.radiusCm);
    }

    // --- Windom and G5RV ---

    void windom_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("feed");
        QTest::newRow("half wave 7.05") << 0 << "7.05"
                                        << "20,43"
                                        << "6,74";
        QTest::newRow("half wave 3.6") << 0 << "3.6"
                                       << "40,00"
                                       << "13,2";
        QTest::newRow("full wave 3.6") << 1 << "3.6"
                                       << "80,00"
                                       << "26,4";
        QTest::newRow("full wave 14.2") << 1 << "14.2"
                                        << "20,28"
                                        << "6,69";
    }
    void windom() {
        QFETCH(int, option);
        QFETCH(QString, f);
        auto *w = openForm<Form>("frmantpresacalcolata");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        control<QRadioButton>(w, QString("Option1_%1").arg(option))->click();
        type(w, "txtfrequenza", f);
        QFETCH(QString, total);
        QFETCH(QString, feed);
        QCOMPARE(labelText(w, "lblm"), total + " mt.");
        QCOMPARE(labelText(w, "lblpresa"), feed + " mt.");
        QVERIFY(!control<QLabel>(w, "lblm")->isHidden());
    }

    // 144 / f or 288 / f metres, fed at a third of the way (0.33).
    void windomRadiator() {
        const WindomRadiator half = ::windomRadiator(WindomLength::HalfWave, 7.05);
        QVERIFY(half.shown);
        QCOMPARE(formatFixed(half.totalM, 2), QString("20,43"));
        QCOMPARE(formatSizePlain(half.feedM, 2), QString("6,74"));
        const WindomRadiator full = ::windomRadiator(WindomLength::FullWave, 3.6);
        QCOMPARE(full.totalM, 80.0);
        QCOMPARE(formatSizePlain(full.feedM, 2), QString("26,4"));
        QVERIFY(!::windomRadiator(WindomLength::HalfWave, 0).shown);
    }

    void g5rvVariants() {
        QCOMPARE(g5rvVariant(G5rv::Original).arm, QString("15.55 m"));
        QCOMPARE(g5rvVariant(G5rv::Zs6bkw).matchingLine, QString(" 12.2 m"));
        QCOMPARE(g5rvVariant(G5rv::Shortened).arm, QString("7.77 m"));
    }

    void windomOptionEmptiesTheField() {
        auto *w = openForm<Form>("frmantpresacalcolata");
        type(w, "txtfrequenza", "3.6");
        control<QRadioButton>(w, "Option1_1")->click();
        QCOMPARE(field(w, "txtfrequenza")->text(), QString());
        QVERIFY(control<QLabel>(w, "lblm")->isHidden());
        QVERIFY(control<QLabel>(w, "lblpresa")->isHidden());
        type(w, "txtfrequenza", "3.6");
        QCOMPARE(labelText(w, "lblm"), QString("80,00 mt."));
        type(w, "txtfrequenza", "x");
        QVERIFY(control<QLabel>(w, "lblm")->isHidden());
        // Reopening chooses the half wave again.
        w = reopen("frmantpresacalcolata");
        type(w, "txtfrequenza", "3.6");
        QCOMPARE(labelText(w, "lblm"), QString("40,00 mt."));
    }

    void g5rv() {
        auto *w = openForm<Form>("frmantg5rv");
        QCOMPARE(w->focusWidget(), button(w, "cmdesci"));
        QVERIFY(control<QRadioButton>(w, "Option1")->isChecked());
        QCOMPARE(labelText(w, "lbladattamento"), QString("10.35 m"));
        QVERIFY(labelText(w, "Label1").contains("TV  (300 ohm)"));
        control<QRadioButton>(w, "Option3")->click();
        QCOMPARE(labelText(w, "lblbraccio"), QString("7.77 m"));
        QCOMPARE(labelText(w, "lbladattamento"), QString(" 5.15 m"));
        QVERIFY(labelText(w, "Label1").endsWith("RIDURLA A CIRCA 4.58 m)"));
        control<QRadioButton>(w, "Option2")->click();
        QCOMPARE(labelText(w, "lblbraccio"), QString("13.75 m"));
        control<QRadioButton>(w, "Option1")->click();
        QCOMPARE(labelText(w, "lblbraccio"), QString("15.55 m"));
        QCOMPARE(labelText(w, "lbladattamento"), QString(" 10.35 m"));
        QVERIFY(labelText(w, "Label1").contains("TV (300 ohm)"));
    }

    // --- folded dipole ---

    void foldedDipole_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("s");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<double>("ohms");
        QTest::newRow("equal tubes") << 10.0 << 10.0 << 50.0 << Verdict::Computed << "4,0" << 300.0;
        QTest::newRow("6, 20, 60") << 6.0 << 20.0 << 60.0 << Verdict::Computed << "7,1" << 532.5;
        QTest::newRow("spacing equal to d2") << 10.0 << 20.0 << 20.0 << Verdict::Computed << "9,0" << 675.0;
        QTest::newRow("upper thinner") << 20.0 << 10.0 << 50.0 << Verdict::Inverted << "" << 0.0;
        QTest::newRow("spacing below d2") << 10.0 << 10.0 << 5.0 << Verdict::Inverted << "" << 0.0;
        QTest::newRow("empty") << 0.0 << 10.0 << 50.0 << Verdict::MissingData << "" << 0.0;
        QTest::newRow("empty beside a negative") << -10.0 << 0.0 << 50.0 << Verdict::MissingData << "" << 0.0;
        QTest::newRow("one negative") << -10.0 << 10.0 << 50.0 << Verdict::Silent << "" << 0.0;
        // An even number of negatives stops as quietly as one.
        QTest::newRow("two negative diameters") << -10.0 << -5.0 << 50.0 << Verdict::Silent << "" << 0.0;
        QTest::newRow("negative diameter and spacing")
            << 1.0 << -1.0 << -300.0 << Verdict::Silent << "" << 0.0;
        QTest::newRow("all negative") << -6.0 << -20.0 << -60.0 << Verdict::Silent << "" << 0.0;
    }
    void foldedDipole() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, s);
        const FoldedDipoleRatio r = foldedDipoleRatio(d1, d2, s);
        QTEST(r.verdict, "verdict");
        // A refusal leaves no ratio to show.
        QTEST(r.verdict == Verdict::Computed ? formatFixed(r.ratio, 1) : QString(), "ratio");
        QTEST(r.ohms, "ohms");
    }

    // 142.5 / f metres, shown rounded to two decimals in single precision.
    void foldedDipoleLength() {
        const Figure shown = figure::size(2).single();
        QCOMPARE(writeFigure(shown, ::foldedDipoleLength(14.2)).text, QString("10,04"));
        QCOMPARE(writeFigure(shown, ::foldedDipoleLength(28.5)).text, QString("5,0"));
        QCOMPARE(writeFigure(shown, ::foldedDipoleLength(100000)).text, QString("0,0014"));
        QCOMPARE(::foldedDipoleLength(0), 0.0);
    }

    void foldedDipoleWindow() {
        auto *w = openForm<Form>("frmdipoloripiegato");
        QCOMPARE(w->focusWidget(), field(w, "txtd2"));
        type(w, "txtd1", "10");
        type(w, "txtd2", "10");
        type(w, "txts", "50");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblrapporto"), QString("RAPPORTO DI TRASFORMAZIONE = 4,0"));
        QCOMPARE(labelText(w, "lbloutputimpedenza"), QString("IMPEDENZA RISULTANTE OHM : 300"));
        QCOMPARE(labelText(w, "lblimpedenza"), QString("Ohm 300"));

        type(w, "txtfrequenza", "14.2");
        QCOMPARE(labelText(w, "lbllunghezza"), QString("LUNGHEZZA DEL DIPOLO mt : 10,04"));
        QCOMPARE(labelText(w, "lbllung"), QString("10,04 mt."));
        type(w, "txtfrequenza", "28.5");
        QCOMPARE(labelText(w, "lbllung"), QString("5,0 mt."));
        type(w, "txtfrequenza", "");
        QVERIFY(control<QLabel>(w, "lbllung")->isHidden());
        QVERIFY(control<QLabel>(w, "lbllunghezza")->isHidden());
        QCOMPARE(labelText(w, "lblrapporto"), QString("RAPPORTO DI TRASFORMAZIONE = 4,0"));
    }

    // The spacing S the formula takes is between the tubes' axes: its
    // arrows reach the tubes' centre lines, drawn out beyond the dipole's
    // end, and stop there, not at the tubes' facing edges.
    void foldedDipoleSpacingBetweenCentreLines() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmdipoloripiegato"));
        // A slanting stroke, within a pixel of where it is meant to run.
        const auto slantNear = [&ink](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (qAlpha(ink.pixel(px(x) + dx, px(y) + dy)) > 0) return true;
            return false;
        };
        constexpr int x = 1320, upper = 3240, lower = 3840;
        for (const int y : {upper + 30, (upper + lower) / 2, lower - 30})
            QVERIFY2(screen::inked(ink, x, y), qPrintable(QString::number(y)));
        for (const int side : {-45, 45}) {
            QVERIFY(slantNear(x + side, upper + 75)); // the arrowheads' arms
            QVERIFY(slantNear(x + side, lower - 75));
        }
        QVERIFY(!screen::inked(ink, x, upper - 90));
        QVERIFY(!screen::inked(ink, x, lower + 90));
    }

    // --- resizing ---

    void resizing_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("oldf");
        QTest::addColumn<double>("newf");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<bool>("atLength");
        QTest::addColumn<QString>("newLength");
        QTest::addColumn<double>("differenceCm"); // as shown
        const int dipole = int(ResizedAntenna::HalfWaveDipole), loaded = int(ResizedAntenna::LoadedDipole),
                  vertical = int(ResizedAntenna::LoadedVertical);
        QTest::newRow("dipole 7 to 7.1")
            << dipole << 0.0 << 7.0 << 7.1 << Verdict::Computed << false << "20," << -28.6;
        QTest::newRow("dipole already right")
            << dipole << 0.0 << 7.0 << 7.0 << Verdict::Computed << false << "20,29" << 0.0;
        // The lengths subtracted as computed, not each rounded to centimetres
        // first: a few millimetres either way are a difference to make, and
        // an antenna already right needs none.
        QTest::newRow("dipole 430 to 435")
            << dipole << 0.0 << 430.0 << 435.0 << Verdict::Computed << false << "0,33" << -0.38;
        QTest::newRow("dipole 1296 to 1270")
            << dipole << 0.0 << 1296.0 << 1270.0 << Verdict::Computed << false << "0,11" << 0.22;
        QTest::newRow("dipole at 20000 already right")
            << dipole << 0.0 << 20000.0 << 20000.0 << Verdict::Computed << false << "0,0071" << 0.0;
        QTest::newRow("loaded dipole")
            << loaded << 5.0 << 7.0 << 7.1 << Verdict::Computed << false << "4,93" << -7.0;
        QTest::newRow("loaded vertical")
            << vertical << 2.5 << 14.4 << 14.2 << Verdict::Computed << false << "2,54" << 3.5;
        QTest::newRow("vertical beyond a quarter wave")
            << vertical << 6.0 << 14.0 << 14.2 << Verdict::TooLarge << true << "" << 0.0;
        QTest::newRow("dipole beyond a half wave")
            << loaded << 21.0 << 7.0 << 7.1 << Verdict::TooLarge << true << "" << 0.0;
        QTest::newRow("loaded without a length")
            << loaded << 0.0 << 7.0 << 7.1 << Verdict::MissingData << true << "" << 0.0;
        QTest::newRow("negative length")
            << vertical << -2.0 << 14.4 << 14.2 << Verdict::MissingData << true << "" << 0.0;
        QTest::newRow("no frequency")
            << dipole << 0.0 << 0.0 << 7.1 << Verdict::MissingData << false << "" << 0.0;
        QTest::newRow("opposite signs")
            << loaded << 5.0 << -7.0 << 7.1 << Verdict::Silent << false << "" << 0.0;
        // Two negative frequencies would say to lengthen what is to be shortened.
        QTest::newRow("two negative frequencies")
            << dipole << 0.0 << -1.0 << -145.0 << Verdict::Silent << false << "" << 0.0;
        QTest::newRow("two negative frequencies, loaded")
            << vertical << 2.5 << -14.4 << -14.2 << Verdict::Silent << false << "" << 0.0;
        QTest::newRow("everything negative")
            << loaded << -5.0 << -7.0 << -7.1 << Verdict::Silent << false << "" << 0.0;
    }
    void resizing() {
        QFETCH(int, type);
        QFETCH(double, length);
        QFETCH(double, oldf);
        QFETCH(double, newf);
        const Resizing r = resizeAntenna(ResizedAntenna(type), length, oldf, newf);
        QTEST(r.verdict, "verdict");
        QFETCH(bool, atLength);
        if (r.verdict != Verdict::Computed) QCOMPARE(r.at == Resizing::Input::Length, atLength);
        QTEST(r.verdict == Verdict::Computed ? formatSizeMask(r.newLengthM, resizedLengthMask) : QString(),
              "newLength");
        QTEST(r.differenceCm, "differenceCm");
    }

    void resizingWindow() {
        AlertRecorder alerts;
        whileModal("frmridimensiona", [&alerts](Form *w) {
            QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
            QVERIFY(field(w, "txtoldlunghezza")->isHidden());
            QVERIFY(control<QLabel>(w, "Label2")->isHidden());
            type(w, "txtoldf", "7");
            type(w, "txtnewf", "7.1");
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblnewlunghezza"),
                     QString(" LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : 20,"));
            QCOMPARE(labelText(w, "lblridimensiona"), QString(" OCCORRE ACCORCIARE di cm. : 28,6"));

            control<QRadioButton>(w, "Option1_2")->click();
            QCOMPARE(labelText(w, "lblnewlunghezza"), QString());
            QVERIFY(!field(w, "txtoldlunghezza")->isHidden());
            type(w, "txtoldlunghezza", "2.5");
            type(w, "txtoldf", "14.4");
            type(w, "txtnewf", "14.2");
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblridimensiona"), QString(" OCCORRE ALLUNGARE di cm. : 3,5"));
            QVERIFY(alerts.alerts.empty());
        });
    }

    // The line under the new length says what to do with the difference.
    void resizingAdvice() {
        auto *w = openForm<Form>("frmridimensiona");
        const struct {
            const char *oldf, *newf, *advice;
        } rows[] = {{"7", "7.1", " OCCORRE ACCORCIARE di cm. : 28,6"},
                    {"7", "7", " LA DIMENSIONE E' GIA' CORRETTA "},
                    {"7.1", "7", " OCCORRE ALLUNGARE di cm. : 28,6"},
                    // Under a centimetre either way: the difference by the
                    // rule for small values, never "already right".
                    {"430", "435", " OCCORRE ACCORCIARE di cm. : 0,38"},
                    {"1296", "1270", " OCCORRE ALLUNGARE di cm. : 0,22"},
                    {"20000", "20000", " LA DIMENSIONE E' GIA' CORRETTA "}};
        for (const auto &row : rows) {
            type(w, "txtoldf", row.oldf);
            type(w, "txtnewf", row.newf);
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblridimensiona"), QString(row.advice));
        }
    }

    // Every refusal of these windows, each from a window opened afresh and
    // taken through the steps before it: negative values are missing however
    // many there are (or stop without a word where the window takes no
    // negatives), so few half waves that no length is left are a calculation
    // the window cannot make, and a refusal keeps the results and the drawing
    // of the last computation.
    void refusals_data() {
        const char *error = "MESSAGGIO DI ERRORE", *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI";
        const char *harmonic = "lbllunghezza=L'ANTENNA E' LUNGA  20,60 METRI";
        const char *trapKept = "lblxl=LA REATTANZA INDUTTIVA E'  250 Ohm";
        const char *coaxKept = "lblcap=la capacità è pF: 99,99";
        const char *lengthened = "lblridimensiona= OCCORRE ALLUNGARE di cm. : 3,5";
        const char *folded = "lbld1=20|lbld2=10|lbls=0|lblrapporto=RAPPORTO DI TRASFORMAZIONE = 4,0";
        refusalRows({
            {"frmlungharmonica", STEPS_HARMONIC "txtf=14.2;txtn=0;cmdcalcola", "MANCANO DATI", error, "txtf",
             harmonic},
            {"frmlungharmonica", STEPS_HARMONIC "txtn=;cmdcalcola", "MANCANO DATI", error, "txtf", harmonic},
            {"frmlungharmonica", STEPS_HARMONIC "txtf=-14.2;txtn=2;cmdcalcola", "MANCANO DATI", error, "txtf",
             harmonic},
            {"frmlungharmonica", STEPS_HARMONIC "txtf=-14.2;txtn=-2;cmdcalcola", "MANCANO DATI", error,
             "txtf", harmonic},
            // Too few half waves leave no antenna: the cursor goes to their field.
            {"frmlungharmonica", STEPS_HARMONIC "txtf=14;txtn=0.01;cmdcalcola", impossible, error, "txtn",
             harmonic},
            // Exactly the 0.05 the formula takes off.
            {"frmlungharmonica", STEPS_HARMONIC "txtf=14;txtn=0.05;cmdcalcola", impossible, error, "txtn",
             harmonic},
            // A length smaller than any part comes of the frequency.
            {"frmlungharmonica", STEPS_HARMONIC "txtf=1e300;txtn=2;cmdcalcola", impossible, error, "txtf",
             harmonic},
            // The trap windows send the cursor to the higher frequency.
            {"frmantmultigamma", STEPS_TRAP "txtF1=11.9;txtF2=10;cmdcalcola",
             "FREQUENZE TROPPO VICINE O ERRATE", error, "txtF1", trapKept},
            {"frmantmultigamma", STEPS_TRAP "txtF1=11.9;txtF2=10;cmdcalcola;txtdato=;cmdcalcola",
             "MANCANO DATI", error, "txtF1", trapKept},
            {"frmantmultigamma", STEPS_TRAP_CLOSE "txtF1=14;txtF2=7;txtdato=-50;cmdcalcola", "", "", "",
             trapKept},
            // Two negative frequencies stop just as quietly.
            {"frmantmultigamma",
             STEPS_TRAP_CLOSE
             "txtF1=14;txtF2=7;txtdato=-50;cmdcalcola;txtF1=-14;txtF2=-145;txtdato=7.05;cmdcalcola",
             "", "", "",
             "lblA=La lunghezza del tratto A è di mt. : 7,130|lblxl=LA REATTANZA INDUTTIVA E'  250 Ohm"},
            // So far above the microwave bands that the coil is smaller than
            // any part: one clear message.
            {"frmmultigammaott", STEPS_OPTIMISED "txtF1=1e9;cmdcalcola", impossible, error, "txtF1",
             "lblA=La lunghezza del tratto A è di mt. : 5,02"},
            {"frmmultigammaott", STEPS_OPTIMISED "txtF1=1e9;cmdcalcola;txtF1=-2;txtF2=-145;cmdcalcola", "",
             "", "", "lblA=La lunghezza del tratto A è di mt. : 5,02|lblcapacita=LA CAPACITA'  E'  pF  44,8"},
            // Section A would be as long as arm B, which holds it, or longer:
            // the bands swapped, or the lower one above nine tenths of the higher.
            {"frmantcoaxmulti", STEPS_COAX "txtf1=7.05;txtf2=14.2;cmdcalcola",
             "FREQUENZE TROPPO VICINE O ERRATE", error, "txtf1", coaxKept},
            {"frmantcoaxmulti", STEPS_COAX "txtf2=13;cmdcalcola", "FREQUENZE TROPPO VICINE O ERRATE", error,
             "txtf1", coaxKept},
            {"frmantcoaxmulti", STEPS_COAX "txtf1=10;txtf2=9;cmdcalcola", "FREQUENZE TROPPO VICINE O ERRATE",
             error, "txtf1", coaxKept},
            {"frmantcoaxmulti", STEPS_COAX "txtf2=13;cmdcalcola;txtn=;cmdcalcola", "MANCANO DATI", error,
             "txtf1", coaxKept},
            // Two or four negatives are refused as one is.
            {"frmantcoaxmulti", STEPS_COAX "txtn=-6;cmdcalcola", "MANCANO DATI", error, "txtf1", coaxKept},
            {"frmantcoaxmulti", STEPS_COAX "txtn=-6;cmdcalcola;txtdiametro=-0.5;cmdcalcola", "MANCANO DATI",
             error, "txtf1", coaxKept},
            {"frmantcoaxmulti",
             STEPS_COAX "txtn=-6;cmdcalcola;txtdiametro=-0.5;cmdcalcola;txtf1=-3.5;txtf2=-75;cmdcalcola",
             "MANCANO DATI", error, "txtf1", coaxKept},
            // A loaded antenna without a length is missing data, not an antenna already right.
            {"frmridimensiona", "txtoldf=7;txtnewf=7.1;cmdcalcola;Option1_2;cmdcalcola", "MANCANO DATI",
             error, "txtoldlunghezza", "lblridimensiona="},
            {"frmridimensiona",
             STEPS_RESIZED
             "txtoldlunghezza=2.5;txtoldf=14.4;txtnewf=14.2;cmdcalcola;txtoldlunghezza=6;txtoldf=14;"
             "cmdcalcola",
             "PIU' LUNGA 1/4 LAMBDA", error, "txtoldlunghezza", lengthened},
            {"frmridimensiona", STEPS_VERTICAL "txtoldf=;cmdcalcola", "MANCANO DATI", error, "txtoldf",
             lengthened},
            // Two negative frequencies: nothing happens, the results stay.
            {"frmridimensiona",
             STEPS_VERTICAL_NO_F "txtoldlunghezza=2.5;txtoldf=-14.4;txtnewf=-14.2;cmdcalcola", "", "", "",
             lengthened},
            // The loaded dipole's own length message; a negative length is missing, like an empty one.
            {"frmridimensiona", STEPS_LOADED "txtoldlunghezza=21;txtoldf=7;txtnewf=7.1;cmdcalcola",
             "PIU' LUNGA 1/2 LAMBDA", error, "txtoldlunghezza", "lblridimensiona="},
            {"frmridimensiona",
             STEPS_LOADED "txtoldlunghezza=21;txtoldf=7;txtnewf=7.1;cmdcalcola;txtoldlunghezza=-5;cmdcalcola",
             "MANCANO DATI", error, "txtoldlunghezza", "lblridimensiona="},
            // A refusal has already written the measures on the drawing, not the
            // results; negative measures stop without a word and stay off it,
            // and leave the dipole's length alone.
            {"frmdipoloripiegato", "txtd1=10;txtd2=10;txts=50;cmdcalcola;txtd1=20;cmdcalcola",
             "MISURE NON COMPATIBILI", error, "txtd2",
             "lbld1=20|lblrapporto=RAPPORTO DI TRASFORMAZIONE = 4,0"},
            {"frmdipoloripiegato", STEPS_FOLDED "txts=;cmdcalcola", "mancano dati", "messaggio di errore",
             "txtd2", "lbls=0"},
            {"frmdipoloripiegato", STEPS_FOLDED "txts=;cmdcalcola;txtd1=-1;txtd2=-1;txts=300;cmdcalcola", "",
             "", "", folded},
            {"frmdipoloripiegato",
             STEPS_FOLDED
             "txts=;cmdcalcola;txtd1=-1;txtd2=-1;txts=300;txtfrequenza=14.2;txtfrequenza=28.5;cmdcalcola",
             "", "", "", "lbld1=20|lbld2=10|lbls=0|lbllung=5,0 mt."},
        });
    }
    void refusals() { checkRefusal(); }

    void longResults_data() {
        const char *rows[][4] = {
            {"dipole at 0.01 MHz", "frmdipoli", "txtfrequenza=0.01", "lblbraccio"},
            {"dipole at 3000 MHz", "frmdipoli", "txtfrequenza=3000", "lbllunghezzavert"},
            {"100 half waves at 0.01 MHz", "frmlungharmonica", "txtf=0.01;txtn=100;cmdcalcola",
             "lbllunghezza"},
            {"trap, 0.1 pF known at 0.012 MHz", "frmantmultigamma",
             "txtF1=0.012;txtF2=0.01;txtdato=0.1;cmdcalcola", "lbloutput"},
            {"trap, 1 nH known at 0.012 MHz", "frmantmultigamma",
             "Option1_1;txtF1=0.012;txtF2=0.01;txtdato=0.001;cmdcalcola", "lbloutput"},
            {"trap, 100 H known at 0.2 MHz", "frmantmultigamma",
             "Option1_1;txtF1=0.2;txtF2=0.1;txtdato=100000000;cmdcalcola", "lblxc"},
            {"optimised trap at 0.012 MHz", "frmmultigammaott", "txtF1=0.012;txtF2=0.01;cmdcalcola",
             "lblcapacita"},
            {"optimised trap from 700 to 0.01 MHz", "frmmultigammaott", "txtF1=700;txtF2=0.01;cmdcalcola",
             "lblB"},
            {"coax trap on a 100 m former", "frmantcoaxmulti",
             "txtf1=0.012;txtf2=0.01;txtdiametro=10000;txtn=1;cmdcalcola", "lblrapporto"},
            {"coax trap of 1000 turns of RG 174U", "frmantcoaxmulti",
             "Option1_1;txtf1=3000;txtf2=0.01;txtdiametro=0.1;txtn=1000;cmdcalcola", "lbllunghezzab"},
            {"Windom a full wave at 0.01 MHz", "frmantpresacalcolata", "Option1_1;txtfrequenza=0.01", "lblm"},
            {"G5RV shortened", "frmantg5rv", "Option3", "Label1"},
            {"folded dipole, 1 mm under 10 km", "frmdipoloripiegato",
             "txtd2=10000000;txtd1=1;txts=10000000;cmdcalcola", "lblimpedenza"},
            {"folded dipole at 0.01 MHz", "frmdipoloripiegato", "txtfrequenza=0.01", "lbllunghezza"},
            {"loaded vertical from 3000 to 0.01 MHz", "frmridimensiona",
             "Option1_2;txtoldlunghezza=7200;txtoldf=3000;txtnewf=0.01;cmdcalcola", "lblridimensiona"},
            {"half-wave dipole from 0.01 to 3000 MHz", "frmridimensiona",
             "txtoldf=0.01;txtnewf=3000;cmdcalcola", "lblnewlunghezza"},
        };
        extremeRows(rows);
    }
    // The longest results typed values give, each shown whole.
    void longResults() { checkExtremeRow(); }

    // Slips a user makes every day (kHz typed for MHz, metres for
    // millimetres) give lengths and components below the last decimal: they
    // show their first two digits, with no message, never 0.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            {"harmonic wire, kHz typed", "frmlungharmonica", "txtf=1000000;txtn=1;cmdcalcola",
             "lbllunghezza=L'ANTENNA E' LUNGA  0,00014 METRI"},
            {"coax trap, higher band in kHz", "frmantcoaxmulti",
             "txtf1=1000000;txtf2=7.05;txtdiametro=5;txtn=6;cmdcalcola",
             "lbllunghezzaa= LA LUNGHEZZA DEL BRACCIO 'A' E' MT: 0,000072"},
            {"half-wave dipole resized to kHz", "frmridimensiona", "txtoldf=7;txtnewf=1000000;cmdcalcola",
             "lblnewlunghezza= LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : 0,00014"},
            {"loaded dipole of 1 mm", "frmridimensiona",
             "Option1_1;txtoldlunghezza=0.001;txtoldf=7;txtnewf=7.1;cmdcalcola",
             "lblnewlunghezza= LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : 0,00099"},
            {"trap in kHz, 0.1 fF known", "frmantmultigamma",
             "Option1_0;txtF1=150000;txtF2=7.05;txtdato=0.0001;cmdcalcola",
             "lblA=La lunghezza del tratto A è di mt. : 0,000475"},
            // A 2 m trap with 100 pF: the coil of 0,0122 microhenry shows two
            // digits, and the inductive reactance is worked out from them.
            {"trap at 144 MHz, 100 pF known", "frmantmultigamma", "txtF1=144;txtF2=50;txtdato=100;cmdcalcola",
             "lbloutput=L'induttanza della bobina è microH : 0,0122"},
            {"trap at 144 MHz, inductive reactance", "frmantmultigamma",
             "txtF1=144;txtF2=50;txtdato=100;cmdcalcola", "lblxl=LA REATTANZA INDUTTIVA E'  11 Ohm"},
            {"trap at 144 MHz, capacitive reactance", "frmantmultigamma",
             "txtF1=144;txtF2=50;txtdato=100;cmdcalcola", "lblxc=LA REATTANZA CAPACITIVA E'  11,0 Ohm"},
            {"optimised trap in kHz", "frmmultigammaott", "txtF1=1000000;txtF2=7.05;cmdcalcola",
             "lblinduttanza=L' INDUTTANZA  E'  \u00b5H 0,0000398"},
            {"dipole in kHz", "frmdipoli", "txtfrequenza=100000", "lbllunghezza=0,00071 mt."},
            {"Windom in kHz", "frmantpresacalcolata", "txtfrequenza=1000000", "lblpresa=0,000048 mt."},
            {"folded dipole in kHz", "frmdipoloripiegato", "txtfrequenza=100000", "lbllung=0,0014 mt."},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    // Absurd values whose lengths are smaller than any part: an impossible
    // calculation, never a 0 among the results.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmlungharmonica", "txtf=1e300;txtn=1;cmdcalcola", ""},
            {"frmantcoaxmulti", "txtf1=1e300;txtf2=7.05;txtdiametro=5;txtn=6;cmdcalcola", ""},
            {"frmridimensiona", "txtoldf=7;txtnewf=1e300;cmdcalcola", ""},
            {"frmridimensiona", "Option1_1;txtoldlunghezza=1e-300;txtoldf=7;txtnewf=7.1;cmdcalcola", ""},
            {"frmantmultigamma", "Option1_0;txtF1=1e300;txtF2=7.05;txtdato=50;cmdcalcola", ""},
            {"frmmultigammaott", "txtF1=1e300;txtF2=7.05;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestDipoles)
#include "tst_dipoles.moc"
