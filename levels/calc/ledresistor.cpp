#include "levels/calc/ledresistor.h"

#include "common/calc/numbers.h"

#include <cmath>

namespace {
constexpr double maximumSupply = 100000;
constexpr double ledCurrent = 0.01; // amperes
} // namespace

float ledVoltage(LedColour colour) {
    switch (colour) {
    case LedColour::Red:
        return 1.8f;
    case LedColour::Yellow:
        return 1.9f;
    case LedColour::Green:
    case LedColour::Orange:
        return 2.0f;
    case LedColour::Blue:
    case LedColour::White:
        return 3.0f;
    }
    return 0;
}

LedResistorResult ledResistor(double supply, float ledVolts) {
    if (supply > maximumSupply) supply = maximumSupply;
    // Below the LED's own voltage the formula would ask for a negative resistor.
    if (supply < ledVolts) return {Verdict::TooSmall, supply};
    // The LED's voltage is held in single precision; the drop is taken from
    // the decimal it stands for, so that a supply equal to it leaves exactly
    // no drop rather than a few millionths of an ohm.
    const double led = std::round(double(ledVolts) * 1000) / 1000;
    const double ohms = (supply - led) / ledCurrent;
    // A supply a few millivolts above the LED asks for less than the mask's
    // last decimal: it keeps its first two digits. Equal voltages leave none.
    const double shown = ohms > 0 ? roundThroughSize(ohms, LedOhmsDecimals) : 0;
    return {Verdict::Computed, supply, static_cast<float>(shown)};
}
