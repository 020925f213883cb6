#include "common/calc/figures.h"

#include "common/calc/faults.h"
#include "common/calc/formatting.h"

#include <QLocale>
#include <cmath>

namespace {

QString maskOf(const Figure &f) {
    return QString::fromUtf8(f.mask);
}

// A size or a count: positive, within the rule's reach.
WrittenFigure writeSize(const Figure &f, double v) {
    switch (f.layout) {
    case FigureLayout::Fixed:
        return {formatSize(v, f.decimals), roundThroughSize(v, f.decimals)};
    case FigureLayout::Mask:
        return {formatSizeMask(v, maskOf(f)), roundThroughSize(v, maskDecimalCount(maskOf(f)))};
    case FigureLayout::Plain:
        return {formatSizePlain(v, f.decimals), roundThroughSize(v, f.decimals)};
    case FigureLayout::Single:
        checked::positive(v);
        return {formatSizeSingle(v, f.decimals), roundThroughReadingSingle(v, f.decimals)};
    case FigureLayout::Exact:
        return {checked::shownPositive(formatReadingExact(checked::positive(v))), v};
    }
    throw ArithmeticFault();
}

// A reading, signed or not, however small.
WrittenFigure writeReading(const Figure &f, double v) {
    checked::finite(v);
    switch (f.layout) {
    case FigureLayout::Fixed:
        return {formatReading(v, f.decimals), roundThroughReading(v, f.decimals)};
    case FigureLayout::Mask:
        return {formatReadingMask(v, maskOf(f)), roundThroughReadingMask(v, maskOf(f))};
    case FigureLayout::Plain:
        return {formatReadingPlain(v, f.decimals), roundThroughReading(v, f.decimals)};
    case FigureLayout::Single:
        return {formatReadingSingle(v, f.decimals), roundThroughReadingSingle(v, f.decimals)};
    case FigureLayout::Exact:
        return {formatReadingExact(v), v};
    }
    throw ArithmeticFault();
}

} // namespace

WrittenFigure writeFigure(const Figure &f, const FigureValue &value) {
    if (f.kind == FigureKind::Word) return {value.word, 0};
    if (value.isWord) throw ArithmeticFault(); // a word where a number stands
    const double v = checked::finite(value.number);
    // The degrees carry the sign of the whole angle: less than a degree west
    // or south is -0 degrees and its minutes.
    if (f.staysWhole && v == 0 && std::signbit(v)) return {QLocale().negativeSign() + QLatin1Char('0'), v};
    if (f.staysWhole && std::fabs(v) >= 1) {
        const double whole = roundThroughText(v, 0);
        return {plainDecimals(whole), whole};
    }
    switch (f.kind) {
    case FigureKind::Size:
        if (f.roundsWhole)
            return writeSize(Figure{FigureKind::Size, f.layout, 0},
                             roundThroughWhole(checked::positive(v), f.whole));
        return writeSize(f, v);
    case FigureKind::Count: {
        const double whole = roundThroughCount(checked::positive(v), f.whole);
        if (whole < 1) return writeSize(Figure{FigureKind::Size, f.layout, 0}, whole);
        return {f.layout == FigureLayout::Plain ? plainDecimals(whole) : formatFixed(whole, 0), whole};
    }
    case FigureKind::Reading: {
        // A quantity that cannot be negative and comes out so is no answer.
        const WrittenFigure w = writeReading(f, v);
        if (w.value < 0) throw ArithmeticFault();
        return w;
    }
    case FigureKind::Signed:
    case FigureKind::Level:
    case FigureKind::Angle:
        return writeReading(f, v);
    case FigureKind::Typed:
        return {plainDecimals(v), v};
    case FigureKind::None:
    case FigureKind::Word:
        break;
    }
    throw ArithmeticFault();
}
