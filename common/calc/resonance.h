#pragma once
// The resonance of an inductance and a capacitance, in the units of every
// window that works it out: microhenries, picofarads and megahertz.
//
//   f = 1000 / (2 pi sqrt(L C))           L or C = 10^6 / (4 pi^2 f^2 x the other)
//
// The windows round 1000 / (2 pi) and 10^6 / (4 pi^2) each to their own
// digits (159, 159.155, ...; 25300, 25330), and the values they show depend on
// them, so a caller names its rounding; a window without one takes the exact
// constant.
#include "common/calc/faults.h"

#include <numbers>

inline constexpr double exactResonanceConstant = 1000 / (2 * std::numbers::pi);
inline constexpr double exactPartnerConstant = 1e6 / (4 * std::numbers::pi * std::numbers::pi);

// The resonant frequency of L and C.
inline double resonantMegahertz(double microhenries, double picofarads,
                                double constant = exactResonanceConstant) {
    return checked::div(constant, checked::sqrt(checked::finite(microhenries * picofarads)));
}

// The inductance that resonates with a capacitance at a frequency, or the
// capacitance that resonates with an inductance: the formula is the same.
inline double resonantPartner(double megahertz, double other, double constant = exactPartnerConstant) {
    return checked::div(constant, checked::finite(checked::finite(megahertz * megahertz) * other));
}
