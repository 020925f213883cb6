// The whole program swept: every menu leaf opens its window in its mode,
// every window opens, closes and reopens under its class's name, every button
// answers Return and keypad Enter, and seeded random typing and
// clicking never crashes, hangs, leaves a modal window open, shows a label
// with "nan" or "inf", or shows a text that its box cuts or another control
// covers.
#include "app/mainwindow.h"
#include "app/menutable.h"
#include "keyboardchecks.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QComboBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

namespace {

// A label with "nan", "inf" or "infinity" as a word of its own. Only a text
// holding "nan" or "inf" somewhere can match, and looking for those first is
// far cheaper than the expression, which most labels would otherwise go through
// after every step.
bool showsBrokenNumber(const QString &text) {
    static const QRegularExpression broken(QStringLiteral("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        return false;
    return broken.match(text).hasMatch();
}

QStringList brokenLabels(const QList<QWidget *> &windows) {
    QStringList out;
    for (QWidget *top : windows)
        for (QLabel *label : top->findChildren<QLabel *>())
            if (showsBrokenNumber(label->text()))
                out << top->objectName() + "." + label->objectName() + ": " + label->text();
    return out;
}

// The windows whose labels a step can have written: every window open when
// the step begins (a click may write to one and then close it) and every
// window shown or built while it runs (a companion that a click opens, or a
// modal window that closes again before the click returns). A window closed
// at an earlier step only waits for its deletion, which comes when the event
// loop next runs, and nothing reaches it any more: its labels were looked at
// when it closed. Looking at those too, after every one of a window's 400
// steps, was most of the sweep's time.
class WindowsInPlay : public QObject {
  public:
    WindowsInPlay() {
        for (QWidget *top : QApplication::topLevelWidgets())
            m_windows << top;
        qApp->installEventFilter(this);
    }
    ~WindowsInPlay() override { qApp->removeEventFilter(this); }

    // Forgets the windows closed before this step: a hidden window counts
    // while the registry holds it open, as one placed before it is shown.
    void beginStep() {
        m_windows.removeIf([](const QPointer<QWidget> &w) {
            return !w || !(w->isVisible() || FormRegistry::instance().openInstance(w->objectName()) == w);
        });
    }
    QList<QWidget *> windows() const {
        QList<QWidget *> out;
        for (const QPointer<QWidget> &w : m_windows)
            if (w) out << w.data();
        return out;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A window is given its controls as it is built, and shown when it opens.
        if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::Show) &&
            watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && std::none_of(m_windows.cbegin(), m_windows.cend(),
                                              [w](const QPointer<QWidget> &known) { return known == w; }))
                m_windows << w;
        }
        return false;
    }

  private:
    QList<QPointer<QWidget>> m_windows;
};

QString classNameOf(const Form *form) {
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(*form).name(), nullptr, nullptr, &status);
    const QString out = status == 0 ? QString::fromUtf8(name) : QString();
    std::free(name);
    return out;
}

const QStringList inputs = {"",     "0",      "1",     "12",   "-5",     "0.001", "1e300", "-1e300",
                            "abc",  "12,5",   "99999", "3.3",  "1e-300", "80",    "81",    "-6090",
                            "0.5",  "100000", "7",     "2.5",  "-0.5",   ".",     "-",     "32767",
                            "1000", "50",     "0.1",   "1e10", "4",      "20",    "200",   "5e-7"};
// Values a user may well type: frequencies from 0.01 to 3000 MHz, resistances
// up to a gigaohm, capacitances from 0.1 pF to 1 F, inductances from 1 nH to
// 100 H, powers from 1 mW to 10 kW, lengths from 1 mm to 10 km.
const QStringList plausible = {"0.01", "0.1",   "0.3",   "1.8",    "3.5",  "7.05",  "14.2",   "28",
                               "50",   "145",   "432",   "1296",   "3000", "0.001", "0.0001", "1e-6",
                               "1e-9", "1e-12", "10000", "100000", "1e6",  "1e9",   "470",    "4.7",
                               "0.22", "2200",  "68",    "15",     "0.75", "300",   "1000",   "10"};

