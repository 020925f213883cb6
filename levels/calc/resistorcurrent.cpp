#include "levels/calc/resistorcurrent.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

double maximumResistorCurrent(double ohms, double watts) {
    return roundThroughText(checked::sqrt(checked::div(watts, ohms)), 3);
}
