#pragma once
// The energy stored in a charged capacitor, and how dangerous it is.
#include "common/calc/verdict.h"

struct CapacitorEnergy {
    Verdict verdict = Verdict::Computed;
    double joules = 0;
};

// Working voltage in volts, capacitance in microfarad. Either one 0 is
// missing data; a negative one ends silently, however many are negative.
CapacitorEnergy capacitorEnergy(double volts, double microfarads);
// How dangerous a stored energy is: from 3 joule, and extremely from 9.
enum class EnergyDanger { None, Dangerous, ExtremelyDangerous };
EnergyDanger energyDanger(double joules);
