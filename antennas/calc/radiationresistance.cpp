#include "antennas/calc/radiationresistance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>
#include <numbers>

namespace {
RadiationResistance common(double length, double f) {
    const Verdict inputs = checkPositive({length, f}, Verdict::Silent);
    if (inputs != Verdict::Computed) return {inputs};
    RadiationResistance r;
    r.wavelengthM = checked::div(300, f);
    r.degrees = checked::finite(f * (length * 1.2));
    return r;
}
} // namespace

RadiationResistance shortDipoleResistance(double length, double f) {
    RadiationResistance r = common(length, f);
    if (r.verdict != Verdict::Computed) return r;
    r.resonantM = r.wavelengthM / 2;
    const double ratio = checked::div(length / 2 * 24, r.wavelengthM);
    r.ohms = checked::finite(2 * (ratio * ratio));
    return r;
}

RadiationResistance whipResistance(double height, double f) {
    RadiationResistance r = common(height, f);
    if (r.verdict != Verdict::Computed) return r;
    if (height > r.wavelengthM / 4) return {Verdict::TooLarge};
    r.resonantM = r.wavelengthM / 4;
    const double ratio = checked::div(height * 24, r.wavelengthM);
    r.ohms = checked::finite(ratio * ratio);
    return r;
}

ShortAntennaNetwork shortAntennaNetwork(double f, double resistance, double reactance) {
    // The reactance's sign is dropped: the antenna's impedance is often
    // written R - jX. A resistance has no sign to drop.
    const double r = resistance, x = std::abs(reactance);
    const Verdict inputs = checkPositive({r, f});
    if (inputs != Verdict::Computed) return {inputs};
    if (r >= 50) return {Verdict::TooLarge};
    ShortAntennaNetwork n;
    const double q = 50 / r;
    const double s = checked::sqrt(q - 1);
    const double xs = r * s;
    n.parallelOhms = checked::div(r * q, s);
    n.seriesOhms = checked::finite(xs + x);
    // The coil takes the whole of 2 pi: with 6.28 its reactance comes out
    // 0.05 % high, which on an antenna of a few ohm with hundreds of ohm to
    // cancel leaves a mismatch (an SWR of 1.15 for 5 - j500 ohm at 14.2 MHz).
    n.microhenries = checked::div(n.seriesOhms, 2 * std::numbers::pi * f);
    // 159000 rather than 1e6 / 2 pi: the constant the window has always used.
    n.picofarads = checked::div(159000, checked::finite(n.parallelOhms * f));
    n.q = checked::div(n.seriesOhms, r);
    return n;
}
