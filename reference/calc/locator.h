#pragma once
// The six-character grid locator and geographic coordinates in degrees,
// minutes and seconds, both ways.
#include <QString>
#include <array>
#include <optional>

// Degrees, minutes and seconds as the windows show them: the sign belongs to
// the whole angle and stands on the degrees (-0 for less than a degree west or
// south); minutes and seconds are the magnitude's, whole.
struct Sexagesimal {
    double degrees = 0, minutes = 0, seconds = 0;
};
// Both worked in whole seconds: every centre is a whole multiple of 15".
struct LocatorCentre {
    Sexagesimal longitude, latitude;
};

// A locator's six characters by their codes in the Windows-1252 code page.
using LocatorCodes = std::array<int, 6>;

// The codes of a typed locator, in capitals; nothing when the text is not six
// characters long. The characters are not checked.
std::optional<LocatorCodes> locatorCodes(const QString &locator);
// Six characters, each in its place's range in either case: fields A to R,
// squares 0 to 9, sub-squares A to X.
bool locatorIsWellFormed(const QString &locator);
// The locator the codes write.
QString locatorText(const LocatorCodes &codes);

// The centre of the sub-square of a locator.
LocatorCentre locatorCentre(const LocatorCodes &codes);

// The locator of the sub-square holding the coordinates, the angles read as
// typed: a minus on the degrees, "-0" too, makes the whole angle west or
// south, the minutes and seconds adding to its magnitude. A cell holds its
// west and south edges, worked in seconds so that typed whole seconds land
// exactly on them; the east edge and the pole in the last cell of their line.
// Nothing for a longitude outside -180 to 180, a latitude outside -90 to 90
// (as held in single precision), or a value that is not a number.
std::optional<LocatorCodes> locatorOf(double lonDegrees, double lonMinutes, double lonSeconds,
                                      double latDegrees, double latMinutes, double latSeconds);
