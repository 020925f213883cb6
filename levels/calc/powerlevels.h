#pragma once
// Power levels: dBW, dBm and watts with the voltages they develop; dB
// microvolt; a power in one of seven units across an impedance.
#include "common/calc/verdict.h"

// --- dBW, dBm and watts ---

// What the converter is given, in the order of its options.
enum class PowerInput { Dbw, Dbm, Watts };
enum class PowerUnit { Watt, MilliWatt, MicroWatt, NanoWatt, PicoWatt, FemtoWatt };
enum class VoltUnit { Volt, MilliVolt, MicroVolt };

// One conversion of the power-level converter. MissingData: watts of 0 or
// below; OutOfRange: a level outside the input's bounds; TooLarge: more than
// 100000 watts. The window shows nothing for them.
struct PowerLevel {
    Verdict verdict = Verdict::Computed;
    double value1 = 0; // dBm from dBW; dBW from dBm or watts
    double value2 = 0; // the power in powerUnit from dBW or dBm; dBm from watts
    PowerUnit powerUnit = PowerUnit::Watt;
    double volts50 = 0, volts75 = 0; // in voltUnit, on 50 and 75 ohm
    VoltUnit voltUnit = VoltUnit::Volt;
    double dbuv = 0; // level in dB microvolt on 50 ohm, from dBm only
};
PowerLevel convertPowerLevel(PowerInput input, double x);

// --- dB microvolt ---

struct MicrovoltLevel {
    Verdict verdict = Verdict::Computed;
    float value = 0; // dB microvolt or microvolt, rounded as shown
};
// Microvolts into dB microvolt: zero (an empty field) is taken as 1
// microvolt; a negative voltage is MissingData.
MicrovoltLevel decibelMicrovolts(double microvolts);
// dB microvolt (0 to 120) into microvolts: OutOfRange below 0, TooLarge above 120.
MicrovoltLevel microvoltsOfDecibels(double dbuv);

// --- Power, impedance, voltage and dBm ---

struct PowerAcrossImpedance {
    Verdict verdict = Verdict::Computed; // MissingData: power or impedance 0 or below
    double volts = 0;                    // RMS, in voltUnit
    VoltUnit voltUnit = VoltUnit::Volt;
    double dbm = 0; // rounded to one decimal, as shown; below it its first two digits
};
// The unit of the power, watt to femtowatt in the order of the window's
// options; nanowatts give their voltage in millivolts or in microvolts.
enum class PowerRange {
    Watt = 1,
    MilliWatt,
    MicroWatt,
    NanoWattInMillivolts,
    NanoWattInMicrovolts,
    PicoWatt,
    FemtoWatt
};
PowerAcrossImpedance powerAcrossImpedance(PowerRange range, double power, double ohms);
