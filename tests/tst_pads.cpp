// Resistive pads: L, T and pi (unbalanced and balanced), bridged T and the
// constant-impedance step attenuator.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "levels/calc/bridgedt.h"
#include "levels/calc/constantimpedance.h"
#include "levels/calc/lpads.h"
#include "levels/calc/tpipads.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Checks the resistive pad calculators in two ways: by calling the calculation functions directly
// and comparing their formatted results with rows of expected text, and by opening each pad window
// by name, typing into its fields, clicking cmdcalcola and reading the label texts back. Each
// data-driven slot takes its rows from the matching _data slot through QFETCH and QTEST. Expected
// output uses a comma for decimals and a dot for thousands, while typed input uses a dot for
// decimals. The refusal, small-arm and no-zero slots hand their tables to shared helpers
// (refusalRows, extremeRows) and their matching checks.
class TestPads : public WindowTestCase {
    Q_OBJECT

    // Enters the impedances (and a loss where the window has one) and computes.
    static void compute(QWidget *w, const QStringList &names, const QStringList &values) {
        // Names and values are paired by index, so values must hold at least as many entries as
        // names.
        for (int i = 0; i < names.size(); ++i)
            type(w, names[i], values[i]);
        // Focus is moved to cmdesci, away from the fields just typed into, before cmdcalcola is
        // clicked; stepAttenuator types and clicks without this helper.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
    }

  private slots:
    // --- L pads ---

    void lPads_data() {
        // The rows agree with R1 = sqrt(Zi(Zi − Zo)) and R2 = Zo·sqrt(Zi/(Zi − Zo)): 75 to 50
        // gives sqrt(75·25) = 43,30 and 50·sqrt(3) = 86,6, and r1Half is R1 halved, 21,65 shown as
        // 21,7.
        QTest::addColumn<double>("zi");
        QTest::addColumn<double>("zo");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r1Half");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("loss");
        // clang-format off
        QTest::newRow("75 to 50") << 75.0 << 50.0 << "43,3" << "21,7" << "86,6" << "5,72";
        QTest::newRow("300 to 75") << 300.0 << 75.0 << "259,8" << "129,9" << "86,6" << "11,44";
        QTest::newRow("600 to 50") << 600.0 << 50.0 << "574,5" << "287,2" << "52,2" << "16,63";
        // A near-equal pair gives a small series arm, sqrt(50,5·0,5) = 5,0, and a large shunt arm,
        // 50·sqrt(101) = 502,5.
        QTest::newRow("50.5 to 50") << 50.5 << 50.0 << "5,0" << "2,5" << "502,5" << "0,87";
        // clang-format on
    }
    void lPads() {
        QFETCH(double, zi);
        QFETCH(double, zo);
        // The third argument picks the halved form; only R1 changes with it, so R2 and the loss of
        // the halved pad are compared with the plain pad rather than taken from the table.
        const LPad p = lPad(zi, zo, false), half = lPad(zi, zo, true);
        QCOMPARE(p.verdict, Verdict::Computed);
        QTEST(formatFixed(p.r1, 1), "r1");
        QTEST(formatFixed(half.r1, 1), "r1Half");
        QTEST(formatFixed(p.r2, 1), "r2");
        QCOMPARE(formatFixed(half.r2, 1), formatFixed(p.r2, 1));
        QTEST(plainTextSingle(p.lossDb), "loss");
        QCOMPARE(half.lossDb, p.lossDb);
        // The L pad is the pad of least loss between the two impedances.
        QCOMPARE(formatFixed(minimumPadLoss(zi, zo), 2), plainTextSingle(p.lossDb));
    }

    void lPadWindows_data() {
        QTest::addColumn<QString>("window");
        // clang-format off
        QTest::newRow("unbalanced") << "frmretiadL";
        QTest::newRow("balanced") << "frmretiadLbilanciata";
        // clang-format on
    }
    void lPadWindows() {
        QFETCH(QString, window);
        // The balanced window is told apart by the suffix of its name; only it has lblR1a, and
        // both of its R1 labels show half the unbalanced 43,3.
        const bool balanced = window.endsWith("bilanciata");
        auto *w = openForm<Form>(window);
        // Before any computation lblR1 holds its caption R1, which the result then replaces.
        QCOMPARE(labelText(w, "lblR1"), QString("R1"));
        compute(w, {"txtRH", "txtRL"}, {"75", "50"});
        QCOMPARE(labelText(w, "lblR1"), QString(balanced ? "21,7" : "43,3"));
        QCOMPARE(labelText(w, "lblR2"), QString("86,6"));
        QCOMPARE(labelText(w, "lblperdita"), QString("L'ATTENUAZIONE E' 5,72 dB"));
        // findChild confirms that lblR1a exists only in the balanced window, so its text is read
        // just there.
        QCOMPARE(w->findChild<QLabel *>("lblR1a") != nullptr, balanced);
        if (balanced) QCOMPARE(labelText(w, "lblR1a"), QString("21,7"));
    }

