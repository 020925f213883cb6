// On a screen smaller than a window (this program runs on 1366 x 768), the
// window keeps to the screen and its page scrolls, so every control, the
// close button included, can be reached.
#include "testkit.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

class TestSmallScreen : public QObject {
    Q_OBJECT

    AlertRecorder alerts;

  private slots:
    void initTestCase() {
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    }
    void cleanup() { closeAllForms(); }

    void windows_data() {
        QTest::addColumn<QString>("window");
        for (const QString &name : FormRegistry::instance().names())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyControlWithinReach_data() { windows_data(); }
    void everyControlWithinReach() {
        QFETCH(QString, window);
        Form *f = openForm<Form>(window);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(f->frameGeometry()), qPrintable(window));
        QScrollArea *scroll = f->scrollArea();
        if (!scroll) return; // it shows as designed; the sweep looks at its texts
        // The page holds every control whole, and scrolls to each of them.
        QWidget *page = scroll->widget();
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(page)) continue;
            const QRect onPage(w->mapTo(page, QPoint(0, 0)), w->size());
            QVERIFY2(page->rect().contains(onPage), qPrintable(window + "." + w->objectName()));
            scroll->ensureWidgetVisible(w, 0, 0);
            const QRect inView(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
            if (w->width() <= scroll->viewport()->width() && w->height() <= scroll->viewport()->height())
                QVERIFY2(scroll->viewport()->rect().contains(inView),
                         qPrintable(window + "." + w->objectName()));
        }
    }

    // The two pages that open maximised: their close button can be reached and closes them.
    void maximisedPagesReachTheirCloseButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("close");
        QTest::newRow("probes") << "frmsondecc"
                                << "cmdesci";
        QTest::newRow("colour code") << "frmcodextrasfusa"
                                     << "cmdesci";
    }
    void maximisedPagesReachTheirCloseButton() {
        QFETCH(QString, window);
        QFETCH(QString, close);
        Form *f = openForm<Form>(window);
        QAbstractButton *exit = control<QAbstractButton>(f, close);
        QWidget *view = f;
        if (QScrollArea *scroll = f->scrollArea()) {
            scroll->ensureWidgetVisible(exit);
            view = scroll->viewport();
        }
        QVERIFY(view->rect().contains(QRect(exit->mapTo(view, QPoint(0, 0)), exit->size())));
        exit->click();
        QVERIFY(!FormRegistry::instance().openInstance(window));
    }
};

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
