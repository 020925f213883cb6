/*
 * Frequency goes to resonantMegahertz; either missing element goes to resonantPartner, one formula
 * serving capacitance and inductance alike.
 */
#include "coils/calc/lctuning.h"

#include "common/calc/resonance.h"

double lcTuning(TuningMode sought, double a, double b) {
    switch (sought) {
    case TuningMode::Frequency:
        return resonantMegahertz(a, b, 159);
    case TuningMode::Capacitance:
    case TuningMode::Inductance:
        return resonantPartner(a, b, 25300);
    }
    return 0;
}
