#pragma once
// Decibels and the voltage and power ratios they stand for.
#include "common/calc/verdict.h"

// Decibels into ratios: the voltage ratio 10^(dB/20) and its square.
struct DecibelRatios {
    Verdict verdict = Verdict::Computed; // OutOfRange: below 0 dB; TooLarge: above 70 dB
    double voltage = 0;
    double power = 0;
};
// Refuses negative decibels and more than 70.
DecibelRatios ratiosOfDecibels(double decibels);

// Decibels between an input and an output voltage (factor 20) or power (factor 10).
struct DecibelChange {
    Verdict verdict = Verdict::Computed; // MissingData: a value of 0 or below
    bool gain = true;                    // output not below input
    double ratio = 0;                    // larger over smaller
    double decibels = 0;
};
DecibelChange decibelsBetween(double input, double output, double factor);
