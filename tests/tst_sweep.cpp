// The whole program swept: every menu leaf opens its window in its mode,
// every window opens, closes and reopens, and seeded random typing and
// clicking never crashes, hangs, leaves a modal window open, shows a label
// with "nan" or "inf", or shows a text that its box cuts or another control
// covers.
#include "app/mainwindow.h"
#include "app/menutable.h"
#include "testkit.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

QStringList brokenLabels() {
    static const QRegularExpression broken(QStringLiteral("(^|[^a-z])(nan|inf|infinity)([^a-z]|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>())
            if (broken.match(label->text()).hasMatch())
                out << top->objectName() + "." + label->objectName() + ": " + label->text();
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

} // namespace

class TestSweep : public QObject {
    Q_OBJECT

    AlertRecorder alerts; // message boxes are taken, not shown

  private slots:
    void initTestCase() {
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void cleanup() {
        closeAllForms();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void menuLeavesOpenTheirWindowsInTheirMode() {
        FRMBANCOTECNICO mainWindow;
        mainWindow.show();
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            if (!e.window) continue;
            const QString window = QString::fromUtf8(e.window);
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
    }

    void everyWindowOpensClosesAndReopens() {
        for (const QString &name : FormRegistry::instance().names()) {
            for (int round = 0; round < 2; ++round) {
                Forms::open(name, Mode::Modeless);
                Form *f = FormRegistry::instance().openInstance(name);
                QVERIFY2(f && f->isVisible(), qPrintable(name));
                QCOMPARE(f->objectName(), name);
                QVERIFY2(!f->windowTitle().isEmpty(), qPrintable(name));
                // A screen large enough shows every window as designed, without scrolling.
                QVERIFY2(!f->scrollArea(), qPrintable(name));
                checkScreen(f);
                QVERIFY2(brokenLabels().isEmpty(), qPrintable(brokenLabels().join('\n')));
                f->close();
                QVERIFY(!FormRegistry::instance().openInstance(name));
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    void randomTypingAndClicking_data() {
        QTest::addColumn<QString>("window");
        for (const QString &name : FormRegistry::instance().names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void randomTypingAndClicking() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x5eed);
        for (int step = 0; step < 400; ++step) {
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
            const QStringList broken = brokenLabels();
            QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
            if (Form *open = FormRegistry::instance().openInstance(window); open && open->isVisible()) {
                const QStringList unseen = screen::textFaults(open);
                QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join('\n')));
            }
        }
        QApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestSweep)
#include "tst_sweep.moc"
