#pragma once
// Three-pole constant-k LC band-pass filter, in a pi and a T form.
#include "common/calc/verdict.h"

// The pi form's elements in microhenry and picofarad; the T form takes
// halves and doubles of them as the window shows them.
struct ThreePoleBandPass {
    Verdict verdict = Verdict::Computed;
    // The centre the resonators tune to, the geometric mean of the edges
    // (not their average), the bandwidth in MHz and the theoretical Q, the
    // centre over the bandwidth, as shown to three decimals: the narrower
    // the band, the more digits the parts show, or rounding detunes the
    // resonators off it.
    double centre = 0, bandwidth = 0, q = 0;
    // Above 10 the band is too narrow for the frequency: the Q as shown,
    // so 10,000 is no warning whatever decimals lie beyond it.
    bool excessiveQ = false;
    double l1 = 0, c1 = 0, l2 = 0, c2 = 0;
};

// Impedance in ohms, lower and upper cut-off frequency in MHz.
ThreePoleBandPass threePoleBandPass(double ohms, double lowerMegahertz, double upperMegahertz);
