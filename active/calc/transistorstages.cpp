#include "active/calc/transistorstages.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>

namespace {
constexpr std::array<PowerClass, 21> stageTable{{
    {91, 100, 0, 0, 900},        {85.1, 90, 0, 0, 800},       {75.1, 85, 0, 0, 700},
    {65.1, 75, 0, 0, 650},       {55.1, 65, 1.3, 1000, 600},  {47.6, 55, 1.4, 950, 550},
    {42.6, 47.5, 1.5, 900, 500}, {37.5, 42.5, 1.6, 850, 450}, {32.6, 37.5, 1.7, 800, 400},
    {27.6, 32.5, 1.8, 750, 350}, {22.6, 27.5, 2, 700, 320},   {17.6, 22.5, 2.5, 650, 300},
    {12.6, 17.5, 3, 600, 280},   {9.6, 12.5, 4, 550, 250},    {8.6, 9.5, 5, 500, 220},
    {7.6, 8.5, 7, 450, 200},     {6.6, 7.5, 8, 400, 180},     {5.6, 6.5, 9, 350, 150},
    {4.6, 5.5, 10, 300, 120},    {3.6, 4.5, 15, 250, 100},    {3, 3.5, 20, 200, 80},
}};
} // namespace

std::span<const PowerClass> transistorStageTable() {
    return stageTable;
}

std::optional<PowerClass> powerClassFor(std::span<const PowerClass> table, double watts) {
    std::optional<PowerClass> found;
    double highest = 0;
    for (const PowerClass &c : table) {
        if (watts >= c.from && watts <= c.to) return c;
        if (c.to > highest) highest = c.to;
    }
    if (!(watts <= highest)) return std::nullopt;
    for (const PowerClass &c : table)
        if (c.from <= watts && (!found || c.from > found->from)) found = c;
    return found;
}

ClampedStage clampStage(const StageLimits &limits, double watts, double megahertz) {
    ClampedStage s{megahertz, Clamped::No, limits.classes.front(), Clamped::No};
    if (megahertz < limits.lowestMhz) {
        s.megahertz = limits.lowestMhz;
        s.frequency = Clamped::BelowLowest;
    } else if (megahertz > limits.highestMhz) {
        s.megahertz = limits.highestMhz;
        s.frequency = Clamped::AboveHighest;
    }
    if (watts > limits.classes.front().to) {
        s.power = Clamped::AboveHighest;
    } else if (const auto found = powerClassFor(limits.classes, watts)) {
        s.powerClass = *found;
    } else {
        s.powerClass = limits.classes.back();
        s.power = Clamped::BelowLowest;
    }
    return s;
}

StageLimits finalStageLimits() {
    return {1.6, std::numeric_limits<double>::infinity(), stageTable};
}

CouplingNetwork couplingNetwork(double ohms, double picofarads, double megahertz,
                                const CouplingConstants &k) {
    CouplingNetwork n;
    const double omega = 6.28 * megahertz;
    const double xc = checked::div(1000000, picofarads * omega);
    const double ratio = checked::div(ohms, xc);
    n.rs = checked::div(ohms, 1 + ratio * ratio);
    n.xs = checked::div(n.rs * ohms, xc);
    n.q = k.q;
    n.microhenries = checked::div(n.xs + k.q * n.rs, omega);
    n.a = checked::finite(n.rs * (1 + k.q * k.q));
    // B < q holds exactly where Rs < R2, whatever the Q.
    if (!(n.rs < k.r2)) {
        n.verdict = Verdict::NoSolution;
        return n;
    }

    // The A that gives the least B; a Q that falls short of it is raised to
    // the next whole number that reaches it (to the noise of the root).
    const double leastA = k.r2 * (1 + leastSeriesCapacitorB * leastSeriesCapacitorB);
    if (n.a < leastA) {
        n.q = std::max(k.q, std::ceil(checked::sqrt(checked::div(leastA, n.rs) - 1)));
        n.microhenries = checked::div(n.xs + n.q * n.rs, omega);
        n.a = checked::finite(n.rs * (1 + n.q * n.q));
    }
    n.partsQ = checked::div(n.xs + n.q * n.rs, n.rs);
    n.b = checked::sqrt(n.a / k.r2 - 1);
    // The far side sees R2 where the junction of the capacitors shows
    // R2 - j X1, in parallel A with a capacitor of A / B; the transistor's
    // side, Rs + j q Rs behind the coil, is in parallel A with a coil of
    // A / q. The capacitor to ground takes the one to the other:
    // 1 / X2 = (q - B) / A.
    const double x1 = k.r2 * n.b;
    n.c1Pf = checked::div(1000000, x1 * omega);
    const double x2 = checked::div(n.a, n.q - n.b);
    n.c2Pf = checked::div(1000000, x2 * omega);
    return n;
}

CouplingNetwork finalStageNetwork(double vceo, double collectorAmps, double outputPf, double megahertz) {
    return couplingNetwork(checked::div(vceo, collectorAmps), outputPf, megahertz, finalStageConstants);
}

QrpNetwork qrpNetwork(double megahertz) {
    if (const Verdict v = checkPositive({megahertz}); v != Verdict::Computed) return {v};
    QrpNetwork n;
    n.c1Pf = checked::div(1000000, megahertz * 1193.2);
    n.c2Pf = checked::finite(2 * n.c1Pf);
    n.microhenries = checked::div(80, megahertz * 6.28);
    // The cable's 52 ohm behind the series capacitor's 190 ohm, across the
    // 95 ohm of the one to ground: the resistance the coil's 80 ohm works on.
    const std::complex<double> series(52, -1193.2 / 6.28);
    const std::complex<double> atTheCoil =
        1.0 / (1.0 / series + 1.0 / std::complex<double>(0, -1193.2 / 6.28 / 2));
    n.partsQ = 80 / atTheCoil.real();
    return n;
}
