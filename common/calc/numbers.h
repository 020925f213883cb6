#pragma once
// Reading numbers from input fields, and the values a calculation goes on
// with after a window has shown them. Input takes the point or the comma as
// decimal separator, whatever the regional settings. How the figures are
// written is the window kit's (common/calc/formatting.h), through each
// window's result table.
#include <QChar>
#include <QString>
#include <cstdint>

// The micro prefix of unit texts (U+00B5).
inline constexpr QChar MicroSign = QChar(0x00B5);

// The decimals typed in the leading number of a field's text: 2 for
// "3,65", 0 for "7".
int typedDecimals(const QString &text);

// The leading number of a field's text; blanks, tabs and line breaks anywhere
// are ignored, "12,5" reads 12.5 as "12.5" does, a second separator ends the
// number ("1.2.3" and "1,2.3" read 1.2), text without digits reads 0. A number
// too large for a double raises ArithmeticFault.
double parseLeadingNumber(const QString &text);

// The regional default count of decimals (Qt does not expose it; every locale
// this program is written for uses two).
constexpr int regionalDefaultDecimals() {
    return 2;
}

// The rule for small values: every figure that is not a count shows at least
// two significant digits. A value the window's decimals would show with one
// digit or none (its first digit on the last decimal or below it; below 10
// for a whole number: 2,4 and not 2) is still a true answer: a 20 A meter
// shunt is 0.0025 ohm, a 6712 x shunt on 100 ohm 0.0149. It shows its first
// two significant digits, the second kept when it is 0 ("0,015", "0,0025",
// "0,050", "6,0"), never 0 and never rounded to one digit. A count (turns,
// pieces) stays whole from 1 up. A size reaches down SmallValueReach decimals
// beyond the window's own, a value smaller still is below any real part; a
// reading that exists shows however small.
inline constexpr int SmallValueReach = 6;

// The significant digits a part of a resonant network shows so that its
// rounding (half a unit of the last digit, up to 5 parts in 10^digits) moves
// a resonance by no more than a twentieth of the band it serves, a band of
// `q` to one: three up to a Q of 10, one more for each tenfold, seven at most.
int partDigitsForQ(double q);

// The decimals that show a value's first `digits` significant digits, as
// rounded there: 5 for 0,003477 at four, -1 for 1234 at three.
int decimalsForDigits(double value, int digits);
// The value a window goes on with after showing a part of a designed network
// at these decimals, or at those that show `digits` significant digits
// where they are more.
double roundThroughPart(double value, int decimals, int digits = 3);

// The value a window goes on with after showing a size: rounded to its
// decimals, or to two significant digits below the last one. A value that is
// not positive, or lies beyond the reach of the rule, cannot be built: a fault.
double roundThroughSize(double value, int decimals);

// A value a window rounds to a whole number (halves to even in 16 or 32
// bits, or its whole part) that is not a count: that whole number from 10
// up; below 10 its first two significant digits, rounded, or floored at the
// second where the window takes the whole part (8,48 shows 8,4 and 0,675
// 0,67), however small (a size's figure says whether it can be built). Zero
// keeps the whole rounding.
enum class Whole { Int16, Int32, Down };
double roundThroughWhole(double value, Whole rounding);
// A count (turns, pieces) rounded to a whole number: that whole number from
// 1 up; a positive value below 1 at the two significant digits the rule for
// small values shows. Zero and below keep the whole rounding.
double roundThroughCount(double value, Whole rounding);

// The value a window goes on with after showing a reading (a current, a
// voltage, a level, an angle) that may be 0 or signed: rounded to its
// decimals, or to two significant digits below the last one, however small.
double roundThroughReading(double value, int decimals);
double roundThroughReadingMask(double value, const QString &mask);
// A reading kept in single precision: its seven significant digits, after
// rounding to `decimals` where that is 0 or more.
double roundThroughReadingSingle(double value, int decimals);

// A value rounded by writing it with these decimals and reading it back, as
// the window's own arithmetic does it: what is shown is what the
// calculation goes on with.
double roundThroughText(double value, int decimals);
double roundThroughDefault(double value);
double roundThroughMask(double value, const QString &mask);
float roundThroughTextSingle(double value, int decimals);

// Nearest whole number with halves to the even neighbour; out of range is a fault.
int16_t toInt16(double value);
int32_t toInt32(double value);
// The whole part towards minus infinity.
double floorInt(double value);