    // --- T and pi pads ---

    void tPiPads_data() {
        // t and pi hold the three arms as space-separated text in the order R1, R2, R3; loss is
        // the least loss for the impedance pair, not the requested ld, so it is 0 whenever the
        // impedances are equal.
        QTest::addColumn<double>("zi");
        QTest::addColumn<double>("zo");
        // For 50 ohm at 10 dB, K = 10^(10/20) ≈ 3,162 gives T arms 50·2,162/4,162 = 25,97 and
        // 2·3,162·50/9 = 35,14, and pi arms 50·4,162/2,162 = 96,25 and 50·9/(2·3,162) = 71,15.
        QTest::addColumn<double>("ld");
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<QString>("t");  // R1, R2, R3
        QTest::addColumn<QString>("pi"); // R1, R2, R3
        QTest::addColumn<QString>("loss");
        // clang-format off
        QTest::newRow("50, 10 dB") << 50.0 << 50.0 << 10.0 << false << "25,97 25,97 35,14" << "96,25 96,25 71,15"
                                   << "0";
        // In the balanced rows the T's R1 and R2 and the pi's R3 are halved (25,97 to 12,985,
        // 71,15 to 35,575), while the T's R3 and the pi's R1 and R2 stay as in the unbalanced row.
        QTest::newRow("50, 10 dB balanced") << 50.0 << 50.0 << 10.0 << true << "12,985 12,985 35,14"
                                            << "96,25 96,25 35,575" << "0";
        QTest::newRow("75 to 50, 10 dB") << 75.0 << 50.0 << 10.0 << false << "48,63 18,08 43,03"
                                         << "207,43 77,11 87,14" << "5,72";
        QTest::newRow("75 to 50, 10 dB balanced") << 75.0 << 50.0 << 10.0 << true << "24,315 9,04 43,03"
                                                  << "207,43 77,11 43,57" << "5,72";
        QTest::newRow("50, 3 dB") << 50.0 << 50.0 << 3.0 << false << "8,55 8,55 141,93" << "292,4 292,4 17,61"
                                  << "0";
        // 20 dB lies above the 16,63 dB least loss of 600 to 50, the same loss the L pad table
        // gives for that pair.
        QTest::newRow("600 to 50, 20 dB") << 600.0 << 50.0 << 20.0 << false << "577,13 16,02 34,99"
                                          << "1872,76 51,98 857,37" << "16,63";
        // clang-format on
    }
    void tPiPads() {
        QFETCH(double, zi);
        QFETCH(double, zo);
        QFETCH(double, ld);
        QFETCH(bool, balanced);
        // One TPiPad carries both networks: r1T to r3T for the T, r1P to r3P for the pi, plus the
        // least loss.
        const TPiPad p = tPiPad(zi, zo, ld, balanced);
        QCOMPARE(p.verdict, Verdict::Computed);
        QTEST(QStringList({plainText(p.r1T), plainText(p.r2T), plainText(p.r3T)}).join(' '), "t");
        QTEST(QStringList({plainText(p.r1P), plainText(p.r2P), plainTextSingle(p.r3P)}).join(' '), "pi");
        QTEST(plainText(p.minimumLossDb), "loss");
    }

