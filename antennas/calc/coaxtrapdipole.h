#pragma once
// Two-band dipole whose traps are coils wound from coaxial cable: the
// cable's own capacitance is the trap capacitor.
#include "common/calc/verdict.h"

#include <cstdint>

// Outer radius in cm and capacitance per centimetre in pF of a cable.
struct TrapCable {
    double radiusCm = 0, pfPerCm = 0;
};
inline constexpr TrapCable Rg58{0.25, 0.935};
inline constexpr TrapCable Rg174{0.1275, 0.99};

struct CoaxTrap {
    // MissingData: an input empty, 0 or negative; Inverted: the lower frequency
    // at nine tenths of the higher or above, or the two swapped.
    Verdict verdict = Verdict::Computed;
    float cableCm = 0; // single precision, as the window holds it
    double picofarads = 0, microhenries = 0;
    double resonanceMhz = 0; // shown with three decimals
    double ratio = 0;        // coil diameter to length, shown through "#0.##"
    double armA = 0, armB = 0;
    double cableWholeCm = 0; // whole centimetres, halves to even, from ten up
};

// Frequencies in MHz, former diameter in cm, turns of cable. Raises
// ArithmeticFault for a cable of 32767.5 cm or more.
CoaxTrap coaxTrap(double f1, double f2, double formerCm, double turns, TrapCable cable);
