#include "reference/calc/locator.h"

#include <algorithm>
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

// The sign belongs to the whole angle: 72.7083 degrees west is -72 degrees,
// 42 minutes and 30 seconds, as a radio amateur reads and types it, and an
// angle under one degree west or south keeps its minus on the degrees, -0.
// East and north are floored as they always were. A west angle is split from
// its magnitude in whole seconds, floored at twelve digits: the binary form
// of a centre such as 72.708333... falls a hair short, and its seconds would
// come out 29.99999...
double floorAtTwelveDigits(double value) {
    const double nearest = std::round(value);
    return std::fabs(value - nearest) <= 1e-12 * std::max(1.0, std::fabs(value)) ? nearest
                                                                                 : std::floor(value);
}

Sexagesimal splitDouble(double value) {
    Sexagesimal s;
    if (!std::signbit(value)) {
        s.degrees = std::floor(value);
        const double t = (value - s.degrees) * 60;
        s.minutes = std::floor(t);
        s.seconds = std::floor((t - s.minutes) * 60);
        return s;
    }
    const double seconds = floorAtTwelveDigits(-value * 3600);
    const double degrees = std::floor(seconds / 3600);
    s.degrees = -degrees;
    s.minutes = std::floor((seconds - degrees * 3600) / 60);
    s.seconds = seconds - degrees * 3600 - s.minutes * 60;
    return s;
}

Sexagesimal splitSingle(float value) {
    const float magnitude = std::fabs(value);
    Sexagesimal s;
    const float d = std::floor(magnitude);
    const float t = (magnitude - d) * 60.0f;
    const float m = std::floor(t);
    s.degrees = std::copysign(d, value);
    s.minutes = m;
    s.seconds = std::floor((t - m) * 60.0f);
    return s;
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
    const int16_t lonWhole = static_cast<int16_t>((c[0] - 65) * 20 - 180 + (c[2] - 48) * 2);
    const double lon = lonWhole + (c[4] - 64.5) / 12;
    const int16_t latWhole = static_cast<int16_t>((c[1] - 65) * 10 - 90 + c[3] - 48);
    const float lat = static_cast<float>(latWhole + (c[5] - 64.5) / 24);
    return LocatorCentre{splitDouble(lon), splitSingle(lat)};
}

std::optional<LocatorCodes> locatorOf(double lonDegrees, double lonMinutes, double lonSeconds,
                                      double latDegrees, double latMinutes, double latSeconds) {
    // A minus on the degrees, "-0" too, makes the whole angle west or south.
    const auto angle = [](double degrees, double minutes, double seconds) {
        return std::copysign(std::fabs(degrees) + (minutes * 60 + seconds) / 3600, degrees);
    };
    const double lon = angle(lonDegrees, lonMinutes, lonSeconds);
    const float lat = static_cast<float>(angle(latDegrees, latMinutes, latSeconds));
    // The globe runs from -180 to 180 and from -90 to 90. Written so that a
    // value that is not a number falls outside too.
    if (!(lon >= -180 && lon <= 180) || !(lat >= -90.0f && lat <= 90.0f)) return std::nullopt;
    double u = (lon + 180) / 20;
    float v = static_cast<float>((lat + 90.0f) / 10.0f);
    double a = std::floor(u);
    float p = std::floor(v);
    u = (u - a) * 10;
    v = (v - p) * 10.0f;
    double cc = std::floor(u);
    float q = std::floor(v);
    double e = std::floor((u - cc) * 24);
    float f = std::floor((v - q) * 24.0f);
    // The grid's cells hold their west and south edges: the east edge (180)
    // and the pole (90) lie on the globe but would start a cell beyond it, so
    // they belong to the last cell on their line (field R, square 9,
    // sub-square X).
    if (lon == 180) a = 17, cc = 9, e = 23;
    if (lat == 90.0f) p = 17, q = 9, f = 23;
    const double codes[6] = {a + 65, p + 65.0, cc + 48, q + 48.0, e + 65, f + 65.0};
    LocatorCodes out;
    for (size_t i = 0; i < 6; ++i) {
        // Rounding a value a hair short of the edge may still carry it over.
        if (!inLayout(int(i), int(codes[i]))) return std::nullopt;
        out[i] = static_cast<int>(codes[i]);
    }
    return out;
}
