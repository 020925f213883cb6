#pragma once
// The single-field converters' arithmetic: degrees and radians, temperature
// scales, millimetres and mils, frequency and wavelength, and the skin depth.
#include <optional>

// Degrees from 0 to 180 to radians (four decimals, or two digits below them;
// pi as 3.14159); none outside.
std::optional<double> radiansFromDegrees(double degrees);
// Radians from 0 to 3.14159 to degrees (three decimals, or two digits below
// them); none outside.
std::optional<double> degreesFromRadians(double radians);

struct Temperatures {
    double fahrenheit = 0, reaumur = 0; // before their mask
    float kelvin = 0;                   // 273 added, held in single precision
};
// Below absolute zero (-273 degrees here) a fault.
Temperatures temperaturesFromCelsius(double celsius);

// A thousandth of an inch is a mil; a fault when the mils are too many to hold.
double milsFromMillimetres(double millimetres);
double millimetresFromMils(double mils);

// 300 / x in three decimals, or below them its first two digits: metres from
// MHz and MHz from metres alike; a fault when too small for the rule.
double wavelengthOrFrequency(double x);
// Depth of the radio-frequency current in tenths of a millimetre, three
// decimals or below them two digits; a fault when too small for the rule.
double skinDepthTenths(double megahertz);
