#include "levels/calc/voltagedoubler.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

DoublerResult voltageDoubler(double acVolts, double milliamps, double hertz) {
    if (const Verdict v = checkPositive({acVolts, milliamps}); v != Verdict::Computed) return {v};
    // The frequency is checked too: an emptied frequency field would divide by zero.
    if (const Verdict v = checkPositive({hertz}); v != Verdict::Computed)
        return {.verdict = v, .missing = DoublerResult::Frequency};
    DoublerResult r;
    // The capacitance follows from the output as shown, which below a tenth
    // of a volt keeps its first two digits.
    r.volts = roundThroughReading(checked::finite((acVolts * 1.41) * 2), 1);
    r.microfarads = checked::div(checked::div(40000, hertz), checked::div(r.volts, milliamps));
    return r;
}
