// The zener dropping-resistor calculator: arithmetic, refusals and the window.
#include "extremerows.h"
#include "levels/calc/zener.h"
#include "levels/zener.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestZener : public WindowTestCase {
    Q_OBJECT

  private slots:
    void resistor_data() {
        QTest::addColumn<double>("vcc");
        QTest::addColumn<double>("vz");
        QTest::addColumn<double>("ma");
        QTest::addColumn<int>("iz");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<float>("watts");
        QTest::newRow("12 V to 5.1 V, 1/2 watt") << 12.0 << 5.1 << 10.0 << 20 << 230.0 << 0.207f;
        QTest::newRow("13.8 V to 6.2 V, 2 watt") << 13.8 << 6.2 << 100.0 << 40 << 54.0 << 1.064f;
        QTest::newRow("15 V to 9.1 V, 1 watt") << 15.0 << 9.1 << 25.0 << 30 << 107.0 << 0.3245f;
        QTest::newRow("half to even") << 5.3125 << 5.0 << 5.0 << 20 << 12.0 << 0.0078125f;
        QTest::newRow("equal voltages") << 12.0 << 12.0 << 10.0 << 20 << 0.0 << 0.0f;
        // Below one ohm the first two digits, not 0 or 1.
        QTest::newRow("a drop of 10 mV") << 5.01 << 5.0 << 10.0 << 20 << 0.33 << 0.0003f;
        QTest::newRow("a drop of 20 mV at 2 watt") << 5.12 << 5.1 << 1.0 << 40 << 0.49 << 0.00082f;
    }
    void resistor() {
        QFETCH(double, vcc);
        QFETCH(double, vz);
        QFETCH(double, ma);
        QFETCH(int, iz);
        QFETCH(double, ohms);
        QFETCH(float, watts);
        const ZenerResult r = zenerDroppingResistor(vcc, vz, ma, iz);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.ohms, ohms);
        QCOMPARE(r.watts, watts);
    }

    void refusals_data() {
        QTest::addColumn<double>("vcc");
        QTest::addColumn<double>("vz");
        QTest::addColumn<double>("ma");
        QTest::addColumn<int>("verdict");
        QTest::newRow("zener above supply") << 5.0 << 12.0 << 10.0 << int(Verdict::Inverted);
        QTest::newRow("empty supply with zener") << 0.0 << 5.0 << 10.0 << int(Verdict::Inverted);
        QTest::newRow("all empty") << 0.0 << 0.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("negative current") << 12.0 << 5.0 << -10.0 << int(Verdict::Silent);
        QTest::newRow("beyond 32767 ohm") << 1000.0 << 5.0 << 10.0 << int(Verdict::TooLarge);
        // Each negative value stops the window on its own: two never make a positive product.
        QTest::newRow("negative zener and current") << 12.0 << -5.0 << -10.0 << int(Verdict::Silent);
        QTest::newRow("currents cancel") << 12.0 << -5.0 << -20.0 << int(Verdict::Silent);
        QTest::newRow("all three negative") << -5.0 << -12.0 << -10.0 << int(Verdict::Silent);
        QTest::newRow("negative zener alone") << 12.0 << -5.0 << 10.0 << int(Verdict::Silent);
        // The voltages are compared before the signs are looked at.
        QTest::newRow("negative supply") << -12.0 << -5.0 << -10.0 << int(Verdict::Inverted);
        QTest::newRow("zero current among negatives") << -5.0 << -12.0 << 0.0 << int(Verdict::MissingData);
    }
    void refusals() {
        QFETCH(double, vcc);
        QFETCH(double, vz);
        QFETCH(double, ma);
        QFETCH(int, verdict);
        QCOMPARE(int(zenerDroppingResistor(vcc, vz, ma, 20).verdict), verdict);
    }

    void windowShowsResults() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmreszener");
        // The opening focus chooses "Zener da 1/2 watt": 20 mA before any click.
        QVERIFY(w->findChild<QRadioButton *>("Option1_0")->isChecked());
        QCOMPARE(FormRegistry::instance().state<frmreszener>("frmreszener").iz, int16_t(20));
        type(w, "txtvcc", "12");
        type(w, "txtvz", "5.1");
        type(w, "txtma", "10");
        w->findChild<QPushButton *>("cmdcalcola")->click();
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblohmlunga"), QString("Valore della resistenza = Ohm 230"));
        QCOMPARE(labelText(w, "lblwatt"), QString("Dissipazione in Watt = 0,207"));
        QCOMPARE(labelText(w, "lblvcc"), QString("12 V"));
        QCOMPARE(labelText(w, "lblohm"), QString("230 ohm"));
        QCOMPARE(labelText(w, "lblvz"), QString("5,1 V"));

        // Another option keeps the results until the next computation.
        w->findChild<QRadioButton *>("Option1_2")->click();
        QCOMPARE(labelText(w, "lblohmlunga"), QString("Valore della resistenza = Ohm 230"));
        w->findChild<QPushButton *>("cmdcalcola")->click();
        QCOMPARE(labelText(w, "lblohmlunga"), QString("Valore della resistenza = Ohm 138"));
    }

    // After 12 V to 5.1 V at 10 mA: a refusal puts the cursor in the supply
    // field, a negative value stops without a word, and the results stay.
    void windowRefusesAndKeepsResults_data() {
        const char *kept =
            "lblohmlunga=Valore della resistenza = Ohm 230|lblwatt=Dissipazione in Watt = 0,207";
        const QByteArray tooLarge = frmreszener::tooLargeMessage.toUtf8();
        // clang-format off
        refusalRows({
            {"frmreszener", "txtvcc=12;txtvz=5.1;txtma=10;cmdcalcola;"
                            "txtvcc=;txtvz=5;txtma=10;cmdcalcola",
             "VALORI DI TENSIONE ERRATI", "MESSAGGIO DI ERRORE", "txtvcc", kept},
            {"frmreszener", "txtvcc=12;txtvz=5.1;txtma=10;cmdcalcola;"
                            "txtvcc=;txtvz=;txtma=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtvcc", kept},
            {"frmreszener", "txtvcc=12;txtvz=5.1;txtma=10;cmdcalcola;"
                            "txtvcc=1000;txtvz=5;txtma=10;cmdcalcola",
             tooLarge.constData(), "MESSAGGIO DI ERRORE", "txtvcc", kept},
            // Negative values stop the window without a word.
            {"frmreszener", "txtvcc=12;txtvz=5.1;txtma=10;cmdcalcola;"
                            "txtvcc=12;txtvz=-5;txtma=-20;cmdcalcola",
             "", "", "", kept},
            {"frmreszener", "txtvcc=12;txtvz=5.1;txtma=10;cmdcalcola;"
                            "txtvcc=12;txtvz=5;txtma=-10;cmdcalcola",
             "", "", "", kept},
        });
        // clang-format on
    }
    void windowRefusesAndKeepsResults() { checkRefusal(); }

    void reopeningShowsDesignAndChoosesFirstOption() {
        auto *w = openForm<Form>("frmreszener");
        w->findChild<QRadioButton *>("Option1_2")->click();
        type(w, "txtvcc", "12");
        closeForm(w);
        QCOMPARE(FormRegistry::instance().state<frmreszener>("frmreszener").iz, int16_t(40));
        w = openForm<Form>("frmreszener");
        QCOMPARE(w->findChild<QLineEdit *>("txtvcc")->text(), QString());
        QVERIFY(w->findChild<QRadioButton *>("Option1_0")->isChecked());
        QCOMPARE(FormRegistry::instance().state<frmreszener>("frmreszener").iz, int16_t(20));
    }

    void commaReadsAsDecimalSeparator() {
        auto *w = openForm<Form>("frmreszener");
        type(w, "txtvcc", "12,5");
        type(w, "txtvz", "5.1");
        type(w, "txtma", "10");
        w->findChild<QPushButton *>("cmdcalcola")->click();
        QCOMPARE(labelText(w, "lblvcc"), QString("12,5 V"));
    }

    // A supply a few millivolts above the zener voltage needs less than an
    // ohm: shown by its first two digits, in both places; a millivolt of drop
    // dissipates microwatts, in decimals and never in exponent form.
    void smallResistor_data() {
        const char *rows[][3] = {
            {"frmreszener", "txtvcc=5.001;txtvz=5;txtma=1;cmdcalcola",
             "lblwatt=Dissipazione in Watt = 0,000021"},
            {"frmreszener", "txtvcc=5.01;txtvz=5;txtma=10;cmdcalcola",
             "lblohmlunga=Valore della resistenza = Ohm 0,33"},
            {"frmreszener", "txtvcc=5.01;txtvz=5;txtma=10;cmdcalcola", "lblohm=0,33 ohm"},
            {"frmreszener", "txtvcc=5;txtvz=4.9999;txtma=10;cmdcalcola", "lblohm=0,0033 ohm"},
        };
        extremeRows(rows);
    }
    void smallResistor() { checkExtremeRow(); }

    // A supply equal to the zener voltage, or a hair above it beyond any real
    // part, leaves no resistor to fit.
    void slipsShowNoZero_data() {
        const char *rows[][3] = {
            {"frmreszener", "txtvcc=12;txtvz=12;txtma=10;cmdcalcola", ""},
            {"frmreszener", "txtvcc=5;txtvz=4.99999999999;txtma=10;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestZener)
#include "tst_zener.moc"
