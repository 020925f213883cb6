#pragma once
// Values that the windows hold in single precision.
#include "common/faults.h"

#include <cmath>
#include <limits>

// The value as a float; one beyond the float range (or not a number) has no
// single-precision value and is a fault rather than a silent infinity.
inline float toSingle(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw ArithmeticFault();
    return static_cast<float>(value);
}
