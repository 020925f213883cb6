#pragma once
// Radio-frequency impedance transformer wound on a ferrite rod.
#include "common/calc/verdict.h"

struct FerriteTransformer {
    // MissingData for a value missing or negative; OutOfRange for a frequency
    // below 0.1 MHz; Silent for exactly 0.1 MHz, or 3 MHz and above, where the
    // window has nothing to say.
    Verdict verdict = Verdict::Computed;
    double inductance = 0; // of the input winding, microhenry
    double ratio = 0;      // turns ratio, input over output
    // Whole turns for the two assumed inductance factors, 100 and 250
    // microhenry per 100 turns.
    double input100 = 0, input250 = 0, output100 = 0, output250 = 0;
};

// Working frequency in MHz, input and output impedance in ohms.
FerriteTransformer ferriteRodTransformer(double mhz, double inputOhms, double outputOhms);
