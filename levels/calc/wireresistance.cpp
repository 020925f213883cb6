#include "levels/calc/wireresistance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

double resistivity(Metal metal) {
    switch (metal) {
    case Metal::Copper:
        return 0.018;
    case Metal::Aluminium:
        return 0.028;
    case Metal::Silver:
        return 0.016;
    case Metal::Constantan:
        return 0.49;
    case Metal::IronNickel:
        return 0.85;
    case Metal::NickelChrome:
        return 0.9;
    }
    return 0;
}

WireSection wireResistancePerKm(double diameterMm, double rho) {
    WireSection w;
    w.squareMm = checked::finite(3.14159 * std::pow(diameterMm / 2, 2));
    w.ohmsPerKm = roundThroughText(checked::div(rho * 1000, w.squareMm), 2);
    return w;
}

double rfResistancePerMetre(double diameterMm, double megahertz, Conductor conductor) {
    // 0.083 / d x sqrt(f) with d in millimetres and f in megahertz for copper;
    // the skin effect scales with the square root of the resistivity, so
    // aluminium (0.028 against 0.0175) is 1.26 times copper.
    const double copper = checked::div(0.083, diameterMm) * checked::sqrt(megahertz);
    return conductor == Conductor::Aluminium ? copper * 1.26 : copper;
}

double rfResistance(double diameterMm, double metres, double megahertz, Conductor conductor) {
    return metres * rfResistancePerMetre(diameterMm, megahertz, conductor);
}
