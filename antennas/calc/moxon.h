#pragma once
// The Moxon rectangle: a two-element beam with its elements' tails bent
// towards each other, from fitted formulas in the conductor's diameter.
#include "common/calc/verdict.h"

struct Moxon {
    Verdict verdict = Verdict::Computed;      // TooSmall, TooLarge: the conductor outside the fitted range
    double x = 0;                             // common logarithm of the diameter in wavelengths
    double a = 0, b = 0, c = 0, d = 0, e = 0; // metres
};

// MHz and conductor diameter in mm. A 0 is missing data, a negative value
// ends Silent.
Moxon moxon(double mhz, double diameterMm);
