#include "filters/calc/lowpass2.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

BridgedLowPass bridgedLowPass(double z, double f) {
    // A negative value stops without a word, however many there are.
    const Verdict check = checkPositive({z, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // The shunt-derived pi section (m = 0.6) takes m Z / (pi f) in its series
    // arm; with half of it the cut-off lands well above the one asked for.
    const double l = checked::div(0.6 * z, checked::finite(3.14159 * f));
    const double c1 = checked::div(270000, checked::finite(3.14 * z * f));
    const double c2 = roundThroughSize(checked::div(600000, checked::finite(6.28 * z * f)), 1);
    return {.microhenries = l, .bridge = c1, .shunt = c2};
}
