#include "antennas/calc/trapdipoles.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

namespace {
// `inputs` is the answer of the positive-value check over every input.
Verdict checkFrequencies(Verdict inputs, double f1, double f2) {
    if (inputs != Verdict::Computed) return inputs;
    if (f1 < f2 + f2 / 5) return Verdict::Inverted;
    return Verdict::Computed;
}
} // namespace

KnownComponentTrap knownComponentTrap(double f1, double f2, double x, bool capacitanceKnown) {
    KnownComponentTrap t;
    t.verdict = checkFrequencies(checkPositive({f1, f2, x}, Verdict::Silent), f1, f2);
    if (t.verdict != Verdict::Computed) return t;
    t.aM = checked::finite(71.3 / f1);
    t.bM = checked::finite((72 / f2) * 0.87);
    const double y = resonantPartner(f1, x, 25300);
    t.other = y;
    // The reactance goes on from the component as shown.
    const double shown = roundThroughPart(y, 2);
    // 6.28 and 159000: the window's own constants for 2 pi and 1e6 / 2 pi.
    if (capacitanceKnown) {
        t.inductiveOhms = checked::finite(6.28 * f1 * shown);
        t.capacitiveOhms = checked::div(159000, f1 * x);
    } else {
        t.inductiveOhms = checked::finite(6.28 * f1 * x);
        t.capacitiveOhms = checked::div(159000, f1 * shown);
    }
    return t;
}

OptimisedTrap optimisedTrap(double f1, double f2) {
    OptimisedTrap t;
    t.verdict = checkFrequencies(checkPositive({f1, f2}, Verdict::Silent), f1, f2);
    if (t.verdict != Verdict::Computed) return t;
    t.aM = checked::finite(71.3 / f1);
    t.bM = checked::finite((71.15 / f2) * 0.87);
    const double c = checked::div(159000, 250 * f1);
    const double l = checked::div(250, 6.28 * f1);
    t.picofarads = c;
    t.microhenries = l;
    // The reactances go on from the components as shown.
    const double cShown = roundThroughPart(c, 1);
    const double lShown = roundThroughPart(l, 1);
    t.inductiveOhms = checked::finite(6.28 * f1 * lShown);
    t.capacitiveOhms = checked::div(159000, f1 * cShown);
    return t;
}
