#pragma once
// Radio-frequency impedance transformer wound on a ferrite rod.
#include "common/calc/verdict.h"

struct FerriteTransformer {
    // MissingData for a value missing or negative; OutOfRange for a frequency
    // outside the rod's range, above 0.1 and below 3 MHz.
    Verdict verdict = Verdict::Computed;
    double inductance = 0; // of the input winding, microhenry
    double ratio = 0;      // turns ratio, input over output
    // Whole turns for the two assumed inductance factors, 100 and 250
    // microhenry per 100 turns, rounded down. A count of 0 is a winding of
    // less than a turn, which cannot be shown: the window's fault.
    double input100 = 0, input250 = 0, output100 = 0, output250 = 0;
};

// Working frequency in MHz, input and output impedance in ohms.
FerriteTransformer ferriteRodTransformer(double mhz, double inputOhms, double outputOhms);
