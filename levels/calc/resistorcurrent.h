#pragma once
// The largest current a resistor of a given value and power rating carries.

// The power ratings in watts, in the order of the window's options.
inline constexpr double ResistorRatings[] = {0.25, 0.5, 1, 2, 3, 5, 7, 10, 12, 15, 20};

// The current is shown, and goes on, to three decimals.
inline constexpr int MaximumCurrentDecimals = 3;
// I = sqrt(W / R) in amperes, rounded to 3 decimals (by its first two digits
// below the last one); R must be positive.
double maximumResistorCurrent(double ohms, double watts);
