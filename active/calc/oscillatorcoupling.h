#pragma once
// The power classes of the two windows that couple into the input of a
// transistor stage: an oscillator into an RF preamplifier, and a 52-ohm
// exciter into a linear power amplifier.
#include "active/calc/transistorstages.h"

#include <span>

// The oscillator window's classes: 0.4 to 3 W, input resistance and capacitance.
std::span<const PowerClass> preamplifierTable();
// The linear amplifier's classes: those from 65 W down, the last reaching 2.5 W.
std::span<const PowerClass> linearAmplifierTable();

// The oscillator window: 0.4 to 3 W, 1.6 to 500 MHz.
StageLimits preamplifierLimits();
// The linear amplifier: 2.5 to 65 W, 1.6 to 80 MHz.
StageLimits linearAmplifierLimits();
