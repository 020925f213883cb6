// The main window: its look, the blinking title, the exit button, and the
// topic menu built from its table.
#include "app/mainwindow.h"
#include "app/menutable.h"
#include "app/picturedrawing.h"
#include "app/pictures.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QMenuBar>
#include <QtTest>

// The program's menu, counted once: a new menu row changes these counts and
// nothing else here. They stand apart from the table so that a row lost or
// doubled by an edit of app/menutable.cpp shows as a failing count.
constexpr struct {
    int items = 241;       // every row of the menu table
    int leaves = 206;      // rows that open a window
    int windows = 191;     // windows the menu opens
    int modalWindows = 96; // of them, those it opens modally
} menuCounts;

// Most slots build their own FRMBANCOTECNICO on the stack, so each window is destroyed at the end
// of the slot that made it.
class TestMainWindow : public WindowTestCase {
    Q_OBJECT

    QColor titleColour(FRMBANCOTECNICO &w) {
        // Reads the WindowText role of the title label's palette, which is the colour the blink
        // ticks swap. The label lbltitolo must exist, because the result of findChild is used
        // directly.
        return w.findChild<QLabel *>("lbltitolo")->palette().color(QPalette::WindowText);
    }

  private slots:

    void layout() {
        FRMBANCOTECNICO w;
        w.show();
        QCOMPARE(w.windowTitle(), QString("BANCOTECNICO    -   QUADRENTO"));
        // This compares the central widget, not the whole window, so the menu bar and frame do not
        // enter the expected 567 x 394.
        QCOMPARE(w.centralWidget()->size(), QSize(567, 394));
        QVERIFY(w.minimumSize() == w.maximumSize()); // fixed border
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        auto *title = w.findChild<QLabel *>("lbltitolo");
        QCOMPARE(title->text(), QString("BANCOTECNICO"));
        QCOMPARE(title->toolTip(), QString("clicca per fermare"));
        QVERIFY(title->font().bold() && title->font().italic());
        QCOMPARE(title->font().pointSizeF(), 20.25);
        QCOMPARE(w.findChild<QLabel *>("LBLVERSIONE")->text(), QString(" vers. 2.13"));
        QCOMPARE(w.findChild<QLabel *>("LBLVERSIONE")->toolTip(), QString("maggio 2002"));
        QCOMPARE(w.findChild<QLabel *>("lblzorvaa")->text(), QString("ZORVA"));
        QCOMPARE(w.findChild<QLabel *>("lblzorvab")->text(), QString("ZORVA"));
        QCOMPARE(w.findChild<QLabel *>("lblrisoluzione")->text(), QString("RISOLUZIONE 1280 x 1024"));
        auto *exit = w.findChild<QPushButton *>("cdmexit");
        QCOMPARE(exit->toolTip(), QString("CHIUDI TUTTO"));
        QVERIFY(exit->text().isEmpty() && !exit->icon().isNull());
        QCOMPARE(w.focusWidget(), exit); // its only control that takes the focus
        QCOMPARE(w.findChild<QTimer *>("Timer1")->interval(), 1000);
        QVERIFY(w.findChild<QTimer *>("Timer1")->isActive());
    }

    void titleBlinksUntilClicked() {
        FRMBANCOTECNICO w;
        w.show();
        QCOMPARE(titleColour(w), QColor(255, 0, 0));
        // The slot is called directly rather than waiting for the timer, so the number of ticks is
        // exact. One tick turns red into blue.
        w.Timer1_Timer();
        QCOMPARE(titleColour(w), QColor(0, 0, 255));
        for (int i = 0; i < 9; ++i)
            w.Timer1_Timer();
        QCOMPARE(titleColour(w), QColor(255, 0, 0)); // ten ticks: red again
        // An eleventh tick leaves the title blue, and that is the colour the click below must
        // freeze.
        w.Timer1_Timer();
        auto *title = w.findChild<QLabel *>("lbltitolo");
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(!w.findChild<QTimer *>("Timer1")->isActive());
        QCOMPARE(titleColour(w), QColor(0, 0, 255)); // keeps the colour it had
        // A second click leaves the timer stopped, so clicking the title does not toggle it back
        // on.
        QTest::mouseClick(title, Qt::LeftButton);
        QVERIFY(!w.findChild<QTimer *>("Timer1")->isActive());
    }

