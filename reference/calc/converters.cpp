#include "reference/calc/converters.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

std::optional<double> radiansFromDegrees(double degrees) {
    if (degrees < 0 || degrees > 180) return std::nullopt;
    // A thousandth of a degree is 0,000017 rad: two digits, not 0.
    return roundThroughReading((degrees * 3.14159) / 180, 4);
}

std::optional<double> degreesFromRadians(double radians) {
    if (radians < 0 || radians > 3.14159) return std::nullopt;
    // A ten-thousandth of a radian is 0,0057 degrees: two digits, not 0,006.
    return roundThroughReading((radians * 180) / 3.14159, 3);
}

Temperatures temperaturesFromCelsius(double celsius) {
    Temperatures t;
    t.fahrenheit = ((celsius * 9) / 5) + 32;
    t.reaumur = celsius * 0.8;
    // Nothing is colder than absolute zero.
    t.kelvin = static_cast<float>(checked::single(checked::nonNegative(celsius + 273)));
    return t;
}

double milsFromMillimetres(double millimetres) {
    return checked::finite(millimetres * 39.3700787);
}

double millimetresFromMils(double mils) {
    return mils * 0.0254;
}

// Both answers are shown to three decimals, or below them to their first two
// digits: a millimetre wave is still a wavelength.
double wavelengthOrFrequency(double x) {
    return roundThroughSize(checked::div(300, x), 3);
}

double skinDepthTenths(double megahertz) {
    return roundThroughSize(checked::div(0.68, checked::sqrt(megahertz)), 3);
}
