#include "lines/calc/lineconstants.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <algorithm>
#include <cmath>

namespace {
// Every capacitance here divides by this logarithm of a ratio of sizes. At
// or below zero the conductor is thicker than the space around it: there is
// no line to speak of, and a negative capacitance would be a wrong result.
double log10Of(double x) {
    return checked::positive(checked::log(x) / std::log(10.0));
}
} // namespace

// ---------------------------------------------------------------------------
// Coaxial line

double coaxialPermittivity(Dielectric dielectric) {
    switch (dielectric) {
    case Dielectric::Polythene:
        return 1.65;
    case Dielectric::Polyethylene:
        return 2.29;
    case Dielectric::SpiralPolyethylene:
        return 1.42;
    case Dielectric::FoamPolyethylene:
        return 1.58;
    case Dielectric::Teflon:
        return 2.0408;
    case Dielectric::Air:
        break;
    }
    return 1.00059;
}

CoaxialLine coaxialLine(double outer, double inner, double er) {
    const double l = log10Of(checked::div(outer, inner));
    CoaxialLine c;
    c.ohms = checked::finite((138 / std::sqrt(er)) * l);
    const float c1 = static_cast<float>(checked::div(0.0242 * er, l));
    const float pf = c1 * 1000.0f;
    // One decimal, or the three digits of a part where that shows fewer.
    c.picofaradsPerMetre = roundThroughTextSingle(checked::finite(pf), std::max(1, decimalsForDigits(pf, 3)));
    return c;
}

// ---------------------------------------------------------------------------
// Single aerial wire

bool liesInTheGround(double d, double heightM) {
    return heightM * 1000 < d / 2;
}

SingleWire singleWire(double d, double heightM) {
    const double x = log10Of(checked::div(4 * checked::finite(heightM * 1000), d));
    SingleWire w;
    w.picofaradsPerMetre = 1000 * checked::div(0.0242, x);
    // The single wire's own inductance, half the two-wire loop's 9.21 X + 1,
    // as shown: one decimal, or the three digits of a part below ten.
    w.microhenriesPerMetre = roundThroughPart(checked::finite((x * 4.605 + 0.5) / 10.0), 1);
    return w;
}

// ---------------------------------------------------------------------------
// Vertical conductor

double verticalConductorPerMetre(double d, double lengthM) {
    const double l = checked::finite(lengthM * 1000);
    const double ratio = checked::div(l * 2, 1.732051 * d);
    // The formula is for a wire long against its thickness. Its total l / log
    // is least where the ratio is e, about 2.35 diameters long; shorter, the
    // capacitance would rise as the conductor shrinks, which no real wire does.
    if (ratio < std::exp(1.0)) throw ArithmeticFault();
    const double x = log10Of(ratio);
    // 24.2 pF per metre over the logarithm: the wire's own capacitance in free
    // space is the floor that the nearby ground only raises.
    return checked::div(24.2, x);
}

double verticalConductorPicofarads(double d, double lengthM) {
    const double l = checked::finite(lengthM * 1000);
    // "##0.##" rounds as two fixed decimals do, without grouping.
    return roundThroughPart(checked::finite(l * verticalConductorPerMetre(d, lengthM)) / 1000, 2);
}

// ---------------------------------------------------------------------------
// Two-wire line

TwoWireLine twoWireLine(double d, double spacing, double heightM) {
    const double x = log10Of(checked::div(2 * spacing, d));
    const double toGround =
        checked::div(0.0242, log10Of(checked::div(4 * checked::finite(heightM * 1000), d)));
    TwoWireLine t;
    t.betweenWiresPf = 1000 * checked::div(0.0121, x);
    t.toGroundPf = 1000 * toGround;
    // The two as shown: one decimal, or the three digits of a part below ten.
    t.resulting = roundThroughPart(t.betweenWiresPf, 1) + roundThroughPart(t.toGroundPf, 1) / 2;
    t.microhenries = roundThroughPart(checked::finite((x * 9.21 + 1.0) / 10.0), 2);
    return t;
}
