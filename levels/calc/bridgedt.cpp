#include "levels/calc/bridgedt.h"

#include "common/calc/faults.h"

BridgedT bridgedT(double ohms, double lossDb) {
    // The attenuation is a loss: a negative one would need negative resistors.
    if (const Verdict v = checkPositive({lossDb, ohms}); v != Verdict::Computed) return {v};
    BridgedT b;
    b.k = checked::single(checked::pow(10.0, lossDb / 20));
    // So small an attenuation that the ratio rounds to 1 has no shunt arm.
    const float kMinusOne = b.k - 1.0f;
    if (kMinusOne == 0) return {Verdict::TooSmall};
    b.r1 = ohms;
    b.r2 = checked::div(ohms, kMinusOne);
    b.r3 = checked::finite(ohms * kMinusOne);
    return b;
}
