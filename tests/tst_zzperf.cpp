/*
 * Measures the paint time of three named windows. Each opens and has its size printed, then the
 * total area of its visible children that fill their own background. It is then grabbed into a
 * pixmap n times, and the mean milliseconds per grab is printed.
 */
#include "testkit.h"
#include <QElapsedTimer>
class TestPerf : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { setUpProgram(); QApplication::setQuitOnLastWindowClosed(false); }
    void paint_data() { QTest::addColumn<QString>("w"); QTest::newRow("sonde") << "frmsondecc"; QTest::newRow("codici") << "frmcodextrasfusa"; QTest::newRow("bobine") << "frmbobine";}
    void paint() {
        QFETCH(QString, w);
        Form *f = openForm<Form>(w);
        QApplication::processEvents();
        qDebug() << f->size();
        long long area = 0;
        // Any child over 100000 square pixels, such as 400 by 300 = 120000, is also printed by
        // class, name and size.
        for (QWidget *c : f->findChildren<QWidget *>()) if (c->autoFillBackground() && c->isVisible()) { area += c->width()*c->height(); if (c->width()*c->height() > 100000) qDebug() << c->metaObject()->className() << c->objectName() << c->size(); }
        qDebug() << "filled area" << area << "children" << f->findChildren<QWidget *>().size();
        // Grabs per window come from BT_N. If it is unset, zero or not a number, the read gives 0,
        // so 20 are used.
        int n = qEnvironmentVariableIntValue("BT_N") ? qEnvironmentVariableIntValue("BT_N") : 20;
        QElapsedTimer t; t.start();
        for (int i = 0; i < n; ++i) { QPixmap p = f->grab(); }
        qDebug() << w << t.nsecsElapsed() / 1e6 / n << "ms per paint";
    }
};
QTEST_MAIN(TestPerf)
#include "tst_zzperf.moc"
