#include "common/calc/numbers.h"

#include "common/calc/faults.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

// A finite value as sign, significant digits and the power of ten of the
// first digit: value = 0.d1d2d3... * 10^(exp10 + 1).
struct Digits {
    bool negative = false;
    std::string digits; // no leading zeros; "0" for zero
    int exp10 = 0;
};

Digits significantDigits(double value, int significant) {
    checked::finite(value);
    Digits d;
    d.negative = std::signbit(value) && value != 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(value));
    // buf: d.ddddde[+-]xx
    std::string s(buf);
    const auto e = s.find('e');
    d.exp10 = std::atoi(s.c_str() + e + 1);
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    if (value == 0.0) d.exp10 = 0;
    return d;
}

// The integer and decimal digits of a value rounded to `decimals` places,
// halves away from zero on its 15-digit decimal form.
struct Fixed {
    bool negative = false;
    std::string integer;  // at least "0"
    std::string fraction; // exactly `decimals` digits
    bool isZero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

Fixed roundFixed(double value, int decimals) {
    const Digits d = significantDigits(value, 15);
    // Digits of the value at positions 10^exp10 ... down to 10^-decimals.
    std::string kept;
    int leading = d.exp10; // power of ten of kept[0]
    const int keep = d.exp10 + 1 + decimals;
    if (keep < 0) {
        kept.assign(1, '0');
        leading = -decimals;
    } else {
        std::string all = d.digits;
        if (static_cast<int>(all.size()) < keep + 1) all.append(keep + 1 - all.size(), '0');
        kept = all.substr(0, keep);
        const bool roundUp = all[keep] >= '5';
        if (kept.empty()) {
            kept.assign(1, roundUp ? '1' : '0');
            leading = -decimals;
        } else if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9')
                kept[i--] = '0';
            if (i >= 0)
                ++kept[i];
            else {
                kept.insert(kept.begin(), '1');
                ++leading;
            }
        }
    }
    // kept spans 10^leading down to 10^-decimals.
    Fixed f;
    f.negative = d.negative;
    const int intDigits = leading + 1;
    if (intDigits <= 0) {
        f.integer.assign(1, '0');
        f.fraction = std::string(-intDigits, '0') + kept;
    } else {
        f.integer = kept.substr(0, intDigits);
        f.fraction = kept.substr(intDigits);
    }
    f.fraction.resize(decimals, '0');
    const auto firstNonZero = f.integer.find_first_not_of('0');
    f.integer = firstNonZero == std::string::npos ? "0" : f.integer.substr(firstNonZero);
    if (f.isZero()) f.negative = false; // no "-0,00"
    return f;
}

QString grouped(const std::string &integer) {
    const QString sep = QLocale().groupSeparator();
    QString out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += QChar(integer[i]);
    }
    return out;
}

QString negativeSign() {
    return QLocale().negativeSign();
}

double valueOf(const Fixed &f) {
    std::string s = (f.negative ? "-" : "") + f.integer + "." + f.fraction + "0";
    return std::strtod(s.c_str(), nullptr);
}

QString plainFromDigits(const Digits &d, int significant, bool smallInExponent = true) {
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0") return QStringLiteral("0");
    const QString point = QLocale().decimalPoint();
    QString out = d.negative ? negativeSign() : QString();
    if (d.exp10 >= significant || (smallInExponent && d.exp10 < -4)) {
        out += QChar(digits[0]);
        if (digits.size() > 1) out += point + QString::fromStdString(digits.substr(1));
        out += d.exp10 < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(d.exp10), 2, 10, QLatin1Char('0'));
        return out;
    }
    if (d.exp10 < 0) {
        out += QStringLiteral("0") + point + QString(-d.exp10 - 1, QLatin1Char('0')) +
               QString::fromStdString(digits);
        return out;
    }
    const size_t intDigits = d.exp10 + 1;
    if (digits.size() <= intDigits) {
        out += QString::fromStdString(digits) + QString(intDigits - digits.size(), QLatin1Char('0'));
    } else {
        out += QString::fromStdString(digits.substr(0, intDigits)) + point +
               QString::fromStdString(digits.substr(intDigits));
    }
    return out;
}

