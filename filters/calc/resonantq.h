#pragma once
// An R-L-C circuit at resonance: frequency, series and parallel impedance,
// quality factor and 3 dB bandwidth.
#include "common/calc/verdict.h"

// Loss resistance below which the windows refuse to compute.
inline constexpr double MinimumLossOhms = 0.05;

struct ResonantCircuit {
    Verdict verdict = Verdict::Computed;
    double megahertz = 0;
    double reactance = 0;         // XL at resonance, ohms
    double seriesQ = 0;           // XL / R
    double seriesBandwidth = 0;   // kHz
    double seriesImpedance = 0;   // R itself
    double parallelImpedance = 0; // ohms
};

// R in ohms, L in microhenries, C in picofarads. Any of them 0 is missing
// data; a negative one ends silently, however many are negative; R below
// MinimumLossOhms is too small.
ResonantCircuit resonantCircuit(double ohms, double microhenries, double picofarads);

// Q and bandwidth with the resistance taken across the tank.
struct ParallelQuality {
    double q = 0;
    double bandwidth = 0; // kHz
};
ParallelQuality parallelQuality(double ohms, const ResonantCircuit &circuit);