// Every widget under a window has a name of its own, which the sweep, the
// record and the checks of the results find it by: a widget without one
// would pass them all unseen, and of two under one name (two drawings left
// at their default name, say) only the first is ever found. Qt's own children (qt_*, and the insides of a
// list) are Qt's, not the window's; the scroll area and page of a window larger than the screen have their
// names.
QStringList unnamedWidgets(const Form *form) {
    QStringList out;
    QMap<QString, int> uses;
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        bool insideQt = w->objectName().startsWith(QLatin1String("qt_"));
        for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
            insideQt = insideQt || p->objectName().startsWith(QLatin1String("qt_")) ||
                       qobject_cast<const QComboBox *>(p);
        if (insideQt) continue;
        if (!w->objectName().isEmpty()) {
            if (++uses[w->objectName()] == 2)
                out << QStringLiteral("%1: two widgets are named %2")
                           .arg(form->objectName(), w->objectName());
            continue;
        }
        const QWidget *parent = w->parentWidget();
        const QString where =
            parent == form
                ? QStringLiteral("the window itself")
                : QStringLiteral("%1 %2").arg(QString::fromLatin1(parent->metaObject()->className()),
                                              parent->objectName().isEmpty() ? QStringLiteral("(unnamed)")
                                                                             : parent->objectName());
        out << QStringLiteral("%1: a %2 with no objectName, in %3")
                   .arg(form->objectName(), QString::fromLatin1(w->metaObject()->className()), where);
    }
    return out;
}

} // namespace

class TestSweep : public WindowTestCase {
    Q_OBJECT

    AlertRecorder alerts; // message boxes are taken, not shown

    void afterEachTest() override { QVERIFY(!QApplication::activeModalWidget()); }

  private slots:

    void menuLeavesOpenTheirWindowsInTheirMode() {
        if (!firstSlice()) QSKIP("the first slice checks the menu");
        FRMBANCOTECNICO mainWindow;
        mainWindow.show();
        // A row whose window nobody registered is named at the end; the
        // other rows are still tried.
        QStringList unregistered;
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            if (!e.window) continue;
            const QString window = QString::fromUtf8(e.window);
            if (!FormRegistry::instance().has(window)) {
                unregistered << QString::fromUtf8(e.name) + " opens " + window;
                continue;
            }
            auto *action = mainWindow.findChild<QAction *>(QString::fromUtf8(e.name));
            bool shown = false, modal = false;
            if (e.mode == Mode::Modal) {
                soon([&] {
                    Form *f = FormRegistry::instance().openInstance(window);
                    shown = f && f->isVisible();
                    modal = f && QApplication::activeModalWidget() == f;
                    if (f) f->close();
                });
                action->trigger();
            } else {
                action->trigger();
                Form *f = FormRegistry::instance().openInstance(window);
                shown = f && f->isVisible();
                modal = f && f->isModal();
                if (f) f->close();
            }
            QVERIFY2(shown, qPrintable(window));
            QVERIFY2(modal == (e.mode == Mode::Modal), qPrintable(window));
            QVERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY2(unregistered.isEmpty(),
                 qPrintable("a menu row opens a window no folder registers: " + unregistered.join(", ")));
    }

