#pragma once
// A divider of two resistors across a supply: the partial voltages and the current.
#include "common/calc/verdict.h"

struct DividerResult {
    Verdict verdict = Verdict::Computed; // MissingData: no supply, or a resistance of 0 or below
    double v1 = 0;                       // across R1, from the unrounded current
    float v2 = 0;                        // across R2, a single-precision product
    float current = 0;                   // amperes, as shown to 4 decimals, without sign
    bool inMilliamps = false;            // below one ampere the current is shown in milliamperes
};
// The current is rounded to this many decimals of an ampere.
inline constexpr int CurrentDecimals = 4;
// The supply keeps its sign (a negative supply gives negative partial
// voltages); R2 arrives in single precision, as the window reads it.
DividerResult resistiveDivider(double v, double r1, float r2);
