#pragma once
// Resistance of a round wire: per kilometre at direct current or low
// frequency for six metals, and of a straight copper or aluminium wire at
// radio frequency.

// The metals of the low-frequency window, in the order of its options.
enum class Metal { Copper, Aluminium, Silver, Constantan, IronNickel, NickelChrome };
// Resistivity in ohm x mm2 per metre.
double resistivity(Metal metal);

// The resistance per kilometre is shown, and goes on, to two decimals.
inline constexpr int OhmsPerKmDecimals = 2;
struct WireSection {
    double squareMm = 0;  // cross-section
    double ohmsPerKm = 0; // as shown to 2 decimals
};
// Diameter in millimetres, positive.
WireSection wireResistancePerKm(double diameterMm, double resistivity);

// The conductors of the radio-frequency window, in the order of its options.
enum class Conductor { Copper, Aluminium };
// Skin-effect resistance of a straight wire, in ohms per metre; aluminium
// has the square root of its higher resistivity.
double rfResistancePerMetre(double diameterMm, double megahertz, Conductor conductor);
// The DC resistance of a length in metres, in ohms, from the resistance per
// kilometre that the low-frequency window shows for the same metal.
double dcResistance(double diameterMm, double metres, Conductor conductor);
// The resistance of a length in metres at radio frequency, in ohms: the
// skin-effect formula where the skin depth is small against the radius, the
// standard correction where it is not, never below the DC resistance.
double rfResistance(double diameterMm, double metres, double megahertz, Conductor conductor);
