#include "levels/calc/radiatedpower.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

namespace {
constexpr double bandTop[7] = {10, 50, 100, 200, 400, 1000, 3000};
constexpr double attenuation[5][7] = {
    {4.59, 10.8, 16.1, 24.3, 39.4, 78.7, 177}, // RG 58
    {1.8, 4.27, 6.23, 8.86, 13.5, 26.3, 52.5}, // RG 8 - 213
    {2.2, 6.2, 6.9, 10.2, 15, 23.3, 52.5},     // TV 6.8 mm
    {1.35, 3.28, 4.59, 6.56, 10.17, 18, 40.7}, // RG 217
    {2.8, 6.23, 9.68, 12, 17.4, 28.5, 60.7},   // RG 62
};
constexpr float connectorLoss[7] = {0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f, 0.4f};
} // namespace

CoaxLoss coaxLoss(Coax cable, double mhz) {
    for (int band = 0; band < 7; ++band)
        if (mhz <= bandTop[band])
            return {true, attenuation[static_cast<int>(cable)][band], connectorLoss[band]};
    return {};
}

RadiatedPower radiatedPower(Coax cable, double mhz, double watts, double metres, double connectors,
                            double gainDb) {
    // A gain of 0 dB and a line without connectors are real cases.
    if (checkPositive({mhz, watts, metres}) != Verdict::Computed || connectors < 0)
        return {Verdict::MissingData};
    const CoaxLoss loss = coaxLoss(cable, mhz);
    if (!loss.inTable) return {Verdict::TooLarge};
    RadiatedPower r;
    r.totalLossDb = checked::finite(metres * loss.dbPer100m / 100 + connectors * loss.perConnector);
    const double atAntenna = checked::div(watts, checked::pow(10.0, r.totalLossDb / 10));
    const double radiated = atAntenna * checked::pow(10.0, gainDb / 10);
    // After a long lossy line the power may lie below the mask's last
    // decimal: it keeps its first two digits. A power that exists is never
    // 0: one too small for the single precision it is kept in cannot be told.
    r.watts =
        static_cast<float>(roundThroughReadingSingle(checked::positive(radiated), RadiatedWattsDecimals));
    checked::positive(r.watts);
    return r;
}
