#pragma once
// Constant-k LC filter cells, low-pass and high-pass, as a pi or a T section.
#include "common/calc/verdict.h"

enum class CellSection { Pi, T };

// The two elements of a cell: the capacitance is rounded as the window shows
// it and held in single precision.
struct ConstantKCell {
    Verdict verdict = Verdict::Computed;
    double microhenries = 0;
    float picofarads = 0;
};

// Cut-off frequency in MHz and impedance in ohms.
ConstantKCell constantKCell(bool lowPass, CellSection section, double megahertz, double ohms);
