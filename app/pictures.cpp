#include "app/pictures.h"

#include "app/bake/bakedicons.h"
#include "app/picturedrawing.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

QPixmap hammer() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.rotate(-40);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 100, 40));
    p.drawRect(QRectF(-2, -6, 4, 20)); // handle
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRectF(-9, -12, 18, 7)); // head
    return pm;
}

QPixmap tinkerer() {
    QPixmap pm(220, 232);
    pm.fill(QColor(255, 255, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Workbench.
    p.setBrush(QColor(180, 130, 80));
    p.drawRect(QRect(10, 170, 200, 14));
    p.drawLine(20, 184, 20, 228);
    p.drawLine(200, 184, 200, 228);
    // Home-made gadget: a box with knobs, wires and a glowing bulb.
    p.setBrush(QColor(120, 160, 200));
    p.drawRect(QRect(120, 120, 70, 50));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPoint(138, 150), 7, 7);
    p.drawEllipse(QPoint(170, 150), 7, 7);
    p.setBrush(Qt::NoBrush);
    p.drawLine(155, 120, 155, 95);
    QRadialGradient light(155, 80, 40);
    light.setColorAt(0, QColor(255, 255, 120, 220));
    light.setColorAt(1, QColor(255, 255, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPoint(155, 80), 40, 40);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 250, 150));
    p.drawEllipse(QPoint(155, 80), 14, 16);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRect(149, 94, 12, 8));
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * (0.15 + 0.14 * i);
        p.drawLine(QPointF(155 + 22 * std::cos(a), 80 - 22 * std::sin(a)),
                   QPointF(155 + 32 * std::cos(a), 80 - 32 * std::sin(a)));
    }
    // The tinkerer: round head, big nose, spectacles, a screwdriver in hand.
    p.setBrush(QColor(255, 220, 180));
    p.drawEllipse(QPoint(62, 70), 28, 30);
    p.drawEllipse(QPoint(84, 76), 9, 7);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(60, 64), 8, 7);
    p.drawEllipse(QPoint(78, 64), 8, 7);
    p.drawArc(QRect(50, 82, 24, 10), 200 * 16, 140 * 16);
    p.setBrush(QColor(90, 60, 40));
    p.drawChord(QRect(34, 38, 56, 30), 20 * 16, 140 * 16); // hair
    p.setBrush(QColor(70, 110, 170));
    p.drawRoundedRect(QRect(32, 100, 60, 70), 14, 14); // overalls
    p.setBrush(QColor(255, 220, 180));
    p.drawLine(88, 120, 112, 140);
    p.drawEllipse(QPoint(114, 142), 6, 6);
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(118, 146, 132, 152);
    return pm;
}

} // namespace

const QImage &receiverPicture() {
    // Drawn at build time by drawReceiver(): painting it at start-up cost more
    // than the rest of the main window's first frame.
    static const QImage image(bakedReceiver, receiverSize.width(), receiverSize.height(),
                              receiverSize.width() * 4, QImage::Format_RGB32);
    return image;
}

const QIcon &oscilloscopeIcon() {
    // The icon the menu entry shows, at each size its theme installs, so a
    // task switcher or a screen at 200 % takes one drawn for its size.
    static const QIcon icon = [] {
        QIcon i;
        for (int k = 0; k < bakedIconCount; ++k) {
            const BakedIcon &baked = bakedIcons[k];
            i.addPixmap(QPixmap::fromImage(QImage(baked.pixels, baked.size, baked.size, baked.size * 4,
                                                  QImage::Format_ARGB32_Premultiplied)));
        }
        return i;
    }();
    return icon;
}

const QIcon &hammerIcon() {
    static const QIcon icon(hammer());
    return icon;
}

const QPixmap &tinkererPicture() {
    static const QPixmap pm = tinkerer();
    return pm;
}