    void tPiPadRefusals_data() {
        QTest::addColumn<double>("zi");
        QTest::addColumn<double>("zo");
        QTest::addColumn<double>("ld");
        QTest::addColumn<int>("verdict");
        // clang-format off
        QTest::newRow("less than the least loss") << 75.0 << 50.0 << 5.7 << int(Verdict::TooSmall);
        QTest::newRow("600 to 50, 16 dB") << 600.0 << 50.0 << 16.0 << int(Verdict::TooSmall);
        QTest::newRow("input below output") << 50.0 << 75.0 << 10.0 << int(Verdict::Inverted);
        // Zero loss between equal impedances is refused as MissingData, not accepted as meeting a
        // least loss of 0.
        QTest::newRow("no attenuation") << 50.0 << 50.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("two negative impedances") << -50.0 << -75.0 << 10.0 << int(Verdict::MissingData);
        QTest::newRow("negative output and loss") << 50.0 << -75.0 << -10.0 << int(Verdict::MissingData);
        // -75 and -50 are in inverted order yet expect MissingData, so negative values are refused
        // before the impedances are compared.
        QTest::newRow("negative input and output") << -75.0 << -50.0 << 10.0 << int(Verdict::MissingData);
        QTest::newRow("negative loss") << 50.0 << 50.0 << -10.0 << int(Verdict::MissingData);
        // clang-format on
    }
    void tPiPadRefusals() {
        QFETCH(double, zi);
        QFETCH(double, zo);
        QFETCH(double, ld);
        // Only the unbalanced form is exercised, and the verdict is compared as an int to match
        // the column.
        QTEST(int(tPiPad(zi, zo, ld, false).verdict), "verdict");
    }

    void tPiPadWindows_data() {
        QTest::addColumn<QString>("window");
        // clang-format off
        QTest::newRow("unbalanced") << "frmretiaTePgreco";
        QTest::newRow("balanced") << "frmretiaTePgrecobilanciate";
        // clang-format on
    }
    void tPiPadWindows() {
        QFETCH(QString, window);
        // This window's name ends in bilanciate, unlike the L pad's bilanciata.
        const bool balanced = window.endsWith("bilanciate");
        // The recorder lives through the whole slot; it is checked empty after the 6 dB and the
        // 7,656 dB computations.
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        QCOMPARE(labelText(w, "lblR1P"), QString("R1  "));
        const QStringList fields = {"txtZI", "txtZO", "txtLD"};
        compute(w, fields, {"75", "50", "6"});
        QVERIFY(alerts.alerts.empty());
        // Though 6 dB was entered, the label reports the 5,72 dB least loss of 75 to 50.
        QCOMPARE(labelText(w, "lblperdita"), QString("PERDITA D'INSERZIONE 5,72 dB"));
        compute(w, fields, {"50", "50", "10"});
        QCOMPARE(labelText(w, "lblR1T"), QString(balanced ? "12,985" : "25,97"));
        QCOMPARE(labelText(w, "lblR3P"), QString(balanced ? "35,575" : "71,15"));
        QCOMPARE(labelText(w, "lblperdita"), QString("PERDITA D'INSERZIONE 0 dB"));
        // A hair above the least loss the T's output arm is a few milliohms,
        // shown by its first two digits, not a wire link.
        compute(w, fields, {"100", "50", "7.656"});
        // The least loss of 100 to 50 is 20·log10(sqrt(2) + 1) ≈ 7,655 dB, so 7,656 is accepted
        // without an alert.
        QVERIFY(alerts.alerts.empty());
        // The balanced window shows half the unbalanced arm, 0,0014 against 0,0028.
        QCOMPARE(labelText(w, "lblR2T"), QString(balanced ? "0,0014" : "0,0028"));
        // A fresh 50/50/10 computation fills the balanced window's second-rail labels, which
        // repeat the halved arms checked earlier.
        compute(w, fields, {"50", "50", "10"});
        if (balanced) {
            QCOMPARE(labelText(w, "lblR1Ta"), QString("12,985"));
            QCOMPARE(labelText(w, "lblR2Ta"), QString("12,985"));
            QCOMPARE(labelText(w, "lblR3Pa"), QString("35,575"));
        }
    }

    // --- bridged T ---

