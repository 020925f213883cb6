#include "filters/calc/variablecapacitor.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

TuningRange tuningRange(double fmin, double fmax, double l) {
    const Verdict check = checkPositive({fmin, fmax, l}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // Otherwise the "minimum" would come out above the "maximum".
    if (fmin > fmax) return {Verdict::Inverted};

    TuningRange r;
    r.maximum = resonantPartner(fmin, l, 25300);
    r.minimum = resonantPartner(fmax, l, 25300);
    const double cminShown = roundThroughText(r.minimum, 1);
    if (cminShown == 0) return {Verdict::TooSmall};
    r.ratio = roundThroughText(checked::finite(roundThroughText(r.maximum, 1) / cminShown), 1);
    return r;
}
