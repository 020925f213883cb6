/*
 * Checks both inputs, then passes them unchanged to lcTuning in the mode named by the case.
 */
#include "filters/calc/tuning.h"

#include "coils/calc/lctuning.h"

TuningResult solveTuning(TuningCase which, double a, float b) {
    const Verdict check = checkPositive({a, b}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    switch (which) {
    case TuningCase::Frequency:
        return {Verdict::Computed, lcTuning(TuningMode::Frequency, a, b)};
    case TuningCase::Capacitance:
        return {Verdict::Computed, lcTuning(TuningMode::Capacitance, a, b)};
    case TuningCase::Inductance:
        return {Verdict::Computed, lcTuning(TuningMode::Inductance, a, b)};
    case TuningCase::None:
        break;
    }
    // Reached for None: a Computed verdict with the 0 the header gives when no case is chosen.
    return {Verdict::Computed, 0};
}
