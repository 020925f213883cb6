#include "reference/calc/englishunits.h"

namespace {
// A cell of the conversion table: multiply, then divide. The window's table
// divides in a few cells and multiplies in the rest; keeping both steps keeps
// every result to the last bit.
struct LengthFactor {
    double times, over = 1;
};
// By source unit (rows) and target unit (columns), in the order of LengthUnit.
constexpr LengthFactor lengthFactors[7][7] = {
    {{1}, {1, 100}, {1, 100000}, {0.3937007}, {0.0328083}, {0.01093613}, {0.0000062137}},
    {{100}, {1}, {1, 1000}, {39.37007}, {3.28083}, {1.093611}, {0.00062137}},
    {{100000}, {1000}, {1}, {39370.07}, {3280.83}, {1093.6133}, {0.62137119}},
    {{2.540005}, {0.02540005}, {0.02540005, 1000}, {1}, {0.083333}, {0.0277777}, {0.0000157828}},
    {{30.48006}, {0.3048006}, {0.3048006, 1000}, {12}, {1}, {0.333333}, {0.000189394}},
    {{91.44018}, {0.9144018}, {0.0009144018}, {36}, {3}, {1}, {0.000568182}},
    {{160934.72}, {1609.3472}, {1.6093472}, {63360}, {5280}, {1760}, {1}},
};
} // namespace

double convertLength(double x, LengthUnit from, LengthUnit to) {
    const LengthFactor &f = lengthFactors[from][to];
    return x * f.times / f.over;
}

double furtherConversionFactor(FurtherConversion conversion) {
    // The last is the factor from ohm per 1000 feet to ohm per kilometre,
    // so its caption says 1000 feet.
    static constexpr double k[] = {6.45, 0.396, 0.155, 0.671, 3.28};
    return k[conversion];
}
