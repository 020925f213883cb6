// The LC resonance calculator: frequency, wavelength and reactance, the
// explanation over the result area, clearing and refusals.
#include "common/calc/faults.h"
#include "extremerows.h"
#include "filters/calc/lcresonance.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
// The three result labels in display order; results() pairs index i of this list with lines[i] of
// the data row.
const char *resultLines[] = {"lbloutputfrequenza", "lbloutputmetri", "lbloutputreattanza"};

// Both fields are typed before the click, because editing either field clears the results.
void computeResonance(QWidget *w, const QString &l, const QString &c) {
    type(w, "txtinduttanza", l);
    type(w, "txtcapacità", c);
    click(w, "cmdcalcola");
}
// isVisibleTo checks the label relative to the window, so the answer does not depend on the window
// being on screen.
bool explanationShown(QWidget *w) {
    return child(w, "lblfantasma")->isVisibleTo(w);
}
} // namespace

class TestResonance : public WindowTestCase {
    Q_OBJECT

  private slots:
    void arithmetic() {
        LcResonance r = lcResonance(1, 1);
        QCOMPARE(r.kilohertz, 159154.97620314796);
        QCOMPARE(r.metres, 1.885);
        // ohms is single precision, hence the float literal; the reactance at resonance is sqrt(L
        // / C) = sqrt(1e-6 / 1e-12) = 1000 ohm, stored as 999.99939.
        QCOMPARE(r.ohms, 999.99939f);
        r = lcResonance(10, 100);
        QCOMPARE(r.kilohertz, 5032.922257518448);
        QCOMPARE(r.metres, 59.60893389417395);
        // sqrt(10e-6 / 100e-12) = sqrt(1e5) = 316.23 ohm, matching the displayed "316,23".
        QCOMPARE(r.ohms, 316.22757f);
        // A zero in either value is missing data.
        QCOMPARE(lcResonance(0, 100).verdict, Verdict::MissingData);
        // A zero takes precedence over a negative: this pair is MissingData, not Silent.
        QCOMPARE(lcResonance(-10, 0).verdict, Verdict::MissingData);
        // A negative value stops silently, and two negatives do not make a positive product.
        QCOMPARE(lcResonance(-10, 100).verdict, Verdict::Silent);
        QCOMPARE(lcResonance(-10, -100).verdict, Verdict::Silent);
        // A reactance beyond single precision, a product beyond doubles.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, lcResonance(1e60, 1e-60));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, lcResonance(1e300, 1e300));
    }

    void results_data() {
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QStringList>("lines");
        // The labels group thousands with dots and use a decimal comma: three decimals for
        // frequency and wavelength, two for the reactance, which ends in a space.
        QTest::newRow("10 uH, 100 pF")
            << "10"
            << "100"
            << QStringList{"Frequenza in Khz  :  5.032,922", "Lunghezza d'onda in mt. : 59,609",
                           "Reattanza XL=XC = 316,23 Ohm "};
        QTest::newRow("1 uH, 1 pF") << "1"
                                    << "1"
                                    << QStringList{"Frequenza in Khz  :  159.154,976",
                                                   "Lunghezza d'onda in mt. : 1,885",
                                                   "Reattanza XL=XC = 1.000,00 Ohm "};
    }
    void results() {
        QFETCH(QString, l);
        QFETCH(QString, c);
        QFETCH(QStringList, lines);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmrisonanza");
        computeResonance(w, l, c);
        QVERIFY(alerts.alerts.empty());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(labelText(w, resultLines[i]), lines[i]);
        // Once results are shown, the explanation label no longer covers them.
        QVERIFY(!explanationShown(w));
    }

    // Opened: the explanation lies over the results; after an edit the
    // results go and the explanation stays hidden until the next opening.
    void explanationAndClearing() {
        auto *w = openForm<Form>("frmrisonanza");
        QCOMPARE(w->windowTitle(), QString("RISONANZA"));
        QVERIFY(explanationShown(w));
        QCOMPARE(child(w, "lblfantasma")->pos(), QPoint(px(360), px(2000)));
        // The check runs once for each field, so both fields' edit handlers clear all three labels
        // and keep the explanation hidden.
        for (const char *edited : {"txtinduttanza", "txtcapacità"}) {
            computeResonance(w, "10", "100");
            type(w, edited, "22");
            for (const char *name : resultLines)
                QCOMPARE(labelText(w, name), QString());
            QVERIFY(!explanationShown(w));
        }
        // A fresh window brings the explanation back, with the result labels empty.
        w = reopen("frmrisonanza");
        QVERIFY(explanationShown(w));
        QCOMPARE(labelText(w, "lbloutputfrequenza"), QString());
    }

    void refusals_data() {
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty inductance") << ""
                                          << "100" << Messages::missingData;
        // Non-numeric text counts as missing data, like an empty field.
        QTest::newRow("text capacitance") << "10"
                                          << "pF" << Messages::missingData;
        // An empty message means the row expects no alert at all.
        QTest::newRow("one negative") << "10"
                                      << "-100" << QString();
        QTest::newRow("two negatives") << "-10"
                                       << "-100" << QString();
        QTest::newRow("reactance beyond single precision") << "1e60"
                                                           << "1e-60" << Messages::impossibleCalculation;
    }
    void refusals() {
        QFETCH(QString, l);
        QFETCH(QString, c);
        QFETCH(QString, message);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmrisonanza");
        computeResonance(w, "10", "100");
        type(w, "txtinduttanza", l);
        type(w, "txtcapacità", c);
        // The sentinel text is written after typing, because typing clears the labels; any write
        // by the refused click would then replace "prima".
        for (const char *name : resultLines)
            control<QLabel>(w, name)->setText("prima");
        // Focus is moved off the fields so the focus check at the end proves that missing data
        // sends the cursor to txtinduttanza.
        button(w, "cdmesci")->setFocus();
        click(w, "cmdcalcola");
        for (const char *name : resultLines)
            QCOMPARE(labelText(w, name), QString("prima"));
        QVERIFY(!explanationShown(w));
        if (message.isEmpty()) {
            QVERIFY(alerts.alerts.empty());
            return;
        }
        // A refusal raises exactly one alert, not one per bad field.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, message);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        if (message == Messages::missingData) QCOMPARE(w->focusWidget(), field(w, "txtinduttanza"));
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        // Each row names the window, then semicolon-separated steps in which field=value entries
        // fill fields and a bare name is clicked.
        static const char *rows[][3] = {
            {"frmrisonanza", "txtinduttanza=0.0000000001;txtcapacità=0.0000000001;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // The resonance of a 100 uF capacitor with its own 1 nH: a reactance of a
    // few milliohm shows its digits, not 0,00.
    void smallValuesShowTheirDigits_data() {
        // In these rows the third entry is label=expected text; 0.001 and 100000000 give sqrt(1e-9
        // / 1e-4) = 0.00316 ohm, shown as 0,0032.
        static const char *rows[][3] = {
            {"frmrisonanza", "txtinduttanza=0.001;txtcapacità=100000000;cmdcalcola",
             "lbloutputreattanza=Reattanza XL=XC = 0,0032 Ohm "},
            {"frmrisonanza", "txtinduttanza=0.000001;txtcapacità=0.000001;cmdcalcola",
             "lbloutputmetri=Lunghezza d'onda in mt. : 0,0000019"},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }
};

TEST_MAIN(TestResonance)
#include "tst_resonance.moc"
