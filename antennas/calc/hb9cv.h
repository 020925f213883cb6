#pragma once
// The HB9CV two-element phased beam: its elements, taps and feed capacitor.

struct Hb9cv {
    double wavelength = 0;
    double reflector = 0, radiator = 0, spacing = 0, feedPoint = 0; // metres
    double phasingPoint = 0; // metres, shown rounded to two decimals, trailing zeros dropped
    double capacitorPf = 0;  // whole picofarads, rounded down; below one as it shows
};

// The frequency must be above 0.
Hb9cv hb9cv(double mhz);
