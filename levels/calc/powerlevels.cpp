#include "levels/calc/powerlevels.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <QString>
#include <cmath>

namespace {
double log10Of(double x) {
    return checked::log(x) / std::log(10.0);
}
double tenTo(double exponent) {
    return checked::pow(10.0, exponent);
}
} // namespace

// ---------------------------------------------------------------------------
// dBW, dBm and watts

PowerLevel convertPowerLevel(PowerInput input, double x) {
    PowerLevel r;
    if (input == PowerInput::Dbw) {
        if (x < -30 || x > 50) return {Verdict::OutOfRange};
        const double watts = tenTo(x / 10);
        // The milliwatts and the voltages go on from the watts as three
        // decimals show them; below 10 mW that is two digits, not one that
        // puts -29 dBW at 1 mW and its voltages a quarter low.
        const double shownWatts = roundThroughReading(watts, 3);
        r.value1 = x + 30;
        r.volts50 = std::sqrt(shownWatts * 50);
        r.volts75 = std::sqrt(shownWatts * 75);
        if (x >= 0) {
            r.powerUnit = PowerUnit::Watt;
            r.value2 = watts;
        } else {
            r.powerUnit = PowerUnit::MilliWatt;
            r.value2 = shownWatts * 1000;
        }
        return r;
    }
    if (input == PowerInput::Dbm) {
        if (x < -120 || x > 80) return {Verdict::OutOfRange};
        // The power follows the dBW as shown: a level a hair below 30 dBm is
        // a few thousandths of a dBW, not 0, and so is its power.
        const double dbw = roundThroughReading(x - 30, 2);
        r.value1 = x - 30;
        const double p = tenTo(dbw / 10);
        // The band of the level chooses the units of voltage and power.
        double voltScale, power;
        if (x < -90) {
            voltScale = tenTo(6), power = p * tenTo(15), r.voltUnit = VoltUnit::MicroVolt;
            r.powerUnit = PowerUnit::FemtoWatt;
        } else if (x < -60) {
            voltScale = tenTo(6), power = p * tenTo(12), r.voltUnit = VoltUnit::MicroVolt;
            r.powerUnit = PowerUnit::PicoWatt;
        } else if (x < -30) {
            voltScale = tenTo(3), power = p * tenTo(9), r.voltUnit = VoltUnit::MilliVolt;
            r.powerUnit = PowerUnit::NanoWatt;
        } else if (x < 0) {
            voltScale = 1, power = p * tenTo(6), r.voltUnit = VoltUnit::MilliVolt;
            r.powerUnit = PowerUnit::MicroWatt;
        } else if (x <= 13) {
            voltScale = tenTo(3), power = p * tenTo(3), r.voltUnit = VoltUnit::MilliVolt;
            r.powerUnit = PowerUnit::MilliWatt;
        } else if (x < 30) {
            voltScale = 1, power = p * tenTo(3), r.voltUnit = VoltUnit::Volt;
            r.powerUnit = PowerUnit::MilliWatt;
        } else {
            voltScale = 1, power = p, r.voltUnit = VoltUnit::Volt;
            r.powerUnit = PowerUnit::Watt;
        }
        // From -30 to 0 dBm the millivolts come from the power in microwatts.
        const double underRoot = (x >= -30 && x < 0) ? power : p;
        r.volts50 = std::sqrt(underRoot * 50) * voltScale;
        r.volts75 = std::sqrt(underRoot * 75) * voltScale;
        r.value2 = power;
        r.dbuv = x + 107;
        return r;
    }
    if (const Verdict v = checkPositive({x}); v != Verdict::Computed) return {v};
    if (x > 100000) return {Verdict::TooLarge};
    const double dbw = log10Of(x) * 10;
    r.value1 = dbw;
    // The dBm follow the dBW as shown, two digits near 1 W included.
    r.value2 = roundThroughReading(dbw, 2) + 30;
    r.volts50 = std::sqrt(x * 50);
    r.volts75 = std::sqrt(x * 75);
    return r;
}

// ---------------------------------------------------------------------------
// dB microvolt

MicrovoltLevel decibelMicrovolts(double microvolts) {
    if (microvolts < 0) return {Verdict::MissingData};
    // An empty field reads as 1 microvolt, 0 dB.
    if (microvolts == 0) microvolts = 1;
    // A hair from 1 microvolt is a few thousandths of a dB: its first two digits, not 0.
    return {Verdict::Computed, static_cast<float>(roundThroughReadingSingle(20 * log10Of(microvolts), 2))};
}

MicrovoltLevel microvoltsOfDecibels(double dbuv) {
    // A level below 1 microvolt is negative, and as real as one above: the
    // same 120 dB either way.
    if (std::abs(dbuv) > 120) return {Verdict::TooLarge};
    // Below the mask's hundredths, its first two digits, never 0.
    return {Verdict::Computed,
            checked::single(roundThroughReadingMask(tenTo(dbuv / 20), QStringLiteral("#,##0.##")))};
}

// ---------------------------------------------------------------------------
// Power, impedance, voltage and dBm

namespace {
struct UnitRow {
    double voltFactor; // applied to the square root of P times R
    VoltUnit voltUnit;
    double dbmDivisor; // the power over this is in milliwatt
};
// By PowerRange. The factors stand for the root of 1000 and its inverse, as rounded here.
const UnitRow powerUnits[8] = {
    {},
    {1, VoltUnit::Volt, 1.0 / 1000},
    {31.623, VoltUnit::MilliVolt, 1},
    {1, VoltUnit::MilliVolt, 1e3},
    {0.0316, VoltUnit::MilliVolt, 1e6},
    {31.623, VoltUnit::MicroVolt, 1e6},
    {1, VoltUnit::MicroVolt, 1e9},
    {0.0316, VoltUnit::MicroVolt, 1e12},
};
} // namespace

PowerAcrossImpedance powerAcrossImpedance(PowerRange range, double power, double ohms) {
    if (const Verdict v = checkPositive({power, ohms}); v != Verdict::Computed) return {v};
    const UnitRow &u = powerUnits[static_cast<int>(range)];
    PowerAcrossImpedance r;
    r.volts = checked::finite(checked::sqrt(power * ohms) * u.voltFactor);
    r.voltUnit = u.voltUnit;
    const double milliwatts = range == PowerRange::Watt ? power * 1000 : power / u.dbmDivisor;
    // A hair from 1 mW is a few hundredths of a dBm: its first two digits, not 0.
    r.dbm = roundThroughReading(10 * log10Of(milliwatts), 1);
    return r;
}
