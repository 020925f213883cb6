#pragma once
// Coupling a transistor stage to what drives it or what it drives: the power
// classes of bipolar transistors and the coupling network (series coil,
// capacitor to ground, series capacitor) computed from them.
#include "common/calc/verdict.h"

#include <optional>
#include <span>

// A power class: the range of powers it holds (watts, bounds inclusive) and
// the transistor's input resistance and capacitance and output capacitance.
struct PowerClass {
    double from, to;
    double ohms, inputPf, outputPf;
};

// The classes of power transistors, from 100 W down to 3 W.
std::span<const PowerClass> transistorStageTable();

// The class that holds the power. Between two classes (the bounds step by
// tenths, so 12.55 W lies in no class) the one with the largest lower bound
// not above the power answers, which is the class the table gives to every
// power it covers. Outside the table: none.
std::optional<PowerClass> powerClassFor(std::span<const PowerClass> table, double watts);

// The range a coupling window holds its stage to: the frequencies it
// computes at, and the powers of its class table, whose first row ends at the
// highest power and whose last row starts at the lowest.
struct StageLimits {
    double lowestMhz, highestMhz; // highestMhz infinite where nothing caps it
    std::span<const PowerClass> classes;
};

// Which way a value went past its limit; each window answers it in its own way.
enum class Clamped { No, BelowLowest, AboveHighest };

// What the computation goes on with: the frequency held inside the limits
// and the class of the power, the end row of the table where the power lies
// beyond it (or reads as no number at all, below).
struct ClampedStage {
    double megahertz;
    Clamped frequency;
    PowerClass powerClass;
    Clamped power;
};
ClampedStage clampStage(const StageLimits &limits, double watts, double megahertz);

// The final stage: 3 to 100 W, from 1.6 MHz up.
StageLimits finalStageLimits();

// The constants with which a window runs the coupling network.
struct CouplingConstants {
    double q;  // quality factor of the coil, on the transistor's side
    double r2; // resistance on the far side
};

struct CouplingNetwork {
    // NoSolution: the transistor's series resistance is not below R2, and
    // no Q takes it there: the arm to ground would have to be a coil.
    Verdict verdict = Verdict::Computed;
    double rs = 0, xs = 0;   // series equivalent of R parallel to C
    double q = 0;            // the Q designed at: the window's, or raised (below)
    double microhenries = 0; // the coil
    // The Q the network's parts are built to: rounded by a part in N, the
    // coil moves the reactance at the junction by XL / N, which is XL / Rs
    // parts in N of Rs, so it needs the digits of a resonator of Q XL / Rs.
    // A raised Q, or a transistor of large capacitance whose reactance the
    // coil also tunes out, asks for a fourth.
    double partsQ = 0;
    double a = 0, b = 0; // A = Rs (1 + q²), the resistance across the capacitor to ground; B its step to R2
    double c1Pf = 0, c2Pf = 0; // series capacitor, capacitor to ground

    bool qRaised(const CouplingConstants &k) const { return q > k.q; }
};

// The least B a network is designed with: the series capacitor's reactance,
// R2 B, at least half of R2. At the least Q that makes a network exist
// (Rs (1 + q²) = R2) B is 0, and the series capacitor grows without bound
// as the Q comes down to it: tens of nanofarads on the low bands. At half
// of R2 it stays a capacitor to buy or trim, 3.8 nF at 1.6 MHz on 52 ohm,
// and the Q rises about an eighth above that least one.
inline constexpr double leastSeriesCapacitorB = 0.5;

// R (ohm) and C (pF) on the transistor side, f in MHz. The coil tunes out
// the transistor's reactance and leaves Rs at Q; the capacitor to ground
// takes the resistance up to A, and the series capacitor brings A down to
// R2 on the far side. The Q is the window's own, unless that leaves B below
// the least above (a transistor whose resistance is too low for the
// window's Q, which has no network at all or one with a series capacitor
// too large to build): then it is the least whole Q that gives that B. The
// coil and A are worked out at the window's Q even where there is no network.
CouplingNetwork couplingNetwork(double ohms, double picofarads, double megahertz, const CouplingConstants &k);

inline constexpr CouplingConstants finalStageConstants{10, 52};
inline constexpr CouplingConstants exciterConstants{5, 52};
inline constexpr CouplingConstants oscillatorConstants{3, 35};

// The final stage matched from its collector: VCEO (volts) over the largest
// collector current (amperes) with the transistor's output capacitance (pF).
CouplingNetwork finalStageNetwork(double vceo, double collectorAmps, double outputPf, double megahertz);

// The QRP stage, from the frequency alone; MissingData for a frequency of 0
// or below.
struct QrpNetwork {
    Verdict verdict = Verdict::Computed;
    double microhenries = 0, c1Pf = 0, c2Pf = 0;
    // The coil's reactance over the resistance at the tap, the same at every
    // frequency: the Q its parts are built to.
    double partsQ = 0;
};
QrpNetwork qrpNetwork(double megahertz);
