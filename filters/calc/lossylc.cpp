#include "filters/calc/lossylc.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

#include <cmath>

namespace {
// Each window keeps its own digits of 2 pi.
constexpr double parallelTwoPi = 6.2831852;
constexpr double seriesTwoPi = 6.2832852;

// What both windows work out alike: the reactances and the resonance.
LossyLc common(const LossyLcInputs &in, double twoPi) {
    const Verdict check = checkPositive({in.l, in.f, in.c, in.r}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // The power may be left empty; a negative one is missing like the others.
    if (in.w < 0) return {Verdict::MissingData};
    LossyLc k;
    k.xl = checked::finite(in.l * checked::finite(in.f * twoPi));
    k.xc = checked::div(159154.976203, checked::finite(in.f * in.c));
    k.resonance = resonantMegahertz(in.l, in.c, 159.154976203);
    return k;
}

} // namespace

LossyLc parallelLossyLc(const LossyLcInputs &in) {
    LossyLc p = common(in, parallelTwoPi);
    if (p.verdict != Verdict::Computed) return p;
    // (R + j XL) in parallel with -j XC.
    const double coilSquared = checked::finite(checked::square(in.r) + checked::square(p.xl));
    p.impedance = checked::finite(
        p.xc * checked::sqrt(checked::div(
                   coilSquared, checked::finite(checked::square(in.r) + checked::square(p.xl - p.xc)))));
    const double phi = std::atan(checked::div(
        checked::finite((checked::div(p.xl, coilSquared) - checked::div(1, p.xc)) * coilSquared), in.r));
    p.degrees = phi * 180 / 3.14159265358979;
    p.volts = checked::sqrt(checked::finite(in.w * p.impedance));
    p.amps = checked::div(p.volts, p.impedance);
    p.coil = checked::div(p.volts, p.xl);
    p.capacitor = checked::div(p.volts, p.xc);
    return p;
}

LossyLc seriesLossyLc(const LossyLcInputs &in) {
    LossyLc s = common(in, seriesTwoPi);
    if (s.verdict != Verdict::Computed) return s;
    // Rounded at once: the rounded impedance is the one the currents come from
    // (a few milliohm at resonance by their first two digits).
    s.impedance = roundThroughSize(
        checked::sqrt(checked::finite(checked::square(in.r) + checked::square(s.xl - s.xc))), 2);
    s.degrees = std::atan(checked::div(s.xl - s.xc, in.r)) * 180 / 3.1415;
    s.volts = checked::sqrt(checked::finite(in.w * s.impedance));
    s.amps = checked::div(s.volts, s.impedance);
    s.coil = checked::finite(s.xl * s.amps);
    s.capacitor = checked::finite(s.xc * s.amps);
    return s;
}

CurrentPhase currentPhase(double xl, double xc, double degrees) {
    if (xl == xc) return CurrentPhase::Opposed;
    return degrees < 0 ? CurrentPhase::Leads : CurrentPhase::Lags;
}
