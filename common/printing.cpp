#include "common/printing.h"

#include "common/forms.h"
#include "common/messages.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QWidget>
#include <memory>

namespace {
QString printFile;
}

void setPrintFile(const QString &pdfPath) {
    printFile = pdfPath;
}

namespace {
void printImage(QWidget *window) {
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
    // A window that scrolls on a small screen prints its whole page, never the
    // part in view with the scroll bars.
    const Form *form = dynamic_cast<const Form *>(window);
    QWidget *shown = form && form->scrollArea() ? form->scrollArea()->widget() : window;
    const QPixmap image = shown->grab();
    QPainter painter;
    if (!painter.begin(&printer)) {
        alertBox(QStringLiteral("LA STAMPANTE NON RISPONDE: IMPOSSIBILE STAMPARE"), Titles::advice);
        return;
    }
    // The window at its size on screen (96 dots an inch), shrunk only if the
    // page is smaller. On a screen at 200 % the image holds two pixels for
    // each of the window's: its size on paper follows the window's own
    // size, and the extra pixels only sharpen it.
    const QRect page = painter.viewport();
    QSize size = (image.deviceIndependentSize() * (printer.resolution() / 96.0)).toSize();
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    painter.end();
}
} // namespace

void printWindowImage(QWidget *window, std::initializer_list<QWidget *> hiddenOnPaper) {
    // Hidden with the focus on it, a button hands the focus on as Tab does,
    // which may choose an option on the way; taken off first, it goes nowhere.
    const QPointer<QWidget> focus = window->focusWidget();
    for (QWidget *w : hiddenOnPaper)
        if (w == focus) w->clearFocus();
    for (QWidget *w : hiddenOnPaper)
        w->hide();
    printImage(window);
    for (QWidget *w : hiddenOnPaper)
        w->show();
    if (focus && focus->isVisible() && focus->isEnabled()) focus->setFocus(Qt::OtherFocusReason);
}
