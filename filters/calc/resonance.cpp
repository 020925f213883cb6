/*
 * Works out the root of L times C once and takes frequency, wavelength and reactance from it.
 */
#include "filters/calc/resonance.h"

#include "common/calc/faults.h"

LcResonance lcResonance(double microhenries, double picofarads) {
    const Verdict check = checkPositive({microhenries, picofarads}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const double s = checked::sqrt(checked::finite(microhenries * picofarads));
    LcResonance r;
    // µH times pF is 1e-18, so 1e6 over 2 pi s gives kHz: 10 µH and 100 pF give s = 31.62 and
    // about 5033 kHz.
    r.kilohertz = checked::div(1e6, s * 6.283184);
    r.metres = s * 1.885;
    r.ohms = checked::single(checked::finite(r.kilohertz * microhenries) * 0.00628318);
    return r;
}
