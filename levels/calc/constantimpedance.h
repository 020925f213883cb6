#pragma once
// A step attenuator of four cells between equal impedances, each cell given
// as a T and as a pi network.
#include "common/calc/verdict.h"

#include <array>

struct AttenuatorCell {
    double seriesT = 0, shuntT = 0;   // T: each series arm, the shunt arm
    double shuntPi = 0, seriesPi = 0; // pi: each shunt arm, the series arm
};
// A cell of the given attenuation in dB. Raises ArithmeticFault for an
// attenuation too small to leave a ratio above 1.
AttenuatorCell attenuatorCell(double ohms, double lossDb);

// The attenuator as a whole; each cell is then attenuatorCell of its own
// attenuation, so that a cell no resistor can make is told apart.
struct StepAttenuator {
    Verdict verdict = Verdict::Computed; // MissingData: the impedance or a cell's attenuation 0 or below
    double totalDb = 0;
};
StepAttenuator stepAttenuator(double ohms, const std::array<double, 4> &lossesDb);
