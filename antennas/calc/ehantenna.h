#pragma once
// The EH antenna, standard and STAR versions: two cylinders and their
// tuning and matching networks, a theoretical design.
#include "common/calc/verdict.h"

// --- Standard version: two L/C networks from 2368 ohm to 50 ohm ---

struct EhStandard {
    Verdict verdict = Verdict::Computed;
    double cylinderCm = 0, coilMm = 0, coilDiameterMm = 0;
    double xl = 0, xc = 0;
    double l1 = 0, c1 = 0, l2 = 0, c2 = 0; // microhenries, picofarads
    double q = 0;                          // either network's loaded Q
    double phaseDegrees = 0, impedance = 0, current = 0, coilVolts = 0, capacitorVolts = 0;
    // XC above XL makes the network capacitive: the current leads the voltage.
    bool currentLeads = false;
    double turns1 = 0;
    float turns2 = 0; // rounded through the mask "#0.#", single precision
};

// MHz, tube diameter in cm, coil length in cm. Any input of 0 or below is
// missing data; a coil of fewer than one turn raises ArithmeticFault.
EhStandard ehStandard(double mhz, double tubeCm, double coilCm);

// --- STAR version: cylinders tuned by a tuning coil, phasing coil ---

struct EhStar {
    Verdict verdict = Verdict::Computed;
    double cylinderPf = 0, reactance = 0, bandwidthKhz = 0, q = 0, radiation = 0;
    double cylinderCm = 0, strayPf = 0, totalPf = 0;
    double diameterCm = 0; // as the window holds it, to a tenth of a millimetre, in centimetres
    double microhenries = 0, turns = 0, wireM = 0, lossOhm = 0;
    double coilLengthMm = 0;
    double efficiency = 0; // rounded to two decimals as shown, or to two digits below them
    double decibels = 0;
    double phasingTurns = 0; // shown rounded to one decimal, trailing zeros dropped
    double phasingWireCm = 0;
};

// MHz, cylinder diameter in mm, length-to-diameter ratio, wire diameter,
// pitch and coil diameter in mm. Any input of 0 or below is missing data, a
// pitch smaller than the wire is Inverted; a wire as thick as the cylinders
// or more has no stray capacitance, and a coil of fewer than one turn cannot
// be wound: both raise ArithmeticFault.
EhStar ehStar(double mhz, double diameterMm, double ratio, double wireMm, double pitchMm, double coilMm);
