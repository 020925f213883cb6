#include "reference/calc/copperwire.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

CopperWire copperWireFromWeight(double diameterMm, double grams) {
    CopperWire w;
    w.verdict = checkPositive({diameterMm, grams});
    if (w.verdict != Verdict::Computed) return w;
    w.sectionMm2 = checked::finite((diameterMm / 2) * (diameterMm / 2) * 3.1415926);
    w.gramsPerMetre = w.sectionMm2 * 8.89;
    w.metres = checked::div(grams, w.gramsPerMetre);
    w.amperes = w.sectionMm2 * 2.5;
    // The resistance goes on from the length as shown: two decimals, or a few
    // millimetres of a thick wire to their first two digits.
    const double shownMetres = roundThroughSize(w.metres, 2);
    const double ohms = shownMetres * checked::div(0.0176, w.sectionMm2);
    w.ohms = static_cast<float>(roundThroughSize(checked::single(ohms), 6));
    return w;
}

WireForCurrent wireForCurrent(double amperes) {
    WireForCurrent w;
    const double root = checked::sqrt(amperes);
    // Each section goes on from its diameter as shown.
    w.minimumDiameter = 0.7 * root;
    const double dmin = roundThroughSize(w.minimumDiameter, 3);
    w.minimumSection = (dmin / 2) * (dmin / 2) * 3.141592;
    w.normalDiameter = 0.8 * root;
    const double dnorm = roundThroughSize(w.normalDiameter, 3);
    w.normalSection = roundThroughSize((dnorm / 2) * (dnorm / 2) * 3.141592, 3);
    return w;
}
