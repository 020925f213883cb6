#pragma once
// Arithmetic that cannot complete (division by zero, logarithm of zero, a
// non-finite result, an integer out of range) raises ArithmeticFault; every
// handler runs guarded (Form::guarded) so the fault becomes one clear message
// and the labels are put back as they were.
#include <QString>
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
// x times x, or a fault when that is beyond a double.
double square(double x);
double pow(double base, double exponent);

// A result that can only be positive (a length, an inductance, a capacitance,
// a resistance, an impedance, a loss): itself, or a fault when it comes out
// zero, negative or not finite, however valid the inputs looked.
double positive(double v);
// The same where zero is a possible result.
double nonNegative(double v);
// A size, count or component value as the window writes it: the text itself,
// or a fault when it shows no digit other than 0 ("0 cm.", "µH 0,00", "0
// SPIRE"). Such a value comes from a slip (kHz typed for MHz, metres for
// centimetres) or absurd input, never from a real design.
QString shownPositive(const QString &text);

// A value held in single precision: beyond its range (or not a number) it has
// no value to hold, which is a fault rather than a silent infinity.
float single(double v);
} // namespace checked
