#pragma once
// Wavelength, frequency, pulsation and period of an alternating quantity.

enum class AcKnown { Wavelength, Frequency, Pulsation, Period };

// Metres, kilohertz, radians per second and milliseconds, unrounded.
struct AcQuantities {
    double wavelength = 0, frequency = 0, pulsation = 0, period = 0;
};
// x is the known quantity, positive; the other three follow with the
// window's own constants, which differ between the directions.
AcQuantities alternatingCurrent(AcKnown known, double x);
