/*
 * Checks both values, then works out the frequency, the wavelength from the root of L times C, and
 * the reactance from that frequency.
 */
#include "filters/calc/lcresonance.h"

#include "common/calc/faults.h"
#include "common/calc/resonance.h"

LcResonance lcResonance(double microhenries, double picofarads) {
    const Verdict check = checkPositive({microhenries, picofarads}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // 2 pi taken as 6.283184, as the window's frequencies are worked out.
    LcResonance r;
    r.kilohertz = 1000 * resonantMegahertz(microhenries, picofarads, 1000 / 6.283184);
    r.metres = checked::sqrt(checked::finite(microhenries * picofarads)) * 1.885;
    // kHz times µH carries 1e-3, so 2 pi is scaled to 0.00628318: 1000 kHz with 10 µH gives 62.8
    // ohms.
    r.ohms = checked::single(checked::finite(r.kilohertz * microhenries) * 0.00628318);
    return r;
}
