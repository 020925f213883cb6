// dBW, dBm and watts; dB microvolt; a power across an impedance.
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "levels/calc/powerlevels.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QGroupBox>
#include <QtTest>
#include <cmath>

namespace {
// The value comes to the Italian text shown, to the text's last decimal.
bool roundsTo(double value, const QString &shown) {
    // The expected texts use Italian number format, with a dot for thousands and a comma for
    // decimals, so QLocale's Italian parser reads "2.236,07" as 2236.07 and "100.000,000" as
    // 100000.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    bool ok = false;
    const double expected = italian.toDouble(shown, &ok);
    // The decimals are counted after the comma, because the dots are only thousands separators.
    // For "2.236,07" the comma is at index 5 of 8 characters, which gives 2 decimals and a
    // tolerance of 0.005. A text with no comma, such as "34", gets a tolerance of 0.5.
    const qsizetype comma = shown.indexOf(',');
    const int decimals = comma < 0 ? 0 : int(shown.size() - comma - 1);
    // The extra 1e-9 lets a value lying exactly half a last digit away still pass despite binary
    // rounding. An unparsable text, including an empty one, leaves ok false and fails.
    if (!ok || std::abs(value - expected) > 0.5 * std::pow(10.0, -decimals) + 1e-9)
        return qWarning() << value << "does not show as" << shown, false;
    return true;
}
// Maps the unit caption expected in a levels row to the enum that convertPowerLevel reports.
// levels() looks up header2 here only when header2 is not empty.
const QHash<QString, PowerUnit> powerUnits{
    {"Watt", PowerUnit::Watt},           {"milliWatt", PowerUnit::MilliWatt},
    {"microWatt", PowerUnit::MicroWatt}, {"nanoWatt", PowerUnit::NanoWatt},
    {"picoWatt", PowerUnit::PicoWatt},   {"femtoWatt", PowerUnit::FemtoWatt}};
// Only the first word of the header50 column is a key here, for example "microVolt" from
// "microVolt su 50 ohm".
const QHash<QString, VoltUnit> voltUnits{
    {"Volt", VoltUnit::Volt}, {"milliVolt", VoltUnit::MilliVolt}, {"microVolt", VoltUnit::MicroVolt}};
// The keys are the text after the number in the powerAcross volts column, for example "VOLT rms"
// from "7,071 VOLT rms".
const QHash<QString, VoltUnit> rmsUnits{{"VOLT rms", VoltUnit::Volt},
                                        {"MILLIVOLT rms", VoltUnit::MilliVolt},
                                        {"MICROVOLT rms", VoltUnit::MicroVolt}};
} // namespace

