#include "filters/calc/lcfilters.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

ConstantKCell constantKCell(bool lowPass, CellSection section, double f, double z) {
    // A negative value stops without a word, however many there are.
    const Verdict check = checkPositive({f, z}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const bool pi = section == CellSection::Pi;
    const double kL = lowPass ? (pi ? 0.318 : 0.159) : (pi ? 0.159 : 0.0796);
    const double kC = lowPass ? (pi ? 159000 : 318000) : (pi ? 79600 : 159000);
    const double l = checked::div(checked::finite(kL * z), f);
    const double c = checked::div(kC, checked::finite(z * f));
    // One decimal in either window, or the first two digits of a value below it.
    const double rounded = roundThroughSize(c, 1);
    // The capacitance is held in single precision.
    return {Verdict::Computed, l, checked::single(rounded)};
}
