#include "common/printing.h"

#include "common/forms.h"
#include "common/messages.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <cups/cups.h>
#include <memory>
#include <utility>

namespace {
PrintFile printFile;
} // namespace

PrintFile setPrintFile(PrintFile file) {
    if (file.path.isEmpty()) file.queue.reset();
    return std::exchange(printFile, std::move(file));
}

namespace {

// CUPS is loaded when a print first asks it, as Qt's print support loads it:
// linked into the program, it and the nineteen libraries it brings would be
// loaded at every start-up. Where it cannot be loaded, a print asks Qt alone.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    bool loaded() const { return getNamedDest && getOption && freeDests && lastError; }
};
const Cups &cups() {
    static const Cups loaded = [] {
        Cups c;
        QLibrary library(QStringLiteral("cups"), 2); // stays loaded when the object goes
        if (!library.load()) return c;
        c.getNamedDest = reinterpret_cast<decltype(c.getNamedDest)>(library.resolve("cupsGetNamedDest"));
        c.getOption = reinterpret_cast<decltype(c.getOption)>(library.resolve("cupsGetOption"));
        c.freeDests = reinterpret_cast<decltype(c.freeDests)>(library.resolve("cupsFreeDests"));
        c.lastError = reinterpret_cast<decltype(c.lastError)>(library.resolve("cupsLastError"));
        return c;
    }();
    return loaded;
}

// The default queue as the print system tells it: its paper as Qt reads it
// from the queue's driver, and from CUPS itself whether it takes jobs now and
// its orientation (the server's orientation-requested-default, or a landscape
// option of the server's or of the user's lpoptions). Qt takes neither: it
// sends every job on the locale's paper, upright, and drops the answer to it.
std::optional<PrintQueue> defaultQueue() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    PrintQueue queue;
    queue.name = info.printerName();
    queue.pageSize = info.defaultPageSize();
    // Qt names an instance of a queue "queue/instance", as lpoptions does.
    const QByteArray name = queue.name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = queue.name.section(QLatin1Char('/'), 1).toLocal8Bit();
    const Cups &c = cups();
    cups_dest_t *dest = c.loaded() ? c.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                                    instance.isEmpty() ? nullptr : instance.constData())
                                   : nullptr;
    if (!dest) return queue; // the job itself will tell
    const auto option = [&c, dest](const char *key) {
        return c.getOption(key, dest->num_options, dest->options);
    };
    const auto yes = [](const char *value) {
        return value && std::strcmp(value, "false") != 0 && std::strcmp(value, "no") != 0 &&
               std::strcmp(value, "off") != 0;
    };
    if (const char *accepting = option("printer-is-accepting-jobs")) queue.acceptsJobs = yes(accepting);
    if (const char *state = option("printer-state")) queue.stopped = std::atoi(state) == IPP_PSTATE_STOPPED;
    const char *orientation = option("orientation-requested");
    const int turned = orientation ? std::atoi(orientation) : 0;
    if (turned == IPP_ORIENT_LANDSCAPE || turned == IPP_ORIENT_REVERSE_LANDSCAPE || yes(option("landscape")))
        queue.orientation = QPageLayout::Landscape;
    c.freeDests(1, dest);
    return queue;
}

