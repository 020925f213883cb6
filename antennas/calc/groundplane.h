#pragma once
// Ground plane with its radiator grounded at the base and fed through a
// gamma match, and the capacitance to ground of a vertical conductor.
#include "common/calc/verdict.h"

// --- Ground plane with gamma match ---

struct GroundPlaneGamma {
    bool inRange = false;                // frequencies up to 1 MHz and above 1000 MHz give nothing
    double radiatorCm = 0, radialCm = 0; // whole centimetres, rounded down
    double gammaCm = 0;                  // the same from a metre up, three digits below
    int spacingCm = 0, capacitorPf = 0;  // from the frequency band: the variable's largest value
};

GroundPlaneGamma groundPlaneGamma(double mhz);

// --- Capacitance to ground of a vertical antenna ---

struct VerticalCapacitance {
    Verdict verdict = Verdict::Computed;
    // Which input a refusal is about: length and diameter, or the height.
    enum class Input { Size, Height } at = Input::Size;
    double picofarads = 0; // shown rounded to one decimal, trailing zeros dropped
};

// Length in metres, mean diameter in mm; the height in metres counts only when
// the antenna is raised. A negative length or diameter stops silently, a
// negative height is missing data. Raises ArithmeticFault where the formula
// has no meaning: a conductor not much longer than its diameter.
VerticalCapacitance verticalCapacitance(double lengthM, double diameterMm, bool raised, double heightM);
