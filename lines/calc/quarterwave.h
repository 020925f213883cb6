#pragma once
// Quarter-wave coaxial sections: the matching transformer between an antenna
// and its feed cable, the worked examples with two equal sections, and the
// lengths of the 1:1 coaxial baluns.
#include "common/calc/verdict.h"

// Physical length in metres of a quarter-wave coaxial section, 75 / f times
// the velocity factor, rounded through two decimals as shown.
double quarterWaveLengthM(double frequencyMHz, double velocityFactor);
// Three times that quarter wave as shown, for the three-quarter section.
double threeQuarterWaveLengthM(double frequencyMHz, double velocityFactor);

// --- Matching section ---

struct QuarterWaveMatch {
    // NothingToDo: the antenna already has the cable's impedance.
    Verdict verdict = Verdict::Computed;
    double sectionOhms = 0; // sqrt(Z0 x Za)
    double lengthM = 0;     // rounded through two decimals
};

// Cable impedance Z0 and its velocity factor, antenna impedance Za, frequency in MHz.
// A negative impedance or frequency, one or both, ends silently (Silent).
QuarterWaveMatch quarterWaveMatch(int cableOhms, double velocityFactor, double antennaOhms,
                                  double frequencyMHz);

// --- Worked examples: two equal sections in parallel, in series, crossed ---

// The antenna impedance that each example matches to a 52-ohm feed, in whole
// ohms rounded down: sections of impedance Zc in parallel, in series, crossed.
struct ExampleImpedances {
    double parallel, series, crossed;
};
ExampleImpedances quarterWaveExampleImpedances(float sectionOhms);
