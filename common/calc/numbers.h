#pragma once
// Reading numbers from input fields and writing them into labels.
// Input always takes the point as decimal separator; output follows the
// user's regional settings (QLocale()) at the moment a number is formatted.
#include <QChar>
#include <QString>
#include <cstdint>

// The micro prefix of unit texts (U+00B5).
inline constexpr QChar MicroSign = QChar(0x00B5);

// The leading number of a field's text; blanks, tabs and line breaks anywhere
// are ignored, "12,5" reads 12, text without digits reads 0. A number too large
// for a double raises ArithmeticFault.
double parseLeadingNumber(const QString &text);

// The regional default count of decimals (Qt does not expose it; every locale
// this program is written for uses two).
int regionalDefaultDecimals();

// Fixed count of decimals, grouped, halves away from zero on the value's
// 15-significant-digit decimal form.
QString formatFixed(double value, int decimals);
QString formatFixedDefault(double value);

// Digit masks such as "#,##0.##", "#0.###" or "####,### ".
QString formatMask(double value, const QString &mask);

// The rule for small values: every figure shows at least two significant
// digits. A value the window's decimals would show with one digit or none
// (its first digit on the last decimal or below it; below 1 for a whole
// number, which stays whole from 1 up) is still a true answer: a 20 A meter
// shunt is 0.0025 ohm, a 6712 x shunt on 100 ohm 0.0149. It shows its first
// two significant digits in the window's own style ("0,015" and "0,0025" with
// fixed decimals, "0,005" where trailing zeros are dropped), never 0 and never
// rounded to one digit. It reaches down SmallValueReach decimals beyond the
// window's own; a value smaller still is below any real part.
inline constexpr int SmallValueReach = 6;
// Whether the rule decides how the value shows at these decimals.
bool takesSmallForm(double value, int decimals);

// A size, count or component value: positive, shown at these decimals or,
// below the last one, by the rule for small values. A value that is not
// positive, or lies beyond the reach of the rule, cannot be built: a fault.
QString formatSize(double value, int decimals);
QString formatSizeMask(double value, const QString &mask);
QString formatSizeDefault(double value);
// The plain text of the value rounded to these decimals, as a window shows a
// value it rounds first (plainText(roundThroughText(value, decimals))).
QString formatSizePlain(double value, int decimals);
// The value a window goes on with after showing it by formatSize: rounded to
// its decimals, or to two significant digits below the last one.
double roundThroughSize(double value, int decimals);

// A value a window shows rounded to a whole number (halves to even in 16 or
// 32 bits, or its whole part): that whole number from 1 up; a positive value
// below 1 at the two significant digits the rule for small values shows.
// Zero and below keep the whole rounding (a resistor of none is 0).
enum class Whole { Int16, Int32, Down };
double roundThroughWhole(double value, Whole rounding);

// A reading (a current, a voltage, a power, a time) that may be 0 or signed:
// the same rule for a small non-zero magnitude, keeping its sign; 0, and a
// magnitude beyond the reach of the rule, show as formatFixed and formatMask
// show them.
QString formatReading(double value, int decimals);
QString formatReadingMask(double value, const QString &mask);
QString formatReadingPlain(double value, int decimals);
// A reading at any depth: as formatReading and formatReadingMask, with no
// reach below which it shows 0. A signal at a receiver is picowatts and a
// period at microwave frequencies nanoseconds, true answers of inputs the
// window takes; whether the text fits is its label's to say.
QString formatReadingAnyDepth(double value, int decimals);
QString formatReadingMaskAnyDepth(double value, const QString &mask);
// The value a window goes on with after showing a reading by formatReading:
// rounded to its decimals, or to two significant digits below the last one;
// a reading beyond the reach of the rule shows, and counts, as 0.
double roundThroughReading(double value, int decimals);

// Up to 15 significant digits (7 for single precision), no grouping,
// exponent form for very large or small values.
QString plainText(double value);
QString plainTextSingle(float value);
// As plainText, in decimals however small: a typed value echoed beside
// results in decimals keeps every digit typed (0.000047 is "0,000047").
QString plainDecimals(double value);
QString plainText(int value);

// A value rounded by writing it and reading it back: what is shown is what
// the calculation goes on with.
double roundThroughText(double value, int decimals);
double roundThroughDefault(double value);
double roundThroughMask(double value, const QString &mask);
float roundThroughTextSingle(double value, int decimals);

// Nearest whole number with halves to the even neighbour; out of range is a fault.
int16_t toInt16(double value);
int32_t toInt32(double value);
// The whole part towards minus infinity.
double floorInt(double value);
