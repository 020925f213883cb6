#pragma once
// Very short HF vertical resonated by a series coil, with a length of coaxial
// cable as counterpoise ending in a choke balun.
#include "common/calc/verdict.h"

struct MicroVertical {
    Verdict verdict = Verdict::Computed;
    // Rounded as shown: to their decimals, below them to two digits.
    double radiatorCm = 0;  // one decimal
    double capacitance = 0; // pF, two decimals
    double inductance = 0;  // microhenry, two decimals
    double counterpoiseM = 0;
    double turns = 0;        // one decimal; fewer than one turn raises ArithmeticFault
    double wireMm = 0;       // thickest wire, unrounded
    double wireLengthCm = 0; // whole centimetres, rounded down; below one as it shows
};

// Frequency in MHz, radiator diameter, coil diameter and coil length in mm.
// TooLarge when the radiator is too thick for its length at that frequency:
// where the capacitance formula, of a thin wire, reaches its least value
// (its logarithm at 1) and would turn back beyond it.
MicroVertical microVertical(double mhz, double radiatorMm, double coilDiameterMm, double coilLengthMm);
