#pragma once
// The figures of a result line: what each is (a size, a reading, a level, an
// angle, a count, a typed value, a word) and how its digits are laid out.
// Writing a figure by its kind is the one place the rule of two significant
// digits is applied; a window's result table (common/results.h) does it for
// every figure the window shows.
#include "common/calc/numbers.h"

#include <QString>
#include <array>

// What a figure is, which decides how it is written and what it may be.
enum class FigureKind : unsigned char {
    None,
    // Something to build or buy: positive, and 0 or a minus is a fault.
    Size,
    // A whole count (turns, pieces, gauges, whole-number codes): positive,
    // whole from 1 up.
    Count,
    // A reading (a current, a voltage, a power, a time, a loss, a Q): 0 is a
    // real answer and it shows however small; a minus is a fault.
    Reading,
    // A reading signed by nature: a reactance, a temperature, a difference.
    Signed,
    // A level in decibels, signed, however small.
    Level,
    // An angle or a phase, signed, however small.
    Angle,
    // A value shown with every digit it has, never rounded: a typed value
    // echoed beside a result, or a half or double of a value shown.
    Typed,
    // A word the window chooses: lead or lag, a verdict, a note.
    Word,
};

// How a figure's digits are laid out.
enum class FigureLayout : unsigned char {
    // A fixed count of decimals, grouped.
    Fixed,
    // A digit mask such as "#,##0.##".
    Mask,
    // The plain digits of the value rounded to the decimals, trailing zeros dropped.
    Plain,
    // The seven significant digits of a value kept in single precision,
    // rounded first to the decimals where they are 0 or more.
    Single,
    // Every significant digit the value has (fifteen at most), two at least
    // below 10: a half or a double of a value shown, a unit converted.
    Exact,
};

// Why an inductance or a capacitance a window works out may show fewer than
// a part's three significant digits. The check over every window's sets
// passes only the figures that say so.
enum class Coarse : unsigned char {
    No,
    // A value the window takes from a table, not one it works out to a
    // digit: a band's variable capacitor.
    TableValue,
    // A least value, which any larger one serves as well: a reservoir or a
    // doubler's capacitor.
    Minimum,
};

// Why a part's digits follow no Q. A window that designs a resonant or
// matching network built from the values it shows tells its result table
// the network's loaded Q at each computation (ResultLines::designedAtQ),
// and each of its parts then shows the digits that Q asks (partDigitsForQ).
// An inductance or a capacitance shown where no Q was told says why it
// needs none, or the check over every window's sets fails it.
enum class NoQ : unsigned char {
    // The part follows the Q its window tells.
    Follows,
    // Worked out alone, or from the sizes of what is built (a coil's turns,
    // a capacitor's plates, a line's or an aerial's own): no part is built
    // to the figure to resonate with another.
    Lone,
    // A low-pass or high-pass ladder: its rounding moves the cut-off by
    // half as much as itself, and no narrow band depends on it.
    Broadband,
    // Set on tune where it is used: a variable capacitor, a trap dipped to
    // its frequency, a coil pruned against an aerial's reactance the window
    // estimates from its sizes. The figure is where tuning starts; its
    // digits set no resonance.
    Tuned,
};

struct Figure {
    FigureKind kind = FigureKind::None;
    FigureLayout layout = FigureLayout::Fixed;
    int decimals = 0;
    const char *mask = nullptr;
    Whole whole = Whole::Int16; // a count's rounding, or a whole size's
    bool roundsWhole = false;   // a size the window rounds as `whole` says
    bool staysWhole = false;    // a whole part: degrees, minutes or seconds
    // The significant digits the figure shows at least, whatever its size.
    int significant = 2;
    Coarse whyCoarse = Coarse::No; // an inductance or capacitance, why fewer than three digits
    NoQ whyNoQ = NoQ::Follows;     // a part, why its digits follow no Q

