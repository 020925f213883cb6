#pragma once
// Axial-mode helix over a reflector disc, for UHF and microwaves.
#include "common/calc/verdict.h"

struct Helix {
    Verdict verdict = Verdict::Computed;
    enum class Input { Frequency, Turns } at = Input::Frequency; // which one is out of range
    // Shown with no decimal (the disc) or one (the others).
    double wavelengthCm = 0, discCm = 0, turnDiameterCm = 0, spacingCm = 0, beamDegrees = 0;
    double gainDb = 0;
};

// 430 to 1500 MHz, 6 to 22 turns.
Helix helix(double mhz, double turns);
