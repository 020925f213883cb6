#include "filters/calc/lowpass2.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

BridgedLowPass bridgedLowPass(double z, double f) {
    // A negative value stops without a word, however many there are.
    const Verdict check = checkPositive({z, f}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // The coil is half what a shunt-derived section (m = 0.6) would take:
    // bridged by C1 it stays flat to the cut-off, with its trap above it.
    // Doubled, the section is 6 dB down and badly mismatched at the cut-off.
    const double l = checked::div(0.6 * z, checked::finite(6.28 * f));
    const double c1 = checked::div(270000, checked::finite(3.14 * z * f));
    const double c2 = roundThroughPart(checked::div(600000, checked::finite(6.28 * z * f)), 1);
    return {.microhenries = l, .bridge = c1, .shunt = c2};
}
