#pragma once
// Effective radiated power after the losses of the coaxial line and its
// connectors, from a built-in attenuation table.
#include "common/calc/verdict.h"

// Attenuation in dB per 100 m of a cable in the band of a frequency, and the
// loss of one connector in that band; no band above 3000 MHz.
struct CoaxLoss {
    bool inTable = false;
    double dbPer100m = 0;
    float perConnector = 0;
};
// The cables, in the order of the window's options.
enum class Coax { Rg58, Rg8, Tv68mm, Rg217, Rg62 };
CoaxLoss coaxLoss(Coax cable, double mhz);

// The radiated power is rounded as the mask "##0.##" shows it, to two decimals.
inline constexpr int RadiatedWattsDecimals = 2;
// MissingData: no frequency, power or length, one of them negative, or a
// negative connector count; TooLarge: a frequency beyond the table. The gain
// in dB keeps its sign.
struct RadiatedPower {
    Verdict verdict = Verdict::Computed;
    double totalLossDb = 0;
    float watts = 0; // rounded as shown; below the last decimal its first two digits
};
RadiatedPower radiatedPower(Coax cable, double mhz, double watts, double metres, double connectors,
                            double gainDb);
