#include "coils/calc/ferrite.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

FerriteTransformer ferriteRodTransformer(double mhz, double inputOhms, double outputOhms) {
    FerriteTransformer t;
    const double f = mhz, zi = inputOhms, zo = outputOhms;
    if (checkPositive({f, zi, zo}) != Verdict::Computed) return {Verdict::MissingData};
    // Below 0.1 MHz, at 0.1 itself and from 3 MHz up (a frequency typed in kHz)
    // the rod is outside its range alike.
    if (!(f > 0.1 && f < 3)) return {Verdict::OutOfRange};
    // The input winding's reactance is five times the input impedance (2 pi as 6.28).
    t.inductance = checked::div(5 * zi, 6.28 * f);
    const double in100 = 100 * checked::sqrt(t.inductance / 100);
    const double in250 = 100 * checked::sqrt(t.inductance / 250);
    t.ratio = checked::sqrt(checked::div(zi, zo));
    t.input100 = floorInt(in100);
    t.input250 = floorInt(in250);
    t.output100 = floorInt(checked::div(in100, t.ratio));
    t.output250 = floorInt(checked::div(in250, t.ratio));
    return t;
}
