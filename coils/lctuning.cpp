/*
 * Solves resonance f = 1/(2π√(LC)) for the quantity sought, with L in microhenries, C in
 * picofarads and f in MHz; capacitance and inductance share one formula.
 */
#include "coils/lctuning.h"

#include "common/faults.h"

double lcTuning(TuningMode sought, double a, double b) {
    switch (sought) {
    case TuningMode::Frequency: // 159 stands for 1000 / (2 pi)
        return checked::div(159, checked::sqrt(checked::finite(a * b)));
    case TuningMode::Capacitance:
    case TuningMode::Inductance: // 25300 stands for 10^6 / (4 pi^2)
        return checked::div(25300, checked::finite(checked::finite(a * a) * b));
    }
    return 0;
}
