#include "coils/calc/multilayer.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/turns.h"

#include <algorithm>

namespace {

// The empirical multilayer formula's denominator, summed in this order.
double wheelerSum(double meanRadius, double width, double thickness) {
    return checked::finite((9 * width + 10 * thickness) + 6 * meanRadius);
}

// The turns a layer that a given wire makes on the bobbin: a wire wider than
// the bobbin gives a fraction of a turn a layer, and no coil. An exact fit
// worked out in floating point may land a hair below one, and still fits.
void requireAtLeastOne(double count) {
    if (count < 1 - 1e-9) throw ArithmeticFault();
}

} // namespace

CircularCoilResult multilayerCircularCoil(double x, double outerMm, double innerMm, double widthMm,
                                          CircularCoilUnknown unknown) {
    CircularCoilResult res;
    res.outerCm = outerMm / 10;
    res.innerCm = innerMm / 10;
    res.widthCm = widthMm / 10;
    const double R = res.outerCm, r = res.innerCm, b = res.widthCm;
    if (checkPositive({r, x, R, b}) != Verdict::Computed) return {Verdict::MissingData};
    // Equal radii leave no room for the wire, a smaller outer one is a typing slip.
    if (R <= r) return {Verdict::Inverted};
    const double a = (r + R) / 2;
    const double c = R - r;
    res.meanRadius = a;
    res.thickness = c;
    const double sum = wheelerSum(a, b, c);
    double turns = x;
    if (unknown == CircularCoilUnknown::Turns) {
        const double found = checked::sqrt(checked::div(x * sum, 0.315 * (a * a)));
        if (fewerThanOneTurn(found)) return {Verdict::TooSmall};
        // What the user reads is what the rest of the design goes on with.
        turns = roundThroughText(found, 1);
    } else {
        if (fewerThanOneTurn(x)) return {Verdict::TooSmall};
        res.microhenry = roundThroughPart(checked::div(0.315 * (x * x) * (a * a), sum), 2);
    }
    res.turns = turns;
    res.wireCm = roundThroughSize(checked::finite(6.28 * a * turns), 0);
    // Each turn takes a square cell of the winding section.
    res.sectionPerTurn = checked::div(c * b, turns);
    res.wireDiameterCm = checked::sqrt(res.sectionPerTurn);
    if (res.wireDiameterCm > c) {
        // Fewer turns than one layer holds: a cell would be thicker than the
        // winding. They lie side by side in one partly filled layer, of wire
        // as thick as the winding.
        res.wireDiameterCm = c;
        res.sectionPerTurn = c * c;
        res.turnsPerLayer = checked::div(b, c);
        res.layers = 1;
    } else if (res.wireDiameterCm > b) {
        // A bobbin narrower than a cell: one turn a layer, of wire as wide as
        // the bobbin, the turns stacked in a partly filled winding.
        res.wireDiameterCm = b;
        res.sectionPerTurn = b * b;
        res.turnsPerLayer = 1;
        res.layers = turns;
    } else {
        res.turnsPerLayer = checked::div(b, res.wireDiameterCm);
        res.layers = checked::div(turns, res.turnsPerLayer);
    }
    const double mm = res.wireDiameterCm * 10;
    // 0.0229 ohm for a metre of wire 1 mm thick.
    res.ohms = checked::div((res.wireCm / 100) * 0.0229, mm * mm);
    return res;
}

InductanceInUnit multilayerInductanceInUnit(double microhenry) {
    if (microhenry <= 1000) return {InductanceUnit::Microhenry, microhenry};
    return {InductanceUnit::Millihenry, microhenry / 1000};
}

WireCoilResult multilayerCoilFromWire(double wireMm, double innerMm, double widthMm, double turns) {
    WireCoilResult res;
    res.wireCm = wireMm / 10;
    res.innerCm = innerMm / 10;
    res.widthCm = widthMm / 10;
    res.turns = turns;
    const double w = res.wireCm, r = res.innerCm, b = res.widthCm, N = turns;
    if (checkPositive({w, r, b, N}) != Verdict::Computed) return {Verdict::MissingData};
    if (fewerThanOneTurn(N)) return {Verdict::TooSmall};
    res.turnsPerLayer = checked::div(b, w);
    // A wire wider than the bobbin.
    requireAtLeastOne(res.turnsPerLayer);
    // Fewer turns than a layer holds are one partly filled layer, one wire
    // thick: the same coil as the circular-bobbin window's.
    res.layers = std::max(checked::div(N, res.turnsPerLayer), 1.0);
    res.thickness = checked::finite(res.layers * w);
    res.outerCm = checked::finite(res.thickness + r);
    res.meanRadius = (res.outerCm + r) / 2;
    const double a = res.meanRadius;
    res.wireMetres = roundThroughSize(checked::finite((6.28 * a / 100) * N), regionalDefaultDecimals());
    res.microhenry =
        roundThroughPart(checked::div(0.315 * (N * N) * (a * a), wheelerSum(a, b, res.thickness)), 2);
    // 0.018 ohm for a metre of wire of one square millimetre; the section is in cm^2.
    res.wireSection = (w / 2) * (w / 2) * 3.14159;
    res.ohms = checked::finite(checked::div(0.018, res.wireSection) * res.wireMetres / 100);
    return res;
}

RectangularCoilResult rectangularMultilayerCoil(double turns, double heightMm, double widthMm,
                                                double thicknessMm, double lengthMm) {
    RectangularCoilResult res;
    const double N = turns;
    double d = heightMm, y = widthMm, b = thicknessMm, L = lengthMm;
    // Without turns, thickness or winding width there is no wire to size. The
    // former may be left empty (a winding on a flat strip), but not negative.
    if (checkPositive({N, L, b}) != Verdict::Computed || d < 0 || y < 0) return {Verdict::MissingData};
    if (fewerThanOneTurn(N)) return {Verdict::TooSmall};
    res.sectionPerTurn = checked::div(0.95 * (L * b), N);
    res.wireDiameterMm = checked::sqrt(res.sectionPerTurn);
    res.turnsPerLayer = checked::div(0.95 * L, res.wireDiameterMm);
    res.layers = checked::div(N, res.turnsPerLayer);
    // A square cell of each turn fills the winding; where it would be thicker
    // than the winding, the turns lie in one partly filled layer of wire as
    // thick as the winding; where it would be wider, one turn a layer of wire
    // as wide as the winding allows. Either way the turns fit.
    if (res.layers < 1) {
        res.wireDiameterMm = b;
        res.sectionPerTurn = b * b;
        res.turnsPerLayer = checked::div(0.95 * L, b);
        res.layers = 1;
    } else if (res.turnsPerLayer < 1) {
        res.wireDiameterMm = 0.95 * L;
        res.sectionPerTurn = res.wireDiameterMm * res.wireDiameterMm;
        res.turnsPerLayer = 1;
        res.layers = N;
    }
    res.wireSection = (res.wireDiameterMm / 2) * (res.wireDiameterMm / 2) * 3.1415;
    d /= 1000;
    y /= 1000;
    b /= 1000;
    L /= 1000;
    const double S = checked::finite((d + y) + 2 * b);
    res.halfPerimeter = S;
    const double turnsTimesS = S * N;
    res.millihenry = roundThroughPart(
        checked::div(0.00178 * (turnsTimesS * turnsTimesS), (1.908 * S + 9 * L) + 10 * b), 3);
    res.wireMetres = checked::finite(((2 * d + 2 * y) + 4 * b) * N);
    // 0.017241 ohm for a metre of copper wire of one square millimetre.
    res.ohms = checked::div(res.wireMetres * 0.017241, res.wireSection);
    return res;
}
