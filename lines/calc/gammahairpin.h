#pragma once
// Matching a Yagi's driven element to its feed: the gamma match with its
// series capacitor, and the hairpin stub for elements insulated from the boom.
#include "common/calc/verdict.h"

#include <cstdint>

// --- Gamma match ---

struct GammaMatch {
    double lambdaM = 0; // 299.793 / f
    double rodCm = 0;   // lambda / 16
    double spacingCm = 0;
    // 2100 / f through single precision: whole picofarads (halves to even),
    // or below one its first two significant digits.
    double capacitorPf = 0;
    double cableCm = 0; // RG 8/213 at 0.97 pF per cm, plus one centimetre
};

// A frequency in MHz above zero. Raises ArithmeticFault where the capacitor or the
// cable length leaves the 16-bit range (below about 0.066 MHz), or the
// capacitor is too small for any part (beyond about 2000 THz).
GammaMatch gammaMatch(double frequencyMHz);

// --- Hairpin ---

struct Hairpin {
    // Inverted: the radiation resistance is not below the line impedance;
    // TooSmall: the spacing is not above the diameter.
    Verdict verdict = Verdict::Computed;
    double reactanceOhms = 0; // XL
    double impedanceOhms = 0; // Z0 of the hairpin's own line
    double degrees = 0;       // electrical length
    double lengthM = 0;
};

// Frequency in MHz, radiation resistance and line impedance in ohms, conductor
// diameter and centre spacing in mm; any of them negative is missing data.
Hairpin hairpin(double frequencyMHz, double radiationOhms, double lineOhms, double diameterMm,
                double spacingMm);
