/*
 * The impedance step-up of a folded dipole from its tube diameters and spacing, and its length
 * from the frequency.
 */
#include "antennas/calc/foldeddipole.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

FoldedDipoleRatio foldedDipoleRatio(double d1, double d2, double s) {
    const Verdict inputs = checkPositive({d1, d2, s}, Verdict::Silent);
    if (inputs != Verdict::Computed) return {inputs};
    if (d2 < d1 || s < d2) return {Verdict::Inverted};
    FoldedDipoleRatio r;
    const double step =
        1 + checked::div(checked::log(checked::div(2 * s, d1)), checked::log(checked::div(2 * s, d2)));
    r.ratio = checked::finite(step * step);
    // The ohms use the ratio rounded as it is shown, to one decimal: equal tubes give a step of 2,
    // a ratio of 4 and so 300 ohm.
    r.ohms = 75 * roundThroughText(step * step, 1);
    return r;
}

double foldedDipoleLength(double f) {
    if (!(f > 0)) return 0;
    return checked::div(142.5, f);
}