    // Every registered window can be reached: from a menu row, or from a
    // button of a window that can be. One registered but opened by nothing
    // is named.
    void everyWindowIsReachable() {
        if (!firstSlice()) QSKIP("the first slice follows the openers");
        ModalCloser closer;
        QSet<QString> reached;
        QStringList queue;
        for (int i = 0; i < menuEntryCount; ++i)
            if (const char *w = menuEntries[i].window; w && !reached.contains(QString::fromUtf8(w))) {
                reached << QString::fromUtf8(w);
                queue << QString::fromUtf8(w);
            }
        // A window shown while a button runs counts, even a modal one that
        // closes again before the click returns.
        struct Shown : QObject {
            QSet<QString> names;
            bool eventFilter(QObject *watched, QEvent *event) override {
                if (event->type() == QEvent::Show && watched->isWidgetType() &&
                    static_cast<QWidget *>(watched)->isWindow())
                    names << watched->objectName();
                return false;
            }
        } shown;
        qApp->installEventFilter(&shown);
        while (!queue.isEmpty()) {
            const QString window = queue.takeFirst();
            // A menu row's window that is not registered fails the test
            // that opened it; the walk goes on without it.
            Form *opened = reopen(window);
            if (!opened) continue;
            QStringList buttons;
            for (QAbstractButton *b : opened->findChildren<QAbstractButton *>())
                if (!b->objectName().isEmpty() && !b->isCheckable()) buttons << b->objectName();
            closeAllForms();
            for (const QString &name : buttons) {
                Form *f = reopen(window);
                // Values a calculator computes with, for the buttons that open a page with the results.
                for (QLineEdit *e : f->findChildren<QLineEdit *>())
                    if (e->isVisibleTo(f) && !e->isReadOnly()) e->setText(QStringLiteral("10"));
                if (auto *b = f->findChild<QAbstractButton *>(name); b && b->isVisibleTo(f) && b->isEnabled())
                    b->click();
                QApplication::processEvents();
                for (const QString &open : FormRegistry::instance().names())
                    if (!reached.contains(open) &&
                        (FormRegistry::instance().openInstance(open) || shown.names.contains(open))) {
                        reached << open;
                        queue << open;
                    }
                shown.names.clear();
                closeAllForms();
            }
        }
        qApp->removeEventFilter(&shown);
        QStringList unreached;
        for (const QString &name : FormRegistry::instance().names())
            if (!reached.contains(name)) unreached << name;
        QVERIFY2(unreached.isEmpty(),
                 qPrintable("registered, but no menu row or window opens: " + unreached.join(", ")));
        alerts.clear();
    }

