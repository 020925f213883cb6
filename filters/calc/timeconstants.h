#pragma once
// Time constants: a resistor with a capacitor or with an inductor (any two of
// the three quantities give the third), and the voltage that a capacitor
// reaches while it charges through a resistor.
#include "common/calc/verdict.h"

struct TimeConstantResult {
    Verdict verdict = Verdict::Computed;
    double value = 0;
};

// The quantity sought, from the two others, in the order the windows offer them.
enum class TimeConstantSought { Time, Element, Resistance };

// Time: resistance (megohm) and capacitance (microfarad) give the time in
// seconds; Element: time and resistance give the capacitance; Resistance: time
// and capacitance give the resistance. Either input 0 is missing data; a
// negative one ends silently, however many are negative.
TimeConstantResult rcTimeConstant(TimeConstantSought sought, double first, double second);
// Time: resistance (ohm) and inductance (microhenry) give the time in
// microseconds; Element: time and resistance give the inductance;
// Resistance: time and inductance give the resistance.
TimeConstantResult rlTimeConstant(TimeConstantSought sought, double first, double second);

struct ChargingVoltage {
    Verdict verdict = Verdict::Computed;
    double exponent = 0; // -t / (R C)
    double volts = 0;
};

// Capacitance in microfarad, resistance in ohm, time in microseconds, supply
// in volts; e is taken as 2.71. Any of them 0 is missing data; a negative one
// ends silently, however many are negative.
ChargingVoltage chargingVoltage(double microfarads, double ohms, double microseconds, double supplyVolts);
