#pragma once
// Resistance of a round wire: per kilometre at direct current or low
// frequency for six metals, and of a straight copper or aluminium wire at
// radio frequency.

// The metals of the low-frequency window, in the order of its options.
enum class Metal { Copper, Aluminium, Silver, Constantan, IronNickel, NickelChrome };
// Resistivity in ohm x mm2 per metre.
double resistivity(Metal metal);

struct WireSection {
    double squareMm = 0;  // cross-section
    double ohmsPerKm = 0; // rounded to 2 decimals
};
// Diameter in millimetres, positive.
WireSection wireResistancePerKm(double diameterMm, double resistivity);

// The conductors of the radio-frequency window, in the order of its options.
enum class Conductor { Copper, Aluminium };
// Skin-effect resistance of a straight wire, in ohms per metre; aluminium
// has the square root of its higher resistivity.
double rfResistancePerMetre(double diameterMm, double megahertz, Conductor conductor);
// The same over a length in metres, in ohms.
double rfResistance(double diameterMm, double metres, double megahertz, Conductor conductor);
