#include "antennas/calc/loading.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

#include <cmath>

TopHat topHat(double mhz, double diameterCm, double lengthM) {
    const double f = mhz, d = diameterCm, H = lengthM;
    // Negative sizes describe no radiator, however many of them there are.
    if (const Verdict v = checkPositive({f, d, H}); v != Verdict::Computed) return {v};
    if (H >= 72 / f) return {Verdict::OutOfRange};
    TopHat t;
    t.degrees = checked::finite(f * (H * 1.2));
    const double theta = (90 - t.degrees) * 3.14159 / 180;
    // A radiator shorter than about two thirds of its diameter has no
    // positive impedance, and no hat can tune it.
    t.impedance = checked::positive((checked::log(checked::div(H * 100 * 4, d)) - 1) * 60);
    t.reactance = checked::div(t.impedance, std::tan(theta));
    t.picofarads = checked::div(std::pow(10.0, 6), f * (t.reactance * 6.28));
    t.hatCm = t.picofarads / 0.9 * 2.54;
    t.radiation = static_cast<float>(t.degrees * t.degrees / 312);
    return t;
}

TappedBaseCoil tappedBaseCoil(double mhz, double radiatorM, double radiatorDiameterMm, double coilDiameterMm,
                              double length1Mm, double length2Mm) {
    const double f = mhz, H = radiatorM, a = radiatorDiameterMm / 2000, D = coilDiameterMm, l1 = length1Mm,
                 l2 = length2Mm;
    // The radiator is checked against the quarter wave first, before anything
    // uses the coil: a radiator too long needs no coil at all.
    if (const Verdict v = checkPositive({f, H}); v != Verdict::Computed) return {v};
    if (H >= 72 / f) return {Verdict::OutOfRange};
    // An empty field would divide by zero; negative sizes describe no antenna.
    if (const Verdict v = checkPositive({D, a, l1, l2}); v != Verdict::Computed) return {v};
    TappedBaseCoil c;
    c.tapMicrohenries = 50 / (f * 6.28);
    c.turns1 = roundThroughMask(
        atLeastOneTurn(checked::sqrt(checked::finite(c.tapMicrohenries * 1010 * (l1 / D + 0.45) / D))),
        QStringLiteral("#,##0.#"));
    c.degrees = checked::finite(f * (H * 1.2));
    // A radiator too thick for its length has no positive impedance: no coil tunes it.
    c.impedance = checked::positive((checked::log(checked::div(H * 2, a)) - 1) * 60);
    c.angle = c.degrees * 3.14159 / 180;
    c.reactance = checked::div(c.impedance, std::tan(c.angle));
    c.coilMicrohenries = checked::div(c.reactance, f * 6.283184);
    c.turns2 =
        atLeastOneTurn(checked::sqrt(checked::finite(c.coilMicrohenries * 1010 * (l2 / D + 0.45) / D)));
    return c;
}

LinearLoading linearLoading(double mhz, double armM) {
    const double f = mhz, A = armM;
    // Negative arm and frequency together pass the product but describe no antenna.
    if (const Verdict v = checkPositive({A, f}); v != Verdict::Computed) return {v};
    LinearLoading l;
    l.quarter = 72 / f;
    l.degrees = roundThroughText(checked::finite(A * (f * 1.2)), 1);
    // An arm as long as the quarter wave or longer needs no loading: the
    // shortening and the wire would come out negative.
    if (l.degrees < 55 || l.degrees > 90 || A >= l.quarter) return {Verdict::OutOfRange};
    l.shortening = l.quarter - A;
    l.shorteningPercent = 100 * (l.shortening / l.quarter);
    l.armPercent = 100 * (A / l.quarter);
    l.wireM = l.shortening * 1.2;
    l.spacingCm = floorInt(600 / l.degrees);
    return l;
}

LinearTrap linearTrap(double higherMhz, double lowerMhz) {
    const double f1 = higherMhz, f2 = lowerMhz;
    // Two negative frequencies pass the product but are no frequencies.
    if (const Verdict v = checkPositive({f1, f2}); v != Verdict::Computed) return {v};
    if (f1 < f2 + f2 / 5) return {Verdict::OutOfRange};
    LinearTrap t;
    t.wavelength1 = roundThroughSize(300 / f1, 2);
    t.section1 = roundThroughSize(72 / f1, 2);
    const double extension = checked::finite(0.83 * (72 / f2) - t.section1);
    // Near the band limit the extension vanishes or turns negative: the two
    // frequencies are too close for a trap.
    if (extension <= 0) return {Verdict::OutOfRange};
    t.section2 = roundThroughSize(extension, 2);
    t.trapCm = roundThroughSize(t.wavelength1 / 0.28, 1);
    const double picofarads = t.wavelength1 / 0.2;
    t.picofarads = picofarads < 1 ? roundThroughSize(picofarads, 0) : roundThroughText(picofarads, 0);
    return t;
}
