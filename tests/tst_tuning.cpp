// The L-C-frequency tuning calculator: its three cases, the case taken from
// the chosen option, refusals, and the toroid window opened beside it.
#include "app/mainwindow.h"
#include "common/calc/faults.h"
#include "extremerows.h"
#include "filters/calc/tuning.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <deque>

namespace {
// Both fields are filled before the click, so the calculation reads the two new values together.
void computeTuning(QWidget *w, const QString &first, const QString &second) {
    type(w, "txtinput1", first);
    type(w, "txtinput2", second);
    click(w, "cmdcalcola");
}
// Gives each of the three input rows as "prompt|unit", for example "INDUTTANZA :| microH". A test
// can then compare, in one list, the order in which the chosen option lays out the quantities.
QStringList rows(QWidget *w) {
    QStringList out;
    for (int i = 0; i < 3; ++i)
        out << labelText(w, QStringLiteral("lblinput_%1").arg(i)) + "|" +
                   labelText(w, QStringLiteral("lblumisura_%1").arg(i));
    return out;
}
// The example computed first, then the steps of a refusal.
const char *afterTuningExample(const char *steps) {
    // The strings are static and kept in a deque, because emplace_back on a deque never moves the
    // elements already stored. Each pointer returned earlier therefore stays valid while the data
    // rows hold it.
    static std::deque<QByteArray> rows;
    // Each refusal first computes the example of 10 and 100, which shows 5,028, so the row can
    // check that the refusal leaves that result in place.
    return rows.emplace_back(QByteArray("txtinput1=10;txtinput2=100;cmdcalcola;") + steps).constData();
}

} // namespace

// Tests solveTuning directly, then the frmvalinduttanza window that shows it, its options, and the
// toroid window it opens.
class TestTuning : public WindowTestCase {
    Q_OBJECT

  private slots:

    // The expected values follow 159 / sqrt(L·C) for the frequency, for example 159 / sqrt(10·100)
    // = 5.028. For the other two cases they follow 25300 / (f²·X), for example 25300 / (49·10) =
    // 51.633 and 25300 / (0.01·1) = 2530000.
    void solve_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<double>("expected");
        const int f = int(TuningCase::Frequency), c = int(TuningCase::Capacitance),
                  l = int(TuningCase::Inductance);
        QTest::newRow("10 uH, 100 pF") << f << 10.0 << 100.0f << 5.028021479667723;
        QTest::newRow("7 MHz, 10 uH") << c << 7.0 << 10.0f << 51.63265306122449;
        QTest::newRow("7 MHz, 100 pF") << l << 7.0 << 100.0f << 5.163265306122449;
        QTest::newRow("0.1 MHz, 1 pF") << l << 0.1 << 1.0f << 2530000.0;
        // With no case chosen, the result is still Computed, with the value 0.
        QTest::newRow("no case chosen") << int(TuningCase::None) << 7.0 << 10.0f << 0.0;
    }
    // QCOMPARE compares doubles fuzzily, so the expected values need not match to the last bit.
    void solve() {
        QFETCH(int, which);
        QFETCH(double, a);
        QFETCH(float, b);
        QFETCH(double, expected);
        // The case is stored as an int in the data table and cast back here.
        const TuningResult r = solveTuning(TuningCase(which), a, b);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.value, expected);
    }

    // Either input 0 is missing; a negative one stops silently, and so do two.
    void refusals_data() {
        // A 0 in either input gives MissingData even when the other input is negative, as the
        // "negative and 0" row shows. Negatives alone give Silent.
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<Verdict>("verdict");
        const int f = int(TuningCase::Frequency), c = int(TuningCase::Capacitance),
                  l = int(TuningCase::Inductance);
        QTest::newRow("first 0") << f << 0.0 << 100.0f << Verdict::MissingData;
        QTest::newRow("second 0") << c << 7.0 << 0.0f << Verdict::MissingData;
        QTest::newRow("negative and 0") << c << -7.0 << 0.0f << Verdict::MissingData;
        QTest::newRow("negative f") << c << -7.0 << 10.0f << Verdict::Silent;
        QTest::newRow("negative C") << f << 10.0 << -100.0f << Verdict::Silent;
        QTest::newRow("negative L and C") << f << -10.0 << -100.0f << Verdict::Silent;
        QTest::newRow("negative f and L") << c << -7.0 << -10.0f << Verdict::Silent;
        QTest::newRow("negative f and C") << l << -7.0 << -100.0f << Verdict::Silent;
    }
    void refusals() {
        QFETCH(int, which);
        QFETCH(double, a);
        QFETCH(float, b);
        QFETCH(Verdict, verdict);
        QCOMPARE(solveTuning(TuningCase(which), a, b).verdict, verdict);
    }

    // Each call is expected to throw ArithmeticFault. In the first, 1e300·1e30 lies beyond the
    // range of a double. In the second, the frequency 1e200 squared already lies beyond it.
    void overflows() {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, solveTuning(TuningCase::Frequency, 1e300, 1e30f));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, solveTuning(TuningCase::Inductance, 1e200, 1e-30f));
    }

    // The rows show which quantity each option computes. Option 0 asks for L and C and gives the
    // frequency, option 1 gives C, and option 2 gives L.
    void opensOnInductanceAndCapacitance() {
        auto *w = openForm<Form>("frmvalinduttanza");
        QCOMPARE(w->windowTitle(),
                 QString("Calcolo dei parametri di un circuito con  Induttanza e Capacità"));
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(w->focusWidget(), option(w, 0));
        QCOMPARE(rows(w), QStringList({"INDUTTANZA :| microH", "CAPACITA' :| pF", "FREQUENZA :| MHz"}));
        option(w, 1)->click();
        QCOMPARE(rows(w), QStringList({"FREQUENZA :| MHz", "INDUTTANZA :| microH", "CAPACITA' :| pF"}));
        option(w, 2)->click();
        QCOMPARE(rows(w), QStringList({"FREQUENZA :| MHz", "CAPACITA' :| pF", "INDUTTANZA :| microH"}));
        // Under option 2, 7 MHz with 100 pF gives 25300 / (49·100) = 5.163 µH, shown with a
        // decimal comma.
        computeTuning(w, "7", "100");
        QCOMPARE(labelText(w, "lblinput_3"), QString("5,163"));

        // A reopened window starts afresh: option 0 is checked again, and the result and the
        // fields are empty.
        w = reopen("frmvalinduttanza");
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        QCOMPARE(field(w, "txtinput1")->text(), QString());
    }

    // The typed numbers stay across a change of case and are read in their new meaning.
    void changingTheCaseKeepsTheInputs() {
        // Records every message box opened during the test; the test requires none.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmvalinduttanza");
        computeTuning(w, "10", "100");
        QCOMPARE(labelText(w, "lblinput_3"), QString("5,028"));
        // Changing the option empties the result but leaves the typed numbers in the fields.
        option(w, 1)->click();
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        computeTuning(w, "7", "10");
        QCOMPARE(labelText(w, "lblinput_3"), QString("51,633"));
        option(w, 2)->click();
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        // The fields still hold 7 and 10, so under option 2 they mean 7 MHz and 10 pF. That gives
        // 25300 / (49·10) = 51.633, now shown in microH.
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_3"), QString("51,633"));
        QCOMPARE(labelText(w, "lblumisura_2"), QString(" microH"));
        // Under option 0, 7 and 10 become L and C, giving 159 / sqrt(70) = 19.004.
        option(w, 0)->click();
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_3"), QString("19,004"));
        // Editing leaves the result.
        type(w, "txtinput1", "1");
        QCOMPARE(labelText(w, "lblinput_3"), QString("19,004"));
        option(w, 2)->click();
        computeTuning(w, "0.1", "1");
        // 2530000 is shown grouped with dots and ends in a bare comma, since it has no decimals.
        QCOMPARE(labelText(w, "lblinput_3"), QString("2.530.000,"));
        QVERIFY(alerts.alerts.empty());
    }

    // The case follows the chosen option, whatever a prompt reads.
    void optionDecidesTheCase() {
        // The first prompt is rewritten to read as a frequency, yet option 0 still computes the
        // frequency from L and C.
        auto *w = openForm<Form>("frmvalinduttanza");
        control<QLabel>(w, "lblinput_0")->setText("FREQUENZA :");
        computeTuning(w, "7", "100");
        QCOMPARE(labelText(w, "lblinput_3"), QString("6,01")); // 159 / sqrt(700) = 6.0096
        // Option 2 computes the inductance from 7 MHz and 100 pF (5.163) even though the prompt
        // reads "FREQUENZA".
        option(w, 2)->click();
        control<QLabel>(w, "lblinput_0")->setText("FREQUENZA");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_3"), QString("5,163"));
    }

    // A refusal after a computation keeps its result; missing data puts the
    // cursor in the first field, a negative value stops without a word.
    void refusedInputs_data() {
        // Every row starts from the computed example, so 5,028 must still show after each refusal.
        const char *kept = "lblinput_3=5,028";
        const char *const missing = "MANCANO DATI", *const error = "MESSAGGIO DI ERRORE";
        // An empty field, "abc" and a value as small as 1e-50 are all answered as missing data,
        // with the cursor put in txtinput1. Negative values give no message and move no focus.
        // 1e39 gives the impossible-calculation message and puts the cursor in txtinput2.
        refusalRows({
            {"frmvalinduttanza", afterTuningExample("txtinput1=;txtinput2=100;cmdcalcola"), missing, error,
             "txtinput1", kept},
            {"frmvalinduttanza", afterTuningExample("txtinput1=10;txtinput2=abc;cmdcalcola"), missing, error,
             "txtinput1", kept},
            {"frmvalinduttanza", afterTuningExample("txtinput1=10;txtinput2=1e-50;cmdcalcola"), missing,
             error, "txtinput1", kept},
            {"frmvalinduttanza", afterTuningExample("txtinput1=-10;txtinput2=100;cmdcalcola"), "", "", "",
             kept},
            {"frmvalinduttanza", afterTuningExample("txtinput1=-10;txtinput2=-100;cmdcalcola"), "", "", "",
             kept},
            {"frmvalinduttanza", afterTuningExample("txtinput1=10;txtinput2=1e39;cmdcalcola"),
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", error, "txtinput2", kept},
        });
    }
    // Runs the current row of refusedInputs_data.
    void refusedInputs() { checkRefusal(); }

    // The toroid button moves only this window; the toroid calculator opens
    // where it opens by itself, and the menu, which shows it modally, then
    // brings the same window to the front without losing what was typed.
    void toroidWindowBesideIt() {
        // The main window must exist and be shown, because the menu actions checked below belong
        // to it.
        FRMBANCOTECNICO main;
        main.show();
        auto *w = openForm<Form>("frmvalinduttanza");
        QCOMPARE(button(w, "cmdchiamatoroidi")->text(), QString("NUCLEI TOROIDALI  AMIDON"));
        click(w, "cmdchiamatoroidi");
        // After the click, the calculator window stands at 180, 180 twips.
        QCOMPARE(QPoint(w->leftTwips(), w->topTwips()), QPoint(180, 180));
        Form *toroids = FormRegistry::instance().openInstance("frmamidon");
        QVERIFY(toroids && toroids->isVisible());
        QVERIFY(!toroids->isModal());
        // Centring the window on screen leaves it where it already was.
        const QPoint opened = toroids->pos();
        toroids->centreOnScreen();
        QCOMPARE(toroids->pos(), opened);

        type(toroids, "txtinduttanza", "10");
        // Before each menu item is triggered, the calculator is activated, so the item itself must
        // bring the toroid window back to the front.
        for (const char *item : {"mnunucleitoroidali", "mnunucleitoro"}) {
            w->activateWindow();
            main.findChild<QAction *>(item)->trigger(); // returns at once
            // The menu reuses the open instance, so the typed 10 is still there.
            QCOMPARE(FormRegistry::instance().openInstance("frmamidon"), toroids);
            QVERIFY(toroids->isVisible());
            QCOMPARE(field(toroids, "txtinduttanza")->text(), QString("10"));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), toroids, 1000);
        }
        // The menu's modal showing leaves no modal widget active once it returns.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->isVisible());
    }

    // The ends of the ranges a user types: the result stands whole.
    void longResults_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        // 25300 / (0.01²·0.001) would be 253.000.000.000. The digits shown equal that value with
        // 0.001 held at float precision (0.00100000005).
        QTest::newRow("capacitance of a nanohenry at 10 kHz") << 1 << "0.01"
                                                              << "0.001"
                                                              << "252.999.987.983,145";
        QTest::newRow("inductance on 0.1 pF at 10 kHz") << 2 << "0.01"
                                                        << "0.1"
                                                        << "2.529.999.962,3";
        // 159 / sqrt(0.001·0.1) = 159 / 0.01 = 15900, shown grouped with a bare comma.
        QTest::newRow("frequency of a nanohenry on 0.1 pF") << 0 << "0.001"
                                                            << "0.1"
                                                            << "15.900,";
    }
    void longResults() {
        QFETCH(int, chosen);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmvalinduttanza");
        // Selects the case by clicking the option named Option1_<chosen>.
        click(w, QStringLiteral("Option1_%1").arg(chosen));
        computeTuning(w, first, second);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblinput_3"), shown);
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmvalinduttanza", "Option1_1;txtinput1=10000000000;txtinput2=10;cmdcalcola", ""},
            {"frmvalinduttanza", "Option1_2;txtinput1=10000000000;txtinput2=100;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Values below the last decimal shown: their first two digits, no
    // message, not rounded up.
    void smallValuesShowTheirDigits_data() {
        const char *rows[][4] = {
            {"0.44 nH with 10 pF at 2400 MHz", "frmvalinduttanza",
             "Option1_2;txtinput1=2400;txtinput2=10;cmdcalcola", "lblinput_3=0,000439"},
            {"an audio tank of 1 H and 1 uF at 159 Hz", "frmvalinduttanza",
             "Option1_0;txtinput1=1000000;txtinput2=1000000;cmdcalcola", "lblinput_3=0,00016"},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }
};

// The .moc include that follows supplies the meta-object code that Q_OBJECT needs for a class
// declared in a .cpp file.
TEST_MAIN(TestTuning)
#include "tst_tuning.moc"
