#pragma once
// Bias resistors of a common-emitter stage without an emitter bypass
// capacitor, with the operating point they give.
#include "common/calc/verdict.h"

#include <QString>

// What the base stands above the emitter, in volts.
inline constexpr double baseEmitterVolts = 0.65;

struct CommonEmitterBias {
    // MissingData: an input 0 or negative; NoSolution: R4 beyond 32 bits;
    // TooSmall: a supply not above the base voltage the divider must give.
    Verdict verdict = Verdict::Computed;
    bool excessiveGain = false;
    // Whole ohms (below one ohm, the first two digits): R2 and R3 as their
    // grouped mask shows them; R1 before its mask, which ends in a blank; R4
    // rounded halves to even.
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    float collectorAmps = 0, collectorMilliamps = 0;
    double acrossR3 = 0, collectorVolts = 0, emitterVolts = 0, baseVolts = 0;
    double baseMilliamps = 0;
    double dividerMilliamps = 0; // through R2
    double largestInputVolts = 0;
    double inputOhms = 0; // R1 // R2 // beta R4, before its grouped mask
};

// Supply in volts, load in ohms, the wanted gain and the transistor's beta.
CommonEmitterBias commonEmitterBias(double vcc, double loadOhms, double gain, double beta);
