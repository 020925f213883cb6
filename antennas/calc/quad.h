#pragma once
// Quad antennas: the single square loop with its quarter-wave matching
// section, and the two-element quad with its gamma-match feed.
#include "common/calc/verdict.h"

struct QuadLoop {
    double sideM = 0; // rounded to three decimals through text
    double perimeterM = 0, section066 = 0, section08 = 0;
};

// The frequency must be above 0.
QuadLoop quadLoop(double mhz);

struct TwoElementQuad {
    Verdict verdict = Verdict::Computed; // OutOfRange: a whole number beyond 16 bits, nothing to show
    double radiatorSide = 0, reflectorSide = 0, spacing = 0; // metres
    double wavelength = 0, gammaCm = 0, gammaSpacingCm = 0;
    int capacitorPf = 0, cableCm = 0, stubCm = 0; // whole numbers
};

// The frequency must be above 0. Below about 0.066 MHz the capacitor, cable
// and stub leave the 16-bit range of their whole numbers: OutOfRange, no result.
TwoElementQuad twoElementQuad(double mhz);
