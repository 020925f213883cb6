// Shortened radiators with loading coils: vertical, base-loaded vertical, dipole.
#include "antennachecks.h"
#include "antennas/calc/shortenedantennas.h"
#include "common/calc/faults.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

namespace {
using screen::inked;
constexpr const char *tooLong = "RADIATORE PIU' LUNGO DI 1/2 LAMBDA", *tooFar = "DISTANZA ECCESSIVA";
} // namespace

// Each window computed once, so that a refusal is seen to keep the results.
#define VERTICAL_COMPUTED "txtfrequenza=7.05;txtdiametro=10;txtdistanza=1;txtlunghezza=3;cmdcalcola;"
#define BASE_COMPUTED                                                                                        \
    "txtfrequenza=7.05;txtlunghezzarad=5;txtdiametrorad=3;txtdiametrobob=5;txtlunghezzabob=10;cmdcalcola;"
#define DIPOLE_COMPUTED "txtfrequenza=7.05;txtdiametro=2;txtdistanza=2;txtlunghezza=14;cmdcalcola;"

class TestShortenedAntennas : public WindowTestCase {
    Q_OBJECT

    // Opens the window and fills its fields in the order given.
    Form *filled(const QString &window, const QStringList &names, const QStringList &values) {
        auto *w = openForm<Form>(window);
        for (int i = 0; i < names.size(); ++i)
            type(w, names[i], values.value(i));
        return w;
    }

  private slots:
    void loadingCoilFormula() {
        // 7.05 MHz, coil 1 m up a 3 m vertical (6 m with its image), 10 mm.
        QVERIFY(qAbs(loadingCoilMicrohenries(7.05, 1 / 0.3048, 6 / 0.3048, 10 / 25.4) - 20.71) < 0.005);
        // A logarithm of a negative ratio has no value.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, loadingCoilMicrohenries(7.05, 1, 6, -0.4));
    }

    // --- vertical with a coil part way up ---

