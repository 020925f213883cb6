// Quads and wire loops: single and two-element quad, delta, rectangular and HEN loops.
#include "antennachecks.h"
#include "antennas/antennalayouts.h"
#include "antennas/calc/loops.h"
#include "antennas/calc/quad.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

class TestQuadLoops : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Every single-field window: the results of a frequency, then hidden by
    // every entry that reads 0 or less or cannot be read, without a message.
    void live_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("hidden");
        const QStringList quad{"lbllato",      "Label2",    "Label3",  "Label4",
                               "lblperimetro", "lblout066", "lblout08"};
        QTest::newRow("quad loop 14.15")
            << "frmloopquadrato"
            << "14.15"
            << QStringList{"lbllato=5,412 mt", "lblperimetro=IL PERIMETRO E' DI 21,648 mt", "lblout066=3,57",
                           "lblout08=4,33"}
            << quad;
        QTest::newRow("quad loop 28.5")
            << "frmloopquadrato"
            << "28.5"
            << QStringList{"lbllato=2,687 mt", "lblperimetro=IL PERIMETRO E' DI 10,748 mt", "lblout066=1,77",
                           "lblout08=2,15"}
            << quad;
        const QStringList quad2{"Frame1", "lbllradiatore", "lbllriflettore", "lbls"};
        QTest::newRow("two-element quad 28.5")
            << "frmquad2elementi"
            << "28.5"
            << QStringList{"lbllradiatore=2,66 mt",
                           "lbllriflettore=2,78 mt",
                           "lbls=1,47 mt",
                           "lbllunghezza=LA LUNGHEZZA DEL GAMMA E' cm. 65,7",
                           "lbldistanza=LA DISTANZA DEL GAMMA E' cm 7,36",
                           "lblpf=OCCORRE UNA CAPACITA' DI CIRCA pF  73,7",
                           "lblcavo=USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. "
                           "77,0",
                           "lbldiametri=IL DIAMETRO DEL GAMMA E' 1/2 - 1/4 IL DIAMETRO DEL RADIATORE",
                           "lblstub=OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA 43,8 cm PER "
                           "OTTIMIZZARE IL "
                           "RAPPORTO A/R"}
            << quad2;
        QTest::newRow("two-element quad 14.2")
            << "frmquad2elementi"
            << "14.2"
            << QStringList{"lbllradiatore=5,34 mt",
                           "lbllriflettore=5,57 mt",
                           "lbls=2,96 mt",
                           "lbllunghezza=LA LUNGHEZZA DEL GAMMA E' cm. 132,0",
                           "lbldistanza=LA DISTANZA DEL GAMMA E' cm 14,8",
                           "lblpf=OCCORRE UNA CAPACITA' DI CIRCA pF  148",
                           "lblcavo=USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. "
                           "154"}
            << quad2;
        QTest::newRow("two-element quad 144")
            << "frmquad2elementi"
            << "144"
            << QStringList{"lblpf=OCCORRE UNA CAPACITA' DI CIRCA pF  14,6",
                           "lblcavo=USANDO IL CAVO RG 8 - 213 COME CONDENSATORE LA LUNGHEZZA E' CIRCA cm. "
                           "16,1",
                           "lblstub=OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA 8,67 cm PER "
                           "OTTIMIZZARE IL "
                           "RAPPORTO A/R"}
            << quad2;
        const QStringList delta{"lblper", "lbll", "lblalim", "lbladatt"};
        QTest::newRow("delta 7.05") << "frmdeltaloop"
                                    << "7.05"
                                    << QStringList{"lblper=IL PERIMETRO MISURA 41,28 mt.", "lbll=13,76 mt.",
                                                   "lblalim=10,32 mt.", "lbladatt=7,02 mt."}
                                    << delta;
        QTest::newRow("delta 14.15") << "frmdeltaloop"
                                     << "14.15"
                                     << QStringList{"lblper=IL PERIMETRO MISURA 20,57 mt.", "lbll=6,86 mt.",
                                                    "lblalim=5,14 mt.", "lbladatt=3,50 mt."}
                                     << delta;
        const QStringList rectangle{"lblper", "lbll", "lblh", "lbladatt", "lblimp"};
        QTest::newRow("rectangle 14.15") << "frmlooprettangolare"
                                         << "14.15"
                                         << QStringList{"lblper=IL PERIMETRO MISURA 21,20 mt.",
                                                        "lbll=2,65 mt.", "lblh=7,95 mt.", "lbladatt=3,50 mt."}
                                         << rectangle;
        QTest::newRow("rectangle 28.5") << "frmlooprettangolare"
                                        << "28.5"
                                        << QStringList{"lblper=IL PERIMETRO MISURA 10,53 mt.",
                                                       "lbll=1,32 mt.", "lblh=3,95 mt.", "lbladatt=1,74 mt."}
                                        << rectangle;
        const QStringList hen{"lbllarghezza", "lblaltezza", "lblaccordo"};
        QTest::newRow("HEN 144") << "frmhentenna"
                                 << "144"
                                 << QStringList{"lbllarghezza=34,7 cm", "lblaltezza=104,2 cm",
                                                "lblaccordo=23,1 cm"}
                                 << hen;
        QTest::newRow("HEN 10") << "frmhentenna"
                                << "10"
                                << QStringList{"lbllarghezza=500,0 cm", "lblaltezza=1.500,0 cm",
                                               "lblaccordo=333,3 cm"}
                                << hen;
    }
    void live() {
        QFETCH(QString, window);
        QFETCH(QString, mhz);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, hidden);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        type(w, "txtfrequenza", mhz);
        CHECK_LABELS(w, expected);
        for (const QString &name : hidden)
            QVERIFY2(!child(w, name)->isHidden(), qPrintable(name));
        for (const QString &text : {QString(), QString("-"), QString("0"), QString("-5")}) {
            type(w, "txtfrequenza", mhz);
            type(w, "txtfrequenza", text);
            for (const QString &name : hidden)
                QVERIFY2(child(w, name)->isHidden(), qPrintable(name + " after " + text));
        }
        // Too large to read, typed key by key: nothing of the earlier frequency stays.
        type(w, "txtfrequenza", mhz);
        typeKeys(w, "txtfrequenza", "1e400");
        for (const QString &name : hidden)
            QVERIFY2(child(w, name)->isHidden(), qPrintable(name + " after 1e400"));
        QVERIFY(alerts.alerts.empty());
    }

    void quadLoopOpensTheMatchingSectionBesideItself() {
        // Where the matching section opens by itself.
        Forms::open("frmadattatori", Mode::Modeless);
        const QPoint ownPlace = FormRegistry::instance().openInstance("frmadattatori")->pos();
        closeAllForms();
        auto *w = openForm<Form>("frmloopquadrato");
        click(w, "cmdadattatori");
        QCOMPARE(w->pos(), QPoint(px(200), px(200)));
        Form *section = FormRegistry::instance().openInstance("frmadattatori");
        QVERIFY(section && section->isVisible() && !section->isModal());
        QCOMPARE(section->pos(), ownPlace);
    }

    // Where a feed strap or bar meets a side of the loop, three leads join:
    // the quad's gamma strap and the cable's shield on the lower side, the
    // HEN loop's feed bar at both sides.
    void feedJointsDotted_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<QPoint>>("joints");
        QTest::newRow("two-element quad") << "frmquad2elementi" << QList<QPoint>{{5280, 3960}, {3960, 3960}};
        QTest::newRow("HEN") << "frmhentenna" << QList<QPoint>{{1560, 4080}, {3360, 4080}};
    }
    void feedJointsDotted() {
        QFETCH(QString, window);
        QFETCH(QList<QPoint>, joints);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        for (const QPoint &joint : joints)
            QVERIFY2(dottedThick(ink, joint),
                     qPrintable(QStringLiteral("%1, %2").arg(joint.x()).arg(joint.y())));
    }

    // The cable's centre conductor reaches the gamma rod through the
    // variable capacitor whose value the window gives: two plates across the
    // lead with no ink between them beside the arrow, the lead above and
    // below them, and the arrow across.
    void twoElementQuadGammaCapacitorDrawn() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmquad2elementi"));
        constexpr int x = 4440, middle = 4440;
        for (const int across : {-150, 150}) {
            QVERIFY(screen::inked(ink, x + across, middle - 60));
            QVERIFY(screen::inked(ink, x + across, middle + 60));
            QVERIFY(!screen::inked(ink, x + across, middle));
        }
        QVERIFY(screen::inked(ink, x, middle - 240));
        QVERIFY(screen::inked(ink, x, middle + 240));
        QVERIFY(screen::inked(ink, x + 120, middle - 120));
        QVERIFY(screen::inked(ink, x + 240, middle - 180));
    }

    // The cable ends on its socket: the capacitor's lead on the pin, the
    // shield's lead on the ring, not on two bare wire ends.
    void twoElementQuadCableOnASocket() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmquad2elementi"));
        constexpr int x = 4440, socketY = 4860;
        QVERIFY(screen::inked(ink, x, socketY));                              // the pin
        QVERIFY(screen::inked(ink, x, socketY + Schematic::CoaxShellRadius)); // the ring
        QVERIFY(!screen::inked(ink, x, socketY + 110));
        QVERIFY(screen::inked(ink, 4100, socketY)); // the shield's lead
    }

    // The HEN's feed line ends on a pair of terminals below the loop.
    void henLineEndsOnTerminals() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmhentenna"));
        for (const int x : {2340, 2580}) {
            QVERIFY2(screen::inked(ink, x, 5730), qPrintable(QString::number(x)));  // the circle's foot
            QVERIFY2(!screen::inked(ink, x, 5685), qPrintable(QString::number(x))); // open inside
        }
    }

    void twoElementQuadTooLowShowsNothing() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmquad2elementi");
        type(w, "txtfrequenza", "28.5");
        // 2100 / 0.065 pF and its cable are beyond whole 16-bit numbers.
        type(w, "txtfrequenza", "0.065");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(child(w, "Frame1")->isHidden());
        QVERIFY(child(w, "lbls")->isHidden());
        QCOMPARE(twoElementQuad(0.065).verdict, Verdict::OutOfRange);
        QCOMPARE(twoElementQuad(0.0665).verdict, Verdict::Computed);
        type(w, "txtfrequenza", "0.0665");
        QVERIFY(!child(w, "Frame1")->isHidden());
    }

    void rectangularLoopVelocityFactor() {
        auto *w = openForm<Form>("frmlooprettangolare");
        // The opening focus chose 0.66 and left the cursor in the frequency.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QVERIFY(child(w, "lblimp")->isHidden());
        type(w, "txtfrequenza", "14.15");
        QCOMPARE(labelText(w, "lbladatt"), QString("3,50 mt."));
        // The other cable empties the field and hides the results.
        click(w, "Option1_1");
        QCOMPARE(field(w, "txtfrequenza")->text(), QString());
        QVERIFY(child(w, "lblper")->isHidden());
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        type(w, "txtfrequenza", "14.15");
        QCOMPARE(labelText(w, "lbladatt"), QString("4,24 mt."));
        // Reopening chooses 0.66 again.
        w = reopen("frmlooprettangolare");
        type(w, "txtfrequenza", "14.15");
        QCOMPARE(labelText(w, "lbladatt"), QString("3,50 mt."));
    }

    // The arithmetic called directly, on the worked examples the windows show.
    void workedNumbers_data() {
        workedColumns();
        const QuadLoop q = quadLoop(14.15);
        QTest::newRow("quad 14.15 side") << q.sideM << 5.412 << 1e-9;
        QTest::newRow("quad 14.15 perimeter") << q.perimeterM << 21.648 << 1e-9;
        QTest::newRow("quad 14.15 section 0.66") << q.section066 << 3.57 << 0.005;
        QTest::newRow("quad 14.15 section 0.8") << q.section08 << 4.33 << 0.005;
        const TwoElementQuad t = twoElementQuad(28.5);
        QTest::newRow("two-element 28.5 radiator") << t.radiatorSide << 2.66 << 0.005;
        QTest::newRow("two-element 28.5 reflector") << t.reflectorSide << 2.78 << 0.005;
        QTest::newRow("two-element 28.5 spacing") << t.spacing << 1.47 << 0.005;
        QTest::newRow("two-element 28.5 gamma") << t.gammaCm << 65.7 << 0.05;
        QTest::newRow("two-element 28.5 gamma spacing") << t.gammaSpacingCm << 7.4 << 0.05;
        QTest::newRow("two-element 28.5 capacitor") << double(t.capacitorPf) << 73.7 << 1e-9;
        QTest::newRow("two-element 28.5 cable") << double(t.cableCm) << 77.0 << 0.0;
        QTest::newRow("two-element 28.5 stub") << double(t.stubCm) << 43.8 << 1e-9;
        const DeltaLoop d = deltaLoop(7.05);
        QTest::newRow("delta 7.05 perimeter") << d.perimeterM << 41.28 << 0.005;
        QTest::newRow("delta 7.05 side") << d.sideM << 13.76 << 0.005;
        QTest::newRow("delta 7.05 feed") << d.feedFromApexM << 10.32 << 0.005;
        QTest::newRow("delta 7.05 section") << d.sectionM << 7.02 << 0.005;
        const RectangularLoop r = rectangularLoop(14.15, 0.66);
        QTest::newRow("rectangle 14.15 perimeter") << r.perimeterM << 21.20 << 0.005;
        QTest::newRow("rectangle 14.15 short side") << r.shortSideM << 2.65 << 0.005;
        QTest::newRow("rectangle 14.15 long side") << r.longSideM << 7.95 << 0.005;
        QTest::newRow("rectangle 14.15 section 0.66") << r.sectionM << 3.50 << 0.005;
        QTest::newRow("rectangle 14.15 section 0.8") << rectangularLoop(14.15, 0.8).sectionM << 4.24 << 0.005;
        const HenLoop h = henLoop(144);
        QTest::newRow("HEN 144 width") << h.widthCm << 34.7 << 0.05;
        QTest::newRow("HEN 144 height") << h.heightCm << 104.2 << 0.05;
        QTest::newRow("HEN 144 feed bar") << h.feedBarCm << 23.1 << 0.05;
    }
    void workedNumbers() { checkWorked(); }

    // Far above the HF bands the gamma capacitor and the reflector stub are
    // fractions of their unit, and a kHz slip makes every length one: each
    // shows its first two digits.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            {"two-element quad at 5760 MHz", "frmquad2elementi", "txtfrequenza=5760",
             "lblpf=OCCORRE UNA CAPACITA' DI CIRCA pF  0,365"},
            {"two-element quad's stub at 5760 MHz", "frmquad2elementi", "txtfrequenza=5760",
             "lblstub=OCCORRE PREVEDERE L'USO DI UNO STUB NEL RIFLETTORE DI CIRCA 0,217 cm PER OTTIMIZZARE "
             "IL "
             "RAPPORTO A/R"},
            {"quad loop in kHz", "frmloopquadrato", "txtfrequenza=145000", "lbllato=0,00053 mt"},
            {"quad loop's perimeter in kHz", "frmloopquadrato", "txtfrequenza=145000",
             "lblperimetro=IL PERIMETRO E' DI 0,0021 mt"},
            {"delta loop in kHz", "frmdeltaloop", "txtfrequenza=70500", "lbladatt=0,00070 mt."},
            {"rectangular loop in kHz", "frmlooprettangolare", "txtfrequenza=141500",
             "lblper=IL PERIMETRO MISURA 0,0021 mt."},
            {"HEN loop in kHz", "frmhentenna", "txtfrequenza=1000000", "lblaccordo=0,0033 cm"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    // The two-element quad at absurd frequencies: nothing is shown rather
    // than a 0.
    void twoElementQuadSlipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmquad2elementi", "txtfrequenza=14200", ""},
            {"frmquad2elementi", "txtfrequenza=3000", ""},
            {"frmquad2elementi", "txtfrequenza=28.5;txtfrequenza=1e300", ""},
        };
        extremeRows(rows);
    }
    void twoElementQuadSlipsShowNoZero() { checkNoZeroShown(); }

    // The fields at their plausible extremes: long results shown whole.
    void extremesShowWhole_data() {
        const char *rows[][4] = {
            {"quad loop 0.01 MHz", "frmloopquadrato", "txtfrequenza=0.01", "lbllato"},
            {"quad loop 3000 MHz", "frmloopquadrato", "txtfrequenza=3000", "lbllato"},
            {"two-element quad 0.07 MHz", "frmquad2elementi", "txtfrequenza=0.07", "lblcavo"},
            // Higher, the stub rounds to 0 cm (see twoElementQuadSlipsShowNoZero).
            {"two-element quad 2400 MHz", "frmquad2elementi", "txtfrequenza=2400", "lbldiametri"},
            {"delta 0.01 MHz", "frmdeltaloop", "txtfrequenza=0.01", "lblalim"},
            {"delta 3000 MHz", "frmdeltaloop", "txtfrequenza=3000", "lbll"},
            {"rectangle 0.01 MHz", "frmlooprettangolare", "txtfrequenza=0.01", "lblh"},
            {"rectangle 0.8 at 0.01 MHz", "frmlooprettangolare", "Option1_1;txtfrequenza=0.01", "lbladatt"},
            {"rectangle 3000 MHz", "frmlooprettangolare", "txtfrequenza=3000", "lblh"},
            {"hen 0.01 MHz", "frmhentenna", "txtfrequenza=0.01", "lblaltezza"},
            {"hen 3000 MHz", "frmhentenna", "txtfrequenza=3000", "lblaccordo"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }

    // A frequency typed in kHz or far beyond: lengths that would show as 0,
    // even some of them, are hidden as for an empty field.
    void loopSlipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmdeltaloop", "txtfrequenza=1000000", ""},
            {"frmdeltaloop", "txtfrequenza=10000", ""},
            {"frmlooprettangolare", "txtfrequenza=1000000", ""},
            {"frmlooprettangolare", "Option1_1;txtfrequenza=20000", ""},
            {"frmhentenna", "txtfrequenza=1000000", ""},
            {"frmhentenna", "txtfrequenza=200000", ""},
        };
        extremeRows(rows);
    }
    void loopSlipsShowNoZero() { checkNoZeroShown(); }

    // The 75 ohm matching section and the cable to the transceiver are each
    // drawn as the coaxial cable they are, not as two wires that read as
    // twin-lead: the inner conductor on the axis, the shield's tube either
    // side of it, and nothing between the two.
    void loopCablesDrawnAsCoax_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("along"); // a point of the cable's axis
        QTest::addColumn<bool>("across");  // the cable runs across the window
        QTest::newRow("rectangle, section") << "frmlooprettangolare" << QPoint(2760, 4740) << false;
        QTest::newRow("rectangle, cable") << "frmlooprettangolare" << QPoint(2760, 5460) << false;
        QTest::newRow("delta, section") << "frmdeltaloop" << QPoint(5100, 3360) << true;
        QTest::newRow("delta, cable") << "frmdeltaloop" << QPoint(6600, 3360) << true;
    }
    void loopCablesDrawnAsCoax() {
        QFETCH(QString, window);
        QFETCH(QPoint, along);
        QFETCH(bool, across);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        const QPoint tube = across ? QPoint(0, CoaxTubeHalf) : QPoint(CoaxTubeHalf, 0);
        QVERIFY(screen::inked(ink, along.x(), along.y()));
        for (const int side : {-1, 1}) {
            const QPoint edge = along + side * tube, between = along + side * tube / 2;
            QVERIFY2(screen::inked(ink, edge.x(), edge.y()), qPrintable(QString::number(side)));
            QVERIFY2(!screen::inked(ink, between.x(), between.y()), qPrintable(QString::number(side)));
        }
    }
};

TEST_MAIN(TestQuadLoops)
#include "tst_quadloops.moc"
