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

    const double r3 = b.r3 = roundThroughMask(loadOhms / 2, biasOhmsMask);
    // A resistor that rounds to nothing has no text to go on with, and R4 is
    // held in 16 bits.
    if (r3 == 0) return {Verdict::NoSolution};
    const double r4Exact = checked::div(r3, gain);
    if (std::abs(std::nearbyint(r4Exact)) > 32767) return {Verdict::NoSolution};
    b.r4 = toInt16(r4Exact);

    b.collectorAmps = checked::single(checked::div(vcc / 2, r3 + b.r4));
    b.acrossR3 = checked::finite(double(b.collectorAmps) * r3);
    b.emitterVolts = checked::finite(b.r4 * double(b.collectorAmps));
    b.baseVolts = b.emitterVolts + 0.7;
    b.collectorMilliamps = checked::single(double(b.collectorAmps) * 1000);
    b.baseMilliamps = checked::div(b.collectorMilliamps, beta);
    b.dividerMilliamps = checked::single(10 * b.baseMilliamps);

    const double r2Exact = checked::finite((b.r4 * beta) / 10);
    const double r2 = b.r2 = roundThroughMask(r2Exact, biasOhmsMask);
    if (r2 == 0) return {Verdict::NoSolution};
    // The divider sees 0.65 V across the base junction here, 0.7 V above.
    b.r1 = checked::div(vcc * r2, b.emitterVolts + 0.65);
    b.largestInputVolts = checked::div(0.8 * vcc, gain);
    b.inputOhms = 0.7 * r2;
    return b;
}
