#pragma once
// Ohm's law with power: two of volts, amperes, ohms and watts give the other two.
#include "common/calc/verdict.h"

struct OhmsLawResult {
    Verdict verdict = Verdict::Computed; // MissingData: a value of 0 or below
    double first = 0, second = 0;        // the two unknown quantities, in the order of the case
};

// The six pairs of known quantities, in the order of the window's options.
enum class OhmsLawCase { VoltAmpere, VoltOhm, VoltWatt, AmpereOhm, AmpereWatt, OhmWatt };

// Which of the two unknowns is a resistance: a part to fit, where the others
// (volts, amperes, watts) are readings.
enum class OhmsLawResistance { None, First, Second };
OhmsLawResistance resistanceAmongUnknowns(OhmsLawCase known);

// a and b are the two known quantities in the order the case names them.
OhmsLawResult ohmsLaw(OhmsLawCase known, double a, double b);
