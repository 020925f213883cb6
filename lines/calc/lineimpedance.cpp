/*
 * Computes the characteristic impedance of seven line cross-sections from their sizes, each
 * function independent of the others. Every function first rejects missing or non-positive sizes
 * through checkPositive, then applies its own size limits and returns the first verdict that
 * fails. Only after both checks does it evaluate its logarithmic or ratio formula through the
 * checked helpers and return the result with Verdict::Computed.
 */
#include "lines/calc/lineimpedance.h"

#include "common/calc/faults.h"

#include <cmath>

namespace {
// Base-10 logarithm as the quotient of two natural logarithms; only the numerator goes through
// checked::log.
double decimalLog(double x) {
    return checked::log(x) / std::log(10.0);
}

// Twice a size, formed in single precision as these windows keep it.
double twiceSingle(double v) {
    return 2.0f * checked::single(v);
}
} // namespace

LineImpedance openTwoWireImpedance(double d, double h) {
    if (const Verdict v = checkPositive({d, h}); v != Verdict::Computed) return {v};
    // h is the centre spacing: at or below the diameter the wires touch or overlap.
    if (h <= d) return {Verdict::TooSmall};
    // Example: d = 2, h = 10 gives 20 / 2 = 10, log 1 and 276 ohms.
    return {Verdict::Computed, checked::positive(276 * decimalLog(checked::div(twiceSingle(h), d)))};
}

LineImpedance twoWireOverGroundImpedance(double d, double h, double s) {
    if (const Verdict v = checkPositive({d, h, s}); v != Verdict::Computed) return {v};
    if (d > h || d > s) return {Verdict::TooSmall};
    const double ratio = checked::div(s, twiceSingle(h));
    // The ground plane's image lowers the ratio inside the logarithm.
    const double argument = checked::div(checked::div(2 * s, d), std::sqrt(1 + ratio * ratio));
    return {Verdict::Computed, checked::positive(276 * decimalLog(argument))};
}

LineImpedance balancedBetweenPlanesImpedance(double d, double h) {
    if (const Verdict v = checkPositive({d, h}); v != Verdict::Computed) return {v};
    if (h < 4 * d) return {Verdict::TooSmall};
    const float z = static_cast<float>(276 * decimalLog(checked::div(2 * h, 3.1415 * d)));
    return {Verdict::Computed, checked::positive(z)};
}

LineImpedance screenedBalancedImpedance(double screen, double d, double h) {
    if (const Verdict v = checkPositive({screen, d, h}); v != Verdict::Computed) return {v};
    // TooLarge is tested before Inverted, so a geometry failing both checks reports TooLarge.
    if (h >= screen - 2 * d) return {Verdict::TooLarge};
    if (screen <= d || d > h) return {Verdict::Inverted};
    const double v = checked::single(checked::div(h, d));
    const double sigma = checked::div(h, screen);
    const double squared = sigma * sigma;
    // Example: screen 10, d 1, h 5 gives v 5, sigma 0.5 and 7.5 / 1.25 = 6, about 215 ohms.
    const double z = 276 * decimalLog(checked::div(2 * v * (1 - squared), 1 + squared));
    return {Verdict::Computed, checked::positive(z)};
}

LineImpedance squareTroughImpedance(double d, double s) {
    if (const Verdict v = checkPositive({s, d}); v != Verdict::Computed) return {v};
    if (s < 2 * d) return {Verdict::TooSmall};
    const double x = checked::div(s, d);
    // With s at least 2d, x is at least 2, so p stays at or below 0.405 / 16 and 1 - p never
    // reaches zero.
    const auto term = [x](double k, double power) {
        const double p = k * checked::pow(x, -power);
        return checked::div(1 + p, 1 - p);
    };
    const double z =
        138 * decimalLog(x) + 6.48 - 2.34 * term(0.405, 4) - 0.48 * term(0.163, 8) - 0.12 * term(0.067, 12);
    return {Verdict::Computed, checked::positive(checked::single(z))};
}

LineImpedance singleBetweenPlanesImpedance(double d, double h) {
    // Only the ratio of the sizes counts, so small lines are as valid as large ones.
    if (const Verdict v = checkPositive({h, d}); v != Verdict::Computed) return {v};
    if (h <= (4.0 / 3.0) * d) return {Verdict::TooSmall};
    const float z = static_cast<float>(138 * decimalLog(checked::div(4 * h / 3.14, d)));
    return {Verdict::Computed, checked::positive(z)};
}

LineImpedance parallelStripImpedance(double d, double s) {
    if (const Verdict v = checkPositive({s, d}); v != Verdict::Computed) return {v};
    if (s < 10 * d) return {Verdict::TooSmall};
    // Example: d = 1 with s = 10, the smallest spacing allowed, gives 37.7 ohms.
    return {Verdict::Computed, checked::positive(checked::single(checked::div(377 * d, s)))};
}
