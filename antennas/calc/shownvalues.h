#pragma once
// How the antenna windows hold and show the values they round to whole
// numbers or keep in single precision, by the rule for small values: a
// positive value below the last shown digit is still a true answer (a can
// feed for 30 GHz, a capacitor of 0,67 pF).
#include <QString>

// A value shown as a whole number of 16 bits (halves to even) from one up;
// below one, the value at the two significant digits it shows with. Out of
// the 16-bit range, or a positive value too small for any part, is an
// ArithmeticFault.
double wholeOrSmall(double value);
// The same for a whole number of 32 bits.
double wideWholeOrSmall(double value);
// The whole part (rounded down) from one up; below one, as wholeOrSmall.
double wholePartOrSmall(double value);

// A size held in single precision: rounded to `decimals` and shown plain, as
// a single-precision number shows, or below the last decimal by the rule for
// small values. Not positive is an ArithmeticFault.
QString formatSizePlainSingle(double value, int decimals);
