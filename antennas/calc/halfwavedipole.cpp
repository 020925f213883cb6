/*
 * Dipole arm lengths, and the length of a wire several half waves long.
 */
#include "antennas/calc/halfwavedipole.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

DipoleArm dipoleArm(float f) {
    if (!(f > 0)) return {};
    DipoleArm a;
    a.shown = true;
    a.armM = 71.3 / static_cast<double>(f);
    a.invertedVeeM = roundThroughReadingSingle(71.0f / f, -1);
    return a;
}

HarmonicLength harmonicLength(double f, double n) {
    const Verdict inputs = checkPositive({f, n});
    if (inputs != Verdict::Computed) return {inputs};
    // Each half wave is 150 / f metres, less 0.05 of one half wave overall: 2 half waves at 7 MHz
    // give 292.5 / 7, about 41.8 m.
    return {Verdict::Computed, checked::positive(checked::div(150 * (n - 0.05), f))};
}
