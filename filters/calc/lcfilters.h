#pragma once
// Constant-k LC filter cells, low-pass and high-pass, as a pi or a T section.
#include "common/calc/verdict.h"

enum class CellSection { Pi, T };

// The two elements of a cell: the capacitance is rounded as the window shows
// it, three significant digits at least, and held in single precision.
struct ConstantKCell {
    Verdict verdict = Verdict::Computed;
    double microhenries = 0;
    float picofarads = 0;
};

// Cut-off frequency in MHz and impedance in ohms.
ConstantKCell constantKCell(bool lowPass, CellSection section, double megahertz, double ohms);

// A cell as its window shows it: the section, the cut-off typed and the two
// values shown, in MHz, microhenry and picofarad.
struct CellShown {
    CellSection section = CellSection::Pi;
    double megahertz = 0, microhenries = 0, picofarads = 0;
};

// The loss in dB, between `ohms` at both ends, of the high-pass cell followed
// by the low-pass cell, built from their values shown, at `megahertz`.
double cellCascadeLossDb(const CellShown &highPass, const CellShown &lowPass, double ohms, double megahertz);

// Whether the two cells in cascade miss a band edge typed, the high-pass
// cut-off or the low-pass one, by more than half a decibel off half power:
// close together, each cell loads the other and the band is not the one
// asked for.
bool cellsMissTheBand(const CellShown &highPass, const CellShown &lowPass, double ohms);
