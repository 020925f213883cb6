#include "common/calc/figures.h"

#include "common/calc/faults.h"
#include "common/calc/formatting.h"

#include <QLocale>
#include <algorithm>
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

// A mask whose first `decimals` decimals all show, zeros too: "#0.#" for
// three decimals is "#0.000", "#,##0" for two "#,##0.00".
QString maskShowing(const QString &mask, int decimals) {
    QString out = mask;
    qsizetype point = out.indexOf(QLatin1Char('.'));
    if (point < 0) {
        qsizetype last = -1;
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i] == u'#' || out[i] == u'0') last = i;
        point = last + 1;
        out.insert(point, QLatin1Char('.'));
    }
    qsizetype at = point + 1;
    for (int k = 0; k < decimals; ++k, ++at) {
        if (at < out.size() && (out[at] == u'#' || out[at] == u'0'))
            out[at] = QLatin1Char('0');
        else
            out.insert(at, QLatin1Char('0'));
    }
    return out;
}

// The significant digits a figure's text shows: "0,0500" shows three.
int digitsShown(const QString &text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit()) digits += c;
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return static_cast<int>(digits.size());
}

// A part of a designed network, written as its layout writes it and, where
// that shows fewer digits than the part needs, with the decimals that show
// them (trailing zeros kept: 2,50 is not 2,5): what the builder takes away,
// and what the window goes on with. The layout's own writing comes first, so
// a value below any real part is still a fault. The digits added keep the
// layout's form: a plain figure stays ungrouped (3135,21 beside 3347,4 in
// the same label), a grouped one grouped.
WrittenFigure writePart(const Figure &f, double v, const WrittenFigure &asLaidOut) {
    const int needed = decimalsForDigits(v, f.significant);
    // Rounded at its own decimals a value may carry into a digit more (9,958
    // at one decimal is 10,0): as many digits, but not the value's own to
    // that many (9,96), which is what roundThroughPart goes on with.
    const int ownDecimals = f.layout == FigureLayout::Mask ? maskDecimalCount(maskOf(f)) : f.decimals;
    const bool carried = (f.layout == FigureLayout::Fixed || f.layout == FigureLayout::Plain ||
                          f.layout == FigureLayout::Mask) &&
                         needed > ownDecimals;
    if (digitsShown(asLaidOut.text) >= f.significant && !carried) return asLaidOut;
    if (needed <= 0) return asLaidOut;
    switch (f.layout) {
    case FigureLayout::Fixed:
        return {formatSize(v, needed), roundThroughSize(v, needed)};
    case FigureLayout::Plain:
        return {formatSizeUngrouped(v, needed), roundThroughSize(v, needed)};
    case FigureLayout::Mask: {
        const QString mask = maskShowing(maskOf(f), needed);
        return {formatSizeMask(v, mask), roundThroughSize(v, maskDecimalCount(mask))};
    }
    case FigureLayout::Single: {
        // The seven digits drop the zeros at the end; a part keeps them (34,0).
        const double shown = roundThroughReadingSingle(v, needed);
        return {formatSizeUngrouped(shown, needed), shown};
    }
    case FigureLayout::Exact:
        // Every digit it has is fewer than the part needs: the zeros after
        // them (three times 1,00 m is 3,00 m).
        return {formatSizeUngrouped(v, needed), v};
    }
    return asLaidOut;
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
    case FigureKind::Size: {
        const WrittenFigure w = f.roundsWhole ? writeSize(Figure{FigureKind::Size, f.layout, 0},
                                                          roundThroughWhole(checked::positive(v), f.whole))
                                              : writeSize(f, v);
        if (f.significant <= 2) return w;
        Figure part = f.roundsWhole ? Figure{FigureKind::Size, FigureLayout::Fixed, 0} : f;
        part.significant = std::max(f.significant, value.significant);
        return writePart(part, v, w);
    }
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
