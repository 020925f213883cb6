#include "coils/calc/toroids.h"

#include "common/calc/faults.h"
#include "common/calc/turns.h"

double toroidTurns(double microhenries, int al) {
    return atLeastOneTurn(100 * checked::sqrt(checked::div(microhenries, al)));
}

ToroidMatch toroidMatchingTransformer(double megahertz, double antennaOhms, double cableOhms, int al) {
    ToroidMatch r;
    const Verdict v = checkPositive({megahertz, antennaOhms, cableOhms}, Verdict::Silent);
    if (v != Verdict::Computed) return {v};
    // The winding towards the antenna gets a reactance of five times the antenna impedance.
    r.inductance = checked::div(checked::finite(5 * antennaOhms), checked::finite(6.28 * megahertz));
    r.antennaTurns = toroidTurns(r.inductance, al);
    // The impedance ratio is the square of the turns ratio.
    r.cableTurns =
        atLeastOneTurn(checked::div(r.antennaTurns, checked::sqrt(checked::div(antennaOhms, cableOhms))));
    return r;
}

ToroidTuning toroidTuning(TuningMode mode, double a, double b, int al) {
    if (checkPositive({b, a}) != Verdict::Computed) return {Verdict::MissingData};
    ToroidTuning r;
    r.value = lcTuning(mode, a, b);
    switch (mode) {
    case TuningMode::Frequency: // a = L, b = C
        r.turns = toroidTurns(a, al);
        break;
    case TuningMode::Capacitance: // a = f, b = L
        r.turns = toroidTurns(b, al);
        break;
    case TuningMode::Inductance: // a = f, b = C
        r.turns = toroidTurns(r.value, al);
        break;
    }
    return r;
}
