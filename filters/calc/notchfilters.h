#pragma once
// Constant-k LC notch (band-stop) filters between two edge frequencies, in a
// T and a pi form at once: for intermediate frequencies (edges in kHz) and
// for audio frequencies (edges in Hz).
#include "common/calc/verdict.h"

enum class NotchBand { Intermediate, Audio };

// The pi form's series pair (L1, C1) and shunt pair (L2, C2); the T form
// takes halves and doubles of them. Units: microhenry and picofarad for the
// intermediate band; for audio L1 in microhenry, L2 in millihenry, C1 in
// microfarad and C2 in picofarad.
struct ConstantKNotch {
    Verdict verdict = Verdict::Computed;
    double l1 = 0, l2 = 0, c1 = 0, c2 = 0;
    // The notch's centre over its width, the geometric mean of the edges
    // over their difference: the narrower the notch for its frequency, the
    // more digits its parts show, or rounding moves it off the band typed.
    double q = 0;
};

// Impedance in ohms and the two edges (kHz for the intermediate band, Hz for audio).
ConstantKNotch constantKNotch(NotchBand band, double ohms, double lowerEdge, double upperEdge);
