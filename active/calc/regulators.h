#pragma once
// Three-terminal regulators: a fixed 78xx raised above its nominal voltage,
// the adjustable LM317 (and LM337) for one voltage or a range, and the LM317
// as a constant-current source.
#include "common/calc/verdict.h"

// --- 78xx with a divider on its common terminal ---

// The fixed regulators the window offers, in its order.
struct FixedRegulator {
    int type;
    float nominalVolts;
};
inline constexpr FixedRegulator fixedRegulators[] = {{7805, 5},  {7808, 8},  {7812, 12},
                                                     {7815, 15}, {7818, 18}, {7824, 24}};

struct RaisedRegulator {
    Verdict verdict = Verdict::Computed; // OutOfRange: not above nominal, or above 35 V
    double r1 = 0;                       // whole ohms, shown grouped
    double r2 = 0;                       // whole ohms, or below one its first two digits
    double inputVolts = 0;
};
// `lowCurrent`: 15 mA through R1 and 5 mA from the common terminal, instead
// of 25 mA through both.
RaisedRegulator raisedRegulator(float nominalVolts, double outputVolts, bool lowCurrent);

// --- LM317 ---

struct AdjustableRegulator {
    // OutOfRange: a voltage (for a range, its highest) outside what the
    // window takes; for a range, TooSmall: the lowest below 1.25 V, and
    // Inverted: the lowest above the highest.
    Verdict verdict = Verdict::Computed;
    double r2 = 0;      // whole ohms below the 220-ohm R1, rounded down; below one, two digits
    double trimmer = 0; // for a range: as R2, or 0 where R2 reaches the top
    double optimalInput = 0, largestInput = 0;
};
AdjustableRegulator lm317(double outputVolts);
AdjustableRegulator lm317Range(double lowestVolts, double highestVolts);

struct CurrentSource {
    Verdict verdict = Verdict::Computed; // OutOfRange: not above 0 or above 1000 mA
    double ohms = 0;                     // shown to one decimal
};
CurrentSource lm317CurrentSource(double milliamps);
