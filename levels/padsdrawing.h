#pragma once
// What the resistive pad windows share: the rows where impedances and
// attenuations are typed, and the drawing of a ladder network of resistors
// between two terminal pairs (the L, the T and the pi, unbalanced or balanced).
#include "common/housestyle.h"

#include <vector>

class Schematic;

// The input rows from `top`, one every `pitch`: each field at the left
// margin, with its prompt beside it.
RowLayout padRows(int top, int pitch);

// A resistor along one of the lines, from x to x.
struct PadSpan {
    int from, to;
};

// A ladder network in twips: the terminals at `left` and `right`, the lines at
// `top` and `bottom`, the series arms in the upper line (in both when
// balanced), the shunt arms across, each with leads of `lead` and a joint dot
// at either end.
struct LadderPad {
    int left, right, top, bottom;
    std::vector<PadSpan> series;
    std::vector<int> shunts;
    bool balanced = false;
    int lead = 240;
};
// The bridged T draws its T with it and adds the bridge.
void drawLadderPad(Schematic &drawing, const LadderPad &pad);
