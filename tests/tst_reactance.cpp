// The reactance calculator: both kinds, the highlighted option, clearing on
// edit and the refusals.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "filters/calc/reactance.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
// Reads the WindowText colour of the option button at `index`; the tests expect red (255,0,0) on
// the checked kind and black on the other.
QColor captionColour(QWidget *w, int index) {
    return option(w, index)->palette().color(QPalette::WindowText);
}
// Types both inputs before clicking calculate, so a test's result reflects the pair given here and
// not a value left over from an earlier call on the same window.
void computeReactance(QWidget *w, const QString &f, const QString &x) {
    type(w, "txtinput_0", f);
    type(w, "txtinput_1", x);
    click(w, "cmdcalcola");
}
} // namespace

class TestReactance : public WindowTestCase {
    Q_OBJECT

  private slots:
    void arithmetic() {
        // Inductive reactance is 6.28 × MHz × µH, so 6.28 × 7 × 10 = 439.6; capacitive is 159000 /
        // (MHz × pF), so 159000 / 700 = 227.142857…
        QCOMPARE(reactance(ReactanceKind::Inductive, 7, 10).ohms, 439.6);
        QCOMPARE(reactance(ReactanceKind::Capacitive, 7, 100).ohms, 227.14285714285714);
        // Zero or negative inputs yield the MissingData verdict rather than a fault, and two
        // negatives do not cancel into a positive product.
        QCOMPARE(reactance(ReactanceKind::Inductive, 0, 10).verdict, Verdict::MissingData);
        QCOMPARE(reactance(ReactanceKind::Capacitive, -7, 100).verdict, Verdict::MissingData);
        QCOMPARE(reactance(ReactanceKind::Inductive, -7, -10).verdict, Verdict::MissingData);
        QCOMPARE(reactance(ReactanceKind::Capacitive, -7, -100).verdict, Verdict::MissingData);
        // 1e300 × 1e300 overflows a double. In the capacitive case, 1e-300 × 1e-10 is so small
        // that 159000 divided by it overflows. Both cases throw ArithmeticFault.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, reactance(ReactanceKind::Inductive, 1e300, 1e300));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, reactance(ReactanceKind::Capacitive, 1e-300, 1e-10));
    }

