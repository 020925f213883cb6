/*
 * Supplies the power-class tables and limits of the two coupling windows: a fixed table for the
 * oscillator-to-preamplifier window, and for the linear amplifier the transistor-stage table from
 * its fifth row on.
 */
#include "active/calc/oscillatorcoupling.h"

#include <array>
#include <vector>

std::span<const PowerClass> preamplifierTable() {
    static constexpr std::array<PowerClass, 4> classes{{
        {2.51, 3, 20, 200, 0},
        {1.51, 2.5, 30, 150, 0},
        {0.51, 1.5, 40, 100, 0},
        {0.4, 0.5, 50, 60, 0},
    }};
    return classes;
}

std::span<const PowerClass> linearAmplifierTable() {
    static const std::vector<PowerClass> classes = [] {
        const auto all = transistorStageTable();
        std::vector<PowerClass> from65(all.begin() + 4, all.end());
        // Lowering the last row's lower bound from 3 W to 2.5 W lets powers from 2.5 W fall in it.
        from65.back().from = 2.5;
        return from65;
    }();
    return classes;
}

StageLimits preamplifierLimits() {
    return {1.6, 500, preamplifierTable()};
}

StageLimits linearAmplifierLimits() {
    return {1.6, 80, linearAmplifierTable()};
}
