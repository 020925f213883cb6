#include "antennas/calc/groundplane.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

GroundPlaneGamma groundPlaneGamma(double f) {
    if (!(f > 1 && f <= 1000)) return {};
    GroundPlaneGamma g;
    g.inRange = true;
    g.radiatorCm = roundThroughWhole(7210 / f, Whole::Down);
    // The gamma rod is a part of the match: three digits below a metre,
    // where whole centimetres rounded down would leave it per cent short.
    const double gamma = 3450 / f;
    g.gammaCm = gamma >= 100 ? roundThroughWhole(gamma, Whole::Down) : roundThroughPart(gamma, 0);
    g.radialCm = roundThroughWhole(7300 / f, Whole::Down);
    if (f > 140) {
        g.spacingCm = 5;
        g.capacitorPf = 30;
    } else if (f > 50) {
        g.spacingCm = 8;
        g.capacitorPf = 35;
    } else if (f > 20) {
        g.spacingCm = 10;
        g.capacitorPf = 50;
    } else {
        g.spacingCm = 15;
        g.capacitorPf = 100;
    }
    return g;
}

VerticalCapacitance verticalCapacitance(double lengthM, double diameterMm, bool raised, double heightM) {
    const Verdict size = checkPositive({lengthM, diameterMm}, Verdict::Silent);
    if (size != Verdict::Computed) return {size};
    // Standing on the ground is a height of 0; below ground is no height at all.
    if (raised && heightM < 0) return {Verdict::MissingData, VerticalCapacitance::Input::Height};
    const double lmm = checked::finite(lengthM * 1000);
    const double hmm = checked::finite(heightM * 1000);
    double argument;
    if (!raised)
        argument = checked::div(2 * lmm, 1.732051 * diameterMm);
    else
        argument = checked::finite(checked::div(2 * lmm, diameterMm) *
                                   checked::sqrt(checked::div(4 * hmm + lmm, 4 * hmm + 3 * lmm)));
    // At 1 or below the logarithm gives no capacitance, or a negative one.
    if (!(argument > 1)) throw ArithmeticFault();
    // 24.2 pF per metre over the decimal logarithm: the constant of a single
    // conductor above ground.
    const double perMetre = checked::div(24.2, checked::log(argument) / std::log(10.0));
    return {.picofarads = checked::finite(perMetre * lengthM)};
}
