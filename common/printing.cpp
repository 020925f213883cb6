#include "common/printing.h"

#include "common/messages.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

void printWindowImage(QWidget *window) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        alertBox(QStringLiteral("NESSUNA STAMPANTE PREDEFINITA: IMPOSSIBILE STAMPARE"), Titles::advice);
        return;
    }
    const QPixmap image = window->grab();
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) {
        alertBox(QStringLiteral("LA STAMPANTE NON RISPONDE: IMPOSSIBILE STAMPARE"), Titles::advice);
        return;
    }
    // The window at its size on screen (96 dots an inch), shrunk only if the page is smaller.
    const QRect page = painter.viewport();
    QSize size = image.size() * (printer.resolution() / 96.0);
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    painter.end();
}
