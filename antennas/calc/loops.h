#pragma once
// One-wavelength wire loops: the delta loop, the rectangular loop and the
// Japanese HEN loop.

struct DeltaLoop {
    double perimeterM = 0, sideM = 0, feedFromApexM = 0, sectionM = 0;
};
DeltaLoop deltaLoop(double mhz); // the frequency must be above 0

struct RectangularLoop {
    double perimeterM = 0, shortSideM = 0, longSideM = 0, sectionM = 0;
};
RectangularLoop rectangularLoop(double mhz, double velocityFactor); // the frequency must be above 0

struct HenLoop {
    double widthCm = 0, heightCm = 0;
    double feedBarCm = 0; // shown rounded to one decimal, trailing zeros dropped
};
HenLoop henLoop(double mhz); // the frequency must be above 0
