#pragma once
// Impedance and phase of two elements in series and in parallel at one
// frequency: resistance and capacitance, resistance and inductance,
// capacitance and inductance, two inductances.
#include "common/calc/verdict.h"

// The impedance in ohms of the pair in series and in parallel, and their
// phase angles in degrees (negative where the voltage lags); the reactances
// in ohms and the resonance in MHz are given by the capacitance-inductance pair only.
struct PairImpedance {
    Verdict verdict = Verdict::Computed;
    double series = 0, parallel = 0;
    double seriesAngle = 0, parallelAngle = 0;
    double capacitiveReactance = 0, inductiveReactance = 0, resonance = 0;
};

// Units: ohms, picofarad, microhenry, megahertz.
PairImpedance resistanceCapacitance(double ohms, double picofarads, double megahertz);
PairImpedance resistanceInductance(double ohms, double microhenries, double megahertz);
PairImpedance capacitanceInductance(double picofarads, double microhenries, double megahertz);
PairImpedance twoInductances(double firstMicrohenries, double secondMicrohenries, double megahertz);
