/*
 * Works out each circuit's complex impedance in closed form from the two reactances and returns
 * its magnitude and its phase in degrees. The helpers give XL and XC from MHz, µH and pF with the
 * same constants in all four circuits. Each function checks its inputs before computing. Only the
 * circuit with C across R and L calls checkPositive without Verdict::Silent.
 */
#include "filters/calc/impedance3.h"

#include "common/calc/faults.h"

#include <cmath>

namespace {
double inductiveReactance(double f, double l) {
    return checked::finite(6.2831852 * f * l);
}
double capacitiveReactance(double f, double c) {
    return checked::div(159154.976203, checked::finite(f * c));
}
double degreesOf(double radians) {
    return radians * 180 / 3.14159265358979;
}
} // namespace

CircuitImpedance rlcSeries(double r, double l, double c, double f) {
    const Verdict check = checkPositive({r, l, c, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double xl = inductiveReactance(f, l), xc = capacitiveReactance(f, c);
    const double x = checked::finite(xl - xc);
    // The net reactance XL − XC is negative below resonance and so gives a negative angle. For R =
    // 30, XL = 100 and XC = 60: X = 40, Z = 50 ohm and the angle is about 53.13°.
    const double z = checked::sqrt(checked::finite(checked::square(r) + checked::square(x)));
    return {.impedance = z,
            .angle = degreesOf(std::atan(checked::div(x, r))),
            .inductiveReactance = xl,
            .capacitiveReactance = xc};
}

CircuitImpedance rlcParallel(double r, double l, double c, double f) {
    const Verdict check = checkPositive({r, l, c, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double xl = inductiveReactance(f, l), xc = capacitiveReactance(f, c);
    const double x = checked::finite(xl - xc);
    const double product = checked::finite(xl * xc);
    // Z = R·XL·XC / √((XL·XC)² + R²(XL − XC)²) is the magnitude of 1 / (1/R + 1/jXL + jωC). At
    // resonance X is 0 and Z reduces to R.
    const double z = checked::div(
        checked::finite(r * product),
        checked::sqrt(checked::finite(checked::square(product) + checked::square(r) * checked::square(x))));
    // The angle of the impedance, not of the admittance: above resonance the
    // capacitor carries the larger current and the tank is capacitive.
    const double phi = -std::atan(checked::div(checked::finite(r * x), product));
    return {.impedance = z, .angle = degreesOf(phi), .inductiveReactance = xl, .capacitiveReactance = xc};
}

CircuitImpedance rlSeriesWithC(double r, double l, double c, double f) {
    const Verdict check = checkPositive({r, l, c, f});
    if (check != Verdict::Computed) return {check};
    const double xl = inductiveReactance(f, l), xc = capacitiveReactance(f, c);
    const double branch = checked::finite(checked::square(r) + checked::square(xl)); // |R + jXL| squared
    // This is the magnitude of (R + jXL)(−jXC) / (R + j(XL − XC)), the coil branch in parallel
    // with the capacitor.
    const double z =
        xc *
        checked::sqrt(checked::div(branch, checked::finite(checked::square(r) + checked::square(xl - xc))));
    // The admittance is (R − jXL)/branch + j/XC, and the impedance angle is the negative of its
    // angle, so it is atan((XL/branch − 1/XC) / (R/branch)).
    const double phi =
        std::atan(checked::div(checked::div(xl, branch) - checked::div(1, xc), checked::div(r, branch)));
    // The q field is the coil branch's XL / R, not a Q for the whole circuit.
    return {.impedance = checked::finite(z),
            .angle = degreesOf(phi),
            .inductiveReactance = xl,
            .capacitiveReactance = xc,
            .q = checked::div(xl, r)};
}

CircuitImpedance rlSeriesWithR(double r1, double l, double r2, double f) {
    const Verdict check = checkPositive({r1, l, r2, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double xl = inductiveReactance(f, l);
    const double branch = checked::finite(checked::square(r1) + checked::square(xl));
    // This is the magnitude of R2(R1 + jXL) / (R1 + R2 + jXL), the R1-L branch in parallel with
    // R2.
    const double z =
        r2 *
        checked::sqrt(checked::div(branch, checked::finite(checked::square(r1 + r2) + checked::square(xl))));
    // The angle is atan(XL/R1) − atan(XL/(R1 + R2)), folded into one arctangent. For R1 = XL = R2
    // = 10 this gives Z ≈ 6.32 ohm at about 18.43°.
    const double phi = std::atan(checked::div(checked::finite(xl * r2), checked::finite(branch + r1 * r2)));
    return {.impedance = checked::finite(z), .angle = degreesOf(phi), .inductiveReactance = xl};
}