// Asked right after the job was handed over: Qt's CUPS engine sends it in
// this thread and ignores the answer, which CUPS keeps as its last status.
bool cupsTookTheJob() {
    const Cups &c = cups();
    return !c.loaded() || c.lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// The job carries the window's title, so the queue lists it by name and a
// PDF printer names its file after it.
QString jobName(const QWidget *window) {
    const QString title = window->windowTitle().simplified();
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// The page of a print to a file: the given queue's paper and orientation,
// or A4 upright, with the margins and resolution Qt gives a PDF printer.
// Painted by a PDF writer rather than a printer: a printer, even one that
// only writes a file, asks the print system for the default queue.
std::unique_ptr<QPdfWriter> pdfWriter(const QString &path, const std::optional<PrintQueue> &queue) {
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(1200);
    const QPageSize paper = queue && queue->pageSize.isValid() ? queue->pageSize : QPageSize(QPageSize::A4);
    writer->setPageLayout(QPageLayout(paper, queue ? queue->orientation : QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    return writer;
}

// Prints the window as it stands; what went wrong, in the words the user is
// told, or nothing. The caller tells it once the window looks as before.
QString printImage(QWidget *window) {
    const bool toFile = !printFile.path.isEmpty();
    const std::optional<PrintQueue> queue = toFile ? printFile.queue : defaultQueue();
    if (!toFile && !queue) return QStringLiteral("NESSUNA STAMPANTE PREDEFINITA: IMPOSSIBILE STAMPARE");
    if (queue && !queue->acceptsJobs)
        return QStringLiteral("LA STAMPANTE PREDEFINITA NON ACCETTA STAMPE: IMPOSSIBILE STAMPARE");
    if (queue && queue->stopped)
        return QStringLiteral("LA STAMPANTE PREDEFINITA E' FERMA: IMPOSSIBILE STAMPARE");
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPrinter> printer;
    QPagedPaintDevice *device = nullptr;
    int resolution = 0;
    if (toFile) {
        writer = pdfWriter(printFile.path, queue);
        writer->setTitle(jobName(window));
        device = writer.get();
        resolution = writer->resolution();
    } else {
        printer =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(queue->name), QPrinter::HighResolution);
        if (queue->pageSize.isValid()) printer->setPageSize(queue->pageSize);
        printer->setPageOrientation(queue->orientation);
        printer->setDocName(jobName(window));
        device = printer.get();
        resolution = printer->resolution();
    }
    // A window that scrolls on a small screen prints its whole page, never the
    // part in view with the scroll bars.
    const Form *form = dynamic_cast<const Form *>(window);
    QWidget *shown = form && form->scrollArea() ? form->scrollArea()->widget() : window;
    const QPixmap image = shown->grab();
    QPainter painter;
    if (!painter.begin(device)) return QStringLiteral("LA STAMPANTE NON RISPONDE: IMPOSSIBILE STAMPARE");
    // The window at its size on screen (96 dots an inch), shrunk only if the
    // page is smaller, from the page's top left corner as the reader holds
    // the sheet, on a landscape page as on an upright one. On a screen at
    // 200 % the image holds two pixels for each of the window's: its size on
    // paper follows the window's own size, and the extra pixels only sharpen
    // it.
    const QRect page = painter.viewport();
    QSize size = (image.deviceIndependentSize() * (resolution / 96.0)).toSize();
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    const bool sent = painter.end();
    const bool taken = sent && (toFile ? !queue || queue->takesTheJob : cupsTookTheJob());
    return taken ? QString() : QStringLiteral("LA STAMPANTE HA RIFIUTATO LA STAMPA: IMPOSSIBILE STAMPARE");
}

} // namespace

void printWindowImage(QWidget *window, std::initializer_list<QWidget *> hiddenOnPaper,
                      std::initializer_list<QWidget *> onPaperOnly) {
    // Hidden with the focus on it, a button hands the focus on as Tab does,
    // which may choose an option on the way; taken off first, it goes nowhere.
    const QPointer<QWidget> focus = window->focusWidget();
    for (QWidget *w : hiddenOnPaper)
        if (w == focus) w->clearFocus();
    for (QWidget *w : hiddenOnPaper)
        w->hide();
    for (QWidget *w : onPaperOnly)
        w->show();
    const QString fault = printImage(window);
    for (QWidget *w : onPaperOnly)
        w->hide();
    for (QWidget *w : hiddenOnPaper)
        w->show();
    if (focus && focus->isVisible() && focus->isEnabled()) focus->setFocus(Qt::OtherFocusReason);
    // Told over the window as the user left it, not over the page's picture.
    if (!fault.isEmpty()) alertBox(fault, Titles::advice);
}
