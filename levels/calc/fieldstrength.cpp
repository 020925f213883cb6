/*
 * Chains free-space quantities from the transmitter: density at the distance, received power
 * through the receiving gain and wavelength, then electric field, magnetic field and voltage.
 */
#include "levels/calc/fieldstrength.h"

#include "common/calc/faults.h"

FieldStrength fieldStrength(double watts, double km, double mhz, double txGain, double rxGain) {
    if (const Verdict v = checkPositive({watts, km, mhz, rxGain, txGain}, Verdict::Silent);
        v != Verdict::Computed)
        return {v};
    FieldStrength f;
    const double metres = km * 1000;
    // 300 over MHz gives the wavelength in metres: 100 MHz is 3 m.
    const double lambda = checked::div(300, mhz);
    // 12.56 stands for 4 pi, 120 x 3.14 for the impedance of free space.
    f.density = checked::div(watts * txGain * 1e6, metres * metres * 12.56);
    f.received = checked::finite(((f.density * rxGain) * (lambda * lambda)) / 12.56);
    f.electric = checked::sqrt(f.density * 120 * 3.14);
    f.magnetic = checked::single(((f.electric * 100) / 120) * 3.14);
    f.voltage = checked::sqrt(f.received * 75);
    return f;
}
