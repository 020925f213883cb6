#pragma once
// Quad antennas: the single square loop with its quarter-wave matching
// section, and the two-element quad with its gamma-match feed.
#include "common/calc/verdict.h"

struct QuadLoop {
    double sideM = 0; // rounded to three decimals as shown (to two digits below them)
    double perimeterM = 0, section066 = 0, section08 = 0;
};

// The frequency must be above 0.
QuadLoop quadLoop(double mhz);

struct TwoElementQuad {
    Verdict verdict = Verdict::Computed; // OutOfRange: a whole number beyond 16 bits, nothing to show
    double radiatorSide = 0, reflectorSide = 0, spacing = 0; // metres
    double wavelength = 0, gammaCm = 0, gammaSpacingCm = 0;
    // Whole numbers; capacitor and stub below one (far above the HF bands) as they show.
    double capacitorPf = 0, stubCm = 0;
    double cableCm = 0; // whole from ten up, halves to even
};

// The frequency must be above 0. Below about 0.066 MHz the capacitor, cable
// and stub leave the 16-bit range of their whole numbers: OutOfRange, no result.
TwoElementQuad twoElementQuad(double mhz);
