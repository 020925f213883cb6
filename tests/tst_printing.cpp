// A print puts the window on paper at its size on the screen, 96 of its
// pixels to the inch, shrunk only to fit the page: the same on a screen at
// 100 % and on one at 200 %, whose image holds two pixels for each of the
// window's. CTest runs this program on both.
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QPageLayout>
#include <QPrinter>
#include <QScrollArea>
#include <QSizeF>
#include <QTransform>
#include <algorithm>
#include <cmath>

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

// The size in points (72 to the inch) at which the page shows its first
// picture: the unit square a picture fills, through the page's transforms.
QSizeF printedPictureSize(const QByteArray &pdf) {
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
        if (word == "Do") return QSizeF(std::hypot(now.m11(), now.m12()), std::hypot(now.m21(), now.m22()));
        if (!word.startsWith('/')) operands.clear();
    }
    return {};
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

    void printsAtTheWindowsSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("print");
        QTest::newRow("EH antenna") << "frmEH"
                                    << "cmdstampa";
        QTest::newRow("EH antenna, STAR") << "frmEHstar"
                                          << "cmdstampa";
        QTest::newRow("magnetic loop") << "frmloop"
                                       << "cmdstampa";
        QTest::newRow("band-pass") << "frmpassabandakcostante"
                                   << "Command1";
    }
    void printsAtTheWindowsSize() {
        QFETCH(QString, window);
        QFETCH(QString, print);
        Form *f = openForm<Form>(window);
        QVERIFY(f);
        const QByteArray pdf = printedToFile([&] { control<QAbstractButton>(f, print)->click(); });
        const QSizeF printed = printedPictureSize(pdf);
        // The window's size at 96 pixels to the inch, in points, shrunk
        // only where the page's printable area is smaller.
        const QWidget *page = f->scrollArea() ? f->scrollArea()->widget() : f;
        QSizeF wanted = QSizeF(page->size()) * (72.0 / 96);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QSizeF paper = printer.pageLayout().paintRect(QPageLayout::Point).size();
        if (wanted.width() > paper.width() || wanted.height() > paper.height())
            wanted.scale(paper, Qt::KeepAspectRatio);
        const QString seen = QStringLiteral("%1 printed %2, its window %3 on a screen at %4 %")
                                 .arg(window, inches(printed), inches(wanted))
                                 .arg(qRound(f->devicePixelRatioF() * 100));
        qInfo("%s", qPrintable(seen));
        QVERIFY2(std::abs(printed.width() - wanted.width()) < 1 &&
                     std::abs(printed.height() - wanted.height()) < 1,
                 qPrintable(seen));
    }
};

TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
