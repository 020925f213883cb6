#include "coils/calc/smallcoils.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

#include <cmath>

GroundPlaneInductor groundPlaneInductor(double diameterMm, double lengthMm, float distanceMm) {
    const double l = lengthMm;
    const double h = distanceMm;
    const double r = diameterMm / 2;
    // The distance belongs to the check: an empty one would reach the
    // logarithm of zero.
    const Verdict v = checkPositive({diameterMm, l, h}, Verdict::Silent);
    if (v != Verdict::Computed) return {v};
    // The distance is to the conductor's axis: below its radius the conductor
    // lies through the plane, where the formula still gives a small number.
    if (h < r) return {Verdict::TooSmall};

    const double a = checked::sqrt(l * l + r * r);
    const double b = checked::sqrt(l * l + h * h * 4);
    const double twoH = static_cast<float>(2.0f * distanceMm);
    const double t =
        ((0.4605 * l) * (checked::log(checked::div(twoH, r)) * checked::div(l + a, l + b))) / std::log(10.0);
    const double u = 0.0002 * ((((b - a) + l / 4) - twoH) + r);
    return {Verdict::Computed, checked::positive(t + u)};
}

PrintedSpiralCoil printedSpiralCoil(double trackWidthMm, double spacingMm, double turns) {
    const double w = trackWidthMm, s = spacingMm, n = turns;
    if (checkPositive({s, w, n}) != Verdict::Computed) return {Verdict::MissingData};
    if (fewerThanOneTurn(n)) return {Verdict::TooSmall};

    PrintedSpiralCoil c;
    // The band of n tracks and n - 1 gaps; the opening is taken as wide as the band.
    c.innerSideMm = checked::finite((n * w) + ((n - 1) * s));
    c.outerSideMm = checked::finite(3 * c.innerSideMm);
    // Below an inner side of about 0.125 mm the formula goes negative.
    c.rawNanohenries = checked::positive(((5.6568 * c.innerSideMm) * checked::pow(n, 5.0 / 3.0)) *
                                         ((checked::log(c.innerSideMm) / std::log(10.0)) + 0.9031));
    c.microhenries = roundThroughPart(c.rawNanohenries / 1000, regionalDefaultDecimals());
    return c;
}

StraightWireInductance straightWireInductance(double lengthM, double diameterMm) {
    if (checkPositive({lengthM, diameterMm}) != Verdict::Computed) return {Verdict::MissingData};
    StraightWireInductance w;
    w.diameterCm = diameterMm / 10;
    w.lengthCm = checked::finite(lengthM * 100);
    w.radiusCm = w.diameterCm / 2;
    // A conductor shorter than about its radius takes the formula below zero.
    w.microhenries = checked::positive((0.002 * w.lengthCm) *
                                       (checked::log(checked::div(w.lengthCm * 2, w.radiusCm)) - 0.75));
    return w;
}

InductanceInUnit straightWireInductanceInUnit(double microhenries) {
    if (microhenries >= 1) return {InductanceUnit::Microhenry, microhenries};
    return {InductanceUnit::Nanohenry, microhenries * 1000};
}