    // `kind` is the index of the option button clicked (0 inductive, 1 capacitive), and `shown` is
    // the result label under the Italian separators these rows assume.
    void results_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inductive 7 MHz 10 uH") << 0 << "7"
                                               << "10"
                                               << "439,600";
        QTest::newRow("capacitive 7 MHz 100 pF") << 1 << "7"
                                                 << "100"
                                                 << "227,143";
        // 6.28 × 30 × 100 = 18840, shown with a dot grouping thousands and three decimals.
        QTest::newRow("grouped digits") << 0 << "30"
                                        << "100"
                                        << "18.840,000";
        // A first digit on the last decimal: two digits, as the sibling windows show the same coil.
        QTest::newRow("1 uH at 1 kHz") << 0 << "0.001"
                                       << "1"
                                       << "0,0063";
        // A comma typed as the decimal point is read as 7.5, giving 6.28 × 7.5 × 10 = 471.
        QTest::newRow("comma as the point") << 0 << "7,5"
                                            << "10"
                                            << "471,000";
        // The ends of the ranges a user types: the result stands whole.
        QTest::newRow("100 H at 3000 MHz") << 0 << "3000"
                                           << "100000000"
                                           << "1.884.000.000.000,000";
        // 0.01 × 0.1 = 0.001, so 159000 / 0.001 = 159,000,000, printed in full rather than rounded
        // or in exponent form.
        QTest::newRow("0.1 pF at 10 kHz") << 1 << "0.01"
                                          << "0.1"
                                          << "159.000.000,000";
    }
    void results() {
        QFETCH(int, kind);
        QFETCH(QString, f);
        QFETCH(QString, x);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmreattanza");
        option(w, kind)->click();
        computeReactance(w, f, x);
        // A successful calculation raises no alert at all.
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblinput_3"), shown);
    }

    void opensInductiveAndSwitches() {
        const QString micro = QString(MicroSign);
        auto *w = openForm<Form>("frmreattanza");
        QCOMPARE(w->windowTitle(), QString("Reattanza "));
        // On opening, focus is on the inductive option, and that option is checked and shown in
        // red.
        QCOMPARE(w->focusWidget(), option(w, 0));
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(captionColour(w, 0), QColor(255, 0, 0));
        QCOMPARE(captionColour(w, 1), QColor(0, 0, 0));
        QCOMPARE(labelText(w, "lblfantasma"), "XL in Ohm = 6,28 x (Mhz x induttanza in " + micro + "H)");
        QCOMPARE(labelText(w, "lblinput_0"), QString("Mhz"));
        QCOMPARE(labelText(w, "lblinput_1"), QString("microH"));
        QCOMPARE(labelText(w, "lblinput_2"), QString("XL Ohm"));

        computeReactance(w, "7", "10");
        // Switching kind empties the previous result, so a value computed for one formula never
        // stays under the other's captions.
        option(w, 1)->click();
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        QCOMPARE(captionColour(w, 1), QColor(255, 0, 0));
        QCOMPARE(captionColour(w, 0), QColor(0, 0, 0));
        QCOMPARE(labelText(w, "lblfantasma"), QString("XC in Ohm = 159.000 : (Mhz x pF)"));
        QCOMPARE(labelText(w, "lblinput_0"), QString("Mhz"));
        QCOMPARE(labelText(w, "lblinput_1"), QString("picoF"));
        QCOMPARE(labelText(w, "lblinput_2"), QString("XC Ohm"));

        // Under English settings only the result changes its separators.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        computeReactance(w, "7", "1");
        QCOMPARE(labelText(w, "lblinput_3"), QString("22,714.286"));
        QCOMPARE(labelText(w, "lblfantasma"), QString("XC in Ohm = 159.000 : (Mhz x pF)"));

        // A reopened window starts again on the inductive kind with an empty result; neither the
        // chosen kind nor the last result carries over.
        w = reopen("frmreattanza");
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(captionColour(w, 0), QColor(255, 0, 0));
        QCOMPARE(labelText(w, "lblinput_2"), QString("XL Ohm"));
        QCOMPARE(labelText(w, "lblinput_3"), QString());
    }

    void editClearsTheResult() {
        auto *w = openForm<Form>("frmreattanza");
        // Each pass recomputes first, so every field is checked on its own for clearing a shown
        // result.
        for (const char *edited : {"txtinput_0", "txtinput_1"}) {
            computeReactance(w, "7", "10");
            QCOMPARE(labelText(w, "lblinput_3"), QString("439,600"));
            type(w, edited, "5");
            QCOMPARE(labelText(w, "lblinput_3"), QString());
            QCOMPARE(labelText(w, "lblinput_2"), QString("XL Ohm"));
        }
    }

    void refusals_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty frequency") << ""
                                         << "10" << Messages::missingData;
        QTest::newRow("text inductance") << "7"
                                         << "abc" << Messages::missingData;
        QTest::newRow("negative frequency") << "-7"
                                            << "10" << Messages::missingData;
        QTest::newRow("negative inductance") << "7"
                                             << "-10" << Messages::missingData;
        QTest::newRow("two negatives") << "-7"
                                       << "-10" << Messages::missingData;
        QTest::newRow("product beyond doubles") << "1e300"
                                                << "1e300" << Messages::impossibleCalculation;
    }
    void refusals() {
        QFETCH(QString, f);
        QFETCH(QString, x);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmreattanza");
        type(w, "txtinput_0", f);
        type(w, "txtinput_1", x);
        // The result label is preset so the test can show that a refused calculation leaves the
        // previous result in place.
        control<QLabel>(w, "lblinput_3")->setText("1,000");
        // Focus is moved away first, so the check at the end proves the window itself moved focus
        // to the frequency field.
        button(w, "cmnesci")->setFocus();
        click(w, "cmdcalcola");
        // Exactly one alert is raised per refusal, with the error title and the message chosen by
        // the kind of failure.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(labelText(w, "lblinput_3"), QString("1,000"));
        // Only the missing-data refusal sends focus back to the frequency field; an impossible
        // calculation is not checked for focus.
        if (message == Messages::missingData) QCOMPARE(w->focusWidget(), field(w, "txtinput_0"));
    }
};

TEST_MAIN(TestReactance)
#include "tst_reactance.moc"
