#include "lines/calc/swr.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

StandingWave standingWave(double s) {
    StandingWave w;
    w.higherOhms = checked::finite(50 * s);
    w.lowerOhms = checked::div(50, s);
    w.rho = checked::div(s - 1, s + 1);
    w.reflectedExact = 100 * w.rho * w.rho;
    // Near a match the reflected power is a few hundredths of a per cent
    // (0,059 at 1.05): the radiated one follows those two digits.
    w.reflectedPercent = roundThroughReading(w.reflectedExact, 1);
    w.radiatedPercent = 100 - w.reflectedPercent;
    w.matched = w.rho <= 0;
    if (!w.matched) w.returnLossDb = -20 * (checked::log(w.rho) / std::log(10.0));
    return w;
}
