#include "levels/calc/voltagedoubler.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

DoublerResult voltageDoubler(double acVolts, double milliamps, double hertz) {
    // The frequency is checked too: an emptied frequency field would divide by zero.
    if (const Verdict v = checkPositive({acVolts, milliamps, hertz}); v != Verdict::Computed) return {v};
    DoublerResult r;
    r.volts = roundThroughText(checked::finite((acVolts * 1.41) * 2), 1);
    r.microfarads = checked::div(checked::div(40000, hertz), checked::div(r.volts, milliamps));
    return r;
}
