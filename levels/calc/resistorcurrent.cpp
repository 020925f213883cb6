#include "levels/calc/resistorcurrent.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

double maximumResistorCurrent(double ohms, double watts) {
    // A megohm resistor carries well under a milliampere: below the third
    // decimal the current keeps its first two digits.
    return roundThroughReading(checked::sqrt(checked::div(watts, ohms)), MaximumCurrentDecimals);
}
