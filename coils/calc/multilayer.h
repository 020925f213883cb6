#pragma once
// Multilayer air coils: on a circular bobbin (from the inductance or from the
// turns, and from the wire and the turns) and on a rectangular former.
#include "coils/calc/inductanceunit.h"
#include "common/calc/verdict.h"

// ---------------------------------------------------------------------------
// Circular bobbin, empirical formula L = 0.315 a^2 N^2 / (6a + 9b + 10c) with
// centimetres and microhenry (a mean radius, b width, c thickness).

struct CircularCoilResult {
    // MissingData for a value missing or negative; Inverted for an outer
    // radius that does not exceed the inner one; TooSmall for fewer than one
    // turn, typed or found.
    Verdict verdict = Verdict::Computed;
    double outerCm = 0, innerCm = 0, widthCm = 0;
    double meanRadius = 0, thickness = 0; // cm
    double turns = 0;                     // as shown (one decimal) when found, else as given
    double microhenry = 0;                // as shown (roundThroughPart, two decimals), only when found
    double wireCm = 0;                    // length of wire in whole centimetres (roundThroughSize)
    double wireDiameterCm = 0, turnsPerLayer = 0, layers = 0, ohms = 0;
    double sectionPerTurn = 0; // cm^2, the square cell each turn takes
};

// What the circular-bobbin window is asked for.
enum class CircularCoilUnknown {
    Turns,      // x is the inductance in microhenry
    Inductance, // x is the number of turns
};
// Each turn takes a square cell of the winding section; where the turns are
// fewer than one layer holds, the cell would be thicker than the winding, and
// they lie in one partly filled layer of wire as thick as the winding (one
// layer); where the cell would be wider than the bobbin, the turns are stacked
// one a layer, of wire as wide as the bobbin. So every winding of one turn or
// more can be wound.
CircularCoilResult multilayerCircularCoil(double x, double outerMm, double innerMm, double widthMm,
                                          CircularCoilUnknown unknown);

// The two circular-bobbin windows show an inductance, as shown at two
// decimals, in microhenries up to a thousand, beyond in millihenries.
InductanceInUnit multilayerInductanceInUnit(double microhenry);

// ---------------------------------------------------------------------------
// Circular bobbin from the wire diameter and the turns (Wheeler's formula, the
// same as above): the turns are laid out in layers to find the thickness.

struct WireCoilResult {
    // MissingData for a value missing or negative; TooSmall for fewer than one turn.
    Verdict verdict = Verdict::Computed;
    double wireCm = 0, innerCm = 0, widthCm = 0, turns = 0;
    double turnsPerLayer = 0, layers = 0, thickness = 0, outerCm = 0, meanRadius = 0;
    double wireMetres = 0;  // as shown, at the regional default count of decimals (roundThroughSize)
    double wireSection = 0; // cm^2
    double microhenry = 0;  // as shown, at two decimals or three digits (roundThroughPart)
    double ohms = 0;
};

// Fewer turns than a layer holds lie in one partly filled layer, one wire
// thick (one layer). Raises ArithmeticFault for a wire wider than the bobbin
// (less than a turn a layer).
WireCoilResult multilayerCoilFromWire(double wireMm, double innerMm, double widthMm, double turns);

// ---------------------------------------------------------------------------
// Rectangular former: height d and width y of the former, thickness b and
// width L of the winding, all in millimetres; fill factor 0.95.

struct RectangularCoilResult {
    // MissingData for a value missing or negative; TooSmall for fewer than one turn.
    Verdict verdict = Verdict::Computed;
    double sectionPerTurn = 0; // mm^2
    double wireDiameterMm = 0;
    double wireSection = 0; // mm^2
    double turnsPerLayer = 0, layers = 0;
    double halfPerimeter = 0; // m
    double millihenry = 0;    // as shown, at three decimals or three digits (roundThroughPart)
    double wireMetres = 0, ohms = 0;
};

// Where the square cell that fills the winding would be thicker than the
// winding, the turns lie in one partly filled layer, one wire thick; where it
// would be wider than 95 % of the winding's width, one turn a layer of wire
// that wide, the layers partly filling the thickness.
RectangularCoilResult rectangularMultilayerCoil(double turns, double heightMm, double widthMm,
                                                double thicknessMm, double lengthMm);
