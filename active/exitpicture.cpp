/*
 * Paints the exit icon once into a transparent 32-pixel pixmap, a dark frame with an open door and
 * a red arrow, and puts it on buttons at 24 pixels.
 */
#include "active/exitpicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

const QIcon &exitPicture() {
    // The lambda runs on the first call only, and the static keeps the result, so every button
    // shares one icon.
    static const QIcon icon = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame and the door swung open towards the viewer.
        p.setPen(QPen(QColor(64, 32, 0), 2));
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(6, 3, 16, 26);
        p.setBrush(QColor(170, 100, 40));
        // The door hangs from the frame's left edge, and its free edge drops to y 31, two below
        // the frame, so it reads as swung out.
        p.drawPolygon(QPolygon({QPoint(6, 3), QPoint(14, 7), QPoint(14, 31), QPoint(6, 29)}));
        // The arrow on its way out.
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(15, 16, 29, 16);
        p.drawLine(24, 11, 29, 16);
        p.drawLine(24, 21, 29, 16);
        return QIcon(pixmap);
    }();
    return icon;
}

void giveExitPicture(QPushButton *button) {
    button->setIcon(exitPicture());
    // The icon is drawn at 32 and shown at 24, so Qt scales it down.
    button->setIconSize(QSize(24, 24));
}