    void everyWindowOpensClosesAndReopens() {
        for (const QString &name : windowsOfSlice()) {
            for (int round = 0; round < 2; ++round) {
                Forms::open(name, Mode::Modeless);
                Form *f = FormRegistry::instance().openInstance(name);
                QVERIFY2(f && f->isVisible(), qPrintable(name));
                QCOMPARE(f->objectName(), name);
                // The name a window is registered under is its class's.
                QCOMPARE(classNameOf(f), name);
                QVERIFY2(!f->windowTitle().isEmpty(), qPrintable(name));
                // A screen large enough shows every window as designed, without scrolling.
                QVERIFY2(!f->scrollArea(), qPrintable(name));
                checkScreen(f);
                const QStringList unnamed = unnamedWidgets(f);
                QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
                const QStringList broken = brokenLabels(QApplication::topLevelWidgets());
                QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
                f->close();
                QVERIFY(!FormRegistry::instance().openInstance(name));
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    // A keyboard user presses the focused button with Return or keypad Enter
    // as with Space: CALCOLA, the exit door, a clickable picture, an option.
    void returnPressesTheFocusedButton() {
        ModalCloser closer;
        for (const QString &name : windowsOfSlice()) {
            QStringList buttons;
            Forms::open(name, Mode::Modeless);
            for (QWidget *w = FormRegistry::instance().openInstance(name);
                 auto *b : w->findChildren<QAbstractButton *>())
                if (b->isEnabled() && b->isVisibleTo(w) && (b->focusPolicy() & Qt::TabFocus))
                    buttons << b->objectName();
            closeAllForms();
            for (int i = 0; i < buttons.size(); ++i) {
                Forms::open(name, Mode::Modeless);
                Form *f = FormRegistry::instance().openInstance(name);
                auto *button = f->findChild<QAbstractButton *>(buttons[i]);
                int clicks = 0;
                QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
                button->setFocus();
                QTest::keyClick(button, i % 2 ? Qt::Key_Enter : Qt::Key_Return,
                                i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
                QVERIFY2(clicks == 1, qPrintable(name + "." + buttons[i]));
                closeAllForms();
                QApplication::processEvents();
                QVERIFY(!QApplication::activeModalWidget());
            }
        }
    }

    // A window opens with the cursor in a field holding a preset value
    // selected, so typing replaces it as after a Tab; Tab and Shift+Tab round
    // the window keep every choice and typed value.
    void keyboardKeepsWhatTheUserChose_data() { everyWindowOfSlice(); }
    void keyboardKeepsWhatTheUserChose() {
        QFETCH(QString, window);
        Form *f = keyboard::openActive(window);
        if (!f) return;
        if (auto *field = qobject_cast<QLineEdit *>(f->focusWidget()); field && !field->text().isEmpty()) {
            QTest::keyClicks(field, QStringLiteral("75"));
            QCOMPARE(field->text(), QStringLiteral("75"));
        }
        closeAllForms();
        const QStringList faults = keyboard::tabRoundFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        alerts.clear();
    }

    // Keys as users pressed them: typing into the field that has the cursor,
    // Tab and Shift+Tab passing option groups, the arrow keys choosing as a
    // click does, Return on the focused button, a list going on from the
    // entry it shows. The choices, texts and cursor end as the user expects.
    void keyboardSequencesOfUsers_data() { keyboard::userKeysRows(); }
    void keyboardSequencesOfUsers() {
        if (!firstSlice()) QSKIP("the first slice takes the users' keys");
        QFETCH(int, row);
        const QString fault = keyboard::userKeysFault(keyboard::usersKeys[row]);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        alerts.clear();
    }

    void randomTypingAndClicking_data() {
        QTest::addColumn<QString>("window");
        for (const QString &name : windowsOfSlice())
            QTest::newRow(qPrintable(name)) << name;
    }
    void randomTypingAndClicking() {
        QFETCH(QString, window);
        ModalCloser closer;
        WindowsInPlay inPlay;
        QRandomGenerator random(qHash(window) ^ 0x5eed);
        for (int step = 0; step < 400; ++step) {
            inPlay.beginStep();
            Forms::open(window, Mode::Modeless);
            Form *f = FormRegistry::instance().openInstance(window);
            QVERIFY(f);
            QList<QWidget *> targets;
            for (QWidget *w : f->findChildren<QWidget *>())
                if (w->isEnabled() && w->isVisibleTo(f) &&
                    (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w) ||
                     qobject_cast<QComboBox *>(w)))
                    targets << w;
            if (targets.isEmpty()) break;
            QWidget *target = targets[random.bounded(targets.size())];
            if (auto *field = qobject_cast<QLineEdit *>(target)) {
                if (!field->isReadOnly())
                    field->setText(random.bounded(2) ? plausible[random.bounded(plausible.size())]
                                                     : inputs[random.bounded(inputs.size())]);
            } else if (auto *button = qobject_cast<QAbstractButton *>(target)) {
                button->click();
            } else if (auto *list = qobject_cast<QComboBox *>(target); list && list->count() > 0) {
                const int index = random.bounded(list->count());
                list->setCurrentIndex(index);
                emit list->activated(index);
            }
            const QStringList broken = brokenLabels(inPlay.windows());
            QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
            if (Form *open = FormRegistry::instance().openInstance(window); open && open->isVisible()) {
                const QStringList unseen = screen::textFaults(open);
                QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join('\n')));
                // A control a handler makes must have a name too.
                const QStringList unnamed = unnamedWidgets(open);
                QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
            }
        }
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
    }
};

TEST_MAIN(TestSweep)
#include "tst_sweep.moc"
