/*
 * Clamps the frequency to the table's range, takes the capacitor from the table and sizes the
 * resistor so the RC corner falls at that frequency.
 */
#include "filters/calc/audiofilters.h"

double audioFilterCapacitor(double f) {
    if (f >= 50000) return 660;
    if (f >= 10000) return 800;
    if (f >= 5000) return 1500;
    if (f >= 1000) return 4700;
    if (f >= 500) return 15000;
    if (f >= 100) return 56000;
    return 220000;
}

AudioFilterDesign audioFilter(double hertz) {
    AudioFilterDesign d;
    d.hertz = hertz;
    if (hertz > 100000) {
        d.hertz = 100000;
        d.clamped = true;
    } else if (hertz < 10) {
        d.hertz = 10;
        d.clamped = true;
    }
    d.nanofarads = audioFilterCapacitor(d.hertz) / 1000;
    // For 1 kHz the table gives 4700 pF, which is 4.7 nF, and the resistor is 10^6 / (6.28 · 1000
    // · 4.7) ≈ 33.9 kilohms.
    d.kilohms = 1000000 / (6.28 * d.hertz * d.nanofarads);
    return d;
}