struct Mask {
    QString prefix;
    int requiredInteger = 0;
    bool grouping = false;
    bool hasPoint = false;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
    QString suffix;
};

Mask parseMask(const QString &mask) {
    Mask m;
    int i = 0;
    const int n = mask.size();
    auto isPlace = [](QChar c) { return c == u'#' || c == u'0' || c == u','; };
    while (i < n && !isPlace(mask[i]) && mask[i] != u'.')
        m.prefix += mask[i++];
    while (i < n && isPlace(mask[i])) {
        if (mask[i] == u'0') ++m.requiredInteger;
        if (mask[i] == u',') m.grouping = true;
        ++i;
    }
    if (i < n && mask[i] == u'.') {
        m.hasPoint = true;
        ++i;
        while (i < n && (mask[i] == u'0' || mask[i] == u'#')) {
            // A "0" after a "#" still only counts as shown when significant;
            // the program's masks never mix them that way.
            if (mask[i] == u'0')
                ++m.requiredDecimals;
            else
                ++m.optionalDecimals;
            ++i;
        }
    }
    m.suffix = mask.mid(i);
    return m;
}

// The decimal place of a rounded value's first significant digit: 0 for
// units, 1 for tenths, -1 for tens.
int firstPlaceOf(const Fixed &f) {
    if (f.integer != "0") return 1 - static_cast<int>(f.integer.size());
    const auto at = f.fraction.find_first_not_of('0');
    return at == std::string::npos ? std::numeric_limits<int>::max() : static_cast<int>(at) + 1;
}

// A value the window's decimals would show with one significant digit or
// none, rounded to its first two significant digits. Nothing when its
// magnitude is 0 or shows two digits anyway, also once rounded (0,0995 at two
// decimals is 0,10 as shown, 9,96 at none is 10); `beyondReach` when it lies
// further below than the rule for small values reaches.
struct Small {
    std::optional<Fixed> fixed;
    bool beyondReach = false;
};

Small roundSmall(double value, int decimals, int reach = SmallValueReach) {
    // Zero is written in full ("0"), never as a small value: its digits are
    // all zeros, with no first significant place to keep two from.
    if (value == 0.0) return {};
    const Digits d = significantDigits(value, 15);
    // The decimal place of the first significant digit (0 for units, 1 for
    // tenths): on the last decimal or below it, the window's decimals show
    // fewer than two digits (7 at none, not 7,4). A count, whole from 1 up,
    // is written apart.
    int first = -d.exp10;
    if (first < decimals) return {};
    Fixed f = roundFixed(value, first + 1);
    // 0,0995 rounds to 0,100: the first digit moved up a place, so it keeps two.
    if (firstPlaceOf(f) < first) {
        if (--first < decimals) return {};
        f = roundFixed(value, first + 1);
    }
    if (first - decimals > reach) return {std::nullopt, true};
    return {f};
}

// Always with its 0 before the point, even where a mask shows none for larger
// values: ",0025" is too easily read as 25. Both digits stay, a second 0
// included: 0,050 is not 0,05, which could be anything from 0,045 to 0,055.
QString smallText(const Fixed &f) {
    QString out = f.negative ? negativeSign() : QString();
    return out + QString::fromStdString(f.integer) + QLocale().decimalPoint() +
           QString::fromStdString(f.fraction);
}

// How many of a rounded value's decimals stay where trailing zeros are
// dropped: at least `required`, and below 10 as many as its first two
// significant digits take, so 0,5 shows as 0,50, 0,08 as 0,080 and 6 as 6,0.
int decimalsShown(const Fixed &f, int required) {
    int keep = static_cast<int>(f.fraction.size());
    while (keep > required && f.fraction[keep - 1] == '0')
        --keep;
    if (!f.isZero()) {
        const int first = firstPlaceOf(f);
        if (first >= 0) keep = std::max(keep, std::min(first + 1, static_cast<int>(f.fraction.size())));
    }
    return keep;
}

