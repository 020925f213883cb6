#pragma once
// VHF and UHF verticals: the fixed 5/8-wave designs, the collinear of
// coaxial sections, and the lengths of the J and slim-jim verticals.
#include "common/calc/verdict.h"

#include <array>

// --- 5/8-wave vertical: fixed construction data per band ---

struct Antenna58Row {
    const char *altezza, *radiale, *radiatore, *radiali, *bobina, *carico;
};
const std::array<Antenna58Row, 3> &antenna58Table();

// --- Collinear of coaxial sections ---

struct Collinear {
    double a = 0, b = 0, c = 0, d = 0, e = 0; // cm, top to bottom
};
// The frequency must be above 0; velocity factor of the cable.
Collinear collinear(double mhz, float velocityFactor);

// --- J and slim-jim verticals ---

// The advice on the elements' diameter; below `lowest` MHz the frequency is too low.
enum class DiameterAdvice { TooHigh, Mm10, Mm10To15, Mm25, TooLow };
DiameterAdvice diameterAdvice(double mhz, double lowest);

// Radiator and line constants (cm x MHz) and the lowest frequency of a design.
struct EndFedConstants {
    double radiator, line, lowest;
};
// The J, with open or shorted base, and the slim jim.
inline constexpr EndFedConstants JConstants{22000, 7490, 30};
inline constexpr EndFedConstants SlimJimConstants{21800, 7200, 27};

struct EndFedVertical {
    Verdict verdict = Verdict::Computed; // OutOfRange: a length beyond the 16-bit whole centimetres
    // Whole centimetres (halves to even); below one, unrounded.
    double radiatorCm = 0, lineCm = 0;
};
// Constants of the radiator and of the line (cm x MHz); f above 0.
EndFedVertical endFedVertical(double radiatorConstant, double lineConstant, double mhz);

// The height of the feed tap above the base of a J, in cm; f above 0.
double jFeedHeightCm(double mhz);
// The spacing of the two conductors of the J with a shorted base, in cm.
double jSpacingCm(double mhz);

// The slim jim's further distances in cm: the spacing of its legs, the height
// of the feed tap and the gap in the open leg; f above 0.
struct SlimJimDistances {
    double spacingCm = 0, feedCm = 0, gapCm = 0;
};
SlimJimDistances slimJimDistances(double mhz);
