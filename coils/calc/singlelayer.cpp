#include "coils/calc/singlelayer.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

// ---------------------------------------------------------------------------
// HF single-layer coil

double wheelerTurns(double d, double l, double microhenries) {
    // Kept in this order of operations so that the turn count matches the
    // one the designer has always shown.
    const double shape = checked::div(l, d) + 0.45;
    const double scaled = checked::finite(shape * checked::finite(1000 * microhenries));
    return checked::sqrt(checked::div(scaled, d));
}

double wheelerInductance(double d, double l, double turns) {
    const double numerator = checked::finite(d * checked::finite(turns * turns));
    return checked::div(numerator, 1000 * (checked::div(l, d) + 0.45));
}

double coilConductorCm(double d, double turns) {
    const double cm = checked::finite(turns * (3.14 * (d / 10)));
    // A turn round a former a few millimetres across takes less than a centimetre.
    if (cm > 0 && cm < 1) return cm;
    return roundThroughWhole(cm, Whole::Down);
}

double maxWireDiameterMm(double l, double turns) {
    return roundThroughSize(checked::div(l, atLeastOneTurn(turns)), regionalDefaultDecimals());
}

// ---------------------------------------------------------------------------
// Wire gauge

double awgDiameterMm(double gauge) {
    return 0.127 * checked::pow(92, (36 - gauge) / 39);
}

// ---------------------------------------------------------------------------
// VHF small spaced coil: L(nH) = 17 N^1.3 g^1.7 / a^0.7, lengths in inches,
// a = wire diameter plus gap (the pitch), g = coil plus wire diameter.

namespace {
struct Inches {
    double pitch, diameter;
};
Inches inches(double coilMm, double wireMm, double gapMm) {
    return {wireMm / 25.4 + gapMm / 25.4, coilMm / 25.4 + wireMm / 25.4};
}
} // namespace

double vhfTurns(double coilMm, double wireMm, double gapMm, double microhenries) {
    const Inches in = inches(coilMm, wireMm, gapMm);
    const double ratio = checked::div(checked::finite(microhenries * 1000) * checked::pow(in.pitch, 0.7),
                                      17 * checked::pow(in.diameter, 1.7));
    return checked::pow(ratio, 1 / 1.3);
}

double vhfInductance(double coilMm, double wireMm, double gapMm, double turns) {
    const Inches in = inches(coilMm, wireMm, gapMm);
    return checked::div(checked::finite(17 * checked::pow(turns, 1.3) * checked::pow(in.diameter, 1.7)),
                        1000 * checked::pow(in.pitch, 0.7));
}

InductanceInUnit vhfInductanceInUnit(double microhenries) {
    const double shown = roundThroughSize(microhenries, 6);
    if (shown > 1) return {InductanceUnit::Microhenry, microhenries};
    return {InductanceUnit::Nanohenry, shown * 1000};
}

double vhfWindingMm(double turns, double wireMm, double gapMm) {
    return roundThroughSize(checked::positive(turns * (wireMm + gapMm) - gapMm), 1);
}

double vhfWireCm(double coilMm, double turns) {
    return checked::finite(coilMm / 10 * 3.14 * turns);
}
