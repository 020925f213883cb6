// The multilayer coil calculators: circular bobbin (from inductance or turns,
// and from wire and turns) and rectangular former.
#include "coils/calc/multilayer.h"
#include "coils/multilayer.h"
#include "common/calc/faults.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {

// The micro sign, U+00B5, that the windows put before H and Henry in their inductance labels.
const QString micro = QString(QChar(0x00B5));

// Maps the tables' findTurns flag to the calculator's unknown. True passes x as microhenries and
// asks for Turns. False passes x as a turn count and asks for Inductance.
CircularCoilUnknown unknownOf(bool findTurns) {
    return findTurns ? CircularCoilUnknown::Turns : CircularCoilUnknown::Inductance;
}

// Every label's text and whether it is hidden.
QStringList labelsShown(QWidget *w) {
    // Labels come in findChildren's order. The list is only ever compared with another taken from
    // the same window, so the order matches on both sides.
    QStringList texts;
    for (QLabel *label : w->findChildren<QLabel *>())
        texts << label->objectName() + "=" + label->text() + (label->isHidden() ? "/hidden" : "");
    return texts;
}

} // namespace

// Qt Test runs every private slot as a test. A slot with a matching _data slot runs once for each
// row added there, and reads the row's columns by name through QFETCH and QTEST.
class TestMultilayer : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- circular bobbin, inductance or turns -------------------------------

    void circular_data() {
        // x is microhenries when findTurns is true and a turn count otherwise. outer, inner and
        // width are millimetres. wireCm is the wire's length in centimetres and wireMm its
        // diameter in millimetres.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("findTurns");
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("microhenry");
        QTest::addColumn<double>("wireCm");
        QTest::addColumn<double>("wireMm");
        QTest::addColumn<double>("perLayer");
        QTest::addColumn<double>("layers");
        QTest::addColumn<double>("ohms");
        // a = 0.75 cm, c = 0.5 cm, denominator 18.5.
        QTest::newRow("100 uH on 5-10-10 mm") << 100.0 << 10.0 << 5.0 << 10.0 << true << 102.2 << 0.0 << 481.0
                                              << 0.6995 << 14.297 << 7.148 << 0.2252;
        // The rows fit L = 0.315·a²·N²/(6a + 9b + 10c) in centimetres. For 100 turns this gives
        // 0.315 × 0.5625 × 10000 / 18.5 = 95.78 µH. Inverting it, 100 µH needs N = √(100 × 18.5 /
        // 0.1771875) = 102.18 turns, returned as 102.2.
        QTest::newRow("100 turns on 5-10-10 mm") << 100.0 << 10.0 << 5.0 << 10.0 << false << 100.0 << 95.78
                                                 << 471.0 << 0.7071 << 14.142 << 7.071 << 0.2157;
        // The wire is the side of a square cell filling the 0.5 × 1.0 cm section. √(50 mm² / 600)
        // = 0.2887 mm, so 10/0.2887 = 34.641 turns fit a layer and 5/0.2887 = 17.321 layers, whose
        // product is 600. The length is turns × 2 × 3.14 × a in whole centimetres: 600 × 4.71 =
        // 2826, and 102.2 × 4.71 = 481.36 comes back as 481.
        QTest::newRow("600 turns on 5-10-10 mm") << 600.0 << 10.0 << 5.0 << 10.0 << false << 600.0 << 3447.97
                                                 << 2826.0 << 0.2887 << 34.641 << 17.321 << 7.7658;
        // a = 1.5 cm, c = 1 cm, b = 2 cm, denominator 37; each turn a 2 mm cell.
        QTest::newRow("50 turns on 10-20-20 mm") << 50.0 << 20.0 << 10.0 << 20.0 << false << 50.0 << 47.89
                                                 << 471.0 << 2.0 << 10.0 << 5.0 << 0.02696;
    }
    // QTEST and QCOMPARE on doubles allow only a tiny relative difference. They pass because
    // turns, microhenries and length come back already rounded to the tabled digits. The derived
    // sizes are held instead to half a unit of their last tabled digit.
    void circular() {
        QFETCH(double, x);
        QFETCH(double, outer);
        QFETCH(double, inner);
        QFETCH(double, width);
        QFETCH(bool, findTurns);
        // One call takes x, the three sizes in millimetres and the unknown, and returns the
        // verdict together with every derived size.
        const CircularCoilResult r = multilayerCircularCoil(x, outer, inner, width, unknownOf(findTurns));
        QCOMPARE(r.verdict, Verdict::Computed);
        QTEST(r.turns, "turns");
        QTEST(r.microhenry, "microhenry");
        QTEST(r.wireCm, "wireCm");
        QFETCH(double, wireMm);
        QFETCH(double, perLayer);
        QFETCH(double, layers);
        QFETCH(double, ohms);
        // The diameter comes back in centimetres, so ×10 brings it to the table's millimetres:
        // 0.07071 cm becomes 0.7071 mm.
        QVERIFY(qAbs(r.wireDiameterCm * 10 - wireMm) < 5e-4);
        QVERIFY(qAbs(r.turnsPerLayer - perLayer) < 5e-3);
        QVERIFY(qAbs(r.layers - layers) < 5e-3);
        QVERIFY(qAbs(r.ohms - ohms) < 5e-4);
    }

    // Each refusal row is expected to give the same verdict whether turns or inductance is sought.
    // Zero, empty or negative inputs give MissingData; radii in the wrong order give Inverted.
    void circularRefusals_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("verdict");
        QTest::newRow("all empty") << 0.0 << 0.0 << 0.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("no width") << 100.0 << 10.0 << 5.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("one negative") << -100.0 << 10.0 << 5.0 << 10.0 << int(Verdict::MissingData);
        // Two or more negatives are missing data, as one is.
        QTest::newRow("negative radii") << 100.0 << -10.0 << -5.0 << 10.0 << int(Verdict::MissingData);
        // Here inner −5 lies below outer 5. In the row above, −10 and −5 are even the wrong way
        // round. Both still give MissingData, so a negative value is reported ahead of the radius
        // order.
        QTest::newRow("opposite radii, negative x")
            << -100.0 << 5.0 << -5.0 << 10.0 << int(Verdict::MissingData);
        QTest::newRow("negative inner radius and width")
            << 100.0 << 10.0 << -5.0 << -10.0 << int(Verdict::MissingData);
        QTest::newRow("all negative") << -100.0 << -10.0 << -5.0 << -10.0 << int(Verdict::MissingData);
        // Equal radii leave no thickness to wind on and count as Inverted, the same as an outer
        // radius below the inner one.
        QTest::newRow("equal radii") << 100.0 << 5.0 << 5.0 << 10.0 << int(Verdict::Inverted);
        QTest::newRow("radii swapped") << 100.0 << 5.0 << 10.0 << 10.0 << int(Verdict::Inverted);
    }
    // The verdict does not depend on which unknown is asked for, so each row runs through both
    // modes.
    void circularRefusals() {
        QFETCH(double, x);
        QFETCH(double, outer);
        QFETCH(double, inner);
        QFETCH(double, width);
        QFETCH(int, verdict);
        QCOMPARE(int(multilayerCircularCoil(x, outer, inner, width, CircularCoilUnknown::Turns).verdict),
                 verdict);
        QCOMPARE(int(multilayerCircularCoil(x, outer, inner, width, CircularCoilUnknown::Inductance).verdict),
                 verdict);
    }

    // Nobody can wind a fraction of a turn, typed or found; the count before
    // rounding decides (0,96 turns would show "1,0").
    void fewerThanOneTurn_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("findTurns");
        QTest::addColumn<int>("verdict");
        QTest::newRow("a picohenry") << 1e-6 << true << int(Verdict::TooSmall);
        // On the 10-5-10 mm bobbin, N = √(0.0088 × 18.5 / 0.1771875) = 0.958. That is under one
        // turn, though it would round to 1,0. The next row's 0.0096 µH gives N = 1.0012 and is
        // computed.
        QTest::newRow("0,96 turns found") << 0.0088 << true << int(Verdict::TooSmall);
        QTest::newRow("one turn found") << 0.0096 << true << int(Verdict::Computed);
        QTest::newRow("half a turn typed") << 0.5 << false << int(Verdict::TooSmall);
        QTest::newRow("one turn typed") << 1.0 << false << int(Verdict::Computed);
    }
    void fewerThanOneTurn() {
        QFETCH(double, x);
        QFETCH(bool, findTurns);
        QFETCH(int, verdict);
        // Every row uses the bobbin of the first circular rows, so x alone moves the turn count
        // across one.
        QCOMPARE(int(multilayerCircularCoil(x, 10, 5, 10, unknownOf(findTurns)).verdict), verdict);
    }

    void circularWindowTurns() {
        // Alerts raised while the recorder lives are collected in alerts. An empty list after the
        // click means the calculation was accepted without a message.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobinamulticircolare");
        // A fresh window starts in the find-turns mode, with the input labelled as an inductance,
        // the results frame hidden and focus on this first option.
        QVERIFY(w->findChild<QRadioButton *>("Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput"), QString("induttanza in " + micro + "H :"));
        QVERIFY(child(w, "Frame2")->isHidden());
        QCOMPARE(w->focusWidget(), child(w, "Option1_0"));

        // These are the inputs of circular_data's first row, so the labels below show that row's
        // values rounded: 0.6995 mm shows as 0,70, 481 cm as 4,81 metres and 14.297 per layer as
        // 14,3.
        type(w, "txtinput", "100");
        type(w, "txtraggiobobina", "10");
        type(w, "txtraggionucleo", "5");
        type(w, "txtlarghezza", "10");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!child(w, "Frame2")->isHidden());
        // The two spaces before the number are part of the expected label text. The decimal
        // separator is a comma.
        QCOMPARE(labelText(w, "lbloutput"), QString("il numero delle spire in aria è  102,2"));
        QCOMPARE(labelText(w, "lbllunghezzafilo"), QString("la lunghezza del filo è 4,81 metri circa"));
        QCOMPARE(labelText(w, "lbldiametrofilo"), QString("il diametro del filo è  0,70 mm"));
        QCOMPARE(labelText(w, "lblspirestrato"), QString("le spire per strato sono 14,3"));
        QCOMPARE(labelText(w, "lblstratispire"), QString("gli strati sono 7,1"));
        // 0.2252 Ω is shown with two decimals as 0,23.
        QCOMPARE(labelText(w, "lblresistenza"), QString("la resistenza alla DC è Ohm 0,23"));
        // The dimensions typed converted to centimetres and the thickness
        // worked out, each with two digits at least.
        QCOMPARE(labelText(w, "lblr1"), QString("0,50 cm "));
        QCOMPARE(labelText(w, "lblr2"), QString("1,0 cm"));
        QCOMPARE(labelText(w, "lbllarg"), QString("1,0 cm"));
        QCOMPARE(labelText(w, "lblspessore"), QString("0,50 cm"));

        // The number field and the dimensions put the drawing back differently.
        type(w, "txtinput", "101");
        // Editing the number field hides the results and puts back the sketch's placeholders, with
        // the thickness preceded by a space. Editing a dimension, further down, gives the
        // thickness without that space.
        QVERIFY(child(w, "Frame2")->isHidden());
        QCOMPARE(labelText(w, "lblspessore"), QString(" Spessore"));
        QCOMPARE(labelText(w, "lblr1"), QString("r"));
        QCOMPARE(labelText(w, "lblr2"), QString(" R "));
        QCOMPARE(labelText(w, "lbllarg"), QString("larghezza"));
        // Calculating again first gives the dimension edit that follows results to clear.
        click(w, "cmdcalcola");
        type(w, "txtlarghezza", "11");
        QVERIFY(child(w, "Frame2")->isHidden());
        QCOMPARE(labelText(w, "lblspessore"), QString("Spessore"));
    }

    // The sketch's thickness is worked out from the radii: a size, free of
    // the noise of the subtraction; the radii typed in millimetres show in
    // centimetres with every digit.
    void circularWindowSketch_data() {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QStringList>("shown");
        // Radii close together keep every digit, 1,01 and 1,07 cm. Their thickness is checked in
        // smallValuesShown's radii-close-together row.
        QTest::newRow("10.7 and 10.1 mm") << "10.7"
                                          << "10.1" << QStringList{"lblr1=1,01 cm ", "lblr2=1,07 cm"};
        QTest::newRow("10 and 5 mm") << "10"
                                     << "5"
                                     << QStringList{"lblr1=0,50 cm ", "lblr2=1,0 cm", "lblspessore=0,50 cm"};
        // Large sizes show no decimals: 500 mm shows as 50 cm and 1000 mm as 100 cm, and their
        // difference as 50 cm.
        QTest::newRow("1000 and 500 mm")
            << "1000"
            << "500" << QStringList{"lblr1=50 cm ", "lblr2=100 cm", "lblspessore=50 cm"};
    }
    void circularWindowSketch() {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(QStringList, shown);
        AlertRecorder alerts;
        Form *w = reopen("frmbobinamulticircolare");
        // In the step list, an entry with = fills that field, and a bare name is a control that is
        // clicked.
        takeSteps(w, {"Option1_0", "txtinput=100", "txtraggiobobina=" + outer, "txtraggionucleo=" + inner,
                      "txtlarghezza=10", "cmdcalcola"});
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(w, shown);
    }

    void circularWindowInductance_data() {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("output");
        QTest::newRow("microhenry") << "100" << QString(micro + "Henry :   95,78");
        // 600 turns give 3447.97 µH. That is over a thousand, so the label switches to
        // millihenries with five decimals, 3,44797.
        QTest::newRow("millihenry") << "600"
                                    << "milli Henry :   3,44797";
        // On this bobbin L = 0.0095777·N². 323.124 turns give 999.9995 µH, which rounds to
        // 1.000,00 but stays in microhenries, so the unit is chosen before rounding. 323.125 turns
        // give about 1000.006 µH and switch to millihenries.
        QTest::newRow("1000 stays micro") << "323.124" << QString(micro + "Henry :   1.000,00");
        QTest::newRow("just above 1000") << "323.125"
                                         << "milli Henry :   1,00001";
    }
    void circularWindowInductance() {
        QFETCH(QString, turns);
        QFETCH(QString, output);
        auto *w = openForm<Form>("frmbobinamulticircolare");
        button(w, "cmdcalcola")->setFocus();
        // Option1_1 switches to finding the inductance and relabels the input as a turn count.
        w->findChild<QRadioButton *>("Option1_1")->click();
        QCOMPARE(labelText(w, "lblinput"), QString("numero di spire :"));
        type(w, "txtinput", turns);
        type(w, "txtraggiobobina", "10");
        type(w, "txtraggionucleo", "5");
        type(w, "txtlarghezza", "10");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbloutput"), output);
    }

    // Switching the option after a calculation hides the results and resets the sketch the way a
    // dimension edit does, with the thickness placeholder unspaced.
    void circularWindowOptionClearsDrawing() {
        auto *w = openForm<Form>("frmbobinamulticircolare");
        type(w, "txtinput", "100");
        type(w, "txtraggiobobina", "10");
        type(w, "txtraggionucleo", "5");
        type(w, "txtlarghezza", "10");
        click(w, "cmdcalcola");
        w->findChild<QRadioButton *>("Option1_1")->click();
        QVERIFY(child(w, "Frame2")->isHidden());
        QCOMPARE(labelText(w, "lblr1"), QString("r"));
        QCOMPARE(labelText(w, "lblr2"), QString(" R "));
        QCOMPARE(labelText(w, "lbllarg"), QString("larghezza"));
        QCOMPARE(labelText(w, "lblspessore"), QString("Spessore"));
    }

    // A refusal hides the results and leaves the earlier ones written as they were.
    void circularWindowRefuses_data() {
        // The same alert title is expected for every row.
        const char *error = "MESSAGGIO DI ERRORE";
        // kept is the label written by each row's first, accepted calculation. It must survive the
        // refusal that follows.
        const char *kept = "lbloutput=il numero delle spire in aria è  102,2";
        // Each row gives the form, the steps separated by semicolons, the expected alert text and
        // title, the field expected to hold focus, and a label expected afterwards. Radii the
        // wrong way round send focus to the outer radius. Every other refusal here, negative radii
        // included, sends it to txtinput. txtlarghezza is not retyped, so it keeps its 10.
        refusalRows({
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;"
             "txtinput=;txtraggiobobina=10;txtraggionucleo=5;cmdcalcola",
             "MANCANO DATI", error, "txtinput", kept},
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;"
             "txtinput=100;txtraggiobobina=5;txtraggionucleo=10;cmdcalcola",
             "IL RAGGIO ESTERNO E' SEMPRE MAGGIORE", error, "txtraggiobobina", kept},
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;"
             "txtinput=-100;txtraggiobobina=5;txtraggionucleo=-5;cmdcalcola",
             "MANCANO DATI", error, "txtinput", kept},
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;"
             "txtinput=100;txtraggiobobina=-10;txtraggionucleo=-5;cmdcalcola",
             "MANCANO DATI", error, "txtinput", kept},
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;"
             "txtinput=-100;txtraggiobobina=-10;txtraggionucleo=-5;cmdcalcola",
             "MANCANO DATI", error, "txtinput", kept},
            // Less than a tenth of a turn, found from the inductance typed.
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;"
             "txtinput=0.000001;txtraggiobobina=10;txtraggionucleo=5;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", error, "txtinput", kept},
            // Half a turn typed.
            {"frmbobinamulticircolare",
             "txtinput=100;txtraggiobobina=10;txtraggionucleo=5;txtlarghezza=10;cmdcalcola;Option1_1;"
             "txtinput=0.5;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", error, "txtinput", kept},
        });
    }
    void circularWindowRefuses() {
        // The test holds no pointer to the row's window, so it looks the window up in the registry
        // to see that its results frame stayed hidden.
        checkRefusal();
        QVERIFY(
            child(FormRegistry::instance().openInstance("frmbobinamulticircolare"), "Frame2")->isHidden());
    }

    void circularWindowReopens() {
        auto *w = openForm<Form>("frmbobinamulticircolare");
        w->findChild<QRadioButton *>("Option1_1")->click();
        type(w, "txtinput", "100");
        closeForm(w);
        // Closing dropped the window's state. The reopened one is back in find-turns mode with an
        // empty input and the spaced R placeholder, although Option1_1 and 100 were set before.
        w = openForm<Form>("frmbobinamulticircolare");
        QVERIFY(w->findChild<QRadioButton *>("Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput"), QString("induttanza in " + micro + "H :"));
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QCOMPARE(labelText(w, "lblr2"), QString(" R "));
    }

    // --- circular bobbin from wire and turns ---------------------------------

    void fromWire_data() {
        // wire, inner and width are millimetres. thickness and outer come back in centimetres, the
        // wire length in metres.
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("perLayer");
        QTest::addColumn<double>("layers");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("microhenry");
        QTest::addColumn<double>("ohms");
        // 10/0.7 = 14.2857 turns fit a layer, and 100 turns need 7 layers, 7 × 0.07 = 0.49 cm
        // thick, for an outer radius of 0.99 cm. With a = 0.745, b = 1 and c = 0.49: 0.315 ×
        // 0.745² × 10000 / 18.37 = 95.17 µH. The length is 100 × 2 × 3.14 × 0.745 = 467.9 cm, 4.68
        // m.
        QTest::newRow("0.7 mm, 100 turns")
            << 0.7 << 5.0 << 10.0 << 100.0 << 14.2857 << 7.0 << 0.49 << 0.99 << 4.68 << 95.17 << 0.21890;
        // Six times the turns on the same bobbin: 42 layers, 2.94 cm thick, outer radius 3.44 cm
        // and a = 1.97. The length is 600 × 2 × 3.14 × 1.97 cm = 74.23 m.
        QTest::newRow("0.7 mm, 600 turns")
            << 0.7 << 5.0 << 10.0 << 600.0 << 14.2857 << 42.0 << 2.94 << 3.44 << 74.23 << 8763.32 << 3.47189;
        // Ten turns a layer, two layers: a = 1.1 cm, denominator 17.6.
        QTest::newRow("1 mm, 20 turns")
            << 1.0 << 10.0 << 10.0 << 20.0 << 10.0 << 2.0 << 0.2 << 1.2 << 1.38 << 8.66 << 0.03163;
    }
    // Layers, thickness and outer radius follow from the wire by division and addition, so they
    // are held to 1e-9. Metres and microhenries come back rounded to the tabled digits and are
    // compared exactly.
    void fromWire() {
        QFETCH(double, wire);
        QFETCH(double, inner);
        QFETCH(double, width);
        QFETCH(double, turns);
        const WireCoilResult r = multilayerCoilFromWire(wire, inner, width, turns);
        QCOMPARE(r.verdict, Verdict::Computed);
        QFETCH(double, perLayer);
        QFETCH(double, layers);
        QFETCH(double, thickness);
        QFETCH(double, outer);
        QFETCH(double, ohms);
        QVERIFY(qAbs(r.turnsPerLayer - perLayer) < 1e-4);
        QVERIFY(qAbs(r.layers - layers) < 1e-9);
        QVERIFY(qAbs(r.thickness - thickness) < 1e-9);
        QVERIFY(qAbs(r.outerCm - outer) < 1e-9);
        QTEST(r.wireMetres, "metres");
        QTEST(r.microhenry, "microhenry");
        QVERIFY(qAbs(r.ohms - ohms) < 1e-5);
    }

    void fromWireRefusals() {
        // Half a turn is TooSmall, while zero turns is MissingData: a zero counts as a value not
        // given, not as too few turns.
        QCOMPARE(multilayerCoilFromWire(0.7, 5, 10, 0.5).verdict, Verdict::TooSmall);
        QCOMPARE(multilayerCoilFromWire(0, 0, 0, 0).verdict, Verdict::MissingData);
        QCOMPARE(multilayerCoilFromWire(0.7, 5, 10, 0).verdict, Verdict::MissingData);
        QCOMPARE(multilayerCoilFromWire(0.7, -5, 10, 100).verdict, Verdict::MissingData);
        // Two or more negatives are missing data, as one is.
        QCOMPARE(multilayerCoilFromWire(-0.7, -5, 10, 100).verdict, Verdict::MissingData);
        QCOMPARE(multilayerCoilFromWire(-0.7, -5, -10, -100).verdict, Verdict::MissingData);
        // 1e200 turns overflows the calculation, which throws ArithmeticFault instead of returning
        // a verdict.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, multilayerCoilFromWire(0.7, 5, 10, 1e200));
    }

    void fromWireWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmmultilayercoil");
        QCOMPARE(w->focusWidget(), child(w, "txtdiametrofilo"));
        QVERIFY(child(w, "Frame1")->isHidden());
        QVERIFY(child(w, "lbltesto")->isHidden());
        // A fresh sketch shows R with no spaces. After the turns edit below it shows " R ", so the
        // two texts tell a fresh sketch from a reset one.
        QCOMPARE(labelText(w, "lblr2"), QString("R"));

        // These are the inputs of fromWire's first row. The labels show its values rounded:
        // 14.2857 as 14,3 and 0.21890 Ω as 0,22.
        type(w, "txtdiametrofilo", "0.7");
        type(w, "txtraggionucleo", "5");
        type(w, "txtlarghezza", "10");
        type(w, "txtspire", "100");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!child(w, "Frame1")->isHidden());
        QVERIFY(!child(w, "lbltesto")->isHidden());
        QCOMPARE(labelText(w, "lblhenry"), QString("L'INDUTTANZA E' " + micro + "Henry :   95,17"));
        QCOMPARE(labelText(w, "lbllunghezzafilo"), QString("L'AVVOLGIMENTO E' LUNGO CIRCA METRI 4,68"));
        QCOMPARE(labelText(w, "lblnspirestrato"), QString("LE SPIRE PER STRATO SONO 14,3"));
        QCOMPARE(labelText(w, "lblnstrati"), QString("GLI STRATI SONO  7,0"));
        QCOMPARE(labelText(w, "lblrdc"), QString("LA RESISTENZA ALLA CORRENTE CONTINUA E' 0,22 OHMS"));
        QCOMPARE(labelText(w, "lblr1"), QString("0,50 cm "));
        // The sketch shows the computed outer radius and thickness, which are never typed in this
        // window.
        QCOMPARE(labelText(w, "lblr2"), QString("0,99 cm"));
        QCOMPARE(labelText(w, "lbllarg"), QString("1,0 cm"));
        QCOMPARE(labelText(w, "lblspessore"), QString("0,49 cm"));

        // Editing the turns hides the results frame but leaves lbltesto shown, and resets the
        // sketch with spaced placeholders.
        type(w, "txtspire", "600");
        QVERIFY(child(w, "Frame1")->isHidden());
        QVERIFY(!child(w, "lbltesto")->isHidden());
        QCOMPARE(labelText(w, "lblspessore"), QString(" Spessore"));
        QCOMPARE(labelText(w, "lblr2"), QString(" R "));
        click(w, "cmdcalcola");
        // 600 turns give 8763.32 µH, over a thousand, so the label is in millihenries with five
        // decimals.
        QCOMPARE(labelText(w, "lblhenry"), QString("L'INDUTTANZA E' milli Henry :   8,76332"));
        QCOMPARE(labelText(w, "lblnstrati"), QString("GLI STRATI SONO  42,0"));
        // Editing a dimension after a calculation resets the sketch with unspaced placeholders, as
        // in the circular window.
        type(w, "txtraggionucleo", "6");
        QCOMPARE(labelText(w, "lblspessore"), QString("Spessore"));
        QCOMPARE(labelText(w, "lblr1"), QString("r"));
        QCOMPARE(labelText(w, "lbllarg"), QString("larghezza"));
    }

    void fromWireWindowRefuses_data() {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("message");
        // An empty turn field is missing data. A negative wire is missing data too, whether or not
        // the turns are also negative.
        QTest::newRow("missing") << "0.7"
                                 << "" << QString("MANCANO DATI");
        QTest::newRow("negative wire") << "-0.7"
                                       << "50" << QString("MANCANO DATI");
        QTest::newRow("negative wire and turns") << "-0.7"
                                                 << "-100" << QString("MANCANO DATI");
        // 1e200 turns makes multilayerCoilFromWire throw. The window reports it with the
        // calculation-impossible message.
        QTest::newRow("overflow") << "0.7"
                                  << "1e200" << QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI");
        QTest::newRow("half a turn") << "0.7"
                                     << "0.5" << QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI");
    }
    void fromWireWindowRefuses() {
        QFETCH(QString, wire);
        QFETCH(QString, turns);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmmultilayercoil");
        type(w, "txtdiametrofilo", "0.7");
        type(w, "txtraggionucleo", "5");
        type(w, "txtlarghezza", "10");
        type(w, "txtspire", "100");
        // A successful calculation comes first, so the checks below can see that the refusal hides
        // its frame but leaves its inductance label written.
        click(w, "cmdcalcola");
        type(w, "txtdiametrofilo", wire);
        type(w, "txtspire", turns);
        // Focus is moved to the exit button first, so the focus checks show the refusal moved it.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // Every missing-data row puts focus on the wire field, even the one where only the turns
        // are empty.
        if (message == Messages::missingData) QCOMPARE(w->focusWidget(), child(w, "txtdiametrofilo"));
        // Half a turn is the turn count's to mend.
        if (turns == "0.5") QCOMPARE(w->focusWidget(), child(w, "txtspire"));
        QVERIFY(child(w, "Frame1")->isHidden());
        // lblhenry still holds the first result. The sketch was reset when the fields were edited.
        QCOMPARE(labelText(w, "lblhenry"), QString("L'INDUTTANZA E' " + micro + "Henry :   95,17"));
        QCOMPARE(labelText(w, "lblspessore"), QString(" Spessore"));
    }

    // --- both circular windows open the wire-gauge converter -----------------

    void wireGaugeCompanion_data() {
        QTest::addColumn<QString>("caller");
        QTest::newRow("from inductance or turns") << "frmbobinamulticircolare";
        QTest::newRow("from wire and turns") << "frmmultilayercoil";
    }
    void wireGaugeCompanion() {
        QFETCH(QString, caller);
        auto *w = openForm<Form>(caller);
        // Already open elsewhere: it is placed anyway and keeps what it shows.
        Forms::open("frmawg", Mode::Modeless);
        // The converter, opened on its own, is moved to 600, 600 twips so that the button's
        // placement can be seen to override that position.
        Form *awg = FormRegistry::instance().openInstance("frmawg");
        awg->moveTwips(600, 600);
        // With the converter already open, the click reuses that same instance. It places this
        // window at 180, 180 twips and the converter at 4100, 3000 pixels converted to twips.
        click(w, "cmdchiamaawg");
        QCOMPARE(FormRegistry::instance().openInstance("frmawg"), awg);
        QVERIFY(awg->isVisible());
        QCOMPARE(w->leftTwips(), 180);
        QCOMPARE(w->topTwips(), 180);
        QCOMPARE(awg->leftTwips(), toTwips(px(4100)));
        QCOMPARE(awg->topTwips(), toTwips(px(3000)));
        QVERIFY(w->isVisible());

        // Closed: the button opens it beside this window; closing this leaves it.
        closeForm(awg);
        // This window is moved first, so the next click must put it back at 180 twips.
        w->moveTwips(900, 900);
        click(w, "cmdchiamaawg");
        awg = FormRegistry::instance().openInstance("frmawg");
        QVERIFY(awg && awg->isVisible());
        QCOMPARE(w->leftTwips(), 180);
        QCOMPARE(awg->leftTwips(), toTwips(px(4100)));
        // Closing the calling window leaves the converter open.
        closeForm(w);
        QVERIFY(FormRegistry::instance().openInstance("frmawg"));
    }

    // --- rectangular former --------------------------------------------------

    void rectangular_data() {
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("millihenry");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("ohms");
        // 5 × 20 mm of winding at 95 % fill over 100 turns is 0.95 mm² a turn, a wire of √0.95 =
        // 0.974679 mm. That gives 0.95 × 20 / 0.974679 = 19.4936 turns a layer and 5 / 0.974679 =
        // 5.12989 layers, whose product is 100. Each turn runs round the former widened by the
        // thickness: 2 × (25 + 15) = 80 mm, × 100 turns = 8 m.
        QTest::newRow("100 turns on 20 x 10 mm")
            << 100.0 << 20.0 << 10.0 << 5.0 << 20.0 << 0.093 << 8.0 << 0.18487;
        // The former's sides only change the inductance and the wire.
        QTest::newRow("100 turns on 40 x 30 mm")
            << 100.0 << 40.0 << 30.0 << 5.0 << 20.0 << 0.298 << 16.0 << 0.36973;
    }
    // The section, wire, turns per layer and layers do not depend on the former's sides, so they
    // are checked against fixed numbers. The 40 × 30 mm former gives 2 × (45 + 35) = 160 mm a
    // turn, so 16 m of wire and twice the resistance.
    void rectangular() {
        QFETCH(double, turns);
        QFETCH(double, height);
        QFETCH(double, width);
        QFETCH(double, thickness);
        QFETCH(double, length);
        QFETCH(double, metres);
        QFETCH(double, ohms);
        // The arguments are the turns, then the former's height and width, then the winding's
        // thickness and length, all in millimetres.
        const RectangularCoilResult r = rectangularMultilayerCoil(turns, height, width, thickness, length);
        QCOMPARE(r.verdict, Verdict::Computed);
        QVERIFY(qAbs(r.sectionPerTurn - 0.95) < 1e-12);
        QVERIFY(qAbs(r.wireDiameterMm - 0.974679) < 1e-6);
        QVERIFY(qAbs(r.turnsPerLayer - 19.4936) < 1e-4);
        QVERIFY(qAbs(r.layers - 5.12989) < 1e-5);
        QTEST(r.millihenry, "millihenry");
        QVERIFY(qAbs(r.wireMetres - metres) < 1e-9);
        QVERIFY(qAbs(r.ohms - ohms) < 1e-5);
    }

    void rectangularRefusals_data() {
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("verdict");
        QTest::newRow("all empty") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << int(Verdict::MissingData);
        // A zero thickness is missing data, unlike the two zero sides of the no-former row below.
        QTest::newRow("no thickness") << 100.0 << 20.0 << 10.0 << 0.0 << 20.0 << int(Verdict::MissingData);
        QTest::newRow("negative length")
            << 100.0 << 20.0 << 10.0 << 5.0 << -20.0 << int(Verdict::MissingData);
        // The former may be left empty, a flat strip...
        QTest::newRow("no former") << 100.0 << 0.0 << 0.0 << 5.0 << 20.0 << int(Verdict::Computed);
        // ... but a negative side is refused like the winding's values.
        QTest::newRow("negative height") << 100.0 << -75.0 << 3.5 << 1.0 << 3.5 << int(Verdict::MissingData);
        QTest::newRow("negative width") << 100.0 << 20.0 << -10.0 << 5.0 << 20.0 << int(Verdict::MissingData);
        // Two or more negatives are missing data, as one is, not negative results.
        QTest::newRow("negative turns and length")
            << -3.5 << 2.0 << 2.0 << 14.0 << -1000.0 << int(Verdict::MissingData);
        QTest::newRow("negative turns and thickness")
            << -3.5 << 2.0 << 2.0 << -14.0 << 1000.0 << int(Verdict::MissingData);
        QTest::newRow("all negative")
            << -100.0 << -20.0 << -10.0 << -5.0 << -20.0 << int(Verdict::MissingData);
        // Nobody can wind a fraction of a turn.
        QTest::newRow("half a turn") << 0.5 << 10.0 << 10.0 << 1.0 << 20.0 << int(Verdict::TooSmall);
        // Exactly one turn is computed, so the boundary is one whole turn, as in the circular
        // calculator.
        QTest::newRow("one turn") << 1.0 << 10.0 << 10.0 << 1.0 << 20.0 << int(Verdict::Computed);
    }
    void rectangularRefusals() {
        QFETCH(double, turns);
        QFETCH(double, height);
        QFETCH(double, width);
        QFETCH(double, thickness);
        QFETCH(double, length);
        QFETCH(int, verdict);
        QCOMPARE(int(rectangularMultilayerCoil(turns, height, width, thickness, length).verdict), verdict);
    }

    void rectangularFaults() {
        // 1e200 turns overflows and throws ArithmeticFault instead of returning a verdict, as in
        // multilayerCoilFromWire.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, rectangularMultilayerCoil(1e200, 20, 10, 5, 20));
    }

    void rectangularWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobinarettangolare");
        QCOMPARE(w->focusWidget(), child(w, "txtspire"));
        QVERIFY(child(w, "Frame1")->isHidden());
        type(w, "txtspire", "100");
        type(w, "txtaltezza", "20");
        type(w, "txtlarghezza", "10");
        type(w, "txtspessore", "5");
        type(w, "txtlunghezza", "20");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!child(w, "Frame1")->isHidden());
        // These are rectangular_data's first row values rounded for display: 0.093 mH shows as
        // 0,0930, 19.4936 as 19,5 and 5.12989 as 5,1.
        QCOMPARE(labelText(w, "lblinduttanza"), QString("L'INDUTTANZA E' 0,0930  milliHENRY"));
        QCOMPARE(labelText(w, "lblsezionefilo"), QString("IL DIAMETRO DEL FILO E' mm 0,97"));
        QCOMPARE(labelText(w, "lbllunghezzafilo"), QString("LA LUNGHEZZA DEL FILO E' CIRCA METRI  8,00"));
        QCOMPARE(labelText(w, "lblresistenza"), QString("LA RESISTENZA DEL FILO E' CIRCA OHMS 0,18"));
        QCOMPARE(labelText(w, "lblspirestrato"), QString("SPIRE PER STRATO nr 19,5"));
        QCOMPARE(labelText(w, "lblnrstrati"), QString("GLI STRATI SONO 5,1"));

        // Each pass recalculates so that the frame shows, then appends a digit to one field; the
        // frame must hide for every field. The edits stay, so later passes calculate with earlier
        // fields already changed, such as 1001 turns.
        for (const char *name : {"txtspire", "txtaltezza", "txtlarghezza", "txtspessore", "txtlunghezza"}) {
            click(w, "cmdcalcola");
            QVERIFY(!child(w, "Frame1")->isHidden());
            type(w, name, field(w, name)->text() + "1");
            QVERIFY2(child(w, "Frame1")->isHidden(), name);
        }
    }

    // The four dimensions are drawn solid, arrowheads included, so the short
    // thickness b reads as a dimension; only the extension lines are dotted.
    void rectangularDimensionsSolid_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("y") << QPoint(7440, 3360) << QPoint(9120, 3360);
        QTest::newRow("d") << QPoint(9720, 960) << QPoint(9720, 2640);
        QTest::newRow("b") << QPoint(6840, 600) << QPoint(6840, 960);
        QTest::newRow("L") << QPoint(10260, 3360) << QPoint(10980, 3360);
    }
    void rectangularDimensionsSolid() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // A pixel counts as drawn when its alpha is above zero. Every pixel from one end of the
        // line to the other must be drawn.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmbobinarettangolare"));
        const QPoint a(px(from.x()), px(from.y())), b(px(to.x()), px(to.y()));
        // Every row is horizontal or vertical with the ends in increasing order. The division
        // therefore gives the unit step (1, 0) or (0, 1). The loop stops past b + step, so b
        // itself is checked.
        const QPoint step = (b - a) / std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        for (QPoint p = a; p != b + step; p += step)
            QVERIFY2(qAlpha(ink.pixel(p)) > 0,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(p.x()).arg(p.y())));
        // Each arrowhead's two strokes, halfway along, on either side of the line.
        const QPoint along = to - from;
        // The sum of the absolute differences equals the true length, because each line runs along
        // one axis.
        const int length = std::abs(along.x()) + std::abs(along.y());
        // u is the unit direction in twips, and n is u turned a quarter turn, pointing across the
        // line.
        const QPoint u = along / length, n(-u.y(), u.x());
        // From the far end the direction is −u, so both arrowheads are checked pointing inward
        // along the line.
        for (const auto &[tip, back] : {std::pair{from, u}, std::pair{to, -u}})
            for (const int side : {1, -1}) {
                // 45 twips in from the tip and 22 to either side is where each stroke is checked.
                // These coordinates go to screen::inked as twips, without px.
                const QPoint mid = tip + back * 45 + n * (22 * side);
                QVERIFY2(screen::inked(ink, mid.x(), mid.y()),
                         qPrintable(QStringLiteral("arrowhead at %1, %2").arg(tip.x()).arg(tip.y())));
            }
    }

    void rectangularWindowRefuses_data() {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty turns") << ""
                                     << "20" << QString("MANCANO DATI");
        QTest::newRow("negative turns") << "-100"
                                        << "20" << QString("MANCANO DATI");
        QTest::newRow("negative height") << "100"
                                         << "-20" << QString("MANCANO DATI");
        QTest::newRow("negative turns and height") << "-100"
                                                   << "-20" << QString("MANCANO DATI");
        // 1e200 turns overflows as in rectangularFaults, and the window shows the
        // calculation-impossible message.
        QTest::newRow("overflow") << "1e200"
                                  << "20" << QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI");
    }
    void rectangularWindowRefuses() {
        QFETCH(QString, turns);
        QFETCH(QString, height);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobinarettangolare");
        type(w, "txtspire", turns);
        type(w, "txtaltezza", height);
        type(w, "txtlarghezza", "10");
        type(w, "txtspessore", "5");
        type(w, "txtlunghezza", "20");
        // Focus is moved away first. Each missing-data refusal must then send it to the turns
        // field, even when only the height is wrong.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        // Exactly one alert is expected, so the refusal raises no second message.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        if (message == Messages::missingData) QCOMPARE(w->focusWidget(), child(w, "txtspire"));
        QVERIFY(child(w, "Frame1")->isHidden());
        // No calculation has run in this fresh window, so the inductance label is still empty.
        QCOMPARE(labelText(w, "lblinduttanza"), QString());
    }

    void rectangularFreshWindowRefusesEmptyFields() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobinarettangolare");
        // All five fields start empty, so calculating straight away is missing data.
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QVERIFY(child(w, "Frame1")->isHidden());
    }

    // Worked examples and plausible extremes: every result whole on screen.
    void plausibleExtremesShowWhole_data() {
        // Each row holds a test name, the form, the steps, and a label expectation, which is left
        // empty in these rows.
        const char *rows[][4] = {
            {"circular, 0.1 H on a wide bobbin", "frmbobinamulticircolare",
             "Option1_0;txtinput=100000;txtraggiobobina=1000;txtraggionucleo=1;txtlarghezza=1000;cmdcalcola",
             ""},
            {"circular, thickness with rounding digits", "frmbobinamulticircolare",
             "Option1_1;txtinput=100;txtraggiobobina=5.7;txtraggionucleo=5.6;txtlarghezza=10;cmdcalcola", ""},
            {"circular, 10000 turns", "frmbobinamulticircolare",
             "Option1_1;txtinput=10000;txtraggiobobina=1000;txtraggionucleo=1;txtlarghezza=1;cmdcalcola", ""},
            {"from wire, worked example", "frmmultilayercoil",
             "txtdiametrofilo=0.7;txtraggionucleo=5;txtlarghezza=10;txtspire=100;cmdcalcola", ""},
            {"from wire, 10000 turns of thin wire", "frmmultilayercoil",
             "txtdiametrofilo=0.05;txtraggionucleo=100;txtlarghezza=10;txtspire=10000;cmdcalcola", ""},
            {"from wire, 10000 turns of thick wire", "frmmultilayercoil",
             "txtdiametrofilo=5;txtraggionucleo=100;txtlarghezza=200;txtspire=10000;cmdcalcola", ""},
            {"rectangular, 10000 turns", "frmbobinarettangolare",
             "txtspire=10000;txtaltezza=1000;txtlarghezza=1000;txtspessore=1;txtlunghezza=1;cmdcalcola", ""},
            // It takes a former metres across for one turn to reach a
            // thousandth of a millihenry.
            {"rectangular, one turn", "frmbobinarettangolare",
             "txtspire=1;txtaltezza=5000;txtlarghezza=5000;txtspessore=95;txtlunghezza=100;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // A given wire must fit the bobbin's width: a fraction of a turn a layer
    // is no coil; an exact fit is one. A fraction of a layer is one partly
    // filled layer (oneLayerCoil).
    void wireWiderThanWinding() {
        // 20 mm wire on a bobbin 10 mm wide: half a turn a layer.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, multilayerCoilFromWire(20, 5, 10, 100));
        // A 10 mm wire on the 10 mm bobbin fits exactly one turn a layer and is computed; the 20
        // mm wire above throws.
        QCOMPARE(multilayerCoilFromWire(10, 5, 10, 100).verdict, Verdict::Computed);
        // Five turns of a layer that holds fourteen: one layer, partly filled.
        QCOMPARE(multilayerCoilFromWire(0.7, 5, 10, 5).verdict, Verdict::Computed);
    }

    // Where the wire is found, every winding of a turn or more can be wound:
    // a square cell thicker than the winding is one partly filled layer of
    // wire as thick as the winding; a cell wider than the bobbin is one turn a
    // layer of wire as wide as the bobbin (95 % of it on the rectangular
    // former, whose fill factor is on the width).
    void everyWindingCanBeWound_data() {
        // Each row gives the coil and the wire, turns per layer and layers expected. In the
        // rectangular rows the wire is limited to the winding's thickness or to 95 % of its
        // length.
        QTest::addColumn<bool>("rectangular");
        QTest::addColumn<double>("turns");
        QTest::addColumn<QList<double>>("sizes"); // R, r, b; or d, y, b, L
        QTest::addColumn<double>("wireMm");
        QTest::addColumn<double>("perLayer");
        QTest::addColumn<double>("layers");
        const auto circular = [](const char *name, double n, double R, double r, double b, double wire,
                                 double perLayer, double layers) {
            QTest::newRow(name) << false << n << QList<double>{R, r, b} << wire << perLayer << layers;
        };
        const auto rectangular = [](const char *name, double n, double d, double y, double b, double L,
                                    double wire, double perLayer, double layers) {
            QTest::newRow(name) << true << n << QList<double>{d, y, b, L} << wire << perLayer << layers;
        };
        // A bobbin 1 mm wide and 8 mm deep: five turns stacked, fifty in layers of 2,5.
        circular("circular, 5 turns 1 mm wide", 5, 10, 2, 1, 1.0, 1.0, 5.0);
        // 50 turns in 8 mm² is 0.16 mm² a turn, a 0.4 mm wire. That gives 1/0.4 = 2.5 turns a
        // layer and 8/0.4 = 20 layers. For the row above, 8/5 = 1.6 mm² would give a 1.265 mm
        // cell, wider than the bobbin, so the wire is 1 mm.
        circular("circular, 50 turns 1 mm wide", 50, 10, 2, 1, 0.4, 2.5, 20.0);
        // One turn in 15 × 1 mm would be a √15 = 3.87 mm cell. The bobbin's 1 mm width sets the
        // wire, and there is one layer.
        circular("circular, one turn 1 mm wide", 1, 20, 5, 1, 1.0, 1.0, 1.0);
        // 10 turns 20 mm long and 1 mm deep: one half-filled layer of 1 mm wire.
        rectangular("rectangular, 10 turns 1 mm deep", 10, 10, 10, 1, 20, 1.0, 19.0, 1.0);
        // 2 × 20 × 0.95 / 10 = 3.8 mm² a turn gives a 1.9494 mm wire, 19/1.9494 = 9.7468 turns a
        // layer and 2/1.9494 = 1.026 layers. This cell fits, so the wire is not limited.
        rectangular("rectangular, 10 turns 2 mm deep", 10, 10, 10, 2, 20, 1.9494, 9.7468, 1.0260);
        // 1 × 10 × 0.95 / 5 = 1.9 mm² gives a 1.378 mm cell, thicker than the 1 mm winding. The
        // wire is therefore 1 mm, and 9.5 turns fit a layer.
        rectangular("rectangular, 5 turns in 10 x 1 mm", 5, 10, 10, 1, 10, 1.0, 9.5, 1.0);
        // 95 mm² for one turn would be a 9.75 mm cell. The 5 mm thickness limits the wire, which
        // leaves 19/5 = 3.8 turns a layer.
        rectangular("rectangular, one turn 5 mm thick", 1, 20, 10, 5, 20, 5.0, 3.8, 1.0);
        // The winding is 20 mm thick but only 5 mm long, so the wire is 95 % of the length, 4.75
        // mm, with one turn a layer.
        rectangular("rectangular, one turn 5 mm wide", 1, 20, 10, 20, 5, 4.75, 1.0, 1.0);
        // 9.5 mm² a turn would be a 3.08 mm cell in a winding 1 mm long. The wire is therefore
        // 0.95 mm, one turn a layer, ten layers.
        rectangular("rectangular, 10 turns 1 mm wide", 10, 200, 200, 100, 1, 0.95, 1.0, 10.0);
        // 95000 mm² for one turn is limited by the 100 mm thickness, leaving 950/100 = 9.5 turns a
        // layer.
        rectangular("rectangular, one turn 100 mm thick", 1, 1, 1, 100, 1000, 100.0, 9.5, 1.0);
    }
    void everyWindingCanBeWound() {
        QFETCH(bool, rectangular);
        QFETCH(double, turns);
        QFETCH(QList<double>, sizes);
        QFETCH(double, wireMm);
        QFETCH(double, perLayer);
        QFETCH(double, layers);
        double wire = 0, t = 0, n = 0;
        if (rectangular) {
            const RectangularCoilResult r =
                rectangularMultilayerCoil(turns, sizes[0], sizes[1], sizes[2], sizes[3]);
            QCOMPARE(r.verdict, Verdict::Computed);
            // Rectangular sizes are d, y, b, L. b, the winding thickness, bounds the stacked
            // layers.
            wire = r.wireDiameterMm, t = r.turnsPerLayer, n = r.layers;
            // The winding holds the turns, and the wire fits its thickness.
            QVERIFY(n * wire <= sizes[2] + 1e-9);
        } else {
            // With Inductance as the unknown, the turn count goes in as x.
            const CircularCoilResult c =
                multilayerCircularCoil(turns, sizes[0], sizes[1], sizes[2], CircularCoilUnknown::Inductance);
            QCOMPARE(c.verdict, Verdict::Computed);
            // The diameter comes back in centimetres, hence the ×10.
            wire = c.wireDiameterCm * 10, t = c.turnsPerLayer, n = c.layers;
            // R − r is the circular winding's thickness. The 1e-9 allows for layers that exactly
            // fill it, such as 20 layers of 0.4 mm in 8 mm.
            QVERIFY(n * wire <= sizes[0] - sizes[1] + 1e-9);
        }
        QVERIFY2(qAbs(wire - wireMm) < 5e-4, qPrintable(QString::number(wire)));
        QVERIFY2(qAbs(t - perLayer) < 5e-4, qPrintable(QString::number(t)));
        QVERIFY2(qAbs(n - layers) < 5e-4, qPrintable(QString::number(n)));
        // turns per layer × layers must cover every turn: 1 × 5 = 5 for five turns on the 1 mm
        // bobbin.
        QVERIFY(t * n >= turns - 1e-9);
    }

    // The same in the windows: a result, and the wire that winds it.
    void everyWindingCanBeWoundInTheWindows_data() {
        // The rows use the refusal layout with empty message, title and focus. Their last field
        // lists several labels separated by |. On the 10-2-1 mm bobbin, a = 0.6, b = 0.1 and c =
        // 0.8, so 0.315 × 0.36 × 25 / 12.5 = 0.227 µH.
        refusalRows({
            {"frmbobinamulticircolare",
             "Option1_1;txtinput=5;txtraggiobobina=10;txtraggionucleo=2;txtlarghezza=1;cmdcalcola", "", "",
             "",
             "lbloutput=µHenry :   0,227|lbldiametrofilo=il diametro del filo è  1,00 mm|"
             "lblspirestrato=le spire per strato sono 1,0|lblstratispire=gli strati sono 5,0"},
            {"frmbobinarettangolare",
             "txtspire=10;txtaltezza=10;txtlarghezza=10;txtspessore=1;txtlunghezza=20;cmdcalcola", "", "", "",
             "lblinduttanza=L'INDUTTANZA E' 0,000371  milliHENRY|"
             "lblsezionefilo=IL DIAMETRO DEL FILO E' mm 1,00|"
             "lblspirestrato=SPIRE PER STRATO nr 19,0|lblnrstrati=GLI STRATI SONO 1,0"},
            {"frmbobinarettangolare",
             "txtspire=5;txtaltezza=10;txtlarghezza=10;txtspessore=1;txtlunghezza=10;cmdcalcola", "", "", "",
             "lblsezionefilo=IL DIAMETRO DEL FILO E' mm 1,00|lblspirestrato=SPIRE PER STRATO nr 9,5|"
             "lblnrstrati=GLI STRATI SONO 1,0"},
            {"frmbobinarettangolare",
             "txtspire=1;txtaltezza=20;txtlarghezza=10;txtspessore=20;txtlunghezza=5;cmdcalcola", "", "", "",
             "lblsezionefilo=IL DIAMETRO DEL FILO E' mm 4,75|lblspirestrato=SPIRE PER STRATO nr 1,0|"
             "lblnrstrati=GLI STRATI SONO 1,0"},
        });
    }
    void everyWindingCanBeWoundInTheWindows() { checkRefusal(); }

    // A given wire wider than the bobbin: the calculation message, and nothing written.
    void wireWiderThanWindingRefused() {
        AlertRecorder alerts;
        Form *w = reopen("frmmultilayercoil");
        takeSteps(w, {"txtdiametrofilo=0.7", "txtraggionucleo=5", "txtlarghezza=10", "txtspire=100",
                      "cmdcalcola", "txtdiametrofilo=20"});
        // The earlier calculation passed and typing 20 raised nothing. The snapshot taken next is
        // the window as that edit left it.
        QVERIFY(alerts.alerts.empty());
        const QStringList before = labelsShown(w);
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, Messages::impossibleCalculation);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // Every label's text and hidden state match the snapshot, so the refusal changed nothing
        // that was shown.
        QCOMPARE(labelsShown(w), before);
    }

    // A value below the window's last decimal is shown by its first two
    // digits, not refused for showing as 0 and not rounded up.
    void smallValuesShown_data() {
        // A metres-for-millimetres row divides every size by 1000, so its result is the worked
        // example's divided by 1000, kept to two digits. 0.7071 mm shows as 0,00071, 4.68 m as
        // 0,0047 and 0.974679 mm as 0,00097.
        const char *rows[][4] = {
            // 0.2 mm wire, four turns on a bobbin 20 mm across: one layer 0,02 cm thick.
            {"from wire, thin wire in one layer", "frmmultilayercoil",
             "txtdiametrofilo=0.2;txtraggionucleo=10;txtlarghezza=20;txtspire=4;cmdcalcola",
             "lblspessore=0,020 cm"},
            {"from wire, its inductance", "frmmultilayercoil",
             "txtdiametrofilo=0.2;txtraggionucleo=10;txtlarghezza=20;txtspire=4;cmdcalcola",
             "lblhenry=L'INDUTTANZA E' µHenry :   0,212"},
            // Thick wire, a short winding: milliohms.
            {"from wire, thick and short", "frmmultilayercoil",
             "txtdiametrofilo=2;txtraggionucleo=5;txtlarghezza=20;txtspire=3;cmdcalcola",
             "lblrdc=LA RESISTENZA ALLA CORRENTE CONTINUA E' 0,00063 OHMS"},
            {"circular, thick and short", "frmbobinamulticircolare",
             "Option1_1;txtinput=3;txtraggiobobina=7;txtraggionucleo=5;txtlarghezza=20;cmdcalcola",
             "lblresistenza=la resistenza alla DC è Ohm 0,00063"},
            // Four turns on a former 10 mm square: 0,17 microhenry.
            {"rectangular, four turns", "frmbobinarettangolare",
             "txtspire=4;txtaltezza=10;txtlarghezza=10;txtspessore=5;txtlunghezza=5;cmdcalcola",
             "lblinduttanza=L'INDUTTANZA E' 0,000168  milliHENRY"},
            // Metres typed for millimetres: the sizes of a speck, still their digits.
            {"circular, metres for millimetres", "frmbobinamulticircolare",
             "Option1_1;txtinput=100;txtraggiobobina=0.01;txtraggionucleo=0.005;txtlarghezza=0.01;cmdcalcola",
             "lbldiametrofilo=il diametro del filo è  0,00071 mm"},
            // The sketch's thickness is worked out: free of the subtraction's
            // noise (0,0599999999999998), two digits at least.
            {"circular, radii close together", "frmbobinamulticircolare",
             "Option1_0;txtinput=100;txtraggiobobina=10.7;txtraggionucleo=10.1;txtlarghezza=10;cmdcalcola",
             "lblspessore=0,060 cm"},
            {"from wire, metres for millimetres", "frmmultilayercoil",
             "txtdiametrofilo=0.0007;txtraggionucleo=0.005;txtlarghezza=0.01;txtspire=100;cmdcalcola",
             "lbllunghezzafilo=L'AVVOLGIMENTO E' LUNGO CIRCA METRI 0,0047"},
            {"rectangular, metres for millimetres", "frmbobinarettangolare",
             "txtspire=100;txtaltezza=0.02;txtlarghezza=0.01;txtspessore=0.005;txtlunghezza=0.02;cmdcalcola",
             "lblsezionefilo=IL DIAMETRO DEL FILO E' mm 0,00097"},
        };
        // The two thick-and-short rows are one coil. 3 turns of 2 mm wire on a 5 mm radius make
        // one layer with a 7 mm outer radius, so both windows show 0,00063 Ω.
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }

    // Fewer turns than one layer holds are one partly filled layer, one wire
    // thick: the same coil gets the same answer from its wire in one window
    // and from its radii in the other.
    void oneLayerCoil_data() {
        QTest::addColumn<double>("wire");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("turns");
        QTest::addColumn<double>("microhenry");
        // a = (0.5 + 0.6)/2 = 0.55 cm, b = 1 and c = 0.1, so the denominator is 13.3. 0.315 ×
        // 0.3025 × 64 / 13.3 = 0.4585, returned as 0.459.
        QTest::newRow("8 turns of 1 mm on 10 mm") << 1.0 << 5.0 << 10.0 << 8.0 << 0.459;
        QTest::newRow("5 turns of 1 mm on 10 mm") << 1.0 << 5.0 << 10.0 << 5.0 << 0.179;
        // A 5 mm wire on a 5 mm radius gives outer 10 mm, the first circular bobbin, and 0.315 ×
        // 0.5625 / 18.5 = 0.00958 µH.
        QTest::newRow("one turn of 5 mm on 10 mm") << 5.0 << 5.0 << 10.0 << 1.0 << 0.00958;
        // a = 1.01, b = 2 and c = 0.02 give 0.315 × 1.0201 × 16 / 24.26 = 0.212 µH.
        QTest::newRow("4 turns of 0.2 mm on 20 mm") << 0.2 << 10.0 << 20.0 << 4.0 << 0.212;
        // A full layer is the boundary: one layer either way.
        QTest::newRow("10 turns of 1 mm on 10 mm") << 1.0 << 5.0 << 10.0 << 10.0 << 0.716;
    }
    // The circular call gets inner + wire as its outer radius, a bobbin exactly one wire thick.
    // Both calculators must then describe the same single layer.
    void oneLayerCoil() {
        QFETCH(double, wire);
        QFETCH(double, inner);
        QFETCH(double, width);
        QFETCH(double, turns);
        QFETCH(double, microhenry);
        const WireCoilResult w = multilayerCoilFromWire(wire, inner, width, turns);
        const CircularCoilResult c =
            multilayerCircularCoil(turns, inner + wire, inner, width, CircularCoilUnknown::Inductance);
        QCOMPARE(w.verdict, Verdict::Computed);
        QCOMPARE(c.verdict, Verdict::Computed);
        // Compared exactly, since both results come back rounded to three digits, as 0.4585
        // becomes 0.459.
        QCOMPARE(w.microhenry, microhenry);
        QCOMPARE(c.microhenry, microhenry);
        // One layer even when partly filled, such as 8 turns in a layer of 10.
        QCOMPARE(w.layers, 1.0);
        QCOMPARE(c.layers, 1.0);
        QVERIFY(qAbs(w.thickness - wire / 10) < 1e-12);
        QVERIFY(qAbs(c.wireDiameterCm - wire / 10) < 1e-12);
        QVERIFY(qAbs(c.turnsPerLayer - w.turnsPerLayer) < 1e-9);
    }

    // A user's coils in the two windows: one layer, the same inductance.
    void oneLayerCoilWindows_data() {
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("inductance");
        QTest::newRow("8 turns") << "8" << QString(micro + "Henry :   0,459");
        QTest::newRow("5 turns") << "5" << QString(micro + "Henry :   0,179");
    }
    void oneLayerCoilWindows() {
        QFETCH(QString, turns);
        QFETCH(QString, inductance);
        AlertRecorder alerts;
        Form *w = reopen("frmmultilayercoil");
        takeSteps(w, {"txtdiametrofilo=1", "txtraggionucleo=5", "txtlarghezza=10", "txtspire=" + turns,
                      "cmdcalcola"});
        CHECK_LABELS(
            w, QStringList({"lblhenry=L'INDUTTANZA E' " + inductance,
                            "lblnspirestrato=LE SPIRE PER STRATO SONO 10,0",
                            "lblnstrati=GLI STRATI SONO  1,0", "lblspessore=0,10 cm", "lblr2=0,60 cm"}));
        // The circular window gets the same coil with an outer radius of 6 mm, the 0,60 cm the
        // wire window drew for lblr2.
        Form *c = reopen("frmbobinamulticircolare");
        takeSteps(c, {"Option1_1", "txtinput=" + turns, "txtraggiobobina=6", "txtraggionucleo=5",
                      "txtlarghezza=10", "cmdcalcola"});
        CHECK_LABELS(
            c, QStringList({"lbloutput=" + inductance, "lbldiametrofilo=il diametro del filo è  1,00 mm",
                            "lblspirestrato=le spire per strato sono 10,0",
                            "lblstratispire=gli strati sono 1,0", "lblspessore=0,10 cm"}));
        QVERIFY(alerts.alerts.empty());
    }

    // The same in turns mode: 0.2 uH on the same bobbin is 5,3 turns of one layer.
    void oneLayerCoilFromInductance() {
        AlertRecorder alerts;
        Form *c = reopen("frmbobinamulticircolare");
        // N = √(0.2 × 13.3 / (0.315 × 0.3025)) = 5.28, shown as 5,3. Its cell, √(10/5.28) = 1.38
        // mm, is thicker than the 1 mm winding, so the wire is 1 mm.
        takeSteps(c, {"Option1_0", "txtinput=0.2", "txtraggiobobina=6", "txtraggionucleo=5",
                      "txtlarghezza=10", "cmdcalcola"});
        QVERIFY(alerts.alerts.empty());
        CHECK_LABELS(c, QStringList({"lbloutput=il numero delle spire in aria è  5,3",
                                     "lbldiametrofilo=il diametro del filo è  1,00 mm",
                                     "lblstratispire=gli strati sono 1,0"}));
    }

    // Fewer than one turn: the calculation message, the cursor in the turns field.
    void fewerThanOneTurnRefused_data() {
        const char *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI", *error = "MESSAGGIO DI ERRORE";
        // The last field of each row names a results frame followed by :hidden. Focus goes to each
        // window's turn count, which is txtinput in the circular one.
        refusalRows({
            {"frmmultilayercoil",
             "txtdiametrofilo=1;txtraggionucleo=5;txtlarghezza=10;txtspire=0.8;cmdcalcola", impossible, error,
             "txtspire", "Frame1:hidden"},
            {"frmbobinamulticircolare",
             "Option1_1;txtinput=0.8;txtraggiobobina=6;txtraggionucleo=5;txtlarghezza=10;cmdcalcola",
             impossible, error, "txtinput", "Frame2:hidden"},
            {"frmbobinarettangolare",
             "txtspire=0.5;txtaltezza=10;txtlarghezza=10;txtspessore=1;txtlunghezza=20;cmdcalcola",
             impossible, error, "txtspire", "Frame1:hidden"},
        });
    }
    void fewerThanOneTurnRefused() { checkRefusal(); }
};

TEST_MAIN(TestMultilayer)
#include "tst_multilayer.moc"
