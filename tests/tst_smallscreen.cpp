// On a screen smaller than a window (a 1366 x 768 laptop, a 1024 x 600
// netbook, a 1080p laptop at 200 %), the window keeps to the screen and its
// page scrolls, so every control, the close button included, can be reached;
// and it behaves as on a large screen: the same opening focus, the same
// chosen options, the same tab order, the same labels shown.
#include "app/menutable.h"
#include "common/printing.h"
#include "common/textfit.h"
#include "keyboardchecks.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

Mode menuMode(const QString &window) {
    for (int i = 0; i < menuEntryCount; ++i)
        if (menuEntries[i].window && window == QLatin1String(menuEntries[i].window))
            return menuEntries[i].mode;
    return Mode::Modeless; // a companion page, opened beside its caller
}

// What a user meets when a window opens: where the cursor is, which options
// are chosen, the order Tab visits the controls in, and the labels shown.
QJsonObject openingOf(Form *f) {
    QJsonArray chosen, tabOrder, labels;
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->isCheckable() && b->isChecked()) chosen << b->objectName();
    // A page with no control takes the focus itself, so the keys scroll it:
    // that is the page, not a control the large screen lacks.
    QWidget *page = f->scrollArea();
    for (QWidget *w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (w != page && f->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(f))
            tabOrder << w->objectName();
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->isVisibleTo(f) && !l->objectName().isEmpty()) labels << l->objectName() + "=" + l->text();
    QWidget *focus = f->focusWidget() == page ? nullptr : f->focusWidget();
    return {{"focus", focus ? focus->objectName() : QString()},
            {"chosen", chosen},
            {"tab", tabOrder},
            {"labels", labels}};
}

// Opens the window as the menu opens it, modal or modeless, and runs `inside`
// on it before closing it.
void whileOpenAsInTheMenu(const QString &name, const std::function<void(Form *)> &inside) {
    if (menuMode(name) == Mode::Modal) {
        whileModal(name, [&](Form *f) {
            if (f) inside(f);
        });
    } else {
        Form *f = openForm<Form>(name);
        if (f) inside(f);
    }
    closeAllForms();
}

// The windows of this run's slice (the child is given the same slice).
QJsonObject openingsOfEveryWindow() {
    QJsonObject all;
    for (const QString &name : windowsOfSlice())
        whileOpenAsInTheMenu(name, [&](Form *f) { all[name] = openingOf(f); });
    return all;
}

