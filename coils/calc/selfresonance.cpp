/*
 * Checks the turns, diameter and length, then works out Wheeler's inductance, the conductor length
 * and Medhurst's factor. Only for a length-to-diameter ratio within 0.1 to 50 does it go on to the
 * self-capacitance and the resonant frequency, both from the values as rounded for display.
 */
#include "coils/calc/selfresonance.h"

#include "coils/calc/singlelayer.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"
#include "common/calc/turns.h"

SelfResonance selfResonance(double turns, double diameterMm, double lengthMm) {
    SelfResonance r;
    const double n = turns, d = diameterMm, l = lengthMm;
    if (checkPositive({l, d, n}) != Verdict::Computed) return {Verdict::MissingData};
    if (fewerThanOneTurn(n)) return {Verdict::TooSmall};
    const double ratio = checked::div(l, d);
    // Wheeler in millimetres; the value shown is what the frequency uses.
    r.inductance = roundThroughPart(checked::div(checked::finite(d * (n * n)), 1000 * (ratio + 0.45)), 2);
    r.wireCm = coilConductorCm(d, n);
    r.medhurst = ((0.1126 * ratio) + 0.08) + (0.27 * checked::sqrt(checked::div(d, l)));
    // Returning here leaves capacitance and frequency at zero, while the fields set above stay
    // filled.
    if (ratio > 50 || ratio < 0.1) {
        r.verdict = Verdict::OutOfRange;
        return r;
    }
    r.capacitance = roundThroughPart(checked::finite(r.medhurst * d / 10), 2);
    r.frequency = resonantMegahertz(r.inductance, r.capacitance, 159.155);
    return r;
}
