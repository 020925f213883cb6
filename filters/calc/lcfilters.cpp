#include "filters/calc/lcfilters.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"

#include <cmath>
#include <complex>
#include <numbers>

ConstantKCell constantKCell(bool lowPass, CellSection section, double f, double z) {
    // A negative value stops without a word, however many there are.
    const Verdict check = checkPositive({f, z}, Verdict::Silent);
    if (check != Verdict::Computed) return {check};
    const bool pi = section == CellSection::Pi;
    const double kL = lowPass ? (pi ? 0.318 : 0.159) : (pi ? 0.159 : 0.0796);
    const double kC = lowPass ? (pi ? 159000 : 318000) : (pi ? 79600 : 159000);
    const double l = checked::div(checked::finite(kL * z), f);
    const double c = checked::div(kC, checked::finite(z * f));
    // One decimal in either window, or the first three digits of a value
    // below ten: a part's value is built from what is shown.
    const double rounded = roundThroughPart(c, 1);
    // The capacitance is held in single precision.
    return {Verdict::Computed, l, checked::single(rounded)};
}

namespace {
// A two-port's chain matrix, the cells cascaded by multiplying them.
struct Chain {
    std::complex<double> a{1}, b{0}, c{0}, d{1};
    Chain then(const Chain &n) const {
        return {a * n.a + b * n.c, a * n.b + b * n.d, c * n.a + d * n.c, c * n.b + d * n.d};
    }
};
Chain seriesImpedance(std::complex<double> z) {
    return {1, z, 0, 1};
}
Chain shuntAdmittance(std::complex<double> y) {
    return {1, 0, y, 1};
}

// A constant-k cell as its window draws it: a pi with its two shunt parts
// alike, a T with its two series parts alike.
Chain cellChain(bool lowPass, const CellShown &cell, double hz) {
    const double w = 2 * std::numbers::pi * hz;
    const std::complex<double> j(0, 1);
    const std::complex<double> coil = j * w * cell.microhenries * 1e-6;
    const std::complex<double> capacitor = 1.0 / (j * w * cell.picofarads * 1e-12);
    // The series part and the shunt part, by what the cell lets through.
    const std::complex<double> series = lowPass ? coil : capacitor, shunt = lowPass ? capacitor : coil;
    if (cell.section == CellSection::Pi)
        return shuntAdmittance(1.0 / shunt).then(seriesImpedance(series)).then(shuntAdmittance(1.0 / shunt));
    return seriesImpedance(series).then(shuntAdmittance(1.0 / shunt)).then(seriesImpedance(series));
}
} // namespace

double cellCascadeLossDb(const CellShown &highPass, const CellShown &lowPass, double ohms, double megahertz) {
    const double hz = megahertz * 1e6;
    const Chain n = cellChain(false, highPass, hz).then(cellChain(true, lowPass, hz));
    // Transducer loss between equal terminations.
    const double through = std::abs(n.a + n.b / ohms + n.c * ohms + n.d) / 2;
    return checked::finite(20 * std::log10(through));
}

bool cellsMissTheBand(const CellShown &highPass, const CellShown &lowPass, double ohms) {
    const double halfPower = 10 * std::log10(2.0);
    for (const double edge : {highPass.megahertz, lowPass.megahertz})
        if (std::abs(cellCascadeLossDb(highPass, lowPass, ohms, edge) - halfPower) > 0.5) return true;
    return false;
}