// The same program on a large screen, run as a child, tells how every window
// opens there.
QJsonObject openingsOnALargeScreen() {
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    platform.replace(QRegularExpression(QStringLiteral("screen-[a-z0-9]+\\.json")),
                     QStringLiteral("screen-large.json"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("BT_RECORD_OPENINGS"), QStringLiteral("1"));
    env.remove(QStringLiteral("BT_PICTURES"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(thisTestProgram(), {});
    if (!child.waitForFinished(300000) || child.exitCode() != 0) return {};
    return QJsonDocument::fromJson(child.readAllStandardOutput()).object();
}

QStringList differences(const QJsonObject &large, const QJsonObject &here) {
    QStringList out;
    for (const char *key : {"focus", "chosen", "tab", "labels"})
        if (large[key] != here[key])
            out << QStringLiteral("%1: %2 on a large screen, %3 here")
                       .arg(key,
                            QString::fromUtf8(
                                QJsonDocument(QJsonObject{{key, large[key]}}).toJson(QJsonDocument::Compact)),
                            QString::fromUtf8(
                                QJsonDocument(QJsonObject{{key, here[key]}}).toJson(QJsonDocument::Compact)));
    return out;
}

// The picture a print put on the page, by its size in pixels.
QSize printedImageSize(const QByteArray &pdf) {
    static const QRegularExpression image(QStringLiteral("/Subtype /Image.*?/Width (\\d+).*?/Height (\\d+)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const auto m = image.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

} // namespace

class TestSmallScreen : public WindowTestCase {
    Q_OBJECT

    AlertRecorder alerts;
    QJsonObject large;

    void afterSetUp() override {
        // Run by hand, it needs the screen CTest gives it: a small one, from
        // a screen file it can swap for the large one's.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const bool screenFile = qEnvironmentVariable("QT_QPA_PLATFORM")
                                    .contains(QRegularExpression(QStringLiteral("screen-[a-z0-9]+\\.json")));
        QVERIFY2(screen.height() < 1080 && screenFile,
                 qPrintable(QStringLiteral("this program compares every window on a small screen with the "
                                           "same on a large one, and this screen is %1 x %2%3: run it on a "
                                           "small screen of tests/ (screen-small, screen-netbook, "
                                           "screen-compact, screen-svga), as CTest does, e.g. "
                                           "QT_QPA_PLATFORM=offscreen:configfile=tests/screen-netbook.json "
                                           "build/tst_smallscreen")
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(screenFile ? QString()
                                                : QStringLiteral(", from no screen file of tests/ that "
                                                                 "QT_QPA_PLATFORM names"))));
        large = openingsOnALargeScreen();
        QVERIFY2(large.size() == windowsOfSlice().size(), "the large screen's record");
    }

  private slots:

    void everyControlWithinReach_data() { everyWindowOfSlice(); }
    void everyControlWithinReach() {
        QFETCH(QString, window);
        Form *f = openForm<Form>(window);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(f->frameGeometry()), qPrintable(window));
        QScrollArea *scroll = f->scrollArea();
        if (!scroll) return; // it shows as designed; the sweep looks at its texts
        // A bar appears only in the direction the page does not fit, and a
        // page that only scrolls down keeps its whole width where the screen
        // has room for it beside the bar.
        QWidget *page = scroll->widget();
        QApplication::processEvents();
        const bool wide = page->width() > scroll->viewport()->width();
        QCOMPARE(scroll->horizontalScrollBar()->isVisibleTo(f), wide);
        const int bar = scroll->verticalScrollBar()->sizeHint().width();
        QVERIFY2(!wide || page->width() + bar > screen.width() - 16, qPrintable(window));
        // The page holds every control and every text whole, and scrolls to each of them.
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(page)) continue;
            const QRect onPage(w->mapTo(page, QPoint(0, 0)), w->size());
            // A label's box may hang over the edge where its text does not.
            const bool inside = textPlace(w) ? insideItsPage(w) : page->rect().contains(onPage);
            QVERIFY2(inside, qPrintable(window + "." + w->objectName()));
            scroll->ensureWidgetVisible(w, 0, 0);
            const QRect onScreen = onPage & page->rect();
            const QRect inView = onScreen.translated(page->mapTo(scroll->viewport(), QPoint(0, 0)));
            if (onScreen.width() <= scroll->viewport()->width() &&
                onScreen.height() <= scroll->viewport()->height())
                QVERIFY2(scroll->viewport()->rect().contains(inView),
                         qPrintable(window + "." + w->objectName()));
        }
    }

    // Opened as the menu opens it, the window meets the user as on a large
    // screen, and the cursor is in view.
    void opensAsOnALargeScreen_data() { everyWindowOfSlice(); }
    void opensAsOnALargeScreen() {
        QFETCH(QString, window);
        whileOpenAsInTheMenu(window, [&](Form *f) {
            const QStringList faults = differences(large[window].toObject(), openingOf(f));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            QScrollArea *scroll = f->scrollArea();
            QWidget *focus = f->focusWidget();
            if (!scroll || !focus) return;
            QApplication::processEvents();
            // The page opens at its top left, with the title and the top of
            // the drawing; it scrolls only as far as a field to type into needs.
            const bool typing = qobject_cast<QLineEdit *>(focus) || qobject_cast<QComboBox *>(focus);
            const QPoint scrolled(scroll->horizontalScrollBar()->value(),
                                  scroll->verticalScrollBar()->value());
            if (!typing) {
                QVERIFY2(scrolled.isNull(), qPrintable(focus->objectName()));
                return;
            }
            const QRect inView(focus->mapTo(scroll->viewport(), QPoint(0, 0)), focus->size());
            QVERIFY2(scroll->viewport()->rect().contains(inView), qPrintable(focus->objectName()));
            const QRect onPage(focus->mapTo(scroll->widget(), QPoint(0, 0)), focus->size());
            QVERIFY2(scrolled.y() == 0 || onPage.bottom() == scrolled.y() + scroll->viewport()->height() - 1,
                     qPrintable(focus->objectName()));
            QVERIFY2(scrolled.x() == 0 || onPage.right() == scrolled.x() + scroll->viewport()->width() - 1,
                     qPrintable(focus->objectName()));
        });
    }

    // Tab and Shift+Tab round every window keep every choice and typed
    // value, and show each control they land on whole.
    void tabKeepsWhatTheUserChose_data() { everyWindowOfSlice(); }
    void tabKeepsWhatTheUserChose() {
        QFETCH(QString, window);
        const QStringList faults = keyboard::tabRoundFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        alerts.clear();
    }

    // Every part of a scrolled page can be brought into view from the keyboard.
    void everyPartOfThePageReachable_data() { everyWindowOfSlice(); }
    void everyPartOfThePageReachable() {
        QFETCH(QString, window);
        const QString unseen = keyboard::unreachablePart(window);
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
        alerts.clear();
    }

    // The users' keys end as on a large screen: the arrow keys choose as a
    // click does, Tab goes round the controls and never onto the page, what
    // the cursor lands on is in view whole.
    void keyboardSequencesOfUsers_data() { keyboard::userKeysRows(); }
    void keyboardSequencesOfUsers() {
        QFETCH(int, row);
        const QString fault = keyboard::userKeysFault(keyboard::usersKeys[row]);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        alerts.clear();
    }

    // A page whose only control is a button: Tab brings the button into
    // view, and from it the arrow keys and Page Up/Down scroll the page both
    // ways, where the button alone would keep them.
    void aLoneButtonScrollsItsPage_data() { everyWindowOfSlice(); }
    void aLoneButtonScrollsItsPage() {
        QFETCH(QString, window);
        Form *f = keyboard::openActive(window);
        QScrollArea *scroll = f ? f->scrollArea() : nullptr;
        if (!scroll) return;
        QList<QWidget *> stops;
        for (QWidget *w : scroll->widget()->findChildren<QWidget *>())
            if (keyboard::isTabStop(w, f)) stops << w;
        auto *button = stops.size() == 1 ? qobject_cast<QPushButton *>(stops.front()) : nullptr;
        if (!button) return;
        QScrollBar *across = scroll->horizontalScrollBar(), *down = scroll->verticalScrollBar();
        // It has the cursor from the opening, the page at its top left; Tab
        // goes round to it again.
        QCOMPARE(f->focusWidget(), button);
        for (int i = 0; i < 3 && (i == 0 || f->focusWidget() != button); ++i)
            keyboard::press(f, Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), button);
        QVERIFY2(keyboard::focusOutOfView(f).isEmpty(), qPrintable(keyboard::focusOutOfView(f)));
        const auto pressUntil = [&](Qt::Key key, QScrollBar *bar, int end) {
            for (int i = 0; i < 1000 && bar->value() != end; ++i)
                keyboard::press(f, key);
            return bar->value() == end;
        };
        QVERIFY(pressUntil(Qt::Key_Right, across, across->maximum()));
        QVERIFY(pressUntil(Qt::Key_Left, across, 0));
        QVERIFY(pressUntil(Qt::Key_Down, down, down->maximum()));
        QVERIFY(pressUntil(Qt::Key_Up, down, 0));
        QVERIFY(pressUntil(Qt::Key_PageDown, down, down->maximum()));
        QVERIFY(pressUntil(Qt::Key_PageUp, down, 0));
        QCOMPARE(f->focusWidget(), button);
    }

    // A page with no control is the one stop: it has the cursor from the
    // opening, the keys scroll it, and a frame shows where the keys go.
    void aPageWithNoControlShowsItsFocus() {
        Form *f = keyboard::openActive("frmconduttori");
        QVERIFY(f);
        QScrollArea *scroll = f->scrollArea();
        QVERIFY(scroll);
        QCOMPARE(f->focusWidget(), scroll);
        keyboard::press(f, Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), scroll);
        keyboard::press(f, Qt::Key_Down);
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        const QColor frame = scroll->palette().color(QPalette::Highlight);
        const auto edge = [&] {
            return scroll->grab().toImage().pixelColor(scroll->viewport()->geometry().topLeft() +
                                                       QPoint(1, 20));
        };
        QCOMPARE(edge(), frame);
        scroll->clearFocus();
        QVERIFY(edge() != frame);
    }

    // The netbook's first complaint: the multilayer coil opened with no mode
    // chosen and answered the inductance where the turns were asked.
    void optionWindowComputesItsWorkedExample() {
        if (!firstSlice()) QSKIP("the first slice opens it");
        Form *w = openForm<Form>("frmbobinamulticircolare");
        QVERIFY(w->findChild<QRadioButton *>("Option1_0")->isChecked());
        type(w, "txtinput", "100");
        type(w, "txtraggiobobina", "10");
        type(w, "txtraggionucleo", "5");
        type(w, "txtlarghezza", "10");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lbloutput"), QString("il numero delle spire in aria è  102,2"));
    }

    // A refusal puts the cursor where the user can see it, however far down.
    void theCursorOfARefusalIsInView() {
        if (!firstSlice()) QSKIP("the first slice opens it");
        Form *w = openForm<Form>("frmbobinamulticircolare");
        click(w, "cmdcalcola");
        QVERIFY(!alerts.alerts.empty());
        QWidget *focus = w->focusWidget();
        QVERIFY(focus);
        if (QScrollArea *scroll = w->scrollArea()) {
            QApplication::processEvents();
            const QRect inView(focus->mapTo(scroll->viewport(), QPoint(0, 0)), focus->size());
            QVERIFY(scroll->viewport()->rect().contains(inView));
        }
        alerts.clear();
    }

    // Whatever a button of a window opens (a companion placed where its
    // caller's design puts it, the caller moved aside) lies inside the screen.
    void companionsLieOnTheScreen_data() { everyWindowOfSlice(); }
    void companionsLieOnTheScreen() {
        QFETCH(QString, window);
        ModalCloser closer;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList buttons;
        for (QPushButton *b : openForm<Form>(window)->findChildren<QPushButton *>())
            if (!b->objectName().isEmpty() && b->isEnabled()) buttons << b->objectName();
        closeAllForms();
        for (const QString &name : buttons) {
            Form *f = openForm<Form>(window);
            if (auto *b = f->findChild<QPushButton *>(name); b && b->isVisibleTo(f)) b->click();
            QApplication::processEvents();
            for (const QString &open : FormRegistry::instance().names()) {
                const Form *o = FormRegistry::instance().openInstance(open);
                if (!o || !o->isVisible()) continue;
                const QRect frame = o->frameGeometry();
                QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 after %6.%7")
                                                                .arg(open)
                                                                .arg(frame.x())
                                                                .arg(frame.y())
                                                                .arg(frame.width())
                                                                .arg(frame.height())
                                                                .arg(window, name)));
            }
            closeAllForms();
        }
        alerts.clear();
    }

    // A window that prints puts its whole page on paper, never the part in
    // view with the scroll bars.
    void printsTheWholePage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("print");
        QTest::newRow("magnetic loop") << "frmloop"
                                       << "cmdstampa";
        QTest::newRow("shortened antenna") << "frmAntAcc"
                                           << "cmdstampa";
        QTest::newRow("band-pass") << "frmpassabandakcostante"
                                   << "Command1";
        QTest::newRow("low-pass") << "frmpassabasso2"
                                  << "cmdstampa";
    }
    void printsTheWholePage() {
        QFETCH(QString, window);
        QFETCH(QString, print);
        if (!firstSlice()) QSKIP("the first slice prints");
        Form *f = openForm<Form>(window);
        const QByteArray pdf = printedToFile([&] { control<QAbstractButton>(f, print)->click(); });
        const QWidget *page = f->scrollArea() ? f->scrollArea()->widget() : f;
        QCOMPARE(printedImageSize(pdf), page->size());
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
        if (!firstSlice()) QSKIP("the first slice opens them");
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

static int runSmallScreenTests(int argc, char **argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BT_RECORD_OPENINGS")) {
        AlertRecorder quiet;
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly)) return 1;
        out.write(QJsonDocument(openingsOfEveryWindow()).toJson(QJsonDocument::Compact));
        return 0;
    }
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}
TEST_OWN_MAIN(runSmallScreenTests)
#include "tst_smallscreen.moc"
