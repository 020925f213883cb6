#pragma once
// A capacitor and an inductor with its loss resistance, driven by a
// generator at one frequency: in parallel or in series. Reactances,
// impedance, phase, resonance and, for an applied power, the voltages and
// currents.
#include "common/calc/verdict.h"

// f in MHz, L in microhenries, C in picofarads, R in ohms, W in watts (optional).
struct LossyLcInputs {
    double f = 0, l = 0, c = 0, r = 0, w = 0;
};

struct LossyLc {
    Verdict verdict = Verdict::Computed;
    double xl = 0, xc = 0; // ohms
    double impedance = 0;  // ohms; in series, rounded as shown (two decimals)
    double degrees = 0;    // phase angle
    double resonance = 0;  // MHz
    double volts = 0, amps = 0;
    // Parallel: element currents. Series: element voltages.
    double coil = 0, capacitor = 0;
};

// f, L, C or R 0, or a negative power, is missing data; a negative f, L, C
// or R ends silently, however many are negative.
LossyLc parallelLossyLc(const LossyLcInputs &in);
LossyLc seriesLossyLc(const LossyLcInputs &in);

// Whether the current leads or lags the voltage, from the sign of the
// impedance's phase angle in degrees (negative: capacitive, the current
// leads), so that the statement agrees with the angle shown beside it: a
// lossy coil moves the parallel tank's turning point away from XL = XC.
// Reactances exactly equal are said so.
enum class CurrentPhase { Leads, Lags, Opposed };
CurrentPhase currentPhase(double xl, double xc, double degrees);
