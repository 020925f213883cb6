#include "levels/calc/wireresistance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <algorithm>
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
    const Metal metal = conductor == Conductor::Aluminium ? Metal::Aluminium : Metal::Copper;
    return checked::finite(metres * wireResistancePerKm(diameterMm, resistivity(metal)).ohmsPerKm / 1000);
}

double rfResistance(double diameterMm, double metres, double megahertz, Conductor conductor) {
    // The skin-effect formula is DC x r / (2 delta), which holds only where
    // the skin depth delta is small against the radius r; a thin wire or a
    // low frequency would come out below its own DC resistance.
    const double skin = checked::finite(metres * rfResistancePerMetre(diameterMm, megahertz, conductor));
    const double dc = dcResistance(diameterMm, metres, conductor);
    // Where the depth is at most a tenth of the radius (the formula at 5 x DC
    // or more) it stands. Deeper, the standard correction DC x (r / (2 delta)
    // + 1/4), that is the formula plus a quarter of DC, takes over; it is held
    // at 5 x DC so that the two meet without a step, and an AC resistance is
    // never below the DC one.
    return std::max({dc, skin, std::min(skin + dc / 4, 5 * dc)});
}
