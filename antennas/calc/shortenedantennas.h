#pragma once
// Radiators shorter than resonance, brought back to it with coils: the
// vertical with a loading coil part way up, the vertical loaded at its feed
// point, and the dipole with a loading coil in each arm.
#include "common/calc/verdict.h"

// Inductance in microhenries of a loading coil placed `coilFeet` from the
// feed of a radiator `totalFeet` long (a dipole, or a vertical and its
// image), conductor diameter in inches. Raises ArithmeticFault where a
// logarithm has no value or the inductance comes out zero or negative.
double loadingCoilMicrohenries(double mhz, double coilFeet, double totalFeet, double diameterInches);

// Which size a TooLarge verdict refuses: the radiator's length (longer than
// half a wave) or the coil's distance (at or beyond the radiator's end).
enum class LoadingCoilFault { None, Length, Distance };

// --- Vertical with a loading coil part way up ---

struct ShortVertical {
    Verdict verdict = Verdict::Computed;
    LoadingCoilFault tooLarge = LoadingCoilFault::None;
    double microhenries = 0, degrees = 0, radiation = 0, radialsM = 0;
    float wavelength = 0;
};

// Radiator length and coil height in metres (the height as the window holds
// it, single precision), radiator diameter in mm, MHz. Any input of 0 or
// below is missing data; a coil so near the top that no inductance tunes the
// radiator raises ArithmeticFault.
ShortVertical shortVertical(double lengthM, float coilHeightM, double diameterMm, double mhz);

// --- Vertical loaded at its feed point ---

struct BaseLoaded {
    Verdict verdict = Verdict::Computed;
    double degrees = 0, radiation = 0, impedance = 0, reactance = 0, microhenries = 0, turns = 0;
    float wireM = 0; // single precision, shown rounded to two decimals
    double radialsM = 0;
};

// MHz, radiator length in m and mean diameter in cm, coil diameter and length
// in cm. An input of 0 is missing data, a negative one ends Silent. Raises
// ArithmeticFault for a radiator so short and thick that no coil tunes it,
// and for a coil of fewer than one turn.
BaseLoaded baseLoaded(double mhz, double radiatorM, double radiatorDiameterCm, double coilDiameterCm,
                      double coilLengthCm);

// --- Dipole with a loading coil in each arm ---

struct ShortDipole {
    Verdict verdict = Verdict::Computed;
    LoadingCoilFault tooLarge = LoadingCoilFault::None;
    float microhenries = 0; // single precision, shown rounded to two decimals
};

// Coil distance from the centre and total length in m, conductor diameter in
// mm, MHz. Any input of 0 or below is missing data; a coil so near the end
// that no inductance tunes the arm raises ArithmeticFault.
ShortDipole shortDipole(double distanceM, double lengthM, double diameterMm, double mhz);
