#pragma once
// An R-L-C circuit at resonance: frequency, series and parallel impedance,
// quality factor and 3 dB bandwidth.
#include "common/calc/verdict.h"

// Loss resistance below which the windows refuse to compute.
inline constexpr double MinimumLossOhms = 0.05;

struct ResonantCircuit {
    Verdict verdict = Verdict::Computed;
    double megahertz = 0;
    double reactance = 0;       // XL at resonance, ohms
    double seriesQ = 0;         // XL / R
    double seriesBandwidth = 0; // kHz
    double seriesImpedance = 0; // R itself
    // The tank's impedance at resonance with R in series with its inductor,
    // L / (R C), in ohms.
    double parallelImpedance = 0;
};

// R in ohms, L in microhenries, C in picofarads. Any of them 0 is missing
// data; a negative one ends silently, however many are negative; R below
// MinimumLossOhms is too small.
ResonantCircuit resonantCircuit(double ohms, double microhenries, double picofarads);

// The tank with the resistance across it as a branch of its own: at
// resonance L and C cancel, so its impedance is R, its Q is R / XL and its
// bandwidth f / Q.
struct ParallelResistorTank {
    double impedance = 0; // ohms
    double q = 0;
    double bandwidth = 0; // kHz
};
ParallelResistorTank parallelResistorTank(double ohms, const ResonantCircuit &circuit);
