#include "levels/calc/divider.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

DividerResult resistiveDivider(double v, double r1, float r2) {
    if (v == 0) return {Verdict::MissingData};
    if (const Verdict verdict = checkPositive({r1, r2}); verdict != Verdict::Computed) return {verdict};
    DividerResult r;
    const float current = checked::single(checked::div(v, r1 + r2));
    r.v1 = checked::finite(current * r1);
    r.v2 = checked::single(current * r2);
    // Rounded to 4 decimals of an ampere; a current below that (12 V across
    // two megohms) keeps its first two digits.
    r.current = static_cast<float>(std::abs(roundThroughReading(current, CurrentDecimals)));
    r.inMilliamps = r.current < 1;
    return r;
}
