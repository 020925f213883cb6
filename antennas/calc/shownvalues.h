#pragma once
// How the antenna windows show the sizes they keep in single precision.
#include <QString>

// A size held in single precision: rounded to `decimals` and shown plain, as
// a single-precision number shows, or below the last decimal by the rule for
// small values. Not positive is an ArithmeticFault.
QString formatSizePlainSingle(double value, int decimals);
