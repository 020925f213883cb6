/*
 * Sizes one attenuator cell as T and pi from k = 10^(dB/20); checkPositive guards the four cells
 * and the impedance before their losses are summed.
 */
#include "levels/calc/constantimpedance.h"

#include "common/calc/faults.h"

AttenuatorCell attenuatorCell(double z, double lossDb) {
    const double k = checked::pow(10.0, lossDb / 20);
    AttenuatorCell c;
    // At 20 dB k = 10: a 50 ohm T has series arms 50·9/11 ≈ 40.9 and shunt 2·10·50/99 ≈ 10.1.
    c.seriesT = checked::positive(checked::div(z * (k - 1), k + 1));
    c.shuntT = checked::positive(checked::div(2 * k * z, k * k - 1));
    c.shuntPi = checked::positive(checked::div(z * (k + 1), k - 1));
    c.seriesPi = checked::positive(checked::div(z * (k * k - 1), 2 * k));
    return c;
}

StepAttenuator stepAttenuator(double z, const std::array<double, 4> &a) {
    // Each cell's attenuation is a loss: a negative one would need negative resistors.
    if (const Verdict v = checkPositive({a[3], a[2], a[1], a[0], z}); v != Verdict::Computed) return {v};
    return {Verdict::Computed, checked::finite(a[0] + a[1] + a[2] + a[3])};
}
