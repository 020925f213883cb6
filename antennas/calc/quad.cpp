#include "antennas/calc/quad.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

QuadLoop quadLoop(double mhz) {
    QuadLoop q;
    q.sideM = roundThroughSize(checked::div(76.58, mhz), 3);
    q.perimeterM = q.sideM * 4;
    // The side of a one-wavelength loop is also the quarter wavelength.
    q.section066 = q.sideM * 0.66;
    q.section08 = q.sideM * 0.8;
    return q;
}

TwoElementQuad twoElementQuad(double mhz) {
    const double f = mhz;
    TwoElementQuad q;
    q.radiatorSide = checked::div(303.4 / 4, f);
    q.reflectorSide = checked::div(316.4 / 4, f);
    q.spacing = checked::finite(checked::div(300, f) * 0.14);
    q.wavelength = checked::div(299.793, f);
    q.gammaCm = checked::finite(q.wavelength * 6.25);
    q.gammaSpacingCm = checked::finite(q.wavelength * 0.7);
    const auto fits = [](double v) { return std::abs(std::nearbyint(v)) <= 32767; };
    const double capacitor = checked::div(2100, f), stub = q.wavelength / 0.24;
    if (!fits(capacitor) || !fits(stub) || !fits(std::nearbyint(capacitor) / 0.97 + 1)) {
        q.verdict = Verdict::OutOfRange;
        return q;
    }
    // Parts of the match: whole from a hundred up, three digits below, and
    // the cable cut from the capacitance shown.
    const auto part = [](double v) {
        return v >= 100 ? roundThroughWhole(v, Whole::Int16) : roundThroughPart(v, 0);
    };
    q.capacitorPf = part(capacitor);
    q.stubCm = part(stub);
    q.cableCm = part(q.capacitorPf / 0.97 + 1);
    return q;
}
