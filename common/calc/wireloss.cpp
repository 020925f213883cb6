#include "common/calc/wireloss.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

WireSection wireResistancePerKm(double diameterMm, double rho) {
    WireSection w;
    w.squareMm = checked::finite(3.14159 * std::pow(diameterMm / 2, 2));
    // A thick bar has a few thousandths of an ohm per kilometre: below the
    // last decimal the value keeps its first two digits.
    w.ohmsPerKm = roundThroughSize(checked::div(rho * 1000, w.squareMm), OhmsPerKmDecimals);
    return w;
}

double rfResistancePerMetre(double diameterMm, double megahertz, Conductor conductor) {
    // 0.083 / d x sqrt(f) with d in millimetres and f in megahertz for copper;
    // the skin effect scales with the square root of the resistivity, so
    // aluminium (0.028 against 0.0175) is 1.26 times copper.
    const double copper = checked::div(0.083, diameterMm) * checked::sqrt(megahertz);
    return conductor == Conductor::Aluminium ? copper * 1.26 : copper;
}

double dcResistance(double diameterMm, double metres, Conductor conductor) {
    const double rho = conductor == Conductor::Aluminium ? AluminiumResistivity : CopperResistivity;
    return checked::finite(metres * wireResistancePerKm(diameterMm, rho).ohmsPerKm / 1000);
}

double rfResistance(double diameterMm, double metres, double megahertz, Conductor conductor) {
    const double dc = dcResistance(diameterMm, metres, conductor);
    // The skin-effect formula over DC is r / (2 delta).
    const double x =
        checked::div(checked::finite(metres * rfResistancePerMetre(diameterMm, megahertz, conductor)), dc);
    // Where the skin is thin the exact value is DC x (x + 1/4); at low
    // frequency it is DC. ((x + 1/4)^8 + 1 - (1/4)^8)^(1/8) is exactly 1 at
    // DC, tends to x + 1/4, rises with x everywhere, and stays within 1.2 %
    // of the exact value (Bessel functions of the wire) where the two meet,
    // around a skin depth equal to the radius; no step, no fall, never below DC.
    constexpr double quarterToTheEighth = 1.0 / 65536;
    const double y = x + 0.25;
    // Far up, y^8 would overflow where the blend is y to the last digit.
    const double ratio = y > 1e4 ? y : std::pow(std::pow(y, 8) + 1 - quarterToTheEighth, 1.0 / 8);
    return checked::finite(dc * ratio);
}
