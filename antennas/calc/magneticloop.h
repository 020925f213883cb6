#pragma once
// The small transmitting magnetic loop of one turn of tube.
#include "common/calc/verdict.h"

enum class LoopShape { Circle, Octagon, Square };

struct MagneticLoop {
    Verdict verdict = Verdict::Computed;
    double lengthCm = 0; // whole centimetres for the circle (below one, as it shows)
    double areaM2 = 0;
    double feet = 0, inches = 0; // conductor length and tube diameter
    float wavelength = 0;        // metres, single precision as the window holds it
    double radiation = 0, loss = 0, efficiency = 0, decibels = 0;
    double microhenries = 0, reactance = 0;
    double tuningPf = 0, couplingPf = 0, distributedPf = 0;
    double q = 0, bandwidthKhz = 0, capacitorVolts = 0;
};

// Diameter or side in cm, tube diameter in mm, MHz, watts. An input of 0 is
// missing data, a negative one ends Silent. A circle too large for the
// whole-centimetre length, or a tube too thick for its loop (no positive
// inductance), raise ArithmeticFault.
MagneticLoop magneticLoop(LoopShape shape, double diameterCm, double tubeMm, double mhz, double watts);
