/*
 * Checks each input and then applies a fixed formula: 400 over the frequency for the capacitance,
 * and 2.828 times the voltage a power makes on 50 ohm.
 */
#include "filters/calc/capacitorlive.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

LcProportion lcProportion(double f) {
    const Verdict check = checkPositive({f});
    if (check != Verdict::Computed) return {check};
    return {Verdict::Computed, checked::div(400, f)};
}

double lcProportionInductance(double f, double c) {
    return resonantPartner(f, c, 25330);
}

WorkingVoltage minimumWorkingVolts(double p) {
    const Verdict check = checkPositive({p});
    if (check != Verdict::Computed) return {check};
    // For 100 W, √5000 ≈ 70.7 V, and times 2.828 that is about 200 V.
    return {Verdict::Computed, checked::finite(checked::sqrt(checked::finite(p * 50)) * 2.828)};
}
