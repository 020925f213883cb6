// Quarter-wave coaxial sections: the matching section, the worked examples
// and the two coaxial baluns.
#include "common/controls.h"
#include "extremerows.h"
#include "lines/calc/quarterwave.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QGroupBox>
#include <QScreen>
#include <QtTest>

namespace {
bool nearShade(QRgb pixel, const QColor &colour) {
    return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}
// Where, between two x in twips, a shield's lead comes within a pixel of an
// inner conductor's: a crossing or a joint.
QList<QPoint> shieldsTouchingInnerConductors(const QImage &ink, int fromTwips, int toTwips) {
    QList<QPoint> out;
    for (int y = 1; y < ink.height() - 1; ++y)
        for (int x = std::max(1, px(fromTwips)); x < std::min(ink.width() - 1, px(toTwips)); ++x) {
            if (!nearShade(ink.pixel(x, y), Colours::darkGreen)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (nearShade(ink.pixel(x + dx, y + dy), Colours::copper)) out << QPoint(x, y);
        }
    return out;
}
} // namespace

class TestQuarterWave : public WindowTestCase {
    Q_OBJECT

  private slots:
    void matchArithmetic_data() {
        QTest::addColumn<int>("z0");
        QTest::addColumn<double>("vf");
        QTest::addColumn<double>("za");
        QTest::addColumn<double>("f");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("length");
        QTest::newRow("52, 100 ohm, 14 MHz")
            << 52 << 0.66 << 100.0 << 14.0 << Verdict::Computed << 72.111 << 3.54;
        QTest::newRow("75, 300 ohm, 7.1 MHz")
            << 75 << 0.8 << 300.0 << 7.1 << Verdict::Computed << 150.0 << 8.45;
        QTest::newRow("matched, no frequency")
            << 52 << 0.66 << 52.0 << 0.0 << Verdict::NothingToDo << 0.0 << 0.0;
        QTest::newRow("52 on the 75-ohm cable")
            << 75 << 0.8 << 52.0 << 10.0 << Verdict::Computed << 62.450 << 6.0;
        QTest::newRow("no frequency") << 52 << 0.66 << 100.0 << 0.0 << Verdict::MissingData << 0.0 << 0.0;
        QTest::newRow("one negative") << 52 << 0.66 << -100.0 << 14.0 << Verdict::Silent << 0.0 << 0.0;
        QTest::newRow("two negatives") << 52 << 0.66 << -100.0 << -14.0 << Verdict::Silent << 0.0 << 0.0;
        QTest::newRow("negative frequency") << 75 << 0.8 << 300.0 << -7.1 << Verdict::Silent << 0.0 << 0.0;
        QTest::newRow("negative beside an empty field")
            << 52 << 0.66 << -100.0 << 0.0 << Verdict::MissingData << 0.0 << 0.0;
    }
    void matchArithmetic() {
        QFETCH(int, z0);
        QFETCH(double, vf);
        QFETCH(double, za);
        QFETCH(double, f);
        QFETCH(Verdict, verdict);
        QFETCH(double, ohms);
        QFETCH(double, length);
        const QuarterWaveMatch m = quarterWaveMatch(z0, vf, za, f);
        QCOMPARE(m.verdict, verdict);
        if (m.verdict != Verdict::Computed) return;
        QVERIFY(std::abs(m.sectionOhms - ohms) < 1e-3);
        QCOMPARE(m.lengthM, length);
    }

