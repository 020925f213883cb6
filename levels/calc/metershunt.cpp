#include "levels/calc/metershunt.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

MeterResistorResult ammeterShunt(double rm, double n) {
    if (const Verdict v = checkPositive({rm, n}, Verdict::Silent); v != Verdict::Computed) return {v};
    // A factor of 1 or less would divide by zero or give a negative shunt.
    if (n <= 1) n = 1.1;
    const double ohms = checked::div(rm, n - 1);
    // A shunt for amperes and more is hundredths or thousandths of an ohm:
    // where the mask would keep one digit or none it keeps two.
    return {Verdict::Computed, checked::single(roundThroughSize(ohms, ShuntDecimals))};
}

MeterResistorResult voltmeterMultiplier(double rm, double n) {
    if (const Verdict v = checkPositive({rm, n}, Verdict::Silent); v != Verdict::Computed) return {v};
    if (n < 1) n = 1;
    return {Verdict::Computed, checked::single((n - 1) * rm)};
}
