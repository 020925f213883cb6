#pragma once
// The arithmetic of the three iron-powder toroid windows: the turns for an
// inductance, the antenna matching transformer and the tuning coil.
#include "coils/calc/lctuning.h"
#include "common/calc/verdict.h"

// Turns for an inductance in microhenries on a core whose AL is the
// inductance of 100 turns: N = 100 sqrt(L / AL). A negative inductance has no
// real answer, and an inductance below that of one turn (AL / 10000) no
// winding: both raise ArithmeticFault.
double toroidTurns(double microhenries, int al);

// Matching transformer between an antenna and its cable.
struct ToroidMatch {
    // MissingData for a missing value; Silent for a negative one, which the
    // window answers with nothing at all.
    Verdict verdict = Verdict::Computed;
    double inductance = 0; // winding towards the antenna, microhenries
    double antennaTurns = 0;
    double cableTurns = 0;
};
// Frequency in MHz, impedances in ohms. Either winding below one turn (a
// frequency typed in kHz, an impedance of a fraction of an ohm) raises
// ArithmeticFault.
ToroidMatch toroidMatchingTransformer(double megahertz, double antennaOhms, double cableOhms, int al);

// Resonant circuit on a toroid: two known quantities give the third and the turns.
struct ToroidTuning {
    // MissingData for a value missing or negative: all three quantities are.
    Verdict verdict = Verdict::Computed;
    double value = 0; // MHz, pF or microhenries, by mode
    double turns = 0;
};
// a and b are the two known quantities in the order of the mode's prompts
// (L in microhenries, C in picofarads, f in MHz). An inductance below one
// turn raises ArithmeticFault.
ToroidTuning toroidTuning(TuningMode mode, double a, double b, int al);
