// Three-terminal regulators: raised 78xx, LM317 for a voltage and a range,
// and the LM317 current source.
#include "active/calc/regulators.h"
#include "active/regulators.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <utility>

namespace {
using screen::dotted;
using screen::inked;
// A horizontal lead that hops over a vertical one: beside the crossing the
// lead is gone, a little further on it is there again, and its arch stands
// above the crossing.
bool hopsOver(const QImage &ink, QPoint crossing) {
    const int x = crossing.x(), y = crossing.y();
    return !inked(ink, x - 45, y) && !inked(ink, x + 45, y) && inked(ink, x - 120, y) &&
           inked(ink, x + 120, y) && inked(ink, x, y - 75);
}
// A "+" centred here: ink at its middle and along both its bars, none off
// them on the diagonals.
bool plusAt(const QImage &ink, QPoint at) {
    const int x = at.x(), y = at.y();
    return inked(ink, x, y) && inked(ink, x - 45, y) && inked(ink, x + 45, y) && inked(ink, x, y - 45) &&
           inked(ink, x, y + 45) && !inked(ink, x - 45, y - 45) && !inked(ink, x + 45, y + 45);
}
// The windows drawn round a regulator's box, each with how much lower than
// the 78xx's its drawing stands: the LM317's makes room for its protection
// diode above the box.
constexpr std::pair<const char *, int> regulatorDrawings[] = {
    {"frm78xx", 0}, {"frm78xxbis", 0}, {"frmlm317", 240}, {"frmlm317variab", 240}};
} // namespace

class TestRegulators : public WindowTestCase {
    Q_OBJECT

