#pragma once
// The no-load output of a voltage doubler and the least capacitance of its capacitors.
#include "common/calc/verdict.h"

struct DoublerResult {
    Verdict verdict = Verdict::Computed; // MissingData: voltage, current or frequency 0 or below
    double volts = 0;                    // DC output without load, as shown to 1 decimal
    double microfarads = 0;              // from the rounded output
    // The field of the missing value: the frequency only when voltage and current are there.
    enum Input { Voltage, Frequency } missing = Voltage;
};
// AC input in volts RMS, load current in milliamperes, mains frequency in hertz.
DoublerResult voltageDoubler(double acVolts, double milliamps, double hertz);
