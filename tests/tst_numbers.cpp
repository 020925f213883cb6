// Reading and writing numbers under Italian and English regional settings.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"
#include "common/calc/verdict.h"

#include <QLocale>
#include <QtTest>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("point") << "12.5" << 12.5;
        QTest::newRow("comma stops") << "12,5" << 12.0;
        QTest::newRow("blanks anywhere") << " 1 2.5 " << 12.5;
        QTest::newRow("tab and line feed") << "\t1\n2" << 12.0;
        QTest::newRow("unit after") << "3 kHz" << 3.0;
        QTest::newRow("exponent") << "-3.2e2" << -320.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("thousands comma") << "1,000" << 1.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("exponent without digits") << "5e" << 5.0;
        QTest::newRow("exponent sign only") << "5e+" << 5.0;
        QTest::newRow("tiny underflows") << "1e-400" << 0.0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(parseLeadingNumber(text), value);
    }

    void parseTooLargeIsAFault() { QVERIFY_THROWS_EXCEPTION(ArithmeticFault, parseLeadingNumber("1e400")); }

    void fixed_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("grouped") << 1234.5678 << 2 << "1.234,57"
                                 << "1,234.57";
        QTest::newRow("leading zero") << 0.5 << 1 << "0,5"
                                      << "0.5";
        QTest::newRow("half up on decimal form") << 2.675 << 2 << "2,68"
                                                 << "2.68";
        QTest::newRow("negative half away") << -2.25 << 1 << "-2,3"
                                            << "-2.3";
        QTest::newRow("no decimals") << 1234567.0 << 0 << "1.234.567"
                                     << "1,234,567";
        QTest::newRow("pads zeros") << 3.0 << 3 << "3,000"
                                    << "3.000";
        QTest::newRow("tiny") << 0.0004 << 2 << "0,00"
                              << "0.00";
        QTest::newRow("rounds 0.125") << 0.125 << 2 << "0,13"
                                      << "0.13";
        QTest::newRow("carry into new digit") << 999.996 << 2 << "1.000,00"
                                              << "1,000.00";
        QTest::newRow("negative zero drops sign") << -0.001 << 2 << "0,00"
                                                  << "0.00";
        QTest::newRow("large") << 1e20 << 1 << "100.000.000.000.000.000.000,0"
                               << "100,000,000,000,000,000,000.0";
        QTest::newRow("six decimals") << 1.0 / 3 << 6 << "0,333333"
                                      << "0.333333";
    }
    void fixed() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        QCOMPARE(formatFixed(value, decimals), italian);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(formatFixed(value, decimals), english);
    }

    void fixedDefaultUsesTwoDecimals() { QCOMPARE(formatFixedDefault(3.14159), QString("3,14")); }

    void mask_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("#,##0.#") << 1234.56 << "#,##0.#"
                                 << "1.234,6"
                                 << "1,234.6";
        QTest::newRow("whole keeps separator") << 12.0 << "#,##0.##"
                                               << "12,"
                                               << "12.";
        QTest::newRow("one decimal") << 12.5 << "#,##0.##"
                                     << "12,5"
                                     << "12.5";
        QTest::newRow("#,##0.###") << 0.1234 << "#,##0.###"
                                   << "0,123"
                                   << "0.123";
        QTest::newRow("#,##0.####") << 2.5 << "#,##0.####"
                                    << "2,5"
                                    << "2.5";
        QTest::newRow("#,##0.#####") << 1.000004 << "#,##0.#####"
                                     << "1,"
                                     << "1.";
        QTest::newRow("##,##0.##") << 98765.432 << "##,##0.##"
                                   << "98.765,43"
                                   << "98,765.43";
        QTest::newRow("##,##0.###") << 1500.0 << "##,##0.###"
                                    << "1.500,"
                                    << "1,500.";
        QTest::newRow("##,##0.#####") << 0.000015 << "##,##0.#####"
                                      << "0,00002"
                                      << "0.00002";
        QTest::newRow("#0.#") << 0.05 << "#0.#"
                              << "0,1"
                              << "0.1";
        QTest::newRow("#0.## not grouped") << 1234.5 << "#0.##"
                                           << "1234,5"
                                           << "1234.5";
        QTest::newRow("#0.###") << 12.3456 << "#0.###"
                                << "12,346"
                                << "12.346";
        QTest::newRow("#0.####") << 0.5 << "#0.####"
                                 << "0,5"
                                 << "0.5";
        QTest::newRow("##0.#") << 7.0 << "##0.#"
                               << "7,"
                               << "7.";
        QTest::newRow("##0.## rounds to zero") << 0.004 << "##0.##"
                                               << "0,"
                                               << "0.";
        QTest::newRow("##0.###") << 2.0005 << "##0.###"
                                 << "2,001"
                                 << "2.001";
        QTest::newRow("###,###") << 1234567.0 << "###,###"
                                 << "1.234.567"
                                 << "1,234,567";
        QTest::newRow("zero shows nothing") << 0.0 << "####,###"
                                            << ""
                                            << "";
        QTest::newRow("trailing blank") << 4700.0 << "####,### "
                                        << "4.700 "
                                        << "4,700 ";
        QTest::newRow("negative") << -1234.56 << "#,##0.#"
                                  << "-1.234,6"
                                  << "-1,234.6";
        QTest::newRow("integer beyond places") << 123456.0 << "#0.#"
                                               << "123456,"
                                               << "123456.";
    }
    void mask() {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        QCOMPARE(formatMask(value, mask), italian);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(formatMask(value, mask), english);
    }

    void plain_data() {
        // kind: 0 double, 1 single precision, 2 integer
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12.5") << 12.5 << 0 << "12,5";
        QTest::newRow("int16") << 120.0 << 2 << "120";
        QTest::newRow("third double") << 1.0 / 3 << 0 << "0,333333333333333";
        QTest::newRow("third single") << 1.0 / 3 << 1 << "0,3333333";
        QTest::newRow("1234567.5") << 1234567.5 << 0 << "1234567,5";
        QTest::newRow("-2") << -2.0 << 0 << "-2";
        QTest::newRow("0.0001") << 0.0001 << 0 << "0,0001";
        QTest::newRow("small exponent") << 1.0 / 30000 << 0 << "3,33333333333333E-05";
        QTest::newRow("1E15") << 1e15 << 0 << "1E+15";
        QTest::newRow("below 1E15") << 999999999999999.0 << 0 << "999999999999999";
        QTest::newRow("zero") << 0.0 << 0 << "0";
        QTest::newRow("single 0.207") << 0.207 << 1 << "0,207";
        QTest::newRow("single large") << 12345678.0 << 1 << "1,234568E+07";
        QTest::newRow("negative int") << -32768.0 << 2 << "-32768";
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << 0 << "0,3";
    }
    void plain() {
        QFETCH(double, value);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const QString text = kind == 0   ? plainText(value)
                             : kind == 1 ? plainTextSingle(float(value))
                                         : plainText(int(value));
        QCOMPARE(text, expected);
    }

    void plainEnglish() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(plainText(12.5), QString("12.5"));
        QCOMPARE(plainText(1234567.5), QString("1234567.5"));
    }

    void roundThrough() {
        QCOMPARE(roundThroughText(2.675, 2), 2.68);
        QCOMPARE(roundThroughText(1234.5678, 1), 1234.6);
        QCOMPARE(roundThroughDefault(0.5), 0.5);
        QCOMPARE(plainText(roundThroughDefault(0.5)), QString("0,5"));
        QCOMPARE(roundThroughMask(3180.0, "#,##0.#"), 3180.0);
        QCOMPARE(roundThroughTextSingle(1.0 / 3, 3), 0.333f);
        QCOMPARE(roundThroughText(-2.25, 1), -2.3);
    }

    void integers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("0.5 to even") << 0.5 << 0;
        QTest::newRow("32766.5") << 32766.5 << 32766;
        QTest::newRow("-32768") << -32768.0 << -32768;
    }
    void integers() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(toInt16(value)), expected);
        QCOMPARE(int(toInt32(value)), expected);
    }

    void integerFaults() {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt16(32767.5));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt16(-32769));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt32(2147483647.5));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt16(std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(toInt32(40000.4), 40000);
    }

    void floorAndMicro() {
        QCOMPARE(floorInt(2.7), 2.0);
        QCOMPARE(floorInt(-2.7), -3.0);
        QCOMPARE(MicroSign.unicode(), char16_t(0x00B5));
    }

    void nonFiniteNeverFormats() {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, formatFixed(inf, 2));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, formatMask(nan, "#0.##"));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, plainText(nan));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, plainTextSingle(float(inf)));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, roundThroughText(inf, 1));
    }

    void checkedOperations() {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::div(1, 0));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::log(0));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::sqrt(-1));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::pow(-8, 1.0 / 3));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::pow(92, 1e4));
        QCOMPARE(checked::div(1, 4), 0.25);
    }

    void impossibleResultsAreFaults() {
        for (double v : {0.0, -1e-9, -5.0, std::numeric_limits<double>::quiet_NaN()})
            QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::positive(v));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::nonNegative(-1e-9));
        QCOMPARE(checked::positive(2.5), 2.5);
        QCOMPARE(checked::nonNegative(0.0), 0.0);
        // Single precision holds up to about 3.4e38; beyond, nothing.
        QCOMPARE(checked::single(-1.5), -1.5f);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::single(1e39));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::single(-1e39));
    }

    // A value below the window's last decimal is shown true, with two
    // significant digits in the window's style, down to six decimals beyond;
    // smaller still, a size is a fault and a reading shows as before.
    void smallValues_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format"); // decimals, or a mask
        QTest::addColumn<QString>("shown");  // empty: a fault
        QTest::newRow("20 A shunt") << "size" << 0.0025 << "2"
                                    << "0,0025";
        QTest::newRow("not rounded up to the last decimal") << "size" << 0.005 << "2"
                                                            << "0,0050";
        QTest::newRow("below a whole number") << "size" << 0.42 << "0"
                                              << "0,42";
        QTest::newRow("10 us at four decimals") << "size" << 1e-5 << "4"
                                                << "0,000010";
        QTest::newRow("two digits after rounding up a place") << "size" << 0.000996 << "2"
                                                              << "0,0010";
        QTest::newRow("two digits rounding up to the last decimal") << "size" << 0.00996 << "2"
                                                                    << "0,010";
        QTest::newRow("two digits rounding up past it") << "size" << 0.0996 << "2"
                                                        << "0,10";
        QTest::newRow("rounding up to a whole number") << "size plain" << 0.9999 << "0"
                                                       << "1";
        QTest::newRow("six decimals beyond") << "size" << 1.2e-8 << "2"
                                             << "0,000000012";
        QTest::newRow("below the floor") << "size" << 1.2e-9 << "2"
                                         << "";
        QTest::newRow("zero") << "size" << 0.0 << "2"
                              << "";
        QTest::newRow("negative") << "size" << -0.0025 << "2"
                                  << "";
        QTest::newRow("ordinary") << "size" << 1234.567 << "2"
                                  << "1.234,57";
        // One digit on the last decimal is one decimal short of two.
        QTest::newRow("at the last decimal") << "size" << 0.01 << "2"
                                             << "0,010";
        QTest::newRow("shunt of 6712 x on 100 ohm") << "size" << 0.0149 << "2"
                                                    << "0,015";
        QTest::newRow("shunt of 4000 x on 100 ohm") << "size" << 0.02501 << "2"
                                                    << "0,025";
        QTest::newRow("one decimal") << "size" << 0.147 << "1"
                                     << "0,15";
        QTest::newRow("three decimals") << "size" << 0.0063 << "3"
                                        << "0,0063";
        QTest::newRow("mask on its last decimal") << "size mask" << 0.0149 << "#,##0.##"
                                                  << "0,015";
        QTest::newRow("mask on its last decimal, trailing zero dropped") << "size mask" << 0.0101 << "#0.##"
                                                                         << "0,01";
        QTest::newRow("two digits stay") << "size" << 0.15 << "2"
                                         << "0,15";
        QTest::newRow("two digits stay at one decimal") << "size" << 1.47 << "1"
                                                        << "1,5";
        QTest::newRow("whole number stays whole") << "size" << 7.4 << "0"
                                                  << "7";
        QTest::newRow("whole number plain") << "size plain" << 3.6 << "0"
                                            << "4";
        QTest::newRow("reading on its last decimal") << "reading" << -0.0013 << "3"
                                                     << "-0,0013";
        QTest::newRow("mask drops trailing zeros") << "size mask" << 0.005 << "#,##0.##"
                                                   << "0,005";
        QTest::newRow("mask of fixed decimals") << "size mask" << 0.005 << "0.00"
                                                << "0,0050";
        QTest::newRow("mask ordinary") << "size mask" << 12.5 << "#,##0.##"
                                       << "12,5";
        QTest::newRow("mask whole, with its suffix") << "size mask" << 0.42 << "####,### "
                                                     << "0,42 ";
        QTest::newRow("plain rounded") << "size plain" << 0.042 << "1"
                                       << "0,042";
        QTest::newRow("plain ordinary") << "size plain" << 12.345 << "1"
                                        << "12,3";
        QTest::newRow("plain whole") << "size plain" << 0.67 << "0"
                                     << "0,67";
        QTest::newRow("signed reading") << "reading" << -0.0025 << "2"
                                        << "-0,0025";
        QTest::newRow("reading of 0") << "reading" << 0.0 << "2"
                                      << "0,00";
        QTest::newRow("reading below the floor") << "reading" << 1e-12 << "2"
                                                 << "0,00";
        QTest::newRow("reading ordinary") << "reading" << -3.14159 << "2"
                                          << "-3,14";
        QTest::newRow("reading mask") << "reading mask" << 0.00012 << "0.###"
                                      << "0,00012";
        QTest::newRow("reading below the floor, at any depth") << "reading deep" << 5e-11 << "2"
                                                               << "0,000000000050";
        QTest::newRow("reading at any depth, ordinary") << "reading deep" << -3.14159 << "2"
                                                        << "-3,14";
        QTest::newRow("masked reading at any depth") << "reading mask deep" << 1.5e-14 << "#,##0.#####"
                                                     << "0,000000000000015";
        QTest::newRow("reading plain") << "reading plain" << 0.0001 << "2"
                                       << "0,0001";
    }
    void smallValues() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        const int decimals = format.toInt();
        const auto text = [&] {
            if (kind == "size") return formatSize(value, decimals);
            if (kind == "size mask") return formatSizeMask(value, format);
            if (kind == "size plain") return formatSizePlain(value, decimals);
            if (kind == "reading") return formatReading(value, decimals);
            if (kind == "reading mask") return formatReadingMask(value, format);
            if (kind == "reading deep") return formatReadingAnyDepth(value, decimals);
            if (kind == "reading mask deep") return formatReadingMaskAnyDepth(value, format);
            return formatReadingPlain(value, decimals);
        };
        if (shown.isEmpty())
            QVERIFY_THROWS_EXCEPTION(ArithmeticFault, text());
        else
            QCOMPARE(text(), shown);
    }

    // What is shown is what the calculation goes on with.
    void smallValuesRoundThrough() {
        QCOMPARE(roundThroughSize(0.00254, 2), 0.0025);
        QCOMPARE(roundThroughSize(0.0149, 2), 0.015);
        QCOMPARE(roundThroughSize(0.147, 1), 0.15);
        QCOMPARE(roundThroughSize(7.4, 0), 7.0);
        QCOMPARE(roundThroughReading(0.0013, 3), 0.0013);
        QCOMPARE(roundThroughSize(1234.567, 2), 1234.57);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, roundThroughSize(1e-12, 2));
        // A reading beyond the rule's reach counts as the 0 it shows; signs stay.
        QCOMPARE(roundThroughReading(-0.00254, 2), -0.0025);
        QCOMPARE(roundThroughReading(1e-12, 2), 0.0);
        QCOMPARE(roundThroughReading(3.14159, 2), 3.14);
        // A whole number from 1 up, rounded as the window rounds it; below 1 two digits.
        QCOMPARE(roundThroughWhole(2.5, Whole::Int16), 2.0);
        QCOMPARE(roundThroughWhole(2.5, Whole::Down), 2.0);
        QCOMPARE(roundThroughWhole(3.5, Whole::Int32), 4.0);
        QCOMPARE(roundThroughWhole(0.673, Whole::Down), 0.67);
        QCOMPARE(roundThroughWhole(0.0, Whole::Down), 0.0);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, roundThroughWhole(40000, Whole::Int16));
    }

    void positiveValues_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<Verdict>("negative");
        QTest::addColumn<Verdict>("verdict");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("all positive") << QList<double>{1, 2, 3} << Verdict::Silent << Verdict::Computed;
        QTest::newRow("one zero") << QList<double>{1, 0, 3} << Verdict::Silent << Verdict::MissingData;
        QTest::newRow("one negative") << QList<double>{1, -2, 3} << Verdict::Silent << Verdict::Silent;
        QTest::newRow("two negatives, product positive")
            << QList<double>{-1, -2, 3} << Verdict::MissingData << Verdict::MissingData;
        QTest::newRow("two negatives, window silent")
            << QList<double>{-1, -2} << Verdict::Silent << Verdict::Silent;
        QTest::newRow("zero beats a negative")
            << QList<double>{-1, 0} << Verdict::Silent << Verdict::MissingData;
        QTest::newRow("not a number") << QList<double>{nan, 2} << Verdict::Silent << Verdict::MissingData;
    }
    void positiveValues() {
        QFETCH(QList<double>, values);
        QFETCH(Verdict, negative);
        QFETCH(Verdict, verdict);
        Verdict got = Verdict::Computed;
        switch (values.size()) {
        case 2:
            got = checkPositive({values[0], values[1]}, negative);
            break;
        case 3:
            got = checkPositive({values[0], values[1], values[2]}, negative);
            break;
        }
        QCOMPARE(got, verdict);
    }

    // 10 uH with 100 pF: 1000 / (2 pi sqrt(1000)) = 5.0329212 MHz, and back.
    void resonance_data() {
        QTest::addColumn<double>("constant");
        QTest::addColumn<double>("megahertz");
        QTest::newRow("exact") << exactResonanceConstant << 5.032921210448704;
        QTest::newRow("rounded to 159") << 159.0 << 5.028021479667723;
        QTest::newRow("rounded to 159.155") << 159.155 << 5.032923010040984;
    }
    void resonance() {
        QFETCH(double, constant);
        QFETCH(double, megahertz);
        QCOMPARE(resonantMegahertz(10, 100, constant), megahertz);
        // The worked inverse: 10^6 / (4 pi^2) = 25330.2959 over 7 MHz squared and 5 uH, or 25300 there.
        QCOMPARE(resonantPartner(7, 5), 103.38896290034468);
        QCOMPARE(resonantPartner(7, 5, 25300), 103.26530612244898);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resonantMegahertz(0, 100));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resonantPartner(1e200, 1e200));
    }
};

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
