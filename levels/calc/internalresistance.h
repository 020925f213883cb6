#pragma once
// The internal resistance of a signal generator from two readings of its
// output, without load and across a known load.
#include "common/calc/verdict.h"

// MissingData: a value of 0 or below; Inverted: the loaded reading above the
// open-circuit one.
struct GeneratorResult {
    Verdict verdict = Verdict::Computed;
    double ohms = 0; // rounded to 1 decimal
};
GeneratorResult generatorResistance(double openVolts, double loadedVolts, double loadOhms);
