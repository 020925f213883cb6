/*
 * The transformer's three steps are separate functions that share no state; the caller compares
 * the required and obtained ohms itself.
 */
#include "lines/calc/tubetransformer.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

double tubeRequiredOhms(double za) {
    return checked::sqrt(checked::finite(50 * za));
}

double tubeObtainedOhms(double d1, double d2) {
    return 138 * (checked::log(checked::div(d1, d2)) / std::log(10.0));
}

double tubeLengthCm(double f) {
    return roundThroughPart(checked::div(7490, f), 1);
}
