#include "common/calc/verdict.h"

Verdict checkPositive(std::initializer_list<double> values, Verdict negative) {
    bool anyNegative = false;
    for (double v : values) {
        // NaN fails both comparisons: an overflowing value times an empty one.
        if (!(v > 0) && !(v < 0)) return Verdict::MissingData;
        anyNegative = anyNegative || v < 0;
    }
    return anyNegative ? negative : Verdict::Computed;
}
