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
    // Either network's loaded Q, the root of the impedances' ratio less
    // one: the farther apart they are, the more digits the parts show.
    double q = 0;
};

// Frequency in MHz, impedances in ohms. Any of them 0 is missing data; a
// negative one ends silently, however many are negative; equal impedances
// need no network.
LNetworks lNetworks(double megahertz, double zin, double zout);
