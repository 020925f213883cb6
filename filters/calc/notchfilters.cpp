#include "filters/calc/notchfilters.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>
#include <numbers>

ConstantKNotch constantKNotch(NotchBand band, double r, double f1, double f2) {
    const bool audio = band == NotchBand::Audio;
    if (!audio) {
        f1 /= 1000; // kHz to MHz
        f2 /= 1000;
    }
    const Verdict check = checkPositive({r, f1, f2});
    if (check != Verdict::Computed) return {check};
    if (f1 >= f2) return {Verdict::Inverted};

    // pi itself, not 3.14: a notch a few hundred times narrower than its
    // frequency moves by a tenth of its band on that 0,05 %.
    // Microhenry, pF and MHz for the intermediate band; Hz, mH and microfarad
    // for audio, where the powers of ten bring the results to those units.
    const double b = checked::finite(f2 - f1);
    const double mega = std::pow(10.0, 6);
    const double l1Scale = audio ? mega : 1, l2Scale = audio ? std::pow(10.0, 3) : 1;
    const double c2Scale = audio ? std::pow(10.0, 12) : mega;
    const double l1 =
        checked::div(checked::finite(l1Scale * (r * b)), checked::finite(std::numbers::pi * f1 * f2));
    const double l2 = checked::div(l2Scale * r, checked::finite(4 * std::numbers::pi * b));
    const double c1 = checked::div(mega, checked::finite(4 * std::numbers::pi * r * b));
    const double c2 =
        checked::div(checked::finite(c2Scale * b), checked::finite(std::numbers::pi * r * f1 * f2));

    const double q = checked::div(std::sqrt(checked::finite(f1 * f2)), b);
    return {.l1 = l1, .l2 = l2, .c1 = c1, .c2 = c2, .q = q};
}
