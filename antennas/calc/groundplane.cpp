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
    // The gamma's spacing and variable capacitor by band. The variable
    // follows the handbook's rule of about 7 pF per metre of wavelength at
    // the lowest frequency of its row, where the gamma asks the most of it:
    // with the short slid to 50 ohm, a 12 mm rod beside a radiator of 20 to
    // 40 mm wants 120 to 133 pF at 14.2 MHz, where the rule gives 148. Each
    // row takes the common size at or next above the rule at its foot,
    // which leaves it a tenth or more to tune with there (a 100 pF variable
    // cannot reach the match on 20 m, nor a 50 pF one on 10 m); the lowest
    // row's 2000 pF stands a twentieth under the rule, and reaches 1 MHz
    // with a sixth to spare.
    struct GammaBand {
        double above;
        int spacingCm, capacitorPf;
    };
    static constexpr GammaBand bands[] = {
        {140, 5, 30}, {50, 8, 50},  {24, 10, 100}, {20, 10, 150}, {13.5, 15, 200},
        {8, 15, 300}, {5, 15, 500}, {3, 15, 700},  {1, 15, 2000},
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
