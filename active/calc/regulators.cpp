#include "active/calc/regulators.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <algorithm>

RaisedRegulator raisedRegulator(float nominalVolts, double outputVolts, bool lowCurrent) {
    const double vreg = nominalVolts;
    if (outputVolts <= vreg || outputVolts > 35) return {Verdict::OutOfRange};
    RaisedRegulator r;
    const double r1Exact = lowCurrent ? vreg / (0.001 * 15) : vreg / 0.025;
    const double r1 = r.r1 = roundThroughText(r1Exact, 0);
    const double r2Exact = lowCurrent ? checked::div((outputVolts - vreg) * r1, vreg + 0.001 * 5 * r1)
                                      : (outputVolts - vreg) / 0.025;
    // An output a hair above the nominal one wants less than an ohm.
    r.r2 = roundThroughSize(r2Exact, 0);
    r.inputVolts = outputVolts * 1.4;
    return r;
}

namespace {
// The resistor below R1 that sets an output: (V / 1.25 - 1) x 220, written as
// 176 x (V - 1.25) so that an output whose resistor is a whole number of
// ohms gives that number exactly, not a hair below it that the rounding
// down would take an ohm off.
double adjustOhms(double outputVolts) {
    return 176 * (outputVolts - 1.25);
}
} // namespace

AdjustableRegulator lm317(double outputVolts) {
    if (!(outputVolts > 1.25 && outputVolts <= 100)) return {Verdict::OutOfRange};
    AdjustableRegulator r;
    r.r2 = roundThroughWhole(adjustOhms(outputVolts), Whole::Down);
    r.optimalInput = outputVolts * 1.3;
    r.largestInput = outputVolts + 30;
    return r;
}

AdjustableRegulator lm317Range(double lowestVolts, double highestVolts) {
    if (highestVolts <= 1.25 || highestVolts > 100) return {Verdict::OutOfRange};
    if (lowestVolts < 1.25) return {Verdict::TooSmall};
    if (highestVolts < lowestVolts) return {Verdict::Inverted};
    AdjustableRegulator r;
    const double top = adjustOhms(highestVolts), bottom = adjustOhms(lowestVolts);
    r.r2 = roundThroughWhole(bottom, Whole::Down);
    // The whole ohms between the two ends; where they are none (a range of
    // a few millivolts), the span of the range itself by its first two
    // digits, not the fraction of an ohm that rounding R2 down left over:
    // equal ends need no trimmer at all.
    r.trimmer = floorInt(top) - floorInt(bottom);
    if (r.trimmer < 1) r.trimmer = roundThroughReading(std::max(top - bottom, 0.0), 0);
    r.optimalInput = highestVolts * 1.2;
    // The most the regulator may drop is reached at the lowest setting.
    r.largestInput = lowestVolts + 30;
    return r;
}

CurrentSource lm317CurrentSource(double milliamps) {
    if (!(milliamps > 0 && milliamps <= 1000)) return {Verdict::OutOfRange};
    return {Verdict::Computed, 1250 / milliamps};
}
