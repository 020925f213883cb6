#pragma once
// Resistive T and pi attenuators that also match an input impedance to an
// equal or lower output impedance, unbalanced and balanced.
#include "common/calc/verdict.h"

// MissingData: a value of 0 or below; Inverted: the input impedance below the
// output impedance; TooSmall: less attenuation than the impedance ratio imposes.
struct TPiPad {
    Verdict verdict = Verdict::Computed;
    double minimumLossDb = 0; // rounded to hundredths
    // T: input series arm, output series arm, shunt arm; balanced: series halves.
    double r1T = 0, r2T = 0, r3T = 0;
    // Pi: input shunt arm, output shunt arm, series arm; balanced: series half.
    double r1P = 0, r2P = 0;
    float r3P = 0;
};
// The least loss of a resistive pad between two impedances, in dB.
double minimumPadLoss(double inputOhms, double outputOhms);
TPiPad tPiPad(double inputOhms, double outputOhms, double lossDb, bool balanced);
