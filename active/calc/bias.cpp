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

    // Whole ohms as the grouped mask shows them; a resistor below one ohm
    // keeps its first two digits, and goes on as shown.
    const double r3 = b.r3 = roundThroughSize(loadOhms / 2, 0);
    const double r4Exact = checked::div(r3, gain);
    if (std::abs(std::nearbyint(r4Exact)) > 2147483647) return {Verdict::NoSolution};
    b.r4 = r4Exact < 1 ? roundThroughSize(r4Exact, 0) : toInt32(r4Exact);

    b.collectorAmps = checked::single(checked::div(vcc / 2, r3 + b.r4));
    b.acrossR3 = checked::finite(double(b.collectorAmps) * r3);
    b.collectorVolts = vcc - b.acrossR3;
    b.emitterVolts = checked::finite(b.r4 * double(b.collectorAmps));
    b.baseVolts = b.emitterVolts + 0.7;
    b.collectorMilliamps = checked::single(double(b.collectorAmps) * 1000);
    b.baseMilliamps = checked::div(b.collectorMilliamps, beta);
    b.dividerMilliamps = checked::single(10 * b.baseMilliamps);

    const double r2 = b.r2 = roundThroughSize(checked::finite((b.r4 * beta) / 10), 0);
    // R1 is the upper arm of the divider, which holds the base 0.65 V above
    // the emitter: R2 takes that voltage, R1 the rest of the supply. A
    // supply that does not reach that base voltage has no divider.
    const double divided = b.emitterVolts + 0.65;
    if (!(vcc > divided)) return {Verdict::TooSmall};
    b.r1 = checked::div(r2 * (vcc - divided), divided);
    b.largestInputVolts = checked::div(0.8 * vcc, gain);
    b.inputOhms = 0.7 * r2;
    return b;
}
