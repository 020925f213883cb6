#include "levels/calc/ledresistor.h"

#include "common/calc/numbers.h"

#include <QString>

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
    const double ohms = roundThroughMask((supply - ledVolts) / ledCurrent, QStringLiteral("#0.##"));
    return {Verdict::Computed, supply, static_cast<float>(ohms)};
}
