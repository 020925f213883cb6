#include "antennas/calc/coaxtrapdipole.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/resonance.h"

CoaxTrap coaxTrap(double f1, double f2, double formerCm, double turns, TrapCable cable) {
    const Verdict inputs = checkPositive({f1, f2, formerCm, turns});
    if (inputs != Verdict::Computed) return {inputs};
    // Section A runs from the feed to the trap inside arm B: with the lower
    // band at nine tenths of the higher or above (or the two swapped) it
    // would come out as long as the whole arm or longer, leaving section B
    // no length. Nine tenths typed exactly (10 and 9) may land a hair either
    // side of it in binary, and is refused on both.
    if (f2 >= f1 * 0.9 * (1 - 1e-12)) return {Verdict::Inverted};
    CoaxTrap t;
    const double rc = cable.radiusCm;
    const double a = formerCm / 2 + rc; // mean radius of the turns
    // Two centimetres more for the connections.
    t.cableCm = checked::single(((a * 6.28) * turns) + 2);
    t.picofarads = checked::finite(t.cableCm * cable.pfPerCm);
    // Wheeler's close-wound coil, lengths in cm, its length N turns of cable.
    t.microhenries = checked::div(checked::div((a * a) * (turns * turns), 9 * a + 20 * turns * rc), 2.54);
    t.resonanceMhz = resonantMegahertz(t.microhenries, t.picofarads, 159.155);
    t.ratio = checked::div(formerCm + 2 * rc, 2 * rc * turns);
    t.armA = 72 / f1;
    t.armB = (72 / f2) * 0.9;
    t.cableWholeCm = roundThroughWhole(t.cableCm, Whole::Int16);
    return t;
}
