// VHF and UHF verticals: 5/8 wave, coaxial collinear, J and slim jim.
#include "antennachecks.h"
#include "antennas/calc/verticals.h"
#include "antennas/verticals.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

Q_DECLARE_METATYPE(DiameterAdvice)

namespace {
using screen::inked;
const QString tooHigh = QStringLiteral("FREQUENZA TROPPO ALTA PER QUESTO TIPO D'ANTENNA");
const QString tooLow = QStringLiteral("FREQUENZA TROPPO BASSA PER QUESTO TIPO D'ANTENNA");
const QString mm25 = QStringLiteral("IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 25 mm.");
const QString mm10to15 = QStringLiteral("IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10/15 mm.");
} // namespace

class TestVerticals : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- 5/8 wave ---

    void fiveEighthsBands() {
        auto *w = openForm<Form>("frmantenna58");
        // The 50 MHz row at every opening.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        CHECK_LABELS(w, (QStringList{"lblaltezza=340 cm.", "lblradiale=143 cm.",
                                     "lblradiatore=RADIATORE cm. 340     DIAMETRO 20 mm.",
                                     "lblradiali=N. 4 RADIALI cm. 143     DIAMETRO 5 mm.",
                                     "lblbobina=BOBINA n.9 spire 2 mm. su diametro 3 cm. lunga 3 cm.",
                                     "lblcarico=9 sp."}));
        click(w, "Option1_2");
        CHECK_LABELS(w, (QStringList{"lblaltezza=42 cm.", "lblradiale=17 cm.", "lblcarico=2 sp.",
                                     "lblbobina=BOBINA n.2 spire 2 mm. su diametro 1.5 cm. lunga 2 cm."}));
        click(w, "Option1_1");
        CHECK_LABELS(w,
                     (QStringList{"lblradiatore=RADIATORE cm. 120     DIAMETRO 10 mm.", "lblcarico=5 sp."}));
        w = reopen("frmantenna58");
        QCOMPARE(labelText(w, "lblaltezza"), QString("340 cm."));
    }

    // The cable feeds across the gap between the base coil's lower end and
    // the radials' hub, not from the hub: on the mast's axis between the two
    // feed leads there is no ink, each lead ends on its own open terminal,
    // the return lead goes down to the hub, and the hub has its dot.
    void fiveEighthsFedBetweenCoilAndRadials() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmantenna58"));
        constexpr int x = 6600, coilEnd = 3000, feedReturn = 3180, terminals = 6120, hub = 3720;
        for (int y = coilEnd + 45; y <= feedReturn - 45; y += 15)
            QVERIFY2(!inked(ink, x, y), qPrintable(QString::number(y)));
        for (const int y : {coilEnd, feedReturn}) {
            QVERIFY(inked(ink, terminals - 45, y));
            QVERIFY(!inked(ink, terminals, y));
            QVERIFY(inked(ink, terminals + 240, y));
        }
        QVERIFY(inked(ink, x, (feedReturn + hub) / 2));
        QVERIFY(dottedThick(ink, {x, hub}));
    }

    // --- collinear ---

    // The downlead leaves the balun from a socket, with both conductors: the
    // pin's lead up to the balun and the shell's beside it, not one line.
    void collinearDownleadHasBothConductors() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmantcollineare"));
        constexpr int pinX = 5880, socketY = 5940;
        QVERIFY(inked(ink, pinX, socketY));                              // the pin
        QVERIFY(inked(ink, pinX - Schematic::CoaxShellRadius, socketY)); // the ring
        QVERIFY(!inked(ink, pinX - 110, socketY));
        QVERIFY(inked(ink, pinX, 5600) && inked(ink, 6180, 5600)); // pin's and shell's leads
        QVERIFY(!inked(ink, 6000, 5600));                          // and nothing between them
    }

    // At each joint the conductors swap sides without touching: the lead
    // from upper left to lower right runs through the crossing, the other
    // breaks off before it and arches over it. The lowest section runs into
    // the balun's box.
    void collinearJointsHopAndReachTheBalun() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmantcollineare"));
        constexpr int x = 6000, apart = 180;
        for (const int t : {1200, 1920, 3360, 4080}) {
            const QByteArray at = QByteArray::number(t);
            QVERIFY2(inked(ink, x, t), at);
            QVERIFY2(!inked(ink, x + 30, t - 30) && !inked(ink, x - 30, t + 30), at);
            QVERIFY2(inked(ink, x, t - 75), at);
            QVERIFY2(inked(ink, x + 120, t - 120) && inked(ink, x - 120, t + 120), at);
        }
        for (const int y : {4920, 5040, 5085}) {
            QVERIFY2(inked(ink, x - apart, y), QByteArray::number(y));
            QVERIFY2(inked(ink, x + apart, y), QByteArray::number(y));
        }
    }

    void collinear_data() {
        QTest::addColumn<int>("cable");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("50 ohm, 145 MHz") << 0 << "145" << QStringList{"51,7", "34,1", "68,3", "34,1", "51,7"};
        QTest::newRow("75 ohm, 145 MHz") << 1 << "145" << QStringList{"51,7", "41,4", "82,8", "41,4", "51,7"};
        QTest::newRow("50 ohm, 433 MHz") << 0 << "433" << QStringList{"17,3", "11,4", "22,9", "11,4", "17,3"};
        QTest::newRow("decimal comma reads 144.5")
            << 0 << "144,5" << QStringList{"51,9", "34,3", "68,5", "34,3", "51,9"};
    }
    void collinear() {
        QFETCH(int, cable);
        QFETCH(QString, mhz);
        QFETCH(QStringList, sections);
        auto *w = openForm<Form>("frmantcollineare");
        click(w, QString("Option1_%1").arg(cable));
        QCOMPARE(labelText(w, "lbldiscesa"), cable == 0 ? QString(" 50 OHM") : QString(" 75 OHM"));
        type(w, "txtfrequenza", mhz);
        const char *names[] = {"lbla", "lblb", "lblc", "lbld", "lble"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(labelText(w, names[i]), sections[i] + " cm.");
            QVERIFY(!child(w, names[i])->isHidden());
        }
        QVERIFY(!child(w, "lblhelp")->isHidden());
        // 0, a negative frequency and one too large to read hide the sections
        // quietly; the note stays.
        AlertRecorder alerts;
        for (const QString &keys : {QString("0"), QString("-") + mhz, QString("1e400")}) {
            type(w, "txtfrequenza", mhz);
            typeKeys(w, "txtfrequenza", keys);
            for (const char *name : names)
                QVERIFY2(child(w, name)->isHidden(), qPrintable(keys));
        }
        QVERIFY(!child(w, "lblhelp")->isHidden());
        QVERIFY(alerts.alerts.empty());
    }

    void collinearOpeningAndCableChange() {
        auto *w = openForm<Form>("frmantcollineare");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lbldiscesa"), QString(" 50 OHM"));
        QVERIFY(child(w, "lblhelp")->isHidden());
        QCOMPARE(FormRegistry::instance().state<frmantcollineare>("frmantcollineare").fattore, 0.66f);
        type(w, "txtfrequenza", "145");
        // Another cable empties the frequency and hides the sections.
        click(w, "Option1_1");
        QCOMPARE(field(w, "txtfrequenza")->text(), QString());
        QVERIFY(child(w, "lblb")->isHidden());
        QCOMPARE(labelText(w, "lbldiscesa"), QString(" 75 OHM"));
        // The note, once shown, stays until the window closes.
        QVERIFY(!child(w, "lblhelp")->isHidden());
        type(w, "txtfrequenza", "145");
        QCOMPARE(labelText(w, "lblb"), QString("41,4 cm."));
    }

    // --- J and slim jim ---

    void endFed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("J 145") << "frmantennaJ"
                               << "145"
                               << QStringList{"lblaltezza=152 cm.", "lbllinea=52cm. ", "lbldist=3,2 cm.",
                                              "lbldiametro=" + mm10to15};
        QTest::newRow("J 50") << "frmantennaJ"
                              << "50"
                              << QStringList{"lblaltezza=440 cm.", "lbllinea=150cm. ", "lbldist=9,2 cm.",
                                             "lbldiametro=" + mm25};
        QTest::newRow("J 440") << "frmantennaJ"
                               << "440"
                               << QStringList{"lblaltezza=50 cm.", "lbllinea=17cm. ", "lbldist=1,0 cm.",
                                              "lbldiametro=" + tooHigh};
        QTest::newRow("J 28") << "frmantennaJ"
                              << "28" << QStringList{"lbldiametro=" + tooLow};
        QTest::newRow("shorted J 145")
            << "frmantJincorto"
            << "145" << QStringList{"lblaltezza=152 cm.", "lbllinea=52cm. ", "lbldist=3,2 cm.", "lbld1=5,1"};
        QTest::newRow("shorted J 440") << "frmantJincorto"
                                       << "440" << QStringList{"lbldist=1,0 cm.", "lbldiametro=" + tooHigh};
        QTest::newRow("slim jim 145") << "frmantennagap"
                                      << "145"
                                      << QStringList{"lblaltezza=150 cm.", "lbllinea=50cm. ",
                                                     "lbldist=4,5 cm.", "lblalim=10,3", "lblgap=2,1 cm."};
        QTest::newRow("slim jim 28") << "frmantennagap"
                                     << "28" << QStringList{"lbldiametro=" + mm25};
        QTest::newRow("slim jim 0.67")
            << "frmantennagap"
            << "0.67" << QStringList{"lblaltezza=32537 cm.", "lbldiametro=" + tooLow};
    }
    void endFed() {
        QFETCH(QString, window);
        QFETCH(QString, mhz);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QCOMPARE(labelText(w, "lblaltezza"), QString("radiatore"));
        QCOMPARE(labelText(w, "lbllinea"), QString("linea"));
        type(w, "txtfrequenza", mhz);
        CHECK_LABELS(w, expected);
        // Emptying the field, a negative frequency or one too large to read
        // shows the drawing as at opening, with no advice: nothing of the
        // earlier frequency, and no length of 0.
        QStringList opening{"lblaltezza=radiatore", "lbllinea=linea", "lbldist=", "lbldiametro="};
        if (window == "frmantJincorto") opening << "lbld1=";
        if (window == "frmantennagap")
            opening << "lblalim=alim"
                    << "lblgap=fessura";
        for (const QString &keys : {QString(), QString("-") + mhz, QString("1e400")}) {
            type(w, "txtfrequenza", mhz);
            CHECK_LABELS(w, expected);
            typeKeys(w, "txtfrequenza", keys);
            CHECK_LABELS(w, opening);
        }
        QVERIFY(alerts.alerts.empty());
    }

    // Both taps stand at the height the dimension marks: the cable's socket
    // between the conductors, its pin's lead from the radiator and its
    // shell's lead from the line or stub level with the dimension's upper
    // end, each joint dotted, and no lead left at the old shield tap below.
    void endFedTapsAtTheMarkedHeight_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("stub");
        QTest::newRow("J") << "frmantennaJ" << 2520;
        QTest::newRow("shorted J") << "frmantJincorto" << 2520;
        QTest::newRow("slim jim") << "frmantennagap" << 2400;
    }
    void endFedTapsAtTheMarkedHeight() {
        QFETCH(QString, window);
        QFETCH(int, stub);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        constexpr int radiator = 1800, tap = 4560;
        const int socket = (radiator + stub) / 2;
        QVERIFY2(inked(ink, radiator + 75, tap), "no lead from the radiator");
        QVERIFY2(inked(ink, socket - 105, tap), "the radiator's lead stops short of the pin");
        QVERIFY2(!inked(ink, socket + 105, tap), "the stub's lead reaches the pin");
        QVERIFY2(inked(ink, stub - 75, tap), "no lead from the stub");
        QVERIFY(dottedThick(ink, {radiator, tap}));
        QVERIFY(dottedThick(ink, {stub, tap}));
        QVERIFY2(!inked(ink, stub + 150, tap + 120), "a lead at the old shield tap");
        QVERIFY2(inked(ink, 3300, tap + 30) && !inked(ink, 3300, tap - 45), "the dimension's upper end");
    }

    // Lengths the window cannot show: beyond whole 16-bit centimetres far
    // below the band (often a value still being typed, "0.5" before "0.55"),
    // or smaller than any part so far above it that no kHz slip reaches it.
    // The advice stays, no length is shown, and a usable frequency brings
    // them back.
    void endFedLengthsOutOfReach_data() {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("advice");
        QTest::newRow("0.5") << "0.5" << tooLow;
        QTest::newRow("0.55") << "0.55" << tooLow;
        QTest::newRow("1e12") << "1e12" << tooHigh;
    }
    void endFedLengthsOutOfReach() {
        QFETCH(QString, mhz);
        QFETCH(QString, advice);
        AlertRecorder alerts;
        for (const char *window : {"frmantennaJ", "frmantJincorto", "frmantennagap"}) {
            auto *w = openForm<Form>(window);
            type(w, "txtfrequenza", "145");
            type(w, "txtfrequenza", mhz);
            QStringList empty{"lblaltezza=", "lbllinea=", "lbldist=", "lbldiametro=" + advice};
            if (QString(window) == "frmantJincorto") empty << "lbld1=";
            if (QString(window) == "frmantennagap")
                empty << "lblalim="
                      << "lblgap=";
            CHECK_LABELS(w, empty);
            type(w, "txtfrequenza", "145");
            QCOMPARE(labelText(w, "lblaltezza"),
                     window == QString("frmantennagap") ? QString("150 cm.") : QString("152 cm."));
        }
        QVERIFY(alerts.alerts.empty());
    }

    // Far above the band (kHz typed for MHz) the lengths are fractions of a
    // centimetre: shown with their first two digits beside the advice that
    // the frequency is too high, never as 0; whole centimetres from ten up.
    void endFedFarAboveTheBand_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("J, 145000 kHz typed") << "frmantennaJ"
                                             << "145000"
                                             << QStringList{"lblaltezza=0,15 cm.", "lbllinea=0,052cm. ",
                                                            "lbldist=0,0032 cm.", "lbldiametro=" + tooHigh};
        QTest::newRow("shorted J, 145000")
            << "frmantJincorto"
            << "145000" << QStringList{"lbldist=0,0032 cm.", "lbld1=0,0051", "lbldiametro=" + tooHigh};
        QTest::newRow("slim jim, 145000")
            << "frmantennagap"
            << "145000" << QStringList{"lblaltezza=0,15 cm.", "lbllinea=0,050cm. ", "lbldist=0,0045 cm.",
                                       "lblalim=0,010",       "lblgap=0,0021 cm.",  "lbldiametro=" + tooHigh};
        QTest::newRow("shorted J, 145000000 Hz typed")
            << "frmantJincorto"
            << "145000000"
            << QStringList{"lbldist=0,0000032 cm.", "lbld1=0,0000051", "lbldiametro=" + tooHigh};
        QTest::newRow("J, 20000: the line under a centimetre")
            << "frmantennaJ"
            << "20000" << QStringList{"lblaltezza=1,1 cm.", "lbllinea=0,37cm. ", "lbldist=0,023 cm."};
    }
    void endFedFarAboveTheBand() {
        QFETCH(QString, window);
        QFETCH(QString, mhz);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        type(w, "txtfrequenza", mhz);
        CHECK_LABELS(w, expected);
        QVERIFY(alerts.alerts.empty());
    }

    void endFedVerdictAtTheSixteenBitLimit() {
        QCOMPARE(endFedVertical(22000, 7490, 0.6714).verdict, Verdict::Computed);
        QCOMPARE(endFedVertical(22000, 7490, 0.6713).verdict, Verdict::OutOfRange);
        QCOMPARE(endFedVertical(22000, 7490, -0.6713).verdict, Verdict::OutOfRange);
    }

    // A frequency typed in kHz: sections that would show as 0 are hidden, as
    // for an empty field, even when only some of them would.
    void collinearSlipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmantcollineare", "txtfrequenza=145000", ""},
            {"frmantcollineare", "txtfrequenza=100000", ""},
        };
        extremeRows(rows);
    }
    void collinearSlipsShowNoZero() { checkNoZeroShown(); }

    // A frequency typed in kHz gives sections of a fraction of a millimetre,
    // shown with their first two digits.
    void collinearSmallSections() {
        auto *w = openForm<Form>("frmantcollineare");
        type(w, "txtfrequenza", "145000");
        CHECK_LABELS(w,
                     (QStringList{"lbla=0,052 cm.", "lblb=0,034 cm.", "lblc=0,068 cm.", "lble=0,052 cm."}));
    }

    // The arithmetic called directly: the advice by frequency band, and the
    // further distances of the 145 MHz examples above.
    void diameterAdviceBands_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<DiameterAdvice>("advice");
        QTest::newRow("440 MHz") << 440.0 << 30.0 << DiameterAdvice::TooHigh;
        QTest::newRow("435 MHz") << 435.0 << 30.0 << DiameterAdvice::Mm10;
        QTest::newRow("145 MHz") << 145.0 << 30.0 << DiameterAdvice::Mm10To15;
        QTest::newRow("90 MHz") << 90.0 << 30.0 << DiameterAdvice::Mm25;
        QTest::newRow("30 MHz, J") << 30.0 << 30.0 << DiameterAdvice::Mm25;
        QTest::newRow("28 MHz, J") << 28.0 << 30.0 << DiameterAdvice::TooLow;
        QTest::newRow("28 MHz, slim jim") << 28.0 << 27.0 << DiameterAdvice::Mm25;
    }
    void diameterAdviceBands() {
        QFETCH(double, mhz);
        QFETCH(double, lowest);
        QFETCH(DiameterAdvice, advice);
        QCOMPARE(diameterAdvice(mhz, lowest), advice);
    }

    void workedNumbers_data() {
        workedColumns();
        QTest::newRow("J feed height") << jFeedHeightCm(145) << 3.172 << 0.0005;
        QTest::newRow("J spacing") << jSpacingCm(145) << 5.103 << 0.0005;
        const SlimJimDistances d = slimJimDistances(145);
        QTest::newRow("slim jim spacing") << d.spacingCm << 4.483 << 0.0005;
        QTest::newRow("slim jim feed") << d.feedCm << 10.345 << 0.0005;
        QTest::newRow("slim jim gap") << d.gapCm << 2.069 << 0.0005;
        const EndFedVertical j = endFedVertical(22000, 7490, 145);
        QTest::newRow("J radiator") << double(j.radiatorCm) << 152.0 << 0.0;
        QTest::newRow("J line") << double(j.lineCm) << 52.0 << 0.0;
        const Collinear c = ::collinear(145, 0.8f);
        QTest::newRow("collinear top") << c.a << 51.72 << 0.005;
        QTest::newRow("collinear 75 ohm section") << c.b << 41.38 << 0.005;
        QTest::newRow("collinear middle") << c.c << 82.76 << 0.005;
    }
    void workedNumbers() { checkWorked(); }

    // The fields at their plausible extremes: long results shown whole.
    void extremesShowWhole_data() {
        const char *rows[][4] = {
            {"collinear 0.01 MHz", "frmantcollineare", "txtfrequenza=0.01", "lbla"},
            {"collinear 3000 MHz", "frmantcollineare", "txtfrequenza=3000", "lbla"},
            {"J 0.68 MHz", "frmantennaJ", "txtfrequenza=0.68", "lblaltezza"},
            {"J 3000 MHz", "frmantennaJ", "txtfrequenza=3000", "lbldist"},
            {"shorted J 0.68 MHz", "frmantJincorto", "txtfrequenza=0.68", "lbld1"},
            {"shorted J 3000 MHz", "frmantJincorto", "txtfrequenza=3000", "lbllinea"},
            {"slim jim 0.67 MHz", "frmantennagap", "txtfrequenza=0.67", "lblalim"},
            {"slim jim 3000 MHz", "frmantennagap", "txtfrequenza=3000", "lblgap"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }
};

TEST_MAIN(TestVerticals)
#include "tst_verticals.moc"
