#include "lines/calc/electricallength.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Electrical length of coaxial cable

CableWavelength cableWavelength(double f, double vf) {
    CableWavelength w;
    // Each goes on as shown: three decimals, or two digits below them.
    w.freeSpaceM = roundThroughSize(checked::div(300, f), 3);
    w.electricalM = roundThroughSize(vf * w.freeSpaceM, 3);
    w.sectionsM = {w.electricalM / 2, w.electricalM, checked::finite(w.electricalM / 2 * 3)};
    return w;
}

// ---------------------------------------------------------------------------
// Electrical degrees

double metresToDegrees(double metres, double f) {
    return checked::finite(1.2 * metres * f);
}

double degreesToMetres(double degrees, double f) {
    return checked::div(degrees, 1.2 * f);
}

float degreesToRadians(double degrees) {
    const double radians = checked::finite((3.14159 * degrees) / 180);
    // Half a degree is 0,0087 rad: two digits, not 0,01.
    return static_cast<float>(roundThroughReading(static_cast<float>(radians), 2));
}

ElectricalAngle angleOfLength(double metres, double f) {
    if (metres > checked::div(300, f)) return {Verdict::TooLarge};
    // The radians follow the degrees as shown: one decimal, or two digits
    // for a short wire at a low frequency (2 cm at 1.8 MHz is 0,043).
    const double degrees = roundThroughReading(metresToDegrees(metres, f), 1);
    return {Verdict::Computed, metres, degrees, degreesToRadians(degrees)};
}

ElectricalAngle lengthOfAngle(double degrees, double f) {
    const double taken = std::min(degrees, 360.0);
    return {Verdict::Computed, degreesToMetres(taken, f), taken, degreesToRadians(taken)};
}
