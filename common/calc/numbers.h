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

// A size, count or component value: a fault when it is not positive or
// shows as 0 at these decimals (checked::shownPositive).
QString formatSize(double value, int decimals);
QString formatSizeMask(double value, const QString &mask);
QString formatSizeDefault(double value);

// Up to 15 significant digits (7 for single precision), no grouping,
// exponent form for very large or small values.
QString plainText(double value);
QString plainTextSingle(float value);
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
