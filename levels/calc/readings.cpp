#include "levels/calc/readings.h"

#include "common/calc/numbers.h"

#include <cmath>

double roundThroughReading(double value, int decimals) {
    if (!belowLastDecimal(value, decimals)) return roundThroughText(value, decimals);
    if (belowLastDecimal(value, decimals + SmallValueReach)) return 0;
    const double magnitude = roundThroughSize(std::abs(value), decimals);
    return value < 0 ? -magnitude : magnitude;
}