    void bridgedT_data() {
        // The rows agree with R1 = Z, R2 = Z/(K − 1) and R3 = Z(K − 1), K = 10^(dB/20): at 50 ohm
        // and 10 dB, K − 1 = 2,162 gives R2 = 23,1 and R3 = 108,1; at 20 dB, K − 1 = 9 gives 5,6
        // and 450,0.
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("db");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("r3");
        // clang-format off
        QTest::newRow("50, 10 dB") << 50.0 << 10.0 << "23,1" << "108,1";
        QTest::newRow("75, 6 dB") << 75.0 << 6.0 << "75,4" << "74,6";
        QTest::newRow("50, 20 dB") << 50.0 << 20.0 << "5,6" << "450,0";
        // 600/(1,4125 − 1) = 1454,4, shown with a dot as the thousands separator.
        QTest::newRow("600, 3 dB grouped") << 600.0 << 3.0 << "1.454,4" << "247,5";
        // clang-format on
    }
    void bridgedT() {
        QFETCH(double, ohms);
        QFETCH(double, db);
        // The free function is reached through :: because this slot has the same name.
        const BridgedT b = ::bridgedT(ohms, db);
        QCOMPARE(b.verdict, Verdict::Computed);
        // R1 is compared exactly, since it equals the impedance given.
        QCOMPARE(b.r1, ohms);
        QTEST(formatFixed(b.r2, 1), "r2");
        QTEST(formatFixed(b.r3, 1), "r3");
    }

    void bridgedTWindow() {
        auto *w = openForm<Form>("frmretiaTponte");
        compute(w, {"txtR0", "txtattenuazione"}, {"50", "10"});
        // The window shows R1 twice, in lblR1 and lblR1a, with one decimal.
        QCOMPARE(labelText(w, "lblR1"), QString("50,0"));
        QCOMPARE(labelText(w, "lblR1a"), QString("50,0"));
        QCOMPARE(labelText(w, "lblR2"), QString("23,1"));
        QCOMPARE(labelText(w, "lblR3"), QString("108,1"));
    }

    // --- constant-impedance step attenuator ---

