#pragma once
// Impedance and phase of three-element circuits at one frequency: R, L and C
// in series; R, L and C in parallel; R and L in series with C across them;
// R1 and L in series with R2 across them.
#include "common/calc/verdict.h"

// The impedance in ohms and its phase angle in degrees, with the reactances
// in ohms (the capacitive one where there is a capacitor) and, for R and L
// with C across, the Q of the coil's branch.
struct CircuitImpedance {
    Verdict verdict = Verdict::Computed;
    double impedance = 0, angle = 0;
    double inductiveReactance = 0, capacitiveReactance = 0;
    double q = 0;
};

// Inputs in the windows' tab order, in ohms, microhenry, picofarad and MHz.
CircuitImpedance rlcSeries(double ohms, double microhenries, double picofarads, double megahertz);
CircuitImpedance rlcParallel(double ohms, double microhenries, double picofarads, double megahertz);
CircuitImpedance rlSeriesWithC(double ohms, double microhenries, double picofarads, double megahertz);
CircuitImpedance rlSeriesWithR(double r1Ohms, double microhenries, double r2Ohms, double megahertz);
