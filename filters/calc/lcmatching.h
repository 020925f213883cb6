#pragma once
// Lossless L networks of one capacitor and one inductor that match a
// resistive source to a different resistive load at one frequency.
#include "common/calc/verdict.h"

struct LNetworks {
    Verdict verdict = Verdict::Computed;
    bool stepUp = false; // input impedance below the output impedance
    double c1 = 0;       // high-pass: series capacitor, pF
    double l1 = 0;       // high-pass: shunt inductor, microhenries
    double c2 = 0;       // low-pass: shunt capacitor, pF
    float l2 = 0;        // low-pass: series inductor, microhenries, single precision
    // Either network's loaded Q, the root of the impedances' ratio less one.
    double q = 0;
    // The Q the parts are built to: twice the loaded Q. Each part stands at
    // Q times the resistance it works on, or at a Q-th of it, so a part off
    // by one in N moves the reflection by Q / 2N: at the digits of Q each
    // could move it by 0,025 and the two of a network by 0,05, past the SWR
    // of 1,1 the match keeps, and the coil's 0,05 % from 6.28 adds Q / 4000
    // (an SWR of 1,13 for 1,2 to 9850 ohm at 14 MHz). At the digits of 2 Q
    // the two stay within 0,025.
    double partsQ = 0;
};

// Frequency in MHz, impedances in ohms. Any of them 0 is missing data; a
// negative one ends silently, however many are negative; equal impedances
// need no network.
LNetworks lNetworks(double megahertz, double zin, double zout);
