#pragma once
// Single-layer air coils: the HF designer (Wheeler's formula), the VHF
// designer for small spaced coils, and the wire-gauge table both consult.
#include "coils/calc/inductanceunit.h"

// --- HF single-layer coil, Wheeler's formula in millimetres and microhenries ---

// Turns for an inductance, from the inner diameter and the winding length.
double wheelerTurns(double diameterMm, double lengthMm, double microhenries);
// Inductance of a number of turns (which need not be whole).
double wheelerInductance(double diameterMm, double lengthMm, double turns);
// Conductor length of the turns alone, pi as 3.14: whole centimetres rounded
// down, or, below one centimetre, the length itself, which the windows show
// by its first two digits.
double coilConductorCm(double diameterMm, double turns);
// The thickest wire that fits the winding length, as shown at the regional
// default count of decimals (roundThroughSize). Below one turn there is no
// winding: ArithmeticFault.
double maxWireDiameterMm(double lengthMm, double turns);

// --- Wire gauge ---

// The highest gauge the converter takes; above it there is no diameter to show.
inline constexpr double MaxGauge = 80;
// Diameter in millimetres of an American Wire Gauge number (0.127 mm at 36,
// ratio 92 over 39 steps); 0, -1, -2, -3 are the gauges 0, 00, 000, 0000.
double awgDiameterMm(double gauge);

// --- VHF small spaced coil, an empirical formula in inches ---
// Dimensions in millimetres: coil diameter, wire diameter and the gap between turns.

double vhfTurns(double coilMm, double wireMm, double gapMm, double microhenries);
double vhfInductance(double coilMm, double wireMm, double gapMm, double turns);
// The unit is chosen on the inductance as shown at six decimals: microhenries
// above 1, otherwise nanohenries worked out from that value (0.9999996 shows
// as 1 and goes to nanohenries as 1000).
InductanceInUnit vhfInductanceInUnit(double microhenries);
// Winding length in millimetres, as shown at one decimal (roundThroughSize);
// less than a turn with a wide gap leaves no winding and raises ArithmeticFault.
double vhfWindingMm(double turns, double wireMm, double gapMm);
// Wire length in centimetres (the coil diameter alone, pi as 3.14).
double vhfWireCm(double coilMm, double turns);
