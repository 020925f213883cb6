#pragma once
// Radio paths: the line-of-sight range of an antenna from its height, and
// the free-space attenuation over a distance.
#include "common/calc/verdict.h"

struct LineOfSight {
    Verdict verdict = Verdict::Computed; // MissingData: no height or a negative one; TooLarge: above 5000 m
    float km = 0;                        // whole kilometres; below one its first two digits
};
// Height above sea level in metres, up to 5000.
LineOfSight lineOfSightRange(double metres);

struct PathAttenuation {
    Verdict verdict = Verdict::Computed;                    // MissingData: a value of 0 or below
    enum Input { Frequency, Distance } missing = Frequency; // the field of the missing value
    double metres = 0;                                      // the distance
    double db = 0; // rounded to two decimals as shown, below them its first two digits
};
// Raises ArithmeticFault where the distance is too short for the formula to
// give a loss (well inside the first wavelength).
PathAttenuation pathAttenuation(double mhz, double km);
