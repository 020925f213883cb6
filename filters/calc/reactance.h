#pragma once
// Reactance of an inductor or of a capacitor at one frequency.
#include "common/calc/verdict.h"

enum class ReactanceKind { Inductive, Capacitive };

struct ReactanceResult {
    Verdict verdict = Verdict::Computed;
    double ohms = 0;
};

// Frequency in MHz; the second input in microhenries (inductive) or
// picofarads (capacitive). Either one 0 or negative is missing data.
ReactanceResult reactance(ReactanceKind kind, double megahertz, double element);
