#pragma once
// The output stage of a valve transmitter: the anode load impedance for a
// class of operation, and the pi network that matches it to the antenna.
#include "common/calc/verdict.h"

#include <optional>

// The factor of each class of operation the window offers: A, B and C.
inline constexpr double anodeClassFactors[] = {1.3, 1.57, 2};

// Anode volts and milliamperes with the class factor; whole ohms, rounded
// down, or below one ohm its first two significant digits. Nothing when
// either is 0 or negative.
std::optional<double> anodeImpedance(double volts, double milliamps, double classFactor);

struct PiNetwork {
    // MissingData: a value 0 or negative; Inverted: the input impedance not
    // above the output one; TooSmall: a Q too low for the impedance ratio.
    Verdict verdict = Verdict::Computed;
    double zin = 0; // after the limit of 6000 ohm
    double c1 = 0;  // pF, shown to two decimals
    // Rounded as the window shows them: to their decimals, or past them to
    // the digits the parts' Q asks (partDigitsForQ).
    double c2 = 0;                  // pF, at two decimals
    double microhenries = 0;        // unrounded, shown at one decimal
    double roundedMicrohenries = 0; // as shown, at one decimal
    // The Q the parts are built to, the coil's: its reactance over the
    // resistance it works on (the input impedance over Q² + 1), the loaded
    // Q plus the output side's, Rout / XC2. C1 stands at the loaded Q
    // against the input and C2 at the output side's against the output; at
    // the loaded Q's digits a coil of 10,2 uH for 2000 to 75 ohm at Q 10 and
    // 3,6 MHz moved the reflection by 0,029 alone, past the 0,025 a part
    // keeps to at the digits of its Q.
    double partsQ = 0;
};
// The Q is the network's loaded Q, the input impedance over C1's reactance.
// A capacitor or coil too small for any part is an arithmetic fault.
PiNetwork piNetwork(double zin, double zout, double q, double megahertz);
