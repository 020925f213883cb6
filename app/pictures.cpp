#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

QPixmap receiver() {
    QPixmap pm(568, 386);
    pm.fill(QColor(250, 246, 236));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // Soft vignette of an old photograph.
    QRadialGradient glow(284, 193, 380);
    glow.setColorAt(0, QColor(252, 248, 238));
    glow.setColorAt(1, QColor(214, 200, 172));
    p.fillRect(pm.rect(), glow);

    // Table top.
    p.fillRect(QRect(0, 300, 568, 86), QColor(150, 110, 70));
    p.fillRect(QRect(0, 300, 568, 6), QColor(120, 84, 50));

    // Wooden cabinet of the receiver.
    QLinearGradient wood(150, 150, 150, 300);
    wood.setColorAt(0, QColor(160, 100, 50));
    wood.setColorAt(1, QColor(110, 64, 30));
    p.setPen(QPen(QColor(70, 40, 20), 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRect(250, 170, 280, 130), 6, 6);
    // Ebonite front panel.
    p.setBrush(QColor(35, 30, 28));
    p.drawRect(QRect(262, 182, 256, 106));
    // Tuning dial with its scale.
    p.setBrush(QColor(200, 190, 170));
    p.drawEllipse(QPoint(320, 235), 34, 34);
    p.setPen(QPen(QColor(60, 50, 40), 1));
    for (int i = 0; i <= 20; ++i) {
        const double a = M_PI * (0.85 + 1.3 * i / 20.0);
        p.drawLine(QPointF(320 + 30 * std::cos(a), 235 - 30 * std::sin(a)),
                   QPointF(320 + 26 * std::cos(a), 235 - 26 * std::sin(a)));
    }
    p.setBrush(QColor(40, 30, 25));
    p.drawEllipse(QPoint(320, 235), 14, 14);
    p.setPen(QPen(QColor(230, 220, 200), 2));
    p.drawLine(320, 235, 335, 223);
    // Crystal detector: glass tube with the cat's whisker.
    p.setPen(QPen(QColor(180, 160, 90), 3));
    p.drawLine(380, 200, 380, 215);
    p.drawLine(460, 200, 460, 215);
    p.setPen(QPen(QColor(120, 140, 150), 1));
    p.setBrush(QColor(200, 225, 235, 150));
    p.drawRoundedRect(QRect(384, 196, 72, 22), 10, 10);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRect(432, 201, 14, 12));
    p.setPen(QPen(QColor(210, 180, 80), 1));
    QPainterPath whisker;
    whisker.moveTo(392, 207);
    whisker.cubicTo(405, 196, 415, 218, 432, 207);
    p.setBrush(Qt::NoBrush);
    p.drawPath(whisker);
    // Binding posts.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(90, 70, 30), 1));
        p.setBrush(QColor(200, 170, 80));
        p.drawEllipse(QPoint(392 + i * 34, 262), 8, 8);
        p.setBrush(QColor(60, 50, 30));
        p.drawEllipse(QPoint(392 + i * 34, 262), 3, 3);
    }
    // Aerial coil on top.
    p.setPen(QPen(QColor(180, 110, 50), 1));
    p.setBrush(QColor(220, 200, 150));
    p.drawRect(QRect(300, 120, 120, 50));
    p.setPen(QPen(QColor(170, 90, 40), 2));
    for (int x = 304; x < 418; x += 4)
        p.drawLine(x, 121, x + 2, 169);

    // Headphones lying on the table, their cord running to the posts.
    p.setPen(QPen(QColor(40, 35, 30), 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(40, 200, 170, 150), 20 * 16, 140 * 16);
    p.setPen(QPen(QColor(30, 25, 22), 1));
    for (const QPoint c : {QPoint(60, 300), QPoint(190, 300)}) {
        QRadialGradient cup(c, 34);
        cup.setColorAt(0, QColor(90, 80, 70));
        cup.setColorAt(1, QColor(25, 20, 18));
        p.setBrush(cup);
        p.drawEllipse(c, 34, 20);
    }
    p.setPen(QPen(QColor(120, 40, 30), 2));
    QPainterPath cord;
    cord.moveTo(190, 310);
    cord.cubicTo(260, 370, 330, 330, 426, 270);
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);

    // Sepia wash over the whole picture, like an old print.
    p.fillRect(pm.rect(), QColor(120, 80, 30, 28));
    return pm;
}

QPixmap scope(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(0, 0, 31, 31);
    p.setBrush(QColor(0, 64, 0));
    p.drawRect(3, 3, 25, 25);
    p.setPen(QPen(QColor(0, 160, 0), 1));
    for (int i = 1; i < 5; ++i) {
        p.drawLine(3 + i * 5, 3, 3 + i * 5, 28);
        p.drawLine(3, 3 + i * 5, 28, 3 + i * 5);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 255, 128), 1.5));
    QPainterPath wave;
    for (int x = 0; x <= 25; ++x) {
        const QPointF pt(3 + x, 15.5 - 9 * std::sin(x * 2 * M_PI / 25));
        x == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
    }
    p.drawPath(wave);
    return pm;
}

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

const QPixmap &receiverPicture() {
    static const QPixmap pm = receiver();
    return pm;
}

const QIcon &oscilloscopeIcon() {
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(scope(32));
        i.addPixmap(scope(16));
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
