#pragma once
// Two capacitors in picofarad: their series and parallel totals, and the
// capacitor to put in series with one of them to bring it down to a wanted value.
#include "common/calc/verdict.h"

// A capacitance in the unit the two windows show it in: picofarad below
// 1001 pF, then nanofarad, and (only where `microfarads` is set) microfarad
// from 1000001 pF.
enum class CapacitanceUnit { Picofarad, Nanofarad, Microfarad };
struct ScaledCapacitance {
    double value = 0;
    CapacitanceUnit unit = CapacitanceUnit::Picofarad;
};
ScaledCapacitance scaledCapacitance(double picofarads, bool microfarads);

struct CapacitorCombination {
    Verdict verdict = Verdict::Computed;
    double series = 0, parallel = 0; // pF
};
// Either capacitance 0 or negative is missing data.
CapacitorCombination capacitorCombination(double c1, double c2);

struct SeriesReduction {
    Verdict verdict = Verdict::Computed;
    double series = 0; // pF
};
// The capacitor that brings c1 down to c2 in series; c1 must be the larger.
// Either capacitance 0 or negative is missing data.
SeriesReduction seriesReduction(double c1, double c2);
