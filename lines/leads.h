#pragma once
// Leads on the line folder's wiring diagrams.
#include <initializer_list>

class Schematic;

// A horizontal lead from x1 to x2 (x1 < x2) at height y that hops over the
// vertical leads at `over` with a small half circle, so that a crossing
// without a joint cannot be read as one. Drawn with the current pen.
void hoppingLead(Schematic &s, int x1, int x2, int y, std::initializer_list<int> over);
