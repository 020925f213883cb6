#pragma once
// Small inductors: the VHF-UHF conductor over a ground plane, the square
// spiral etched on a circuit board and the straight wire in free space.
#include "coils/calc/inductanceunit.h"
#include "common/calc/verdict.h"

// --- Conductor parallel to a ground plane, joined to it at one end ---

struct GroundPlaneInductor {
    Verdict verdict = Verdict::Computed;
    double nanohenries = 0;
};

// Diameter, length and distance from the plane to the conductor's axis in mm.
// The distance is kept in single precision, as the window holds it. A missing
// value is MissingData, a negative one Silent; a distance below the
// conductor's radius is TooSmall (the conductor would lie through the plane).
GroundPlaneInductor groundPlaneInductor(double diameterMm, double lengthMm, float distanceMm);

// --- Square spiral coil on a printed circuit board ---

struct PrintedSpiralCoil {
    // MissingData for a value missing or negative, TooSmall for fewer than one turn.
    Verdict verdict = Verdict::Computed;
    double innerSideMm = 0;
    double outerSideMm = 0;
    double rawNanohenries = 0;
    double microhenries = 0; // as shown at the regional default decimals or three digits (roundThroughPart)
};

// Track width and spacing in mm, number of turns. Raises ArithmeticFault when
// the inner side or the inductance comes out zero or negative (less than a
// turn with a wide gap, or a coil too tiny for the formula).
PrintedSpiralCoil printedSpiralCoil(double trackWidthMm, double spacingMm, double turns);

// --- Straight round conductor in free space ---

struct StraightWireInductance {
    Verdict verdict = Verdict::Computed;
    double lengthCm = 0, diameterCm = 0, radiusCm = 0;
    double microhenries = 0;
};

// Length in metres, diameter in mm. Raises ArithmeticFault for a conductor
// shorter than about its radius, where the formula goes negative.
StraightWireInductance straightWireInductance(double lengthM, double diameterMm);
// Microhenries from 1 up, nanohenries below.
InductanceInUnit straightWireInductanceInUnit(double microhenries);
