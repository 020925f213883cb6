#pragma once
// Copper wire: length, current and resistance from diameter and weight, and
// the diameter a current needs.
#include "common/calc/verdict.h"

struct CopperWire {
    Verdict verdict = Verdict::Computed; // MissingData: a diameter or weight 0 or negative
    double sectionMm2 = 0, gramsPerMetre = 0;
    double metres = 0, amperes = 0; // shown to 2 decimals, a current below 1 A to 4
    float ohms = 0;
};
// Diameter in mm, weight in grams; a length that rounds to 0 metres is a fault.
CopperWire copperWireFromWeight(double diameterMm, double grams);

// Diameters in mm, sections in mm2, all shown to three decimals.
struct WireForCurrent {
    double minimumDiameter = 0, minimumSection = 0, normalDiameter = 0;
    double normalSection = 0; // rounded to three decimals
};
// Only for a current above 0 amperes.
WireForCurrent wireForCurrent(double amperes);
