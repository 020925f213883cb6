/*
 * Paints a grey spanner in code at 16 and 32 pixels into one QIcon. spannerIcon builds it once and
 * then hands out that same instance.
 */
#include "filters/capacitorshared.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QIcon drawSpanner() {
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // All shapes are drawn in a 32-unit space and scaled, so the 16-pixel icon is the same
            // drawing at half size.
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
            // The jaw rectangle is cut out of the merged handle-and-head outline, which leaves the
            // open mouth of the spanner.
            p.drawPath(spanner.simplified().subtracted(jaw));
        }
        icon.addPixmap(pm);
    }
    return icon;
}
} // namespace

const QIcon &spannerIcon() {
    // A function-local static, built on the first call and shared by every later caller.
    static const QIcon icon = drawSpanner();
    return icon;
}
