/*
 * Derives each loop's dimensions from one wavelength, 300 / MHz in metres, or 30000 / MHz in
 * centimetres for the HEN loop.
 */
#include "antennas/calc/loops.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

DeltaLoop deltaLoop(double mhz) {
    DeltaLoop d;
    const double lambda = checked::div(300, mhz);
    d.perimeterM = lambda * 0.97;
    d.sideM = d.perimeterM / 3;
    d.feedFromApexM = d.perimeterM / 4;
    // A quarter wave times the fixed factor 0.66: at 14 MHz, 21.43 / 4 * 0.66 is about 3.54 m.
    d.sectionM = lambda / 4 * 0.66;
    return d;
}

RectangularLoop rectangularLoop(double mhz, double velocityFactor) {
    RectangularLoop r;
    const double lambda = checked::div(300, mhz);
    r.perimeterM = lambda * 1;
    r.shortSideM = r.perimeterM / 8;
    // An eighth and three eighths, twice over, make up the whole perimeter.
    r.longSideM = r.perimeterM * 3 / 8;
    r.sectionM = lambda / 4 * velocityFactor;
    return r;
}

HenLoop henLoop(double mhz) {
    HenLoop h;
    const double lambda = checked::div(30000, mhz);
    h.widthCm = lambda / 6;
    h.heightCm = lambda / 2;
    h.feedBarCm = lambda / 9;
    return h;
}
