#pragma once
// The tuning of an LC circuit, shared by the toroid designer and the filter
// windows: two of frequency, inductance and capacitance give the third.

// The quantity sought.
enum class TuningMode {
    Frequency,   // inductance and capacitance known
    Capacitance, // frequency and inductance known
    Inductance,  // frequency and capacitance known
};

// MHz, microhenries and picofarads. a and b are the known quantities: L and C
// for the frequency, otherwise f and the other element. Both must be
// positive; a result beyond the numbers is an arithmetic fault.
double lcTuning(TuningMode sought, double a, double b);
