#pragma once
// Discone for the lowest frequency it is to cover.

struct Discone {
    bool shown = false;                        // a frequency of 0 or less hides the sizes
    double baseCm = 0, sideCm = 0, discCm = 0; // whole centimetres, floor then one more
    double gapCm = 0;                          // shown rounded to one decimal, trailing zeros dropped
};

Discone discone(double mhz);
