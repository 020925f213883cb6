#pragma once
// Two-band trapped radiator (a vertical, or one arm of a dipole): with one
// trap component known, or with both chosen for 250 ohm at the higher band.
// Both refuse an empty input with MissingData and a negative one with
// Silent; Inverted is a higher frequency below 1.2 times the lower.
#include "common/calc/verdict.h"

// --- Known capacitance or inductance ---

struct KnownComponentTrap {
    Verdict verdict = Verdict::Computed;
    double aM = 0, bM = 0;     // sections A and B, shown with 3 decimals
    double other = 0;          // microhenry or pF, shown with 2 decimals
    double inductiveOhms = 0;  // shown rounded to one decimal, trailing zeros dropped
    double capacitiveOhms = 0; // shown with one decimal
};

// F1 and F2 in MHz; `known` is a capacitance in pF when `capacitanceKnown`,
// otherwise an inductance in microhenry. Raises ArithmeticFault when the
// other component is too small for any part.
KnownComponentTrap knownComponentTrap(double f1, double f2, double known, bool capacitanceKnown);

// --- Trap chosen for 250 ohm ---

struct OptimisedTrap {
    Verdict verdict = Verdict::Computed;
    double aM = 0, bM = 0;     // shown with 2 decimals
    double picofarads = 0;     // shown with 1 decimal
    double microhenries = 0;   // shown with 1 decimal
    double inductiveOhms = 0;  // shown rounded to one decimal, trailing zeros dropped
    double capacitiveOhms = 0; // shown with 1 decimal
};

// Raises ArithmeticFault where the coil or the capacitor is too small for any
// part (far above the bands a trap dipole is built for).
OptimisedTrap optimisedTrap(double f1, double f2);
