// Maximum resistor current: ratings, rounding, the refusal and the hiding of
// the result on every edit.
#include "levels/calc/resistorcurrent.h"
#include "levels/resistorcurrent.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Checks maximumResistorCurrent against hand-worked rows, then the frmcorresistenza window: a
// rating option, the ohm field and the compute button, the result label hidden after each edit,
// and the refusals with their alerts and focus.
class TestResistorCurrent : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked out: I = sqrt(W / R), to 3 decimals.
    void arithmetic_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("amperes");
        // clang-format off
        QTest::newRow("100 ohm, 1/4 W") << 100.0 << 0.25 << 0.05;
        // sqrt(1 / 1000) = 0.031623, kept to three decimals as 0.032.
        QTest::newRow("1000 ohm, 1 W") << 1000.0 << 1.0 << 0.032;
        // sqrt(20 / 0.1) = sqrt(200) = 14.1421, so 14.142.
        QTest::newRow("0.1 ohm, 20 W") << 0.1 << 20.0 << 14.142;
        // Below the third decimal the first two digits, however far: a
        // current that flows is never 0.
        QTest::newRow("10 Mohm, 1/4 W") << 10000000.0 << 0.25 << 0.00016;
        // sqrt(0.25 / 1e20) = sqrt(2.5e-21) = 5e-11: even eleven places down the result keeps its
        // leading digits.
        QTest::newRow("an insulator's leakage") << 1e20 << 0.25 << 5e-11;
        // sqrt(7 / 7) = 1 exactly, a case with no rounding at all.
        QTest::newRow("7 ohm, 7 W") << 7.0 << 7.0 << 1.0;
        // sqrt(5 / 100) = 0.2236, rounded up to 0.224; the same figure returns in openingAndHiding
        // through Option1_5.
        QTest::newRow("100 ohm, 5 W") << 100.0 << 5.0 << 0.224;
        // clang-format on
    }
    void arithmetic() {
        QFETCH(double, ohms);
        QFETCH(double, watts);
        // QTEST compares with the row's amperes column, so the function must return the rounded
        // value (0.032), not the raw quotient.
        QTEST(maximumResistorCurrent(ohms, watts), "amperes");
    }

    void window_data() {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("ohms");
        QTest::addColumn<QString>("shown");
        // Each row pairs a rating option, by object name, with an arithmetic row of the same name;
        // the label uses a decimal comma and keeps a trailing zero, so 0.05 shows as 0,050.
        QTest::newRow("100 ohm, 1/4 W") << "Option1_0"
                                        << "100"
                                        << "0,050";
        QTest::newRow("1000 ohm, 1 W") << "Option1_2"
                                       << "1000"
                                       << "0,032";
        QTest::newRow("0.1 ohm, 20 W") << "Option1_10"
                                       << "0.1"
                                       << "14,142";
        // sqrt(0.25 / 1e7) = 0.000158, shown with two significant digits rather than as 0,000.
        QTest::newRow("10 Mohm, below the third decimal") << "Option1_0"
                                                          << "10000000"
                                                          << "0,00016";
        // An exact 1 A shows as 1,0, not with three decimals.
        QTest::newRow("7 W") << "Option1_6"
                             << "7"
                             << "1,0";
    }
    void window() {
        QFETCH(QString, rating);
        QFETCH(QString, ohms);
        QFETCH(QString, shown);
        // Collects the alerts raised while the test runs; an empty list means the computation went
        // through without a message.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcorresistenza");
        click(w, rating);
        type(w, "txtohm", ohms);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblmaxcorr"), "LA CORRENTE MASSIMA E' DI AMPERE " + shown);
        QVERIFY(!child(w, "lblmaxcorr")->isHidden());
    }

    void openingAndHiding() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcorresistenza");
        // The window opens on the first rating with the cursor already in the ohm field.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(w->focusWidget(), field(w, "txtohm"));
        type(w, "txtohm", "100");
        click(w, "cmdcalcola");
        // Changing the rating after a result hides the label, so a current worked out for the old
        // rating never stays on view.
        click(w, "Option1_5");
        QVERIFY(child(w, "lblmaxcorr")->isHidden());
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblmaxcorr"), QString("LA CORRENTE MASSIMA E' DI AMPERE 0,224"));
        type(w, "txtohm", "1000");
        // Typing a new resistance hides the result in the same way as a rating click.
        QVERIFY(child(w, "lblmaxcorr")->isHidden());

        // Empty text, zero, a negative value and text that is not a number all get the same
        // refusal.
        for (const char *bad : {"", "0", "-5", "x"}) {
            type(w, "txtohm", bad);
            // Focus is moved away first so that the focus check below proves the refusal puts the
            // cursor back in txtohm.
            button(w, "cmdesci")->setFocus();
            // Cleared so that last() can only be the alert from this click.
            alerts.clear();
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("INSERIRE UN VALORE"));
            QCOMPARE(alerts.last().title, QString("messaggio di errore"));
            QCOMPARE(w->focusWidget(), field(w, "txtohm"));
            QVERIFY(child(w, "lblmaxcorr")->isHidden());
        }
        // A resistance too small for the quotient is refused, not shown as infinite.
        type(w, "txtohm", "1e-320");
        click(w, "cmdcalcola");
        // This message differs from the missing-data one: the input was read but the quotient
        // could not be shown.
        QCOMPARE(alerts.last().text, QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI"));
        QVERIFY(child(w, "lblmaxcorr")->isHidden());
    }
};

TEST_MAIN(TestResistorCurrent)
#include "tst_resistorcurrent.moc"
