// Per-metre constants of coaxial lines, single wires, vertical conductors and two-wire lines.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "lines/calc/lineconstants.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(Dielectric)

class TestLineConstants : public WindowTestCase {
    Q_OBJECT

    // Types the inputs, computes, and gives the texts of the result labels.
    static QStringList compute(const QString &window, const QStringList &fields, const QStringList &inputs,
                               const QStringList &results) {
        auto *w = openForm<Form>(window);
        for (int i = 0; i < fields.size(); ++i)
            type(w, fields[i], inputs[i]);
        click(w, "cmdcalcola");
        QStringList texts;
        for (const QString &r : results)
            texts << labelText(w, r);
        return texts;
    }

  private slots:
    void coaxial_data() {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("dielectric");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("impedance");
        QTest::newRow("polyethylene 2.95/0.9") << "2.95"
                                               << "0.9" << 2 << "107,5"
                                               << "47,02";
        QTest::newRow("air 10/1") << "10"
                                  << "1" << 0 << "24,2"
                                  << "137,96";
        QTest::newRow("whole after rounding") << "7.25"
                                              << "2.2" << 2 << "107"
                                              << "47,23";
        QTest::newRow("teflon 10/1") << "10"
                                     << "1" << 5 << "49,4"
                                     << "96,60";
    }
    void coaxial() {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(int, dielectric);
        QFETCH(QString, capacitance);
        QFETCH(QString, impedance);
        auto *w = openForm<Form>("frmimpedenza");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        click(w, QStringLiteral("Option1_%1").arg(dielectric));
        QCOMPARE(compute("frmimpedenza", {"txtd1", "txtd2"}, {outer, inner}, {"lblc", "lblimpedenza"}),
                 (QStringList{"LA CAPACITA' E' DI  " + capacitance + " pF METRO",
                              "L'IMPEDENZA E' DI    " + impedance + "  OHM"}));
        // Another dielectric empties both results.
        click(w, QStringLiteral("Option1_%1").arg((dielectric + 1) % 6));
        QCOMPARE(labelText(w, "lblc"), QString());
        QCOMPARE(labelText(w, "lblimpedenza"), QString());
    }

