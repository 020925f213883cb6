#pragma once
// Flat (pancake) spiral air coil.
#include "common/calc/verdict.h"

struct FlatSpiral {
    // MissingData for a value missing or negative, TooSmall for fewer than
    // one turn, Inverted for an outer radius not above the inner one.
    Verdict verdict = Verdict::Computed;
    double meanRadius = 0; // mm
    double thickness = 0;  // mm, radial depth of the winding
    double inductance =
        0; // microhenry, as shown at the regional default decimals or three digits (roundThroughPart)
};

// Wheeler's spiral formula written for millimetres: turns, inner and outer
// radius in mm.
FlatSpiral flatSpiral(double turns, double innerMm, double outerMm);
