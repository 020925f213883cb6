#pragma once
// The tuned circuit of one inductor and one capacitor: of inductance,
// capacitance and resonant frequency, two known give the third.
#include "common/calc/verdict.h"

// Which quantity is sought; None until a known pair is chosen.
enum class TuningCase { None, Frequency, Capacitance, Inductance };

struct TuningResult {
    Verdict verdict = Verdict::Computed;
    double value = 0; // MHz, picofarads or microhenries; 0 when no case is chosen
};

// a is the first input (L in microhenries for the frequency, f in MHz
// otherwise), b the second (C in picofarads or L in microhenries), held in
// single precision as the window keeps it. Either one 0 is missing data; a
// negative one ends silently, however many are negative.
TuningResult solveTuning(TuningCase which, double a, float b);
