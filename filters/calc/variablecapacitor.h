#pragma once
// The capacitance range a variable capacitor needs to tune an LC circuit
// over a frequency band.
#include "common/calc/verdict.h"

struct TuningRange {
    Verdict verdict = Verdict::Computed;
    double maximum = 0, minimum = 0; // pF, shown with one decimal
    double ratio = 0;                // maximum over minimum as shown, rounded to one decimal
};

// Frequencies in MHz, inductance in microhenry, C = 25300 / (L f^2) in pF.
// Any of the three inputs 0 is missing data; a negative one ends silently,
// however many are negative. A lowest frequency above the highest is refused;
// a capacitance below the reach of the digits shown raises ArithmeticFault.
TuningRange tuningRange(double fminMHz, double fmaxMHz, double microhenries);
