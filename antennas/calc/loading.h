#pragma once
// Loads that bring a short radiator back to resonance: the capacitive top
// hat, the tapped base coil, linear loading and the linear-element trap.
#include "common/calc/verdict.h"

// --- Capacitive top hat ---

struct TopHat {
    Verdict verdict = Verdict::Computed;
    double degrees = 0, impedance = 0, reactance = 0, picofarads = 0, hatCm = 0;
    float radiation = 0;
    // The same as the window shows them: whole numbers of 16 bits, halves to
    // even, the hat's diameter of 32 (a low band with a short radiator needs
    // a hat wider than 327 m); below one, the first two digits. The hat's
    // capacitance is a part: whole from 100 pF up, three digits below.
    struct Shown {
        double degrees = 0, radiation = 0, impedance = 0, reactance = 0, picofarads = 0, hatCm = 0;
    };
    Shown shown{};
};

// MHz, mean radiator diameter in cm, radiator length in m. Any input of 0 or
// below is missing data. A radiator so short for its thickness that its
// impedance is not positive, or a result beyond its whole numbers, raises
// ArithmeticFault.
TopHat topHat(double mhz, double diameterCm, double lengthM);

// --- Base coil wound as an autotransformer ---

struct TappedBaseCoil {
    // MissingData: an input empty, 0 or negative (`at` names the first one).
    // OutOfRange: a radiator too long to need the coil, a quarter wave or
    // more, or so near it that its reactance is no more than the tap's 50
    // ohm: the whole coil would be smaller than its tap section.
    // NoSolution: a radiator too thick for its length (no positive
    // impedance). TooSmall: a section of fewer than one turn. Inverted: the
    // whole coil no longer, or of no more turns, than its tap section.
    Verdict verdict = Verdict::Computed;
    enum class Input {
        Frequency,
        Length,
        RadiatorDiameter,
        CoilDiameter,
        Length1,
        Length2
    } at = Input::Frequency;                // the field a refusal sends the cursor to
    double tapMicrohenries = 0, turns1 = 0; // turns1 rounded through "#,##0.#"
    double degrees = 0, angle = 0, impedance = 0, reactance = 0, coilMicrohenries = 0, turns2 = 0;
};

// MHz, radiator length in m and mean diameter in mm, coil inner diameter and
// the winding lengths of the tap section L1 and of the whole coil L2 in mm.
// The frequency and the length are looked at first: a radiator of a quarter
// wave or more is refused before the coil's sizes are.
TappedBaseCoil tappedBaseCoil(double mhz, double radiatorM, double radiatorDiameterMm, double coilDiameterMm,
                              double length1Mm, double length2Mm);

// --- Linear loading ---

struct LinearLoading {
    Verdict verdict = Verdict::Computed;
    double quarter = 0, degrees = 0; // degrees rounded to one decimal through text
    double shortening = 0, shorteningPercent = 0, armPercent = 0, wireM = 0;
    double spacingCm = 0; // whole centimetres, rounded down
};

// MHz and the arm length available in m. Any input of 0 or below is missing
// data; an arm outside 55 to 90 degrees, or as long as the quarter wave, is OutOfRange.
LinearLoading linearLoading(double mhz, double armM);

// --- Trap of linear elements ---

struct LinearTrap {
    Verdict verdict = Verdict::Computed;
    // Rounded as shown: to their decimals, below them to two digits.
    double wavelength1 = 0, section1 = 0, section2 = 0, trapCm = 0, picofarads = 0;
};

// The higher and the lower frequency in MHz. Any input of 0 or below is
// missing data; frequencies too close for a trap are OutOfRange.
LinearTrap linearTrap(double higherMhz, double lowerMhz);
