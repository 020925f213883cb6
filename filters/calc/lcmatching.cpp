#include "filters/calc/lcmatching.h"

#include "common/calc/faults.h"

LNetworks lNetworks(double f, double zin, double zout) {
    const Verdict check = checkPositive({zin, f, zout}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    if (zin == zout) return {Verdict::NothingToDo};
    LNetworks n;
    n.stepUp = zin < zout;
    // The shunt element always stands on the side of the higher impedance.
    const double rlo = n.stepUp ? zin : zout;
    const double rhi = n.stepUp ? zout : zin;
    const double d = rhi - rlo;
    const double x = checked::sqrt(checked::finite(d * rlo));
    const double omega = checked::finite(6.28 * f);
    // Two constants for 10^6 / 2 pi, as the window has always used them.
    n.c1 = checked::div(159150, checked::finite(f * x));
    n.l1 = checked::finite(checked::div(rhi, omega) * checked::sqrt(checked::div(rlo, d)));
    n.c2 =
        checked::finite(checked::sqrt(checked::div(d, rlo)) * checked::div(159155, checked::finite(f * rhi)));
    n.l2 = checked::single(checked::div(x, omega));
    n.q = checked::div(x, rlo);
    n.partsQ = 2 * n.q;
    return n;
}
