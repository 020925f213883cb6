#include "coils/calc/spirals.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

FlatSpiral flatSpiral(double turns, double innerMm, double outerMm) {
    FlatSpiral s;
    const double n = turns, r = innerMm, R = outerMm;
    if (checkPositive({n, r, R}) != Verdict::Computed) return {Verdict::MissingData};
    if (fewerThanOneTurn(n)) return {Verdict::TooSmall};
    // Equal radii leave no room between them for a single turn: no coil to wind.
    if (r >= R) return {Verdict::Inverted};
    const double a = checked::finite((r + R) / 2);
    const double c = checked::finite(R - r);
    // a^2 N^2 / (8a + 11c) in inches becomes this in millimetres and microhenries.
    const double na = n * a;
    s.inductance = roundThroughPart(checked::div(checked::finite(na * na), 100 * ((2 * a) + (2.8 * c))),
                                    regionalDefaultDecimals());
    s.meanRadius = a;
    s.thickness = c;
    return s;
}
