#pragma once
// What the tuned-circuit calculators answer besides their numbers, and the
// single-precision values some of them keep.
#include "common/faults.h"

#include <cmath>
#include <limits>

enum class LcVerdict {
    Computed,
    MissingData,        // the product of the inputs is refused with a message
    Silent,             // a negative product: no message and no result
    ResistanceTooSmall, // a loss resistance the formulas cannot take
    NoMatchNeeded,      // equal impedances: nothing to match
};

// A value held in single precision; beyond its range it has no value to hold.
inline float singlePrecision(double value) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) throw ArithmeticFault();
    return static_cast<float>(value);
}