  private slots:
    void raised_data() {
        QTest::addColumn<float>("nominal");
        QTest::addColumn<double>("output");
        QTest::addColumn<bool>("lowCurrent");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::newRow("7805 to 9 V") << 5.0f << 9.0 << false << 200.0 << 160.0;
        QTest::newRow("7805 to 9 V, bis") << 5.0f << 9.0 << true << 333.0 << 200.0;
        QTest::newRow("7812 to 15 V") << 12.0f << 15.0 << false << 480.0 << 120.0;
        QTest::newRow("7812 to 15 V, bis") << 12.0f << 15.0 << true << 800.0 << 150.0;
        QTest::newRow("7824 to 30 V, bis") << 24.0f << 30.0 << true << 1600.0 << 300.0;
        QTest::newRow("7815 to 35 V") << 15.0f << 35.0 << false << 600.0 << 800.0;
        // A hair above the nominal voltage R2 is a fraction of an ohm: its first two digits.
        QTest::newRow("7805 to 5.01 V") << 5.0f << 5.01 << false << 200.0 << 0.4;
        QTest::newRow("7805 to 5.01 V, bis") << 5.0f << 5.01 << true << 333.0 << 0.5;
    }
    void raised() {
        QFETCH(float, nominal);
        QFETCH(double, output);
        QFETCH(bool, lowCurrent);
        QFETCH(double, r1);
        QFETCH(double, r2);
        const RaisedRegulator r = raisedRegulator(nominal, output, lowCurrent);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.r1, r1);
        QCOMPARE(r.r2, r2);
    }

    void raisedRefusals_data() {
        QTest::addColumn<float>("nominal");
        QTest::addColumn<double>("output");
        QTest::newRow("above 35 V") << 15.0f << 35.1;
        QTest::newRow("equal to nominal") << 12.0f << 12.0;
        QTest::newRow("below nominal") << 12.0f << 9.0;
        QTest::newRow("empty") << 5.0f << 0.0;
        QTest::newRow("negative") << 5.0f << -9.0;
    }
    void raisedRefusals() {
        QFETCH(float, nominal);
        QFETCH(double, output);
        QCOMPARE(raisedRegulator(nominal, output, false).verdict, Verdict::OutOfRange);
        QCOMPARE(raisedRegulator(nominal, output, true).verdict, Verdict::OutOfRange);
    }

    void raisedWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::newRow("25 mA") << "frm78xx"
                               << "200 Ohm"
                               << "160 Ohm";
        QTest::newRow("15 mA") << "frm78xxbis"
                               << "333 Ohm"
                               << "200 Ohm";
    }
    void raisedWindow() {
        QFETCH(QString, window);
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        // Every opening starts with the 7805 chosen through the opening focus.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lbl78xx"), QString("7805"));
        QVERIFY(!control<QLabel>(w, "Label7")->isVisibleTo(w));
        type(w, "txtvu", "9");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblr1"), r1);
        QCOMPARE(labelText(w, "lblr2"), r2);
        QCOMPARE(labelText(w, "lblvout"), QString("9 Volt Out"));
        QCOMPARE(labelText(w, "lblvin"), QString("12,6 Volt Input"));
        QVERIFY(control<QLabel>(w, "Label7")->isVisibleTo(w));

        // Another regulator resets the resistors and the input, not the voltages.
        control<QRadioButton>(w, "Option1_2")->click();
        QCOMPARE(labelText(w, "lbl78xx"), QString("7812"));
        QCOMPARE(labelText(w, "lblr1"), QString("R1"));
        QCOMPARE(labelText(w, "lblr2"), QString("R2"));
        QCOMPARE(field(w, "txtvu")->text(), QString());
        QCOMPARE(labelText(w, "lblvout"), QString("9 Volt Out"));
        QVERIFY(control<QLabel>(w, "Label7")->isVisibleTo(w));

        w = reopen(window);
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(FormRegistry::instance().state<frm78xx>(window).vreg, 5.0f);
    }

    // 9 V is below the nominal 12 V of the 7812; the opening focus stands on
    // the 7805.
    void raisedWindowRefusals_data() {
        refusalRows({
            {"frm78xx", "txtvu=9;cmdcalcola;Option1_2;txtvu=9;cmdcalcola", "DATO NON CONGRUO",
             "MESSAGGIO DI ERRORE", "txtvu", "lblr1=R1|lblr2=R2"},
            {"frm78xxbis", "txtvu=9;cmdcalcola;Option1_2;txtvu=9;cmdcalcola", "DATO NON CONGRUO",
             "MESSAGGIO DI ERRORE", "txtvu", "lblr1=R1|lblr2=R2"},
        });
    }
    void raisedWindowRefusals() { checkRefusal(); }

    void lm317_data() {
        QTest::addColumn<double>("volts");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("optimal");
        QTest::addColumn<double>("largest");
        QTest::newRow("12 V") << 12.0 << 1892.0 << 15.6 << 42.0;
        QTest::newRow("5 V") << 5.0 << 660.0 << 6.5 << 35.0;
        QTest::newRow("100 V") << 100.0 << 17380.0 << 130.0 << 130.0;
        // Below one ohm R2 keeps its first two digits instead of rounding down to 0.
        QTest::newRow("1.255 V") << 1.255 << 0.88 << 1.255 * 1.3 << 31.255;
        // Outputs whose resistor is a whole number of ohms get that number,
        // not the one below it.
        QTest::newRow("1.5 V") << 1.5 << 44.0 << 1.5 * 1.3 << 31.5;
        QTest::newRow("7 V") << 7.0 << 1012.0 << 7 * 1.3 << 37.0;
    }
    void lm317() {
        QFETCH(double, volts);
        QFETCH(double, r2);
        QFETCH(double, optimal);
        QFETCH(double, largest);
        const AdjustableRegulator r = ::lm317(volts);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.r2, r2);
        QCOMPARE(r.optimalInput, optimal);
        QCOMPARE(r.largestInput, largest);
        QCOMPARE(::lm317(1.25).verdict, Verdict::OutOfRange);
        QCOMPARE(::lm317(100.01).verdict, Verdict::OutOfRange);
    }

    void lm317Window() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmlm317");
        QCOMPARE(w->focusWidget(), field(w, "txtvu"));
        QVERIFY(!control<QLabel>(w, "lblvmax")->isVisibleTo(w));
        type(w, "txtvu", "12");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblr1"), QString("220 Ohm"));
        QCOMPARE(labelText(w, "lblr2"), QString("1892 Ohm"));
        QCOMPARE(labelText(w, "lblvout"), QString("12 Volt Out"));
        QCOMPARE(labelText(w, "lblvin"), QString("15,6 Volt Input"));
        QCOMPARE(
            labelText(w, "lblvmax"),
            QString("LA TENSIONE OTTIMALE IN ENTRATA E' 15,6 VOLT   -  LA MASSIMA APPLICABILE E' 42 VOLT"));
        QVERIFY(control<QLabel>(w, "lblvmax")->isVisibleTo(w));

        type(w, "txtvu", "1.25");
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("DATO NON CONGRUO"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtvu"));
        QCOMPARE(labelText(w, "lblr2"), QString("1892 Ohm"));
    }

    void range_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("trimmer");
        const int computed = int(Verdict::Computed);
        QTest::newRow("5 to 15 V") << 5.0 << 15.0 << computed << 660.0 << 1760.0;
        QTest::newRow("from 1.25 V") << 1.25 << 15.0 << computed << 0.0 << 2420.0;
        QTest::newRow("equal ends") << 5.0 << 5.0 << computed << 660.0 << 0.0;
        QTest::newRow("from a hair above 1.25 V") << 1.251 << 15.0 << computed << 0.17 << 2420.0;
        QTest::newRow("from 1.5 V, a whole 44 ohm") << 1.5 << 15.0 << computed << 44.0 << 2376.0;
        // A trimmer below one ohm is the span of the range, 176 ohm a volt,
        // by its first two digits; equal ends need none, whatever fraction
        // of an ohm rounding R2 down left over.
        QTest::newRow("5 to 5.005 V") << 5.0 << 5.005 << computed << 660.0 << 0.88;
        QTest::newRow("1.251 to 1.252 V") << 1.251 << 1.252 << computed << 0.17 << 0.18;
        QTest::newRow("equal ends off a whole ohm") << 5.005 << 5.005 << computed << 660.0 << 0.0;
        QTest::newRow("equal ends at 8.8 V, 1328.8 ohm") << 8.8 << 8.8 << computed << 1328.0 << 0.0;
        QTest::newRow("equal ends at 9 V, a whole 1364 ohm") << 9.0 << 9.0 << computed << 1364.0 << 0.0;
        QTest::newRow("equal ends below an ohm") << 1.251 << 1.251 << computed << 0.17 << 0.0;
        QTest::newRow("low above high") << 15.0 << 5.0 << int(Verdict::Inverted) << 0.0 << 0.0;
        QTest::newRow("low below 1.25") << 1.2 << 15.0 << int(Verdict::TooSmall) << 0.0 << 0.0;
        QTest::newRow("high at 1.25") << 1.25 << 1.25 << int(Verdict::OutOfRange) << 0.0 << 0.0;
        QTest::newRow("high above 100") << 5.0 << 100.5 << int(Verdict::OutOfRange) << 0.0 << 0.0;
        QTest::newRow("high above 100, low below 1.25")
            << 1.2 << 100.5 << int(Verdict::OutOfRange) << 0.0 << 0.0;
    }
    void range() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, r2);
        QFETCH(double, trimmer);
        const AdjustableRegulator r = lm317Range(low, high);
        QTEST(int(r.verdict), "verdict");
        if (r.verdict != Verdict::Computed) return;
        QCOMPARE(r.r2, r2);
        QCOMPARE(r.trimmer, trimmer);
    }

    // The cursor goes to the voltage to mend: the minimum when the maximum
    // is in its range.
    void rangeWindowRefusals_data() {
        const char *kept = "lbltrimmer=1760 Ohm|lblr2=660 Ohm";
        refusalRows({
            {"frmlm317variab", "txtvumax=15;txtvumin=5;cmdcalcola;txtvumin=20;cmdcalcola", "DATO NON CONGRUO",
             "MESSAGGIO DI ERRORE", "txtvumin", kept},
            {"frmlm317variab", "txtvumax=15;txtvumin=5;cmdcalcola;txtvumin=1.2;cmdcalcola",
             "DATO NON CONGRUO", "MESSAGGIO DI ERRORE", "txtvumin", kept},
            {"frmlm317variab", "txtvumax=15;txtvumin=5;cmdcalcola;txtvumin=;cmdcalcola", "DATO NON CONGRUO",
             "MESSAGGIO DI ERRORE", "txtvumin", kept},
            {"frmlm317variab", "txtvumax=15;txtvumin=5;cmdcalcola;txtvumax=100.5;cmdcalcola",
             "DATO NON CONGRUO", "MESSAGGIO DI ERRORE", "txtvumax", kept},
            {"frmlm317variab", "txtvumax=15;txtvumin=5;cmdcalcola;txtvumax=1.25;txtvumin=1.2;cmdcalcola",
             "DATO NON CONGRUO", "MESSAGGIO DI ERRORE", "txtvumax", kept},
        });
    }
    void rangeWindowRefusals() { checkRefusal(); }

    void rangeWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmlm317variab");
        QCOMPARE(w->focusWidget(), field(w, "txtvumax"));
        type(w, "txtvumax", "15");
        type(w, "txtvumin", "5");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblr2"), QString("660 Ohm"));
        QCOMPARE(labelText(w, "lbltrimmer"), QString("1760 Ohm"));
        QCOMPARE(labelText(w, "lblvout"), QString("5/15 Volt Out"));
        QCOMPARE(labelText(w, "lblvin"), QString("18 Volt Input"));
        QCOMPARE(
            labelText(w, "lblvmax"),
            QString("LA TENSIONE OTTIMALE IN ENTRATA E' 18 VOLT   -  LA MASSIMA APPLICABILE E' 35 VOLT"));
        // Equal ends need no trimmer, whether R2 is a whole number of ohms or not.
        for (const char *volts : {"8.8", "9"}) {
            type(w, "txtvumax", volts);
            type(w, "txtvumin", volts);
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lbltrimmer"), QString("0 Ohm"));
        }
    }

    void currentSourceResistor_data() {
        QTest::addColumn<double>("milliamps");
        QTest::addColumn<double>("ohms"); // 0: refused
        // 1.25 V across the resistor.
        QTest::newRow("100 mA") << 100.0 << 12.5;
        QTest::newRow("1000 mA") << 1000.0 << 1.25;
        QTest::newRow("1 uA") << 0.001 << 1250000.0;
        QTest::newRow("above 1 A") << 1000.5 << 0.0;
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("negative") << -5.0 << 0.0;
    }
    void currentSourceResistor() {
        QFETCH(double, milliamps);
        QFETCH(double, ohms);
        const CurrentSource r = lm317CurrentSource(milliamps);
        if (ohms == 0) {
            QCOMPARE(r.verdict, Verdict::OutOfRange);
            return;
        }
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.ohms, ohms);
    }

    void currentSource_data() {
        QTest::addColumn<QString>("milliamps");
        QTest::addColumn<QString>("ohms"); // empty: refused
        QTest::newRow("100 mA") << "100"
                                << "12,5";
        QTest::newRow("300 mA") << "300"
                                << "4,2";
        QTest::newRow("1000 mA") << "1000"
                                 << "1,3";
        QTest::newRow("0 mA") << "0"
                              << "";
        QTest::newRow("1000.5 mA") << "1000.5"
                                   << "";
        QTest::newRow("negative") << "-5"
                                  << "";
    }
    void currentSource() {
        QFETCH(QString, milliamps);
        QFETCH(QString, ohms);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmlm317correntecost");
        QVERIFY(button(w, "cmdesci")->text().isEmpty());
        type(w, "txtcorrente", milliamps);
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        if (ohms.isEmpty()) {
            QCOMPARE(alerts.last().text, QString("DATO NON CONGRUO"));
            QCOMPARE(w->focusWidget(), field(w, "txtcorrente"));
            QCOMPARE(labelText(w, "lblr1"), QString("R1"));
            QCOMPARE(labelText(w, "lblrisultato"), QString());
            return;
        }
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblr1"), ohms + " Ohm");
        QCOMPARE(labelText(w, "lblrisultato"),
                 "PER OTTENERE " + milliamps + " mA LA RESISTENZA DEVE ESSERE  " + ohms + " OHM");
    }

    // The longest results that plausible values give show whole: `type` and
    // `click` look at the screen after every step, and no message box comes.
    void longestResultsShowWhole_data() {
        const char *rows[][3] = {
            {"frm78xx", "Option1_0;txtvu=34.99;cmdcalcola", "lblr2"},
            {"frm78xx", "Option1_5;txtvu=35;cmdcalcola", "lblr1"},
            {"frm78xxbis", "Option1_0;txtvu=34.99;cmdcalcola", "lblr2"},
            {"frm78xxbis", "Option1_5;txtvu=35;cmdcalcola", "lblr1"},
            {"frmlm317", "txtvu=99.999;cmdcalcola", "lblvmax"},
            {"frmlm317", "txtvu=12.3456;cmdcalcola", "lblvmax"},
            {"frmlm317variab", "txtvumax=99.999;txtvumin=1.25;cmdcalcola", "lbltrimmer"},
            {"frmlm317variab", "txtvumax=98.7654;txtvumin=11.1111;cmdcalcola", "lblvmax"},
            {"frmlm317correntecost", "txtcorrente=0.001;cmdcalcola", "lblr1"},
            {"frmlm317correntecost", "txtcorrente=1000;cmdcalcola", "lblr1"},
        };
        extremeRows(rows);
    }
    void longestResultsShowWhole() { checkExtremeRow(); }

    // Resistors below one ohm show their first two digits, not 0.
    // The lead from R1 to the common or adjust pin hops over the output
    // capacitor's lead to ground, so that the capacitor cannot be read as
    // going from the output to the adjust node; every joint of three leads
    // on its way and on the ground rail has its dot.
    void adjustLeadDrawnApartFromTheOutputCapacitor_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("down");
        for (const auto &[w, down] : regulatorDrawings)
            QTest::newRow(w) << QString(w) << down;
    }
    void adjustLeadDrawnApartFromTheOutputCapacitor() {
        QFETCH(QString, window);
        QFETCH(int, down);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        QVERIFY(hopsOver(ink, {7200, 4080 + down}));
        // The common pin's node: the pin with R2, the adjust capacitor's branch.
        QVERIFY(dotted(ink, {5520, 4080 + down}));
        QVERIFY(dotted(ink, {6120, 4080 + down}));
        // The ground rail under each capacitor and R2.
        for (const int x : {3480, 4200, 5520, 6120, 7200})
            QVERIFY2(dotted(ink, {x, 5160 + down}), qPrintable(QString::number(x)));
    }

    // Every electrolytic shows its "+", on the plate towards the positive
    // side: the input and output reservoirs on the rails, the capacitor of
    // the common or adjust pin on the pin, which stands above ground. The
    // mark stands beside the upper plate, right of the lead, and none beside
    // the lower one.
    void electrolyticsShowTheirPolarity_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<QPoint>>("plates"); // the upper and lower plate's leads of each
        const QList<QPoint> regulator = {{3480, 3600}, {3480, 4200}, {9240, 3600},
                                         {9240, 4200}, {6120, 4320}, {6120, 4800}};
        for (const auto &[w, down] : regulatorDrawings) {
            QList<QPoint> plates = regulator;
            for (QPoint &plate : plates)
                plate.ry() += down;
            QTest::newRow(w) << QString(w) << plates;
        }
        QTest::newRow("frmlm317correntecost")
            << QString("frmlm317correntecost") << QList<QPoint>{{1680, 3600}, {1680, 4200}};
    }
    void electrolyticsShowTheirPolarity() {
        QFETCH(QString, window);
        QFETCH(QList<QPoint>, plates);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        for (qsizetype i = 0; i + 1 < plates.size(); i += 2) {
            const QPoint plus = plates[i], minus = plates[i + 1];
            const int mid = (plus.y() + minus.y()) / 2;
            QVERIFY2(plusAt(ink, {plus.x() + 260, mid - 200}), qPrintable(QString::number(plus.x())));
            QVERIFY2(!inked(ink, plus.x() + 260, mid + 200), qPrintable(QString::number(plus.x())));
        }
    }

    void smallResistorsShown_data() {
        const char *rows[][4] = {
            {"7805 raised by 10 mV", "frm78xx", "Option1_0;txtvu=5.01;cmdcalcola", "lblr2=0,40 Ohm"},
            {"LM317 at 1.255 V", "frmlm317", "txtvu=1.255;cmdcalcola", "lblr2=0,88 Ohm"},
            {"LM317 range from 1.251 V", "frmlm317variab", "txtvumax=15;txtvumin=1.251;cmdcalcola",
             "lblr2=0,17 Ohm"},
            {"LM317 range of 5 mV", "frmlm317variab", "txtvumax=5.005;txtvumin=5;cmdcalcola",
             "lbltrimmer=0,88 Ohm"},
        };
        extremeRows(rows);
    }
    void smallResistorsShown() { checkExtremeRow(); }
};

TEST_MAIN(TestRegulators)
#include "tst_regulators.moc"