    void titleKeepsBlinkingBehindAModalWindow() {
        FRMBANCOTECNICO w;
        w.show();
        auto *timer = w.findChild<QTimer *>("Timer1");
        // A 20 ms interval lets several ticks pass within the 70 ms wait, so a colour change can
        // be seen while the modal window is up.
        timer->setInterval(20);
        QColor seenInside;
        // These checks run while the modal window opened by trigger below is open. Closing
        // frmabaut at the end is what lets that trigger call return.
        soon([&] {
            QTest::qWait(70);
            seenInside = titleColour(w);
            // QTRY_VERIFY keeps processing events until the colour differs from the one first
            // seen. That shows the timer still fires behind the modal window.
            QTRY_VERIFY(titleColour(w) != seenInside);
            FormRegistry::instance().openInstance("frmabaut")->close();
        });
        w.findChild<QAction *>("mnuinfo")->trigger(); // "Leggimi", modal
        // An invalid colour here would mean the lambda never ran before trigger returned.
        QVERIFY(seenInside.isValid());
    }

    // Pressed with the mouse, Space, Return or keypad Enter, as every
    // calculator's buttons are.
    void exitButtonClosesOnlyTheMainWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // A key of 0 marks the mouse row; the test then calls click() instead of sending a key.
        QTest::newRow("click") << 0 << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        // Keypad Enter is sent with KeypadModifier, as a press on the keypad carries it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void exitButtonClosesOnlyTheMainWindow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FRMBANCOTECNICO w;
        w.show();
        // A modeless window is opened first, so the test can show that it outlives the exit
        // button.
        Forms::open("frmreszener", Mode::Modeless);
        auto *exit = w.findChild<QPushButton *>("cdmexit");
        if (key)
            QTest::keyClick(exit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            exit->click();
        // The main window is hidden, yet the zener window opened before stays visible.
        QVERIFY(!w.isVisible());
        QVERIFY(FormRegistry::instance().openInstance("frmreszener")->isVisible());
    }

