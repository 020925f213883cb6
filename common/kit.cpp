#include "common/kit.h"

#include "common/controls.h"

#include <QApplication>
#include <QFont>

void initKit() {
    // The windows are laid out for these two families; map them to what a
    // Linux desktop has, keeping the metrics close.
    QFont::insertSubstitutions(SansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                           QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(Serif, {QStringLiteral("Liberation Serif"), QStringLiteral("Times"),
                                       QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    QFont font(SansSerif);
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}
