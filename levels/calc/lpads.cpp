#include "levels/calc/lpads.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

LPad lPad(double zi, double zo, bool balanced) {
    if (const Verdict v = checkPositive({zo, zi}); v != Verdict::Computed) return {v};
    if (zi <= zo) return {Verdict::Inverted};
    LPad p;
    p.r1 = checked::sqrt(zi * (zi - zo));
    if (balanced) p.r1 /= 2;
    p.r2 = checked::sqrt(checked::div(zo * zo * zi, zi - zo));
    const double ratio = checked::div(zo + p.r2, p.r2);
    float loss = checked::single(checked::log(checked::div(zi * ratio * ratio, zo)) / std::log(10.0));
    loss = checked::single(loss * 10.0f);
    // Impedances a hair apart lose less than a hundredth of a dB: its first
    // two digits, not 0.
    p.lossDb = static_cast<float>(roundThroughReadingSingle(loss, 2));
    return p;
}
