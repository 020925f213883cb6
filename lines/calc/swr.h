#pragma once
// The standing-wave ratio on a 50-ohm system: the two antenna impedances it
// allows, the reflected and radiated power and the return loss.

struct StandingWave {
    double higherOhms = 0, lowerOhms = 0; // 50 S and 50 / S
    double rho = 0;                       // reflection coefficient
    double reflectedExact = 0;            // 100 rho squared
    double reflectedPercent = 0;          // as shown: one decimal, or two digits below it
    double radiatedPercent = 0;           // 100 minus the reflected percentage as shown
    bool matched = false;                 // S = 1: the return loss has no finite value
    double returnLossDb = 0;
};

// An SWR of 1 or more.
StandingWave standingWave(double swr);
