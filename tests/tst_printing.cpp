// A print puts the window on paper at its size on the screen, 96 of its
// pixels to the inch, shrunk only to fit the page: the same on a screen at
// 100 % and on one at 200 %, whose image holds two pixels for each of the
// window's. CTest runs this program on both. It takes the default queue's
// paper and orientation, upright from the page's top left corner on a
// landscape page as on a portrait one; the job carries the window's title;
// a queue that is stopped, refuses jobs or refuses the job is told to the
// user. The queues here stand in for the print system's: a test never
// reaches a printer.
#include "common/messages.h"
#include "common/printing.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QPageLayout>
#include <QScrollArea>
#include <QSizeF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(PrintQueue)

namespace {

// The page's drawing commands, unpacked where the PDF packs them: the
// stream, other than a picture's own, that draws a picture.
QByteArray pageDrawing(const QByteArray &pdf) {
    static const QRegularExpression stream(QStringLiteral("(?<!end)stream\\r?\\n"));
    const QString text = QString::fromLatin1(pdf);
    for (QRegularExpressionMatchIterator it = stream.globalMatch(text); it.hasNext();) {
        const qsizetype start = it.next().capturedEnd(), end = pdf.indexOf("endstream", start);
        const qsizetype object = std::max<qsizetype>(0, pdf.lastIndexOf(" obj", start));
        const QByteArray about = pdf.mid(object, start - object);
        if (end < 0 || about.contains("/Subtype /Image")) continue;
        QByteArray drawing = pdf.mid(start, end - start);
        // qUncompress takes zlib's data behind its size; a size too small grows.
        if (about.contains("/FlateDecode")) drawing = qUncompress(QByteArray("\0\0\4\0", 4) + drawing);
        if (drawing.contains(" Do")) return drawing;
    }
    return {};
}

// Where the page shows its first picture, in points (72 to the inch) from
// the page's lower left corner: the unit square a picture fills, through the
// page's transforms.
QTransform printedPicture(const QByteArray &pdf) {
    QList<QTransform> saved;
    QTransform now;
    QList<double> operands;
    for (const QByteArray &word : pageDrawing(pdf).simplified().split(' ')) {
        bool number = false;
        const double value = word.toDouble(&number);
        if (number) {
            operands << value;
            continue;
        }
        if (word == "q") saved << now;
        if (word == "Q" && !saved.isEmpty()) now = saved.takeLast();
        if (word == "cm" && operands.size() >= 6) {
            const auto o = operands.mid(operands.size() - 6);
            now = QTransform(o[0], o[1], o[2], o[3], o[4], o[5]) * now;
        }
        if (word == "Do") return now;
        if (!word.startsWith('/')) operands.clear();
    }
    return QTransform(0, 0, 0, 0, 0, 0);
}

// The first page's size in points, from its media box.
QSizeF pageSize(const QByteArray &pdf) {
    static const QRegularExpression box(
        QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The document's title, which a print job carries as its name: a PDF
// string, its escapes undone, in UTF-16 behind its byte order mark.
QString documentTitle(const QByteArray &pdf) {
    qsizetype at = pdf.indexOf("/Title (");
    if (at < 0) return {};
    QByteArray bytes;
    for (at += 8; at < pdf.size() && pdf[at] != ')'; ++at) {
        if (pdf[at] == '\\' && ++at < pdf.size()) {
            const char c = pdf[at];
            if (c >= '0' && c <= '7') {
                int value = 0;
                for (int i = 0; i < 3 && at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '7'; ++i, ++at)
                    value = value * 8 + (pdf[at] - '0');
                bytes += char(value);
                --at;
                continue;
            }
            bytes += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
            continue;
        }
        bytes += pdf[at];
    }
    if (!bytes.startsWith("\xfe\xff")) return QString::fromLatin1(bytes);
    QString title;
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
        title += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return title;
}

PrintQueue queueOf(const QString &paper, QPageLayout::Orientation orientation) {
    PrintQueue queue;
    queue.name = QStringLiteral("Q");
    queue.pageSize = QPageSize(paper == QLatin1String("Letter") ? QPageSize::Letter : QPageSize::A4);
    queue.orientation = orientation;
    return queue;
}

QString inches(QSizeF points) {
    return QStringLiteral("%1 x %2 in")
        .arg(points.width() / 72, 0, 'f', 2)
        .arg(points.height() / 72, 0, 'f', 2);
}

} // namespace

class TestPrinting : public WindowTestCase {
    Q_OBJECT

  private slots:

    // Each window that prints, on the paper of a queue set to no paper of
    // its own (the PDF file's), to Letter, or to landscape: the two
    // filter windows ask for a landscape queue in their tooltip.
    void printsAtTheWindowsSizeOnTheQueuesPage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("landscape");
        const auto row = [](const char *name, const char *window, const char *print, const char *paper,
                            bool landscape) { QTest::newRow(name) << window << print << paper << landscape; };
        row("EH antenna", "frmEH", "cmdstampa", "", false);
        row("EH antenna, STAR", "frmEHstar", "cmdstampa", "", false);
        row("magnetic loop", "frmloop", "cmdstampa", "", false);
        row("band-pass", "frmpassabandakcostante", "Command1", "", false);
        row("EH antenna on Letter", "frmEH", "cmdstampa", "Letter", false);
        row("loaded vertical on Letter", "frmAntAcc", "cmdstampa", "Letter", false);
        row("magnetic loop on landscape A4", "frmloop", "cmdstampa", "A4", true);
        row("band-pass on landscape A4", "frmpassabandakcostante", "Command1", "A4", true);
        row("band-pass on landscape Letter", "frmpassabandakcostante", "Command1", "Letter", true);
        row("bridged low-pass on landscape Letter", "frmpassabasso2", "cmdstampa", "Letter", true);
    }
    void printsAtTheWindowsSizeOnTheQueuesPage() {
        QFETCH(QString, window);
        QFETCH(QString, print);
        QFETCH(QString, paper);
        QFETCH(bool, landscape);
        Form *f = openForm<Form>(window);
        QVERIFY(f);
        const auto click = [&] { control<QAbstractButton>(f, print)->click(); };
        const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        const QByteArray pdf = printedToFile(
            click, paper.isEmpty() ? std::nullopt : std::optional<PrintQueue>(queueOf(paper, orientation)));
        // The page the queue's paper gives (A4 where it names none), and its
        // printable area within the margins of a PDF printer, 10 points.
        const QPageLayout layout(paper.isEmpty() ? QPageSize(QPageSize::A4)
                                                 : queueOf(paper, orientation).pageSize,
                                 orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        const QSizeF sheet = layout.fullRect(QPageLayout::Point).size();
        const QRectF area = layout.paintRect(QPageLayout::Point);
        QVERIFY2(
            std::abs(pageSize(pdf).width() - sheet.width()) < 1 &&
                std::abs(pageSize(pdf).height() - sheet.height()) < 1,
            qPrintable(
                QStringLiteral("a page of %1 for a sheet of %2").arg(inches(pageSize(pdf)), inches(sheet))));
        // The window's size at 96 pixels to the inch, in points, shrunk
        // only where the page's printable area is smaller.
        const QWidget *page = f->scrollArea() ? f->scrollArea()->widget() : f;
        QSizeF wanted = QSizeF(page->size()) * (72.0 / 96);
        if (wanted.width() > area.width() || wanted.height() > area.height())
            wanted.scale(area.size(), Qt::KeepAspectRatio);
        // Upright, neither turned nor mirrored: the picture's rows run left to
        // right and its first row stands highest (the PDF counts upwards).
        const QTransform picture = printedPicture(pdf);
        const QSizeF printed(std::hypot(picture.m11(), picture.m12()),
                             std::hypot(picture.m21(), picture.m22()));
        const QRectF placed = picture.mapRect(QRectF(0, 0, 1, 1));
        const QString seen =
            QStringLiteral(
                "%1 printed %2 at %3, %4 from the top left of a %5 sheet, its window %6 on a screen at %7 %")
                .arg(window, inches(printed))
                .arg((placed.left() - area.left()) / 72, 0, 'f', 2)
                .arg((sheet.height() - placed.bottom() - area.top()) / 72, 0, 'f', 2)
                .arg(inches(sheet), inches(wanted))
                .arg(qRound(f->devicePixelRatioF() * 100));
        qInfo("%s", qPrintable(seen));
        QVERIFY2(picture.m11() > 0 && picture.m22() > 0 && std::abs(picture.m12()) < 1e-3 &&
                     std::abs(picture.m21()) < 1e-3,
                 qPrintable(seen));
        QVERIFY2(std::abs(printed.width() - wanted.width()) < 1 &&
                     std::abs(printed.height() - wanted.height()) < 1,
                 qPrintable(seen));
        QVERIFY2(std::abs(placed.left() - area.left()) < 1 &&
                     std::abs(placed.bottom() - (sheet.height() - area.top())) < 1,
                 qPrintable(seen));
        // The job is named after the window, as the queue lists it.
        QCOMPARE(documentTitle(pdf), f->windowTitle().simplified());
    }

    // A queue that will not print is told to the user in the program's
    // advice box; the window comes back as it was, its buttons shown and its
    // print date hidden again.
    void aQueueThatWillNotPrintIsTold_data() {
        QTest::addColumn<PrintQueue>("queue");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("sent");
        PrintQueue queue = queueOf(QStringLiteral("A4"), QPageLayout::Portrait);
        QTest::newRow("taking jobs") << queue << QString() << true;
        queue.acceptsJobs = false;
        QTest::newRow("refusing jobs")
            << queue << "LA STAMPANTE PREDEFINITA NON ACCETTA STAMPE: IMPOSSIBILE STAMPARE" << false;
        queue = queueOf(QStringLiteral("A4"), QPageLayout::Portrait);
        queue.stopped = true;
        QTest::newRow("stopped") << queue << "LA STAMPANTE PREDEFINITA E' FERMA: IMPOSSIBILE STAMPARE"
                                 << false;
        queue = queueOf(QStringLiteral("A4"), QPageLayout::Portrait);
        queue.takesTheJob = false;
        QTest::newRow("refusing the job")
            << queue << "LA STAMPANTE HA RIFIUTATO LA STAMPA: IMPOSSIBILE STAMPARE" << true;
    }
    void aQueueThatWillNotPrintIsTold() {
        QFETCH(PrintQueue, queue);
        QFETCH(QString, told);
        QFETCH(bool, sent);
        Form *f = openForm<Form>(QStringLiteral("frmloop"));
        QVERIFY(f);
        AlertRecorder alerts;
        // The message stands over the window as the user left it, not over
        // the picture the page was to take.
        bool toldOverTheWindow = true;
        const AlertSink recorder = setAlertSink(nullptr);
        setAlertSink([&](const QString &text, const QString &title, AlertIcon icon) {
            toldOverTheWindow = control(f, "cmdstampa")->isVisible() && !control(f, "lbldata")->isVisible();
            recorder(text, title, icon);
        });
        const QByteArray pdf =
            printedToFile([&] { control<QAbstractButton>(f, "cmdstampa")->click(); }, queue);
        setAlertSink(recorder);
        QVERIFY(toldOverTheWindow);
        QCOMPARE(pagesWithAPicture(pdf), sent ? 1 : 0);
        if (told.isEmpty()) {
            QVERIFY2(alerts.alerts.empty(), qPrintable(alerts.last().text));
        } else {
            QCOMPARE(alerts.alerts.size(), size_t(1));
            QCOMPARE(alerts.last().text, told);
            QCOMPARE(alerts.last().title, Titles::advice);
        }
        for (const char *button : {"cmdcalcola", "cmdinfo", "cmdExit", "cmdstampa", "cmdcondensatore"})
            QVERIFY2(control(f, button)->isVisible(), button);
        QVERIFY(!control(f, "lbldata")->isVisible());
    }
};

TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
