#pragma once
// LC low-pass pi section whose series inductor is bridged by a capacitor.
#include "common/calc/verdict.h"

// The series inductor in microhenry, the capacitor bridging it and the two
// equal shunt capacitors in picofarad (rounded to one decimal).
struct BridgedLowPass {
    Verdict verdict = Verdict::Computed;
    double microhenries = 0, bridge = 0, shunt = 0;
};

// Impedance in ohms and cut-off frequency in MHz.
BridgedLowPass bridgedLowPass(double ohms, double megahertz);
