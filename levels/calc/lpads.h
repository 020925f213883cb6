#pragma once
// Minimum-loss resistive L pads from a higher to a lower impedance,
// unbalanced and balanced.
#include "common/calc/verdict.h"

// MissingData: an impedance of 0 or below; Inverted: the input impedance not
// above the output impedance.
struct LPad {
    Verdict verdict = Verdict::Computed;
    double r1 = 0;    // series arm; on a balanced pad each of its two halves
    double r2 = 0;    // shunt arm
    float lossDb = 0; // rounded to two decimals as shown, below them its first two digits
};
LPad lPad(double inputOhms, double outputOhms, bool balanced);
