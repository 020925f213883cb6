#pragma once
// Three-pole constant-k LC band-pass filter, in a pi and a T form.
#include "common/calc/verdict.h"

// The pi form's elements in microhenry and picofarad; the T form takes
// halves and doubles of them as the window shows them.
struct ThreePoleBandPass {
    Verdict verdict = Verdict::Computed;
    // The centre the resonators tune to, the geometric mean of the edges
    // (not their average), the bandwidth in MHz and the theoretical Q, the
    // centre over the bandwidth, as shown to three decimals.
    double centre = 0, bandwidth = 0, q = 0;
    // Above 10 the band is too narrow for the frequency: the Q as shown,
    // so 10,000 is no warning whatever decimals lie beyond it.
    bool excessiveQ = false;
    // The Q the parts are built to: ten times the filter's. L1 and C1 (the
    // pi form's series arm) stand at 2 Q times the impedance at the centre,
    // L2 and C2 (the T form's shunt arm) at a 2 Q-th of it; a part off by one
    // in N moves the reflection there by Q / N, and the four parts of a form
    // add. At the digits of 2 Q each could move it by 0,025 and the four by
    // 0,1 (an SWR of 1,22); at those of 10 Q the four stay within 0,02, an
    // SWR of 1,04.
    double partsQ = 0;
    double l1 = 0, c1 = 0, l2 = 0, c2 = 0;
};

// Impedance in ohms, lower and upper cut-off frequency in MHz.
ThreePoleBandPass threePoleBandPass(double ohms, double lowerMegahertz, double upperMegahertz);
