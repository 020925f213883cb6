#include "filters/calc/rlcimpedance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

namespace {
// The window shows the reactances, the parallel impedance and the phase to
// two decimals, or by the first two digits of a value below them.
double asShown(double value) {
    return roundThroughReading(value, 2);
}
} // namespace

RlcImpedance rlcImpedance(double r, double l, double c, double megahertz) {
    const double f = checked::single(megahertz);
    const Verdict check = checkPositive({r, l, c, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};

    // Everything after the reactances follows from them as shown.
    const double xlExact = checked::finite(f * 6.283184 * l);
    const double xcExact = checked::div(159190, checked::finite(c * f));
    const double xl = asShown(xlExact), xc = asShown(xcExact);
    const double x = checked::finite(xl - xc);
    const double magnitude = checked::sqrt(checked::finite(r * r + x * x));
    const double zp = asShown(checked::div(checked::finite(r * x), magnitude));
    const float phi = static_cast<float>(std::atan(checked::div(x, r)));
    const float degrees = checked::single(asShown(phi * 180 / 3.141592));

    return {Verdict::Computed,
            xlExact,
            xcExact,
            x,
            magnitude,
            std::abs(zp),
            degrees,
            x > 0 ? VoltagePhase::Leading : x == 0 ? VoltagePhase::Resonance : VoltagePhase::Lagging};
}
