#pragma once
// Capacitance, inductance and impedance per metre of coaxial lines, single
// aerial wires over the earth, vertical conductors and two-wire lines.

// --- Coaxial line ---

// The dielectrics the window offers, in its order.
enum class Dielectric { Air, Polythene, Polyethylene, SpiralPolyethylene, FoamPolyethylene, Teflon };
double coaxialPermittivity(Dielectric dielectric);

struct CoaxialLine {
    double ohms = 0;
    float picofaradsPerMetre = 0; // rounded through one decimal, or three digits below ten
};
// Inner diameter of the outer conductor and diameter of the centre conductor, in mm.
CoaxialLine coaxialLine(double outerMm, double innerMm, double permittivity);

// --- Single aerial wire over the earth ---

// A wire whose centre is lower than its radius lies in the ground: diameter
// in mm, height of its centre in metres.
bool liesInTheGround(double diameterMm, double heightM);

struct SingleWire {
    double picofaradsPerMetre = 0;   // 24.2 / log10(4h / d)
    double microhenriesPerMetre = 0; // as shown: one decimal, or three digits below ten
};
// Wire diameter in mm, height in metres.
SingleWire singleWire(double diameterMm, double heightM);

// --- Vertical conductor near the ground ---

// Diameter in mm, length in metres: the capacitance per metre, and the total in
// pF rounded through "##0.##" (below its last decimal, to two digits). Raises
// ArithmeticFault for a conductor shorter than about 2.35 diameters, where the
// formula no longer describes a wire (its total would rise as the length falls).
double verticalConductorPerMetre(double diameterMm, double lengthM);
double verticalConductorPicofarads(double diameterMm, double lengthM);

// --- Two-wire aerial line ---

// The two capacitances are shown to one decimal; the resulting one adds them as shown.
struct TwoWireLine {
    double betweenWiresPf = 0, toGroundPf = 0; // per metre
    double resulting = 0;                      // between + ground / 2, each rounded through the mask
    double microhenries = 0;                   // as shown, two decimals or three digits
};
// Wire diameter and spacing in mm, height in metres.
TwoWireLine twoWireLine(double diameterMm, double spacingMm, double heightM);
