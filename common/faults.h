#pragma once
// Arithmetic that cannot complete (division by zero, logarithm of zero, a
// non-finite result, an integer out of range) raises ArithmeticFault; every
// handler runs guarded (Form::guarded) so the fault becomes one clear message
// and the labels are put back as they were.
#include <stdexcept>

struct ArithmeticFault : std::runtime_error {
    ArithmeticFault() : std::runtime_error("arithmetic fault") {}
};

namespace checked {
// The value itself, or a fault when it is NaN or infinite.
double finite(double v);
double div(double a, double b);
double log(double x);
double log10(double x);
double sqrt(double x);
double pow(double base, double exponent);
} // namespace checked
