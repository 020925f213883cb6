// Voltage doubler: output from 1.41 x 2, capacitance from the rounded output,
// and the frequency taking part in the missing-data check.
#include "common/calc/faults.h"
#include "extremerows.h"
#include "levels/calc/voltagedoubler.h"
#include "levels/voltagedoubler.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestVoltageDoubler : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Worked out: Vdc = Vac x 1.41 x 2 to 1 decimal; C = (40000 / f) / (Vdc / mA)
    // microfarads, from the rounded Vdc.
    void arithmetic_data() {
        QTest::addColumn<double>("vac");
        QTest::addColumn<double>("ma");
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("volts");
        QTest::addColumn<double>("microfarads");
        // clang-format off
        QTest::newRow("230 V, 100 mA") << 230.0 << 100.0 << 50.0 << 648.6 << 123.34258402713537;
        QTest::newRow("from the rounded output") << 12.0 << 1000.0 << 50.0 << 33.8 << 23668.639053254438;
        QTest::newRow("below a microfarad") << 1000.0 << 0.1 << 50.0 << 2820.0 << 0.028368794326241135;
        QTest::newRow("60 Hz") << 6.3 << 50.0 << 60.0 << 17.8 << 1872.6591760299625;
        // clang-format on
    }
    void arithmetic() {
        QFETCH(double, vac);
        QFETCH(double, ma);
        QFETCH(double, hz);
        const DoublerResult r = voltageDoubler(vac, ma, hz);
        QCOMPARE(r.verdict, Verdict::Computed);
        QTEST(r.volts, "volts");
        QTEST(r.microfarads, "microfarads");
    }

    void arithmeticRefusals() {
        QCOMPARE(voltageDoubler(230, 100, 0).verdict, Verdict::MissingData);
        QCOMPARE(voltageDoubler(230, 100, 0).missing, DoublerResult::Frequency);
        QCOMPARE(voltageDoubler(-230, -100, 50).verdict, Verdict::MissingData);
        QCOMPARE(voltageDoubler(-230, -100, 0).missing, DoublerResult::Voltage);
        // An output of a microvolt or two is a reading like any other: its
        // first two digits, and the capacitance follows from them.
        const DoublerResult tiny = voltageDoubler(0.000001, 100, 50);
        QCOMPARE(tiny.volts, 0.0000028);
        QCOMPARE(tiny.microfarads, 800 / (0.0000028 / 100));
    }

    void window_data() {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("ma");
        QTest::addColumn<QString>("hz");
        QTest::addColumn<QString>("vdc");
        QTest::addColumn<QString>("cap");
        QTest::newRow("230 V, 100 mA") << "230"
                                       << "100"
                                       << "50"
                                       << "648,6"
                                       << "123,3 microFARAD";
        QTest::newRow("from the rounded output") << "12"
                                                 << "1000"
                                                 << "50"
                                                 << "33,8"
                                                 << "23.668,6 microFARAD";
        QTest::newRow("nanofarads") << "1000"
                                    << "0.1"
                                    << "50"
                                    << "2.820,0"
                                    << "28,369 nanoFARAD";
        QTest::newRow("60 Hz") << "6.3"
                               << "50"
                               << "60"
                               << "17,8"
                               << "1.872,7 microFARAD";
        // Below a tenth of a volt the output keeps its first two digits, and
        // the capacitance follows from them.
        QTest::newRow("ten millivolts") << "0.01"
                                        << "100"
                                        << "50"
                                        << "0,028"
                                        << "2.857.142,9 microFARAD";
    }
    void window() {
        QFETCH(QString, volts);
        QFETCH(QString, ma);
        QFETCH(QString, hz);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmduplicatori");
        QCOMPARE(field(w, "txtfrequenza")->text(), QString("50"));
        type(w, "txtvolt", volts);
        type(w, "txtassorbimento", ma);
        type(w, "txtfrequenza", hz);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QFETCH(QString, vdc);
        QFETCH(QString, cap);
        QCOMPARE(labelText(w, "lblvcc"), "LA TENSIONE CONTINUA E' " + vdc + " VOLT A VUOTO");
        QCOMPARE(labelText(w, "lblcap"), "LA CAPACITA' MINIMA E' " + cap);
    }

    // Every joint of three leads in the two drawings has its dot, so that a
    // joint cannot be taken for two leads that only touch.
    void jointsHaveDots_data() {
        QTest::addColumn<QPoint>("joint");
        QTest::newRow("grounded: clamp diode to the series capacitor") << QPoint(2040, 1560);
        QTest::newRow("grounded: output capacitor to the positive") << QPoint(3480, 1560);
        QTest::newRow("grounded: clamp diode to the lower line") << QPoint(2040, 2760);
        QTest::newRow("grounded: output capacitor to the lower line") << QPoint(3480, 2760);
        QTest::newRow("floating: the diodes to the AC input") << QPoint(6000, 2340);
        QTest::newRow("floating: upper capacitor to the positive") << QPoint(8160, 1320);
        QTest::newRow("floating: the capacitors' midpoint") << QPoint(8160, 2340);
        QTest::newRow("floating: lower capacitor to the negative") << QPoint(8160, 3360);
        QTest::newRow("grounded: the ground's lead to the lower line") << QPoint(2760, 2760);
        QTest::newRow("floating: the ground's lead to the midpoint's wire") << QPoint(7800, 2340);
    }
    void jointsHaveDots() {
        QFETCH(QPoint, joint);
        auto *w = openForm<Form>("frmduplicatori");
        const QImage ink = screen::drawingsAlone(w);
        QVERIFY(screen::dotted(ink, joint));
    }

    // Each ground symbol hangs from its wire on a lead of its own, its
    // widest bar below the wire, not lying along it.
    void groundsHangOnLeads_data() {
        QTest::addColumn<QPoint>("joint");
        QTest::newRow("grounded") << QPoint(2760, 2760);
        QTest::newRow("floating") << QPoint(7800, 2340);
    }
    void groundsHangOnLeads() {
        QFETCH(QPoint, joint);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmduplicatori"));
        const int x = joint.x(), y = joint.y();
        QVERIFY(screen::inked(ink, x, y + 90));
        QVERIFY(!screen::inked(ink, x - 150, y + 90) && !screen::inked(ink, x + 150, y + 90));
        QVERIFY(screen::inked(ink, x - 150, y + 180) && screen::inked(ink, x + 150, y + 180));
    }

    // After 230 V at 100 mA: missing data puts the cursor in the voltage
    // field; the results stay.
    void refusals_data() {
        const char *kept = "lblvcc=LA TENSIONE CONTINUA E' 648,6 VOLT A VUOTO|"
                           "lblcap=LA CAPACITA' MINIMA E' 123,3 microFARAD";
        // clang-format off
        refusalRows({
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=;txtassorbimento=100;txtfrequenza=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtvolt", kept},
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=230;txtassorbimento=-100;txtfrequenza=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtvolt", kept},
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=-230;txtassorbimento=-100;txtfrequenza=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtvolt", kept},
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=230;txtassorbimento=100;txtfrequenza=-50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            // Only the frequency is missing: the cursor goes where it is typed.
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=230;txtassorbimento=100;txtfrequenza=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=230;txtassorbimento=100;txtfrequenza=0;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            // Both: the first of them.
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=;txtassorbimento=100;txtfrequenza=0;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtvolt", kept},
            // An output of next to no volts, and the capacitance it would ask
            // for, cannot be shown.
            {"frmduplicatori", "txtvolt=230;txtassorbimento=100;cmdcalcola;"
                               "txtvolt=1e-300;txtassorbimento=100;txtfrequenza=50;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtvolt", kept},
        });
        // clang-format on
    }
    void refusals() { checkRefusal(); }

    // Hertz typed as megahertz and a load of next to nothing: a capacitance of 0,000 nF is none.
    void slipsShowNoZero_data() {
        const char *rows[][3] = {
            {"frmduplicatori", "txtvolt=1000;txtassorbimento=0.0000000001;txtfrequenza=1000000;cmdcalcola",
             ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestVoltageDoubler)
#include "tst_voltagedoubler.moc"
