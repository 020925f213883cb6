#pragma once
// One answer to input a window cannot use, for every window:
// - a computation tells what became of its inputs with a Verdict;
// - values that can only be positive pass checkPositive, each on its own, so
//   two negative values never make a positive product;
// - a result that cannot exist (a negative length, a zero inductance) is an
//   arithmetic fault: checked::positive in faults.h;
// - a refusal is shown with refuse(), which also puts the cursor back
//   (messages.h); a live window empties its results instead (onLiveChange in
//   controls.h).
#include <initializer_list>

enum class Verdict {
    Computed,
    MissingData, // a value is missing: 0, empty, or negative where it can only be positive
    Silent,      // the window stops without a message and without a result
    OutOfRange,  // a value outside the range the window accepts
    Inverted,    // two values in the wrong order (radii, edge frequencies, input and output)
    TooSmall,    // a value too small for the formula or the construction
    TooLarge,    // a value too large for the formula or the construction
    NoSolution,  // no circuit of this shape exists for these values
    NothingToDo, // the values need nothing done (equal impedances need no match)
};

// Values that can only be positive: frequencies, lengths, diameters, spacings,
// capacitances, inductances, resistances, impedances, powers, currents and
// counts. One of them 0 or not a number is missing data; otherwise a negative
// one gets `negative`, the window's answer to a negative value (MissingData
// where the window answers it with its missing-data message, Silent where it
// stops without a word).
Verdict checkPositive(std::initializer_list<double> values, Verdict negative = Verdict::MissingData);
