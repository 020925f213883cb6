// Beams: three- and five-element Yagi, Moxon rectangle and HB9CV.
#include "antennachecks.h"
#include "antennas/calc/moxon.h"
#include "antennas/calc/yagi.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

class TestBeams : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- Yagi ---

    void yagi_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("3 elements, 28.5 MHz")
            << "frmyagi3"
            << "28.5"
            << QStringList{"lblriflettore=IL RIFLETTORE E' LUNGO  521 cm.",
                           "lblradiatore=IL RADIATORE E' LUNGO  495 cm.",
                           "lbldirettore=IL DIRETTORE E' LUNGO  470 cm.", "lblspazriflettore=211 cm.",
                           "lblspazdirettore=105 cm."};
        QTest::newRow("5 elements, 50 MHz") << "frmyagi5"
                                            << "50"
                                            << QStringList{"lblriflettore=IL RIFLETTORE E' LUNGO  300 cm.",
                                                           "lblradiatore=IL RADIATORE E' LUNGO  284 cm.",
                                                           "lbl1direttore=IL 1 DIRETTORE E' LUNGO  266 cm.",
                                                           "lbl2direttore=IL 2 DIRETTORE E' LUNGO  262 cm.",
                                                           "lbl3direttore=IL 3 DIRETTORE E' LUNGO  258 cm.",
                                                           "lblspazriflettore=120 cm.",
                                                           "lblspaz1direttore=60 cm.",
                                                           "lblspaz2direttore=90 cm.",
                                                           "lblspaz3direttore=120 cm."};
        // Only the values rounded through text go without a thousands separator.
        QTest::newRow("3 elements, 10 MHz")
            << "frmyagi3"
            << "10"
            << QStringList{"lblriflettore=IL RIFLETTORE E' LUNGO  1.485 cm.",
                           "lbldirettore=IL DIRETTORE E' LUNGO  1.340 cm.", "lblspazriflettore=600 cm.",
                           "lblspazdirettore=300 cm."};
        QTest::newRow("5 elements, 1 MHz")
            << "frmyagi5"
            << "1"
            << QStringList{"lbl2direttore=IL 2 DIRETTORE E' LUNGO  13.100 cm.",
                           "lbl3direttore=IL 3 DIRETTORE E' LUNGO  12900 cm.", "lblspazriflettore=6.000 cm.",
                           "lblspaz3direttore=6000 cm."};
    }
    void yagi() {
        QFETCH(QString, window);
        QFETCH(QString, mhz);
        QFETCH(QStringList, expected);
        auto *w = openForm<Form>(window);
        QVERIFY(child(w, "Frame1")->isHidden());
        QVERIFY(child(w, "lblspazriflettore")->isHidden());
        type(w, "txtfrequenza", mhz);
        CHECK_LABELS(w, expected);
        QVERIFY(!child(w, "Frame1")->isHidden());
        QVERIFY(!child(w, "lblspazriflettore")->isHidden());
        // A field that reads 0 or less hides everything again.
        for (const QString &text : {QString(), QString("-"), QString("abc"), QString("-" + mhz)}) {
            type(w, "txtfrequenza", mhz);
            type(w, "txtfrequenza", text);
            QVERIFY(child(w, "Frame1")->isHidden());
            QVERIFY(child(w, "lblspazriflettore")->isHidden());
        }
        // So does a value too large to read, quietly, while it is typed.
        AlertRecorder alerts;
        type(w, "txtfrequenza", mhz);
        typeKeys(w, "txtfrequenza", "1e400");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(child(w, "Frame1")->isHidden());
        QVERIFY(child(w, "lblspazriflettore")->isHidden());
    }

    void yagiMovesForTheGammaMatch() {
        for (const auto &[window, place] : {std::pair{"frmyagi3", 350}, std::pair{"frmyagi5", 200}}) {
            auto *w = openForm<Form>(window);
            click(w, "cmdgamma");
            QCOMPARE(w->pos(), QPoint(px(place), px(place)));
            Form *gamma = FormRegistry::instance().openInstance("frmgammamatch");
            QVERIFY(gamma && gamma->isVisible() && !gamma->isModal());
            // At Left 8000, Top 8000 where it fits; otherwise moved just
            // enough to lie inside the screen.
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry(),
                        frame = gamma->frameGeometry();
            QVERIFY(area.contains(frame));
            QCOMPARE(frame.topLeft(), QPoint(std::min(px(8000), area.right() + 1 - frame.width()),
                                             std::min(px(8000), area.bottom() + 1 - frame.height())));
            closeAllForms();
        }
    }

    // --- Moxon ---

    void moxon_data() {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("28.5 MHz, 2 mm") << "28.5"
                                        << "2"
                                        << QStringList{"lbla=3,8248 mt", "lblb=0,5719 mt", "lblc=0,1097 mt",
                                                       "lbld=0,7160 mt", "lble=1,3975mt"};
        QTest::newRow("14.15 MHz, 4 mm") << "14.15"
                                         << "4"
                                         << QStringList{"lbla=7,7038 mt", "lblb=1,1521 mt", "lblc=0,2207 mt",
                                                        "lbld=1,4420 mt", "lble=2,8148mt"};
    }
    void moxon() {
        QFETCH(QString, mhz);
        QFETCH(QString, diameter);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmantennamoxon");
        CHECK_LABELS(w, (QStringList{"lbla=radiatore", "lblc=separazione", "lblb=", "lbld=", "lble="}));
        type(w, "txtfrequenza", mhz);
        type(w, "txtdiametro", diameter);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
        QVERIFY(!child(w, "lble")->isHidden());
        // Editing puts the two words back and empties the rest, still shown.
        type(w, "txtdiametro", diameter + "1");
        CHECK_LABELS(w, (QStringList{"lbla=radiatore", "lblc=separazione", "lblb=", "lbld=", "lble="}));
        QVERIFY(!child(w, "lble")->isHidden());
    }

    void moxonRefusals_data() {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("no diameter") << "28.5"
                                     << "" << Messages::missingData << "txtfrequenza";
        QTest::newRow("too thin") << "3.6"
                                  << "0.001"
                                  << "CONDUTTORE TROPPO SOTTILE"
                                  << "txtdiametro";
        QTest::newRow("too thick") << "50"
                                   << "300"
                                   << "CONDUTTORE TROPPO GROSSO"
                                   << "txtdiametro";
        // Negative values stop without a word, however many there are.
        QTest::newRow("negative product") << "28.5"
                                          << "-2" << QString() << QString();
        QTest::newRow("two negatives") << "-28.5"
                                       << "-2" << QString() << QString();
    }
    void moxonRefusals() {
        QFETCH(QString, mhz);
        QFETCH(QString, diameter);
        QFETCH(QString, message);
        QFETCH(QString, cursor);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmantennamoxon");
        type(w, "txtfrequenza", "28.5");
        type(w, "txtdiametro", "2");
        click(w, "cmdcalcola");
        // Set the fields without the edit handler, so the results of the last computation stay in view.
        field(w, "txtfrequenza")->blockSignals(true);
        field(w, "txtdiametro")->blockSignals(true);
        type(w, "txtfrequenza", mhz);
        type(w, "txtdiametro", diameter);
        field(w, "txtfrequenza")->blockSignals(false);
        field(w, "txtdiametro")->blockSignals(false);
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), message.isEmpty() ? size_t(0) : size_t(1));
        if (!message.isEmpty()) {
            QCOMPARE(alerts.last().text, message);
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            QCOMPARE(w->focusWidget(), field(w, cursor));
        }
        QCOMPARE(labelText(w, "lbla"), QString("3,8248 mt"));
    }

    void moxonAcceptsTheLimits() {
        // At 299.7925 MHz the wavelength is 1000 mm: a millionth and a hundredth of it.
        QCOMPARE(::moxon(299.7925, 0.0010001).verdict, Verdict::Computed);
        QCOMPARE(::moxon(299.7925, 0.000999).verdict, Verdict::TooSmall);
        QCOMPARE(::moxon(299.7925, 10).verdict, Verdict::Computed);
        QCOMPARE(::moxon(299.7925, 10.01).verdict, Verdict::TooLarge);
    }

    // The feed is a coaxial socket below the driven element's gap (the halves
    // end at 3480 and 3720, 1800 down), its centre at 3240, 2400: the pin's
    // lead comes from the left half, the shell's from the right one and ends
    // on the ring (each leg read short of its corners); nothing spans the gap.
    void moxonFeedOnTheSocket_data() {
        QTest::addColumn<QLine>("lead");
        QTest::newRow("pin, down from the left half") << QLine(3480, 1830, 3480, 2025);
        QTest::newRow("pin, across to the socket") << QLine(3255, 2040, 3465, 2040);
        QTest::newRow("pin, into the pin") << QLine(3240, 2055, 3240, 2400);
        QTest::newRow("shell, down from the right half") << QLine(3720, 1830, 3720, 2385);
        QTest::newRow("shell, to the ring") << QLine(3420, 2400, 3705, 2400);
    }
    void moxonFeedOnTheSocket() {
        QFETCH(QLine, lead);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmantennamoxon"));
        for (int x = lead.x1(); x <= lead.x2(); x += 15)
            for (int y = lead.y1(); y <= lead.y2(); y += 15)
                QVERIFY2(screen::inked(ink, x, y), qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
        for (int y = 1800 - 150; y <= 1800 + 150; y += 15)
            QVERIFY(!screen::inked(ink, 3600, y));
        QVERIFY(!screen::inked(ink, 3240 + 110, 2400)); // the shell's lead stops on the ring
    }

    // --- HB9CV ---

    void hb9cv_data() {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("144 MHz") << "144" << QStringList{"lblriflettore=1,04 m",   "lblradiatore=0,97 m",
                                                         "lbldistanza=0,26 m",     "lblfeedpoint=0,15 m",
                                                         "lblphasingpoint=0,16 m", "lblc=11,1 pF"};
        QTest::newRow("28.5 MHz") << "28.5" << QStringList{"lblriflettore=5,26 m",   "lblradiatore=4,88 m",
                                                           "lbldistanza=1,32 m",     "lblfeedpoint=0,76 m",
                                                           "lblphasingpoint=0,80 m", "lblc=56,1 pF"};
    }
    void hb9cv() {
        QFETCH(QString, mhz);
        QFETCH(QStringList, expected);
        auto *w = openForm<Form>("frmhb9cv");
        QCOMPARE(labelText(w, "lblriflettore"), QString("RIFLETTORE"));
        type(w, "txtfrequenza", mhz);
        CHECK_LABELS(w, expected);
        QVERIFY(!child(w, "lblc")->isHidden());
        // Clearing, a negative or a value too large to read hides the
        // capacitor and leaves no dimension of the earlier frequency: the
        // drawing names its parts again, with no message.
        AlertRecorder alerts;
        const QStringList names{"lblriflettore=RIFLETTORE", "lblradiatore=RADIATORE", "lbldistanza=DISTANZA",
                                "lblfeedpoint=FeedPoint", "lblphasingpoint=PhasingPoint"};
        for (const QString &keys : {QString(), QString("-") + mhz, QString("1e400")}) {
            type(w, "txtfrequenza", mhz);
            CHECK_LABELS(w, expected);
            typeKeys(w, "txtfrequenza", keys);
            QVERIFY2(child(w, "lblc")->isHidden(), qPrintable(keys));
            CHECK_LABELS(w, names);
        }
        QVERIFY(alerts.alerts.empty());
    }

    // Each tap's distance from the centre stands beside its own short arrow,
    // between the elements, not beyond a long dimension line where it would
    // read as a second value of that length; type() looks at the screen.
    void hb9cvTapValuesBesideTheirArrows_data() {
        QTest::addColumn<QString>("mhz");
        for (const char *mhz : {"0.01", "28", "50", "144", "432", "1296"})
            QTest::newRow(mhz) << QString(mhz);
    }
    void hb9cvTapValuesBesideTheirArrows() {
        QFETCH(QString, mhz);
        auto *w = openForm<Form>("frmhb9cv");
        type(w, "txtfrequenza", mhz);
        for (const char *name : {"lblfeedpoint", "lblphasingpoint"}) {
            auto *label = control<QLabel>(w, name);
            QVERIFY2(label->text().endsWith(" m") && showsWhole(label), qPrintable(label->text()));
            const int middle = label->geometry().center().y();
            QVERIFY2(middle > px(1200) && middle < px(2400), name);
        }
    }

    // The feed reaches the radiator's tap (4560, 2400) through the capacitor
    // whose value the window gives: a lead down to the upper plate, the two
    // plates (2610 and 2730, 400 across) with nothing between them, a lead on
    // to the feed's terminal. Each tap, a joint of its element's halves and
    // the phasing line, has its dot.
    void hb9cvFeedCapacitorDrawn() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmhb9cv"));
        constexpr int tap = 4560;
        for (int y = 2430; y <= 2610; y += 15)
            QVERIFY2(screen::inked(ink, tap, y), qPrintable(QString::number(y)));
        for (int y = 2730; y <= 2940; y += 15)
            QVERIFY2(screen::inked(ink, tap, y), qPrintable(QString::number(y)));
        for (int x = tap - 180; x <= tap + 180; x += 15) {
            QVERIFY2(screen::inked(ink, x, 2610) && screen::inked(ink, x, 2730),
                     qPrintable(QString::number(x)));
            if (std::abs(x - tap) > 30) QVERIFY(!screen::inked(ink, x, 2670));
        }
        QVERIFY(dottedThick(ink, {3840, 1200}));
        QVERIFY(dottedThick(ink, {tap, 2400}));
    }

    // The feed has both its conductors: beside the hot terminal under the
    // capacitor, the return terminal's lead goes up to the radiator's
    // centre, a joint of three with its dot.
    void hb9cvFeedReturnToTheRadiatorCentre() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmhb9cv"));
        constexpr int centre = 4200, radiatorY = 2400, feedEnd = 2985;
        for (int y = radiatorY + 60; y <= feedEnd - 60; y += 30)
            QVERIFY2(screen::inked(ink, centre, y), qPrintable(QString::number(y)));
        QVERIFY(screen::inked(ink, centre - 45, feedEnd) && !screen::inked(ink, centre, feedEnd));
        QVERIFY(dottedThick(ink, {centre, radiatorY}));
        // Nothing joins the two leads between them.
        for (int x = centre + 60; x <= 4560 - 240; x += 30)
            QVERIFY2(!screen::inked(ink, x, 2820), qPrintable(QString::number(x)));
    }

    // The beams' arithmetic called directly, on the worked examples above.
    void workedNumbers_data() {
        workedColumns();
        const YagiDesign three = yagiDesign(yagi3Table(), 28.5);
        const double elements3[] = {521, 495, 470}, spacings3[] = {211, 105};
        for (int i = 0; i < 3; ++i)
            QTest::addRow("3 elements, element %d", i) << three.elementsCm[i] << elements3[i] << 0.5;
        for (int i = 0; i < 2; ++i)
            QTest::addRow("3 elements, spacing %d", i) << three.spacingsCm[i] << spacings3[i] << 0.5;
        const YagiDesign five = yagiDesign(yagi5Table(), 50);
        const double elements5[] = {300, 284, 266, 262, 258}, spacings5[] = {120, 60, 90, 120};
        for (int i = 0; i < 5; ++i)
            QTest::addRow("5 elements, element %d", i) << five.elementsCm[i] << elements5[i] << 0.5;
        for (int i = 0; i < 4; ++i)
            QTest::addRow("5 elements, spacing %d", i) << five.spacingsCm[i] << spacings5[i] << 0.5;
    }
    void workedNumbers() { checkWorked(); }

    // A frequency typed in kHz gives lengths and a capacitor below the last
    // decimal, shown with their first two digits; an absurd one, smaller
    // than any part: the beams show no result rather than a 0.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmyagi3", "txtfrequenza=28500", ""},
            {"frmyagi3", "txtfrequenza=1e300", ""},
            {"frmyagi5", "txtfrequenza=144000", ""},
            {"frmyagi5", "txtfrequenza=1e300", ""},
            {"frmhb9cv", "txtfrequenza=144000", ""},
            {"frmhb9cv", "txtfrequenza=3000", ""},
            {"frmhb9cv", "txtfrequenza=144;txtfrequenza=1e300", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Beams from 10 kHz to 3 GHz: every spacing shown whole.
    void extremesShowWhole_data() {
        const char *rows[][4] = {
            {"three elements 0.01 MHz", "frmyagi3", "txtfrequenza=0.01", "lblspazriflettore"},
            {"three elements 3000 MHz", "frmyagi3", "txtfrequenza=3000", "lblspazriflettore"},
            {"five elements 0.01 MHz", "frmyagi5", "txtfrequenza=0.01", "lblspazriflettore"},
            {"five elements 3000 MHz", "frmyagi5", "txtfrequenza=3000", "lblspazriflettore"},
            {"hb9cv 0.01 MHz", "frmhb9cv", "txtfrequenza=0.01", "lblriflettore"},
            {"hb9cv 1600 MHz", "frmhb9cv", "txtfrequenza=1600", "lblfeedpoint"},
            {"moxon 0.01 MHz", "frmantennamoxon", "txtfrequenza=0.01;txtdiametro=1000;cmdcalcola", "lbla"},
            {"moxon 3000 MHz", "frmantennamoxon", "txtfrequenza=3000;txtdiametro=0.1;cmdcalcola", "lbla"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }

    // Above 1600 MHz the HB9CV's feed capacitor is a fraction of a
    // picofarad: shown as such, as are the taps under a centimetre; a Yagi
    // typed in kHz shows its last director in fractions of a centimetre.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            // The two elements differ in their second digit: each shows its own.
            {"hb9cv 2400 MHz, reflector", "frmhb9cv", "txtfrequenza=2400", "lblriflettore=0,063 m"},
            {"hb9cv 2400 MHz, radiator", "frmhb9cv", "txtfrequenza=2400", "lblradiatore=0,058 m"},
            {"hb9cv 2400 MHz, spacing", "frmhb9cv", "txtfrequenza=2400", "lbldistanza=0,016 m"},
            {"hb9cv 2400 MHz, capacitor", "frmhb9cv", "txtfrequenza=2400", "lblc=0,667 pF"},
            {"hb9cv 2400 MHz, feed point", "frmhb9cv", "txtfrequenza=2400", "lblfeedpoint=0,0090 m"},
            {"hb9cv 2400 MHz, phasing point", "frmhb9cv", "txtfrequenza=2400", "lblphasingpoint=0,0095 m"},
            {"hb9cv 10368 MHz", "frmhb9cv", "txtfrequenza=10368", "lblc=0,154 pF"},
            {"five elements in kHz", "frmyagi5", "txtfrequenza=144000",
             "lbl3direttore=IL 3 DIRETTORE E' LUNGO  0,090 cm."},
            {"five elements in kHz, last spacing", "frmyagi5", "txtfrequenza=144000",
             "lblspaz3direttore=0,042 cm."},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestBeams)
#include "tst_yagi.moc"
