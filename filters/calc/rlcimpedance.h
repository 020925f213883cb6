#pragma once
// Reactances, series and parallel impedance and the phase of one R, L and C
// at one frequency, with the reactances rounded as shown before use.
#include "common/calc/verdict.h"

enum class VoltagePhase { Leading, Resonance, Lagging };

// The reactances in ohms as computed (the window shows them to two decimals,
// or by their first two digits below them); the net reactance, both
// impedances and the phase follow from the reactances as shown: the parallel
// impedance as shown, without its sign, the phase in degrees rounded as shown
// and held in single precision.
struct RlcImpedance {
    Verdict verdict = Verdict::Computed;
    double inductiveReactance = 0, capacitiveReactance = 0, reactance = 0;
    double series = 0, parallel = 0;
    float degrees = 0;
    VoltagePhase phase = VoltagePhase::Resonance;
};

// Ohms, microhenry, picofarad and MHz.
RlcImpedance rlcImpedance(double ohms, double microhenries, double picofarads, double megahertz);
