#include "levels/calc/zener.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

ZenerResult zenerDroppingResistor(double vcc, double vz, double loadMilliamps, int zenerMilliamps) {
    ZenerResult r;
    if (vz > vcc) return {Verdict::Inverted};
    if (const Verdict v = checkPositive({vcc, vz, loadMilliamps}, Verdict::Silent); v != Verdict::Computed)
        return {v};
    // Every value positive: the current is never zero and the resistance never negative.
    const double current = loadMilliamps + zenerMilliamps;
    const double ohms = std::nearbyint((vcc - vz) / current * 1000);
    if (!std::isfinite(ohms) || ohms > 32767) return {Verdict::TooLarge};
    r.ohms = toInt16(ohms);
    r.watts = checked::single((vcc - vz) * current / 1000);
    return r;
}
