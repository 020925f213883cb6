#pragma once

// The catalogue of iron-powder T-series toroids shared by the three toroid windows:
// the cores in list order with their AL, the colour code of each mix and the size of
// each core. Pure data, no widgets.

#include <QString>

#include <span>

struct ToroidCore {
    const char *text; // "T-50/ 2": size, "/", mix right-aligned in two characters
    int al;           // inductance in microhenries of 100 turns
};

// One core size: the list positions first..last hold its cores.
struct ToroidSize {
    const char *designation; // "T-50", as the core texts begin
    int first;
    int last;
    const char *text; // outer diameter and height
};

// The colour code of one mix: the text that follows the two mix characters.
struct ToroidMix {
    int mix;
    const char *text;
};

// The cores in list order; a core's index is its list position.
std::span<const ToroidCore> toroidCores();
std::span<const ToroidSize> toroidSizes();
std::span<const ToroidMix> toroidMixes();

// The header that stands above the colour line.
QString toroidColourHeader();

// What a choice in the core list shows; empty for a position outside the list.
QString toroidColourLine(int listPosition);
QString toroidSizeText(int listPosition);
