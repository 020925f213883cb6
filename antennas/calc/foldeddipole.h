#pragma once
// Half-wave folded dipole of two parallel tubes: impedance step-up from the
// tube diameters and their spacing, and the dipole's length.
#include "common/calc/verdict.h"

struct FoldedDipoleRatio {
    // Silent for a negative measure; Inverted: the upper tube thinner than the
    // fed one, or the spacing smaller than the upper tube.
    Verdict verdict = Verdict::Computed;
    double ratio = 0; // shown with one decimal
    double ohms = 0;
};

// Diameters of the fed (lower) and continuous (upper) tube and their spacing, in mm.
FoldedDipoleRatio foldedDipoleRatio(double fedMm, double upperMm, double spacingMm);

// Total length in metres, shown rounded to two decimals and held in single
// precision; 0 for a frequency of 0 or less.
double foldedDipoleLength(double mhz);
