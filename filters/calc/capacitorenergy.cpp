/*
 * Computes half C V squared, with microfarads turned to farads, and ranks the result against two
 * thresholds.
 */
#include "filters/calc/capacitorenergy.h"

#include "common/calc/faults.h"

CapacitorEnergy capacitorEnergy(double v, double c) {
    const Verdict check = checkPositive({v, c}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // 1000 µF at 100 V gives 0.001 · 10000 / 2 = 5 J, which ranks as Dangerous.
    return {Verdict::Computed, checked::finite(((c * 1e-6) * checked::finite(v * v)) / 2)};
}

EnergyDanger energyDanger(double joules) {
    if (joules >= 9) return EnergyDanger::ExtremelyDangerous;
    if (joules >= 3) return EnergyDanger::Dangerous;
    return EnergyDanger::None;
}
