#include "filters/calc/rlcimpedance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

namespace {
// The window shows the reactances and the parallel impedance to two decimals.
const QString twoDecimals = QStringLiteral("#,##0.##");

// A value as the window shows it: to two decimals, or by the first two digits
// of one below them; smaller still than the shown digits reach, it is 0.
double asShown(double value) {
    const double magnitude = std::abs(value);
    if (!takesSmallForm(magnitude, 2)) return roundThroughMask(value, twoDecimals);
    try {
        return std::copysign(roundThroughSize(magnitude, 2), value);
    } catch (const ArithmeticFault &) {
        return 0;
    }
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
    float degrees = checked::single(roundThroughMask(phi * 180 / 3.141592, QStringLiteral("##0.##")));
    if (degrees == 0) degrees = 0; // no "-0" from a tiny negative angle

    return {Verdict::Computed,
            xlExact,
            xcExact,
            x,
            magnitude,
            std::abs(zp),
            degrees,
            x > 0 ? VoltagePhase::Leading : x == 0 ? VoltagePhase::Resonance : VoltagePhase::Lagging};
}
