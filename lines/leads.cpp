/*
 * Draws the lead as straight runs, bridging each crossing x with a half circle from x−75 to x+75.
 */
#include "lines/leads.h"

#include "common/schematic.h"

void hoppingLead(Schematic &s, int x1, int x2, int y, std::initializer_list<int> over) {
    constexpr int radius = 75;
    int from = x1;
    for (const int x : over) {
        s.line(from, y, x - radius, y).arc(x - radius, y - radius, 2 * radius, 2 * radius, 0, 180);
        from = x + radius;
    }
    s.line(from, y, x2, y);
}
