/*
 * Gives the data for VHF and UHF verticals. There is a fixed table of three 5/8-wave builds, the
 * collinear's section lengths scaled by the cable's velocity factor, a diameter advice chosen by
 * frequency band, and the J and slim-jim lengths as constants divided by the frequency.
 */
#include "antennas/calc/verticals.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

const std::array<Antenna58Row, 3> &antenna58Table() {
    // The table is a function-local static, built once and returned by reference, so the
    // references and string pointers it hands out stay valid for the program's life.
    static const std::array<Antenna58Row, 3> table{{
        {"340 cm.", "143 cm.", "RADIATORE cm. 340     DIAMETRO 20 mm.",
         "N. 4 RADIALI cm. 143     DIAMETRO 5 mm.", "BOBINA n.9 spire 2 mm. su diametro 3 cm. lunga 3 cm.",
         "9 sp."},
        {"120 cm.", "50 cm.", "RADIATORE cm. 120     DIAMETRO 10 mm.",
         "N. 4 RADIALI cm. 50     DIAMETRO 5 mm.", "BOBINA n.5 spire 2 mm. su diametro 2 cm. lunga 2 cm.",
         "5 sp."},
        {"42 cm.", "17 cm.", "RADIATORE cm. 42     DIAMETRO 6 mm.", "N. 4 RADIALI cm. 17     DIAMETRO 5 mm.",
         "BOBINA n.2 spire 2 mm. su diametro 1.5 cm. lunga 2 cm.", "2 sp."},
    }};
    return table;
}

Collinear collinear(double mhz, float velocityFactor) {
    const double f = mhz, k = velocityFactor;
    Collinear c;
    // 7500 / f cm is a quarter of the 30000 / f cm wavelength. At 145 MHz it comes to 51.7 cm, so
    // b is 51.7 times k and c is twice b.
    c.a = checked::div(7500, f);
    c.b = checked::div(7500, f) * k;
    c.c = checked::finite(checked::div(15000, f) * k);
    // The line is symmetric: d repeats b and e repeats a.
    c.d = c.b;
    c.e = c.a;
    return c;
}

DiameterAdvice diameterAdvice(double mhz, double lowest) {
    const double f = mhz;
    // The bands are tested from the top down, so the first threshold passed decides. For example,
    // 145 MHz gives Mm10To15 and 50 MHz gives Mm25 when lowest is 30.
    if (f > 435) return DiameterAdvice::TooHigh;
    if (f > 300) return DiameterAdvice::Mm10;
    if (f > 90) return DiameterAdvice::Mm10To15;
    if (f >= lowest) return DiameterAdvice::Mm25;
    return DiameterAdvice::TooLow;
}

double jFeedHeightCm(double mhz) {
    return 460 / mhz;
}

double jSpacingCm(double mhz) {
    return 740 / mhz;
}

SlimJimDistances slimJimDistances(double mhz) {
    return {650 / mhz, 1500 / mhz, 300 / mhz};
}

EndFedVertical endFedVertical(double radiatorConstant, double lineConstant, double mhz) {
    const double radiator = checked::div(radiatorConstant, mhz), line = checked::div(lineConstant, mhz);
    // Each length must round into the signed 16-bit range before it is rounded as Int16.
    const auto fits = [](double v) { return std::abs(std::nearbyint(v)) <= 32767; };
    if (!fits(radiator) || !fits(line)) return {Verdict::OutOfRange};
    // Whole centimetres from ten up; shorter (far above the band) a length
    // keeps its first two digits.
    const auto whole = [](double v) { return roundThroughWhole(v, Whole::Int16); };
    // For a J at 145 MHz, 22000 / 145 = 151.7 gives 152 cm, and 7490 / 145 = 51.66 gives 52 cm.
    return {Verdict::Computed, whole(radiator), whole(line)};
}
