/*
 * Draws a door picture once and puts it on exit buttons: makeDoorButton builds a captionless
 * button showing it at its full 32 by 32, while giveDoorPicture adds it to an existing button at
 * 24 by 24.
 */
#include "common/doorbutton.h"

#include <QPainter>
#include <QPolygon>

const QPixmap &doorPicture() {
    // Built on the first call only; every later call returns the same pixmap.
    static const QPixmap picture = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(QRect(14, 2, 15, 27)); // frame
        p.setBrush(QColor(128, 64, 0));
        p.drawPolygon(QPolygon({QPoint(14, 2), QPoint(22, 6), QPoint(22, 31), QPoint(14, 29)})); // open leaf
        p.setBrush(Qt::black);
        p.drawRect(QRect(20, 17, 1, 2));
        p.setPen(QPen(QColor(255, 0, 0), 2));
        // The red arrow, pointing right into the open leaf.
        p.drawLine(2, 16, 12, 16);
        p.drawLine(12, 16, 8, 12);
        p.drawLine(12, 16, 8, 20);
        return pm;
    }();
    return picture;
}

QPushButton *makeDoorButton(QWidget *parent, const QString &name, TwipRect r, const QString &tip) {
    auto *button = makeButton(parent, name, QString(), r, {.tip = tip});
    button->setIcon(QIcon(doorPicture()));
    button->setIconSize(doorPicture().size());
    return button;
}

void giveDoorPicture(QPushButton *button) {
    button->setIcon(QIcon(doorPicture()));
    button->setIconSize(QSize(24, 24));
}
