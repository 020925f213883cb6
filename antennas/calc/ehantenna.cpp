#include "antennas/calc/ehantenna.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

#include <cmath>

EhStandard ehStandard(double mhz, double tubeCm, double coilCm) {
    const double f = mhz, D = tubeCm, l = coilCm * 10;
    // No size or frequency is negative: every negative is missing data, as a 0 is.
    if (const Verdict v = checkPositive({f, D, l}); v != Verdict::Computed) return {v};
    EhStandard r;
    r.coilMm = l;
    r.cylinderCm = D * 3.14;
    const double ratio = 2368.0 / 50;
    r.q = std::sqrt(ratio - 1);
    r.xl = r.q * 50;
    r.xc = ratio * 50 / std::sqrt(ratio - 1);
    r.l1 = checked::div(r.xl, 6.283184 * f);
    r.c1 = checked::div(159154.97, r.xc * f);
    r.l2 = checked::div(r.xc, 6.283184 * f);
    r.c2 = checked::div(159154.97, r.xl * f);
    r.phaseDegrees = std::atan((r.xl - r.xc) / 0.2) * 180 / 3.1415;
    r.currentLeads = r.phaseDegrees < 0;
    r.impedance = std::sqrt(std::pow(r.xl - r.xc, 2) + std::pow(0.2, 2));
    const double volts = std::sqrt(r.impedance * 100);
    r.current = volts / r.impedance;
    r.coilVolts = r.xl * r.current;
    r.capacitorVolts = r.xc * r.current;
    const double d = checked::finite(D * 10);
    r.coilDiameterMm = d;
    r.turns1 = atLeastOneTurn(checked::sqrt(checked::finite(1010 * r.l1 * (l / d + 0.45) / d)));
    r.turns2 = static_cast<float>(
        roundThroughMask(atLeastOneTurn(checked::sqrt(checked::finite(1010 * r.l2 * (l / d + 0.45) / d))),
                         QStringLiteral("#0.#")));
    return r;
}

EhStar ehStar(double mhz, double diameterMm, double ratio, double wireMm, double pitchMm, double coilMm) {
    const double f = mhz, k = ratio, w = wireMm, p = pitchMm, dc = coilMm;
    const double Dn = diameterMm / 25.4, wn = w / 25.4, pn = p / 25.4, dcn = dc / 25.4;
    if (const Verdict v = checkPositive({f, Dn, k, w, p, dc}); v != Verdict::Computed) return {v};
    // Turns closer than their wire are turns that overlap: no coil to wind.
    if (p < w) return {Verdict::Inverted};
    EhStar r;
    r.cylinderPf = checked::finite(0.546 * k * Dn + Dn * 2.06);
    r.reactance = checked::div(1, 6.28 * f * r.cylinderPf * 1e-6);
    r.bandwidthKhz = checked::finite(120 * r.cylinderPf * 1e-12 * 6.28 * std::pow(f * 1e6, 2) / 1000);
    r.q = checked::div(f * 1000, r.bandwidthKhz);
    r.radiation = checked::div(r.bandwidthKhz * r.reactance, f * 1000);
    const double lengthIn = checked::finite(k * Dn);
    r.cylinderCm = lengthIn * 2.54;
    r.diameterCm = roundThroughSize(diameterMm, 1) / 10;
    // A wire as thick as the cylinders leaves no stray capacitance to speak
    // of, and a thicker one a negative one: neither exists.
    r.strayPf = checked::positive(checked::div(0.614, checked::log10(checked::div(Dn, wn))) * lengthIn);
    r.totalPf = checked::positive(r.cylinderPf + r.strayPf + r.cylinderPf / 2);
    r.microhenries = checked::div(1, std::pow(6.28 * f * 1e6, 2) * r.totalPf * 1e-12) * 1e6;
    const double a = 10 * r.microhenries * pn;
    r.turns = atLeastOneTurn(checked::div(
        a + checked::sqrt(checked::finite(a * a + 4.5 * std::pow(dcn, 3) * r.microhenries)), dcn * dcn / 2));
    r.coilLengthMm = r.turns * p;
    r.wireM = checked::finite(3.14159 * dc * r.turns / 1000);
    r.lossOhm = checked::finite(9.96e-5 * checked::sqrt(f * 1e6) / wn * r.wireM / 30.48);
    r.efficiency = roundThroughReading(checked::div(100 * r.radiation, r.radiation + r.lossOhm), 2);
    r.decibels = 10 * checked::log10(r.efficiency / 100);
    const double wp = checked::div(500.38, f);
    // The phasing coil is a length of wire wrapped close round the cylinders,
    // a fraction of a turn at the higher bands: its turns follow the wire.
    r.phasingTurns = checked::div(wp, 0.314 * diameterMm);
    r.phasingWireCm = wp;
    return r;
}
