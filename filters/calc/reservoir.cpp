#include "filters/calc/reservoir.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

ReservoirCapacitor reservoirCapacitor(double percent, double volts, double amperes) {
    // The percentage belongs to the check: an empty one would end in a division by zero.
    ReservoirCapacitor r;
    r.verdict = checkPositive({percent, volts, amperes}, Verdict::Silent);
    if (r.verdict != Verdict::Computed) return r;
    r.rms = checked::finite((volts * percent) / 100);
    // Each figure goes on as shown; a ripple of a fraction of a millivolt
    // shows, and goes on, by its first two digits.
    const double rmsShown = roundThroughSize(r.rms, 3);
    r.peak = rmsShown * 1.4;
    r.peakToPeak = roundThroughSize(rmsShown * 2.8, 3);
    // Whole microfarads; below ten, its first two digits.
    r.microfarads = roundThroughSize(checked::finite(checked::div(amperes, r.peakToPeak * 100) * 1e6), 0);
    return r;
}
