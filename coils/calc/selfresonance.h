#pragma once
// Self-capacitance (Medhurst) and self-resonance of a single-layer air coil.
#include "common/calc/verdict.h"

struct SelfResonance {
    // MissingData for a value missing or negative; TooSmall for fewer than
    // one turn; OutOfRange for a length over diameter beyond 0.1 .. 50.
    Verdict verdict = Verdict::Computed;
    double inductance = 0;  // microhenry, as shown at two decimals or three digits (roundThroughPart)
    double wireCm = 0;      // conductor length (coilConductorCm)
    double medhurst = 0;    // Medhurst's factor K
    double capacitance = 0; // picofarad, as shown at two decimals or three digits (roundThroughPart)
    double frequency = 0;   // megahertz
};

// Turns, inner diameter and winding length in millimetres. The inductance and
// the conductor length are filled in for OutOfRange as well, since they come
// before that check.
SelfResonance selfResonance(double turns, double diameterMm, double lengthMm);
