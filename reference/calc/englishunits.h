#pragma once
// English length units and the further conversions of coil and wire work.

// The units of both option groups, in the order of their buttons.
enum LengthUnit { Centimetres, Metres, Kilometres, Inches, Feet, Yards, Miles };

// A length in one unit expressed in another, with the window's own factors
// (they are not exact reciprocals of each other).
double convertLength(double x, LengthUnit from, LengthUnit to);

// The further conversions, in the order of their options.
enum FurtherConversion { SquareInches, TurnsPerInch, TurnsPerSquareInch, FeetPerPound, OhmsPerThousandFeet };
// The factor into the metric unit.
double furtherConversionFactor(FurtherConversion conversion);
