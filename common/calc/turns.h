#pragma once
// Every coil is wound of whole turns round its former or core: a winding of
// fewer than one turn cannot be made, whatever the formula gives for it.
#include "common/calc/faults.h"

// Whether a count of turns, taken as computed or typed before any rounding a
// window shows, falls short of one turn. A count worked out to exactly one in
// floating point may land a hair below, and still is one turn.
inline bool fewerThanOneTurn(double turns) {
    return !(turns >= 1 - 1e-9);
}

// The count itself, or ArithmeticFault for fewer than one turn.
inline double atLeastOneTurn(double turns) {
    if (fewerThanOneTurn(turns)) throw ArithmeticFault();
    return turns;
}
