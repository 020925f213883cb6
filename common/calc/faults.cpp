/*
 * Checked arithmetic: each function returns its result or throws ArithmeticFault when the input is
 * outside the operation's domain or the result is NaN or infinite, so callers need only one catch.
 */
#include "common/calc/faults.h"

#include <cmath>
#include <limits>

namespace checked {

double finite(double v) {
    if (!std::isfinite(v)) throw ArithmeticFault();
    return v;
}

double div(double a, double b) {
    if (b == 0.0) throw ArithmeticFault();
    return finite(a / b);
}

double log(double x) {
    // Written as a negated comparison so that a NaN input, for which every comparison is false,
    // also faults.
    if (!(x > 0.0)) throw ArithmeticFault();
    return finite(std::log(x));
}

double log10(double x) {
    if (!(x > 0.0)) throw ArithmeticFault();
    return finite(std::log10(x));
}

double sqrt(double x) {
    if (!(x >= 0.0)) throw ArithmeticFault();
    return finite(std::sqrt(x));
}
double square(double x) {
    return finite(x * x);
}

double pow(double base, double exponent) {
    return finite(std::pow(base, exponent));
}

double positive(double v) {
    if (!(v > 0.0)) throw ArithmeticFault();
    return finite(v);
}

double nonNegative(double v) {
    if (!(v >= 0.0)) throw ArithmeticFault();
    return finite(v);
}

QString shownPositive(const QString &text) {
    // Any nonzero digit passes: "0,05" passes, "0,00" faults.
    for (const QChar c : text)
        if (c.isDigit() && c != QLatin1Char('0')) return text;
    throw ArithmeticFault();
}

float single(double v) {
    // A NaN fails the comparison as well, so it faults here.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw ArithmeticFault();
    return static_cast<float>(v);
}

} // namespace checked
