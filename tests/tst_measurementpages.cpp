// The two measurement reference pages: they open modeless, one of them
// maximised every time, and close from their button.
#include "levels/measurementpages.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestMeasurementPages : public WindowTestCase {
    Q_OBJECT

  private slots:
    void probesOpenMaximisedEveryTime() {
        for (int opening = 0; opening < 2; ++opening) {
            Forms::open("frmsondecc", Mode::Modeless);
            Form *w = FormRegistry::instance().openInstance("frmsondecc");
            QVERIFY(w);
            QVERIFY(w->isDesignMaximised());
            QVERIFY(w->windowState() & Qt::WindowMaximized);
            QVERIFY(w->isVisible());
            click(w, "cmdesci");
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!FormRegistry::instance().openInstance("frmsondecc"));
        }
    }

    void meterPageOpensAtItsSize() {
        Forms::open("frmresiststrumento", Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance("frmresiststrumento");
        QVERIFY(!(w->windowState() & Qt::WindowMaximized));
        QCOMPARE(w->size(), QSize(px(9030), px(7470)));
        click(w, "Command1");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormRegistry::instance().openInstance("frmresiststrumento"));
    }

    // The 1 k wiper's wire crosses the wire from the meter's upper terminal
    // to that potentiometer's right end. Drawn as a plain crossing it reads
    // as a joint that shorts the meter, so the wiper's wire hops over it.
    void wiperWireHopsTheMeterWire() {
        Forms::open("frmresiststrumento", Mode::Modeless);
        const QImage ink = screen::drawingsAlone(FormRegistry::instance().openInstance("frmresiststrumento"));
        const QPoint crossing(px(3600), px(4200));
        auto inked = [&](int dx, int dy) { return qAlpha(ink.pixel(crossing + QPoint(dx, dy))) > 0; };
        auto columnInked = [&](int dx, int fromDy, int toDy) {
            for (int dy = fromDy; dy <= toDy; ++dy)
                if (inked(dx, dy)) return true;
            return false;
        };
        QVERIFY(inked(0, -10) && inked(0, 10)); // the meter's wire runs on through the crossing
        QVERIFY(inked(-10, 0) && inked(10, 0)); // the wiper's wire on either side of it
        for (int dx : {-3, 3}) {
            QVERIFY2(!columnInked(dx, -1, 1), "the wiper's wire runs straight through the crossing");
            QVERIFY2(columnInked(dx, -6, -2), "no hop over the crossing");
        }
    }

    // The battery's lead runs clear of the meter's circle, not along its edge.
    void batteryLeadClearOfTheMeter() {
        Forms::open("frmresiststrumento", Mode::Modeless);
        const QImage ink = screen::drawingsAlone(FormRegistry::instance().openInstance("frmresiststrumento"));
        constexpr int meterRight = 4500 + 900, lead = 5580;
        for (int y = 2700; y <= 3300; y += 60) {
            QVERIFY2(screen::inked(ink, lead, y), qPrintable(QString::number(y)));
            for (int x = meterRight + 45; x <= lead - 45; x += 15)
                QVERIFY2(!screen::inked(ink, x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }

    void probeTexts() {
        Forms::open("frmsondecc", Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance("frmsondecc");
        QCOMPARE(labelText(w, "Label9"), QString("10 M x 4 + 5 M x 1  per un totale di 45 MEGAohm"));
        QCOMPARE(labelText(w, "Label15"), QString("1 M ohm"));
        QCOMPARE(labelText(w, "Label14"), QString("1 Mohm INTERNA AL  MULTIMETRO"));
        for (const char *tip : {"Label8", "Label2", "Label11"})
            QCOMPARE(labelText(w, tip), QString("PUNTALE"));
    }
};

TEST_MAIN(TestMeasurementPages)
#include "tst_measurementpages.moc"
