#include "active/calc/valvepi.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

std::optional<double> anodeImpedance(double volts, double milliamps, double classFactor) {
    if (checkPositive({volts, milliamps}) != Verdict::Computed) return std::nullopt;
    const double ohms = checked::div(volts, (milliamps / 1000) * classFactor);
    // Rounded down to whole ohms, except a load below ten ohms (a low
    // voltage at a large current), which keeps its first two digits.
    return roundThroughWhole(ohms, Whole::Down);
}

PiNetwork piNetwork(double zin, double zout, double q, double megahertz) {
    if (const Verdict v = checkPositive({zin, zout, q, megahertz}); v != Verdict::Computed) return {v};
    if (zin > 6000) zin = 6000;
    if (zin <= zout) return {Verdict::Inverted};
    const double r = zin / zout;
    // A ratio that reaches Q squared plus one has no network of this kind.
    if (q * q + 1 <= r) return {Verdict::TooSmall};
    PiNetwork p;
    p.zin = zin;
    const double xc1 = checked::div(zin, q);
    const double xc2 = zout * checked::sqrt(r / ((q * q + 1) - r));
    const double xl = checked::div(q * zin + checked::div(zin * zout, xc2), q * q + 1);
    // A part shows the digits its Q asks at least, past the decimals shown
    // (two of a picofarad, one of a microhenry), as the window shows it: at
    // a Q of 14 a coil of 12,054 uH shown as 12,1 leaves an SWR of 1,06.
    p.partsQ = q + checked::div(zout, xc2);
    const int digits = partDigitsForQ(p.partsQ);
    const double c1 = checked::div(159000, megahertz * xc1);
    roundThroughSize(c1, 2);
    p.c1 = c1;
    p.c2 = roundThroughPart(checked::div(159000, megahertz * xc2), 2, digits);
    const double l = checked::div(xl, megahertz * 6.28318);
    p.microhenries = l;
    p.roundedMicrohenries = roundThroughPart(l, 1, digits);
    return p;
}
