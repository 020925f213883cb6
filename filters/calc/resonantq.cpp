/*
 * resonantCircuit checks R, L and C and derives the resonance, Q, bandwidth and both impedances;
 * parallelResistorTank takes another resistance and reuses that result's frequency and reactance,
 * so a Computed circuit must come first.
 */
#include "filters/calc/resonantq.h"

#include "common/calc/faults.h"
#include "common/calc/resonance.h"

#include <cmath>

ResonantCircuit resonantCircuit(double r, double l, double c) {
    const Verdict check = checkPositive({r, l, c}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    if (r < MinimumLossOhms) return {Verdict::TooSmall};
    ResonantCircuit k;
    // The windows' own constants: 159.155 for 1000 / 2 pi, 6.28 for 2 pi.
    k.megahertz = resonantMegahertz(l, c, 159.155);
    k.reactance = checked::finite((l * k.megahertz) * 6.28);
    k.seriesQ = checked::div(k.reactance, r);
    k.seriesBandwidth = checked::finite(checked::div(k.megahertz, k.seriesQ) * 1000);
    k.seriesImpedance = r;
    // µH over pF carries 1e6, hence the power of ten: 10 µH, 100 pF and 2 ohms give 50000 ohms.
    k.parallelImpedance = checked::div(checked::finite(std::pow(10.0, 6) * l), checked::finite(r * c));
    return k;
}

ParallelResistorTank parallelResistorTank(double r, const ResonantCircuit &k) {
    ParallelResistorTank p;
    p.impedance = r;
    p.q = checked::div(r, k.reactance);
    p.bandwidth = checked::finite(checked::div(k.megahertz, p.q) * 1000);
    return p;
}
