/*
 * Gain and beam width of a dish, its focal distance and the sizes of its can feed, each returned
 * with a verdict; dishGain and canFeed refuse frequencies below 1000 MHz as TooSmall.
 */
#include "antennas/calc/dish.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

DishGain dishGain(double f, double d) {
    const Verdict inputs = checkPositive({d, f});
    if (inputs != Verdict::Computed) return {inputs};
    if (f < 1000) return {Verdict::TooSmall};
    DishGain g;
    const double lambda = 300 / f;
    const double ratio = checked::div(d, lambda);
    // The gain is 5.428 times (diameter over wavelength) squared, in decibels: at 10000 MHz and 1
    // m, the wavelength is 0.03 m, the ratio 33.3 and the gain about 37.8 dB.
    g.gainDb = checked::finite(10 * checked::log(checked::finite(5.428 * (ratio * ratio))) / std::log(10.0));
    g.beamDegrees = checked::div(70.7, (f * d) / 300);
    return g;
}

DishFocus dishFocus(double d, double p) {
    const Verdict inputs = checkPositive({p, d});
    if (inputs != Verdict::Computed) return {inputs};
    return {Verdict::Computed, checked::div(d * d, 16 * p)};
}

CanFeed canFeed(double f) {
    if (f < 1000) return {Verdict::TooSmall};
    CanFeed c;
    const double q = checked::div(28800, f);
    c.diameterCm = q * 0.7;
    c.probeDistanceCm = q * 0.26;
    c.probeLengthCm = q * 0.22;
    return c;
}
