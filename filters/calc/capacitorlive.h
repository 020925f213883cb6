#pragma once
// Two rules of thumb for HF transmitting circuits: a good L/C proportion for
// a frequency, and the least working voltage of the capacitors of a filter
// for a power.
#include "common/calc/verdict.h"

struct LcProportion {
    Verdict verdict = Verdict::Computed;
    double picofarads = 0;
};

// C = 400 / f pF, from the frequency in MHz. A frequency of 0 or below is
// missing data; one whose values overflow raises ArithmeticFault.
LcProportion lcProportion(double megahertz);
// The L in microhenry that resonates at the frequency with the C as the
// window shows it, which is the one the builder fits.
double lcProportionInductance(double megahertz, double picofaradsShown);

struct WorkingVoltage {
    Verdict verdict = Verdict::Computed;
    double volts = 0; // before rounding down
};

// 2.828 times the rms voltage of the power on 50 ohm; the window rounds it
// down to whole volts. A power of 0 or below is missing data; one too large
// raises ArithmeticFault.
WorkingVoltage minimumWorkingVolts(double watts);
