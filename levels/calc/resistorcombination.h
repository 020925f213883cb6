#pragma once
// Two resistors in series and in parallel.
#include "common/calc/verdict.h"

struct ResistorPairResult {
    Verdict verdict = Verdict::Computed; // MissingData: a value of 0 or below
    double series = 0, parallel = 0;     // ohms
};
ResistorPairResult seriesAndParallel(double r1, double r2);

// A resistance in ohms as the window shows it: ohms below 1001, kilohms
// below 1000001, megohms above, each with its count of decimals.
enum class ResistanceUnit { Ohm, KiloOhm, MegaOhm };
struct ScaledResistance {
    double value;
    int decimals;
    ResistanceUnit unit;
};
ScaledResistance scaleResistance(double ohms);
