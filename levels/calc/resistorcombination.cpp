/*
 * Gives two positive resistors' series and parallel values, and scales an ohm value to ohms,
 * kilohms or megohms with its count of decimals.
 */
#include "levels/calc/resistorcombination.h"

#include "common/calc/faults.h"

ResistorPairResult seriesAndParallel(double r1, double r2) {
    if (const Verdict v = checkPositive({r1, r2}); v != Verdict::Computed) return {v};
    const double series = checked::finite(r1 + r2);
    // Parallel is product over sum: 100 and 300 ohms give 30000 / 400 = 75.
    return {Verdict::Computed, series, checked::div(checked::finite(r1 * r2), series)};
}

ScaledResistance scaleResistance(double ohms) {
    // The steps are 1001 and 1000001: exactly 1000 ohms still shows in ohms.
    if (ohms < 1001) return {ohms, 1, ResistanceUnit::Ohm};
    if (ohms < 1000001) return {ohms / 1000, 1, ResistanceUnit::KiloOhm};
    return {ohms / 1000000, 2, ResistanceUnit::MegaOhm};
}
