#include "common/printing.h"

#include "common/messages.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <memory>

namespace {
QString printFile;
}

void setPrintFile(const QString &pdfPath) {
    printFile = pdfPath;
}

void printWindowImage(QWidget *window) {
    std::unique_ptr<QPrinter> printerOwner;
    if (printFile.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            alertBox(QStringLiteral("NESSUNA STAMPANTE PREDEFINITA: IMPOSSIBILE STAMPARE"), Titles::advice);
            return;
        }
        printerOwner = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printerOwner = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printerOwner->setOutputFormat(QPrinter::PdfFormat);
        printerOwner->setOutputFileName(printFile);
    }
    QPrinter &printer = *printerOwner;
    const QPixmap image = window->grab();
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
