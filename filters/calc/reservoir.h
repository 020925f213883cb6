#pragma once
// The smoothing capacitor after a bridge rectifier, from the wanted ripple.
#include "common/calc/verdict.h"

struct ReservoirCapacitor {
    Verdict verdict = Verdict::Computed;
    double rms = 0, peak = 0, peakToPeak = 0; // the ripple volts, shown with three decimals
    double microfarads = 0;                   // whole, or its first two digits below one
};

// Ripple in percent of the DC voltage, DC voltage in volts, load current in
// amperes; the ripple frequency is 100 Hz and the square root of two is
// taken as 1.4. Each figure goes on from the rounded one before it. Any
// input 0 is missing data; a negative one ends silently, however many are
// negative. Raises ArithmeticFault when a ripple figure lies below the reach
// of the digits shown for small values.
ReservoirCapacitor reservoirCapacitor(double percent, double volts, double amperes);