// Digits as they are, without grouping, trailing zeros dropped down to two
// significant digits below 10, never in exponent form.
QString plainFixed(const Fixed &f) {
    QString out = f.negative ? negativeSign() : QString();
    out += QString::fromStdString(f.integer);
    const int keep = decimalsShown(f, 0);
    if (keep > 0) out += QLocale().decimalPoint() + QString::fromStdString(f.fraction.substr(0, keep));
    return out;
}

// The decimal places a value needs to show all its significant digits.
int placesOf(const Digits &d) {
    const auto last = d.digits.find_last_not_of('0');
    const int significant = last == std::string::npos ? 1 : static_cast<int>(last) + 1;
    return std::max(0, significant - 1 - d.exp10);
}

} // namespace

double parseLeadingNumber(const QString &text) {
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01');
    }
    const auto isDigit = [&](size_t at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    size_t i = 0;
    std::string accepted;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) accepted.push_back(s[i++]);
    bool anyDigit = false;
    while (isDigit(i)) {
        accepted.push_back(s[i++]);
        anyDigit = true;
    }
    // The point or the comma, whichever the user's keyboard gives: an Italian
    // user types "7,1" and means 7.1. A second separator of either kind ends
    // the number, as a second point always has.
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        accepted.push_back('.');
        ++i;
        while (isDigit(i)) {
            accepted.push_back(s[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        bool expDigit = false;
        while (isDigit(j)) {
            exponent.push_back(s[j++]);
            expDigit = true;
        }
        if (expDigit) accepted += exponent;
    }
    // Read in the C locale whatever the process's own (the text is already
    // in the point form); a value too large to hold comes back infinite.
    return checked::finite(QLocale::c().toDouble(QString::fromStdString(accepted)));
}

namespace {
// Every one of a rounded value's decimals, its integer grouped or not.
QString fixedText(const Fixed &f, bool grouping) {
    QString out = f.negative ? negativeSign() : QString();
    out += grouping ? grouped(f.integer) : QString::fromStdString(f.integer);
    if (!f.fraction.empty()) out += QLocale().decimalPoint() + QString::fromStdString(f.fraction);
    return out;
}
} // namespace

QString formatFixed(double value, int decimals) {
    return fixedText(roundFixed(value, decimals), true);
}

QString formatFixedDefault(double value) {
    return formatFixed(value, regionalDefaultDecimals());
}

namespace {
// A rounded value through a mask, keeping `decimals` of its decimals.
QString maskText(const Mask &m, const Fixed &f, int decimals) {
    std::string integer = f.integer == "0" ? std::string() : f.integer;
    if (static_cast<int>(integer.size()) < m.requiredInteger)
        integer.insert(0, m.requiredInteger - integer.size(), '0');
    QString out = m.prefix;
    if (f.negative) out += negativeSign();
    out += m.grouping ? grouped(integer) : QString::fromStdString(integer);
    if (m.hasPoint) out += QLocale().decimalPoint() + QString::fromStdString(f.fraction.substr(0, decimals));
    out += m.suffix;
    return out;
}

int maskDecimals(const Mask &m) {
    return m.requiredDecimals + m.optionalDecimals;
}

// A reading has no floor: a signal at a receiver is picowatts and a period
// at microwave frequencies nanoseconds, true answers of inputs the windows
// take. Whether the text fits is its label's to say.
constexpr int AnyDepth = std::numeric_limits<int>::max();

// The value as seven significant digits, as a value kept in single
// precision shows them, rounded to a decimal value of its own.
double singleDecimal(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(checked::finite(value)));
    return std::strtod(buf, nullptr);
}
} // namespace

int maskDecimalCount(const QString &mask) {
    return maskDecimals(parseMask(mask));
}

QString formatMask(double value, const QString &mask) {
    const Mask m = parseMask(mask);
    const Fixed f = roundFixed(value, maskDecimals(m));
    int keep = static_cast<int>(f.fraction.size());
    while (keep > m.requiredDecimals && f.fraction[keep - 1] == '0')
        --keep;
    return maskText(m, f, keep);
}

