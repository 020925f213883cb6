#pragma once
// Characteristic impedance, in air, of seven line cross-sections: the open
// two-wire line, two wires above a ground plane, a balanced pair between two
// planes, a screened balanced pair, a conductor in a square trough, a
// conductor between two planes and two parallel strips. All sizes in mm.
#include "common/calc/verdict.h"

// A computed impedance, or the check the inputs fail: MissingData (a size
// missing, zero or negative), then the window's own size checks (TooSmall,
// TooLarge, Inverted). A geometry that passes them and still leaves no
// positive impedance raises ArithmeticFault.
struct LineImpedance {
    Verdict verdict = Verdict::Computed;
    double ohms = 0;
};

LineImpedance openTwoWireImpedance(double d, double h);
LineImpedance twoWireOverGroundImpedance(double d, double h, double s);
LineImpedance balancedBetweenPlanesImpedance(double d, double h);
LineImpedance screenedBalancedImpedance(double screen, double d, double h);
LineImpedance squareTroughImpedance(double d, double s);
LineImpedance singleBetweenPlanesImpedance(double d, double h);
LineImpedance parallelStripImpedance(double d, double s);
