#pragma once
// The quarter-wave transformer of two concentric tubes between an antenna
// and a 50-ohm line.

// Step 1: the impedance the transformer needs, sqrt(50 x Za).
// Step 2: the impedance two tubes give, 138 log10(d1 / d2), and the length
// in centimetres, 7490 / f rounded through one decimal.
double tubeRequiredOhms(double antennaOhms);
double tubeObtainedOhms(double outerTubeInsideMm, double innerTubeOutsideMm);
double tubeLengthCm(double frequencyMHz);