    void matchWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmadattatori");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lbllung"), QString("1/4 LAMBDA"));
        type(w, "txtf", "14");
        type(w, "txtimpantenna", "100");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblimpadattatore"), QString("IMPEDENZA DELL'ADATTATORE : OHM  72,1"));
        QCOMPARE(labelText(w, "lbllunghezza"), QString("LUNGHEZZA DELLO SPEZZONE : mt.  3,54"));
        QCOMPARE(labelText(w, "lbllung"), QString("3,54 mt."));
        QCOMPARE(labelText(w, "lblimpantenna"), QString("100 Ohm"));
        QCOMPARE(labelText(w, "lblimplinea"), QString("52  Ohm"));

        // An option empties the results and the drawing's impedances, not the length.
        click(w, "Option1_1");
        QCOMPARE(labelText(w, "lblimpadattatore"), QString());
        QCOMPARE(labelText(w, "lblimplinea"), QString());
        QCOMPARE(labelText(w, "lbllung"), QString("3,54 mt."));
        type(w, "txtimpantenna", "20000");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblimpadattatore"), QString("IMPEDENZA DELL'ADATTATORE : OHM  1.224,7"));
        type(w, "txtf", "7.1");
        QCOMPARE(labelText(w, "lbllung"), QString());
        QCOMPARE(labelText(w, "lblimpantenna"), QString("20000 Ohm"));

        type(w, "txtimpantenna", "75");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("NON OCCORRE ADATTATORE"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI AVVISO"));
        QCOMPARE(w->focusWidget(), field(w, "txtimpantenna"));

        type(w, "txtf", "");
        type(w, "txtimpantenna", "100");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, Messages::missingData);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtf"));
        QCOMPARE(labelText(w, "lblimpadattatore"), QString());

        // The companions open beside it, unmoved.
        const QPoint at = w->pos();
        click(w, "cmdchiamacavi");
        click(w, "cmdchiamaesempi");
        QVERIFY(FormRegistry::instance().openInstance("frmcaviRG"));
        QVERIFY(FormRegistry::instance().openInstance("frmesempiadattatori"));
        QCOMPARE(w->pos(), at);

        w = reopen("frmadattatori");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
    }

    // The quad loop steps aside and leaves the matching section where it opens by itself.
    void quadLoopOpensTheMatchingSectionCentred() {
        auto *quad = openForm<Form>("frmloopquadrato");
        click(quad, "cmdadattatori");
        Form *match = FormRegistry::instance().openInstance("frmadattatori");
        QVERIFY(match);
        QVERIFY(match->isVisible());
        QVERIFY(!match->isModal());
        QCOMPARE(quad->pos(), QPoint(px(200), px(200)));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(match->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(match->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    void examples_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QStringList>("ohms");
        QTest::newRow("52 ohm, 14 MHz") << 0 << "14"
                                        << "3,54 mt." << QStringList{"13 OHM", "208 OHM", "13 OHM"};
        QTest::newRow("75 ohm, 7.1 MHz") << 1 << "7.1"
                                         << "8,45 mt." << QStringList{"27 OHM", "432 OHM", "27 OHM"};
    }
    void examples() {
        QFETCH(int, option);
        QFETCH(QString, frequency);
        QFETCH(QString, length);
        QFETCH(QStringList, ohms);
        auto *w = openForm<Form>("frmesempiadattatori");
        auto *frame = control<QGroupBox>(w, "Frame2");
        QVERIFY(frame->isHidden());
        QCOMPARE(labelText(w, "lbllunghezza2"), QString("1/4 LAMBDA"));
        click(w, QStringLiteral("Option1_%1").arg(option));
        type(w, "txtfrequenza", frequency);
        QVERIFY(!frame->isHidden());
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(labelText(w, QStringLiteral("lbllunghezza%1").arg(k)), length);
            QCOMPARE(labelText(w, QStringLiteral("lblzant%1").arg(k)), ohms[k - 1]);
        }
        type(w, "txtfrequenza", "0");
        QVERIFY(frame->isHidden());
        QVERIFY(control<QLabel>(w, "lbllunghezza3")->isHidden());
        type(w, "txtfrequenza", "21");
        QVERIFY(!frame->isHidden());
        QVERIFY(!control<QLabel>(w, "lbllunghezza3")->isHidden());
        // Another option empties the field and hides everything.
        click(w, QStringLiteral("Option1_%1").arg(1 - option));
        QCOMPARE(field(w, "txtfrequenza")->text(), QString());
        QVERIFY(frame->isHidden());
        QVERIFY(control<QLabel>(w, "lbllunghezza1")->isHidden());
    }

    void baluns_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("quarter");
        QTest::addColumn<QString>("threeQuarters");
        QTest::newRow("1/4, 50 ohm, 14") << "frmbaluncoax1quarto" << 0 << "14"
                                         << "3,54 mt." << QString();
        QTest::newRow("3/4, 75 ohm, 7.1") << "frmbaluncoax3quarti" << 1 << "7.1"
                                          << "8,45 mt."
                                          << "25,35 mt.";
        QTest::newRow("3/4, 50 ohm, 28.5") << "frmbaluncoax3quarti" << 0 << "28.5"
                                           << "1,74 mt."
                                           << "5,22 mt.";
        // Three quarters are worked out from the quarter shown, each a part
        // of three digits at least.
        QTest::newRow("3/4, 50 ohm, 49.5") << "frmbaluncoax3quarti" << 0 << "49.5"
                                           << "1,00 mt."
                                           << "3,00 mt.";
        QTest::newRow("3/4, 50 ohm, 495") << "frmbaluncoax3quarti" << 0 << "495"
                                          << "0,100 mt."
                                          << "0,300 mt.";
    }
    void baluns() {
        QFETCH(QString, window);
        QFETCH(int, option);
        QFETCH(QString, frequency);
        QFETCH(QString, quarter);
        QFETCH(QString, threeQuarters);
        auto *w = openForm<Form>(window);
        QCOMPARE(labelText(w, "lbllunghezza"), QString("1/4 LAMBDA"));
        // Choosing a button before any frequency changes nothing on the screen.
        click(w, "Option1_1");
        click(w, QStringLiteral("Option1_%1").arg(option));
        QCOMPARE(labelText(w, "lbllunghezza"), QString("1/4 LAMBDA"));
        type(w, "txtfrequenza", frequency);
        QCOMPARE(labelText(w, "lbllunghezza"), quarter);
        if (!threeQuarters.isEmpty()) QCOMPARE(labelText(w, "lbllunghezza1"), threeQuarters);
        type(w, "txtfrequenza", "");
        QVERIFY(control<QLabel>(w, "lbllunghezza")->isHidden());
        type(w, "txtfrequenza", frequency);
        QVERIFY(!control<QLabel>(w, "lbllunghezza")->isHidden());
        click(w, QStringLiteral("Option1_%1").arg(1 - option));
        QCOMPARE(field(w, "txtfrequenza")->text(), QString());
        QVERIFY(control<QLabel>(w, "lbllunghezza")->isHidden());
        click(w, "cmdchiamacavi");
        QVERIFY(FormRegistry::instance().openInstance("frmcaviRG"));
    }

    // A frequency the live windows cannot use, typed key by key, opens no
    // message and hides every length of the earlier one.
    void liveWindowsEmptyQuietly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("hidden");
        const QStringList examples{"Frame2", "lbllunghezza1", "lbllunghezza2", "lbllunghezza3"};
        const QStringList quarter{"lbllunghezza"}, both{"lbllunghezza", "lbllunghezza1"};
        for (const char *typed : {"1e400", "-5", "abc"}) {
            QTest::addRow("examples, %s", typed) << "frmesempiadattatori" << typed << examples;
            QTest::addRow("1/4 balun, %s", typed) << "frmbaluncoax1quarto" << typed << quarter;
            QTest::addRow("3/4 balun, %s", typed) << "frmbaluncoax3quarti" << typed << both;
        }
        // Far beyond any band, where a section is too short for any cable.
        QTest::newRow("1/4 balun, 1e12") << "frmbaluncoax1quarto"
                                         << "1e12" << quarter;
    }
    void liveWindowsEmptyQuietly() {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QStringList, hidden);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        auto *f = field(w, "txtfrequenza");
        f->setText("14");
        for (const QString &name : hidden)
            QVERIFY(!control(w, name)->isHidden());
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, typed);
        QVERIFY(alerts.alerts.empty());
        for (const QString &name : hidden)
            QVERIFY2(control(w, name)->isHidden(), qPrintable(name));
        f->setText("14");
        QVERIFY(!control(w, hidden.front())->isHidden());
    }

    void plausibleExtremesShowWhole_data() {
        const char *rows[][4] = {
            {"matching, 1 Gohm at 0.01 MHz", "frmadattatori", "txtf=0.01;txtimpantenna=1000000000;cmdcalcola",
             ""},
            {"matching, 75 ohm, fine values", "frmadattatori",
             "Option1_1;txtf=0.0123;txtimpantenna=123456.789;cmdcalcola", ""},
            {"matching, 3000 MHz, a milliohm", "frmadattatori", "txtf=2999.99;txtimpantenna=0.001;cmdcalcola",
             ""},
            {"examples, 0.0123 MHz", "frmesempiadattatori", "Option1_1;txtfrequenza=0.0123", ""},
            {"quarter balun, 0.0123 MHz", "frmbaluncoax1quarto", "Option1_1;txtfrequenza=0.0123", ""},
            {"three-quarter balun, 0.01 MHz", "frmbaluncoax3quarti", "Option1_1;txtfrequenza=0.01", ""},
            {"three-quarter balun, 0.0123 MHz", "frmbaluncoax3quarti", "Option1_1;txtfrequenza=0.0123", ""},
        };
        extremeRows(rows);
    }
    // The longest results of plausible values, each shown whole and clear of
    // the drawing (click and type look at the screen after every step).
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // At the microwave bands a section is a few millimetres: shown with its
    // first two digits, never refused or emptied.
    void microwaveSectionsShown_data() {
        const char *rows[][4] = {
            {"matching at 10 GHz", "frmadattatori", "txtf=10368;txtimpantenna=100;cmdcalcola",
             "lbllunghezza=LUNGHEZZA DELLO SPEZZONE : mt.  0,00477"},
            {"quarter balun at 100 GHz", "frmbaluncoax1quarto", "txtfrequenza=100000",
             "lbllunghezza=0,000495 mt."},
            {"three-quarter balun at 10 GHz", "frmbaluncoax3quarti", "txtfrequenza=10368",
             "lbllunghezza1=0,01431 mt."},
            {"examples at 10 GHz", "frmesempiadattatori", "txtfrequenza=10368", "lbllunghezza1=0,00477 mt."},
        };
        extremeRows(rows);
    }
    void microwaveSectionsShown() { checkExtremeRow(); }

    // Where the circuit keeps a shield apart from an inner conductor, their
    // leads are drawn apart: no crossing that could be read as a short. The
    // matching section, the balun whose shields and inner conductors are
    // joined separately, and the parallel and series examples (the crossed
    // one joins them on purpose, at its dots).
    void shieldsDrawnApartFromInnerConductors_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("from"); // the part of the drawing, in twips
        QTest::addColumn<int>("to");
        QTest::newRow("matching section") << "frmadattatori" << 0 << 6000;
        QTest::newRow("three-quarter balun") << "frmbaluncoax3quarti" << 0 << 6000;
        QTest::newRow("parallel and series examples") << "frmesempiadattatori" << 240 << 240 + 2 * 3760;
    }
    void shieldsDrawnApartFromInnerConductors() {
        QFETCH(QString, window);
        QFETCH(int, from);
        QFETCH(int, to);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window), Qt::white);
        const QList<QPoint> touching = shieldsTouchingInnerConductors(ink, from, to);
        QVERIFY2(
            touching.isEmpty(),
            qPrintable(
                QStringLiteral("at pixel %1, %2").arg(touching.value(0).x()).arg(touching.value(0).y())));
    }

    // The downlead is a coaxial cable drawn as the baluns draw theirs: its
    // inner conductor carries on the section's, its shield joins the
    // section's round the outside; no dot joins the two on the section's end.
    void matchingDownleadInnerAndShieldApart() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmadattatori"));
        constexpr int centre = 2760, bottom = 3960, gap = bottom + 180, shieldRun = centre - 300;
        QVERIFY(screen::inked(ink, centre, gap));    // the inner conductor
        QVERIFY(screen::inked(ink, shieldRun, gap)); // the shield's lead
        for (int x = shieldRun + 45; x <= centre - 45; x += 15)
            QVERIFY2(!screen::inked(ink, x, gap), qPrintable(QString::number(x)));
        for (int x = centre + 45; x <= centre + 240; x += 15)
            QVERIFY2(!screen::inked(ink, x, gap), qPrintable(QString::number(x)));
        QVERIFY(!screen::dotted(ink, {centre, bottom}));
    }

    // Where the baluns join the sections' leads to the feed's inner conductor, the joint has its dot.
    void baluncoaxFeedJointDotted_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("quarter") << "frmbaluncoax1quarto";
        QTest::newRow("three-quarter") << "frmbaluncoax3quarti";
    }
    void baluncoaxFeedJointDotted() {
        QFETCH(QString, window);
        QVERIFY(screen::dottedDark(screen::drawingsAlone(openForm<Form>(window), Qt::white), {2760, 4860}));
    }

    void sectionLengthsAndExamples() {
        // 75 / f metres times the velocity factor, two decimals.
        QCOMPARE(quarterWaveLengthM(14, 0.66), 3.54);
        QCOMPARE(quarterWaveLengthM(7.1, 0.8), 8.45);
        QCOMPARE(quarterWaveLengthM(145, 0.66), 0.341);
        // Three of the quarter waves as shown: 3 x 3.54, not 3 x 3.5357.
        QVERIFY(std::abs(threeQuarterWaveLengthM(14, 0.66) - 10.62) < 1e-9);
        // Two 52-ohm sections: 26 squared over 52, 104 squared over 52.
        ExampleImpedances z = quarterWaveExampleImpedances(52);
        QCOMPARE(z.parallel, 13.0);
        QCOMPARE(z.series, 208.0);
        QCOMPARE(z.crossed, 13.0);
        // Two 75-ohm ones: 27.04 and 432.69, rounded down.
        z = quarterWaveExampleImpedances(75);
        QCOMPARE(z.parallel, 27.0);
        QCOMPARE(z.series, 432.0);
        QCOMPARE(z.crossed, 27.0);
    }
};

TEST_MAIN(TestQuarterWave)
#include "tst_quarterwave.moc"
