/*
 * Turns one known quantity of an alternating signal into the other three, each direction passing
 * through the frequency in kilohertz; quotients go through checked::div and products through
 * checked::finite.
 */
#include "levels/calc/alternatingcurrent.h"

#include "common/calc/faults.h"

AcQuantities alternatingCurrent(AcKnown known, double x) {
    using checked::div;
    using checked::finite;
    AcQuantities q;
    switch (known) {
    case AcKnown::Wavelength:
        q.wavelength = x;
        // 300000 over kilohertz gives metres: 1000 kHz is 300 m, and its period 1/1000 = 0.001 ms.
        q.frequency = div(300000, x);
        q.pulsation = finite((q.frequency * 6.2832) * 1000);
        q.period = div(1, q.frequency);
        break;
    case AcKnown::Frequency:
        q.frequency = x;
        q.wavelength = div(300000, x);
        q.pulsation = finite((x * 6.2832) * 1000);
        q.period = div(1, x);
        break;
    case AcKnown::Pulsation:
        q.pulsation = x;
        q.frequency = x / 6283.2;
        q.wavelength = div(300000, q.frequency);
        q.period = div(1, q.frequency);
        break;
    case AcKnown::Period:
        // The whole number 6283 here, not the 6283.2 of the other directions.
        q.period = x;
        q.pulsation = div(6283, x);
        q.frequency = q.pulsation / 6283;
        q.wavelength = div(300000, q.frequency);
        break;
    }
    return q;
}
