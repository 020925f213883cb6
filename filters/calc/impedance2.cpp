/*
 * Computes each pair's impedance from its reactances at the given frequency. The two resistive
 * pairs share one helper for a resistance with a reactance and then give its angles a sign. Each
 * function carries its own constant for 2 pi or 10^6 / 2 pi, and a failed input check returns the
 * verdict alone. The capacitance-inductance pair works out its own signed reactance and is the
 * only one to report both reactances and the resonance.
 */
#include "filters/calc/impedance2.h"

#include "common/calc/faults.h"
#include "common/calc/resonance.h"

#include <cmath>

namespace {
// Degrees from radians with the approximation of pi these windows carry.
double degreesWithPi(double radians, double pi) {
    return radians * 180 / pi;
}

// Resistance with one reactance, in series and in parallel.
struct RxPair {
    double series, parallel, seriesAngle, parallelAngle;
};
// The parallel magnitude is RX / √(R² + X²), the magnitude of 1 / (1/R + 1/jX). The angles are
// atan X/R in series and atan R/X in parallel. For R = 3 and X = 4 this gives 5 ohm at about
// 53.13° and 2.4 ohm at about 36.87°.
RxPair resistanceWithReactance(double r, double x) {
    const double magnitude = checked::sqrt(checked::finite(r * r + x * x));
    return {.series = magnitude,
            .parallel = checked::div(r * x, magnitude),
            .seriesAngle = degreesWithPi(std::atan(checked::div(x, r)), 3.1415),
            .parallelAngle = degreesWithPi(std::atan(checked::div(r, x)), 3.1415)};
}
} // namespace

PairImpedance resistanceCapacitance(double r, double c, double f) {
    const Verdict check = checkPositive({r, c, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // 159000 is about 10^6 / 2π, so the reactance comes out in ohms from pF and MHz: 100 pF at 1
    // MHz gives 1590 ohm.
    const double xc = checked::div(159000, c * f);
    const RxPair z = resistanceWithReactance(r, xc);
    // A capacitive circuit: both angles lag.
    return {.series = z.series,
            .parallel = z.parallel,
            .seriesAngle = -z.seriesAngle,
            .parallelAngle = -z.parallelAngle};
}

PairImpedance resistanceInductance(double r, double l, double f) {
    const Verdict check = checkPositive({r, l, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double xl = checked::finite(6.283 * f * l);
    const RxPair z = resistanceWithReactance(r, xl);
    return {.series = z.series,
            .parallel = z.parallel,
            .seriesAngle = z.seriesAngle,
            .parallelAngle = z.parallelAngle};
}

PairImpedance capacitanceInductance(double c, double l, double f) {
    const Verdict check = checkPositive({c, l, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double xl = checked::finite(6.2831852 * f * l);
    const double xc = checked::div(159154.976, f * c);
    // This is the magnitude of the net series reactance, which is zero at resonance.
    const double zs = std::abs(xc - xl);
    const double resonance = resonantMegahertz(l, c, 159.154976);
    const double difference = checked::finite((xl - xc) * (xl - xc));
    // This is XL·XC / |XL − XC| written with a root, and its denominator is zero at exact
    // resonance. For XL = 100 and XC = 400 it gives 400 · 100 / 300 ≈ 133 ohm, and the pair is
    // inductive.
    const double zp = xc * checked::sqrt(checked::div(checked::finite(xl * xl), difference));
    // An ideal parallel pair is purely reactive: inductive below resonance,
    // capacitive above, as the series angle says the other way round.
    return {.series = zs,
            .parallel = zp,
            .seriesAngle = xl > xc    ? 90.0
                           : xl == xc ? 0.0
                                      : -90.0,
            .parallelAngle = xl < xc ? 90.0 : -90.0,
            .capacitiveReactance = xc,
            .inductiveReactance = xl,
            .resonance = resonance};
}

PairImpedance twoInductances(double l1, double l2, double f) {
    const Verdict check = checkPositive({l1, l2, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double series = checked::finite(l1 + l2);
    // The inductances add in series and combine as product over sum in parallel before they become
    // reactances. For 10 and 10 µH at 1 MHz this gives 125.6 and 31.4 ohm.
    const double parallel = checked::div(checked::finite(l1 * l2), series);
    return {.series = checked::finite(6.28 * f * series),
            .parallel = checked::finite(6.28 * f * parallel),
            .seriesAngle = 90,
            .parallelAngle = 90};
}