// Each data-driven slot pairs a _data method, which declares columns and adds rows, with a slot of
// the same name that QFETCHes them. QtTest runs the slot once per row.
class TestPowerLevels : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- dBW, dBm and watts ---

    void levels_data() {
        // The mode becomes a PowerInput. The row names show 0 as a level in dBW, 1 as dBm and 2 as
        // watts. value1 is the other decibel level and value2 is the power, except in watts mode,
        // where value2 is the dBm level and header2 is empty.
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("value1");
        QTest::addColumn<QString>("header2");
        QTest::addColumn<QString>("value2");
        QTest::addColumn<QString>("header50");
        QTest::addColumn<QString>("volts50");
        QTest::addColumn<QString>("volts75");
        QTest::addColumn<QString>("dbuv");
        // clang-format off
        QTest::newRow("0 dBW") << 0 << 0.0 << "30,000" << "Watt" << "1,000" << "Volt su 50 ohm" << "7,07" << "8,66" << "";
        // 50 dBW is 100 kW, the largest level accepted: levelsRefused shows 50.01 dBW refused.
        QTest::newRow("50 dBW") << 0 << 50.0 << "80,000" << "Watt" << "100.000,000" << "Volt su 50 ohm" << "2.236,07"
                                << "2.738,61" << "";
        QTest::newRow("-25 dBW from rounded watts") << 0 << -25.0 << "5,000" << "milliWatt" << "3,2" << "Volt su 50 ohm"
                                                    << "0,40" << "0,49" << "";
        QTest::newRow("-29 dBW from two digits of watts") << 0 << -29.0 << "1,000" << "milliWatt" << "1,3"
                                                          << "Volt su 50 ohm" << "0,25" << "0,31" << "";
        QTest::newRow("-30 dBW") << 0 << -30.0 << "0,000" << "milliWatt" << "1" << "Volt su 50 ohm" << "0,22"
                                 << "0,27" << "";
        QTest::newRow("-10 dBW, two digits anyway") << 0 << -10.0 << "20,000" << "milliWatt" << "100"
                                                    << "Volt su 50 ohm" << "2,24" << "2,74" << "";
        // Traced: -73 dBm is -103 dBW, or 10^-10.3 W = 50.12 pW. Across 50 ohm that gives
        // sqrt(50.12e-12 × 50) = 50.06 µV, and across 75 ohm 61.31 µV. 20·log10(50.06) = 33.99
        // shows as "34" dBµV.
        QTest::newRow("-73 dBm") << 1 << -73.0 << "-103,00" << "picoWatt" << "50,12" << "microVolt su 50 ohm"
                                 << "50,06" << "61,31" << "34";
        // At -120 dBm, the lowest accepted level, 1 fW gives 0.2236 µV across 50 ohm, and
        // 20·log10(0.2236) ≈ -13 dBµV.
        QTest::newRow("-120 dBm") << 1 << -120.0 << "-150,00" << "femtoWatt" << "1,00" << "microVolt su 50 ohm"
                                  << "0,22" << "0,27" << "-13";
        QTest::newRow("-60 dBm") << 1 << -60.0 << "-90,00" << "nanoWatt" << "1,00" << "milliVolt su 50 ohm" << "0,22"
                                 << "0,27" << "47";
        QTest::newRow("-10 dBm") << 1 << -10.0 << "-40,00" << "microWatt" << "100,00" << "milliVolt su 50 ohm"
                                 << "70,71" << "86,60" << "97";
        // 19.95 mW across 50 ohm is 0.99881 V, still reported in milliVolt. The next row, at 22.39
        // mW, reaches 1.06 V and switches to Volt.
        QTest::newRow("13 dBm") << 1 << 13.0 << "-17,00" << "milliWatt" << "19,95" << "milliVolt su 50 ohm"
                                << "998,81" << "1.223,29" << "120";
        QTest::newRow("13.5 dBm") << 1 << 13.5 << "-16,50" << "milliWatt" << "22,39" << "Volt su 50 ohm" << "1,06"
                                  << "1,30" << "120,5";
        QTest::newRow("30 dBm") << 1 << 30.0 << "0,00" << "Watt" << "1,00" << "Volt su 50 ohm" << "7,07" << "8,66"
                                << "137";
        // In watts mode header2 is empty, so levels() does not check powerUnit.
        QTest::newRow("100 W") << 2 << 100.0 << "20,00" << "" << "50,00" << "Volt su 50 ohm" << "70,71" << "86,60" << "";
        QTest::newRow("0.0001 W") << 2 << 0.0001 << "-40,00" << "" << "-10,00" << "Volt su 50 ohm" << "0,07" << "0,09"
                                  << "";
        QTest::newRow("100000 W") << 2 << 100000.0 << "50,00" << "" << "80,00" << "Volt su 50 ohm" << "2.236,07"
                                  << "2.738,61" << "";
        // clang-format on
    }
    void levels() {
        QFETCH(int, mode);
        QFETCH(double, x);
        QFETCH(QString, value1);
        QFETCH(QString, header2);
        QFETCH(QString, value2);
        QFETCH(QString, header50);
        QFETCH(QString, volts50);
        QFETCH(QString, volts75);
        QFETCH(QString, dbuv);
        // The mode integer is cast straight to PowerInput, so the row numbers must follow the
        // enum's order.
        const PowerLevel r = convertPowerLevel(PowerInput(mode), x);
        QCOMPARE(r.verdict, Verdict::Computed);
        QVERIFY(roundsTo(r.value1, value1));
        if (!header2.isEmpty()) QCOMPARE(r.powerUnit, powerUnits.value(header2));
        QVERIFY(roundsTo(r.value2, value2));
        // section(' ', 0, 0) keeps the text up to the first space, which is the unit word of the
        // caption.
        QCOMPARE(r.voltUnit, voltUnits.value(header50.section(' ', 0, 0)));
        QVERIFY(roundsTo(r.volts50, volts50));
        QVERIFY(roundsTo(r.volts75, volts75));
        // Only dBm rows carry a dBµV value. The empty dbuv in dBW and watts rows skips this check.
        if (!dbuv.isEmpty()) QVERIFY(roundsTo(r.dbuv, dbuv));
    }

    void levelsRefused_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("verdict");
        // clang-format off
        QTest::newRow("-30.01 dBW") << 0 << -30.01 << int(Verdict::OutOfRange);
        QTest::newRow("50.01 dBW") << 0 << 50.01 << int(Verdict::OutOfRange);
        QTest::newRow("-120.5 dBm") << 1 << -120.5 << int(Verdict::OutOfRange);
        QTest::newRow("80.5 dBm") << 1 << 80.5 << int(Verdict::OutOfRange);
        // A zero or negative power counts as missing data rather than out of range. Above 100000 W
        // the verdict is TooLarge.
        QTest::newRow("0 W") << 2 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("negative W") << 2 << -1.0 << int(Verdict::MissingData);
        QTest::newRow("100001 W") << 2 << 100001.0 << int(Verdict::TooLarge);
        // clang-format on
    }
    void levelsRefused() {
        QFETCH(int, mode);
        QFETCH(double, x);
        QFETCH(int, verdict);
        // Verdicts go through int because the data column stores them as int.
        QCOMPARE(int(convertPowerLevel(PowerInput(mode), x).verdict), verdict);
    }

    void powerLevelWindowTypesKeyByKey() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmdBW");
        auto *frame = control<QGroupBox>(w, "Frameoutput");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput"), QString("dBW"));
        QCOMPARE(labelText(w, "lblnota"), QString());
        QVERIFY(frame->isHidden());

        // "-35" typed key by key: the lone minus is 0 dBW, -3 converts, -35 is
        // out of range and empties the results without a message.
        type(w, "txtinput", "-");
        // -3 dBW is 27 dBm, about 0.5 W, which the window reports as milliWatt.
        type(w, "txtinput", "-3");
        QVERIFY(!frame->isHidden());
        QCOMPARE(labelText(w, "lblout1"), QString("27,000"));
        QCOMPARE(labelText(w, "lbloutput2"), QString("milliWatt"));
        type(w, "txtinput", "-35");
        QVERIFY(frame->isHidden());
        QCOMPARE(labelText(w, "lblout1"), QString());
        QCOMPARE(labelText(w, "lblvolt50"), QString());
        type(w, "txtinput", "-3");
        QVERIFY(!frame->isHidden());
        QCOMPARE(labelText(w, "lblout1"), QString("27,000"));
        // "1e400" overflows a double and, like an out-of-range level, hides the results.
        type(w, "txtinput", "1e400");
        QVERIFY(frame->isHidden());
        QCOMPARE(labelText(w, "lblout1"), QString());

        // A mode empties the input, hides the results and colours its caption.
        click(w, "Option1_1");
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QVERIFY(frame->isHidden());
        QCOMPARE(labelText(w, "lblinput"), QString("dBm"));
        // Only the caption's ButtonText colour is checked, against the window's blue.
        QCOMPARE(control<QRadioButton>(w, "Option1_1")->palette().color(QPalette::ButtonText),
                 QColor(0, 0, 192));
        type(w, "txtinput", "-73");
        // QChar(0xB5) is the micro sign, so the caption reads "dBµV su 50 ohm".
        QCOMPARE(labelText(w, "lbloutdbuv"), QString("dB") + QChar(0xB5) + QString("V su 50 ohm"));
        QCOMPARE(labelText(w, "lbldbuv"), QString("34"));

        click(w, "Option1_2");
        QCOMPARE(labelText(w, "lbldbuv"), QString());
        type(w, "txtinput", "100");
        QVERIFY(!frame->isHidden());
        type(w, "txtinput", "-");
        QVERIFY(frame->isHidden());
        // Each unusable power (negative, above 100000 W, or overflowing) is typed after a valid
        // 100 W, so each one must itself clear results that were showing.
        for (const char *unusable : {"-5", "100001", "1e400"}) {
            type(w, "txtinput", "100");
            QCOMPARE(labelText(w, "lblout1"), QString("20,00"));
            type(w, "txtinput", unusable);
            QVERIFY(frame->isHidden());
            QCOMPARE(labelText(w, "lblout1"), QString());
        }
        // None of the refusals above raised an alert box.
        QVERIFY(alerts.alerts.empty());
        // A hair above 1 W is a few ten-thousandths of a dBW: its two digits,
        // and the dBm from them.
        type(w, "txtinput", "1.0001");
        // 10·log10(1.0001) = 0.000434 dBW, shown by its first two digits as "0,00043". Adding 30
        // gives 30.000434 dBm, shown as "30,00".
        QCOMPARE(labelText(w, "lblout1"), QString("0,00043"));
        QCOMPARE(labelText(w, "lblout2"), QString("30,00"));

        // Reopened, the design's choice is back: dBW.
        w = reopen("frmdBW");
        type(w, "txtinput", "0");
        QCOMPARE(labelText(w, "lblout1"), QString("30,000"));
    }

    // --- dB microvolt ---

    void microvolts_data() {
        // toDecibels true means decibelMicrovolts, which computes 20·log10(µV). False means
        // microvoltsOfDecibels, which computes 10^(dB/20).
        QTest::addColumn<bool>("toDecibels");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("1000 uV") << true << 1000.0 << "60";
        QTest::newRow("2 uV") << true << 2.0 << "6,02";
        QTest::newRow("0.5 uV") << true << 0.5 << "-6,02";
        // An input of 0 is taken as 1 µV, so it gives 0 dB rather than a refusal.
        QTest::newRow("empty is 1 uV") << true << 0.0 << "0";
        QTest::newRow("60 dBuV") << false << 60.0 << "1000";
        QTest::newRow("6.02 dBuV") << false << 6.02 << "2";
        QTest::newRow("120 dBuV") << false << 120.0 << "1000000";
        // 10^(119.99/20) = 998849.4 µV, which shows seven significant digits.
        QTest::newRow("119.99 dBuV, seven digits") << false << 119.99 << "998849,4";
        QTest::newRow("empty is 1 uV back") << false << 0.0 << "1";
        // Below 1 microvolt a level is negative.
        QTest::newRow("-3 dBuV") << false << -3.0 << "0,71";
        QTest::newRow("-3.1 dBuV") << false << -3.1 << "0,7";
        QTest::newRow("-6.02 dBuV") << false << -6.02 << "0,5";
        // -120 dB is 1e-6 µV, which plainTextSingle writes in exponent form rather than as 0.
        QTest::newRow("-120 dBuV, never 0") << false << -120.0 << "1E-06";
        // clang-format on
    }
    void microvolts() {
        QFETCH(bool, toDecibels);
        QFETCH(double, x);
        QFETCH(QString, shown);
        const MicrovoltLevel r = toDecibels ? decibelMicrovolts(x) : microvoltsOfDecibels(x);
        QCOMPARE(r.verdict, Verdict::Computed);
        // plainTextSingle formats the raw value, so these texts can differ from the window's. For
        // -3.1 dB this gives "0,7", while the window shows "0,70".
        QCOMPARE(plainTextSingle(r.value), shown);
    }

    void microvoltsRefused() {
        QCOMPARE(decibelMicrovolts(-5).verdict, Verdict::MissingData);
        // A level past 120 dB in either direction is TooLarge; no MissingData verdict applies to
        // levels.
        QCOMPARE(microvoltsOfDecibels(120.5).verdict, Verdict::TooLarge);
        QCOMPARE(microvoltsOfDecibels(-120.5).verdict, Verdict::TooLarge);
    }

    void microvoltWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmdBmicrovolt");
        QCOMPARE(labelText(w, "lblinput"), QString("DIGITARE I microvolt"));
        QVERIFY(control<QLabel>(w, "lbloutput")->isHidden());
        // A negative voltage shows nothing, and says nothing while the user types.
        type(w, "txtin", "-5");
        QCOMPARE(labelText(w, "lblout"), QString());
        // The output caption appears even though the negative voltage leaves the result empty.
        QVERIFY(!control<QLabel>(w, "lbloutput")->isHidden());
        type(w, "txtin", "1000");
        QCOMPARE(labelText(w, "lblout"), QString("60"));
        type(w, "txtin", "1e400");
        QCOMPARE(labelText(w, "lblout"), QString());
        type(w, "txtin", "1000");

        // The other mode empties the input, which converts at once: 1 microvolt.
        click(w, "Option1_1");
        QCOMPARE(labelText(w, "lbloutput"), QString("CORRISPONDE A microvolt"));
        // The input is empty here, taken as 0 dB, so the window shows 1 µV, which it formats as
        // "1,0".
        QCOMPARE(labelText(w, "lblout"), QString("1,0"));
        // Levels below 1 microvolt convert, down to -120 dB.
        for (const auto &[level, microvolts] :
             {std::pair{"-3", "0,71"}, {"-3.1", "0,70"}, {"-6.02", "0,50"}, {"-120", "0,0000010"}}) {
            type(w, "txtin", level);
            QCOMPARE(labelText(w, "lblout"), QString(microvolts));
        }
        // Each refused text follows a valid 60 dB entry, so clearing the previous "1000" is what
        // the loop proves.
        for (const QString text : {"120.5", "-120.5", "1e400"}) {
            type(w, "txtin", "60");
            QCOMPARE(labelText(w, "lblout"), QString("1000"));
            type(w, "txtin", text);
            QCOMPARE(labelText(w, "lblout"), QString());
        }
        QVERIFY(alerts.alerts.empty());
    }

    // --- a power across an impedance ---

    void powerAcross_data() {
        // The unit is cast to PowerRange. The row names show 1 as W, 2 as mW, 3 as µW, 4 as nW in
        // millivolt, 5 as nW in microvolt, 6 as pW and 7 as fW.
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("power");
        QTest::addColumn<QString>("volts");
        QTest::addColumn<double>("dbm");
        // clang-format off
        QTest::newRow("1 W") << 1 << 1.0 << "7,071 VOLT rms" << 30.0;
        QTest::newRow("100 W") << 1 << 100.0 << "70,711 VOLT rms" << 50.0;
        // sqrt(1e-3 × 50) V is 223.6068 mV, but roundsTo accepts only 223.6075 to 223.6085 here.
        // The test therefore needs the result computed from a rounded root, as the row name says.
        // The 5 mW row likewise expects 500,004 rather than 500,000.
        QTest::newRow("1 mW, rounded root") << 2 << 1.0 << "223,608 MILLIVOLT rms" << 0.0;
        QTest::newRow("5 mW") << 2 << 5.0 << "500,004 MILLIVOLT rms" << 7.0;
        QTest::newRow("1 uW") << 3 << 1.0 << "7,071 MILLIVOLT rms" << -30.0;
        // The same 1 nW gives 0.223 mV in range 4 and 223.608 µV in range 5, so the range decides
        // the voltage unit.
        QTest::newRow("1 nW in millivolt") << 4 << 1.0 << "0,223 MILLIVOLT rms" << -60.0;
        QTest::newRow("1 nW in microvolt") << 5 << 1.0 << "223,608 MICROVOLT rms" << -60.0;
        QTest::newRow("1 pW") << 6 << 1.0 << "7,071 MICROVOLT rms" << -90.0;
        QTest::newRow("50.12 pW") << 6 << 50.12 << "50,060 MICROVOLT rms" << -73.0;
        QTest::newRow("1 fW") << 7 << 1.0 << "0,223 MICROVOLT rms" << -120.0;
        // clang-format on
    }
    void powerAcross() {
        QFETCH(int, unit);
        QFETCH(double, power);
        QFETCH(QString, volts);
        // The impedance is fixed at 50 ohm, so each expected voltage is sqrt(P × 50).
        const PowerAcrossImpedance r = powerAcrossImpedance(PowerRange(unit), power, 50);
        QCOMPARE(r.verdict, Verdict::Computed);
        QVERIFY(roundsTo(r.volts, volts.section(' ', 0, 0)));
        // section(' ', 1) keeps everything from the second word on, including "rms".
        QCOMPARE(r.voltUnit, rmsUnits.value(volts.section(' ', 1)));
        QTEST(r.dbm, "dbm");
    }

    // Microwatts typed as watts develop less than the last decimal of a volt:
    // shown by its first two digits.
    void voltsBelowTheLastDecimal_data() {
        // Each row names a window, the steps taken in it, and a label with its expected text. 1e-7
        // W across 50 ohm is 0.002236 V, shown as "0,0022", and across 75 ohm 0.0027386 V, shown
        // as "0,0027".
        const char *rows[][3] = {
            {"frmdBW", "Option1_2;txtinput=0.0000001", "lblvolt50=0,0022"},
            {"frmdBW", "Option1_2;txtinput=0.0000001", "lblvolt75=0,0027"},
            {"frmvoltwatt", "txtinput=0.000000001;cmdcalcola", "lbloutput=0,00022 VOLT rms"},
        };
        extremeRows(rows);
    }
    void voltsBelowTheLastDecimal() { checkExtremeRow(); }

    // Below 10 mW the watts' three decimals would keep one digit: the
    // milliwatts show two, and the voltages are worked out from them.
    void milliwattsShowTwoDigits_data() {
        // -29 dBW is 1.259 mW, shown as "1,3", and -21 dBW is 7.943 mW, shown as "7,9". The window
        // writes exactly 1 mW as "1,0".
        const char *rows[][3] = {
            {"frmdBW", "txtinput=-29", "lblout2=1,3"},    {"frmdBW", "txtinput=-29", "lblvolt50=0,25"},
            {"frmdBW", "txtinput=-29", "lblvolt75=0,31"}, {"frmdBW", "txtinput=-25", "lblout2=3,2"},
            {"frmdBW", "txtinput=-25", "lblvolt50=0,40"}, {"frmdBW", "txtinput=-21", "lblout2=7,9"},
            {"frmdBW", "txtinput=-30", "lblout2=1,0"},
        };
        extremeRows(rows);
    }
    void milliwattsShowTwoDigits() { checkExtremeRow(); }

    // Levels a hair from their reference: a few thousandths of a dB, their
    // first two digits and never 0; what follows from a level is worked out
    // from it as shown (29.999 dBm is -0,0010 dBW, and 999,77 mW from that).
    void levelsNearTheReference_data() {
        // 10·log10(1.01) = 0.0432 dBm, shown as "0,043". 20·log10(0.99) = -0.0873 dB, shown as
        // "-0,087".
        const char *rows[][3] = {
            {"frmdBW", "Option1_1;txtinput=29.999", "lblout1=-0,0010"},
            {"frmdBW", "Option1_1;txtinput=29.999", "lblout2=999,77"},
            {"frmdBmicrovolt", "txtin=1.01", "lblout=0,086"},
            {"frmdBmicrovolt", "txtin=0.99", "lblout=-0,087"},
            {"frmdBmicrovolt", "txtin=1.0001", "lblout=0,00087"},
            {"frmvoltwatt", "Option1_2;txtinput=1.1;cmdcalcola", "lbldbm=PARI A  0,41 dBm"},
            {"frmvoltwatt", "Option1_2;txtinput=1.01;cmdcalcola", "lbldbm=PARI A  0,043 dBm"},
            {"frmvoltwatt", "Option1_2;txtinput=0.999;cmdcalcola", "lbldbm=PARI A  -0,0043 dBm"},
        };
        extremeRows(rows);
    }
    void levelsNearTheReference() { checkExtremeRow(); }

    void powerAcrossWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmvoltwatt");
        QCOMPARE(labelText(w, "lblinput"), QString("WATT"));
        // The impedance field starts at 50 ohm, so 1 W gives sqrt(50) = 7.071 V and 30 dBm.
        QCOMPARE(field(w, "txtohm")->text(), QString("50"));
        type(w, "txtinput", "1");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbloutput"), QString("7,071 VOLT rms"));
        QCOMPARE(labelText(w, "lbldbm"), QString("PARI A  30 dBm"));

        // Changing the unit clears the voltage until the next calculation. With the input still at
        // 1, the nanoWatt unit gives -60 dBm.
        click(w, "Option1_5");
        QCOMPARE(labelText(w, "lblinput"), QString("nanoWatt"));
        QCOMPARE(labelText(w, "lbloutput"), QString());
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbldbm"), QString("PARI A  -60 dBm"));
        // Editing the impedance clears the dBm line at once, before any calculation.
        type(w, "txtohm", "");
        QCOMPARE(labelText(w, "lbldbm"), QString());
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        // After the missing-data alert, focus moves to the impedance field.
        QCOMPARE(w->focusWidget(), field(w, "txtohm"));

        // A negative power across a negative impedance is missing data, as one negative is.
        type(w, "txtohm", "-50");
        type(w, "txtinput", "-1");
        // Clearing the recorder makes sure that last() returns this click's alert, not the earlier
        // one.
        alerts.clear();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtohm"));
        QCOMPARE(labelText(w, "lbloutput"), QString());
        QCOMPARE(labelText(w, "lbldbm"), QString());
    }
};

TEST_MAIN(TestPowerLevels)
#include "tst_powerlevels.moc"
