#include "levels/calc/readings.h"

#include "common/calc/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// The decimal place of the first significant digit of a value below 1 (1 for
// tenths), as its 15-digit form writes it; 0 for 0, for a value of 1 or more
// and for what is not a number.
int firstDecimalPlaceOfReading(double value) {
    if (!std::isfinite(value) || value == 0) return 0;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    return exp10 < 0 ? -exp10 : 0;
}

// Deeper than the kit's rule reaches from `decimals`: the decimals from which
// it shows the same two digits (its first digit one place below the last).
bool beyondReach(int first, int decimals) {
    return first > decimals + SmallValueReach;
}
} // namespace

QString formatReadingAnyDepth(double value, int decimals) {
    const int first = firstDecimalPlaceOfReading(value);
    return formatReading(value, beyondReach(first, decimals) ? first - 1 : decimals);
}

QString formatReadingPlainAnyDepth(double value, int decimals) {
    const int first = firstDecimalPlaceOfReading(value);
    return formatReadingPlain(value, beyondReach(first, decimals) ? first - 1 : decimals);
}

QString formatReadingMaskAnyDepth(double value, const QString &mask) {
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    if (point < 0) return formatReadingMask(value, mask);
    qsizetype end = point + 1;
    while (end < mask.size() && (mask[end] == u'#' || mask[end] == u'0'))
        ++end;
    const int decimals = int(end - point - 1);
    const int first = firstDecimalPlaceOfReading(value);
    if (decimals == 0 || !beyondReach(first, decimals)) return formatReadingMask(value, mask);
    // The same mask with decimals enough, optional or required as the mask's own.
    return formatReadingMask(value,
                             mask.left(point + 1) + QString(first - 1, mask[point + 1]) + mask.mid(end));
}