    void menuFollowsTheTable() {
        FRMBANCOTECNICO w;
        // Walk the menu bar depth first: it must give the table back, item by item.
        struct Item {
            int depth;
            QString caption, name;
            bool leaf;
        };
        QList<Item> seen;
        // std::function lets the lambda call itself for each submenu. Actions come back in the
        // order they were added, so the walk yields a preorder list that can be matched to the
        // table row by row.
        std::function<void(QWidget *, int)> walk = [&](QWidget *owner, int depth) {
            for (QAction *a : owner->actions()) {
                // An action without a menu is a leaf. One with a submenu is recorded first and
                // then walked one level deeper.
                seen.append({depth, a->text(), a->objectName(), a->menu() == nullptr});
                if (a->menu()) walk(a->menu(), depth + 1);
            }
        };
        walk(w.menuBar(), 0);
        // Both the walked menu and the table must hold the fixed count, so a row lost on either
        // side fails here before the item checks.
        QCOMPARE(seen.size(), menuCounts.items);
        QCOMPARE(menuEntryCount, menuCounts.items);
        int leaves = 0, topLevel = 0;
        // Index i pairs the i-th table row with the i-th action met in the walk. Depth, caption
        // and name must match, and a leaf is exactly a row that names a window.
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            QCOMPARE(seen[i].depth, e.depth);
            QCOMPARE(seen[i].caption, QString::fromUtf8(e.caption));
            QCOMPARE(seen[i].name, QString::fromUtf8(e.name));
            QCOMPARE(seen[i].leaf, e.window != nullptr);
            leaves += e.window != nullptr;
            topLevel += e.depth == 0;
        }
        QCOMPARE(leaves, menuCounts.leaves);
        // Ten top-level rows, the same ten titles the menu bar test below expects.
        QCOMPARE(topLevel, 10);
    }

    void allTenMenuTitlesFitTheMenuBar() {
        FRMBANCOTECNICO w;
        w.show();
        // Action geometry is only settled once the window is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenuBar *bar = w.menuBar();
        QCOMPARE(bar->actions().size(), 10);
        for (QAction *a : bar->actions()) {
            const QRect item = bar->actionGeometry(a);
            // Each title needs a non-empty rectangle lying wholly inside the bar, so none is
            // hidden or pushed past its edge.
            QVERIFY2(!item.isEmpty() && bar->rect().contains(item), qPrintable(a->text()));
        }
        // Packed edge to edge, with the text padded inside each item.
        const QRect first = bar->actionGeometry(bar->actions().at(0));
        const QRect second = bar->actionGeometry(bar->actions().at(1));
        // There is no gap between the first two items: the second starts on the pixel after the
        // first ends.
        QCOMPARE(second.left(), first.right() + 1);
        // The first item's width is its text measured with mnemonic handling, plus 10 pixels of
        // padding in all.
        QCOMPARE(first.width(), bar->fontMetrics().size(Qt::TextShowMnemonic, "Volt").width() + 10);
    }

    void captionsKeepTheirBlanks() {
        FRMBANCOTECNICO w;
        QCOMPARE(w.findChild<QAction *>("mnuEH")->text(), QString("Antenna E H ")); // trailing blank
        QCOMPARE(w.findChild<QAction *>("mnusmeter")->text(), QString("dBm  S-METER in HF"));
        QCOMPARE(w.findChild<QAction *>("mnuresistenze")->text(), QString("Res.  serie e parallelo"));
        // The object name holds a non-ASCII letter, so findChild must match it exactly.
        QCOMPARE(w.findChild<QAction *>("mnucapacità")->text(), QString("Capacità"));
        QCOMPARE(w.findChild<QAction *>("LoopAnt")->text(), QString("LoopAntenna magnetica"));
        QCOMPARE(w.findChild<QAction *>("MNUBOBINEUHF")->text(), QString("Costr. Bobine per UHF"));
    }

    void everyLeafOpensABuiltWindow() {
        FRMBANCOTECNICO w;
        int leaves = 0;
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            // Every row, leaf or submenu alike, must have an enabled action found by its object
            // name.
            auto *action = w.findChild<QAction *>(QString::fromUtf8(e.name));
            QVERIFY(action);
            QVERIFY(action->isEnabled());
            if (!e.window) continue;
            // A leaf must name a window the registry knows; rows without a window were skipped
            // above.
            QVERIFY2(FormRegistry::instance().has(QString::fromUtf8(e.window)), e.window);
            ++leaves;
        }
        QCOMPARE(leaves, menuCounts.leaves);
    }

    void oneWindowForEveryItemThatReachesIt() {
        // Each window is opened the same way by every item that reaches it.
        QMap<QString, Mode> modeOf;
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            if (!e.window) continue;
            const QString window = QString::fromUtf8(e.window);
            // The first row for a window sets its mode, and every later row reaching the same
            // window must give the same one.
            if (modeOf.contains(window)) QCOMPARE(modeOf[window], e.mode);
            modeOf[window] = e.mode;
        }
        // The map has one key per distinct window, so its size counts windows, not leaves: 206
        // leaves reach 191 windows.
        QCOMPARE(modeOf.size(), menuCounts.windows);
        // Of those 191 windows, 96 are opened modally.
        QCOMPARE(modeOf.values().count(Mode::Modal), menuCounts.modalWindows);
    }

    void zenerOpensModallyFromItsItem() {
        FRMBANCOTECNICO w;
        w.show();
        bool modal = false;
        soon([&] {
            Form *f = FormRegistry::instance().openInstance("frmreszener");
            // activeModalWidget equals the form only if trigger below opened it modally. The check
            // runs while that trigger call has not yet returned.
            modal = f && QApplication::activeModalWidget() == f;
            QCOMPARE(f->windowTitle(), QString("CALCOLO DELLA RESISTENZA DI CADUTA"));
            // Closing the form ends the modal state, so the trigger call below can return.
            f->close();
        });
        w.findChild<QAction *>("mnureszener")->trigger();
        QVERIFY(modal);
    }

    void aboutAndWarningPages() {
        Forms::open("frmabaut", Mode::Modeless);
        Form *about = FormRegistry::instance().openInstance("frmabaut");
        QCOMPARE(about->windowTitle(), QString("Informazioni"));
        QCOMPARE(about->size(), QSize(594, 417));
        QVERIFY(labelText(about, "Label1").startsWith("USARE IL PUNTO DEL TASTIERINO"));
        QCOMPARE(labelText(about, "Label2"), QString("VERSIONE CORRENTE : 2.13  del 2013"));
        QCOMPARE(labelText(about, "Label3"), QString("prima vers.  2002"));
        about->findChild<QPushButton *>("cmdchiudi")->click();
        // After cmdchiudi is clicked, the registry no longer holds an open frmabaut instance.
        QVERIFY(!FormRegistry::instance().openInstance("frmabaut"));

        Forms::open("frmavvertenza", Mode::Modeless);
        Form *warning = FormRegistry::instance().openInstance("frmavvertenza");
        QCOMPARE(warning->windowTitle(), QString("AVVERTENZA"));
        QVERIFY(labelText(warning, "Label1").contains("dal calcolo teorico.  Esso rimane"));
        QCOMPARE(warning->findChild<QPushButton *>("cmdchiudi")->text(), QString("CHIUDI"));
    }

    void receiverPictureIsTheDrawingBakedAtBuildTime() {
        // A stale or mis-read bake would show a different picture from the drawing code.
        const QImage drawn = drawReceiver();
        QCOMPARE(drawn.size(), QSize(568, 386));
        // The stored picture must equal the one drawReceiver paints now; QImage equality needs the
        // same size and every pixel.
        QCOMPARE(receiverPicture(), drawn);
    }
};

TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
