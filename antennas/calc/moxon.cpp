/*
 * Computes the Moxon rectangle from the conductor's diameter in wavelengths: its common logarithm
 * x feeds quadratic fits for A to D, E sums B, C and D, and each factor times the wavelength gives
 * metres.
 */
#include "antennas/calc/moxon.h"

#include "common/calc/faults.h"

Moxon moxon(double mhz, double diameterMm) {
    const double f = mhz, dm = diameterMm;
    // A negative frequency or diameter stops without a word, however many are negative.
    if (const Verdict v = checkPositive({dm, f}, Verdict::Silent); v != Verdict::Computed) return {v};
    Moxon m;
    // Both values are in millimetres. A 2 mm conductor at 14 MHz gives 2 / 21413.75, about 9.3e-5,
    // so x is about -4.03, inside the fitted range.
    const double r = checked::div(dm, checked::div(299792.5, f));
    m.x = checked::log(r) * 0.4342945;
    // Both refusals still carry x, so it can be shown with them.
    if (m.x < -6) return {Verdict::TooSmall, m.x};
    if (m.x > -2) return {Verdict::TooLarge, m.x};
    const double x = m.x;
    const double A = -0.0008571428571 * x * x - 0.009571428571 * x + 0.3398571429;
    const double B = -0.002142857143 * x * x - 0.02035714286 * x + 0.008285714286;
    const double C = 0.001809523381 * x * x + 0.01780952381 * x + 0.05164285714;
    const double D = 0.001 * x + 0.07178571429;
    const double E = B + C + D;
    const double lambda = checked::div(299.7925, f);
    m.a = checked::finite(A * lambda);
    m.b = checked::finite(B * lambda);
    m.c = checked::finite(C * lambda);
    m.d = checked::finite(D * lambda);
    m.e = checked::finite(E * lambda);
    return m;
}
