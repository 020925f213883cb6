#pragma once
// A home-made parallel-plate capacitor: plate area, spacing and dielectric
// give the capacitance.
#include "common/calc/verdict.h"

// The relative permittivity of each dielectric option, by index.
inline constexpr double dielectricConstants[10] = {1, 5.4, 3, 5.6, 4.6, 4.9, 6, 7, 4.8, 2.8};

struct PlateCapacitor {
    Verdict verdict = Verdict::Computed;
    float picofarads = 0; // held in single precision, rounded as shown
};

// Plate area in square centimetres, spacing in millimetres. Either one 0 or
// negative is missing data.
PlateCapacitor plateCapacitor(double areaCm2, double spacingMm, double permittivity);
