#pragma once
// The resistance of a round wire or tube of copper or aluminium, at direct
// current and at radio frequency: one calculation for every window that
// gives the loss of a conductor, so that a wire stretched out and the same
// wire bent into a loop lose alike.

// Resistivity in ohm x mm2 per metre.
inline constexpr double CopperResistivity = 0.018, AluminiumResistivity = 0.028;

// The resistance per kilometre is shown, and goes on, to two decimals.
inline constexpr int OhmsPerKmDecimals = 2;
struct WireSection {
    double squareMm = 0;  // cross-section
    double ohmsPerKm = 0; // as shown to 2 decimals
};
// Diameter in millimetres, positive.
WireSection wireResistancePerKm(double diameterMm, double resistivity);

enum class Conductor { Copper, Aluminium };
// The skin-effect formula alone, in ohms per metre: the resistance of a skin
// one depth thick, which holds only where that depth is small against the
// radius; aluminium has the square root of its higher resistivity.
double rfResistancePerMetre(double diameterMm, double megahertz, Conductor conductor);
// The DC resistance of a length in metres, in ohms, from the resistance per
// kilometre shown for the same metal.
double dcResistance(double diameterMm, double metres, Conductor conductor);
// The resistance of a length in metres at radio frequency, in ohms: the DC
// value at low frequency, DC x (r / (2 delta) + 1/4) where the skin depth
// delta is small against the radius r, and between them a smooth blend that
// keeps within about 1.2 % of the exact round-wire value. It is never below
// the DC value and never falls as the frequency rises.
double rfResistance(double diameterMm, double metres, double megahertz, Conductor conductor);
