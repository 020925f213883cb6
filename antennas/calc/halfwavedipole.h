#pragma once
// Arm length of a half-wave dipole (and of the same dipole as an inverted V),
// and the length of a wire that is a number of half waves long.
#include "common/calc/verdict.h"

struct DipoleArm {
    bool shown = false; // a frequency of 0 or less hides the results
    double armM = 0;    // a quarter wave, 71.3 / f
    // 71 / f in single precision, as its seven significant digits show it.
    double invertedVeeM = 0;
};

// The frequency is held in single precision, as the window keeps it.
DipoleArm dipoleArm(float mhz);

struct HarmonicLength {
    Verdict verdict = Verdict::Computed;
    double metres = 0;
};

// Raises ArithmeticFault when so few half waves leave no length at all
// (below 0.05 of one).
HarmonicLength harmonicLength(double mhz, double halfWaves);
