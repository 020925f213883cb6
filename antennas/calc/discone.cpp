#include "antennas/calc/discone.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

Discone discone(double f) {
    if (!(f > 0)) return {};
    Discone d;
    d.shown = true;
    // Kept in this order: sizes that come out whole still gain their centimetre.
    const double q = checked::div(7500, f);
    d.baseCm = floorInt(q * 0.84) + 1;
    d.sideCm = floorInt(q) + 1;
    d.discCm = floorInt(q * 0.7) + 1;
    d.gapCm = q * 0.084;
    return d;
}
