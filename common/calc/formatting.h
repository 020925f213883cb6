#pragma once
// How figures are written: the window kit's own. Windows hand their values
// to their result table (common/results.h), which writes each figure by its
// kind; nothing outside common/ formats a figure. Output follows the user's
// regional settings (QLocale()) at the moment a number is formatted.
#include <QString>

// The raw formats of the windows' texts, before the rule for small values.
// Fixed count of decimals, grouped, halves away from zero on the value's
// 15-significant-digit decimal form.
QString formatFixed(double value, int decimals);
QString formatFixedDefault(double value);
// Digit masks such as "#,##0.##", "#0.###" or "####,### ".
QString formatMask(double value, const QString &mask);
// Up to 15 significant digits (7 for single precision), no grouping,
// exponent form for very large or small values.
QString plainText(double value);
QString plainTextSingle(float value);
QString plainText(int value);
// Every digit of the value in decimals, never in exponent form: a typed value
// echoed as typed (0.000047 is "0,000047"), or a shown value's half or double.
QString plainDecimals(double value);

// A size, count or component value: positive, shown at these decimals, under
// a mask, as the plain digits of its rounded value, or as the seven digits of
// a value kept in single precision (rounded first to `decimals` where that is
// 0 or more); below the last decimal by the rule for small values. A value
// that is not positive, or lies beyond the reach of the rule, cannot be
// built: a fault.
QString formatSize(double value, int decimals);
QString formatSizeMask(double value, const QString &mask);
QString formatSizePlain(double value, int decimals);
QString formatSizeSingle(double value, int decimals);
// A size at a fixed count of decimals, every one kept, its digits not
// grouped: a plain figure that a part's digits carry past its own decimals
// keeps its plain form (3135,210, never 3.135,210).
QString formatSizeUngrouped(double value, int decimals);

// A reading that may be 0 or signed: the same rule for a small non-zero
// magnitude however small, keeping its sign; 0 shows as formatFixed and
// formatMask show it.
QString formatReading(double value, int decimals);
QString formatReadingMask(double value, const QString &mask);
QString formatReadingPlain(double value, int decimals);
QString formatReadingSingle(double value, int decimals);
// Every significant digit of the value (fifteen at most), two at least below
// 10 (0,30 for 0,3, 4,0 for 4), without grouping, never in exponent form.
QString formatReadingExact(double value);

// The decimals a digit mask shows at most.
int maskDecimalCount(const QString &mask);
