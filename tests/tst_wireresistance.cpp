// Wire resistance per kilometre and at radio frequency, with the skin-effect
// constants in millimetres, aluminium as the square root of its resistivity
// over copper's, and one continuous form from DC to the thin skin.
#include "extremerows.h"
#include "levels/calc/wireresistance.h"
#include "levels/wireresistance.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <cmath>

// Checks the wire-resistance arithmetic and the two forms built on it: frmresistenzakm gives the
// section and the resistance per kilometre, and frmresistenzarf gives the resistance at radio
// frequency. Each *_data slot fills a row table that its partner slot fetches. The arithmetic
// slots call resistivity, wireResistancePerKm, dcResistance, rfResistancePerMetre and rfResistance
// directly. The form slots open a form by name, click a metal's radio button, type into fields,
// click cmdcalcola and read the labels, which use a comma for decimals. Other slots check when
// results are emptied, refusal messages with focus placement, tab order, and that extreme inputs
// never show a bare 0.
class TestWireResistance : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked by hand: the section is pi d^2 / 4 (pi as 3.14159), the
    // resistance rho x 1000 / section; at radio frequency 0.083 / d x sqrt(f)
    // per metre for copper and 1.26 times that for aluminium, plus a quarter
    // of DC where the skin is thin.
    void arithmetic_data() {
        // Metal goes in as an int and is cast back with Metal(metal) in the slot; rho is in ohm
        // mm² per metre.
        QTest::addColumn<int>("metal");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("rho");
        QTest::addColumn<double>("section");
        QTest::addColumn<double>("ohmsPerKm");
        // Example: 0.018 x 1000 / 0.7853975 = 22.918, expected as 22.92. The section 0.7853975 is
        // 3.14159 / 4, which differs from pi / 4 by about 6.6e-7, more than the 1e-7 allowed, so
        // these rows pin the five-digit pi.
        QTest::newRow("copper 1 mm") << int(Metal::Copper) << 1.0 << 0.018 << 0.7853975 << 22.92;
        QTest::newRow("aluminium 2 mm") << int(Metal::Aluminium) << 2.0 << 0.028 << 3.14159 << 8.91;
        QTest::newRow("silver 1 mm") << int(Metal::Silver) << 1.0 << 0.016 << 0.7853975 << 20.37;
        QTest::newRow("constantan 1 mm") << int(Metal::Constantan) << 1.0 << 0.49 << 0.7853975 << 623.89;
        QTest::newRow("iron-nickel 1 mm") << int(Metal::IronNickel) << 1.0 << 0.85 << 0.7853975 << 1082.25;
        // Section 3.14159 x 0.25 / 4 = 0.19634938 mm², resistance 0.9 x 1000 / 0.19634938 =
        // 4583.67.
        QTest::newRow("nickel-chrome 0.5 mm")
            << int(Metal::NickelChrome) << 0.5 << 0.9 << 0.19634938 << 4583.67;
    }
    void arithmetic() {
        QFETCH(int, metal);
        QFETCH(double, diameter);
        QFETCH(double, rho);
        QCOMPARE(resistivity(Metal(metal)), rho);
        const WireSection w = wireResistancePerKm(diameter, rho);
        QFETCH(double, section);
        // An absolute tolerance is used because the expected sections are cut to seven or eight
        // decimals.
        QVERIFY(std::abs(w.squareMm - section) < 1e-7);
        // QTEST compares doubles with a relative tolerance near 1e-12, so ohmsPerKm must come back
        // already rounded to two decimals; the raw 22.918 would fail.
        QTEST(w.ohmsPerKm, "ohmsPerKm");
    }

    void radioFrequencyArithmetic_data() {
        QTest::addColumn<int>("conductor");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("mhz");
        // perMetre is the skin term alone. Example for copper 1 mm at 14 MHz: 0.083 x sqrt(14) =
        // 0.3105576 per metre, or 3.105576 over 10 m; a quarter of the 0.22918 ohm DC adds 0.0573
        // to reach about 3.16287.
        QTest::addColumn<double>("perMetre");
        QTest::addColumn<double>("total");
        // The skin formula per metre, and the total with its quarter of DC.
        QTest::newRow("copper 1 mm, 10 m, 14 MHz")
            << int(Conductor::Copper) << 1.0 << 10.0 << 14.0 << 0.3105576 << 3.162876;
        // Aluminium is 1.26 x 0.3105576 = 0.3913026 per metre. Over 10 m, plus a quarter of its
        // 0.35651 ohm DC, it comes to about 4.00215.
        QTest::newRow("aluminium 1 mm, 10 m, 14 MHz")
            << int(Conductor::Aluminium) << 1.0 << 10.0 << 14.0 << 0.3913025 << 4.002150;
        // 0.083 / 2 x sqrt(144) = 0.498 per metre, or 2.49 over 5 m; a quarter of the 0.02865 ohm
        // DC brings it to 2.49716.
        QTest::newRow("copper 2 mm, 5 m, 144 MHz")
            << int(Conductor::Copper) << 2.0 << 5.0 << 144.0 << 0.498 << 2.497163;
    }
    void radioFrequencyArithmetic() {
        QFETCH(int, conductor);
        QFETCH(double, diameter);
        QFETCH(double, metres);
        QFETCH(double, mhz);
        QFETCH(double, perMetre);
        QFETCH(double, total);
        // The per-metre value must match to 1e-6 and the total to 1e-5.
        QVERIFY(std::abs(rfResistancePerMetre(diameter, mhz, Conductor(conductor)) - perMetre) < 1e-6);
        QVERIFY(std::abs(rfResistance(diameter, metres, mhz, Conductor(conductor)) - total) < 1e-5);
    }

    void perKilometre_data() {
        QTest::addColumn<QString>("metal");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("resistance");
        // Labels use a comma for decimals and a dot for thousands, as in 7.853,98, but the
        // resistance 4583,67 in the nickel-chrome row has no separator.
        QTest::newRow("copper 1 mm") << "Option1_0"
                                     << "1"
                                     << "LA SEZIONE E' mmq 0,79"
                                     << "LA RESISTENZA ELETTRICA E'  22,92 Ohm PER Km";
        QTest::newRow("aluminium 2 mm") << "Option1_1"
                                        << "2"
                                        << "LA SEZIONE E' mmq 3,14"
                                        << "LA RESISTENZA ELETTRICA E'  8,91 Ohm PER Km";
        QTest::newRow("nickel-chrome 0.5 mm, no grouping")
            << "Option1_5"
            << "0.5"
            << "LA SEZIONE E' mmq 0,20"
            << "LA RESISTENZA ELETTRICA E'  4583,67 Ohm PER Km";
        // The section 0.0019635 mm² shows four decimals as 0,0020. The resistance 9167,33 is
        // computed from the unrounded section, since 0,0020 would give 9000.
        QTest::newRow("copper 0.05 mm, a section too thin for two decimals")
            << "Option1_0"
            << "0.05"
            << "LA SEZIONE E' mmq 0,0020"
            << "LA RESISTENZA ELETTRICA E'  9167,33 Ohm PER Km";
        // The section 0.0078540 with four decimals is 0,0079, where two decimals would have made
        // it 0,01.
        QTest::newRow("copper 0.1 mm, not rounded up to 0,01")
            << "Option1_0"
            << "0.1"
            << "LA SEZIONE E' mmq 0,0079"
            << "LA RESISTENZA ELETTRICA E'  2291,83 Ohm PER Km";
        // 0.018 x 1000 / 7853.98 = 0.0022918, shown with four decimals as 0,0023.
        QTest::newRow("copper bar of 100 mm, a few thousandths of an ohm")
            << "Option1_0"
            << "100"
            << "LA SEZIONE E' mmq 7.853,98"
            << "LA RESISTENZA ELETTRICA E'  0,0023 Ohm PER Km";
    }
    void perKilometre() {
        QFETCH(QString, metal);
        QFETCH(QString, diameter);
        auto *w = openForm<Form>("frmresistenzakm");
        click(w, metal);
        type(w, "txtdiametro", diameter);
        click(w, "cmdcalcola");
        QTEST(labelText(w, "lblsezione"), "section");
        QTEST(labelText(w, "lblresistenza"), "resistance");
    }

    void perKilometreClearingAndRefusal() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmresistenzakm");
        // Copper is the default: its button starts checked and the form's state starts with rho
        // 0.018, so a calculation with no metal clicked uses copper.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(FormRegistry::instance().state<frmresistenzakm>("frmresistenzakm").rho, 0.018);
        type(w, "txtdiametro", "1");
        click(w, "cmdcalcola");
        click(w, "Option1_3"); // another metal keeps the section
        // A metal change empties only the resistance; the section depends on the diameter alone
        // and stays.
        QCOMPARE(labelText(w, "lblresistenza"), QString());
        QCOMPARE(labelText(w, "lblsezione"), QString("LA SEZIONE E' mmq 0,79"));
        click(w, "cmdcalcola");
        type(w, "txtdiametro", "-1"); // editing empties both
        QCOMPARE(labelText(w, "lblresistenza"), QString());
        QCOMPARE(labelText(w, "lblsezione"), QString());
        // Focus is put on the button first, so the final focus check shows the refusal moving it
        // back to txtdiametro.
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        // With -1 in the field the click is refused; the message and title are read from the
        // AlertRecorder made at the top of the slot.
        QCOMPARE(alerts.last().text, QString("INSERISCI IL DIAMETRO"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtdiametro"));
    }

    // Against the exact resistance of a round wire (Bessel functions of the
    // wire, worked apart), as a multiple of DC at x = r / (2 delta), the skin
    // formula over DC: within a few percent from DC, through the skin depth
    // equal to the radius, to DC x (x + 1/4) where the skin is thin.
    void radioFrequencyNearTheExactValue_data() {
        // x is r / (2 delta); exact is the exact resistance of the round wire over its DC value at
        // that x.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("exact");
        // clang-format off
        QTest::newRow("x 0.1, DC") << 0.1 << 1.0000;
        QTest::newRow("x 0.3") << 0.3 << 1.0027;
        QTest::newRow("x 0.5") << 0.5 << 1.0205;
        QTest::newRow("x 0.75") << 0.75 << 1.0973;
        QTest::newRow("x 1, depth 1/2 radius") << 1.0 << 1.2646;
        QTest::newRow("x 1.5") << 1.5 << 1.7681;
        QTest::newRow("x 2") << 2.0 << 2.2738;
        QTest::newRow("x 3") << 3.0 << 3.2652;
        QTest::newRow("x 5") << 5.0 << 5.2593;
        // At x = 20 the exact ratio 20.2523 is close to x + 1/4, the thin-skin form that the
        // quarter of DC matches.
        QTest::newRow("x 20") << 20.0 << 20.2523;
        // clang-format on
    }
    void radioFrequencyNearTheExactValue() {
        QFETCH(double, x);
        QFETCH(double, exact);
        // 1 m of 1 mm copper (0,02292 ohm DC) at the frequency that makes the
        // skin formula x times DC.
        const double dc = dcResistance(1, 1, Conductor::Copper);
        // The skin term grows as sqrt(f) and is 0.083 ohm per metre at 1 MHz here, so squaring x x
        // dc / 0.083 gives the frequency in MHz at which the term equals x times DC. At x = 1 that
        // is (0.022918 / 0.083)^2, about 0.0762 MHz.
        const double mhz = std::pow(x * dc / rfResistancePerMetre(1, 1, Conductor::Copper), 2);
        const double ratio = rfResistance(1, 1, mhz, Conductor::Copper) / dc;
        // Each row passes within 1.5 % of the exact ratio; on failure the message prints the ratio
        // found.
        QVERIFY2(std::abs(ratio / exact - 1) < 0.015, qPrintable(QString::number(ratio)));
    }

    // 100 m of 1 mm copper from 1,72 to 2 MHz: rising all the way, with its
    // quarter of DC where the skin is thin; DC itself at low frequency.
    void radioFrequencyWorkedValues_data() {
        QTest::addColumn<int>("conductor");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("ohms");
        // clang-format off
        QTest::newRow("1 mm, 100 m, 1.72 MHz") << int(Conductor::Copper) << 1.0 << 100.0 << 1.72 << 11.45835;
        QTest::newRow("1 mm, 100 m, 1.83 MHz") << int(Conductor::Copper) << 1.0 << 100.0 << 1.83 << 11.80103;
        QTest::newRow("1 mm, 100 m, 1.91 MHz") << int(Conductor::Copper) << 1.0 << 100.0 << 1.91 << 12.04383;
        QTest::newRow("1 mm, 100 m, 2 MHz") << int(Conductor::Copper) << 1.0 << 100.0 << 2.0 << 12.31097;
        // At 1 kHz the skin term, 0.083 x sqrt(0.001) = 0.0026 ohm per metre, is far below the
        // 0.0229 ohm DC, so the result is DC itself.
        QTest::newRow("1 mm at 1 kHz: DC") << int(Conductor::Copper) << 1.0 << 1.0 << 0.001 << 0.02292;
        // Here the skin term, 2.93 ohm, is about half the 5.73 ohm DC, and the result, 5.807, sits
        // just above DC.
        QTest::newRow("0.2 mm, 10 m, 0.5 MHz: just above DC") << int(Conductor::Copper) << 0.2 << 10.0 << 0.5 << 5.80734;
        QTest::newRow("1 mm, 10 m, 10 kHz: DC") << int(Conductor::Copper) << 1.0 << 10.0 << 0.01 << 0.2292;
        // 0.028 x 1000 / 0.0314159 = 891.27 ohm, the DC value.
        QTest::newRow("aluminium 0.2 mm, 1000 m, 10 kHz: DC")
            << int(Conductor::Aluminium) << 0.2 << 1000.0 << 0.01 << 891.27;
        // clang-format on
    }
    void radioFrequencyWorkedValues() {
        QFETCH(int, conductor);
        QFETCH(double, diameter);
        QFETCH(double, metres);
        QFETCH(double, mhz);
        QFETCH(double, ohms);
        const double r = rfResistance(diameter, metres, mhz, Conductor(conductor));
        QVERIFY2(std::abs(r - ohms) < 0.003 * ohms, qPrintable(QString::number(r, 'g', 10)));
    }

    // Over a table of wires and frequencies the resistance never falls below
    // DC, never falls as the frequency rises, and never steps: a 5 % rise of
    // the frequency raises it by no more than the square root of that.
    void radioFrequencyRisesFromDc() {
        for (const Conductor c : {Conductor::Copper, Conductor::Aluminium}) {
            for (const double d : {0.05, 0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
                const double dc = dcResistance(d, 100, c);
                double before = 0;
                // The frequency climbs 5 % per step from 100 Hz (0.0001 MHz) to 3000 MHz, some 350
                // steps for each wire of 100 m.
                for (double mhz = 0.0001; mhz < 3000; mhz *= 1.05) {
                    const double ohms = rfResistance(d, 100, mhz, c);
                    // 1.0247 is just above sqrt(1.05) = 1.024695. On the first step before is 0,
                    // which skips the step limit.
                    QVERIFY2(ohms >= dc && ohms >= before && (before == 0 || ohms <= before * 1.0247),
                             qPrintable(QString("%1 mm at %2 MHz: %3 ohm").arg(d).arg(mhz).arg(ohms)));
                    before = ohms;
                }
            }
        }
    }

    // The result shows four decimals; the 1 mm long row expects 0,000023.
    void radioFrequency_data() {
        QTest::addColumn<QString>("metal");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("shown");
        QTest::newRow("copper 1 mm, 10 m, 14 MHz") << "Option1_0"
                                                   << "1"
                                                   << "10"
                                                   << "14"
                                                   << "3,1629";
        QTest::newRow("aluminium 1 mm, 10 m, 14 MHz") << "Option1_1"
                                                      << "1"
                                                      << "10"
                                                      << "14"
                                                      << "4,0022";
        QTest::newRow("copper 2 mm, 5 m, 144 MHz") << "Option1_0"
                                                   << "2"
                                                   << "5"
                                                   << "144"
                                                   << "2,4972";
        // DC is 572.96 ohm and the skin term alone is 415 ohm; the expected 617,1555 lies above
        // both.
        QTest::newRow("copper 0.2 mm, 1000 m, 1 MHz: above DC") << "Option1_0"
                                                                << "0.2"
                                                                << "1000"
                                                                << "1"
                                                                << "617,1555";
        QTest::newRow("copper 1 mm, 100 m, 2 MHz: with its quarter of DC") << "Option1_0"
                                                                           << "1"
                                                                           << "100"
                                                                           << "2"
                                                                           << "12,3110";
        QTest::newRow("copper 1 mm, 1 m, 1 kHz: no less than DC") << "Option1_0"
                                                                  << "1"
                                                                  << "1"
                                                                  << "0.001"
                                                                  << "0,0229";
        // 0.0229 / 1000 = 0.0000229 ohm lies below the fourth decimal, so it shows as 0,000023.
        QTest::newRow("copper 1 mm, 1 mm long, 1 kHz: below the last decimal") << "Option1_0"
                                                                               << "1"
                                                                               << "0.001"
                                                                               << "0.001"
                                                                               << "0,000023";
    }
    void radioFrequency() {
        QFETCH(QString, metal);
        QFETCH(QString, d);
        QFETCH(QString, length);
        QFETCH(QString, mhz);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmresistenzarf");
        click(w, metal);
        type(w, "txtdiametro", d);
        type(w, "txtlunghezza", length);
        type(w, "txtfrequenza", mhz);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblohm"), "LA RESISTENZA OHMICA E' " + shown + "  OHM");
    }

    // Editing keeps the result; another conductor empties it.
    void radioFrequencyKeepsOrEmptiesTheResult() {
        auto *w = openForm<Form>("frmresistenzarf");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        type(w, "txtdiametro", "1");
        type(w, "txtlunghezza", "10");
        type(w, "txtfrequenza", "14");
        click(w, "cmdcalcola");
        const QString shown = labelText(w, "lblohm");
        // A frequency of 0 is refused once calculated, yet typing it alone leaves the 3,1629
        // result in view.
        type(w, "txtfrequenza", "0");
        QCOMPARE(labelText(w, "lblohm"), shown);
        click(w, "Option1_1");
        QCOMPARE(labelText(w, "lblohm"), QString());
    }

    // After copper of 1 mm, 10 m at 14 MHz: an empty value, or negative ones
    // however many, are missing data; the cursor goes to the diameter and the
    // result stays.
    void radioFrequencyRefusals_data() {
        // This is the result of each row's first calculation, which the refused second click must
        // leave in lblohm.
        const char *kept = "lblohm=LA RESISTENZA OHMICA E' 3,1629  OHM";
        // clang-format off
        refusalRows({
            {"frmresistenzarf", "txtdiametro=1;txtlunghezza=10;txtfrequenza=14;cmdcalcola;"
                                "txtfrequenza=0;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtdiametro", kept},
            {"frmresistenzarf", "txtdiametro=1;txtlunghezza=10;txtfrequenza=14;cmdcalcola;"
                                "txtdiametro=1;txtlunghezza=-10;txtfrequenza=-14;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtdiametro", kept},
            {"frmresistenzarf", "txtdiametro=1;txtlunghezza=10;txtfrequenza=14;cmdcalcola;"
                                "txtdiametro=-1;txtlunghezza=-10;txtfrequenza=14;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtdiametro", kept},
            {"frmresistenzarf", "txtdiametro=1;txtlunghezza=10;txtfrequenza=14;cmdcalcola;"
                                "txtdiametro=-1;txtlunghezza=-10;txtfrequenza=-14;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtdiametro", kept},
        });
        // clang-format on
    }
    // The four rows differ only in what they make zero or negative: the frequency at 0; the length
    // and frequency; the diameter and length; or all three.
    void radioFrequencyRefusals() { checkRefusal(); }

    void radioFrequencyTabOrderEndsWithAluminium() {
        auto *w = openForm<Form>("frmresistenzarf");
        QWidget *cmnesci = button(w, "cmnesci");
        // Tabbing on from cmnesci must reach Option1_1, the aluminium button.
        QCOMPARE(cmnesci->nextInFocusChain(), child(w, "Option1_1"));
    }

    // A section or a resistance that shows 0: a hair of a wire, or metres typed as millimetres.
    void slipsShowNoZero_data() {
        // The first row's 1e-8 mm diameter gives a section near 7.9e-17 mm². The second's 1e6 mm
        // gives a resistance near 2.3e-11 ohm per km. The third is a 1000 mm wire 1e-9 m long on
        // the radio-frequency form.
        const char *rows[][3] = {
            {"frmresistenzakm", "txtdiametro=0.00000001;cmdcalcola", ""},
            {"frmresistenzakm", "txtdiametro=1000000;cmdcalcola", ""},
            {"frmresistenzarf", "txtdiametro=1000;txtlunghezza=0.000000001;txtfrequenza=1;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestWireResistance)
#include "tst_wireresistance.moc"
