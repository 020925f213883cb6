#include "filters/calc/capacitorlive.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

LcProportion lcProportion(double f) {
    const Verdict check = checkPositive({f});
    if (check != Verdict::Computed) return {check};
    const double c = checked::div(400, f);
    // From the unrounded C, so L = 25330 / (400 f).
    const double l = resonantPartner(f, c, 25330);
    return {Verdict::Computed, c, roundThroughSize(l, 1)};
}

WorkingVoltage minimumWorkingVolts(double p) {
    const Verdict check = checkPositive({p});
    if (check != Verdict::Computed) return {check};
    return {Verdict::Computed, checked::finite(checked::sqrt(checked::finite(p * 50)) * 2.828)};
}
