/*
 * Solves Ohm's law with power for whichever pair of quantities OhmsLawCase names, returning the
 * other two in the case's order, and reports which unknown, if any, is a resistance.
 */
#include "levels/calc/ohmslaw.h"

#include "common/calc/faults.h"

#include <cmath>

OhmsLawResult ohmsLaw(OhmsLawCase known, double a, double b) {
    // Both values positive: no quotient or root below can fail, only overflow
    // of very large inputs, which checked::finite refuses.
    if (const Verdict v = checkPositive({a, b}); v != Verdict::Computed) return {v};
    using checked::finite;
    // VoltAmpere with 12 V and 2 A gives 6 ohm first, 24 W second.
    switch (known) {
    case OhmsLawCase::VoltAmpere:
        return {Verdict::Computed, finite(a / b), finite(a * b)};
    case OhmsLawCase::VoltOhm:
        return {Verdict::Computed, finite(a / b), finite(std::pow(a, 2) / b)};
    case OhmsLawCase::VoltWatt:
        return {Verdict::Computed, finite(b / a), finite(std::pow(a, 2) / b)};
    case OhmsLawCase::AmpereOhm:
        return {Verdict::Computed, finite(a * b), finite(std::pow(a, 2) * b)};
    case OhmsLawCase::AmpereWatt:
        return {Verdict::Computed, finite(b / a), finite(b / std::pow(a, 2))};
    case OhmsLawCase::OhmWatt:
        // With ohms a and watts b, volts are the root of P·R and amperes the root of P/R: 100 ohm
        // and 1 W give 10 V and 0.1 A.
        return {Verdict::Computed, finite(std::sqrt(a * b)), finite(std::sqrt(b / a))};
    }
    return {Verdict::MissingData};
}

OhmsLawResistance resistanceAmongUnknowns(OhmsLawCase known) {
    switch (known) {
    case OhmsLawCase::VoltAmpere:
        return OhmsLawResistance::First;
    case OhmsLawCase::VoltWatt:
    case OhmsLawCase::AmpereWatt:
        return OhmsLawResistance::Second;
    case OhmsLawCase::VoltOhm:
    case OhmsLawCase::AmpereOhm:
    case OhmsLawCase::OhmWatt:
        break;
    }
    return OhmsLawResistance::None;
}
