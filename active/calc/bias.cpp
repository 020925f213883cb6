#include "active/calc/bias.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

CommonEmitterBias commonEmitterBias(double vcc, double loadOhms, double gain, double beta) {
    CommonEmitterBias b;
    // None of the four has a sign here: the gain is a ratio of sizes, the
    // supply is asked as its size.
    if (const Verdict v = checkPositive({beta, gain, loadOhms, vcc}); v != Verdict::Computed) return {v};
    b.excessiveGain = gain > 20;

    // Whole ohms as the grouped mask shows them; a resistor below ten
    // ohms keeps its first two digits, and goes on as shown.
    const double r3 = b.r3 = roundThroughSize(loadOhms / 2, 0);
    const double r4Exact = checked::div(r3, gain);
    if (std::abs(std::nearbyint(r4Exact)) > 2147483647) return {Verdict::NoSolution};
    b.r4 = roundThroughWhole(r4Exact, Whole::Int32);

    b.collectorAmps = checked::single(checked::div(vcc / 2, r3 + b.r4));
    b.acrossR3 = checked::finite(double(b.collectorAmps) * r3);
    b.collectorVolts = vcc - b.acrossR3;
    b.emitterVolts = checked::finite(b.r4 * double(b.collectorAmps));
    // One base voltage for the line that shows it, for R1 and for the
    // refusal: 0.65 V above the emitter, what a small silicon transistor
    // drops at the fraction of a milliampere such a stage runs at.
    b.baseVolts = b.emitterVolts + baseEmitterVolts;
    b.collectorMilliamps = checked::single(double(b.collectorAmps) * 1000);
    b.baseMilliamps = checked::div(b.collectorMilliamps, beta);

    const double r2 = b.r2 = roundThroughSize(checked::finite((b.r4 * beta) / 10), 0);
    // R2 takes the base voltage, R1 the rest of the supply. A supply that
    // does not reach the base voltage has no divider.
    if (!(vcc > b.baseVolts)) return {Verdict::TooSmall};
    b.r1 = checked::div(r2 * (vcc - b.baseVolts), b.baseVolts);
    // What the divider shown carries: the base voltage across R2.
    b.dividerMilliamps = checked::div(b.baseVolts, r2) * 1000;
    b.largestInputVolts = checked::div(0.8 * vcc, gain);
    // The signal sees both arms of the divider in parallel with the base,
    // which looks into beta times the unbypassed emitter resistor; R1 goes
    // on as its whole ohms show it.
    const double r1 = roundThroughSize(b.r1, 0);
    b.inputOhms = checked::div(1, 1 / r1 + 1 / r2 + checked::div(1, beta * b.r4));
    return b;
}
