#pragma once
// The theoretical signal at a distance from a transmitter in free space:
// between two half-wave dipoles, or between antennas of given gains.
#include "common/calc/verdict.h"

struct FieldStrength {
    Verdict verdict = Verdict::Computed;
    double density = 0;  // microwatt per square metre
    double received = 0; // microwatt
    double electric = 0; // millivolt per metre
    float magnetic = 0;  // microampere per metre
    double voltage = 0;  // millivolt, across 75 ohm
};
// Power in watts, distance in km, frequency in MHz, gains as ratios over
// isotropic, all of them positive: one of them 0 is missing data; a negative
// one gives nothing (Silent), however many there are.
FieldStrength fieldStrength(double watts, double km, double mhz, double txGain, double rxGain);

// A half-wave dipole's gain over isotropic.
inline constexpr double DipoleGain = 1.64;
