#pragma once
// Extending a moving-coil meter n times: the shunt of an ammeter and the
// series resistor of a voltmeter, from the meter's internal resistance.
#include "common/calc/verdict.h"

// MissingData: a value of 0; Silent: a negative value, nothing happens.
struct MeterResistorResult {
    Verdict verdict = Verdict::Computed;
    float ohms = 0;
};
// The shunt is rounded as the mask "#,##0.##" shows it, to two decimals.
inline constexpr int ShuntDecimals = 2;
// Rm in ohms, n the factor of the range.
MeterResistorResult ammeterShunt(double rm, double n);
MeterResistorResult voltmeterMultiplier(double rm, double n);
