/*
 * Shows a picofarad value in its display unit and combines two capacitors: product over sum in
 * series, plain sum in parallel, or the partner that brings the larger one down.
 */
#include "filters/calc/capacitorcombination.h"

#include "common/calc/faults.h"

ScaledCapacitance scaledCapacitance(double pf, bool microfarads) {
    // The steps are at 1001 and 1000001 pF, so 1000 pF still reads in picofarad.
    if (pf < 1001) return {pf, CapacitanceUnit::Picofarad};
    // Without microfarads the nanofarad range has no top, so 2000000 pF reads 2000 nF.
    if (pf < 1000001 || !microfarads) return {pf / 1000, CapacitanceUnit::Nanofarad};
    return {pf / 1000000, CapacitanceUnit::Microfarad};
}

CapacitorCombination capacitorCombination(double c1, double c2) {
    const Verdict check = checkPositive({c1, c2});
    if (check != Verdict::Computed) return {check};
    const double parallel = checked::finite(c1 + c2);
    return {Verdict::Computed, checked::div(checked::finite(c1 * c2), parallel), parallel};
}

SeriesReduction seriesReduction(double c1, double c2) {
    const Verdict check = checkPositive({c1, c2});
    if (check != Verdict::Computed) return {check};
    // Equal values would divide by zero. For 100 and 60 pF the partner is 100 · 60 / 40 = 150 pF.
    if (c1 <= c2) return {Verdict::Inverted};
    return {Verdict::Computed, checked::div(checked::finite(c1 * c2), c1 - c2)};
}
