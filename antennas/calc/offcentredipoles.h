#pragma once
// The off-centre-fed (Windom) radiator, and the fixed dimensions of three
// G5RV variants.
#include <QString>

struct WindomRadiator {
    bool shown = false; // a frequency of 0 or less hides the results
    double totalM = 0;
    double feedM = 0; // from the near end, shown rounded to two decimals, trailing zeros dropped
};

enum class WindomLength { HalfWave, FullWave };
WindomRadiator windomRadiator(WindomLength length, double mhz);

// The three variants and the texts each shows: arm, matching line and its note.
enum class G5rv { Original, Zs6bkw, Shortened };
struct G5rvVariant {
    QString arm, matchingLine, note;
};
G5rvVariant g5rvVariant(G5rv which);
