#include "levels/calc/tpipads.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

namespace {
// Hundredths, halves upwards. A resistor below a tenth of an ohm (the shunt
// arm of a T for 90 dB) keeps its first two digits instead, as the rule for
// small values shows them.
double hundredths(double x) {
    if (x > 0 && x < 0.1) return roundThroughReading(x, 2);
    return std::floor(checked::finite(x * 100 + 0.5)) / 100;
}
} // namespace

double minimumPadLoss(double zi, double zo) {
    const double r = checked::div(zi, zo);
    const double x = checked::sqrt(r - 1) + checked::sqrt(r);
    return 10 * (checked::log(x * x) / std::log(10.0));
}

TPiPad tPiPad(double zi, double zo, double ld, bool balanced) {
    // The wanted attenuation is a loss, never a gain: a resistive pad has no negative one.
    if (const Verdict v = checkPositive({ld, zo, zi}); v != Verdict::Computed) return {v};
    if (zi < zo) return {Verdict::Inverted};
    const double lmin = minimumPadLoss(zi, zo);
    if (ld < lmin) return {Verdict::TooSmall};

    TPiPad p;
    p.minimumLossDb = hundredths(lmin);
    const double k = checked::pow(10.0, ld / 10);
    const double twoOver = checked::div(2, k - 1);
    const double j = checked::div(k + 1, k - 1);

    const double r3T = checked::sqrt(k * zi * zo) * twoOver;
    // At the least loss one series arm vanishes (the pad becomes an L); what
    // rounding may leave below zero there is no resistor.
    p.r1T = checked::nonNegative(hundredths(j * zi - r3T));
    p.r2T = checked::nonNegative(hundredths(j * zo - r3T));
    p.r3T = hundredths(r3T);
    if (balanced) {
        p.r1T /= 2;
        p.r2T /= 2;
    }

    const double yi = 1 / zi, yo = 1 / zo;
    const double g3 = checked::sqrt(k * yi * yo) * twoOver;
    const double jSingle = checked::single(j);
    p.r3P = checked::single(hundredths(checked::div(1, g3)));
    p.r2P = checked::positive(hundredths(checked::div(1, jSingle * yo - g3)));
    p.r1P = checked::positive(hundredths(checked::div(1, jSingle * yi - g3)));
    if (balanced) p.r3P = p.r3P / 2.0f;
    return p;
}