    constexpr Figure plain() const {
        Figure f = *this;
        f.layout = FigureLayout::Plain;
        return f;
    }
    constexpr Figure exact() const {
        Figure f = *this;
        f.layout = FigureLayout::Exact;
        return f;
    }
    constexpr Figure single() const {
        Figure f = *this;
        f.layout = FigureLayout::Single;
        return f;
    }
    // A part of a network the window designs (an L, a C, an R, a length of
    // line): built from the value shown, so it shows at least three
    // significant digits, or as many as the design needs to keep its promise
    // (a narrow notch), past its decimals where it must (0,00348 at two
    // decimals, 12,3 at none). Two digits put a 1 % part anywhere within 5 %.
    constexpr Figure part(int digits = 3) const {
        Figure f = *this;
        f.significant = digits;
        return f;
    }
    // An inductance or a capacitance shown as its layout writes it, with the
    // reason it is no part to three digits (a value from a table, a minimum).
    constexpr Figure coarse(Coarse why) const {
        Figure f = *this;
        f.whyCoarse = why;
        return f;
    }
    // A part whose digits follow no Q, with the reason.
    constexpr Figure noQ(NoQ why) const {
        Figure f = *this;
        f.whyNoQ = why;
        return f;
    }
    // Whether the Q its window designs at decides the figure's digits: a
    // part of the network, neither coarse nor apart from it.
    constexpr bool followsQ() const {
        return kind == FigureKind::Size && significant >= 3 && whyCoarse == Coarse::No &&
               whyNoQ == NoQ::Follows;
    }
};

// The figures of a table: figure::size(2), figure::reading("#0.##"),
// figure::level(2).plain(), figure::count(Whole::Down),
// figure::wholeSize(Whole::Down), figure::word().
namespace figure {
constexpr Figure size(int decimals) {
    return {FigureKind::Size, FigureLayout::Fixed, decimals};
}
constexpr Figure size(const char *mask) {
    return {FigureKind::Size, FigureLayout::Mask, 0, mask};
}
// A size at the regional default count of decimals.
constexpr Figure sizeDefault() {
    return size(regionalDefaultDecimals());
}
// Seven digits of a single-precision value, not rounded first.
constexpr Figure sizeSingle() {
    return Figure{FigureKind::Size, FigureLayout::Single, -1};
}
constexpr Figure count(Whole whole = Whole::Int16) {
    return {FigureKind::Count, FigureLayout::Fixed, 0, nullptr, whole};
}
// A size the window rounds to a whole number as `whole` says, which is no
// count (a part's value, a length, a distance): whole from 10 up, two
// significant digits below, floored at the second where the window floors.
constexpr Figure wholeSize(Whole whole = Whole::Int16) {
    return {FigureKind::Size, FigureLayout::Fixed, 0, nullptr, whole, true};
}
constexpr Figure reading(int decimals) {
    return {FigureKind::Reading, FigureLayout::Fixed, decimals};
}
constexpr Figure reading(const char *mask) {
    return {FigureKind::Reading, FigureLayout::Mask, 0, mask};
}
constexpr Figure readingSingle() {
    return Figure{FigureKind::Reading, FigureLayout::Single, -1};
}
constexpr Figure signedReading(int decimals) {
    return {FigureKind::Signed, FigureLayout::Fixed, decimals};
}
constexpr Figure signedReading(const char *mask) {
    return {FigureKind::Signed, FigureLayout::Mask, 0, mask};
}
constexpr Figure level(int decimals) {
    return {FigureKind::Level, FigureLayout::Fixed, decimals};
}
constexpr Figure level(const char *mask) {
    return {FigureKind::Level, FigureLayout::Mask, 0, mask};
}
constexpr Figure angle(int decimals) {
    return {FigureKind::Angle, FigureLayout::Fixed, decimals};
}
constexpr Figure angle(const char *mask) {
    return {FigureKind::Angle, FigureLayout::Mask, 0, mask};
}
// A whole part of an angle in degrees, minutes and seconds, signed: whole
// from 1 up, as a count is, for 2' is two minutes, not a rounded 2,0. The
// degrees carry the whole angle's sign, so a negative 0 shows as -0.
constexpr Figure wholeAngle() {
    return {FigureKind::Angle, FigureLayout::Plain, 0, nullptr, Whole::Int16, false, true};
}
constexpr Figure typed() {
    return {FigureKind::Typed};
}
constexpr Figure word() {
    return {FigureKind::Word};
}
} // namespace figure

// A figure's value as the window hands it over: a number, or a word.
struct FigureValue {
    FigureValue(double v) : number(v) {}
    FigureValue(int v) : number(v) {}
    FigureValue(float v) : number(v) {}
    FigureValue(const QString &w) : word(w), isWord(true) {}
    FigureValue(const char *w) : word(QString::fromUtf8(w)), isWord(true) {}
    // A part whose design needs more digits than its figure declares, as
    // many as the window works out (a notch the narrower, the more).
    static FigureValue part(double v, int digits) {
        FigureValue f(v);
        f.significant = digits;
        return f;
    }
    double number = 0;
    QString word;
    bool isWord = false;
    int significant = 0;
};

// A figure written by its kind, and the value it shows.
struct WrittenFigure {
    QString text;
    double value;
};
WrittenFigure writeFigure(const Figure &figure, const FigureValue &value);
