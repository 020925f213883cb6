#include "coils/calc/selfresonance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

SelfResonance selfResonance(double turns, double diameterMm, double lengthMm) {
    SelfResonance r;
    const double n = turns, d = diameterMm, l = lengthMm;
    if (checkPositive({l, d, n}) != Verdict::Computed) return {Verdict::MissingData};
    const double ratio = checked::div(l, d);
    // Wheeler in millimetres; the two decimals shown are what the frequency uses.
    r.inductance = roundThroughText(checked::div(checked::finite(d * (n * n)), 1000 * (ratio + 0.45)), 2);
    // pi taken as 3.14, whole centimetres.
    r.wireCm = floorInt(n * (3.14 * (d / 10)));
    r.medhurst = ((0.1126 * ratio) + 0.08) + (0.27 * checked::sqrt(checked::div(d, l)));
    if (ratio > 50 || ratio < 0.1) {
        r.verdict = Verdict::OutOfRange;
        return r;
    }
    r.capacitance = roundThroughText(checked::finite(r.medhurst * d / 10), 2);
    // An inductance or a capacitance that shows as 0,00 is no value to resonate with.
    r.frequency =
        resonantMegahertz(checked::positive(r.inductance), checked::positive(r.capacitance), 159.155);
    return r;
}
