#pragma once
// The coaxial cables of the RG series and four low-loss cables, held once:
// the cable catalogue window lists them and nothing computes with them.
#include <QString>
#include <array>
#include <span>

// One cable: its list entry and the eight texts shown for it, exactly as
// published (decimal comma, "ignota" for an unknown value, " ?" after a
// doubtful velocity factor). They are texts, never read back as numbers.
struct CoaxCable {
    const char *name;
    // Impedance (ohm), capacitance (pF/m), outer diameter (mm), loss at 100 and
    // at 400 MHz (dB/100 m), maximum voltage (kV), maximum power at 100 MHz (W),
    // velocity factor.
    std::array<const char *, 8> values;
};

std::span<const CoaxCable> coaxCables();
// The first cable whose name is exactly `name`, or nullptr.
const CoaxCable *findCoaxCable(const QString &name);
