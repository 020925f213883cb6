#include "antennas/calc/hb9cv.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

Hb9cv hb9cv(double mhz) {
    const double f = mhz;
    Hb9cv h;
    h.wavelength = checked::div(300, f);
    h.reflector = checked::div(150, f);
    h.radiator = checked::div(139, f);
    h.spacing = checked::div(37.5, f);
    h.feedPoint = h.wavelength * 0.072;
    h.phasingPoint = h.wavelength * 0.076;
    // Whole picofarads rounded down from a hundred up; a part shows three digits below.
    const double pf = checked::div(1600, f);
    h.capacitorPf = pf >= 100 ? roundThroughWhole(pf, Whole::Down) : roundThroughPart(pf, 0);
    return h;
}
