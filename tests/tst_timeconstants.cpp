// The time-constant solvers and the charging-voltage example: arithmetic,
// refusals and the windows.
#include "common/calc/faults.h"
#include "extremerows.h"
#include "filters/calc/timeconstants.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <deque>

namespace {
// The example computed first, then the steps of a refusal.
const char *afterRcExample(const char *steps) {
    // A deque keeps earlier elements in place when it grows at the end, so each constData pointer
    // handed out stays valid; the container is static so the pointers outlive this call and remain
    // usable by the test rows that hold them.
    static std::deque<QByteArray> rows;
    // The prefix types 2.2 and 100 and computes, which on the RC window's first option gives
    // 220,0000, as in the "RC time" row; the caller's steps follow directly after the trailing
    // semicolon.
    return rows.emplace_back(QByteArray("txtinput1=2.2;txtinput2=100;cmdcalcola;") + steps).constData();
}
} // namespace

// Private slots are QtTest's test functions, and a slot named X_data supplies the rows for X.
// Windows are opened and driven by name through openForm, click, type and labelText, while the
// solvers and chargingVoltage are also called directly without a window.
class TestTimeConstants : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- the RC and RL solvers ---

    void solvers_data() {
        // rl picks the RL window over the RC one, and option is the index of the Option1_ radio
        // button to click. first and second are the text typed into txtinput1 and txtinput2. The
        // last four columns are the exact texts expected on the result label, its unit, the
        // resistor on the drawing and the capacitor or inductor.
        QTest::addColumn<bool>("rl");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("onResistor");
        QTest::addColumn<QString>("onElement");
        // Option 0 multiplies: 2.2 x 100 = 220, shown with a comma and four decimals, and the
        // typed 2.2 is echoed as 2,2.
        QTest::newRow("RC time") << false << 0 << "2.2"
                                 << "100"
                                 << "220,0000"
                                 << " secondi"
                                 << "2,2"
                                 << "100";
        // 1 / 4.7 = 0.21277, rounded to 0,2128; under option 1 the second input is the resistance,
        // and the computed capacitance is echoed on the capacitor.
        QTest::newRow("RC capacitance") << false << 1 << "1"
                                        << "4.7"
                                        << "0,2128"
                                        << " microFarad"
                                        << "4,7"
                                        << "0,2128";
        // 10 / 4 = 2.5; here the result lands on the resistor and the second input on the
        // capacitor.
        QTest::newRow("RC resistance") << false << 2 << "10"
                                       << "4"
                                       << "2,5000"
                                       << " megaOhm"
                                       << "2,5000"
                                       << "4";
        // Time over resistance in the RL window: second input over the first.
        QTest::newRow("RL time") << true << 0 << "50"
                                 << "10"
                                 << "0,2000"
                                 << " microsec"
                                 << "50"
                                 << "10";
        // 2 x 50 = 100 microhenry; inductance results carry six decimals where the other rows
        // carry four.
        QTest::newRow("RL inductance, six decimals") << true << 1 << "2"
                                                     << "50"
                                                     << "100,000000"
                                                     << " microHenry"
                                                     << "50"
                                                     << "100,000000";
        // 100 / 4 = 25 ohm, the inductance over the time.
        QTest::newRow("RL resistance") << true << 2 << "4"
                                       << "100"
                                       << "25,0000"
                                       << " Ohm"
                                       << "25,0000"
                                       << "100";
        // 1000 x 2.5 = 2500, grouped with a dot as 2.500,0000.
        QTest::newRow("grouped result") << false << 0 << "1000"
                                        << "2.5"
                                        << "2.500,0000"
                                        << " secondi"
                                        << "1000"
                                        << "2,5";
        // Long results at the ends of the ranges a user types, whole on the
        // result row and on the drawing.
        QTest::newRow("RL two henry") << true << 1 << "200"
                                      << "10000"
                                      << "2.000.000,000000"
                                      << " microHenry"
                                      << "10000"
                                      << "2.000.000,000000";
        // 1000000 x 100 = 1e8 microhenry.
        QTest::newRow("RL a hundred henry") << true << 1 << "1000000"
                                            << "100"
                                            << "100.000.000,000000"
                                            << " microHenry"
                                            << "100"
                                            << "100.000.000,000000";
        // 100000000 / 0.1 = 1e9 ohm, while the typed inductance stays ungrouped on the element.
        QTest::newRow("RL a gigaohm") << true << 2 << "0.1"
                                      << "100000000"
                                      << "1.000.000.000,0000"
                                      << " Ohm"
                                      << "1.000.000.000,0000"
                                      << "100000000";
        // 100000000 / 1 = 1e8 microseconds.
        QTest::newRow("RL long time") << true << 0 << "1"
                                      << "100000000"
                                      << "100.000.000,0000"
                                      << " microsec"
                                      << "1"
                                      << "100000000";
        // 10 / 0.00001 = 1e6 microfarad; the typed 0.00001 is echoed with all its decimals as
        // 0,00001.
        QTest::newRow("RC one farad") << false << 1 << "10"
                                      << "0.00001"
                                      << "1.000.000,0000"
                                      << " microFarad"
                                      << "0,00001"
                                      << "1.000.000,0000";
        // 1000 x 1000000 = 1e9 seconds, with the typed values shown ungrouped.
        QTest::newRow("RC a gigaohm on a farad") << false << 0 << "1000"
                                                 << "1000000"
                                                 << "1.000.000.000,0000"
                                                 << " secondi"
                                                 << "1000"
                                                 << "1000000";
        // 100 / 0.1 = 1000 megohm.
        QTest::newRow("RC a gigaohm") << false << 2 << "100"
                                      << "0.1"
                                      << "1.000,0000"
                                      << " megaOhm"
                                      << "1.000,0000"
                                      << "0,1";
        // Real designs below the last of the four decimals show their first
        // two digits: 10 ohm in megohm, 45 pF in microfarad, 10 us in seconds.
        QTest::newRow("RC 10 ohm for 0.1 s on 10000 uF") << false << 2 << "0.1"
                                                         << "10000"
                                                         << "0,000010"
                                                         << " megaOhm"
                                                         << "0,000010"
                                                         << "10000";
        // 0.001 / 100 = 1e-5 megohm, the same figure as the row before, reached from other inputs.
        QTest::newRow("RC 10 ohm for 1 ms on 100 uF") << false << 2 << "0.001"
                                                      << "100"
                                                      << "0,000010"
                                                      << " megaOhm"
                                                      << "0,000010"
                                                      << "100";
        // 0.00001 / 0.22 is about 0.0000454545, shown as 0,0000455.
        QTest::newRow("RC 45 pF for 10 us on 0.22 Mohm") << false << 1 << "0.00001"
                                                         << "0.22"
                                                         << "0,0000455"
                                                         << " microFarad"
                                                         << "0,22"
                                                         << "0,0000455";
        // 0.1 x 0.0001 = 1e-5 seconds.
        QTest::newRow("RC 10 us") << false << 0 << "0.1"
                                  << "0.0001"
                                  << "0,000010"
                                  << " secondi"
                                  << "0,1"
                                  << "0,0001";
        // Not rounded up to the last decimal either: 50 us is not 0,0001 s.
        QTest::newRow("RC 50 us") << false << 0 << "0.5"
                                  << "0.0001"
                                  << "0,000050"
                                  << " secondi"
                                  << "0,5"
                                  << "0,0001";
        // R = L / t = 1 / 100000 = 1e-5 ohm.
        QTest::newRow("RL 10 microohm for 0.1 s on 1 uH") << true << 2 << "100000"
                                                          << "1"
                                                          << "0,000010"
                                                          << " Ohm"
                                                          << "0,000010"
                                                          << "1";
        // Typed values echoed on the drawing read in decimals like the result
        // beside them: 47 ohm and 10 pF typed in megohm and microfarad.
        QTest::newRow("RC 47 ohm on 10 pF") << false << 0 << "0.000047"
                                            << "0.00001"
                                            << "0,00000000047"
                                            << " secondi"
                                            << "0,000047"
                                            << "0,00001";
        // 0.00005 x 0.000001 = 5e-11 seconds, shown as 0,000000000050.
        QTest::newRow("RC 50 ohm on 1 pF") << false << 0 << "0.00005"
                                           << "0.000001"
                                           << "0,000000000050"
                                           << " secondi"
                                           << "0,00005"
                                           << "0,000001";
        // t = L / R = 0.000047 / 0.00001 = 4.7 microseconds, an ordinary four-decimal result from
        // two tiny inputs.
        QTest::newRow("RL 10 microohm on 47 pH") << true << 0 << "0.00001"
                                                 << "0.000047"
                                                 << "4,7000"
                                                 << " microsec"
                                                 << "0,00001"
                                                 << "0,000047";
        // t = 0.1 / 5000 = 2e-5 microseconds.
        QTest::newRow("RL 20 ps") << true << 0 << "5000"
                                  << "0.1"
                                  << "0,000020"
                                  << " microsec"
                                  << "5000"
                                  << "0,1";
    }
    // Drives the window through its controls rather than calling a solver, so each row checks
    // formatting and label placement as well as arithmetic.
    void solvers() {
        QFETCH(bool, rl);
        QFETCH(int, option);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, result);
        QFETCH(QString, unit);
        QFETCH(QString, onResistor);
        QFETCH(QString, onElement);
        // Records alerts raised while it lives; a successful computation must raise none.
        AlertRecorder alerts;
        const QString name = rl ? "frmcostantetemporl" : "frmcostantetemporc";
        auto *w = openForm<Form>(name);
        // Option1_0, Option1_1 and Option1_2 seek time, element and resistance, as the rows show.
        click(w, QStringLiteral("Option1_%1").arg(option));
        type(w, "txtinput1", first);
        type(w, "txtinput2", second);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblinput_3"), result);
        QCOMPARE(labelText(w, "lblumisura_2"), unit);
        QCOMPARE(labelText(w, "lblr"), onResistor);
        // The element label depends on the window: lbll for the inductor, lblc for the capacitor.
        QCOMPARE(labelText(w, rl ? "lbll" : "lblc"), onElement);
    }

    // Calls the solvers directly, without a window, to pin the operand order of each division.
    void solverArithmetic() {
        // The divisions of the RL window put the second input over the first.
        QCOMPARE(rlTimeConstant(TimeConstantSought::Time, 4, 2).value, 0.5);
        // Resistance also gives 2 / 4, not 4 / 2.
        QCOMPARE(rlTimeConstant(TimeConstantSought::Resistance, 4, 2).value, 0.5);
        // The RC element is first over second: 4 / 2 = 2.
        QCOMPARE(rcTimeConstant(TimeConstantSought::Element, 4, 2).value, 2.0);
        // 1e200 x 1e200 lies beyond the range of a double, and the solver is expected to throw
        // ArithmeticFault.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, rcTimeConstant(TimeConstantSought::Time, 1e200, 1e200));
    }

    // Either input 0 is missing; a negative one stops silently, and so do two.
    void solverRefusals_data() {
        // first and second go straight to both solvers; verdict is what each must report.
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("first 0") << 0.0 << 2.0 << Verdict::MissingData;
        QTest::newRow("second 0") << 4.0 << 0.0 << Verdict::MissingData;
        // A zero outranks a negative: -4 together with 0 still reads as missing data.
        QTest::newRow("negative and 0") << -4.0 << 0.0 << Verdict::MissingData;
        QTest::newRow("first negative") << -1.0 << 5.0 << Verdict::Silent;
        QTest::newRow("second negative") << 1.0 << -5.0 << Verdict::Silent;
        QTest::newRow("two negatives") << -1.0 << -4.0 << Verdict::Silent;
    }
    // Every sought quantity is tried on both solvers, so the verdict must depend only on the zeros
    // and signs of the inputs, not on what is sought.
    void solverRefusals() {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(Verdict, verdict);
        for (TimeConstantSought sought :
             {TimeConstantSought::Time, TimeConstantSought::Element, TimeConstantSought::Resistance}) {
            QCOMPARE(rcTimeConstant(sought, first, second).verdict, verdict);
            QCOMPARE(rlTimeConstant(sought, first, second).verdict, verdict);
        }
    }

    // A freshly opened RL window starts on option 0, seeking time, so the rows read resistance
    // then inductance, the result shows a question mark and the drawing its plain letters.
    void solverOpensOnFirstOption() {
        auto *w = openForm<Form>("frmcostantetemporl");
        QCOMPARE(w->windowTitle(),
                 QString("Calcolo costante di tempo in un circuito con  Resistenza e Induttanza"));
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput_0"), QString("RESISTENZA :"));
        QCOMPARE(labelText(w, "lblumisura_1"), QString(" microHenry"));
        QCOMPARE(labelText(w, "lblinput_2"), QString("TEMPO :"));
        QCOMPARE(labelText(w, "lblinput_3"), QString("?"));
        QCOMPARE(labelText(w, "lblr"), QString("R"));
        QCOMPARE(labelText(w, "lbll"), QString("L"));
    }

    // Changing the option after a computation resets the result and the drawing and relabels the
    // rows for the new sought quantity, but keeps the typed text.
    void solverOptionClearsResultNotFields() {
        auto *w = openForm<Form>("frmcostantetemporc");
        type(w, "txtinput1", "2.2");
        type(w, "txtinput2", "100");
        click(w, "cmdcalcola");
        click(w, "Option1_2");
        QCOMPARE(labelText(w, "lblinput_3"), QString("?"));
        QCOMPARE(labelText(w, "lblr"), QString("R"));
        QCOMPARE(labelText(w, "lblc"), QString("C"));
        QCOMPARE(labelText(w, "lblinput_0"), QString("TEMPO :"));
        QCOMPARE(labelText(w, "lblinput_1"), QString("CAPACITA' :"));
        QCOMPARE(labelText(w, "lblumisura_2"), QString(" megaOhm"));
        QCOMPARE(field(w, "txtinput1")->text(), QString("2.2"));
        // The same numbers, read under the new rows: R = 2.2 / 100.
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_3"), QString("0,0220"));

        // Reopening shows empty fields and the first option again.
        w = reopen("frmcostantetemporc");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(field(w, "txtinput1")->text(), QString());
        QCOMPARE(labelText(w, "lblinput_0"), QString("RESISTENZA :"));
    }

    // A refusal after a computation keeps its results: missing data with the
    // message and the cursor in the first field, then one negative input or
    // two without a word.
    void solverWindowRefuses_data() {
        // Each row starts from the RC example, so lblinput_3=220,0000 checks that the earlier
        // result survives. Emptying txtinput2 gives a zero, -1 with 5 a single negative, and -1
        // with -5 two negatives. Later rows replay the earlier refusals first, and their three
        // text columns are empty where no alert is raised.
        refusalRows({
            {"frmcostantetemporc", afterRcExample("txtinput2=;cmdcalcola"), "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtinput1", "lblinput_3=220,0000"},
            {"frmcostantetemporc",
             afterRcExample("txtinput2=;cmdcalcola;txtinput1=-1;txtinput2=5;cmdcalcola"), "", "", "",
             "lblinput_3=220,0000|lblr=2,2"},
            {"frmcostantetemporc",
             afterRcExample(
                 "txtinput2=;cmdcalcola;txtinput1=-1;txtinput2=5;cmdcalcola;txtinput1=-1;txtinput2=-"
                 "5;cmdcalcola"),
             "", "", "", "lblinput_3=220,0000|lblr=2,2"},
        });
    }
    void solverWindowRefuses() { checkRefusal(); }

    // --- charging voltage ---

    void charging_data() {
        // c, r, t and e are passed to chargingVoltage in that order; volts is the expected result.
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("e");
        QTest::addColumn<double>("volts");
        // e taken as 2.71: 10 x (1 - 1 / 2.71).
        QTest::newRow("one time constant") << 1.0 << 1000.0 << 1000.0 << 10.0 << 6.30996310;
        // R x C = 10000 and t / RC = 5: 12 x (1 - 1 / 2.71^5) is about 12 x (1 - 0.0068415) =
        // 11.9179.
        QTest::newRow("five time constants") << 10.0 << 1000.0 << 50000.0 << 12.0 << 11.91790158;
        // R x C = 1000, two constants: 100 x (1 - 1 / 7.3441) is about 86.3836.
        QTest::newRow("two time constants") << 2.0 << 500.0 << 2000.0 << 100.0 << 86.38362767;
        // t / RC = 1e-6, so the voltage has barely begun to rise: about 5 x ln 2.71 x 1e-6, or
        // 4.9847e-6.
        QTest::newRow("a first instant") << 100.0 << 10000.0 << 1.0 << 5.0 << 4.98474069e-6;
    }
    void charging() {
        QFETCH(double, c);
        QFETCH(double, r);
        QFETCH(double, t);
        QFETCH(double, e);
        QFETCH(double, volts);
        const ChargingVoltage v = chargingVoltage(c, r, t, e);
        QCOMPARE(v.verdict, Verdict::Computed);
        // A relative tolerance of 1e-8 is used in place of QCOMPARE's fuzzy comparison; on failure
        // the actual voltage is printed to ten significant digits.
        QVERIFY2(std::abs(v.volts - volts) <= 1e-8 * std::abs(volts),
                 qPrintable(QString::number(v.volts, 'g', 10)));
    }

    // Any input 0 is missing; a negative one stops silently, however many are negative.
    void chargingRefusals_data() {
        // The same four inputs as in charging_data, with the verdict expected instead of a
        // voltage.
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("e");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("no capacitance") << 0.0 << 1000.0 << 1000.0 << 10.0 << Verdict::MissingData;
        QTest::newRow("no time") << 1.0 << 1000.0 << 0.0 << 10.0 << Verdict::MissingData;
        // Zero outranks a negative here too: capacitance -1 with time 0 is missing data.
        QTest::newRow("negative and 0") << -1.0 << 1000.0 << 0.0 << 10.0 << Verdict::MissingData;
        QTest::newRow("negative time") << 1.0 << 1000.0 << -1000.0 << 10.0 << Verdict::Silent;
        QTest::newRow("negative C and R") << -1.0 << -1000.0 << 1000.0 << 10.0 << Verdict::Silent;
        // A negative capacitance and supply with positive resistance and time is still silent.
        QTest::newRow("negative C and supply") << -75.0 << 145.0 << 0.5 << -14.0 << Verdict::Silent;
        QTest::newRow("negative time and supply") << 1.0 << 1.0 << -1000.0 << -10.0 << Verdict::Silent;
        QTest::newRow("all negative") << -1.0 << -1.0 << -1000.0 << -10.0 << Verdict::Silent;
    }
    void chargingRefusals() {
        QFETCH(double, c);
        QFETCH(double, r);
        QFETCH(double, t);
        QFETCH(double, e);
        QFETCH(Verdict, verdict);
        QCOMPARE(chargingVoltage(c, r, t, e).verdict, verdict);
    }

    // 1e-200 x 1e-200 = 1e-400 is below the smallest positive double, so the product becomes 0.
    void chargingFault() {
        // R x C too small to hold: no time constant to divide by.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, chargingVoltage(1e-200, 1e-200, 1, 1));
    }

    // Walks one window through a success, a missing input, a silent refusal, a fault and two
    // formatting cases in turn; each step relies on the labels left by the one before.
    void chargingWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmesempiocostempo");
        // The cursor starts in the capacitance field.
        QCOMPARE(w->focusWidget(), field(w, "txtcapacita"));
        // Before any computation the supply label shows its caption; after one it echoes the typed
        // supply.
        QCOMPARE(labelText(w, "lblalim"), QString("tens. alim."));
        type(w, "txtcapacita", "1");
        type(w, "txtohm", "1000");
        type(w, "txtsecondi", "1000");
        type(w, "txttensalim", "10");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // 6.30996 V from the "one time constant" row, rounded to four decimals with a comma.
        QCOMPARE(labelText(w, "lbloutput"), QString("LA TENSIONE AI CAPI DEL CONDENSATORE E'  6,3100  VOLT"));
        QCOMPARE(labelText(w, "lblr"), QString("1000"));
        QCOMPARE(labelText(w, "lblc"), QString("1"));
        QCOMPARE(labelText(w, "lblalim"), QString("10"));

        // A missing time: the cursor goes to the capacitance, the result stays.
        type(w, "txtsecondi", "");
        // With the time empty the verdict is missing data, and the earlier output must survive.
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtcapacita"));
        QCOMPARE(labelText(w, "lbloutput"), QString("LA TENSIONE AI CAPI DEL CONDENSATORE E'  6,3100  VOLT"));

        // Two negatives: no message, nothing changes.
        alerts.clear();
        // Resistance 1 is positive; time -1000 and supply -10 make the two negatives, as in the
        // "negative time and supply" row.
        type(w, "txtohm", "1");
        type(w, "txtsecondi", "-1000");
        type(w, "txttensalim", "-10");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // lblr still reads 1000, not the typed 1, so a silent refusal leaves the drawing
        // untouched.
        QCOMPARE(labelText(w, "lblr"), QString("1000"));
        QCOMPARE(labelText(w, "lblalim"), QString("10"));

        // A time constant too small to hold: one clear message and the labels as they were.
        type(w, "txtcapacita", "1e-200");
        // With the capacitance also 1e-200, the product underflows as in chargingFault, and the
        // window reports it as the impossible-calculation alert.
        type(w, "txtohm", "1e-200");
        type(w, "txtsecondi", "1");
        type(w, "txttensalim", "5");
        click(w, "cmdcalcola");
        // The alert is compared against the shared Messages constant rather than a literal.
        QCOMPARE(alerts.last().text, Messages::impossibleCalculation);
        QCOMPARE(labelText(w, "lblr"), QString("1000"));
        QCOMPARE(labelText(w, "lblc"), QString("1"));

        // A voltage below the four decimals that has only begun to rise shows its first digits.
        type(w, "txtcapacita", "100");
        // These are the "a first instant" inputs: about 4.98e-6 V, which four decimals would round
        // to 0,0000.
        type(w, "txtohm", "10000");
        type(w, "txtsecondi", "1");
        type(w, "txttensalim", "5");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbloutput"),
                 QString("LA TENSIONE AI CAPI DEL CONDENSATORE E'  0,0000050  VOLT"));

        // Typed values on the drawing read in decimals, like the voltage: 10 pF
        // through 47 ohm from a millivolt.
        type(w, "txtcapacita", "0.00001");
        type(w, "txtohm", "47");
        type(w, "txtsecondi", "0.001");
        type(w, "txttensalim", "0.001");
        click(w, "cmdcalcola");
        // The typed 0.00001 is echoed with the comma and all five decimals.
        QCOMPARE(labelText(w, "lblc"), QString("0,00001"));
        QCOMPARE(labelText(w, "lblr"), QString("47"));
        QCOMPARE(labelText(w, "lblalim"), QString("0,001"));
    }

    // A farad, a gigaohm and ten kilovolt stand whole on the drawing.
    void chargingLongValues() {
        // R x C = 1e15 and t / RC = 1e-6, so the voltage is about 10000 x 0.99695e-6, or 0.00997,
        // shown rounded as 0,0100.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmesempiocostempo");
        type(w, "txtcapacita", "1000000");
        type(w, "txtohm", "1000000000");
        type(w, "txtsecondi", "1000000000");
        type(w, "txttensalim", "10000");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lbloutput"), QString("LA TENSIONE AI CAPI DEL CONDENSATORE E'  0,0100  VOLT"));
        // The echoed values keep every digit and, unlike the solver results, carry no grouping
        // dots.
        QCOMPARE(labelText(w, "lblr"), QString("1000000000"));
        QCOMPARE(labelText(w, "lblc"), QString("1000000"));
        QCOMPARE(labelText(w, "lblalim"), QString("10000"));
    }

    // Absurd values whose parts lie below what any part can be, six decimals
    // beyond the window's own: the impossible-calculation message.
    void slipsShowNoZero_data() {
        // Each row names a window and its steps, and the third column is empty in all four rows.
        // Traced: RC option 1 gives 0.001 / 1e9 = 1e-12 microfarad, RC option 2 the same figure in
        // megohm, RL option 1 gives 1e-7 x 1e-6 = 1e-13 microhenry, and RL option 2 gives 0.001 /
        // 1e9 = 1e-12 ohm.
        static const char *rows[][3] = {
            {"frmcostantetemporc", "Option1_1;txtinput1=0.001;txtinput2=1000000000;cmdcalcola", ""},
            {"frmcostantetemporc", "Option1_2;txtinput1=0.001;txtinput2=1000000000;cmdcalcola", ""},
            {"frmcostantetemporl", "Option1_1;txtinput1=0.0000001;txtinput2=0.000001;cmdcalcola", ""},
            {"frmcostantetemporl", "Option1_2;txtinput1=1000000000;txtinput2=0.001;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc output must be included after it for
// the slots to be registered.
TEST_MAIN(TestTimeConstants)
#include "tst_timeconstants.moc"
