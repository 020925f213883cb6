// Reading and writing numbers under Italian and English regional settings.
#include "common/calc/faults.h"
#include "common/calc/figures.h"
#include "common/calc/formatting.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"
#include "common/calc/verdict.h"
#include "testprogram.h"

#include <QLocale>
#include <QtTest>
#include <limits>

Q_DECLARE_METATYPE(Figure)

class TestNumbers : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function and before each of its data rows, so every check starts under
    // Italian settings, with a comma for decimals and a point for grouping. Tests that switch to
    // English part-way through rely on this to get Italian back for the next row.
    void init() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // The rows expect parseLeadingNumber to accept either a point or a comma as the decimal
    // separator. It stops at the first character that cannot extend the number and returns what it
    // has read so far; text with no digit gives 0.
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("point") << "12.5" << 12.5;
        QTest::newRow("comma") << "12,5" << 12.5;
        QTest::newRow("comma, exponent") << "-3,2e2" << -320.0;
        QTest::newRow("leading comma") << ",5" << 0.5;
        // Blanks are dropped before reading rather than ending the number, so " 1 2.5 " reads as
        // 12.5. In the next row, the tab and line feed likewise join 1 and 2 into 12.
        QTest::newRow("blanks anywhere") << " 1 2.5 " << 12.5;
        QTest::newRow("tab and line feed") << "\t1\n2" << 12.0;
        QTest::newRow("unit after") << "3 kHz" << 3.0;
        QTest::newRow("exponent") << "-3.2e2" << -320.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        // Only the first point or comma counts as a decimal separator, and reading stops at the
        // second one. So "1.2.3", "1,2,3", "1,2.3" and "1.2,3" all give 1.2.
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("second comma") << "1,2,3" << 1.2;
        QTest::newRow("comma then point") << "1,2.3" << 1.2;
        QTest::newRow("point then comma") << "1.2,3" << 1.2;
        // Grouping is not recognised even under Italian settings: "1.234,5" stops at the comma and
        // gives 1.234, and "1,000" gives 1.
        QTest::newRow("grouped thousands") << "1.234,5" << 1.234;
        QTest::newRow("thousands comma") << "1,000" << 1.0;
        // A sign or separator with no digit after it is not a number and gives 0, not a fault.
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("comma alone") << "," << 0.0;
        QTest::newRow("minus comma") << "-," << 0.0;
        // An exponent marker with no digits after it is ignored rather than refused, so "5e" and
        // "5e+" both stay 5.
        QTest::newRow("exponent without digits") << "5e" << 5.0;
        QTest::newRow("exponent sign only") << "5e+" << 5.0;
        // An exponent too small for a double quietly gives 0. An exponent too large raises
        // ArithmeticFault instead, as the next test checks.
        QTest::newRow("tiny underflows") << "1e-400" << 0.0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(parseLeadingNumber(text), value);
    }

    // 1e400 is beyond the double range, so the result must be a fault rather than infinity.
    void parseTooLargeIsAFault() { QVERIFY_THROWS_EXCEPTION(ArithmeticFault, parseLeadingNumber("1e400")); }

    // Each row is checked twice, first under Italian settings and then under English ones. The two
    // expected strings differ only in the swapped separators, so rounding must not depend on the
    // locale.
    void fixed_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("grouped") << 1234.5678 << 2 << "1.234,57"
                                 << "1,234.57";
        QTest::newRow("leading zero") << 0.5 << 1 << "0,5"
                                      << "0.5";
        // The binary double nearest 2.675 lies slightly below it, so rounding the binary value
        // would give 2.67. Expecting 2.68 means formatFixed rounds half up on the decimal digits
        // of the value.
        QTest::newRow("half up on decimal form") << 2.675 << 2 << "2,68"
                                                 << "2.68";
        // Halves round away from zero: -2.25 at one decimal becomes -2.3, not -2.2.
        QTest::newRow("negative half away") << -2.25 << 1 << "-2,3"
                                            << "-2.3";
        QTest::newRow("no decimals") << 1234567.0 << 0 << "1.234.567"
                                     << "1,234,567";
        QTest::newRow("pads zeros") << 3.0 << 3 << "3,000"
                                    << "3.000";
        QTest::newRow("tiny") << 0.0004 << 2 << "0,00"
                              << "0.00";
        // 0.125 is exact in binary, so this row tells half-up rounding (0.13) apart from
        // half-to-even rounding (0.12).
        QTest::newRow("rounds 0.125") << 0.125 << 2 << "0,13"
                                      << "0.13";
        // Rounding can add an integer digit and a whole new group: 999.996 at two decimals becomes
        // 1000.00, written with a thousands separator.
        QTest::newRow("carry into new digit") << 999.996 << 2 << "1.000,00"
                                              << "1,000.00";
        // A negative value that rounds to zero is written without a minus sign, so -0.001 gives
        // "0,00".
        QTest::newRow("negative zero drops sign") << -0.001 << 2 << "0,00"
                                                  << "0.00";
        // Even 1e20 is written out in full with grouping, never in exponent form.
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
        // The locale is set to English only after the Italian check. init restores Italian before
        // the next row runs.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(formatFixed(value, decimals), english);
    }

    // The default is two decimals: 3.14159 gives "3,14" under the Italian default.
    void fixedDefaultUsesTwoDecimals() { QCOMPARE(formatFixedDefault(3.14159), QString("3,14")); }

    // In a mask, # marks an optional digit, 0 a required one, a comma asks for grouping, and a
    // point places the decimals. The decimal separator stays even when every decimal is dropped.
    void mask_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("#,##0.#") << 1234.56 << "#,##0.#"
                                 << "1.234,6"
                                 << "1,234.6";
        // A whole result keeps its decimal separator with nothing after it, so 12 through
        // "#,##0.##" gives "12," under Italian settings.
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
        // 1.000004 rounded to five optional decimals is 1.00000. All of those zeros are dropped,
        // which leaves only "1,".
        QTest::newRow("#,##0.#####") << 1.000004 << "#,##0.#####"
                                     << "1,"
                                     << "1.";
        QTest::newRow("##,##0.##") << 98765.432 << "##,##0.##"
                                   << "98.765,43"
                                   << "98,765.43";
        QTest::newRow("##,##0.###") << 1500.0 << "##,##0.###"
                                    << "1.500,"
                                    << "1,500.";
        // The last kept digit rounds up: 0.000015 at five decimals gives 0.00002.
        QTest::newRow("##,##0.#####") << 0.000015 << "##,##0.#####"
                                      << "0,00002"
                                      << "0.00002";
        QTest::newRow("#0.#") << 0.05 << "#0.#"
                              << "0,1"
                              << "0.1";
        // A mask without a comma does not group, so 1234.5 shows as 1234,5 in both locales.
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
        // 0.004 at two optional decimals rounds to nothing after the point. The 0 in the mask
        // still forces the leading zero, giving "0,".
        QTest::newRow("##0.## rounds to zero") << 0.004 << "##0.##"
                                               << "0,"
                                               << "0.";
        QTest::newRow("##0.###") << 2.0005 << "##0.###"
                                 << "2,001"
                                 << "2.001";
        QTest::newRow("###,###") << 1234567.0 << "###,###"
                                 << "1.234.567"
                                 << "1,234,567";
        // A mask made only of # prints nothing at all for zero.
        QTest::newRow("zero shows nothing") << 0.0 << "####,###"
                                            << ""
                                            << "";
        // A literal character in the mask, here a trailing blank, is copied after the number.
        QTest::newRow("trailing blank") << 4700.0 << "####,### "
                                        << "4.700 "
                                        << "4,700 ";
        QTest::newRow("negative") << -1234.56 << "#,##0.#"
                                  << "-1.234,6"
                                  << "-1,234.6";
        // Integer digits are never cut down to the mask's places: 123456 through "#0.#" keeps all
        // six.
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
        // Every row is checked under Italian settings only. The rows expect no grouping, trailing
        // zeros dropped, at most 15 significant digits for a double and 7 for single precision,
        // and an exponent form at the extremes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12.5") << 12.5 << 0 << "12,5";
        QTest::newRow("int16") << 120.0 << 2 << "120";
        // 1/3 shows 15 significant digits as a double and 7 in single precision.
        QTest::newRow("third double") << 1.0 / 3 << 0 << "0,333333333333333";
        QTest::newRow("third single") << 1.0 / 3 << 1 << "0,3333333";
        QTest::newRow("1234567.5") << 1234567.5 << 0 << "1234567,5";
        QTest::newRow("-2") << -2.0 << 0 << "-2";
        QTest::newRow("0.0001") << 0.0001 << 0 << "0,0001";
        // 1/30000, about 3.33e-5, lies below 0.0001 and switches to exponent form, with a signed
        // two-digit exponent "E-05".
        QTest::newRow("small exponent") << 1.0 / 30000 << 0 << "3,33333333333333E-05";
        // Exponent form starts at 1e15. One below it, 999999999999999, stays in full.
        QTest::newRow("1E15") << 1e15 << 0 << "1E+15";
        QTest::newRow("below 1E15") << 999999999999999.0 << 0 << "999999999999999";
        QTest::newRow("zero") << 0.0 << 0 << "0";
        QTest::newRow("single 0.207") << 0.207 << 1 << "0,207";
        // In single precision, 12345678 needs eight digits, which is more than seven. It is
        // rounded to 1,234568 and written with an exponent.
        QTest::newRow("single large") << 12345678.0 << 1 << "1,234568E+07";
        QTest::newRow("negative int") << -32768.0 << 2 << "-32768";
        // 0.1 + 0.2 is 0.30000000000000004 as a double. Rounding to 15 significant digits hides
        // that tail and gives "0,3".
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << 0 << "0,3";
    }
    void plain() {
        QFETCH(double, value);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        // int(value) truncates toward zero, which is exact for the whole values used in the kind-2
        // rows.
        const QString text = kind == 0   ? plainText(value)
                             : kind == 1 ? plainTextSingle(float(value))
                                         : plainText(int(value));
        QCOMPARE(text, expected);
    }

    // plainText follows the default locale for the decimal separator, but it does not group in
    // English either.
    void plainEnglish() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(plainText(12.5), QString("12.5"));
        QCOMPARE(plainText(1234567.5), QString("1234567.5"));
    }

    // The round-trip functions return the value as it would be read back from its formatted text,
    // so later steps compute with the number shown. For example, 2.675 at two decimals comes back
    // as 2.68, the same half-up result as formatFixed.
    void roundThrough() {
        QCOMPARE(roundThroughText(2.675, 2), 2.68);
        QCOMPARE(roundThroughText(1234.5678, 1), 1234.6);
        QCOMPARE(roundThroughDefault(0.5), 0.5);
        // 0.5 survives the default two-decimal round trip unchanged and still prints plainly as
        // "0,5".
        QCOMPARE(plainText(roundThroughDefault(0.5)), QString("0,5"));
        // The grouped Italian mask text "3.180," still comes back as 3180, even though
        // parseLeadingNumber alone would stop that text at 3.18.
        QCOMPARE(roundThroughMask(3180.0, "#,##0.#"), 3180.0);
        // The single-precision variant returns a float, so the expected value is the float 0.333f.
        QCOMPARE(roundThroughTextSingle(1.0 / 3, 3), 0.333f);
        QCOMPARE(roundThroughText(-2.25, 1), -2.3);
    }

    // Conversion to an integer rounds halves to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and
    // 0.5 gives 0.
    void integers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("0.5 to even") << 0.5 << 0;
        // 32766.5 rounds to the even 32766, which stays inside 16 bits. Every row must fit 16
        // bits, because each one is checked through both toInt16 and toInt32.
        QTest::newRow("32766.5") << 32766.5 << 32766;
        QTest::newRow("-32768") << -32768.0 << -32768;
    }
    void integers() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(toInt16(value)), expected);
        QCOMPARE(int(toInt32(value)), expected);
    }

    // The range is checked after rounding. 32767.5 rounds to even 32768, one past the largest
    // int16, so it faults. 2147483647.5 likewise rounds past the largest int32. NaN faults too.
    // 40000.4 fits only in 32 bits and rounds down to 40000.
    void integerFaults() {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt16(32767.5));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt16(-32769));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt32(2147483647.5));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toInt16(std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(toInt32(40000.4), 40000);
    }

    // floorInt rounds toward minus infinity but keeps a double, so -2.7 gives -3.0, not -2.
    // MicroSign must be U+00B5, the micro sign.
    void floorAndMicro() {
        QCOMPARE(floorInt(2.7), 2.0);
        QCOMPARE(floorInt(-2.7), -3.0);
        QCOMPARE(MicroSign.unicode(), char16_t(0x00B5));
    }

    // Every formatting and round-trip call tested here raises ArithmeticFault on infinity or NaN
    // instead of producing text.
    void nonFiniteNeverFormats() {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, formatFixed(inf, 2));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, formatMask(nan, "#0.##"));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, plainText(nan));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, plainTextSingle(float(inf)));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, roundThroughText(inf, 1));
    }

    // The checked:: wrappers turn bad arguments and overflow into ArithmeticFault. This covers
    // division by zero, the log of zero, the square root of a negative, pow of -8 to a fractional
    // power (which has no real result), and 92 to the power 10000, which overflows a double.
    void checkedOperations() {
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::div(1, 0));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::log(0));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::sqrt(-1));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::pow(-8, 1.0 / 3));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::pow(92, 1e4));
        QCOMPARE(checked::div(1, 4), 0.25);
    }

    void impossibleResultsAreFaults() {
        // positive refuses zero, any negative however small, and NaN. nonNegative lets 0 through
        // but not -1e-9.
        for (double v : {0.0, -1e-9, -5.0, std::numeric_limits<double>::quiet_NaN()})
            QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::positive(v));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::nonNegative(-1e-9));
        QCOMPARE(checked::positive(2.5), 2.5);
        QCOMPARE(checked::nonNegative(0.0), 0.0);
        // Single precision holds up to about 3.4e38; beyond, nothing.
        QCOMPARE(checked::single(-1.5), -1.5f);
        // single converts to float and faults when the magnitude exceeds the float range, in
        // either sign.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::single(1e39));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, checked::single(-1e39));
    }

    // A value below the window's last decimal is shown true, with two
    // significant digits in the window's style, down to six decimals beyond;
    // smaller still, a size is a fault and a reading shows as before.
    // The rule of two significant digits, figure by kind: what a result
    // table writes for each value (empty: a fault).
    void smallValues_data() {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        using namespace figure;
        // Each row is written in one call. The expected text is UTF-8, and an empty string marks a
        // row for which writeFigure must throw.
        const auto row = [](const char *name, Figure f, double value, const char *shown) {
            QTest::newRow(name) << f << value << QString::fromUtf8(shown);
        };
        row("20 A shunt", size(2), 0.0025, "0,0025");
        // 0.005 lies below the last decimal of size(2). Plain fixed rounding would turn it into
        // 0,01; instead it shows true with two significant digits, 0,0050, keeping the second
        // digit although it is 0.
        row("not rounded up to the last decimal", size(2), 0.005, "0,0050");
        row("below a whole number", size(0), 0.42, "0,42");
        // Under size(4) the last decimal is 0.0001. 1e-5 lies below it and shows two significant
        // digits, 0,000010.
        row("10 us at four decimals", size(4), 1e-5, "0,000010");
        // Rounding 0.000996 to two significant digits carries up a place, so the two digits 1 and
        // 0 start one decimal higher: 0,0010.
        row("two digits after rounding up a place", size(2), 0.000996, "0,0010");
        // 0.00996 rounds up to 0.010, which sits on the window's last decimal, yet it is still
        // written with two significant digits.
        row("two digits rounding up to the last decimal", size(2), 0.00996, "0,010");
        row("two digits rounding up past it", size(2), 0.0996, "0,10");
        row("rounding up to 1", size(0).plain(), 0.9999, "1,0");
        // The first significant digit of 1.2e-8 sits six places past the two decimals and still
        // shows. 1.2e-9, in the next row, is one place further and faults as a size.
        row("six decimals beyond", size(2), 1.2e-8, "0,000000012");
        row("below the floor", size(2), 1.2e-9, "");
        // A size must be positive, so zero and negatives fault rather than print.
        row("zero", size(2), 0.0, "");
        row("negative", size(2), -0.0025, "");
        row("ordinary", size(2), 1234.567, "1.234,57");
        // One digit on the last decimal is one decimal short of two.
        row("at the last decimal", size(2), 0.01, "0,010");
        // 0.0149 has its first digit on the last decimal, so it keeps two significant digits and
        // gives 0,015 rather than 0,01.
        row("shunt of 6712 x on 100 ohm", size(2), 0.0149, "0,015");
        row("shunt of 4000 x on 100 ohm", size(2), 0.02501, "0,025");
        row("one decimal", size(1), 0.147, "0,15");
        row("three decimals", size(3), 0.0063, "0,0063");
        row("mask on its last decimal", size("#,##0.##"), 0.0149, "0,015");
        row("two digits stay", size(2), 0.15, "0,15");
        // 1.47 starts above the last decimal, so it is written in fixed form at one decimal: 1,5.
        row("two digits stay at one decimal", size(1), 1.47, "1,5");
        // From 1 to 10 a whole number shows its tenths too: a sixth of a
        // design value is no rounding to hide. From 10 up it stays whole.
        row("1 to 10 at no decimals", size(0), 2.38, "2,4");
        // 5.996 rounds to 6.0, and the 0 in the tenths place is kept.
        row("1 to 10, second digit 0", size(0), 5.996, "6,0");
        row("1 to 10 plain", size(0).plain(), 3.96, "4,0");
        // 9.96 rounds to 10 at two digits. That reaches 10 and up, so it is written whole.
        row("1 to 10 rounding up to 10", size(0), 9.96, "10");
        row("whole from 10 up", size(0), 12.4, "12");
        row("1 to 10 through a mask of decimals", reading("#0.##"), 4.0, "4,0");
        // A mask with no decimals still shows the tenths between 1 and 10, and its trailing blank
        // stays.
        row("1 to 10 through a mask of none", size("####,### "), 4.7, "4,7 ");
        row("1 to 10 in single precision", readingSingle(), 6.0, "6,0");
        row("1 to 10, a level", level(0), -3.0, "-3,0");
        // A mask of fixed decimals follows the same two-digit rule as size(2): 0.005 gives 0,0050.
        row("mask of fixed decimals", size("0.00"), 0.005, "0,0050");
        row("mask ordinary", size("#,##0.##"), 12.5, "12,5");
        // From 10 up, mask output is unchanged, including the point with nothing after it.
        row("mask whole number keeps its point", size("#,##0.##"), 12.0, "12,");
        row("mask whole, with its suffix", size("####,### "), 0.42, "0,42 ");
        row("plain rounded", size(1).plain(), 0.042, "0,042");
        row("plain ordinary", size(1).plain(), 12.345, "12,3");
        row("plain whole", size(0).plain(), 0.67, "0,67");
        // The second digit stays when it is 0, in every layout: 0,05 could be
        // anything from 0,045 to 0,055.
        row("second digit 0, fixed", size(2), 0.0795, "0,080");
        row("second digit 0, mask", size("#0.##"), 0.0795, "0,080");
        // 0.050003 has its first digit above the mask's last decimal, yet it still shows two
        // digits with the 0 kept. Normally the mask would drop that zero.
        row("second digit 0 above the last decimal, mask", size("#0.###"), 0.050003, "0,050");
        row("second digit 0, plain", size(2).plain(), 0.00503, "0,0050");
        row("second digit 0 at one decimal, plain", size(1).plain(), 0.5039, "0,50");
        row("second digit 0 at two decimals, plain", size(2).plain(), 0.5039, "0,50");
        // 0.0104 rounds onto the last decimal as 0,010, and its second digit 0 is kept.
        row("second digit 0 on the last decimal, mask", size("#0.##"), 0.0104, "0,010");
        row("a half through a mask", reading("#0.##"), 0.5, "0,50");
        // From 1 up, the mask drops trailing zeros as usual, so 1.5 stays 1,5.
        row("mask drops trailing zeros from 1 up", reading("#0.##"), 1.5, "1,5");
        // Seven digits of a value kept in single precision, never in exponent form.
        row("single below 1", readingSingle(), 0.5, "0,50");
        row("single far below 1", readingSingle(), 2.1e-5, "0,000021");
        // 12345678 is exact in float. Seven significant digits give 12345680, written in full
        // here, whereas plainTextSingle writes 1,234568E+07.
        row("single of eight digits", readingSingle(), 12345678.0, "12345680");
        // size(2).single() rounds to two decimals first: 3.14159 gives 3,14.
        row("single rounded first", size(2).single(), 3.14159, "3,14");
        row("single below its last decimal", size(2).single(), 0.0149, "0,015");
        // Readings: 0 is an answer, and a reading that exists shows however small.
        row("reading on its last decimal", signedReading(3), -0.0013, "-0,0013");
        row("signed reading", signedReading(2), -0.0025, "-0,0025");
        // A reading of 0 prints at its decimals instead of faulting the way a size does.
        row("reading of 0", reading(2), 0.0, "0,00");
        // Readings have no floor: 1e-12 still shows its two significant digits.
        row("reading however small", reading(2), 1e-12, "0,0000000000010");
        row("reading far below", reading(2), 5e-11, "0,000000000050");
        row("signed reading ordinary", signedReading(2), -3.14159, "-3,14");
        row("reading mask", reading("0.###"), 0.00012, "0,00012");
        row("masked reading however small", reading("#,##0.#####"), 1.5e-14, "0,000000000000015");
        row("reading plain", reading(2).plain(), 0.0001, "0,00010");
        // A reading that is not signed refuses negatives, so -0.5 faults.
        row("a negative current is no answer", reading(2), -0.5, "");
        // Angles and levels are signed, however small.
        row("signed angle", angle(1), -0.00091, "-0,00091");
        row("angle through a mask", angle("#0.##"), -0.0127, "-0,013");
        row("angle ordinary", angle(2), -88.4412, "-88,44");
        row("level at any depth", level(2), -0.0083, "-0,0083");
        // A level through a grouped mask still writes its small value ungrouped, with two
        // significant digits.
        row("level far below", level("#,##0.##"), -8.1e-10, "-0,00000000081");
        row("level of 0", level(2), 0.0, "0,00");
        // A reading of exactly 0 at no decimals is the whole 0, not a small value.
        row("reading of 0 at no decimals", reading(0).plain(), 0.0, "0");
        row("signed reading of 0 at no decimals", signedReading(0), 0.0, "0");
        row("level of 0 at no decimals", level("#0"), 0.0, "0");
        // Counts are whole from 1 up, two digits below 1.
        row("count halves to even", count(Whole::Int16), 2.5, "2");
        row("count rounded down", count(Whole::Down), 2.9, "2");
        row("count below 1", count(Whole::Down), 0.673, "0,67");
        // A count of zero faults.
        row("count of none", count(), 0.0, "");
        // Unlike a size, a count between 1 and 10 stays whole: 8.48 gives 8.
        row("count from 1 to 10 stays whole", count(Whole::Down), 8.48, "8");
        row("count from 1 to 10 plain", count().plain(), 6.0, "6");
        row("minutes of an angle stay whole", wholeAngle(), 2.0, "2");
        row("whole degrees signed", wholeAngle(), -7.0, "-7");
        // A whole angle keeps the minus sign of -0.0, so it is told apart from 0 degrees east.
        row("under a degree west keeps its minus", wholeAngle(), -0.0, "-0");
        row("no degrees east", wholeAngle(), 0.0, "0");
        // A size the window rounds whole is no count: two digits below 10,
        // floored at the second where the window floors.
        row("whole size floored at the second digit", wholeSize(Whole::Down).plain(), 8.48, "8,4");
        // 12.5 is 10 or more, so it halves to the even 12.
        row("whole size halves to even from 10 up", wholeSize(), 12.5, "12");
        row("whole size from 1 to 10", wholeSize().plain(), 4.86, "4,9");
        row("whole size below 1", wholeSize(Whole::Down), 0.673, "0,67");
        // Every digit of a half or a double of a value shown, two at least.
        row("double, every digit", size(0).exact(), 0.168, "0,168");
        row("double, two digits at least", size(0).exact(), 0.3, "0,30");
        row("double of a larger value", size(0).exact(), 1636.4, "1636,4");
        row("half, two digits from 1 to 10", size(0).exact(), 4.0, "4,0");
        // Even 2.5e-17 is written out in full decimals.
        row("exact, never in exponent form", reading(0).exact(), 2.5e-17, "0,000000000000000025");
        // A part shows the digits its network asks, past its decimals, its
        // zeros kept; the digits added keep its layout's form, grouped or not.
        row("part at its decimals", size(1).part(), 10.137, "10,1");
        // part(4) asks for four significant digits, one decimal more than size(1), so 10.137 shows
        // 10,14.
        row("part past its decimals", size(1).part(4), 10.137, "10,14");
        row("part past its decimals, zeros kept", size(2).part(4), 2.5, "2,500");
        // With no digit count, 9.958 shows 9,96 rather than the one-decimal 10,0, while 10.137
        // stays 10,1.
        row("part carried a digit up at its decimals", size(1).part(), 9.958, "9,96");
        row("part carried up by its own digits", size(1).part(), 9.996, "10,0");
        row("plain part carried a digit up", size(0).plain().part(), 99.71, "99,7");
        // The added digits keep the grouping: 2650.04 at five digits becomes 2.650,0.
        row("grouped part stays grouped", size(1).part(5), 2650.04, "2.650,0");
        row("plain part stays plain", size(1).plain().part(6), 3135.2104, "3135,21");
        row("plain part at its decimals", size(1).plain().part(), 3347.43, "3347,4");
        row("plain part below 1", size(1).plain().part(4), 0.0123456, "0,01235");
        // A single-precision part is written plainly, with zeros padded out to seven digits:
        // 3135,200.
        row("single part stays plain", sizeSingle().part(7), 3135.2, "3135,200");
        row("exact part stays plain", size(0).exact().part(6), 1636.4, "1636,40");
        // A masked part groups only when its mask has a comma, so the two rows differ only in the
        // point before 234.
        row("masked part grouped as its mask", size("#,##0.#").part(6), 1234.5, "1.234,50");
        row("masked part ungrouped as its mask", size("###0.#").part(6), 1234.5, "1234,50");
        // A typed value keeps every digit, never in exponent form.
        row("typed small", typed(), 0.000047, "0,000047");
        row("typed as typed", typed(), 0.5, "0,5");
        // 1e20 is written out in full with no grouping, unlike formatFixed.
        row("typed large", typed(), 1e20, "100000000000000000000");
    }
    void smallValues() {
        QFETCH(Figure, figure);
        QFETCH(double, value);
        QFETCH(QString, shown);
        // An empty expected text means the row expects ArithmeticFault. Otherwise only the text
        // field of the WrittenFigure is compared.
        if (shown.isEmpty())
            QVERIFY_THROWS_EXCEPTION(ArithmeticFault, writeFigure(figure, value));
        else
            QCOMPARE(writeFigure(figure, value).text, shown);
    }

    // What is shown is what the calculation goes on with.
    void smallValuesRoundThrough() {
        // 0.00254 shows as 0,0025, and the calculation then goes on with 0.0025.
        QCOMPARE(roundThroughSize(0.00254, 2), 0.0025);
        QCOMPARE(roundThroughSize(0.0149, 2), 0.015);
        QCOMPARE(roundThroughSize(0.147, 1), 0.15);
        // 7.46 at no decimals lies between 1 and 10, so its tenths are kept: 7.5.
        QCOMPARE(roundThroughSize(7.46, 0), 7.5);
        QCOMPARE(roundThroughSize(12.4, 0), 12.0);
        QCOMPARE(roundThroughReading(0.0013, 3), 0.0013);
        QCOMPARE(roundThroughSize(1234.567, 2), 1234.57);
        // 1e-12 lies below the floor for a size, so the round trip faults just as writing it
        // would.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, roundThroughSize(1e-12, 2));
        // A reading however small goes on with its two digits; signs stay.
        QCOMPARE(roundThroughReading(-0.00254, 2), -0.0025);
        QCOMPARE(roundThroughReading(1.23e-12, 2), 1.2e-12);
        QCOMPARE(roundThroughReading(3.14159, 2), 3.14);
        // A count is whole from 1 up, rounded as the window rounds it; below 1 two digits.
        QCOMPARE(roundThroughCount(2.5, Whole::Int16), 2.0);
        QCOMPARE(roundThroughCount(2.9, Whole::Down), 2.0);
        QCOMPARE(roundThroughCount(0.673, Whole::Down), 0.67);
        // Any other whole value is whole from 10 up, two digits below,
        // floored at the second where the window floors.
        QCOMPARE(roundThroughWhole(2.5, Whole::Int16), 2.5);
        // Flooring goes toward minus infinity at the second significant digit: 8.48 gives 8.4 and
        // -4.53 gives -4.6.
        QCOMPARE(roundThroughWhole(8.48, Whole::Down), 8.4);
        QCOMPARE(roundThroughWhole(-4.53, Whole::Down), -4.6);
        QCOMPARE(roundThroughWhole(0.675, Whole::Down), 0.67);
        QCOMPARE(roundThroughWhole(0.9958, Whole::Down), 0.99);
        QCOMPARE(roundThroughWhole(0.675, Whole::Int16), 0.68);
        QCOMPARE(roundThroughWhole(-4.53, Whole::Int16), -4.5);
        // Int16 and Int32 halve to even from 10 up: 12.5 gives 12 and 13.5 gives 14.
        QCOMPARE(roundThroughWhole(12.5, Whole::Int16), 12.0);
        QCOMPARE(roundThroughWhole(13.5, Whole::Int32), 14.0);
        // Whole::Down floors from 10 up: 19.9 gives 19.
        QCOMPARE(roundThroughWhole(19.9, Whole::Down), 19.0);
        QCOMPARE(roundThroughWhole(0.673, Whole::Down), 0.67);
        QCOMPARE(roundThroughWhole(0.0, Whole::Down), 0.0);
        // 40000 does not fit in 16 bits, so the round trip faults.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, roundThroughWhole(40000, Whole::Int16));
    }

    // A part's calculation goes on with the value its label shows, past its
    // decimals and where rounding at them carries a digit up (9,958 at one
    // decimal and three digits is 9,96 in both, not 10,0 in one of them).
    void partsComputeOnWhatTheyShow() {
        // Mismatches are collected as text, so one failure reports every pair of value, decimals
        // and digits that disagrees.
        QStringList differ;
        for (const double value : {9.958, 9.996, 0.09958, 99.71, 99.96, 1.0049, 2650.04, 0.0123456, 12.345})
            for (int decimals = 0; decimals <= 3; ++decimals)
                for (int digits = 3; digits <= 6; ++digits) {
                    // roundThroughPart is the value the calculation continues with. The next line
                    // writes the same value as a label so that the two can be compared.
                    const double computed = roundThroughPart(value, decimals, digits);
                    const WrittenFigure shown = writeFigure(figure::size(decimals).part(digits), value);
                    // Two checks are made. The value returned with the text must equal the
                    // computed value, and the text, with its grouping points removed, must parse
                    // back to it. Removing '.' depends on Italian settings, where the point only
                    // groups and the comma is the decimal separator.
                    if (shown.value != computed ||
                        parseLeadingNumber(QString(shown.text).remove('.')) != computed)
                        differ << QStringLiteral("%1 at %2 decimals, %3 digits: shown \"%4\", computed %5")
                                      .arg(value)
                                      .arg(decimals)
                                      .arg(digits)
                                      .arg(shown.text)
                                      .arg(computed);
                }
        // Fails once, listing every mismatch on its own line.
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join('\n')));
    }

    void positiveValues_data() {
        QTest::addColumn<QList<double>>("values");
        // The negative column is passed to checkPositive. Rows with negatives and no zero expect
        // that verdict back. A zero or NaN anywhere gives MissingData, even beside a negative.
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
        // Computed is only the starting value. Every row has two or three values, so the switch
        // always replaces it.
        Verdict got = Verdict::Computed;
        switch (values.size()) {
        case 2:
            // The row's values are passed as a braced list of the row's own length.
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
        // Rounding the constant to 159 lowers the frequency by about 0.1%. 159.155 moves it only
        // in the sixth significant digit.
        QTest::newRow("rounded to 159") << 159.0 << 5.028021479667723;
        QTest::newRow("rounded to 159.155") << 159.155 << 5.032923010040984;
    }
    void resonance() {
        QFETCH(double, constant);
        QFETCH(double, megahertz);
        // The arguments are 10 uH and 100 pF, as worked in the comment above.
        QCOMPARE(resonantMegahertz(10, 100, constant), megahertz);
        // The worked inverse: 10^6 / (4 pi^2) = 25330.2959 over 7 MHz squared and 5 uH, or 25300 there.
        QCOMPARE(resonantPartner(7, 5), 103.38896290034468);
        QCOMPARE(resonantPartner(7, 5, 25300), 103.26530612244898);
        // A zero argument faults rather than giving infinity. Squaring a frequency of 1e200
        // overflows a double, so that call faults too.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resonantMegahertz(0, 100));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resonantPartner(1e200, 1e200));
    }
};

TEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
