#include "filters/calc/bandpass.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>
#include <numbers>

ThreePoleBandPass threePoleBandPass(double z, double f1, double f2) {
    // A negative value stops without a word, however many there are.
    const Verdict check = checkPositive({z, f1, f2}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    // Swapped or equal edges would give negative elements or divide by zero.
    if (f1 >= f2) return {Verdict::Inverted};

    // The resonators tune to the geometric mean of the edges, the centre the
    // window shows, and the Q is that centre over the bandwidth: the mean of
    // the edges would give a Q the figures beside it disagree with (0,611
    // for 1 to 10 MHz, whose centre 3,162 over 9 MHz is 0,351).
    const double fc = checked::finite(std::sqrt(checked::finite(f1 * f2)));
    const double bw = checked::finite(f2 - f1);
    const double q = roundThroughReading(checked::div(fc, bw), 3);
    const double partsQ = checked::finite(10 * checked::div(fc, bw));
    const double mega = std::pow(10.0, 6);
    // pi itself, not 3.14, whose 0,05 % moves a narrow band off its edges.
    const double l1 = checked::div(z, std::numbers::pi * bw);
    const double c1 = checked::div(bw * mega, checked::finite(4 * std::numbers::pi * z * f1 * f2));
    const double l2 = checked::div(checked::finite(z * bw), checked::finite(4 * std::numbers::pi * f1 * f2));
    const double c2 = checked::div(mega, checked::finite(std::numbers::pi * z * bw));
    return {.centre = fc,
            .bandwidth = bw,
            .q = q,
            .excessiveQ = q > 10,
            .partsQ = partsQ,
            .l1 = l1,
            .c1 = c1,
            .l2 = l2,
            .c2 = c2};
}
