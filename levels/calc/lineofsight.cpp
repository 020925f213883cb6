#include "levels/calc/lineofsight.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>

LineOfSight lineOfSightRange(double metres) {
    if (const Verdict v = checkPositive({metres}); v != Verdict::Computed) return {v};
    if (metres > 5000) return {Verdict::TooLarge};
    // Whole kilometres from 10 up; a low antenna reaches less, which keeps
    // its first two digits instead of rounding to one.
    const double km = 4.124 * std::sqrt(metres);
    return {Verdict::Computed, static_cast<float>(roundThroughWhole(km, Whole::Int32))};
}

PathAttenuation pathAttenuation(double mhz, double km) {
    // Without a frequency there is no wavelength, without a distance no path.
    if (const Verdict v = checkPositive({mhz}); v != Verdict::Computed)
        return {v, PathAttenuation::Frequency};
    if (const Verdict v = checkPositive({km}); v != Verdict::Computed) return {v, PathAttenuation::Distance};
    PathAttenuation p;
    const double lambda = checked::div(300, mhz);
    p.metres = checked::finite(km * 1000);
    const double ln10 = std::log(10.0);
    // 1.099 stands for the logarithm of 4 pi. A path shorter than a fraction
    // of the wavelength would come out as a gain; a short one at a low
    // frequency loses less than a hundredth of a dB: its first two digits.
    p.db = checked::positive(
        roundThroughReading(20 * ((checked::log(p.metres) / ln10 + 1.099) - checked::log(lambda) / ln10), 2));
    return p;
}
