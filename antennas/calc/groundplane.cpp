#include "antennas/calc/groundplane.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

GroundPlaneGamma groundPlaneGamma(double f) {
    if (!(f > 1 && f <= 1000)) return {};
    GroundPlaneGamma g;
    g.inRange = true;
    g.radiatorCm = roundThroughWhole(7210 / f, Whole::Down);
    // The gamma rod is a part of the match: three digits below a metre,
    // where whole centimetres rounded down would leave it per cent short.
    const double gamma = 3450 / f;
    g.gammaCm = gamma >= 100 ? roundThroughWhole(gamma, Whole::Down) : roundThroughPart(gamma, 0);
    g.radialCm = roundThroughWhole(7300 / f, Whole::Down);
    // The gamma's spacing and variable capacitor by band. Below 13,5 MHz the
    // variable follows the handbook's rule of about 7 pF per metre of
    // wavelength, taken near the lowest frequency of its row: a 100 pF
    // variable cannot tune the gamma out there, whatever the short (it wants
    // some 300 pF at 7 MHz and 575 pF at 3,6 MHz); 15 m, which the rule
    // gives 100 pF, gets it rather than the 50 pF of 10 m.
    struct GammaBand {
        double above;
        int spacingCm, capacitorPf;
    };
    static constexpr GammaBand bands[] = {
        {140, 5, 30}, {50, 8, 35},  {24, 10, 50}, {20, 10, 100}, {13.5, 15, 100},
        {8, 15, 250}, {5, 15, 400}, {3, 15, 700}, {1, 15, 1500},
    };
    for (const GammaBand &band : bands)
        if (f > band.above) {
            g.spacingCm = band.spacingCm;
            g.capacitorPf = band.capacitorPf;
            break;
        }
    return g;
}

VerticalCapacitance verticalCapacitance(double lengthM, double diameterMm, bool raised, double heightM) {
    const Verdict size = checkPositive({lengthM, diameterMm}, Verdict::Silent);
    if (size != Verdict::Computed) return {size};
    // Standing on the ground is a height of 0; below ground is no height at all.
    if (raised && heightM < 0) return {Verdict::MissingData, VerticalCapacitance::Input::Height};
    const double lmm = checked::finite(lengthM * 1000);
    const double hmm = checked::finite(heightM * 1000);
    double argument;
    if (!raised)
        argument = checked::div(2 * lmm, 1.732051 * diameterMm);
    else
        argument = checked::finite(checked::div(2 * lmm, diameterMm) *
                                   checked::sqrt(checked::div(4 * hmm + lmm, 4 * hmm + 3 * lmm)));
    // At 1 or below the logarithm gives no capacitance, or a negative one.
    if (!(argument > 1)) throw ArithmeticFault();
    // 24.2 pF per metre over the decimal logarithm: the constant of a single
    // conductor above ground.
    const double perMetre = checked::div(24.2, checked::log(argument) / std::log(10.0));
    return {.picofarads = checked::finite(perMetre * lengthM)};
}
