// Signals on the air: S-meter scales, radiated power after the line, field
// strength between antennas, line-of-sight range and path attenuation.
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "levels/calc/fieldstrength.h"
#include "levels/calc/lineofsight.h"
#include "levels/calc/radiatedpower.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Each private slot is one QtTest test. A slot whose name ends in _data fills rows for the slot of
// the same name without the suffix. That slot reads the current row through QFETCH and checks each
// result against the column of the same name with QTEST.
class TestSignals : public WindowTestCase {
    Q_OBJECT

  private slots:
    void sMeterPagesShowTheirTextsWhateverTheLocale() {
        // The default locale is set to US English, which writes decimals with a point, yet the
        // expected texts below carry commas. The checks therefore pass only if the S-meter pages
        // do not take their number format from the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        struct Cell {
            const char *window, *label, *text;
        };
        // Each cell names a window, a label in it and the exact text that label must show; cells
        // of the same window follow one another.
        const Cell cells[] = {
            {"frmsmeterhf", "Label1", "S METER"},    {"frmsmeterhf", "Label10", "9"},
            {"frmsmeterhf", "Label24", "50"},        {"frmsmeterhf", "Label45", "- 73"},
            {"frmsmeterhf", "Label49", "- 33"},      {"frmsmeterhf", "Label35", "0,0007943"},
            {"frmsmeterhf", "Label50", "0,0031622"}, {"frmsmeterhf", "Label56", "501,00"},
            {"frmsmetervhf", "Label24", "5,0"},      {"frmsmetervhf", "Label45", "- 93"},
            {"frmsmetervhf", "Label49", "- 53"},     {"frmsmetervhf", "Label29", "femtoWatt"},
            {"frmsmetervhf", "Label14", "9 + 40"},   {"frmsmetervhf", "Label56", "5010000"},
        };
        // Forms::open is called for every cell, so a window already opened by an earlier cell is
        // asked to open again before its label is read through the registry.
        for (const Cell &c : cells) {
            Forms::open(c.window, Mode::Modeless);
            QCOMPARE(labelText(FormRegistry::instance().openInstance(c.window), c.label), QString(c.text));
        }
        auto *hf = FormRegistry::instance().openInstance("frmsmeterhf");
        // Only part of the note is matched, so the rest of its text may change without breaking
        // the check.
        QVERIFY(labelText(hf, "lblnota1").contains("AD \"S9\"  DOVEVA"));
        // The label must not exist in the window at all, not merely be hidden.
        QVERIFY(!hf->findChild<QLabel *>("Label57"));
        // Pressing the exit button must close the page fully enough that the registry no longer
        // returns an open instance under its name.
        click(hf, "cmdesci");
        QVERIFY(!FormRegistry::instance().openInstance("frmsmeterhf"));
    }

    // --- radiated power ---

    // The attenuation table's rows, a band holding its upper limit.
    void coaxLosses_data() {
        // The cable is stored as an int and cast back to Coax in the test slot. The other columns
        // keep the types coaxLoss returns, so QTEST compares the double and the float with Qt's
        // fuzzy comparison.
        QTest::addColumn<int>("cable");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<bool>("inTable");
        QTest::addColumn<double>("dbPer100m");
        QTest::addColumn<float>("perConnector");
        // clang-format off
        QTest::newRow("RG 58 at 145 MHz") << int(Coax::Rg58) << 145.0 << true << 24.3 << 0.2f;
        // 10 MHz and 10.01 MHz sit on either side of a band edge. The first still reads 4.59 dB
        // per 100 m and the second already 10.8, so a comparison of the wrong strictness shows at
        // once.
        QTest::newRow("RG 58 at 10 MHz") << int(Coax::Rg58) << 10.0 << true << 4.59 << 0.1f;
        QTest::newRow("RG 58 at 10.01 MHz") << int(Coax::Rg58) << 10.01 << true << 10.8 << 0.1f;
        QTest::newRow("RG 8 at 28 MHz") << int(Coax::Rg8) << 28.0 << true << 4.27 << 0.1f;
        QTest::newRow("TV 6.8 mm at 400 MHz") << int(Coax::Tv68mm) << 400.0 << true << 15.0 << 0.3f;
        QTest::newRow("RG 217 at 3000 MHz") << int(Coax::Rg217) << 3000.0 << true << 40.7 << 0.4f;
        QTest::newRow("RG 62 at 1000 MHz") << int(Coax::Rg62) << 1000.0 << true << 28.5 << 0.3f;
        // Past the table's last frequency the lookup reports inTable false, with zero loss per 100
        // m and per connector.
        QTest::newRow("above the table") << int(Coax::Rg58) << 3000.5 << false << 0.0 << 0.0f;
        // clang-format on
    }
    void coaxLosses() {
        QFETCH(int, cable);
        QFETCH(double, mhz);
        const CoaxLoss c = coaxLoss(Coax(cable), mhz);
        QTEST(c.inTable, "inTable");
        QTEST(c.dbPer100m, "dbPer100m");
        QTEST(c.perConnector, "perConnector");
    }

    // Each row gives the cable as an int index, the frequency in MHz, the transmitter watts, the
    // line length in metres, the connector count and the antenna gain in dB. It expects the total
    // loss and the radiated power as the strings shown.
    void radiatedPower_data() {
        QTest::addColumn<int>("cable");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("connectors");
        QTest::addColumn<double>("gain");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("erp");
        // clang-format off
        QTest::newRow("RG 58 at 145 MHz") << 0 << 145.0 << 100.0 << 20.0 << 2.0 << 2.14 << "5,26" << "48,75";
        // 10 m of RG 217 at 3000 MHz loses 40.7 × 0.1 + 2 × 0.4 = 4.87 dB. 10 W less that, with 10
        // dB of gain, leaves 32.58 W.
        QTest::newRow("RG 217 at 3000 MHz") << 3 << 3000.0 << 10.0 << 10.0 << 2.0 << 10.0 << "4,87" << "32,58";
        // The rows at 10 MHz and at 10.01 MHz differ only in the band. The loss is 4.59 × 0.1 +
        // 0.1 = 0.56 dB against 10.8 × 0.1 + 0.1 = 1.18 dB, giving 175,43 W against 152,05 W after
        // 3 dB of gain.
        QTest::newRow("RG 58 at the band's top") << 0 << 10.0 << 100.0 << 10.0 << 1.0 << 3.0 << "0,56" << "175,43";
        QTest::newRow("RG 58 just above it") << 0 << 10.01 << 100.0 << 10.0 << 1.0 << 3.0 << "1,18" << "152,05";
        // With no connectors the loss is just the cable's 4.27 dB per 100 m over 100 m. The next
        // row's −3 dB of gain then roughly halves 37,41 W to 18,75 W, and the QRP row's 0.5 W less
        // 36.2 dB leaves 0,00012 W.
        QTest::newRow("gain of 0 dB") << 1 << 28.0 << 100.0 << 100.0 << 0.0 << 0.0 << "4,27" << "37,41";
        QTest::newRow("negative gain") << 1 << 28.0 << 100.0 << 100.0 << 0.0 << -3.0 << "4,27" << "18,75";
        // Half a watt through 20 m of RG 58 at 1296 MHz: below the last decimal the first two digits.
        QTest::newRow("QRP at 1296 MHz") << 0 << 1296.0 << 0.5 << 20.0 << 2.0 << 0.0 << "36,2" << "0,00012";
        // clang-format on
    }
    void radiatedPower() {
        QFETCH(int, cable);
        QFETCH(double, mhz);
        QFETCH(double, watts);
        QFETCH(double, metres);
        QFETCH(double, connectors);
        QFETCH(double, gain);
        // The global radiatedPower is called with :: because this test slot has the same name.
        const RadiatedPower r = ::radiatedPower(Coax(cable), mhz, watts, metres, connectors, gain);
        // Every row is a valid input, so the verdict must be Computed before the figures mean
        // anything.
        QCOMPARE(r.verdict, Verdict::Computed);
        // The loss goes through the "#0.##" mask and the power through plainTextSingle. The rows
        // therefore check the strings a window would show, with comma decimals, rather than raw
        // doubles.
        QTEST(formatMask(r.totalLossDb, "#0.##"), "loss");
        QTEST(plainTextSingle(r.watts), "erp");
    }

    void radiatedPowerWindowOpensOnTheFirstCable() {
        // A freshly opened frmERP must start with the first cable option, Option1_0, selected.
        auto *w = openForm<Form>("frmERP");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
    }

    // After a long lossy line the power lies far below the last decimal, and
    // a metre or less of good cable loses less than a hundredth of a dB: each
    // shows its first two digits, however far down.
    void radiatedPowerBelowTheLastDecimal_data() {
        // Each row names the window, its ';'-separated steps (name=value fills a field, a bare
        // name presses or selects a control) and the label=text expected afterwards. The first row
        // is the QRP case of radiatedPower_data with 3 dB of gain: 0,00012 W doubled to 0,00024 W.
        const char *rows[][3] = {
            {"frmERP", "txtfrequenza=1296;txtW=0.5;txtlunghezza=20;txtnr=2;txtguadagno=3;cmdcalcola",
             "lblerp=POTENZA IRRADIATA  0,00024 Watt"},
            {"frmERP",
             "Option1_0;txtfrequenza=2400;txtW=5;txtlunghezza=50;txtnr=2;txtguadagno=2.15;cmdcalcola",
             "lblerp=POTENZA IRRADIATA  0,0000000096 Watt"},
            {"frmERP", "Option1_1;txtfrequenza=7;txtW=100;txtlunghezza=1;txtnr=0;txtguadagno=2.15;cmdcalcola",
             "lblpt=PERDITA TOT. DELLA LINEA  0,018 dB"},
            {"frmERP",
             "Option1_3;txtfrequenza=7;txtW=100;txtlunghezza=0.3;txtnr=0;txtguadagno=2.15;cmdcalcola",
             "lblpt=PERDITA TOT. DELLA LINEA  0,0041 dB"},
        };
        extremeRows(rows);
    }
    // The check takes everything it needs from the current row, so the slot holds no code of its
    // own.
    void radiatedPowerBelowTheLastDecimal() { checkExtremeRow(); }

    // After RG 58 at 145 MHz: a refusal puts the cursor in the frequency
    // field and keeps the results.
    void radiatedPowerWindowRefuses_data() {
        // Each refusal row first makes the good 145 MHz calculation of radiatedPower_data, then
        // the faulty one. The columns after the steps are the alert text, the alert title, the
        // field that gets the cursor, and kept: the labels, separated by '|', that must still read
        // 48,75 W and 5,26 dB.
        const char *kept = "lblerp=POTENZA IRRADIATA  48,75 Watt|lblpt=PERDITA TOT. DELLA LINEA  5,26 dB";
        // clang-format off
        refusalRows({
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "txtfrequenza=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "txtlunghezza=-20;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "txtnr=-1;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            // Each negative value is missing data on its own: two never make a positive product.
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "txtfrequenza=-145;txtlunghezza=-20;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "txtfrequenza=3000.5;cmdcalcola",
             "FREQUENZA ECCESSIVA", "AVVERTIMENTO", "txtfrequenza", kept},
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "txtfrequenza=3300;cmdcalcola",
             "FREQUENZA ECCESSIVA", "AVVERTIMENTO", "txtfrequenza", kept},
            // Past some 600 m of RG 217 at 3000 MHz the power left is too
            // small to tell: never shown as 0, however much longer the line.
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "Option1_3;txtfrequenza=3000;txtW=10;txtnr=2;txtguadagno=10;txtlunghezza=600;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmERP", "txtfrequenza=145;txtW=100;txtlunghezza=20;txtnr=2;txtguadagno=2.14;cmdcalcola;"
                       "Option1_3;txtfrequenza=3000;txtW=10;txtnr=2;txtguadagno=10;txtlunghezza=1200;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
        });
        // clang-format on
    }
    // The rows above 3000 MHz meet the end of the coax table, as coaxLoss's inTable false does,
    // and get a warning title rather than an error title. 600 m of RG 217 at 3000 MHz loses about
    // 40.7 × 6 + 0.8 ≈ 245 dB, leaving some 3 × 10^-23 W even after 10 dB of gain.
    void radiatedPowerWindowRefuses() { checkRefusal(); }

    // --- field strength ---

    void fieldStrength_data() {
        // The gains gt and gr are plain ratios, not dB; the rows named for dipoles use 1.64.
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("gt");
        QTest::addColumn<double>("gr");
        QTest::addColumn<QString>("values"); // S, Pr, E, H, Vr with fixed decimals 5, 5, 3, 3, 3
        // clang-format off
        QTest::newRow("dipoles, 100 W, 10 km, 145 MHz")
            << 100.0 << 10.0 << 145.0 << 1.64 << 1.64 << "0,13057 0,07298 7,014 18,354 2,340";
        // At 7 MHz the longer wavelength gives the receiving dipole far more area. Pr is 12,5 here
        // against 0,073 at 145 MHz, though S is lower.
        QTest::newRow("dipoles, 1000 W, 50 km, 7 MHz")
            << 1000.0 << 50.0 << 7.0 << 1.64 << 1.64 << "0,05223 12,52607 4,436 11,608 30,651";
        // Raising gt from 1.64 to 10 multiplies S by 10 / 1.64 ≈ 6.1, so 0,13057 becomes 0,796.
        QTest::newRow("gains 10 and 5") << 100.0 << 10.0 << 145.0 << 10.0 << 5.0
                                        << "0,79618 1,35674 17,321 45,322 10,087";
        // Far from a small transmitter: below the last decimal the first two digits.
        QTest::newRow("dipoles, 5 W, 1000 km, 1296 MHz")
            << 5.0 << 1000.0 << 1296.0 << 1.64 << 1.64 << "0,00000065 0,0000000046 0,016 0,041 0,00059";
        // clang-format on
    }
    void fieldStrength() {
        QFETCH(double, watts);
        QFETCH(double, km);
        QFETCH(double, mhz);
        QFETCH(double, gt);
        QFETCH(double, gr);
        // Worked example, first row: S = 100 × 1.64 / (4π × 10000²) ≈ 1.3057 × 10^-7, shown in
        // microwatts per square metre as 0,13057. E = √(30 × 100 × 1.64) / 10000 ≈ 7.014 × 10^-3,
        // shown as 7,014. Pr = S × 1.64 × λ² / 4π with λ = 300/145 m gives 0,07298.
        const FieldStrength f = ::fieldStrength(watts, km, mhz, gt, gr);
        QCOMPARE(f.verdict, Verdict::Computed);
        // Each figure is formatted with the decimals its window uses: 5 for S and Pr, 3 for E, H
        // and Vr. The five are joined with single spaces to match the values column.
        const QStringList shown = {formatReading(f.density, 5), formatReading(f.received, 5),
                                   formatReading(f.electric, 3), formatReading(f.magnetic, 3),
                                   formatReading(f.voltage, 3)};
        QTEST(shown.join(' '), "values");
    }

    void fieldStrengthWindows() {
        // AlertRecorder collects the alerts raised while it lives, so the test can check both the
        // text of a refusal and that other steps raised none.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmsegnaligenerica");
        type(w, "txtwatt", "100");
        type(w, "txtdistanza", "10");
        type(w, "txtfrequenza", "145");
        type(w, "txtgt", "1.64");
        type(w, "txtgr", "1.64");
        click(w, "cmdcalcola");
        // The expected texts keep the labels' double spaces and trailing spaces exactly.
        QCOMPARE(labelText(w, "lblpr"), QString("DENSITA' DI POTENZA DELL' ONDA  :  0,13057  microWATT/mq "));
        // This window shows the received power to three decimals, 0,073, where fieldStrength_data
        // holds 0,07298. The voltage likewise reads 2,34 here and 2,340 in the dipole window
        // below.
        QCOMPARE(labelText(w, "lblpa"),
                 QString("POTENZA GENERATA NELL'ANTENNA RICEVENTE : 0,073 microWATT "));
        QCOMPARE(labelText(w, "lbltensione"), QString("TENSIONE NELL'ANTENNA RICEVENTE : 2,34 milliVOLT "));
        // A receiving gain of zero is refused as missing data, and the cursor goes to the watts
        // field, not to the gain that was zero.
        type(w, "txtgr", "0");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtwatt"));
        // A negative value stops without a word; two of them as well.
        alerts.clear();
        // Each negative entry, alone or paired, meets no alert at all. The last good calculation
        // still shows afterwards: the voltage label keeps the 2,34 of the first run.
        type(w, "txtgr", "-1");
        click(w, "cmdcalcola");
        type(w, "txtgt", "-1");
        click(w, "cmdcalcola");
        type(w, "txtwatt", "-100");
        type(w, "txtdistanza", "-10");
        type(w, "txtgr", "1.64");
        type(w, "txtgt", "1.64");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lbltensione"), QString("TENSIONE NELL'ANTENNA RICEVENTE : 2,34 milliVOLT "));

        // The dipole window has no gain fields. With the same 100 W, 10 km and 145 MHz it shows
        // the H and Vr of the 1.64-gain row of fieldStrength_data.
        w = openForm<Form>("frmsegnalidipolo");
        type(w, "txtwatt", "100");
        type(w, "txtdistanza", "10");
        type(w, "txtfrequenza", "145");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblcampoh"),
                 QString("INTENSITA' CAMPO MAGNETICO IN RICEZIONE : 18,354 microAMP/mt "));
        QCOMPARE(labelText(w, "lbltensione"), QString("TENSIONE NEL DIPOLO RICEVENTE : 2,340 milliVOLT "));

        // Far away the values keep their first two digits, whole on the screen (click looks).
        type(w, "txtwatt", "5");
        type(w, "txtdistanza", "1000");
        type(w, "txtfrequenza", "1296");
        // These inputs match the far row of fieldStrength_data, and the labels must show its small
        // values digit for digit rather than 0.
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblpa"),
                 QString("POTENZA GENERATA NEL DIPOLO RICEVENTE : 0,0000000046 microWATT "));
        QCOMPARE(labelText(w, "lbltensione"), QString("TENSIONE NEL DIPOLO RICEVENTE : 0,00059 milliVOLT "));
        // The same path in the generic window, with gains of 1.64, must give the same small
        // figures.
        w = openForm<Form>("frmsegnaligenerica");
        type(w, "txtwatt", "5");
        type(w, "txtdistanza", "1000");
        type(w, "txtfrequenza", "1296");
        type(w, "txtgt", "1.64");
        type(w, "txtgr", "1.64");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblpr"),
                 QString("DENSITA' DI POTENZA DELL' ONDA  :  0,00000065  microWATT/mq "));
        QCOMPARE(labelText(w, "lblpa"),
                 QString("POTENZA GENERATA NELL'ANTENNA RICEVENTE : 0,0000000046 microWATT "));
        // The recorder was cleared after the zero-gain refusal, so this proves that none of the
        // later steps, negatives included, raised an alert.
        QVERIFY(alerts.alerts.empty());
    }

    // The twins asked the same path between dipoles: every figure the same
    // number to the digits the coarser of the two shows, never 0, however
    // far below the last decimal; a microwave path of 1000 km shows
    // 0,000000000015 microwatt in both.
    void fieldStrengthTwinsAgree_data() {
        QTest::addColumn<QString>("watts");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<QString>("received");
        // An empty received column skips the exact check at the end, leaving only the agreement
        // between the two windows.
        QTest::newRow("100 W, 10 km, 145 MHz") << "100"
                                               << "10"
                                               << "145"
                                               << "";
        QTest::newRow("5 W, 1000 km, 1296 MHz") << "5"
                                                << "1000"
                                                << "1296"
                                                << "0,0000000046";
        // The last two rows push the received power to 12 and then 17 decimals below the point,
        // where a fixed number of decimals would show only zeros.
        QTest::newRow("1 W, 1000 km, 10000 MHz") << "1"
                                                 << "1000"
                                                 << "10000"
                                                 << "0,000000000015";
        QTest::newRow("0.1 W, 40000 km, 10000 MHz") << "0.1"
                                                    << "40000"
                                                    << "10000"
                                                    << "0,00000000000000096";
    }
    void fieldStrengthTwinsAgree() {
        QFETCH(QString, watts);
        QFETCH(QString, km);
        QFETCH(QString, mhz);
        QFETCH(QString, received);
        AlertRecorder alerts;
        const QStringList results = {"lblpr", "lblpa", "lblcampoe", "lblcampoh", "lbltensione"};
        QList<QStringList> shown;
        // The dipole window is read first, so shown[0] holds its figures and shown[1] those of the
        // generic window.
        for (const char *window : {"frmsegnalidipolo", "frmsegnaligenerica"}) {
            Form *w = reopen(window);
            QStringList steps = {"txtwatt=" + watts, "txtdistanza=" + km, "txtfrequenza=" + mhz};
            // The generic window gets dipole gains of 1.64, so both windows describe the same
            // path.
            if (QString(window) == "frmsegnaligenerica")
                steps << "txtgt=1.64"
                      << "txtgr=1.64";
            takeSteps(w, steps << "cmdcalcola");
            QStringList numbers;
            for (const QString &name : results) {
                // A label whose text is cut off on screen fails here, and the failure message
                // names the label.
                QVERIFY2(showsWhole(control<QLabel>(w, name)), qPrintable(name));
                // The number is the first word after the last ':'. From "TENSIONE NELL'ANTENNA
                // RICEVENTE : 2,34 milliVOLT " it takes "2,34".
                numbers << labelText(w, name).section(':', -1).trimmed().section(' ', 0, 0);
            }
            shown << numbers;
        }
        QVERIFY(alerts.alerts.empty());
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        for (int i = 0; i < results.size(); ++i) {
            const QString a = shown[0][i], b = shown[1][i];
            // The tolerance follows the coarser string. For "2,340" against "2,34" the comma
            // stands 4 and 3 places from the end; the smaller minus one gives 2 decimals, so the
            // figures may differ by up to 0.005.
            const int decimals = std::min(a.size() - a.indexOf(','), b.size() - b.indexOf(',')) - 1;
            // The Italian locale reads the comma as the decimal point.
            const double x = italian.toDouble(a), y = italian.toDouble(b);
            // Both figures must be above zero. The 1.0001 factor lets a difference of exactly half
            // a unit in the last decimal pass despite floating-point error.
            QVERIFY2(x > 0 && y > 0 && std::abs(x - y) <= 0.5 * std::pow(10.0, -decimals) * 1.0001,
                     qPrintable(results[i] + ": " + a + " against " + b));
        }
        // Index 1 is lblpa, the received power, which both windows must show exactly as the row
        // gives it.
        if (!received.isEmpty()) {
            QCOMPARE(shown[0][1], received);
            QCOMPARE(shown[1][1], received);
        }
    }

    // --- line of sight and path attenuation ---

    void lineOfSight_data() {
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<float>("km");
        // clang-format off
        QTest::newRow("100 m") << 100.0 << int(Verdict::Computed) << 41.0f;
        QTest::newRow("1 m") << 1.0 << int(Verdict::Computed) << 4.1f;
        // Below ten kilometres the first two digits, not 0 or 4.
        QTest::newRow("1 cm") << 0.01 << int(Verdict::Computed) << 0.41f;
        QTest::newRow("4 cm") << 0.04 << int(Verdict::Computed) << 0.82f;
        // 5000 m is the highest height computed; one metre more is TooLarge. A negative or zero
        // height is MissingData, and each of these three rows expects 0 km.
        QTest::newRow("5000 m") << 5000.0 << int(Verdict::Computed) << 292.0f;
        QTest::newRow("5001 m") << 5001.0 << int(Verdict::TooLarge) << 0.0f;
        QTest::newRow("negative") << -1.0 << int(Verdict::MissingData) << 0.0f;
        QTest::newRow("empty") << 0.0 << int(Verdict::MissingData) << 0.0f;
        // clang-format on
    }
    void lineOfSight() {
        QFETCH(double, metres);
        const LineOfSight r = lineOfSightRange(metres);
        // The verdict is compared as an int because the column stores it that way.
        QTEST(int(r.verdict), "verdict");
        QTEST(r.km, "km");
    }

    // A height the window cannot use empties the range quietly while the user
    // types: no range of an earlier height stays beside it.
    void lineOfSightWindowEmptiesQuietly() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmondadiretta");
        // Each unusable height is tried after 100 m has shown a range, so the label is seen to
        // empty from a filled state. The heights are an empty field, one above the 5000 m limit, a
        // negative one, and 1e400, beyond a double's range.
        for (const char *unusable : {"", "6000", "-1", "1e400"}) {
            type(w, "txtaltezza", "100");
            QCOMPARE(labelText(w, "lbldistanza"), QString("LA POSSIBILE DISTANZA E' DI KM: 41"));
            type(w, "txtaltezza", unusable);
            QCOMPARE(labelText(w, "lbldistanza"), QString());
        }
        // The range empties without any alert.
        QVERIFY(alerts.alerts.empty());
    }

    void pathAttenuation_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("db");
        // clang-format off
        QTest::newRow("1 km, 145 MHz") << 145.0 << 1.0 << 75.66;
        QTest::newRow("10 km, 145 MHz") << 145.0 << 10.0 << 95.66;
        QTest::newRow("1 km, 300 MHz") << 300.0 << 1.0 << 81.98;
        QTest::newRow("100 km, 435 MHz") << 435.0 << 100.0 << 125.21;
        QTest::newRow("50 km, 1296 MHz") << 1296.0 << 50.0 << 128.67;
        // clang-format on
    }
    void pathAttenuation() {
        QFETCH(double, mhz);
        QFETCH(double, km);
        const PathAttenuation p = ::pathAttenuation(mhz, km);
        QCOMPARE(p.verdict, Verdict::Computed);
        QTEST(p.db, "db");
    }

    // After 1 km at 145 MHz: the cursor goes to the field of the missing
    // value, and the result stays.
    void pathAttenuationWindow_data() {
        // Every refusal row starts from the 1 km, 145 MHz result, whose text must remain in
        // lblattenuazione. When both fields are wrong, the cursor goes to the frequency.
        const char *kept = "lblattenuazione=L'ATTENUAZIONE ALLA DISTANZA DI 1 KM \u00e8 75,66 dB";
        // clang-format off
        refusalRows({
            {"frmattenuazionetratta", "txtfrequenza=145;txtdistanza=1;cmdcalcola;"
                                      "txtfrequenza=;txtdistanza=1;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            {"frmattenuazionetratta", "txtfrequenza=145;txtdistanza=1;cmdcalcola;"
                                      "txtfrequenza=-145;txtdistanza=1;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            // An empty distance is missing, not one metre.
            {"frmattenuazionetratta", "txtfrequenza=145;txtdistanza=1;cmdcalcola;"
                                      "txtfrequenza=145;txtdistanza=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtdistanza", kept},
            {"frmattenuazionetratta", "txtfrequenza=145;txtdistanza=1;cmdcalcola;"
                                      "txtfrequenza=145;txtdistanza=-1;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtdistanza", kept},
            {"frmattenuazionetratta", "txtfrequenza=145;txtdistanza=1;cmdcalcola;"
                                      "txtfrequenza=-145;txtdistanza=-1;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
            // Far inside the first wavelength the formula would give a gain.
            {"frmattenuazionetratta", "txtfrequenza=145;txtdistanza=1;cmdcalcola;"
                                      "txtfrequenza=0.01;txtdistanza=0.1;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtfrequenza", kept},
        });
        // clang-format on
    }
    // From the 75,66 dB at 145 MHz and 1 km, dropping to 0.01 MHz takes off 20·log10(14500) ≈ 83.2
    // dB, and 0.1 km takes off another 20 dB. That leaves about −27.6 dB, the gain that row
    // refuses.
    void pathAttenuationWindow() { checkRefusal(); }

    // A path of a few tens of metres at 1 MHz loses less than a hundredth of
    // a dB: its first two digits, not 0,04.
    void pathAttenuationBelowTheLastDecimal_data() {
        // The distance is echoed as typed, 0,024 KM, and the loss by its first two significant
        // digits.
        const char *rows[][3] = {
            {"frmattenuazionetratta", "txtfrequenza=1;txtdistanza=0.024;cmdcalcola",
             "lblattenuazione=L'ATTENUAZIONE ALLA DISTANZA DI 0,024 KM \u00e8 0,042 dB"},
        };
        extremeRows(rows);
    }
    void pathAttenuationBelowTheLastDecimal() { checkExtremeRow(); }

    // A height typed in kilometres, not metres: less than a kilometre of
    // range, shown by its first two digits.
    void lowAntennaRange_data() {
        // These heights give the 1 cm and 4 cm ranges of lineOfSight_data, 0,41 and 0,82 km,
        // through the window.
        const char *rows[][3] = {
            {"frmondadiretta", "txtaltezza=0.01", "lbldistanza=LA POSSIBILE DISTANZA E' DI KM: 0,41"},
            {"frmondadiretta", "txtaltezza=0.04", "lbldistanza=LA POSSIBILE DISTANZA E' DI KM: 0,82"},
        };
        extremeRows(rows);
    }
    void lowAntennaRange() { checkExtremeRow(); }

    // A height below any real one: a range of 0 km empties, as for an empty field.
    void slipsShowNoZero_data() {
        // A height of 10^-14 m gives a range that would show as 0, so the label must stay empty.
        const char *rows[][3] = {
            {"frmondadiretta", "txtaltezza=0.00000000000001", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

// The moc include supplies the meta-object code Q_OBJECT needs, since the class is declared in
// this .cpp file.
TEST_MAIN(TestSignals)
#include "tst_signals.moc"
