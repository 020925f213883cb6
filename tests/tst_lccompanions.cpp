// The coil designer opened beside the tuned-circuit calculators: where each
// button moves its own window and places the designer, also when the
// designer is already open.
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

class TestLcCompanions : public WindowTestCase {
    Q_OBJECT

  private slots:
    void coilDesignerBeside_data() {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("moves"); // caller to 180, 180 and the designer placed before showing
        QTest::addColumn<QPoint>("designerAt");
        QTest::newRow("reactance") << "frmreattanza"
                                   << "Costruzione bobine" << true << QPoint(4100, 2800);
        QTest::newRow("resonance") << "frmrisonanza"
                                   << "DATI COSTRUZIONE BOBINE" << true << QPoint(4100, 2800);
        QTest::newRow("tuning") << "frmvalinduttanza"
                                << "DATI PRATICI COSTRUZIONE BOBINE IN ARIA" << true << QPoint(4100, 3000);
        QTest::newRow("L networks") << "frmadattatoriLC"
                                    << "COST.BOBINE" << true << QPoint(4100, 3000);
        QTest::newRow("parallel LC") << "frmimpcapparallelo"
                                     << "Costruzione bobine" << false << QPoint();
        QTest::newRow("series LC") << "frmimpcapserie"
                                   << "Costruzione Bobine" << false << QPoint();
    }
    void coilDesignerBeside() {
        QFETCH(QString, caller);
        QFETCH(QString, caption);
        QFETCH(bool, moves);
        QFETCH(QPoint, designerAt);
        Forms::open(caller, Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance(caller);
        QCOMPARE(button(w, "cmdchiamabobine")->text(), caption);
        w->moveTwips(1500, 1500);
        const QPoint callerAt = where(w);

        // First opening: placed before it is shown, or shown where it opens by itself.
        ShowSpy spy("frmbobine");
        click(w, "cmdchiamabobine");
        Form *coil = FormRegistry::instance().openInstance("frmbobine");
        QVERIFY(coil && coil->isVisible());
        QCOMPARE(where(w), moves ? placed(180, 180) : callerAt);
        QCOMPARE(spy.shownAt.size(), size_t(1));
        if (moves) {
            QCOMPARE(spy.shownAt.front(), QPoint(px(designerAt.x()), px(designerAt.y())));
            QCOMPARE(where(coil), placed(designerAt.x(), designerAt.y()));
        } else {
            const QPoint opened = coil->pos();
            coil->centreOnScreen();
            QCOMPARE(coil->pos(), opened);
        }

        // Again while the designer is open elsewhere with something typed in it.
        type(coil, "txtdiametro", "20");
        coil->moveTwips(600, 600);
        w->moveTwips(900, 900);
        const QPoint callerMoved = where(w);
        click(w, "cmdchiamabobine");
        QCOMPARE(FormRegistry::instance().openInstance("frmbobine"), coil);
        QCOMPARE(where(w), moves ? placed(180, 180) : callerMoved);
        QCOMPARE(where(coil), moves ? placed(designerAt.x(), designerAt.y()) : placed(600, 600));
        QCOMPARE(field(coil, "txtdiametro")->text(), QString("20"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), coil, 1000);

        // Closing the caller leaves the designer open.
        w->close();
        QVERIFY(coil->isVisible());
    }
};

TEST_MAIN(TestLcCompanions)
#include "tst_lccompanions.moc"
