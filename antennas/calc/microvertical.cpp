#include "antennas/calc/microvertical.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"
#include "common/calc/turns.h"

#include <cmath>

MicroVertical microVertical(double f, double d, double D, double lb) {
    const Verdict inputs = checkPositive({lb, D, f, d});
    if (inputs != Verdict::Computed) return {inputs};
    MicroVertical m;
    const double lengthM = (4700 / f) / 1000;
    const double argument = checked::div(lengthM * 0.575, d / 1000);
    // The formula is that of a thin wire: its capacitance falls as the wire
    // grows shorter, down to where the logarithm reaches 1 (a radiator under
    // about five times its diameter). Below that the result turns back and
    // rises without end (a 20 mm radiator at 130 MHz would have six times
    // the capacitance it has at 100 MHz): no real wire is described there.
    if (!(argument > std::exp(1.0))) return {Verdict::TooLarge};
    // Each value goes on as it is shown.
    m.capacitance = roundThroughPart(checked::div(lengthM * 19.1, std::log(argument) / std::log(10.0)), 2);
    m.inductance = roundThroughPart(resonantPartner(f, m.capacitance, 25330), 2);
    m.counterpoiseM = checked::finite(58 / f);
    m.radiatorCm = roundThroughSize(lengthM * 100, 1);
    m.turns = roundThroughText(
        atLeastOneTurn(checked::sqrt(checked::div(m.inductance * 1010 * (checked::div(lb, D) + 0.45), D))),
        1);
    m.wireMm = checked::div(lb, m.turns);
    m.wireLengthCm = roundThroughWhole(checked::finite(m.turns * (3.14 * (D / 10))), Whole::Down);
    return m;
}
