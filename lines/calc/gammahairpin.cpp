#include "lines/calc/gammahairpin.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

GammaMatch gammaMatch(double f) {
    GammaMatch g;
    g.lambdaM = checked::div(299.793, f);
    g.rodCm = checked::finite(g.lambdaM * 6.25);
    g.spacingCm = checked::finite(g.lambdaM * 0.7);
    // Held in single precision first, as the window keeps it. Whole
    // picofarads from a hundred up; below, the capacitor keeps its first
    // three digits, and the cable is cut from the capacitance shown.
    const double pf = checked::single(checked::div(2100, f));
    g.capacitorPf = pf >= 100 ? roundThroughWhole(pf, Whole::Int16) : roundThroughPart(pf, 0);
    const double cm = g.capacitorPf / 0.97 + 1;
    g.cableCm = cm >= 100 ? roundThroughWhole(cm, Whole::Int16) : roundThroughPart(cm, 0);
    return g;
}

Hairpin hairpin(double f, double ra, double rs, double d, double s) {
    if (const Verdict v = checkPositive({f, ra, rs, d, s}); v != Verdict::Computed) return {v};
    if (ra >= rs) return {Verdict::Inverted};
    // A spacing at or below the diameter is the gap between the conductors, not
    // their centre spacing; at half the diameter the hairpin impedance is zero.
    if (s <= d) return {Verdict::TooSmall};
    Hairpin h;
    h.reactanceOhms = checked::div(rs, checked::sqrt(checked::div(rs, ra) - 1));
    h.impedanceOhms = 276 * (checked::log(checked::div(2 * s, d)) / std::log(10.0));
    h.degrees = checked::div(h.reactanceOhms, h.impedanceOhms) * 55.0;
    h.lengthM = checked::div(0.97 * h.degrees, 1.2 * f);
    return h;
}
