#pragma once
// The series resistor of a LED at 10 mA, from the supply and the LED's colour.
#include "common/calc/verdict.h"

// The colours, in the order of the window's options.
enum class LedColour { Red, Green, Yellow, Orange, Blue, White };
// The voltage across a LED of the colour, in volts.
float ledVoltage(LedColour colour);

// The resistance is rounded as the mask "#0.##" shows it, to two decimals.
inline constexpr int LedOhmsDecimals = 2;
struct LedResistorResult {
    // TooSmall: a supply below the LED's voltage, which no resistor can do.
    Verdict verdict = Verdict::Computed;
    double supply = 0; // as used, at most 100000 V
    float ohms = 0;
};
LedResistorResult ledResistor(double supply, float ledVolts);
