#include "filters/calc/platecapacitor.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

PlateCapacitor plateCapacitor(double area, double spacingMm, double er) {
    const Verdict check = checkPositive({area, spacingMm});
    if (check != Verdict::Computed) return {check};
    const double spacingCm = spacingMm / 10;
    const double exact = checked::div((0.0885 * er) * area, spacingCm);
    // The capacitance is kept in single precision, and the rounding goes
    // through the single's own value: 433.65 pF is held just below and shows 433,6.
    const float held = checked::single(exact);
    // A few hundredths of a picofarad (two small plates far apart) keep their
    // first two digits.
    return {Verdict::Computed, static_cast<float>(roundThroughPart(static_cast<double>(held), 1))};
}
