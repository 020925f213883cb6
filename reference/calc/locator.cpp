#include "reference/calc/locator.h"

#include <cmath>
#include <cstdint>

namespace {
// Characters are taken by their codes in the Windows-1252 code page, whose
// codes 128 to 159 hold these characters instead of Latin-1's controls.
constexpr char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int codeOf(QChar c) {
    const char16_t u = c.unicode();
    for (int i = 0; i < 32; ++i)
        if (cp1252High[i] == u) return 128 + i;
    if (u < 128 || (u >= 160 && u < 256)) return u;
    return '?'; // not in the code page
}

QChar charOf(int code) {
    return code >= 128 && code < 160 ? QChar(cp1252High[code - 128]) : QChar(code);
}

// A centre split into degrees, minutes and seconds, from its whole seconds.
// Every sub-square's centre is a whole multiple of 15 seconds, so counting in
// seconds is exact where the binary form of 11.041666... degrees would leave
// 29.99999... seconds to be floored to 29. The sign belongs to the whole
// angle: 72.7083 degrees west is -72 degrees, 42 minutes and 30 seconds, as a
// radio amateur reads and types it, and an angle under one degree west or
// south keeps its minus on the degrees, -0.
Sexagesimal splitSeconds(int seconds) {
    const int magnitude = seconds < 0 ? -seconds : seconds;
    const int degrees = magnitude / 3600;
    return Sexagesimal{std::copysign(double(degrees), seconds < 0 ? -1.0 : 1.0),
                       double(magnitude % 3600 / 60), double(magnitude % 60)};
}

// The cell of the given width, in seconds, that holds an offset from the
// grid's west or south edge, with the offset left inside it. A cell holds its
// lower edge: typed whole minutes fall on edges all the time (every 5' of
// longitude, every 2,5' of latitude), and the seconds are exact there.
double cellOfSeconds(double &offset, double width) {
    double cell = std::floor(offset / width);
    // The quotient may round across an edge the offset does not reach.
    if (cell * width > offset)
        cell -= 1;
    else if ((cell + 1) * width <= offset)
        cell += 1;
    offset -= cell * width;
    return cell;
}

// Where each of the six characters may lie: fields A to R, squares 0 to 9,
// sub-squares A to X.
constexpr char layoutFirst[6] = {'A', 'A', '0', '0', 'A', 'A'};
constexpr char layoutLast[6] = {'R', 'R', '9', '9', 'X', 'X'};

bool inLayout(int position, int code) {
    return code >= layoutFirst[position] && code <= layoutLast[position];
}
} // namespace

bool locatorIsWellFormed(const QString &locator) {
    if (locator.size() != 6) return false;
    for (int i = 0; i < 6; ++i) {
        // Small letters are the capitals' other case; nothing else is.
        const char16_t c = locator[i].unicode();
        const char16_t capital = c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
        if (!inLayout(i, capital)) return false;
    }
    return true;
}

std::optional<LocatorCodes> locatorCodes(const QString &locator) {
    if (locator.size() != 6) return std::nullopt;
    LocatorCodes c;
    for (int i = 0; i < 6; ++i)
        c[size_t(i)] = codeOf(locator[i].toUpper());
    return c;
}

QString locatorText(const LocatorCodes &codes) {
    QString out;
    for (int code : codes)
        out += charOf(code);
    return out;
}

LocatorCentre locatorCentre(const LocatorCodes &c) {
    // The whole degrees in 16 bits, as the grid's arithmetic always kept them;
    // the sub-square's centre is half its 5' or 2,5' on from its lower edge.
    const int16_t lonWhole = static_cast<int16_t>((c[0] - 65) * 20 - 180 + (c[2] - 48) * 2);
    const int16_t latWhole = static_cast<int16_t>((c[1] - 65) * 10 - 90 + c[3] - 48);
    return LocatorCentre{splitSeconds(lonWhole * 3600 + (c[4] - 65) * 300 + 150),
                         splitSeconds(latWhole * 3600 + (c[5] - 65) * 150 + 75)};
}

std::optional<LocatorCodes> locatorOf(double lonDegrees, double lonMinutes, double lonSeconds,
                                      double latDegrees, double latMinutes, double latSeconds) {
    // A minus on the degrees, "-0" too, makes the whole angle west or south.
    // Worked in seconds: whole seconds typed are exact, and so is every edge.
    const auto inSeconds = [](double degrees, double minutes, double seconds) {
        return std::copysign(std::fabs(degrees) * 3600 + minutes * 60 + seconds, degrees);
    };
    const double lon = inSeconds(lonDegrees, lonMinutes, lonSeconds);
    // The latitude held in single precision, still exact to the second.
    const float lat = static_cast<float>(inSeconds(latDegrees, latMinutes, latSeconds));
    // The globe runs from -180 to 180 and from -90 to 90. Written so that a
    // value that is not a number falls outside too.
    constexpr double halfTurn = 180 * 3600, quarterTurn = 90 * 3600;
    if (!(lon >= -halfTurn && lon <= halfTurn) || !(lat >= -float(quarterTurn) && lat <= float(quarterTurn)))
        return std::nullopt;
    // Fields of 20 and 10 degrees, squares of 2 and 1, sub-squares of 5' and 2,5'.
    double east = lon + halfTurn, north = double(lat) + quarterTurn;
    double a = cellOfSeconds(east, 72000), cc = cellOfSeconds(east, 7200), e = cellOfSeconds(east, 300);
    double p = cellOfSeconds(north, 36000), q = cellOfSeconds(north, 3600), f = cellOfSeconds(north, 150);
    // The grid's cells hold their west and south edges: the east edge (180)
    // and the pole (90) lie on the globe but would start a cell beyond it, so
    // they belong to the last cell on their line (field R, square 9,
    // sub-square X).
    if (lon == halfTurn) a = 17, cc = 9, e = 23;
    if (lat == float(quarterTurn)) p = 17, q = 9, f = 23;
    const double codes[6] = {a + 65, p + 65.0, cc + 48, q + 48.0, e + 65, f + 65.0};
    LocatorCodes out;
    for (size_t i = 0; i < 6; ++i) {
        // The checks above keep every cell on the globe; nothing else gets by.
        if (!inLayout(int(i), int(codes[i]))) return std::nullopt;
        out[i] = static_cast<int>(codes[i]);
    }
    return out;
}
