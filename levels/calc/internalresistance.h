#pragma once
// The internal resistance of a signal generator from two readings of its
// output, without load and across a known load.
#include "common/calc/verdict.h"

// The internal resistance is shown, and goes on, to one decimal.
inline constexpr int GeneratorOhmsDecimals = 1;
// MissingData: a value of 0 or below; Inverted: the loaded reading above the
// open-circuit one.
struct GeneratorResult {
    Verdict verdict = Verdict::Computed;
    double ohms = 0; // as shown to 1 decimal, or by its first two digits below it
};
GeneratorResult generatorResistance(double openVolts, double loadedVolts, double loadOhms);
