#pragma once
// Lengths measured in wavelengths: half-wave multiples of coaxial cable for
// a standing-wave measurement, and metres to electrical degrees and back.
#include "common/calc/verdict.h"

#include <array>

// --- Electrical length of coaxial cable ---

struct CableWavelength {
    double freeSpaceM = 0;  // 300 / f rounded through three decimals, as shown
    double electricalM = 0; // the velocity factor times that, rounded through three decimals
    // A half, one and one and a half electrical wavelengths, the cable lengths to measure at.
    std::array<double, 3> sectionsM{};
};
CableWavelength cableWavelength(double frequencyMHz, double velocityFactor);

// --- Electrical degrees ---

// One wavelength is 300 / f metres and 360 degrees.
double metresToDegrees(double metres, double frequencyMHz);
double degreesToMetres(double degrees, double frequencyMHz);
// Radians with pi as 3.14159, held in single precision and rounded through two
// decimals, or to two digits below them (roundThroughReading).
float degreesToRadians(double degrees);

// One conversion as the window shows it: the length, the degrees and the radians.
struct ElectricalAngle {
    Verdict verdict = Verdict::Computed;
    double metres = 0, degrees = 0;
    float radians = 0;
};
// From metres: TooLarge beyond one wavelength; the degrees are as shown (one
// decimal, roundThroughReading) and the radians follow them.
ElectricalAngle angleOfLength(double metres, double frequencyMHz);
// From degrees: more than 360 are taken as 360.
ElectricalAngle lengthOfAngle(double degrees, double frequencyMHz);
