#include "common/kit.h"

#include "common/controls.h"

#include <QApplication>
#include <QFont>
#include <QPixmapCache>
#include <clocale>

namespace {
// The windows are laid out for these two families; these keep the metrics close.
const QStringList &sansSubstitutes() {
    static const QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
    return families;
}
const QStringList &serifSubstitutes() {
    static const QStringList families{QStringLiteral("Liberation Serif"), QStringLiteral("Times"),
                                      QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")};
    return families;
}
} // namespace

QStringList fontFamiliesFor(const QString &family) {
    if (family.compare(SansSerif, Qt::CaseInsensitive) == 0) return sansSubstitutes();
    if (family.compare(Serif, Qt::CaseInsensitive) == 0) return serifSubstitutes();
    return {family};
}

void initKit() {
    // The application object takes the C library's locale from the desktop,
    // where an Italian one reads and writes numbers with a comma; the kit's
    // own conversions to and from text expect the point, as in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    // Code that names the families itself still reaches the same faces.
    QFont::insertSubstitutions(SansSerif, sansSubstitutes());
    QFont::insertSubstitutions(Serif, serifSubstitutes());
    QFont font(SansSerif);
    font.setFamilies(fontFamiliesFor(SansSerif));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
    // The style keeps the look of each control it paints in Qt's pixmap
    // cache, under a key made of the control's palette. A window of its own
    // colours gives its controls new palettes at each opening, so every
    // opening added looks that no later one would find, some 30 KB for a
    // window of several buttons, until the cache was full; from then on each
    // look pushed out left its key behind for good, and memory grew for as
    // long as the program ran. Without the cache a whole window paints in
    // about a millisecond, a few tenths more than with it.
    QPixmapCache::setCacheLimit(0);
}
