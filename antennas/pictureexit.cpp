/*
 * Paints a 32 × 32 door picture once and sets it, unscaled, as the icon of a button with no
 * caption.
 */
#include "common/doorbutton.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
const QPixmap &door() {
    // The lambda builds the pixmap on the first call only; every later button reuses the same one.
    static const QPixmap picture = [] {
        QPixmap p(32, 32);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(64, 32, 0), 1));
        g.setBrush(QColor(160, 96, 32));
        g.drawRect(12, 3, 16, 26); // the frame
        g.setBrush(QColor(230, 200, 140));
        g.drawPolygon(QPolygon({{12, 3}, {21, 7}, {21, 31}, {12, 29}})); // the open leaf
        // A red arrow along y 17 from x 2 to 10, with its head made of two strokes back to (6, 13)
        // and (6, 21).
        g.setPen(QPen(QColor(200, 0, 0), 3));
        g.drawLine(2, 17, 10, 17);
        g.drawLine(10, 17, 6, 13);
        g.drawLine(10, 17, 6, 21);
        return p;
    }();
    return picture;
}
} // namespace

QPushButton *makeDoorButton(QWidget *parent, const QString &name, Tw r, const QString &tip) {
    auto *button = makeButton(parent, name, QString(), r, withTip({}, tip));
    button->setIcon(QIcon(door()));
    button->setIconSize(QSize(32, 32));
    return button;
}
