#include "antennas/calc/loading.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

#include <cmath>
#include <optional>
#include <utility>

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
    // The capacitance is held in 16 bits as ever (more than 32767 pF is no
    // hat), and shown as a part: three digits below 100 pF.
    roundThroughWhole(t.picofarads, Whole::Int16);
    t.shown = {roundThroughWhole(t.degrees, Whole::Int16),
               roundThroughWhole(t.radiation, Whole::Int16),
               roundThroughWhole(t.impedance, Whole::Int16),
               roundThroughWhole(t.reactance, Whole::Int16),
               roundThroughPart(t.picofarads, 0),
               roundThroughWhole(t.hatCm, Whole::Int32)};
    return t;
}

namespace {
// The first of the values that is not positive, by its field, or nothing.
template <size_t N>
std::optional<TappedBaseCoil::Input>
firstMissing(const std::pair<double, TappedBaseCoil::Input> (&values)[N]) {
    for (const auto &[value, field] : values)
        if (!(value > 0)) return field;
    return std::nullopt;
}
} // namespace

TappedBaseCoil tappedBaseCoil(double mhz, double radiatorM, double radiatorDiameterMm, double coilDiameterMm,
                              double length1Mm, double length2Mm) {
    using Input = TappedBaseCoil::Input;
    const double f = mhz, H = radiatorM, a = radiatorDiameterMm / 2000, D = coilDiameterMm, l1 = length1Mm,
                 l2 = length2Mm;
    // The radiator is checked against the quarter wave first, before anything
    // uses the coil: a radiator too long needs no coil at all. Negative sizes
    // describe no antenna.
    if (const auto at = firstMissing({std::pair{f, Input::Frequency}, {H, Input::Length}}))
        return {Verdict::MissingData, *at};
    if (H >= 72 / f) return {Verdict::OutOfRange, Input::Length};
    if (const auto at = firstMissing({std::pair{a, Input::RadiatorDiameter},
                                      {D, Input::CoilDiameter},
                                      {l1, Input::Length1},
                                      {l2, Input::Length2}}))
        return {Verdict::MissingData, *at};
    TappedBaseCoil c;
    c.tapMicrohenries = 50 / (f * 6.28);
    c.degrees = checked::finite(f * (H * 1.2));
    // A radiator too thick for its length has no positive impedance: no coil tunes it.
    const double impedance = (checked::log(checked::div(H * 2, a)) - 1) * 60;
    if (!(impedance > 0)) return {Verdict::NoSolution, Input::RadiatorDiameter};
    c.impedance = impedance;
    c.angle = c.degrees * 3.14159 / 180;
    c.reactance = checked::div(c.impedance, std::tan(c.angle));
    c.coilMicrohenries = checked::div(c.reactance, f * 6.283184);
    // The tap section is the part of the coil whose reactance is 50 ohm: a
    // radiator so near the quarter wave that the whole coil needs no more
    // has the tap at or past the coil's end.
    if (!(c.coilMicrohenries > c.tapMicrohenries)) return {Verdict::OutOfRange, Input::Length};
    const double turns1 = checked::sqrt(checked::finite(c.tapMicrohenries * 1010 * (l1 / D + 0.45) / D));
    const double turns2 = checked::sqrt(checked::finite(c.coilMicrohenries * 1010 * (l2 / D + 0.45) / D));
    // Less than a turn: the former is too wide for so small a coil.
    if (fewerThanOneTurn(turns1) || fewerThanOneTurn(turns2)) return {Verdict::TooSmall, Input::CoilDiameter};
    // The tap section is part of the whole coil: no longer than the coil,
    // and its tap, as shown, below the coil's last turn.
    const QString mask = QStringLiteral("#,##0.#");
    c.turns1 = roundThroughMask(turns1, mask);
    if (!(l2 > l1 && roundThroughMask(turns2, mask) > c.turns1)) return {Verdict::Inverted, Input::Length2};
    c.turns2 = turns2;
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
    l.spacingCm = roundThroughWhole(600 / l.degrees, Whole::Down);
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
    t.trapCm = roundThroughPart(t.wavelength1 / 0.28, 1);
    const double picofarads = t.wavelength1 / 0.2;
    t.picofarads = roundThroughPart(picofarads, 0);
    return t;
}
