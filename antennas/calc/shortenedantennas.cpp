/*
 * Works out the loading coil and the related figures for radiators shorter than resonance.
 * loadingCoilMicrohenries holds the shared coil formula in feet and inches. shortVertical and
 * shortDipole convert metres and millimetres into those units and call it. baseLoaded instead
 * works its coil out from the radiator's impedance and its length in degrees. Each entry point
 * checks its inputs first, then the size limits, and only then computes.
 */
#include "antennas/calc/shortenedantennas.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

#include <cmath>

// The conductor below the coil (t1) and beyond it (t2) each give a log-of-slenderness term. Their
// difference, scaled by 1e6 / (68 pi squared f squared) with pi taken as 3.14, is the inductance.
double loadingCoilMicrohenries(double mhz, double coilFeet, double totalFeet, double diameterInches) {
    const double f = mhz, h = coilFeet, d = diameterInches;
    const double a = totalFeet / 2 - h; // conductor beyond the coil
    const double below = 234 / f - h;
    const double t1 =
        (checked::log(checked::div(24 * below, d)) - 1) * (std::pow(1 - f * h / 234, 2) - 1) / below;
    const double t2 = (checked::log(checked::div(24 * a, d)) - 1) * (std::pow(f * a / 234, 2) - 1) / a;
    // A coil right at the tip comes out negative: no coil there tunes the radiator.
    return checked::positive(std::pow(10.0, 6) / (68 * 3.14 * 3.14 * f * f) * (t1 - t2));
}

ShortVertical shortVertical(double lengthM, float coilHeightM, double diameterMm, double mhz) {
    const double f = mhz, d = diameterMm, L = lengthM, h = coilHeightM;
    // The vertical is handled as a dipole of twice its length, itself plus its image. For example,
    // 2.5 m at 14 MHz gives L2 = 5, which is below 142 / 14 = 10.14 and so passes the length
    // check.
    const double L2 = 2 * L;
    if (const Verdict v = checkPositive({f, d, L2, h}); v != Verdict::Computed) return {v};
    if (L2 >= 142 / f) return {Verdict::TooLarge, LoadingCoilFault::Length};
    // A coil height of L2 / 2 equals the radiator's own length, so a coil at or above the top is
    // refused.
    if (h >= L2 / 2) return {Verdict::TooLarge, LoadingCoilFault::Distance};
    ShortVertical v;
    v.microhenries = loadingCoilMicrohenries(f, h / 0.3048, L2 / 0.3048, d / 25.4);
    // 1.2 is 360 / 300, so this is the length in degrees of a wave. For example, 2.5 m at 14 MHz
    // gives 42 degrees.
    v.degrees = checked::finite(f * (L * 1.2));
    v.wavelength = checked::single(300 / f);
    // With the example above, the wavelength is 21.43 m, 24 * 2.5 / 21.43 = 2.8, and its square
    // gives 7.84.
    v.radiation = checked::finite(std::pow(checked::div(L * 24, v.wavelength), 2));
    v.radialsM = 75 / f;
    return v;
}

BaseLoaded baseLoaded(double mhz, double radiatorM, double radiatorDiameterCm, double coilDiameterCm,
                      double coilLengthCm) {
    // The radiator's diameter in cm becomes a radius in metres, so it is in the same unit as H.
    const double f = mhz, H = radiatorM, a = radiatorDiameterCm / 2 / 100, D = coilDiameterCm,
                 l = coilLengthCm;
    // Negative sizes end without a result, however many of them there are.
    if (const Verdict v = checkPositive({l, D, H, a, f}, Verdict::Silent); v != Verdict::Computed) return {v};
    // At or beyond 72 / f the radiator is no longer short, and it gets the window's range message.
    if (H >= 72 / f) return {Verdict::OutOfRange};
    BaseLoaded b;
    b.degrees = checked::finite(f * (H * 1.2));
    // A radiator too thick for its length has no positive impedance: no coil tunes it.
    b.impedance = checked::positive((checked::log(checked::div(H * 2, a)) - 1) * 60);
    const double theta = b.degrees * 3.14159 / 180;
    b.reactance = checked::div(b.impedance, std::tan(theta));
    // The reactance divided by 2 pi f gives microhenries directly when f is in MHz.
    b.microhenries = checked::div(b.reactance, f * 6.283184);
    b.turns =
        atLeastOneTurn(checked::div(checked::sqrt(checked::finite((l * 101 + D * 45) * b.microhenries)), D));
    const double lambda = 300 / f;
    b.radiation = checked::finite(std::pow(H * 24 / lambda, 2));
    // The wire is worked from the turns rounded to one decimal, so it matches the turns the window
    // shows.
    const double shownTurns = roundThroughText(b.turns, 1);
    b.wireM = checked::single(shownTurns * (3.14 * D) / 100);
    b.radialsM = 75 / f;
    return b;
}

ShortDipole shortDipole(double distanceM, double lengthM, double diameterMm, double mhz) {
    const double A = distanceM, B = lengthM, d = diameterMm, f = mhz;
    if (const Verdict v = checkPositive({f, d, B, A}); v != Verdict::Computed) return {v};
    if (B >= 142 / f) return {Verdict::TooLarge, LoadingCoilFault::Length};
    if (A >= B / 2) return {Verdict::TooLarge, LoadingCoilFault::Distance};
    // B is already the whole dipole, so unlike shortVertical nothing is doubled.
    const float lc = checked::single(loadingCoilMicrohenries(f, A / 0.3048, B / 0.3048, d / 25.4));
    ShortDipole s;
    s.microhenries = lc;
    return s;
}
