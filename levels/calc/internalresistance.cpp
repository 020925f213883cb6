#include "levels/calc/internalresistance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

GeneratorResult generatorResistance(double v1, double v2, double load) {
    if (const Verdict v = checkPositive({v1, v2, load}); v != Verdict::Computed) return {v};
    if (v1 < v2) return {Verdict::Inverted};
    return {Verdict::Computed, roundThroughText(checked::finite((checked::div(v1, v2) - 1) * load), 1)};
}
