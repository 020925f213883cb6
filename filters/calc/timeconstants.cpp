/*
 * Each function checks its inputs for zero and sign, then forms a product or a quotient in the
 * header's units.
 */
#include "filters/calc/timeconstants.h"

#include "common/calc/faults.h"

TimeConstantResult rcTimeConstant(TimeConstantSought sought, double a, double b) {
    const Verdict check = checkPositive({a, b}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    if (sought == TimeConstantSought::Time) return {Verdict::Computed, checked::finite(a * b)};
    // Element and Resistance share a over b: the time over the other known quantity.
    return {Verdict::Computed, checked::div(a, b)};
}

TimeConstantResult rlTimeConstant(TimeConstantSought sought, double a, double b) {
    const Verdict check = checkPositive({a, b}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    if (sought == TimeConstantSought::Element) return {Verdict::Computed, checked::finite(a * b)};
    // b over a: µH over ohms gives µs for Time, and µH over µs gives ohms for Resistance.
    return {Verdict::Computed, checked::div(b, a)};
}

ChargingVoltage chargingVoltage(double c, double r, double t, double e) {
    const Verdict check = checkPositive({r, c, t, e}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    ChargingVoltage v;
    v.exponent = checked::div(-t, checked::finite(r * c));
    // At t equal to R C the exponent is -1 and the voltage comes to about 0.63 of the supply.
    v.volts = checked::finite(e * (1 - checked::pow(2.71, v.exponent)));
    return v;
}
