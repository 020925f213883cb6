/*
 * Returns the prompt and unit of each tuning row for the quantity sought: first the two known
 * quantities, in the order lcTuning takes them as a and b, then the sought one.
 */
#include "coils/lctuningtexts.h"

std::array<TuningRowTexts, 3> tuningRowTexts(TuningMode sought) {
    const TuningRowTexts inductance{QStringLiteral("INDUTTANZA :"), QStringLiteral(" microH")};
    const TuningRowTexts capacitance{QStringLiteral("CAPACITA' :"), QStringLiteral(" pF")};
    const TuningRowTexts frequency{QStringLiteral("FREQUENZA :"), QStringLiteral(" MHz")};
    switch (sought) {
    case TuningMode::Frequency:
        return {inductance, capacitance, frequency};
    case TuningMode::Capacitance:
        return {frequency, inductance, capacitance};
    case TuningMode::Inductance:
        return {frequency, capacitance, inductance};
    }
    return {};
}
