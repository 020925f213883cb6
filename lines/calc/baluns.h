#pragma once
// The published tables of the balun pages: the cores of the toroidal 4:1
// balun, and the coiled-cable choke for each band.
#include <span>

// A toroidal 4:1 balun: the core, the bifilar turns it takes and the power it carries.
struct ToroidalBalun {
    const char *toroid;
    int bifilarTurns;
    int watts;
};
// The cores the toroidal window offers, in its order.
std::span<const ToroidalBalun> toroidalBaluns();

// The choke balun for one band: how many metres of RG 58 and of RG 213 to
// coil, and in how many turns, as published (decimal comma, a range "6-8").
struct ChokeBalun {
    const char *band, *rg58Metres, *rg58Turns, *rg213Metres, *rg213Turns;
};
std::span<const ChokeBalun> chokeBaluns();
