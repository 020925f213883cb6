#pragma once
// The value a level window goes on with after showing a reading (a current,
// a voltage, a power) by formatReading: rounded to its decimals, or to its
// first two significant digits below the last one. A reading smaller than the
// rule for small values reaches shows, and counts, as 0.
double roundThroughReading(double value, int decimals);
