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
    // The ratio of the values as shown; a minimum of a few hundredths of a
    // picofarad shows by its first two digits, one smaller still is a fault.
    const double cminShown = roundThroughPart(r.minimum, 1);
    r.ratio = roundThroughText(checked::div(roundThroughPart(r.maximum, 1), cminShown), 1);
    return r;
}
