#include "filters/capacitorshared.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPixmap drawDoor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRect(15, 2, 14, 27)); // door frame, dark opening
    p.setBrush(QColor(150, 90, 30));
    p.drawPolygon(QPolygon({QPoint(15, 2), QPoint(23, 5), QPoint(23, 31), QPoint(15, 29)})); // open leaf
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(21, 17), 1, 1); // handle
    p.setPen(QPen(QColor(0, 128, 0), 2.5));
    p.drawLine(2, 16, 27, 16);
    p.drawLine(27, 16, 22, 11);
    p.drawLine(27, 16, 22, 21);
    return pm;
}

QIcon drawSpanner() {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(size / 32.0, size / 32.0);
            p.translate(16, 16);
            p.rotate(-45);
            QPainterPath spanner;
            spanner.addRoundedRect(QRectF(-3, -6, 6, 20), 2, 2); // handle
            spanner.addEllipse(QPointF(0, -9), 7, 7);            // head
            QPainterPath jaw;
            jaw.addRect(QRectF(-2.5, -17, 5, 8)); // the opening between the jaws
            p.setPen(QPen(QColor(64, 64, 64), 1));
            p.setBrush(QColor(150, 150, 150));
            p.drawPath(spanner.simplified().subtracted(jaw));
        }
        icon.addPixmap(pm);
    }
    return icon;
}
} // namespace

const QPixmap &exitDoorPicture() {
    static const QPixmap pm = drawDoor();
    return pm;
}

const QIcon &spannerIcon() {
    static const QIcon icon = drawSpanner();
    return icon;
}