    void vertical_data() {
        QTest::addColumn<QStringList>("inputs"); // frequency, diameter, height, length
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("7.05 MHz") << QStringList{"7.05", "10", "1", "3"}
                                  << QStringList{"lblinduttanza=INDUTTANZA in micro HENRY : 20,71",
                                                 "lblgradi=LUNGHEZZA ANTENNA IN GRADI  :  25,38",
                                                 "lblRR=RESISTENZA DI RADIAZIONE CIRCA ohm = 2,86",
                                                 "lblradiali=radiali mt 10,6",
                                                 "lblind=20,71",
                                                 "lbldist=1 mt",
                                                 "lbllung=3 mt"};
        QTest::newRow("14.2 MHz") << QStringList{"14.2", "20", "0.5", "2"}
                                  << QStringList{"lblinduttanza=INDUTTANZA in micro HENRY : 5,01",
                                                 "lblgradi=LUNGHEZZA ANTENNA IN GRADI  :  34,08",
                                                 "lblRR=RESISTENZA DI RADIAZIONE CIRCA ohm = 5,16",
                                                 "lblradiali=radiali mt 5,3",
                                                 "lbldist=0,5 mt",
                                                 "lbllung=2 mt"};
        QTest::newRow("length with a comma reads 3.5")
            << QStringList{"7.05", "10", "1", "3,5"}
            << QStringList{"lblinduttanza=INDUTTANZA in micro HENRY : 16,69", "lbllung=3,5 mt"};
        QTest::newRow("just below half a wave")
            << QStringList{"7", "10", "1", "10.14"} << QStringList{"lbllung=10,14 mt"};
    }
    void vertical() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        Form *w = filled("frmvertaccorciata", {"txtfrequenza", "txtdiametro", "txtdistanza", "txtlunghezza"},
                         inputs);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
    }

    void verticalRefusals_data() {
        const char *kept = "lblind=20,71";
        refusalRows({
            {"frmvertaccorciata", VERTICAL_COMPUTED "txtfrequenza=7;txtlunghezza=10.15;cmdcalcola", tooLong,
             advice, "txtlunghezza", kept},
            {"frmvertaccorciata", VERTICAL_COMPUTED "txtdistanza=3;cmdcalcola", tooFar, advice, "txtdistanza",
             kept},
            {"frmvertaccorciata", VERTICAL_COMPUTED "txtdistanza=0;cmdcalcola", missing, error,
             "txtlunghezza", kept},
            {"frmvertaccorciata", VERTICAL_COMPUTED "txtfrequenza=-7.05;txtdiametro=-10;cmdcalcola", missing,
             error, "txtlunghezza", kept},
            {"frmvertaccorciata",
             VERTICAL_COMPUTED "txtfrequenza=-7.05;txtdiametro=-10;txtdistanza=-1;cmdcalcola", missing, error,
             "txtlunghezza", kept},
            // A coil a centimetre below the tip would need a negative
            // inductance: the cursor goes to its distance.
            {"frmvertaccorciata", VERTICAL_COMPUTED "txtdistanza=2.99;cmdcalcola", impossible, error,
             "txtdistanza", kept},
        });
    }
    void verticalRefusals() { checkRefusal(); }

    // The radiator stops above the radials' hub and the cable feeds across
    // that gap: on the mast's axis between the two feed leads there is no
    // ink, each lead ends on its own open terminal, the return lead goes
    // down to the hub, and the hub, where it meets the two radials, has its dot.
    void verticalFedAtItsFoot() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmvertaccorciata"));
        constexpr int x = 8040, foot = 4440, feedReturn = 4620, terminals = 7560, hub = 5160;
        QVERIFY(inked(ink, x, foot - 120));
        for (int y = foot + 45; y <= feedReturn - 45; y += 15)
            QVERIFY2(!inked(ink, x, y), qPrintable(QString::number(y)));
        for (const int y : {foot, feedReturn}) {
            QVERIFY(inked(ink, terminals - 45, y));
            QVERIFY(!inked(ink, terminals, y));
            QVERIFY(inked(ink, terminals + 240, y));
        }
        QVERIFY(inked(ink, x, (feedReturn + hub) / 2));
        QVERIFY(dottedThick(ink, {x, hub}));
    }

    void verticalOpensTheCoilDesigner() {
        auto *w = openForm<Form>("frmvertaccorciata");
        click(w, "cmdchiamabobine");
        Form *coil = FormRegistry::instance().openInstance("frmbobine");
        QVERIFY(coil && coil->isVisible());
        // At Left 4100, Top 2800 where it fits; otherwise moved just enough
        // to lie inside the screen.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry(),
                    frame = coil->frameGeometry();
        QVERIFY(area.contains(frame));
        QCOMPARE(frame.topLeft(), QPoint(std::min(px(4100), area.right() + 1 - frame.width()),
                                         std::min(px(2800), area.bottom() + 1 - frame.height())));
        QCOMPARE(w->pos(), QPoint(px(180), px(180)));
    }

    // --- vertical loaded at its base ---

    void baseLoaded_data() {
        QTest::addColumn<QStringList>(
            "inputs"); // frequency, radiator length, radiator diameter, coil diameter, coil length
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("7.05 MHz") << QStringList{"7.05", "5", "3", "5", "10"}
                                  << QStringList{"lblgradi=Gradi elettrici : 42,3",
                                                 "lblRR=Resistenza di radiazione Ohm : 7,95",
                                                 "lblimpedenza=Impedenza del radiatore Ohm : 330,1",
                                                 "lblreattanza=Reattanza induttiva bobina Ohm : 362,8",
                                                 "lblinduttanza=Induttanza bobina microH : 8,19",
                                                 "lblspire=numero spire occorrenti : 20,1",
                                                 "lblfilo=occorrono 3,16 mt di filo per la bobina",
                                                 "lblradiali=lunghezza radiali mt 10,6"};
        QTest::newRow("14.2 MHz") << QStringList{"14.2", "2", "2", "4", "6"}
                                  << QStringList{"lblgradi=Gradi elettrici : 34,1",
                                                 "lblRR=Resistenza di radiazione Ohm : 5,16",
                                                 "lblimpedenza=Impedenza del radiatore Ohm : 299,5",
                                                 "lblreattanza=Reattanza induttiva bobina Ohm : 442,7",
                                                 "lblinduttanza=Induttanza bobina microH : 4,96",
                                                 "lblspire=numero spire occorrenti : 15,6",
                                                 "lblfilo=occorrono 1,96 mt di filo per la bobina",
                                                 "lblradiali=lunghezza radiali mt 5,3"};
    }
    void baseLoaded() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        Form *w =
            filled("frmAntAcc",
                   {"txtfrequenza", "txtlunghezzarad", "txtdiametrorad", "txtdiametrobob", "txtlunghezzabob"},
                   inputs);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
    }

    // Negative sizes stop without a word, however many there are.
    void baseLoadedRefusals_data() {
        const char *kept = "lblspire=numero spire occorrenti : 20,1";
        refusalRows({
            {"frmAntAcc", BASE_COMPUTED "txtfrequenza=7.2;txtlunghezzarad=10;cmdcalcola",
             "L'ANTENNA NON RICHIEDE BOBINA", advice, "txtlunghezzarad", kept},
            {"frmAntAcc", BASE_COMPUTED "txtlunghezzabob=;cmdcalcola", missing, error, "txtlunghezzarad",
             kept},
            {"frmAntAcc", BASE_COMPUTED "txtdiametrorad=-3;cmdcalcola", "", "", "", kept},
            {"frmAntAcc", BASE_COMPUTED "txtdiametrorad=-3;txtdiametrobob=-5;cmdcalcola", "", "", "", kept},
            {"frmAntAcc",
             BASE_COMPUTED "txtfrequenza=-7.05;txtlunghezzarad=-5;txtdiametrorad=-3;txtdiametrobob=-5;"
                           "txtlunghezzabob=-10;cmdcalcola",
             "", "", "", kept},
            // Shorter than its thickness allows: the cursor goes to the length.
            {"frmAntAcc", BASE_COMPUTED "txtlunghezzarad=0.01;cmdcalcola", impossible, error,
             "txtlunghezzarad", kept},
        });
    }
    void baseLoadedRefusals() { checkRefusal(); }

    void baseLoadedPrintsAndWarns() {
        auto *w = openForm<Form>("frmAntAcc");
        // Printed at once, every button on the page.
        const QStringList buttons{"cmdavviso", "cmdcalcola", "cmdchiudi", "cmdstampa"};
        QCOMPARE(drawnOnPrint(w, "cmdstampa", buttons), buttons);
        QCOMPARE(modalOpenedBy(w, "cmdavviso"), QString("frmavvertenza"));
    }

    // --- dipole with two loading coils ---

    void dipole_data() {
        QTest::addColumn<QStringList>("inputs"); // frequency, diameter, distance, length
        QTest::addColumn<QString>("microhenries");
        QTest::newRow("7.05 MHz") << QStringList{"7.05", "2", "2", "14"} << "7,18";
        QTest::newRow("3.65 MHz") << QStringList{"3.65", "2", "5", "30"} << "11,69";
        QTest::newRow("14.15 MHz") << QStringList{"14.15", "1.5", "1", "6"} << "5,06";
    }
    void dipole() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, microhenries);
        AlertRecorder alerts;
        Form *w =
            filled("frmtrappolata", {"txtfrequenza", "txtdiametro", "txtdistanza", "txtlunghezza"}, inputs);
        QVERIFY(child(w, "lblinduttanza")->isHidden());
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblinduttanza"), "L'INDUTTANZA DELLA BOBINA E' micro HENRY : " + microhenries);
        QVERIFY(!child(w, "lblinduttanza")->isHidden());
    }

    // The earlier inductance stays in view after every refusal.
    void dipoleRefusals_data() {
        const char *kept = "lblinduttanza=L'INDUTTANZA DELLA BOBINA E' micro HENRY : 7,18";
        refusalRows({
            {"frmtrappolata", DIPOLE_COMPUTED "txtdistanza=7;cmdcalcola", tooFar, advice, "txtdistanza",
             kept},
            {"frmtrappolata", DIPOLE_COMPUTED "txtfrequenza=7.1;txtlunghezza=20;cmdcalcola", tooLong, advice,
             "txtlunghezza", kept},
            {"frmtrappolata", DIPOLE_COMPUTED "txtdiametro=;cmdcalcola", missing, error, "txtlunghezza",
             kept},
            {"frmtrappolata", DIPOLE_COMPUTED "txtdiametro=-2;txtdistanza=-2;cmdcalcola", missing, error,
             "txtlunghezza", kept},
            {"frmtrappolata",
             DIPOLE_COMPUTED "txtfrequenza=-7.05;txtdiametro=-2;txtdistanza=-2;txtlunghezza=-14;cmdcalcola",
             missing, error, "txtlunghezza", kept},
            // Coils a centimetre from the ends would need a negative
            // inductance: the cursor goes to their distance.
            {"frmtrappolata", DIPOLE_COMPUTED "txtdiametro=10;txtdistanza=6.99;cmdcalcola", impossible, error,
             "txtdistanza", kept},
        });
    }
    void dipoleRefusals() {
        checkRefusal();
        QVERIFY(!child(FormRegistry::instance().openInstance("frmtrappolata"), "lblinduttanza")->isHidden());
    }

    void dipoleOpensTheCoilDesignerWhereItIs() {
        auto *w = openForm<Form>("frmtrappolata");
        const QPoint before = w->pos();
        click(w, "cmdchiamabobine");
        QVERIFY(FormRegistry::instance().openInstance("frmbobine"));
        QCOMPARE(w->pos(), before);
    }

    // The arithmetic called directly, on the worked examples above.
    void workedNumbers_data() {
        workedColumns();
        const ShortVertical v = shortVertical(3, 1, 10, 7.05);
        QTest::newRow("vertical inductance") << v.microhenries << 20.71 << 0.005;
        QTest::newRow("vertical degrees") << v.degrees << 25.38 << 0.005;
        QTest::newRow("vertical radiation") << v.radiation << 2.86 << 0.005;
        QTest::newRow("vertical radials") << v.radialsM << 10.6 << 0.05;
        QTest::newRow("dipole 7.05") << double(shortDipole(2, 14, 2, 7.05).microhenries) << 7.18 << 0.005;
        QTest::newRow("dipole 3.65") << double(shortDipole(5, 30, 2, 3.65).microhenries) << 11.69 << 0.005;
        QTest::newRow("dipole 14.15") << double(shortDipole(1, 6, 1.5, 14.15).microhenries) << 5.06 << 0.005;
    }
    void workedNumbers() { checkWorked(); }

    // An absurd frequency on a radiator short enough for it: the coil would
    // show 0 microhenries and 0 turns.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmAntAcc",
             "txtfrequenza=1e300;txtlunghezzarad=1e-300;txtdiametrorad=1e-305;txtdiametrobob=5;"
             "txtlunghezzabob=10;cmdcalcola",
             ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Readings and sizes below the last decimal keep their first two digits:
    // the radiation resistance of a very short vertical, and the coil of a
    // dipole typed in kHz and millimetres. A coil of less than one turn
    // cannot be wound.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            {"vertical of 20 cm on 160 m", "frmvertaccorciata",
             "txtfrequenza=1.8;txtdiametro=10;txtdistanza=0.05;txtlunghezza=0.2;cmdcalcola",
             "lblRR=RESISTENZA DI RADIAZIONE CIRCA ohm = 0,00083"},
            {"base-loaded of 10 cm on 160 m", "frmAntAcc",
             "txtfrequenza=1.8;txtlunghezzarad=0.1;txtdiametrorad=0.1;txtdiametrobob=5;txtlunghezzabob=10;"
             "cmdcalcola",
             "lblRR=Resistenza di radiazione Ohm : 0,00021"},
            {"dipole in kHz and millimetres", "frmtrappolata",
             "txtfrequenza=7050;txtdiametro=2;txtdistanza=0.002;txtlunghezza=0.014;cmdcalcola",
             "lblinduttanza=L'INDUTTANZA DELLA BOBINA E' micro HENRY : 0,000403"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    void baseLoadedCoilOfLessThanATurn() {
        AlertRecorder alerts;
        Form *w =
            filled("frmAntAcc",
                   {"txtfrequenza", "txtlunghezzarad", "txtdiametrorad", "txtdiametrobob", "txtlunghezzabob"},
                   {"7.05", "5", "3", "2000", "10"});
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString(impossible));
        QCOMPARE(labelText(w, "lblspire"), QString());
    }

    // The fields at their plausible extremes: long results shown whole.
    void extremesShowWhole_data() {
        const char *rows[][4] = {
            {"vertical of 3 m at 0.01 MHz", "frmvertaccorciata",
             "txtfrequenza=0.01;txtdiametro=1;txtdistanza=1;txtlunghezza=3;cmdcalcola", "lblind"},
            {"vertical of 1 km at 0.05 MHz", "frmvertaccorciata",
             "txtfrequenza=0.05;txtdiametro=100;txtdistanza=1;txtlunghezza=1000;cmdcalcola", "lbllung"},
            {"base-loaded at 0.01 MHz", "frmAntAcc",
             "txtfrequenza=0.01;txtdiametrorad=0.1;txtdiametrobob=50;txtlunghezzabob=100;"
             "txtlunghezzarad=1000;cmdcalcola",
             "lblspire"},
            {"dipole of 3 km at 0.01 MHz", "frmtrappolata",
             "txtfrequenza=0.01;txtdiametro=10;txtdistanza=1000;txtlunghezza=3000;cmdcalcola",
             "lblinduttanza"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }

    // The shortened dipole's feed pair ends on the coax's socket: the pin's
    // lead up to the left arm's end and the shell's to the right one's, each
    // at a dot, not on two bare wire ends.
    void shortenedDipoleFedFromASocket() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtrappolata"));
        constexpr int y = 1320, left = 4920, right = 5280, socketY = 1920;
        QVERIFY(screen::inked(ink, left, socketY));                              // the pin
        QVERIFY(screen::inked(ink, left - Schematic::CoaxShellRadius, socketY)); // the ring
        QVERIFY(!screen::inked(ink, left - 110, socketY));
        QVERIFY(screen::inked(ink, left, 1600) && screen::inked(ink, right, 1600)); // the two leads
        QVERIFY(screen::dotted(ink, {left, y}) && screen::dotted(ink, {right, y}));
    }
};

TEST_MAIN(TestShortenedAntennas)
#include "tst_shortenedantennas.moc"