QString formatReading(double value, int decimals) {
    if (const auto small = roundSmall(value, decimals, AnyDepth).fixed) return smallText(*small);
    return formatFixed(value, decimals);
}

QString formatReadingMask(double value, const QString &mask) {
    const Mask m = parseMask(mask);
    if (const auto small = roundSmall(value, maskDecimals(m), AnyDepth).fixed)
        return m.prefix + smallText(*small) + m.suffix;
    const Fixed f = roundFixed(value, maskDecimals(m));
    return maskText(m, f, decimalsShown(f, m.requiredDecimals));
}

QString formatReadingPlain(double value, int decimals) {
    if (const auto small = roundSmall(value, decimals, AnyDepth).fixed) return smallText(*small);
    return plainFixed(roundFixed(value, decimals));
}

QString formatReadingSingle(double value, int decimals) {
    if (decimals >= 0) {
        if (const auto small = roundSmall(value, decimals, AnyDepth).fixed) return smallText(*small);
        value = roundThroughTextSingle(value, decimals);
    }
    const double shown = singleDecimal(static_cast<float>(checked::single(value)));
    const Digits d = significantDigits(shown, 7);
    // Below 10, its first two significant digits at least: 0,5 shows as 0,50, 6 as 6,0.
    const int places = shown != 0 && d.exp10 < 1 ? std::max(placesOf(d), 1 - d.exp10) : placesOf(d);
    return plainFixed(roundFixed(shown, places));
}

QString formatReadingExact(double value) {
    const Digits d = significantDigits(checked::finite(value), 15);
    const int places = value != 0 && d.exp10 < 1 ? std::max(placesOf(d), 1 - d.exp10) : placesOf(d);
    return plainFixed(roundFixed(value, places));
}

namespace {
// A size below the last decimal beyond the rule's reach cannot be built.
double sizeWithinReach(double value, int decimals) {
    checked::positive(value);
    if (roundSmall(value, decimals).beyondReach) throw ArithmeticFault();
    return value;
}
} // namespace

QString formatSize(double value, int decimals) {
    return checked::shownPositive(formatReading(sizeWithinReach(value, decimals), decimals));
}

QString formatSizeMask(double value, const QString &mask) {
    return checked::shownPositive(
        formatReadingMask(sizeWithinReach(value, maskDecimals(parseMask(mask))), mask));
}

QString formatSizePlain(double value, int decimals) {
    return checked::shownPositive(formatReadingPlain(sizeWithinReach(value, decimals), decimals));
}

QString formatSizeUngrouped(double value, int decimals) {
    if (const auto small = roundSmall(sizeWithinReach(value, decimals), decimals).fixed)
        return checked::shownPositive(smallText(*small));
    return checked::shownPositive(fixedText(roundFixed(value, decimals), false));
}

QString formatSizeSingle(double value, int decimals) {
    return checked::shownPositive(
        formatReadingSingle(sizeWithinReach(value, std::max(decimals, 0)), decimals));
}

double roundThroughReading(double value, int decimals) {
    if (const auto small = roundSmall(value, decimals, AnyDepth).fixed) return valueOf(*small);
    return roundThroughText(value, decimals);
}

double roundThroughReadingMask(double value, const QString &mask) {
    return roundThroughReading(value, maskDecimals(parseMask(mask)));
}

double roundThroughReadingSingle(double value, int decimals) {
    if (decimals >= 0) {
        if (const auto small = roundSmall(value, decimals, AnyDepth).fixed) return valueOf(*small);
        value = roundThroughTextSingle(value, decimals);
    }
    return singleDecimal(static_cast<float>(checked::single(value)));
}

