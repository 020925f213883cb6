// The valve-era reference pages: captions, the page that opens full screen,
// and the close buttons.
#include "testkit.h"

#include <QtTest>

class TestValvePages : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { setUpProgram(); }
    void cleanup() { closeAllForms(); }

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

QTEST_MAIN(TestValvePages)
#include "tst_valvepages.moc"
