#pragma once
// Microwave dishes: gain and beam width, focal distance, and the can feed.
#include "common/calc/verdict.h"

// --- Gain and beam width ---

struct DishGain {
    Verdict verdict = Verdict::Computed; // TooSmall: a frequency below 1000 MHz
    double gainDb = 0;                   // shown with two decimals
    double beamDegrees = 0;              // shown with one decimal
};

// Frequency in MHz (1000 and up), diameter in metres.
DishGain dishGain(double mhz, double diameterM);

// --- Focal distance ---

struct DishFocus {
    Verdict verdict = Verdict::Computed;
    double focusCm = 0; // shown rounded to one decimal, trailing zeros dropped
};

DishFocus dishFocus(double diameterCm, double depthCm);

// --- Can feed ---

struct CanFeed {
    Verdict verdict = Verdict::Computed; // TooSmall: below 1000 MHz, an empty field included
    double diameterCm = 0;               // shown with one decimal; the depth is the same
    double probeDistanceCm = 0;          // shown with two decimals
    double probeLengthCm = 0;            // shown rounded to two decimals, trailing zeros dropped
};

CanFeed canFeed(double mhz);
