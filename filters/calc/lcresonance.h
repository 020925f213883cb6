#pragma once
// Resonant frequency, wavelength and shared reactance of an LC pair.
#include "common/calc/verdict.h"

struct LcResonance {
    Verdict verdict = Verdict::Computed;
    double kilohertz = 0;
    double metres = 0;
    float ohms = 0; // XL = XC at resonance, held in single precision
};

// Inductance in microhenries, capacitance in picofarads. Either one 0 is
// missing data; a negative one ends silently, however many are negative.
LcResonance lcResonance(double microhenries, double picofarads);
