// The valve-era reference pages: captions, the page that opens full screen,
// and the close buttons.
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
using screen::dottedDark;
using screen::inkedDark;
// A vertical lead that hops over a horizontal one: beside the crossing the
// lead is gone, a little further on it is there again, and its arch stands
// right of the crossing.
bool hopsDownOver(const QImage &ink, QPoint crossing) {
    const int x = crossing.x(), y = crossing.y();
    return !inkedDark(ink, x, y - 45) && !inkedDark(ink, x, y + 45) && inkedDark(ink, x, y - 120) &&
           inkedDark(ink, x, y + 120) && inkedDark(ink, x + 75, y);
}
} // namespace

class TestValvePages : public WindowTestCase {
    Q_OBJECT

  private slots:
    void pages_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("closeButton");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("colour code")
            << "frmcodextrasfusa"
            << "CODIFICAZIONE STANDARD TRASFORMATORI U.S.A.                COLOR CODE "
               "STANDARD RMA"
            << "cmdesci" << true;
        QTest::newRow("autotransformer") << "frmautotraserieu"
                                         << "SCHEMA DI UTILIZZAZIONE AUTOTRASFORMATORE "
                                         << "cmdesci" << false;
        QTest::newRow("rectifiers") << "frmrettificatori"
                                    << "POSSIBILI ESEMPI DI CIRCUITI RETTIFICATORI  PER CORRENTE ALTERNATA"
                                    << "cmdchiudi" << false;
    }
    void pages() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, closeButton);
        QFETCH(bool, maximised);
        for (int opening = 0; opening < 2; ++opening) {
            auto *w = openForm<Form>(window);
            QVERIFY(w && w->isVisible());
            QCOMPARE(w->windowTitle(), caption);
            if (maximised) QTRY_VERIFY_WITH_TIMEOUT(w->isMaximized(), 1000);
            QTest::qWait(20);
            QCOMPARE(w->isMaximized(), maximised);
            click(w, closeButton);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!FormRegistry::instance().openInstance(window));
        }
    }

    // The 115 V lead to the string on the left runs between the winding and
    // the core and round the core's end, never across the core; the returns
    // meet the chassis line at dots.
    void autotransformerLeadsClearOfTheCore() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmautotraserieu"), Qt::white);
        // The core: the columns mostly of iron, from its first iron row to its last.
        const QColor iron(80, 80, 80);
        QList<int> columns;
        for (int x = 0; x < ink.width(); ++x) {
            int count = 0;
            for (int y = 0; y < ink.height(); ++y)
                count += QColor(ink.pixel(x, y)) == iron;
            if (count > ink.height() / 3) columns << x;
        }
        QVERIFY(columns.size() >= 4);
        int top = ink.height(), bottom = 0;
        for (int y = 0; y < ink.height(); ++y)
            if (QColor(ink.pixel(columns[0], y)) == iron)
                top = std::min(top, y), bottom = std::max(bottom, y);
        for (int y = top + 1; y < bottom; ++y)
            for (const int x : columns)
                QVERIFY2(QColor(ink.pixel(x, y)) == iron,
                         qPrintable(QStringLiteral("at pixel %1, %2").arg(x).arg(y)));
        for (const int x : {4800, 6600, 8160, 9720, 11400, 12540, 13200})
            QVERIFY2(dottedDark(ink, {x, 8520}), qPrintable(QString::number(x)));
    }

    // The winding's top carries straight on into the 220 V line: no lead
    // above it going nowhere, and no dot where nothing joins.
    void autotransformerTopLeadNoStub() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmautotraserieu"));
        constexpr int coilX = 4800, top = 1200;
        for (int y = top - 150; y <= top - 45; y += 15)
            QVERIFY2(!screen::inked(ink, coilX, y), qPrintable(QString::number(y)));
        QVERIFY(screen::inked(ink, coilX + 60, top) && screen::inked(ink, coilX + 300, top));
        QVERIFY(!screen::dotted(ink, {coilX + 120, top}));
        QVERIFY(screen::dotted(ink, {coilX + 120, 2040})); // a tap between turns keeps its dot
    }

    // The winding is whole turns, its last ending on the chassis lead that
    // every supply returns through, and each tap leaves from the winding
    // itself: from a turn's side or from where two turns meet.
    void autotransformerLeadsMeetTheWinding_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("turn"); // the winding's ink beside where the lead leaves it
        QTest::newRow("chassis lead from the last turn")
            << QPoint(4800, 7920) << QPoint(4800, 8520) << QPoint(4845, 7905);
        QTest::newRow("125 V tap from between two turns")
            << QPoint(4800, 2880) << QPoint(5520, 2880) << QPoint(4800, 2865);
        QTest::newRow("115 V tap from a turn's side")
            << QPoint(4920, 3720) << QPoint(5520, 3720) << QPoint(4905, 3765);
        QTest::newRow("6,3 V tap from a turn's side")
            << QPoint(4920, 7080) << QPoint(5520, 7080) << QPoint(4905, 7125);
    }
    void autotransformerLeadsMeetTheWinding() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, turn);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmautotraserieu"));
        QVERIFY(screen::inked(ink, turn.x(), turn.y()));
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 15;
        for (int i = 0; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            QVERIFY2(screen::inked(ink, at.x(), at.y()),
                     qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        }
    }

    // An IF transformer couples through air or a ferrite slug: no laminated
    // bars between its windings, where the power and output transformers
    // keep theirs.
    void ifTransformerHasNoIronCore() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmcodextrasfusa"), Qt::white);
        const QColor iron(80, 80, 80);
        const auto ironIn = [&](const QRect &twips) {
            int count = 0;
            for (int y = px(twips.top()); y <= px(twips.bottom()); ++y)
                for (int x = px(twips.left()); x <= px(twips.right()); ++x)
                    count += QColor(ink.pixel(x, y)) == iron;
            return count;
        };
        QCOMPARE(ironIn(QRect(QPoint(10920, 720), QPoint(11640, 3240))), 0);
        QVERIFY(ironIn(QRect(QPoint(3480, 960), QPoint(3720, 8400))) > 0);
        QVERIFY(ironIn(QRect(QPoint(11160, 4800), QPoint(11400, 7920))) > 0);
    }

    // Each bridge's negative lead hops over the secondary's lead to the
    // bridge, which it crosses without a joint.
    void rectifierBridgesHopTheirCrossings() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmrettificatori"), Qt::white);
        for (const QPoint crossing : {QPoint(12360, 2640), QPoint(2040, 6120), QPoint(9600, 6120)})
            QVERIFY2(hopsDownOver(ink, crossing),
                     qPrintable(QStringLiteral("%1, %2").arg(crossing.x()).arg(crossing.y())));
    }

    // Every vertex of the three bridges joins two diodes and a lead: dotted.
    // The centre tap is dotted where its lead to ground leaves the winding,
    // and nowhere it is left free.
    void rectifierJointsDotted() {
        // The sheet's drawing alone, whole even where a small screen scrolls it.
        QWidget *sheet = child(openForm<Form>("frmrettificatori"), "Picture1");
        QImage ink(sheet->size(), QImage::Format_RGB32);
        ink.fill(Qt::white);
        for (Schematic *drawing : sheet->findChildren<Schematic *>())
            drawing->render(&ink, drawing->mapTo(sheet, QPoint(0, 0)), QRegion(), QWidget::RenderFlags());
        for (const QPoint centre : {QPoint(12960, 1740), QPoint(2640, 5220), QPoint(10200, 5220)})
            for (const QPoint vertex : {QPoint(-600, 0), QPoint(0, -600), QPoint(600, 0), QPoint(0, 600)}) {
                const QPoint joint = centre + vertex;
                QVERIFY2(dottedDark(ink, joint),
                         qPrintable(QStringLiteral("%1, %2").arg(joint.x()).arg(joint.y())));
            }
        for (const QPoint tap : {QPoint(6240, 1740), QPoint(1080, 5220), QPoint(8640, 5220)})
            QVERIFY2(dottedDark(ink, tap), qPrintable(QStringLiteral("%1, %2").arg(tap.x()).arg(tap.y())));
        for (const QPoint free :
             {QPoint(1080, 1740), QPoint(11400, 1740), QPoint(1080, 8940), QPoint(8640, 8940)})
            QVERIFY2(!dottedDark(ink, free),
                     qPrintable(QStringLiteral("%1, %2").arg(free.x()).arg(free.y())));
    }

    void colourCodeLabels() {
        auto *w = openForm<Form>("frmcodextrasfusa");
        QCOMPARE(labelText(w, "Label1"),
                 QString("CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI DI ALIMENTAZIONE"));
        QCOMPARE(labelText(w, "Label35"), QString("CODICE COLORI TRASFORMATORI DI MEDIA FREQUENZA"));
        QCOMPARE(labelText(w, "Label41"),
                 QString("CODICE COLORI DEI CONDUTTORI NEI TRASFORMATORI INTERSTADIO O USCITA"));
        QCOMPARE(labelText(w, "Label43"), QString("nota :USATO IN CIRCUITO  PUSH-PULL"));
        // Every lead of the seven power-transformer windings is written.
        QStringList texts;
        for (const QLabel *label : w->findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts.count("NERO"), 3);
        QCOMPARE(texts.count("ROSSO"), 4); // high voltage twice, IF primary, interstage centre tap
        QCOMPARE(texts.count("GIALLO e GRIGIO"), 1);
        QCOMPARE(texts.count("SECONDARIO BASSA TENSIONE"), 3);
    }
};

TEST_MAIN(TestValvePages)
#include "tst_valvepages.moc"
