// The small transmitting magnetic loop and its two help pages.
#include "antennachecks.h"
#include "antennas/calc/magneticloop.h"
#include "common/calc/faults.h"
#include "common/calc/wireloss.h"
#include "extremerows.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QDate>
#include <QGroupBox>

namespace {
using screen::dotted;

} // namespace

// The circle of 100 cm computed, before a refusal that leaves its results as they were.
#define LOOP_COMPUTED "Option1_0;txtdiametro=100;txtsezione=22;txtmhz=7.05;txtwatt=100;cmdcalcola;"

class TestMagneticLoop : public WindowTestCase {
    Q_OBJECT

    Form *computed(int shape, const QString &diameter, const QString &tube = "22",
                   const QString &mhz = "7.05", const QString &watts = "100") {
        auto *w = openForm<Form>("frmloop");
        click(w, QStringLiteral("Option1_%1").arg(shape));
        type(w, "txtdiametro", diameter);
        type(w, "txtsezione", tube);
        type(w, "txtmhz", mhz);
        type(w, "txtwatt", watts);
        click(w, "cmdcalcola");
        return w;
    }

  private slots:
    void shapes_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("circle") << 0
                                << QStringList{"lblfantasma=ANTENNA LOOP DI FORMA CIRCOLARE di area mq.: ",
                                               "lbldiametro=diametro in cm.",
                                               "lbllunghezza=314",
                                               "lblarea=0,785",
                                               "lblRR=0,0059",
                                               "lblRL=0,031",
                                               "lblE=15,71  %",
                                               "lblL=2,435",
                                               "lblXL=107,81",
                                               "lblCT=209,5",
                                               "lblCD=8,45",
                                               "lblCC=40,49",
                                               "lblQ=1.442,89",
                                               "lblDF=4,886",
                                               "lblVC=3.944,14",
                                               "lblDB=-8,04  dB",
                                               "Label3=10,3018062",
                                               "Label5=0,86614"};
        QTest::newRow("square") << 2
                                << QStringList{"lblfantasma=ANTENNA LOOP DI FORMA QUADRATA di area mq.: ",
                                               "lbldiametro=lato in cm.",
                                               "lbllunghezza=400",
                                               "lblarea=1,000",
                                               "lblRR=0,0095",
                                               "lblRL=0,040",
                                               "lblE=19,17  %",
                                               "lblL=3,295",
                                               "lblXL=145,88",
                                               "lblCT=154,83",
                                               "lblQ=1.469,59",
                                               "lblDF=4,797",
                                               "lblVC=4.630,09",
                                               "lblDB=-7,17  dB"};
        QTest::newRow("octagon") << 1 << QStringList{"lbllunghezza=800", "lblarea=4,828", "lblRR=0,222",
                                                     "lblE=73,44  %",    "lblL=7,694",    "lblCT=66,31",
                                                     "lblDB=-1,34  dB"};
    }
    void shapes() {
        QFETCH(int, shape);
        QFETCH(QStringList, expected);
        AlertRecorder alerts;
        auto *w = computed(shape, "100");
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, expected);
        // The shape is fixed from the first computation on; the area sits right of the title.
        QVERIFY(control<QGroupBox>(w, "fraforma")->isHidden());
        const QRect title = control<QLabel>(w, "lblfantasma")->geometry();
        QCOMPARE(control<QLabel>(w, "lblarea")->x(), title.right() + 1 + px(200));
    }

    void circleLengthIsWholeCentimetres() {
        auto *w = computed(0, "100.5");
        QCOMPARE(labelText(w, "lbllunghezza"), QString("316"));
        QCOMPARE(magneticLoop(LoopShape::Circle, 100.5, 22, 7.05, 100).lengthCm, 316.0);
    }

    // The loop's arithmetic called directly: the circle of 100 cm above.
    void workedNumbers_data() {
        workedColumns();
        const MagneticLoop r = magneticLoop(LoopShape::Circle, 100, 22, 7.05, 100);
        QTest::newRow("length") << r.lengthCm << 314.0 << 0.0;
        QTest::newRow("area") << r.areaM2 << 0.785 << 0.0005;
        QTest::newRow("radiation") << r.radiation << 0.006 << 0.0005;
        QTest::newRow("loss") << r.loss << 0.031 << 0.0005;
        QTest::newRow("efficiency") << r.efficiency << 15.71 << 0.005;
        QTest::newRow("inductance") << r.microhenries << 2.435 << 0.0005;
        QTest::newRow("reactance") << r.reactance << 107.81 << 0.005;
        QTest::newRow("tuning capacitor") << r.tuningPf << 209.5 << 0.005;
        QTest::newRow("distributed capacitance") << r.distributedPf << 8.45 << 0.005;
        QTest::newRow("coupling capacitor") << r.couplingPf << 40.49 << 0.005;
        QTest::newRow("Q") << r.q << 1442.89 << 0.005;
        QTest::newRow("bandwidth") << r.bandwidthKhz << 4.886 << 0.0005;
        QTest::newRow("capacitor volts") << r.capacitorVolts << 3944.14 << 0.005;
        QTest::newRow("decibels") << r.decibels << -8.04 << 0.005;
        QTest::newRow("feet") << r.feet << 10.3018062 << 1e-9;
        QTest::newRow("inches") << r.inches << 0.86614 << 1e-9;
    }
    void workedNumbers() { checkWorked(); }

    // The earlier results stay after every refusal.
    void refusals_data() {
        const char *kept = "lbllunghezza=314|lblCT=209,5";
        refusalRows({
            {"frmloop", LOOP_COMPUTED "txtdiametro=;cmdcalcola", missing, error, "txtdiametro", kept},
            {"frmloop", LOOP_COMPUTED "txtmhz=abc;cmdcalcola", missing, error, "txtdiametro", kept},
            // Negative sizes stop without a word, however many there are.
            {"frmloop", LOOP_COMPUTED "txtdiametro=-100;cmdcalcola", "", "", "", kept},
            {"frmloop", LOOP_COMPUTED "txtdiametro=-100;txtmhz=-7.05;cmdcalcola", "", "", "", kept},
            {"frmloop", LOOP_COMPUTED "txtdiametro=-100;txtsezione=-22;txtmhz=-7.05;cmdcalcola", "", "", "",
             kept},
            // A circle beyond the window's whole centimetres, and a 22 mm tube
            // bent into a 2 cm circle, which would have a negative inductance:
            // the diameter is the measure to mend.
            {"frmloop", LOOP_COMPUTED "txtdiametro=20000;cmdcalcola", impossible, error, "txtdiametro", kept},
            {"frmloop", LOOP_COMPUTED "txtdiametro=2;cmdcalcola", impossible, error, "txtdiametro", kept},
        });
    }
    void refusals() { checkRefusal(); }

    void missingDataHidesTheShapesAllTheSame() {
        AlertRecorder alerts;
        auto *w = computed(1, "0");
        QCOMPARE(alerts.last().text, Messages::missingData);
        QVERIFY(control<QGroupBox>(w, "fraforma")->isHidden());
        QCOMPARE(labelText(w, "lblfantasma"), QString("ANTENNA LOOP DI FORMA OTTAGONALE di area mq.: "));
        QCOMPARE(labelText(w, "lbllunghezza"), QString());
    }

    void reopeningShowsTheShapesAgain() {
        computed(2, "100");
        Form *w = reopen("frmloop");
        QVERIFY(!control<QGroupBox>(w, "fraforma")->isHidden());
        QVERIFY(control<QLabel>(w, "lblfantasma")->isHidden());
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lbllunghezza"), QString());
    }

    void printShowsTheDateInsteadOfTheButtons() {
        AlertRecorder alerts;
        auto *w = computed(0, "100");
        auto *date = control<QLabel>(w, "lbldata");
        QVERIFY(date->isHidden());
        const QString printedDate =
            "lbldata=STAMPA DEL " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        // On the page: the date line and the results, no button.
        QCOMPARE(drawnOnPrint(w, "cmdstampa",
                              {"lbldata", "lblCT", "cmdcalcola", "cmdinfo", "cmdExit", "cmdstampa",
                               "cmdcondensatore"}),
                 (QStringList{"lblCT=209,5", printedDate}));
        QVERIFY(alerts.alerts.empty());
        // On screen afterwards: no date, the buttons back.
        QVERIFY(date->isHidden());
        for (const char *b : {"cmdcalcola", "cmdinfo", "cmdExit", "cmdstampa", "cmdcondensatore"})
            QVERIFY2(!button(w, b)->isHidden(), b);
    }

    void helpPagesOpenModal() {
        auto *w = openForm<Form>("frmloop");
        QCOMPARE(modalOpenedBy(w, "cmdinfo"), QString("frminfoloop"));
        QCOMPARE(modalOpenedBy(w, "cmdcondensatore"), QString("frmhelpcondensatore"));
        Forms::open("frminfoloop", Mode::Modeless);
        Form *info = FormRegistry::instance().openInstance("frminfoloop");
        QCOMPARE(info->windowTitle(), QString("Informazioni"));
        click(info, "cdmchiudi");
        QVERIFY(!FormRegistry::instance().openInstance("frminfoloop"));
    }

    // Each lower end of the loop is a joint of three leads: the loop, the
    // tuning capacitor and the coupling capacitor down to the balun.
    void couplingHelpDotsTheLoopEnds() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmhelpcondensatore"));
        QVERIFY(dotted(ink, {2384, 4080}));
        QVERIFY(dotted(ink, {3616, 4080}));
    }

    // The loop loses in its tube what the same copper wire stretched out
    // loses in the RF resistance window: the same calculation, never below
    // the DC value where the bare skin formula would fall under it.
    void lossIsTheWireResistance_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("tube");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("metres");
        // clang-format off
        QTest::newRow("square of 10 m in 0.2 mm at 0.5 MHz") << int(LoopShape::Square) << 250.0 << 0.2 << 0.5 << 10.0;
        QTest::newRow("square of 10 m in 1 mm at 0.01 MHz") << int(LoopShape::Square) << 250.0 << 1.0 << 0.01 << 10.0;
        QTest::newRow("circle of 100 cm in 22 mm at 7.05 MHz") << int(LoopShape::Circle) << 100.0 << 22.0 << 7.05 << 3.14;
        QTest::newRow("octagon of 100 cm in 22 mm at 7.05 MHz") << int(LoopShape::Octagon) << 100.0 << 22.0 << 7.05 << 8.0;
        // clang-format on
    }
    void lossIsTheWireResistance() {
        QFETCH(int, shape);
        QFETCH(double, size);
        QFETCH(double, tube);
        QFETCH(double, mhz);
        QFETCH(double, metres);
        const MagneticLoop r = magneticLoop(LoopShape(shape), size, tube, mhz, 100);
        QCOMPARE(r.loss, rfResistance(tube, metres, mhz, Conductor::Copper));
        QVERIFY(r.loss >= dcResistance(tube, metres, Conductor::Copper));
    }

    // The fields at their plausible extremes: long results shown whole.
    void extremesShowWhole_data() {
        const char *rows[][4] = {
            {"octagon of 300 cm", "frmloop",
             "Option1_1;txtdiametro=300;txtsezione=22;txtmhz=7.05;txtwatt=100;cmdcalcola", "lblarea"},
            {"octagon of 1000 cm at 0.01 MHz, 10 kW", "frmloop",
             "Option1_1;txtdiametro=1000;txtsezione=100;txtmhz=0.01;txtwatt=10000;cmdcalcola", "lblVC"},
            {"circle of 10 cm at 3000 MHz, 1 mW", "frmloop",
             "txtdiametro=10;txtsezione=1;txtmhz=3000;txtwatt=0.001;cmdcalcola", "lblDF"},
        };
        extremeRows(rows);
    }
    void extremesShowWhole() { checkExtremeRow(); }

    // A small loop radiates little: its radiation resistance, efficiency and
    // the like show their first two digits, not 0; so does the length of a
    // circle under a centimetre, which the window counts in whole ones.
    void smallValuesShown_data() {
        const char *rows[][4] = {
            {"50 cm loop on 40 m", "frmloop",
             "Option1_0;txtdiametro=50;txtsezione=10;txtmhz=7.05;txtwatt=10;cmdcalcola", "lblRR=0,00037"},
            {"20 cm loop on 80 m", "frmloop",
             "Option1_0;txtdiametro=20;txtsezione=10;txtmhz=3.6;txtwatt=10;cmdcalcola", "lblE=0,0064  %"},
            {"a circle of 2 mm at 3 GHz", "frmloop",
             "Option1_0;txtdiametro=0.2;txtsezione=0.1;txtmhz=3000;txtwatt=10;cmdcalcola",
             "lbllunghezza=0,63"},
            // Near 100 % the efficiency is a fraction of a decibel below 0;
            // far below the band, a radiation resistance of a billionth of an ohm.
            {"3 m circle of 50 mm tube on 10 m", "frmloop",
             "Option1_0;txtdiametro=300;txtsezione=50;txtmhz=29;txtwatt=100;cmdcalcola", "lblDB=-0,0027  dB"},
            {"1 m circle at 135.7 kHz", "frmloop",
             "Option1_0;txtdiametro=100;txtsezione=22;txtmhz=0.1357;txtwatt=100;cmdcalcola",
             "lblRR=0,00000000081"},
            {"1 m circle at 135.7 kHz", "frmloop",
             "Option1_0;txtdiametro=100;txtsezione=22;txtmhz=0.1357;txtwatt=100;cmdcalcola",
             "lblE=0,000018  %"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    // Loops of 10 m of thin wire: the loss of the RF resistance
    // window, above DC, where the bare skin formula gave 2,934 and 0,083.
    void thinWireLossAboveDc_data() {
        const char *rows[][4] = {
            {"10 m square of 0.2 mm at 0.5 MHz", "frmloop",
             "Option1_2;txtdiametro=250;txtsezione=0.2;txtmhz=0.5;txtwatt=10;cmdcalcola", "lblRL=5,807"},
            {"10 m square of 1 mm at 0.01 MHz", "frmloop",
             "Option1_2;txtdiametro=250;txtsezione=1;txtmhz=0.01;txtwatt=10;cmdcalcola", "lblRL=0,23"},
        };
        extremeRows(rows);
    }
    void thinWireLossAboveDc() { checkExtremeRow(); }
};

TEST_MAIN(TestMagneticLoop)
#include "tst_magneticloop.moc"
