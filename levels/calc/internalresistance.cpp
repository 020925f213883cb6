#include "levels/calc/internalresistance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

GeneratorResult generatorResistance(double v1, double v2, double load) {
    if (const Verdict v = checkPositive({v1, v2, load}); v != Verdict::Computed) return {v};
    if (v1 < v2) return {Verdict::Inverted};
    const double ohms = checked::finite((checked::div(v1, v2) - 1) * load);
    // Equal readings: no internal resistance. A stiff source drops its
    // output by a few millivolts: below the last decimal its resistance keeps
    // its first two digits.
    return {Verdict::Computed, roundThroughReading(ohms, GeneratorOhmsDecimals)};
}
