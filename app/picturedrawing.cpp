#include "app/picturedrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

QImage drawReceiver() {
    // The format a pixmap filled with an opaque colour takes, so that the picture
    // matches the one the program used to paint at run time.
    QImage picture(receiverSize, QImage::Format_RGB32);
    picture.fill(QColor(250, 246, 236));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // Soft vignette of an old photograph.
    QRadialGradient glow(284, 193, 380);
    glow.setColorAt(0, QColor(252, 248, 238));
    glow.setColorAt(1, QColor(214, 200, 172));
    p.fillRect(picture.rect(), glow);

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
    p.fillRect(picture.rect(), QColor(120, 80, 30, 28));
    return picture;
}
