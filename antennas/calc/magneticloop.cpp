#include "antennas/calc/magneticloop.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/wireloss.h"

#include <cmath>

MagneticLoop magneticLoop(LoopShape shape, double diameterCm, double tubeMm, double mhz, double watts) {
    // A negative size, frequency or power describes no loop: it ends without a word.
    if (const Verdict v = checkPositive({diameterCm, tubeMm, mhz, watts}, Verdict::Silent);
        v != Verdict::Computed)
        return {v};

    MagneticLoop r;
    const double D = diameterCm;
    switch (shape) {
    case LoopShape::Circle:
        r.lengthCm = roundThroughWhole(D * 3.14, Whole::Int16);
        r.areaM2 = std::pow(D / 200, 2) * 3.1415;
        break;
    case LoopShape::Octagon:
        r.lengthCm = D * 8;
        r.areaM2 = 2 * (1 + std::sqrt(2.0)) * std::pow(D / 100, 2);
        break;
    case LoopShape::Square:
        r.lengthCm = D * 4;
        r.areaM2 = std::pow(D / 100, 2);
        break;
    }
    const double S = checked::finite(r.lengthCm * 0.0328083);
    const double d = tubeMm * 0.03937;
    r.feet = S;
    r.inches = d;
    r.wavelength = checked::single(300 / mhz);
    const double lambda = r.wavelength;
    const double f = mhz;

    r.radiation = checked::finite(31200 * r.areaM2 * r.areaM2 / checked::pow(lambda, 4));
    // The copper loss of the tube as the same wire stretched out loses it:
    // the bare skin formula would fall below DC for a thin wire or a low
    // frequency, and overstate the efficiency.
    r.loss = rfResistance(tubeMm, r.lengthCm / 100, mhz, Conductor::Copper);
    const double total = r.radiation + r.loss;
    r.efficiency = checked::div(r.radiation, total) * 100;
    // A tube too thick for the loop it is bent into leaves no inductance.
    r.microhenries = checked::positive(
        1.9e-2 * S * (7.353 * (checked::log(checked::div(96 * S, 3.1415 * d)) / std::log(10.0)) - 6.386));
    r.reactance = checked::finite(6.28 * f * r.microhenries);
    r.tuningPf = checked::div(1, 6.28 * f * r.reactance) * 1e6;
    r.couplingPf = checked::div(checked::sqrt(total), 6.28 * f * r.reactance) * 1e6;
    r.q = checked::div(checked::div(r.reactance, total), 2);
    r.bandwidthKhz = checked::finite(checked::div(total * 2, r.reactance) * f * 1000);
    r.capacitorVolts = checked::sqrt(checked::finite(watts * r.reactance * r.q));
    r.decibels = 10 * checked::log10(r.efficiency / 100);
    r.distributedPf = 0.82 * S;
    return r;
}
