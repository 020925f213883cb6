/*
 * Converts decibels to voltage and power ratios and, the other way, two levels to the decibels
 * between them.
 */
#include "levels/calc/decibels.h"

#include "common/calc/faults.h"

#include <cmath>

DecibelRatios ratiosOfDecibels(double decibels) {
    if (decibels < 0) return {Verdict::OutOfRange};
    if (decibels > 70) return {Verdict::TooLarge};
    DecibelRatios r;
    r.voltage = std::pow(10.0, decibels / 20);
    r.power = r.voltage * r.voltage;
    return r;
}

DecibelChange decibelsBetween(double input, double output, double factor) {
    if (const Verdict v = checkPositive({input, output}); v != Verdict::Computed) return {v};
    DecibelChange c;
    c.gain = input <= output;
    // Larger over smaller keeps the decibels at 0 or above; gain carries the direction.
    c.ratio = c.gain ? checked::div(output, input) : checked::div(input, output);
    c.decibels = checked::finite(checked::log(c.ratio) / std::log(10.0) * factor);
    return c;
}
