#pragma once
// The bridged-T attenuator between equal impedances.
#include "common/calc/verdict.h"

struct BridgedT {
    // MissingData: impedance or attenuation 0 or below; TooSmall: an
    // attenuation so small that the ratio rounds to 1, which has no shunt arm.
    Verdict verdict = Verdict::Computed;
    float k = 0;   // voltage ratio of the attenuation
    double r1 = 0; // each series arm: the line impedance itself
    double r2 = 0; // shunt arm
    double r3 = 0; // bridging arm
};
BridgedT bridgedT(double ohms, double lossDb);
