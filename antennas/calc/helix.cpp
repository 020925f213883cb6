/*
 * Sizes an axial-mode helix from MHz and turns; when both are out of range, the turns are
 * reported, since they are checked first.
 */
#include "antennas/calc/helix.h"

#include <cmath>

Helix helix(double f, double n) {
    const Verdict inputs = checkPositive({f, n});
    if (inputs != Verdict::Computed) return {.verdict = inputs};
    if (n < 6 || n > 22) return {.verdict = Verdict::OutOfRange, .at = Helix::Input::Turns};
    if (f < 430 || f > 1500) return {.verdict = Verdict::OutOfRange, .at = Helix::Input::Frequency};
    Helix h;
    const double lambda = 30000 / f;
    h.discCm = lambda;
    h.turnDiameterCm = lambda * 0.319;
    h.spacingCm = lambda * 0.2;
    // At 16 turns, sqrt(10000 / 16) gives a 25 degree beam, and the gain is 16 / 2 + 2 = 10 dB.
    h.beamDegrees = std::sqrt(10000 / n);
    h.wavelengthCm = lambda;
    h.gainDb = n / 2 + 2;
    return h;
}