    // Worked out with K = 10^(dB / 20): T series Z(K - 1)/(K + 1), T shunt
    // 2KZ/(K^2 - 1), pi shunt Z(K + 1)/(K - 1), pi series Z(K^2 - 1)/2K.
    void attenuatorCells_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("db");
        QTest::addColumn<QString>("arms"); // T series, T shunt, pi shunt, pi series
        // clang-format off
        QTest::newRow("50 ohm, 1 dB") << 50.0 << 1.0 << "2,9 433,3 869,5 5,8";
        QTest::newRow("50 ohm, 8 dB") << 50.0 << 8.0 << "21,5 47,3 116,1 52,8";
        QTest::newRow("600 ohm, 1 dB") << 600.0 << 1.0 << "34,5 5.200,0 10.434,6 69,2";
        QTest::newRow("600 ohm, 20 dB") << 600.0 << 20.0 << "490,9 121,2 733,3 2.970,0";
        QTest::newRow("75 ohm, 10 dB") << 75.0 << 10.0 << "39,0 52,7 144,4 106,7";
        // clang-format on
    }
    void attenuatorCells() {
        QFETCH(double, ohms);
        QFETCH(double, db);
        const AttenuatorCell c = attenuatorCell(ohms, db);
        const QStringList arms = {formatFixed(c.seriesT, 1), formatFixed(c.shuntT, 1),
                                  formatFixed(c.shuntPi, 1), formatFixed(c.seriesPi, 1)};
        QTEST(arms.join(' '), "arms");
    }

    void stepAttenuatorArithmetic() {
        // stepAttenuator is reached through :: since a slot of this class has the same name.
        const StepAttenuator s = ::stepAttenuator(50, {1, 2, 4, 8});
        QCOMPARE(s.verdict, Verdict::Computed);
        QStringList seriesT, shuntPi;
        for (const double db : {1, 2, 4, 8}) {
            const AttenuatorCell c = attenuatorCell(50, db);
            seriesT << formatFixed(c.seriesT, 1);
            shuntPi << formatFixed(c.shuntPi, 1);
        }
        QCOMPARE(seriesT.join(' '), QString("2,9 5,7 11,3 21,5"));
        QCOMPARE(shuntPi.join(' '), QString("869,5 436,2 221,0 116,1"));
        // The total is the plain sum of the steps, 1 + 2 + 4 + 8 = 15.
        QCOMPARE(s.totalDb, 15.0);
        // Every cell and the impedance must be positive, however many are negative.
        QCOMPARE(::stepAttenuator(50, {6, 6, 6, 0}).verdict, Verdict::MissingData);
        QCOMPARE(::stepAttenuator(50, {-6, -6, 6, 6}).verdict, Verdict::MissingData);
        QCOMPARE(::stepAttenuator(-50, {6, -6, 6, 6}).verdict, Verdict::MissingData);
        // 10^(1e-300/20) rounds to exactly 1 in double, so K − 1 is 0 and the cell is expected to
        // throw ArithmeticFault instead of returning arms.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, attenuatorCell(50, 1e-300));
    }

    void stepAttenuator_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<QList<double>>("db");
        QTest::addColumn<QStringList>("labels"); // name=text
        // Label names read lblr, the arm (1 and 2 the outer arms, 3 the middle one), the cell's
        // position 1 to 4, then t or p: lblr12t is the second cell's T series arm, 75·9/11 = 61,4
        // at 20 dB in the third row.
        QTest::addColumn<QString>("total");
        // clang-format off
        QTest::newRow("50 ohm, 1 2 4 8 dB")
            << 50.0 << QList<double>{1, 2, 4, 8}
            << QStringList{"lblr11t=2,88", "lblr21t=2,88", "lblr31t=433,3", "lblr12t=5,73", "lblr32t=215,2",
                           "lblr13t=11,3", "lblr33t=104,8", "lblr14t=21,5", "lblr34t=47,3", "lblr11p=869,5",
                           "lblr21p=869,5", "lblr31p=5,77", "lblr12p=436,2", "lblr32p=11,6", "lblr13p=221,0",
                           "lblr33p=23,8", "lblr14p=116,1", "lblr24p=116,1", "lblr34p=52,8"}
            << "L'ATTENUAZIONE TOTALE E' 15 dB";
        // Only the listed labels are checked; lblr34p expects the 20 dB pi series arm, 600·99/20 =
        // 2970, without grouping or decimals, while 5.200,0 elsewhere is grouped.
        QTest::newRow("600 ohm: grouping, and the last arm plain")
            << 600.0 << QList<double>{1, 1, 1, 20}
            << QStringList{"lblr31t=5.200,0", "lblr11p=10.434,6", "lblr33t=5.200,0", "lblr34p=2970"}
            << "L'ATTENUAZIONE TOTALE E' 23 dB";
        // Here the total is 10 + 20 + 3 + 6 = 39 dB.
        QTest::newRow("75 ohm, 10 20 3 6 dB")
            << 75.0 << QList<double>{10, 20, 3, 6}
            << QStringList{"lblr12t=61,4", "lblr32t=15,2", "lblr12p=91,7", "lblr32p=371,3"}
            << "L'ATTENUAZIONE TOTALE E' 39 dB";
        // clang-format on
    }
    void stepAttenuator() {
        QFETCH(double, ohms);
        QFETCH(QList<double>, db);
        QFETCH(QStringList, labels);
        // The window opens with 50 in txtimpedenza, which the smallArms rows for this window rely
        // on, since they type no impedance.
        auto *w = openForm<Form>("frmattimpcost");
        QCOMPARE(field(w, "txtimpedenza")->text(), QString("50"));
        type(w, "txtimpedenza", QString::number(ohms));
        // Exactly four steps are typed, so each db list must hold four values.
        for (int i = 0; i < 4; ++i)
            type(w, QString("txtdb%1").arg(i + 1), QString::number(db[i]));
        click(w, "cmdcalcola");
        // Each pair splits at '=' into a label name and its expected text.
        for (const QString &pair : labels) {
            const QStringList p = pair.split('=');
            QCOMPARE(labelText(w, p[0]), p[1]);
        }
        QTEST(labelText(w, "lbldb"), "total");
    }

    // --- refusals ---

    // Each pad window computed with valid values, then given values it cannot
    // use: the message, the cursor, and the earlier results kept.
    void refusals_data() {
        // Each row gives the window, a ';'-separated script in which name=value types into a field
        // and a bare name such as cmdcalcola presses it, the expected message, one of the two
        // texts below, the field meant to hold the cursor, and label=text pairs, split by '|',
        // that must survive the refusal.
        const char *lPad = "lblR2=86,6";
        const char *tPi = "lblR1T=25,97", *tPiBalanced = "lblR1T=12,985";
        const char *bridged = "lblR1=50,0";
        const char *lower = "messaggio di errore", *upper = "MESSAGGIO DI ERRORE";
        // The frmattimpcost rows compute only once, so what must survive is the window's initial
        // state: lblr11t still reads R1 and lbldb is empty.
        const char *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI";
        // clang-format off
        refusalRows({
            {"frmretiadL", "txtRH=75;txtRL=50;cmdcalcola;"
                           "txtRH=50;txtRL=50;cmdcalcola",
             "L'impedenza IN deve essere maggiore dell'impedenza OUT", lower, "txtRH", lPad},
            {"frmretiadL", "txtRH=75;txtRL=50;cmdcalcola;"
                           "txtRH=;txtRL=50;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            {"frmretiadL", "txtRH=75;txtRL=50;cmdcalcola;"
                           "txtRH=-50;txtRL=-75;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            // Two negatives are missing data before the impedances are compared.
            {"frmretiadL", "txtRH=75;txtRL=50;cmdcalcola;"
                           "txtRH=-75;txtRL=-50;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            {"frmretiadL", "txtRH=75;txtRL=50;cmdcalcola;"
                           "txtRH=75;txtRL=-50;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            {"frmretiadLbilanciata", "txtRH=75;txtRL=50;cmdcalcola;"
                                     "txtRH=50;txtRL=50;cmdcalcola",
             "L'impedenza IN deve essere maggiore dell'impedenza OUT", lower, "txtRH", lPad},
            {"frmretiadLbilanciata", "txtRH=75;txtRL=50;cmdcalcola;"
                                     "txtRH=;txtRL=50;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            {"frmretiadLbilanciata", "txtRH=75;txtRL=50;cmdcalcola;"
                                     "txtRH=-50;txtRL=-75;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            {"frmretiadLbilanciata", "txtRH=75;txtRL=50;cmdcalcola;"
                                     "txtRH=-75;txtRL=-50;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},
            {"frmretiadLbilanciata", "txtRH=75;txtRL=50;cmdcalcola;"
                                     "txtRH=75;txtRL=-50;cmdcalcola",
             "MANCANO DATI", upper, "txtRH", lPad},

            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=10;cmdcalcola;"
                                 "txtZI=75;txtZO=50;txtLD=5;cmdcalcola",
             "DATI NON CONGRUI", lower, "txtLD", tPi},
            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=10;cmdcalcola;"
                                 "txtZI=50;txtZO=75;txtLD=10;cmdcalcola",
             "IMPEDENZA IN < IMPEDENZA OUT", lower, "txtZI", tPi},
            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=10;cmdcalcola;"
                                 "txtZI=50;txtZO=50;txtLD=;cmdcalcola",
             "MANCANO DATI", upper, "txtZI", tPi},
            {"frmretiaTePgrecobilanciate", "txtZI=50;txtZO=50;txtLD=10;cmdcalcola;"
                                           "txtZI=75;txtZO=50;txtLD=5;cmdcalcola",
             "DATI NON CONGRUI", lower, "txtLD", tPiBalanced},
            {"frmretiaTePgrecobilanciate", "txtZI=50;txtZO=50;txtLD=10;cmdcalcola;"
                                           "txtZI=50;txtZO=75;txtLD=10;cmdcalcola",
             "IMPEDENZA IN < IMPEDENZA OUT", lower, "txtZI", tPiBalanced},
            {"frmretiaTePgrecobilanciate", "txtZI=50;txtZO=50;txtLD=10;cmdcalcola;"
                                           "txtZI=50;txtZO=50;txtLD=;cmdcalcola",
             "MANCANO DATI", upper, "txtZI", tPiBalanced},

            // Missing, and negative however many: no negative resistor.
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=50;txtattenuazione=;cmdcalcola",
             "MANCANO DATI", upper, "txtR0", bridged},
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=50;txtattenuazione=-10;cmdcalcola",
             "MANCANO DATI", upper, "txtR0", bridged},
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=-50;txtattenuazione=-10;cmdcalcola",
             "MANCANO DATI", upper, "txtR0", bridged},
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=-50;txtattenuazione=10;cmdcalcola",
             "MANCANO DATI", upper, "txtR0", bridged},
            // An attenuation too small to move the ratio off 1 has no shunt arm.
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=50;txtattenuazione=1e-9;cmdcalcola",
             impossible, upper, "txtattenuazione", "lblR2=23,1"},
            // So large that the shunt arm is beyond any resistor.
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=50;txtattenuazione=200;cmdcalcola",
             impossible, upper, "txtattenuazione", "lblR2=23,1"},
            // An impedance that cannot be shown is the impedance's to mend.
            {"frmretiaTponte", "txtR0=50;txtattenuazione=10;cmdcalcola;"
                               "txtR0=1e-30;txtattenuazione=10;cmdcalcola",
             impossible, upper, "txtR0", "lblR2=23,1"},

            {"frmattimpcost", "txtimpedenza=50;txtdb1=6;txtdb2=6;txtdb3=6;txtdb4=;cmdcalcola",
             "MANCANO DATI", lower, "txtimpedenza", "lblr11t=R1|lbldb="},
            // A negative attenuation would need negative resistors, even in pairs.
            {"frmattimpcost", "txtimpedenza=50;txtdb1=6;txtdb2=-6;txtdb3=6;txtdb4=6;cmdcalcola",
             "MANCANO DATI", lower, "txtimpedenza", "lblr11t=R1|lbldb="},
            {"frmattimpcost", "txtimpedenza=50;txtdb1=-6;txtdb2=-6;txtdb3=6;txtdb4=6;cmdcalcola",
             "MANCANO DATI", lower, "txtimpedenza", "lblr11t=R1|lbldb="},
            {"frmattimpcost", "txtimpedenza=-50;txtdb1=6;txtdb2=-6;txtdb3=6;txtdb4=6;cmdcalcola",
             "MANCANO DATI", lower, "txtimpedenza", "lblr11t=R1|lbldb="},
            // Too small to leave a ratio above 1, or so large that an arm is
            // beyond any resistor: the cursor in that cell's attenuation.
            {"frmattimpcost", "txtimpedenza=50;txtdb1=6;txtdb2=6;txtdb3=6;txtdb4=1e-300;cmdcalcola",
             impossible, upper, "txtdb4", "lblr11t=R1|lbldb="},
            {"frmattimpcost", "txtimpedenza=50;txtdb1=200;txtdb2=6;txtdb3=6;txtdb4=6;cmdcalcola",
             impossible, upper, "txtdb1", "lblr11t=R1|lbldb="},
            {"frmattimpcost", "txtimpedenza=50;txtdb1=6;txtdb2=6;txtdb3=200;txtdb4=6;cmdcalcola",
             impossible, upper, "txtdb3", "lblr11t=R1|lbldb="},
            {"frmattimpcost", "txtimpedenza=50;txtdb1=6;txtdb2=300;txtdb3=6;txtdb4=6;cmdcalcola",
             impossible, upper, "txtdb2", "lblr11t=R1|lbldb="},
        });
        // clang-format on
    }
    void refusals() { checkRefusal(); }

    // The longest values at impedances up to a gigohm and losses from a
    // hundredth of a decibel to a hundred: computed without a message box,
    // and every value whole and clear on the screen (click looks at it).
    void longValuesShowWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("entries");
        // clang-format off
        QTest::newRow("L, gigohm to 50 ohm") << "frmretiadL" << QStringList{"txtRH=1000000000", "txtRL=50"};
        QTest::newRow("L, near-equal megohms") << "frmretiadL" << QStringList{"txtRH=1000000", "txtRL=999999"};
        QTest::newRow("balanced L, gigohm to 50 ohm") << "frmretiadLbilanciata"
                                                      << QStringList{"txtRH=1000000000", "txtRL=50"};
        QTest::newRow("balanced L, near-equal megohms") << "frmretiadLbilanciata"
                                                        << QStringList{"txtRH=1000000", "txtRL=999999"};
        QTest::newRow("T and pi, megohms, 0.01 dB") << "frmretiaTePgreco"
                                                    << QStringList{"txtZI=1000000", "txtZO=1000000", "txtLD=0.01"};
        QTest::newRow("T and pi, megohm to 50 ohm, 100 dB")
            << "frmretiaTePgreco" << QStringList{"txtZI=1000000", "txtZO=50", "txtLD=100"};
        QTest::newRow("balanced T and pi, megohms, 0.01 dB")
            << "frmretiaTePgrecobilanciate" << QStringList{"txtZI=1000000", "txtZO=1000000", "txtLD=0.01"};
        QTest::newRow("balanced T and pi, megohm to 50 ohm, 100 dB")
            << "frmretiaTePgrecobilanciate" << QStringList{"txtZI=1000000", "txtZO=50", "txtLD=100"};
        QTest::newRow("bridged T, megohm, 0.01 dB") << "frmretiaTponte"
                                                    << QStringList{"txtR0=1000000", "txtattenuazione=0.01"};
        QTest::newRow("bridged T, 10 kohm, 100 dB") << "frmretiaTponte"
                                                    << QStringList{"txtR0=10000", "txtattenuazione=100"};
        QTest::newRow("step attenuator, megohm") << "frmattimpcost"
            << QStringList{"txtimpedenza=1000000", "txtdb1=0.01", "txtdb2=0.1", "txtdb3=80", "txtdb4=100"};
        // clang-format on
    }
    void longValuesShowWhole() {
        QFETCH(QString, window);
        QFETCH(QStringList, entries);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        // section('=', 0, 0) takes the field name and section('=', 1) everything after the first
        // '='.
        for (const QString &entry : entries)
            type(w, entry.section('=', 0, 0), entry.section('=', 1));
        click(w, "cmdcalcola");
        // The row passes only when the last recorded alert has empty text.
        QCOMPARE(alerts.last().text, QString());
    }

    // Arms below the last decimal shown: computed with no message, by their
    // first two digits, never 0 and never rounded up.
    void smallArms_data() {
        // Each row holds window, script and one label=text; the L pad R1 is sqrt(50·0,00001) =
        // 0,02236, halved to 0,0112 when balanced; the 100 dB T shunt is 2·10^5·50/(10^10 − 1) ≈
        // 0,0010; 0,00288 follows 50·(K − 1)/(K + 1) for 0,001 dB at the step window's default 50
        // ohm.
        const char *rows[][3] = {
            {"frmretiadL", "txtRH=50;txtRL=49.99999;cmdcalcola", "lblR1=0,0224"},
            {"frmretiadLbilanciata", "txtRH=50;txtRL=49.99999;cmdcalcola", "lblR1a=0,0112"},
            // Impedances a hair apart lose less than a hundredth of a dB.
            {"frmretiadL", "txtRH=50.001;txtRL=50;cmdcalcola", "lblperdita=L'ATTENUAZIONE E' 0,039 dB"},
            {"frmretiadL", "txtRH=50.00001;txtRL=50;cmdcalcola", "lblperdita=L'ATTENUAZIONE E' 0,0039 dB"},
            {"frmretiadLbilanciata", "txtRH=50.001;txtRL=50;cmdcalcola",
             "lblperdita=L'ATTENUAZIONE E' 0,039 dB"},
            {"frmretiadLbilanciata", "txtRH=50.00001;txtRL=50;cmdcalcola",
             "lblperdita=L'ATTENUAZIONE E' 0,0039 dB"},
            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=90;cmdcalcola", "lblR3T=0,0032"},
            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=100;cmdcalcola", "lblR3T=0,0010"},
            {"frmretiaTePgrecobilanciate", "txtZI=50;txtZO=50;txtLD=100;cmdcalcola", "lblR3T=0,0010"},
            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=0.0001;cmdcalcola", "lblR3P=0,000580"},
            {"frmretiaTponte", "txtR0=50;txtattenuazione=0.0001;cmdcalcola", "lblR3=0,000578"},
            {"frmattimpcost", "txtdb1=0.001;txtdb2=1;txtdb3=1;txtdb4=1;cmdcalcola", "lblr11t=0,00288"},
            {"frmattimpcost", "txtdb1=1;txtdb2=1;txtdb3=1;txtdb4=0.001;cmdcalcola", "lblr34p=0,00576"},
        };
        extremeRows(rows);
    }
    void smallArms() { checkExtremeRow(); }

    // Impedances or attenuations beyond any real part, where an arm would show 0 ohm.
    void slipsShowNoZero_data() {
        // The third column is empty in every row; at 250 dB, for instance, the T shunt would be
        // about 2·50/10^12,5 ≈ 3·10^-11 ohm.
        const char *rows[][3] = {
            {"frmretiadL", "txtRH=0.000000001;txtRL=0.0000000005;cmdcalcola", ""},
            {"frmretiadLbilanciata", "txtRH=0.000000001;txtRL=0.0000000005;cmdcalcola", ""},
            {"frmretiaTePgreco", "txtZI=50;txtZO=50;txtLD=250;cmdcalcola", ""},
            {"frmretiaTePgrecobilanciate", "txtZI=50;txtZO=50;txtLD=250;cmdcalcola", ""},
            {"frmretiaTponte", "txtR0=0.000000001;txtattenuazione=10;cmdcalcola", ""},
            {"frmattimpcost", "txtdb1=0.000000001;txtdb2=1;txtdb3=1;txtdb4=1;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestPads)
#include "tst_pads.moc"
