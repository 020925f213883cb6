/*
 * Lengths of quarter-wave sections, the matching transformer built from one, and the
 * worked-example impedances. The three-quarter length and the match both reuse quarterWaveLengthM.
 */
#include "lines/calc/quarterwave.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

double quarterWaveLengthM(double f, double vf) {
    // Centimetres at the microwave bands: below them the first two digits.
    return roundThroughPart(checked::finite(checked::div(75, f) * vf), 2);
}

double threeQuarterWaveLengthM(double f, double vf) {
    // Triples the already rounded quarter wave, so its digits follow that rounding.
    return checked::finite(3 * quarterWaveLengthM(f, vf));
}

// ---------------------------------------------------------------------------
// Matching section

QuarterWaveMatch quarterWaveMatch(int z0, double vf, double za, double f) {
    // Tested before the positivity check, so an equal pair returns NothingToDo even when both are
    // zero.
    if (za == z0) return {Verdict::NothingToDo};
    if (const Verdict v = checkPositive({za, f}, Verdict::Silent); v != Verdict::Computed) return {v};
    QuarterWaveMatch m;
    m.sectionOhms = checked::sqrt(checked::finite(z0 * za));
    m.lengthM = quarterWaveLengthM(f, vf);
    return m;
}

// ---------------------------------------------------------------------------
// Worked examples

ExampleImpedances quarterWaveExampleImpedances(float zc) {
    // Example: Zc = 72 gives 36² / 52 = 24.9, rounded down to 24, and 144² / 52 = 398.8, rounded
    // down to 398; crossed repeats the parallel formula.
    const double half = zc / 2.0, twice = 2.0 * zc;
    return {roundThroughWhole(half * half / 52, Whole::Down),
            roundThroughWhole(twice * twice / 52, Whole::Down),
            roundThroughWhole(half * half / 52, Whole::Down)};
}
