#pragma once
// Approximate radiation resistance of an electrically short dipole or whip,
// and the L network that matches a short antenna to a 50 ohm transmitter.
#include "common/calc/verdict.h"

// --- Radiation resistance ---

struct RadiationResistance {
    Verdict verdict = Verdict::Computed; // TooLarge: a whip beyond a quarter wave
    double wavelengthM = 0;
    double degrees = 0;
    double resonantM = 0; // the length at which it would resonate: a half wave, or a quarter for a whip
    double ohms = 0;      // shown rounded to one decimal, trailing zeros dropped
};

// Total dipole length (any length) or whip height (up to a quarter wave) in
// metres, frequency in MHz.
RadiationResistance shortDipoleResistance(double lengthM, double mhz);
RadiationResistance whipResistance(double heightM, double mhz);

// --- L network for antennas shorter than a quarter wave ---

struct ShortAntennaNetwork {
    Verdict verdict = Verdict::Computed; // TooLarge: a resistance of 50 ohm or more
    double seriesOhms = 0;               // the network's coil plus the antenna's reactance to cancel
    double parallelOhms = 0;
    double microhenries = 0; // unrounded: shown with two decimals
    double picofarads = 0;   // shown rounded to one decimal, trailing zeros dropped
    // The loaded Q of the network with the antenna on it, the coil's
    // reactance over the antenna's resistance: a short antenna's large
    // reactance makes it narrow, and its parts need the digits of that Q.
    double q = 0;
};

// Frequency in MHz, the antenna's resistive and capacitive components in
// ohm (their signs are dropped).
ShortAntennaNetwork shortAntennaNetwork(double mhz, double resistance, double reactance);
