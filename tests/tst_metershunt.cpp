// Meter shunt and voltmeter multiplier: their different substitutions of a
// small factor, the rounding through the mask, and the silent negative product.
#include "common/calc/faults.h"
#include "extremerows.h"
#include "levels/calc/metershunt.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestMeterShunt : public WindowTestCase {
    Q_OBJECT

  private slots:
    void resistors_data() {
        QTest::addColumn<bool>("shunt");
        QTest::addColumn<double>("rm");
        QTest::addColumn<double>("n");
        QTest::addColumn<float>("ohms");
        QTest::newRow("shunt 100, 10") << true << 100.0 << 10.0 << 11.11f;
        QTest::newRow("shunt n 1 becomes 1.1") << true << 50.0 << 1.0 << 500.0f;
        QTest::newRow("shunt n 0.5 becomes 1.1") << true << 1000.0 << 0.5 << 10000.0f;
        QTest::newRow("shunt grouped mask reads back") << true << 2000.0 << 2.0 << 2000.0f;
        // A 1 mA movement of 50 or 100 ohm extended to tens of amperes: below
        // the mask's last decimal the shunt keeps its first two digits.
        QTest::newRow("shunt 50 ohm, 1 mA to 20 A") << true << 50.0 << 20000.0 << 0.0025f;
        QTest::newRow("shunt 50 ohm, 1 mA to 10 A") << true << 50.0 << 10000.0 << 0.005f;
        QTest::newRow("shunt 100 ohm, 1 mA to 30 A") << true << 100.0 << 30000.0 << 0.0033f;
        // Just above the last decimal the mask would keep one digit, 33 % low
        // or 20 % high: the shunt keeps two.
        QTest::newRow("shunt 100 ohm, 6712 times") << true << 100.0 << 6712.0 << 0.015f;
        QTest::newRow("shunt 100 ohm, 4000 times") << true << 100.0 << 4000.0 << 0.025f;
        QTest::newRow("multiplier 2000, 10") << false << 2000.0 << 10.0 << 18000.0f;
        QTest::newRow("multiplier n 1") << false << 2000.0 << 1.0 << 0.0f;
        QTest::newRow("multiplier n 0.5 becomes 1") << false << 2000.0 << 0.5 << 0.0f;
        QTest::newRow("multiplier 1500, 2.5") << false << 1500.0 << 2.5 << 2250.0f;
    }
    void resistors() {
        QFETCH(bool, shunt);
        QFETCH(double, rm);
        QFETCH(double, n);
        QFETCH(float, ohms);
        const MeterResistorResult r = shunt ? ammeterShunt(rm, n) : voltmeterMultiplier(rm, n);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.ohms, ohms);
    }

    // Any negative value stops without a word, however many there are.
    void refusals_data() {
        QTest::addColumn<double>("rm");
        QTest::addColumn<double>("n");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no resistance") << 0.0 << 10.0 << int(Verdict::MissingData);
        QTest::newRow("no factor") << 100.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("negative factor") << 100.0 << -10.0 << int(Verdict::Silent);
        QTest::newRow("negative resistance") << -100.0 << 10.0 << int(Verdict::Silent);
        QTest::newRow("two negatives") << -50.0 << -2.0 << int(Verdict::Silent);
        QTest::newRow("negative and empty") << -50.0 << 0.0 << int(Verdict::MissingData);
    }
    void refusals() {
        QFETCH(double, rm);
        QFETCH(double, n);
        QFETCH(int, verdict);
        QCOMPARE(int(ammeterShunt(rm, n).verdict), verdict);
        QCOMPARE(int(voltmeterMultiplier(rm, n).verdict), verdict);
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("calcola");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shunt") << "frmshunt"
                               << "cmdcalcola"
                               << "lblRS"
                               << "resistenza SHUNT in Ohm  =  11,11";
        QTest::newRow("multiplier") << "frmvoltmetro"
                                    << "cdmcalcola"
                                    << "lbloutput"
                                    << "resistenza in Ohm da inserire in serie allo strumento =  900";
    }
    void windows() {
        QFETCH(QString, window);
        QFETCH(QString, calcola);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        Forms::open(window, Mode::Modeless);
        QWidget *w = FormRegistry::instance().openInstance(window);
        QCOMPARE(w->focusWidget(), field(w, "txtRM"));
        type(w, "txtRM", "100");
        type(w, "txtnr", "10");
        click(w, calcola);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, result), shown);

        // A negative value does nothing at all, two of them neither; a zero one asks for the data.
        type(w, "txtnr", "-10");
        click(w, calcola);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, result), shown);
        type(w, "txtRM", "-100");
        click(w, calcola);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, result), shown);
        type(w, "txtRM", "100");
        type(w, "txtnr", "");
        button(w, "cmdesci")->setFocus();
        click(w, calcola);
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtRM"));
        QCOMPARE(labelText(w, result), shown);
        QVERIFY(labelText(w, "Label1")
                    .endsWith(QString("portata di \" n \" volte") + (window == "frmshunt" ? "." : " .")));
    }

    void hugeShuntRefused() { QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ammeterShunt(1e300, 1.0)); }

    // Shunts for ammeters of tens of amperes: computed with no message, shown
    // by their first two digits, never 0 and never rounded to one digit.
    void smallShunts_data() {
        const char *rows[][3] = {
            {"frmshunt", "txtRM=50;txtnr=20000;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,0025"},
            {"frmshunt", "txtRM=50;txtnr=10000;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,0050"},
            {"frmshunt", "txtRM=100;txtnr=30000;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,0033"},
            {"frmshunt", "txtRM=0.001;txtnr=10;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,00011"},
            {"frmshunt", "txtRM=100;txtnr=6712;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,015"},
            {"frmshunt", "txtRM=100;txtnr=4000;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,025"},
            // 0,050003: the second digit stays, though it is 0.
            {"frmshunt", "txtRM=1000;txtnr=20000;cmdcalcola", "lblRS=resistenza SHUNT in Ohm  =  0,050"},
        };
        extremeRows(rows);
    }
    void smallShunts() { checkExtremeRow(); }

    // A shunt below any real part, and a range not extended at all: no resistor to fit.
    void slipsShowNoZero_data() {
        const char *rows[][3] = {
            {"frmshunt", "txtRM=0.0000000001;txtnr=10;cmdcalcola", ""},
            {"frmvoltmetro", "txtRM=2000;txtnr=1;cdmcalcola", ""},
            {"frmvoltmetro", "txtRM=2000;txtnr=0.5;cdmcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // The factor is what makes the multiplier impossible: the cursor goes there.
    void multiplierCursor_data() {
        refusalRows({
            {"frmvoltmetro", "txtRM=2000;txtnr=10;cdmcalcola;txtnr=1;cdmcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtnr",
             "lbloutput=resistenza in Ohm da inserire in serie allo strumento =  18000"},
        });
    }
    void multiplierCursor() { checkRefusal(); }
};

TEST_MAIN(TestMeterShunt)
#include "tst_metershunt.moc"
