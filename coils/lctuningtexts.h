#pragma once
// What the LC tuning windows write beside their three rows.
#include "coils/calc/lctuning.h"

#include <QString>
#include <array>

struct TuningRowTexts {
    QString prompt, unit;
};

// The two known quantities in the order they are typed, then the one sought.
std::array<TuningRowTexts, 3> tuningRowTexts(TuningMode sought);