    void conductorsThickerThanTheirSpaceHaveNoCapacitance_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("inputs");
        // A wire thicker than four times its height, deep in the ground.
        QTest::newRow("single wire") << "frmlineaunifilare" << QStringList{"txtd", "txth"}
                                     << QStringList{"50", "0.01"};
        // A conductor shorter than about 0.87 of its diameter.
        QTest::newRow("vertical conductor")
            << "frmfiloverticale" << QStringList{"txtd", "txtl"} << QStringList{"10", "0.005"};
    }
    void conductorsThickerThanTheirSpaceHaveNoCapacitance() {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, inputs);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        for (int i = 0; i < fields.size(); ++i)
            type(w, fields[i], inputs[i]);
        const QList<QLabel *> labels = w->findChildren<QLabel *>();
        QStringList before;
        for (QLabel *l : labels)
            before << l->text();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI"));
        QStringList after;
        for (QLabel *l : labels)
            after << l->text();
        QCOMPARE(after, before);
    }

    // A negative size is missing however many there are: the window's own
    // message with the cursor in the first field, or silence where the window
    // stops without a word.
    void negativesCountAsMissing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::addColumn<QStringList>("results");
        const QStringList coaxial{"txtd1", "txtd2"}, single{"txtd", "txth"}, vertical{"txtd", "txtl"},
            pair{"txtd", "txtdistanza", "txth"};
        const QStringList coaxialResults{"lblc", "lblimpedenza"}, singleResults{"lblcap", "lblind"},
            pairResults{"lblcd", "lblct", "lblc", "lblind"};
        QTest::newRow("coaxial, outer the larger")
            << "frmimpedenza" << coaxial << QStringList{"-1", "-2"} << QString() << coaxialResults;
        QTest::newRow("coaxial, outer the smaller")
            << "frmimpedenza" << coaxial << QStringList{"-10", "-1"} << QString() << coaxialResults;
        QTest::newRow("single wire, two negatives")
            << "frmlineaunifilare" << single << QStringList{"-2", "-10"} << "DATI MANCANTI O NEGATIVI"
            << singleResults;
        QTest::newRow("vertical, two negatives")
            << "frmfiloverticale" << vertical << QStringList{"-145", "-1"} << Messages::missingData
            << QStringList{"lblc"};
        QTest::newRow("two-wire, two negatives")
            << "frmlineabifilare" << pair << QStringList{"-2", "-200", "10"} << QString() << pairResults;
        QTest::newRow("two-wire, three negatives")
            << "frmlineabifilare" << pair << QStringList{"-2", "-200", "-10"} << QString() << pairResults;
    }
    void negativesCountAsMissing() {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QStringList, results);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        for (int i = 0; i < fields.size(); ++i)
            type(w, fields[i], inputs[i]);
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        if (message.isEmpty()) {
            QVERIFY(alerts.alerts.empty());
        } else {
            QCOMPARE(alerts.last().text, message);
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            QCOMPARE(w->focusWidget(), field(w, fields.front()));
        }
        for (const QString &r : results)
            QCOMPARE(labelText(w, r), QString());
    }

    void singleWire_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("inductance");
        // Below ten the capacitance and the inductance show the three digits
        // of a part: 5,63, not 5,6, and 0,869, not 0,9.
        QTest::newRow("2 mm at 10 m") << "2"
                                      << "10"
                                      << "5,63"
                                      << "2,03";
        QTest::newRow("1 mm at 5 m, same ratio") << "1"
                                                 << "5"
                                                 << "5,63"
                                                 << "2,03";
        QTest::newRow("3 mm at 0.5 m") << "3"
                                       << "0.5"
                                       << "8,57"
                                       << "1,35";
        QTest::newRow("2 mm at 0.03 m") << "2"
                                        << "0.03"
                                        << "13,6"
                                        << "0,869";
        QTest::newRow("6 mm at 0.1 m") << "6"
                                       << "0.1"
                                       << "13,3"
                                       << "0,890";
    }
    void singleWire() {
        QFETCH(QString, d);
        QFETCH(QString, h);
        QFETCH(QString, capacitance);
        QFETCH(QString, inductance);
        QCOMPARE(
            compute("frmlineaunifilare", {"txtd", "txth"}, {d, h}, {"lblcap", "lblind"}),
            (QStringList{"LA CAPACITA' DELLA LINEA E'  " + capacitance + " pF PER METRO",
                         "L'INDUTTANZA DELLA LINEA E'  " + inductance + " " + MicroSign + "H PER METRO"}));
    }

    // Editing a size empties both results.
    void singleWireWindow() {
        auto *w = openForm<Form>("frmlineaunifilare");
        type(w, "txtd", "2");
        type(w, "txth", "10");
        click(w, "cmdcalcola");
        type(w, "txth", "11");
        QCOMPARE(labelText(w, "lblcap"), QString());
        QCOMPARE(labelText(w, "lblind"), QString());
    }

    void verticalConductor_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("picofarads");
        QTest::newRow("2 mm, 10 m") << 2.0 << 10.0 << 64.34;
        QTest::newRow("10 mm, 5 m") << 10.0 << 5.0 << 43.82;
        QTest::newRow("1 mm, 1 m") << 1.0 << 1.0 << 7.9;
    }
    void verticalConductor() {
        QFETCH(double, d);
        QFETCH(double, length);
        QFETCH(double, picofarads);
        QCOMPARE(verticalConductorPicofarads(d, length), picofarads);
    }

    // A shorter conductor never has more capacitance: down to the shortest
    // the formula describes, the total falls with the length, and below it
    // there is no result to turn back.
    void verticalConductorFallsWithItsLength() {
        const double d = 2, shortest = std::exp(1.0) * 1.732051 * d / 2 / 1000; // metres
        double last = verticalConductorPerMetre(d, 1) * 1;
        for (double l = 1; l >= shortest; l *= 0.99) {
            const double total = verticalConductorPerMetre(d, l) * l;
            QVERIFY2(total <= last + 1e-12, qPrintable(QString::number(l)));
            last = total;
        }
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, verticalConductorPerMetre(d, shortest * 0.999));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, verticalConductorPicofarads(d, 0.00174));
    }

    // The result as shown, emptied by an edit.
    void verticalConductorWindow() {
        QCOMPARE(compute("frmfiloverticale", {"txtd", "txtl"}, {"2", "10"}, {"lblc"}),
                 QStringList{"LA CAPACITA' DEL CONDUTTORE E'  64,34 pF"});
        auto *w = FormRegistry::instance().openInstance("frmfiloverticale");
        type(w, "txtl", "");
        QCOMPARE(labelText(w, "lblc"), QString());
    }

    void twoWire_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("2 mm, 200 mm, 10 m")
            << QStringList{"2", "200", "10"} << QStringList{"5,26", "5,63", "8,075", "2,22"};
        QTest::newRow("sum of the rounded texts")
            << QStringList{"3", "300", "2"} << QStringList{"5,26", "7,06", "8,79", "2,22"};
        QTest::newRow("1 mm, 150 mm, 5 m")
            << QStringList{"1", "150", "5"} << QStringList{"4,88", "5,63", "7,695", "2,38"};
    }
    void twoWire() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        const QString perMetre = " pF PER METRO";
        QCOMPARE(
            compute("frmlineabifilare", {"txtd", "txtdistanza", "txth"}, inputs,
                    {"lblcd", "lblct", "lblc", "lblind"}),
            (QStringList{"LA CAPACITA' TRA I DUE FILI E'  " + results[0] + perMetre,
                         "LA CAPACITA' VERSO TERRA E'  " + results[1] + perMetre,
                         "LA CAPACITA' RISULTANTE E'  " + results[2] + perMetre,
                         "L'INDUTTANZA TRA I FILI E'  " + results[3] + " " + MicroSign + "H PER METRO"}));
    }

    // Editing a size empties every result.
    void twoWireWindow() {
        compute("frmlineabifilare", {"txtd", "txtdistanza", "txth"}, {"2", "200", "10"}, {});
        auto *w = FormRegistry::instance().openInstance("frmlineabifilare");
        type(w, "txth", "12");
        for (const char *name : {"lblcd", "lblct", "lblc", "lblind"})
            QCOMPARE(labelText(w, name), QString());
    }

    // Each refusal in a window opened afresh: the steps that lead to it, then
    // the message and its title, where the cursor goes and what stays shown.
    void refusals_data() {
        const char *twoWireResults = "lblcd=|lblct=|lblc=|lblind=";
        refusalRows({
            // Coaxial line: the outer conductor no wider than the centre one, then
            // a diameter missing, then a negative one, which stops without a word.
            {"frmimpedenza", "txtd1=5;txtd2=5;cmdcalcola", "DIAMETRO ESTERNO TROPPO PICCOLO",
             "MESSAGGIO DI ERRORE", "txtd1", ""},
            {"frmimpedenza", "txtd1=5;txtd2=5;cmdcalcola;txtd2=;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtd1", ""},
            {"frmimpedenza", "txtd1=5;txtd2=5;cmdcalcola;txtd2=;cmdcalcola;txtd2=-1;cmdcalcola", "", "", "",
             "lblc="},
            // Single wire: its own words for a negative height. A wire whose
            // centre is lower than its radius lies in the ground (at a quarter
            // diameter the logarithm is zero); at its radius it touches it.
            {"frmlineaunifilare", "txtd=2;txth=10;cmdcalcola;txth=11;txth=-1;cmdcalcola",
             "DATI MANCANTI O NEGATIVI", "MESSAGGIO DI ERRORE", "txtd", ""},
            {"frmlineaunifilare",
             "txtd=2;txth=10;cmdcalcola;txth=11;txth=-1;cmdcalcola;txtd=4;txth=0.001;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txth", "lblcap="},
            {"frmlineaunifilare", "txtd=4;txth=0.0019;cmdcalcola", "CALCOLO IMPOSSIBILE CON I DATI INSERITI",
             "MESSAGGIO DI ERRORE", "txth", "lblcap=|lblind="},
            {"frmlineaunifilare", "txtd=4;txth=0.002;cmdcalcola", "", "", "",
             "lblcap=LA CAPACITA' DELLA LINEA E'  80,4 pF PER METRO"},
            {"frmfiloverticale", "txtd=2;txtl=10;cmdcalcola;txtl=;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtd", ""},
            // A conductor shorter than about 2.35 diameters is no wire the formula
            // describes (2 mm thick: 4,71 mm); 1,8 mm would give 2,61 pF, ten
            // times the 5 mm one's. The cursor goes to the length.
            {"frmfiloverticale", "txtd=2;txtl=10;cmdcalcola;txtl=0.0018;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtl", "lblc="},
            {"frmfiloverticale", "txtd=2;txtl=0.0047;cmdcalcola", "CALCOLO IMPOSSIBILE CON I DATI INSERITI",
             "MESSAGGIO DI ERRORE", "txtl", "lblc="},
            {"frmfiloverticale", "txtd=2;txtl=0.005;cmdcalcola", "", "", "",
             "lblc=LA CAPACITA' DEL CONDUTTORE E'  0,263 pF"},
            // Two-wire line: a height missing, then a negative one, which stops
            // without a word.
            {"frmlineabifilare", "txtd=2;txtdistanza=200;txth=10;cmdcalcola;txth=12;txth=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtd", ""},
            {"frmlineabifilare",
             "txtd=2;txtdistanza=200;txth=10;cmdcalcola;txth=12;txth=;cmdcalcola;txth=-10;cmdcalcola", "", "",
             "", "lblc="},
            // The spacing is from centre to centre: wires that overlap, down to half
            // the diameter, or touch are no line, and the cursor goes to the
            // spacing; just apart, a result.
            {"frmlineabifilare", "txtd=2;txtdistanza=1.5;txth=10;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtdistanza", twoWireResults},
            {"frmlineabifilare", "txtd=2;txtdistanza=1;txth=10;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtdistanza", twoWireResults},
            {"frmlineabifilare", "txtd=2;txtdistanza=2;txth=10;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtdistanza", twoWireResults},
            {"frmlineabifilare", "txtd=2;txtdistanza=2.01;txth=10;cmdcalcola", "", "", "",
             "lblcd=LA CAPACITA' TRA I DUE FILI E'  39,9 pF PER METRO"},
            // Wires lower than their radius lie in the ground: no capacitance to it.
            {"frmlineabifilare", "txtd=2;txtdistanza=200;txth=10;cmdcalcola;txth=0.0009;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txth", twoWireResults},
            {"frmlineabifilare", "txtd=2;txtdistanza=200;txth=0.001;cmdcalcola", "", "", "",
             "lblct=LA CAPACITA' VERSO TERRA E'  80,4 pF PER METRO"},
        });
    }
    void refusals() { checkRefusal(); }

    void plausibleExtremesShowWhole_data() {
        const char *rows[][4] = {
            {"coaxial, 10 m bore round a micron", "frmimpedenza", "txtd1=10000;txtd2=0.001;cmdcalcola", ""},
            {"coaxial, teflon, nearly touching", "frmimpedenza", "Option1_5;txtd1=1.001;txtd2=1;cmdcalcola",
             ""},
            {"single wire, 1 mm at 10 km", "frmlineaunifilare", "txtd=1;txth=10000;cmdcalcola", ""},
            {"single wire, fine sizes", "frmlineaunifilare", "txtd=1.23456;txth=0.0012;cmdcalcola", ""},
            {"vertical, 1 mm by 10 km", "frmfiloverticale", "txtd=1;txtl=10000;cmdcalcola", ""},
            {"vertical, a micron by a millimetre", "frmfiloverticale", "txtd=0.001;txtl=0.001;cmdcalcola",
             ""},
            {"two-wire, 10 km apart", "frmlineabifilare",
             "txtd=0.001;txtdistanza=10000000;txth=0.001;cmdcalcola", ""},
            {"two-wire, nearly touching, 10 km up", "frmlineabifilare",
             "txtd=1;txtdistanza=1.001;txth=10000;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    // The longest results of plausible values, each shown whole and clear of
    // the drawing (click and type look at the screen after every step).
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    void coaxialArithmetic_data() {
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("inner");
        QTest::addColumn<Dielectric>("dielectric");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<float>("picofarads");
        QTest::newRow("air 10/1") << 10.0 << 1.0 << Dielectric::Air << 137.9593 << 24.2f;
        QTest::newRow("polyethylene 2.95/0.9")
            << 2.95 << 0.9 << Dielectric::Polyethylene << 47.0172 << 107.5f;
        QTest::newRow("teflon 10/1") << 10.0 << 1.0 << Dielectric::Teflon << 96.6004 << 49.4f;
        QTest::newRow("foam 5/1.4") << 5.0 << 1.4 << Dielectric::FoamPolyethylene << 60.6948 << 69.2f;
    }
    void coaxialArithmetic() {
        QFETCH(double, outer);
        QFETCH(double, inner);
        QFETCH(Dielectric, dielectric);
        QFETCH(double, ohms);
        QFETCH(float, picofarads);
        const CoaxialLine c = coaxialLine(outer, inner, coaxialPermittivity(dielectric));
        QVERIFY(std::abs(c.ohms - ohms) < 1e-4);
        QCOMPARE(c.picofaradsPerMetre, picofarads);
    }

    void verticalConductorPerMetreArithmetic_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("perMetre");
        QTest::newRow("2 mm, 10 m") << 2.0 << 10.0 << 6.43371;
        QTest::newRow("10 mm, 3 m") << 10.0 << 3.0 << 9.52910;
    }
    void verticalConductorPerMetreArithmetic() {
        QFETCH(double, d);
        QFETCH(double, length);
        QFETCH(double, perMetre);
        QVERIFY(std::abs(verticalConductorPerMetre(d, length) - perMetre) < 1e-5);
    }

    void twoWireArithmetic_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("between");
        QTest::addColumn<double>("toGround");
        QTest::addColumn<double>("resulting");
        QTest::addColumn<double>("microhenries");
        // 5.26 + 5.63 / 2, and 5.26 + 7.06 / 2: the capacitances as shown add up.
        QTest::newRow("2 mm, 200 mm, 10 m") << 2.0 << 200.0 << 10.0 << 5.25851 << 5.62656 << 8.075 << 2.22;
        QTest::newRow("3 mm, 300 mm, 2 m") << 3.0 << 300.0 << 2.0 << 5.25851 << 7.06370 << 8.79 << 2.22;
    }
    void twoWireArithmetic() {
        QFETCH(double, d);
        QFETCH(double, spacing);
        QFETCH(double, height);
        QFETCH(double, between);
        QFETCH(double, toGround);
        QFETCH(double, resulting);
        QFETCH(double, microhenries);
        const TwoWireLine t = twoWireLine(d, spacing, height);
        QVERIFY(std::abs(t.betweenWiresPf - between) < 1e-5);
        QVERIFY(std::abs(t.toGroundPf - toGround) < 1e-5);
        QVERIFY(std::abs(t.resulting - resulting) < 1e-9);
        QCOMPARE(t.microhenries, microhenries);
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmfiloverticale", "txtd=0.000000001;txtl=0.000000001;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Values below the window's last decimal keep their first two digits, a
    // capacitance its three.
    void smallValuesShown_data() {
        static const char *rows[][4] = {
            {"vertical, a micron by a tenth of a millimetre", "frmfiloverticale",
             "txtd=0.001;txtl=0.0001;cmdcalcola", "lblc=LA CAPACITA' DEL CONDUTTORE E'  0,00117 pF"},
            {"coaxial, nearly touching", "frmimpedenza", "txtd1=1.0001;txtd2=1;cmdcalcola",
             "lblimpedenza=L'IMPEDENZA E' DI    0,0060  OHM"},
            // The thinnest wires far apart still have some capacitance between them.
            {"two-wire, absurd sizes", "frmlineabifilare",
             "txtd=1e-150;txtdistanza=1e150;txth=1e150;cmdcalcola",
             "lblcd=LA CAPACITA' TRA I DUE FILI E'  0,0403 pF PER METRO"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestLineConstants)
#include "tst_lineconstants.moc"
