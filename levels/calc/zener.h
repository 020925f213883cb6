#pragma once
// Series (dropping) resistor of a zener-stabilised supply.
#include "common/calc/verdict.h"

// Inverted: the zener voltage above the supply; MissingData: a value of 0;
// Silent: a negative value, nothing happens; TooLarge: the resistance does not
// fit in whole ohms up to 32767.
struct ZenerResult {
    Verdict verdict = Verdict::Computed;
    double ohms = 0; // whole ohms, halves to even; below one ohm its first two digits
    float watts = 0; // dissipated in the resistor
};

// Supply and zener voltage in volts, load and zener current in milliampere.
ZenerResult zenerDroppingResistor(double vcc, double vz, double loadMilliamps, int zenerMilliamps);
