#pragma once
// Copper wire: length, current and resistance from diameter and weight, and
// the diameter a current needs.
#include "common/calc/verdict.h"

struct CopperWire {
    Verdict verdict = Verdict::Computed; // MissingData: a diameter or weight 0 or negative
    double sectionMm2 = 0, gramsPerMetre = 0;
    double metres = 0, amperes = 0; // shown to 2 decimals, a current below 1 A to 4
    float ohms = 0;                 // rounded to 6 decimals, or two digits below them
};
// Diameter in mm, weight in grams. Each figure below its last decimal keeps
// its first two digits; a length too small for that rule is a fault.
CopperWire copperWireFromWeight(double diameterMm, double grams);

// Diameters in mm, sections in mm2, all shown to three decimals (a thin
// wire's below them to two digits); each section from its diameter as shown.
struct WireForCurrent {
    double minimumDiameter = 0, minimumSection = 0, normalDiameter = 0;
    double normalSection = 0; // rounded as shown
};
// Only for a current above 0 amperes.
WireForCurrent wireForCurrent(double amperes);