namespace {
double wholeRounded(double value, Whole rounding) {
    switch (rounding) {
    case Whole::Int16:
        return toInt16(value);
    case Whole::Int32:
        return toInt32(value);
    case Whole::Down:
        break;
    }
    return floorInt(value);
}

// The value's first two significant digits, the rest dropped towards minus
// infinity as a whole part is: 8,48 is 8,4 and -4,53 is -4,6.
double flooredToTwoDigits(double value) {
    // Taken at twelve digits first, so that the noise of the arithmetic
    // before (220 x 0.004 comes out 0,87999...) does not floor a value that
    // is exactly on a step to the one below it.
    const Digits d = significantDigits(value, 12);
    int two = std::stoi(d.digits.substr(0, 2));
    if (d.negative && d.digits.find_first_not_of('0', 2) != std::string::npos) ++two;
    const double magnitude =
        std::strtod((std::to_string(two) + "e" + std::to_string(d.exp10 - 1)).c_str(), nullptr);
    return d.negative ? -magnitude : magnitude;
}
} // namespace

double roundThroughWhole(double value, Whole rounding) {
    if (value == 0 || std::fabs(checked::finite(value)) >= 10) return wholeRounded(value, rounding);
    // Where the window takes the whole part, the second digit is floored at
    // any size: 0,9958 is 0,99, as 9,96 is 9,9, never the 1,0 above it.
    if (rounding == Whole::Down) return flooredToTwoDigits(value);
    return roundThroughReading(value, 0);
}

double roundThroughCount(double value, Whole rounding) {
    if (value > 0 && value < 1) return roundThroughSize(value, 0);
    return wholeRounded(value, rounding);
}

double roundThroughSize(double value, int decimals) {
    if (const auto small = roundSmall(sizeWithinReach(value, decimals), decimals).fixed)
        return valueOf(*small);
    return roundThroughText(value, decimals);
}

QString plainText(double value) {
    return plainFromDigits(significantDigits(value, 15), 15);
}

QString plainDecimals(double value) {
    const Digits d = significantDigits(value, 15);
    return plainFixed(roundFixed(value, placesOf(d)));
}

QString plainTextSingle(float value) {
    return plainFromDigits(significantDigits(value, 7), 7);
}

QString plainText(int value) {
    return value < 0 ? negativeSign() + QString::number(-static_cast<long long>(value))
                     : QString::number(value);
}

double roundThroughText(double value, int decimals) {
    return valueOf(roundFixed(value, decimals));
}

double roundThroughDefault(double value) {
    return roundThroughText(value, regionalDefaultDecimals());
}

double roundThroughMask(double value, const QString &mask) {
    return valueOf(roundFixed(value, maskDecimals(parseMask(mask))));
}

float roundThroughTextSingle(double value, int decimals) {
    return static_cast<float>(roundThroughText(value, decimals));
}

int16_t toInt16(double value) {
    const double r = std::nearbyint(checked::finite(value));
    if (r < -32768.0 || r > 32767.0) throw ArithmeticFault();
    return static_cast<int16_t>(r);
}

int32_t toInt32(double value) {
    const double r = std::nearbyint(checked::finite(value));
    if (r < -2147483648.0 || r > 2147483647.0) throw ArithmeticFault();
    return static_cast<int32_t>(r);
}

double floorInt(double value) {
    return std::floor(checked::finite(value));
}

int partDigitsForQ(double q) {
    if (!(q > 10)) return 3;
    return std::min(7, static_cast<int>(std::ceil(std::log10(100 * q) - 1e-9)));
}

int typedDecimals(const QString &text) {
    int decimals = 0;
    bool digitSeen = false, afterPoint = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        if (c.isDigit() && c.unicode() < 128) {
            digitSeen = true;
            if (afterPoint) ++decimals;
        } else if ((c == u'.' || c == u',') && !afterPoint) {
            afterPoint = true;
        } else if (digitSeen || afterPoint || (c != u'+' && c != u'-')) {
            break;
        }
    }
    return decimals;
}

int decimalsForDigits(double value, int digits) {
    // Rounded to those digits first: 9,996 to three is 10,0, one decimal.
    return digits - 1 - significantDigits(value, digits).exp10;
}

double roundThroughPart(double value, int decimals, int digits) {
    // At its own decimals first: a value below any real part is a fault
    // whatever digits it would show.
    const double shown = roundThroughSize(value, decimals);
    const int needed = decimalsForDigits(value, digits);
    return needed > decimals ? roundThroughSize(value, needed) : shown;
}
