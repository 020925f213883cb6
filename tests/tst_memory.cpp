// Memory stays flat however often a window is used: whatever an opening
// builds, and whatever a keystroke or a CALCOLA makes, goes when the window
// closes. Every window is opened and closed many times in one process, and
// worked through its recorded sets each time (the steps tst_record replays:
// typing, choosing, CALCOLA), and one whose heap keeps growing is named, with
// what each round keeps.
#include "app/menutable.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QFile>
#include <QThreadPool>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// The bytes the program holds on the heap now, freed blocks not counted.
qint64 heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

// The C library keeps a few freed blocks of each size at hand for each
// thread and counts them as in use, so the heap's figure moves by tens of
// kilobytes with no cause in the window. Without them it moves only with
// what the program holds: a flat window keeps exactly nothing.
constexpr char noBlocksAtHand[] = "glibc.malloc.tcache_count=0";

// Starts this program again, with its arguments, with no blocks at hand:
// the setting is read only when a program starts.
void startAgainWithNoBlocksAtHand() {
    const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    if (tunables.contains(noBlocksAtHand)) return;
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/cmdline to start again");
    QList<QByteArray> arguments = cmdline.readAll().split('\0');
    arguments.removeLast(); // after the last argument's terminator
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    qputenv("GLIBC_TUNABLES",
            tunables.isEmpty() ? QByteArray(noBlocksAtHand) : tunables + ':' + noBlocksAtHand);
    execv("/proc/self/exe", argv.data());
    qFatal("cannot start again: %s", std::strerror(errno));
}

// How the menu opens the window: modeless where no menu row opens it (a
// companion, opened beside its caller).
Mode openedAs(const QString &window) {
    for (int i = 0; i < menuEntryCount; ++i)
        if (menuEntries[i].window && window == QLatin1String(menuEntries[i].window))
            return menuEntries[i].mode;
    return Mode::Modeless;
}

// Opens the window as the menu does, lets it paint, and closes it. A
// message it shows is let go too.
void openAndClose(const QString &name, AlertRecorder &alerts) {
    if (openedAs(name) == Mode::Modal) {
        soon([] {
            QApplication::processEvents();
            closeAllForms();
        });
        Forms::open(name, Mode::Modal);
    } else {
        Forms::open(name, Mode::Modeless);
        QApplication::processEvents();
    }
    closeAllForms();
    alerts.clear();
}

// What a round does with a window as it opens for a set, before the steps.
using OnOpening = std::function<void(Form *)>;

// One round of a window: opened as the menu opens it and closed, then, for
// each of its recorded sets, opened afresh, worked through the set's steps
// as tst_record takes them, each value typed key by key, and closed. A message it shows is let go, and
// a companion a step opens modally is closed.
void round(const QString &name, AlertRecorder &alerts, const OnOpening &opening = {}) {
    openAndClose(name, alerts);
    ModalCloser closer;
    for (const RecordedSet &set : recordedSetsOf(name)) {
        if (Form *f = reopen(name)) {
            if (opening) opening(f);
            replaySteps(f, set.steps, Typing::KeyByKey);
            QApplication::processEvents();
        }
        closeAllForms();
        alerts.clear();
    }
}

// What each of `rounds` rounds keeps, on average, in bytes.
qint64 keptPerRound(const QString &name, int rounds, AlertRecorder &alerts, const OnOpening &opening = {}) {
    const qint64 before = heapInUse();
    for (int i = 0; i < rounds; ++i)
        round(name, alerts, opening);
    return (heapInUse() - before) / rounds;
}

// The first rounds fill what a window shares with the others (fonts,
// glyphs, the accessibility cache): the heap grows there, once.
constexpr int warmUp = 2;
constexpr int rounds = 6;
// A window over the threshold is measured again over more rounds, so that
// a table of Qt's own that happened to grow meanwhile, once, is not taken for
// a leak.
constexpr int moreRounds = 24;
// Below the least a leak keeps (a picture or a table built anew at each
// opening and never let go, a connection left on the application, a block
// kept at each keystroke or CALCOLA: a few hundred bytes and more); a flat
// window keeps none.
constexpr qint64 threshold = 64;

} // namespace

class TestMemory : public WindowTestCase {
    Q_OBJECT

    AlertRecorder alerts; // message boxes are taken, not shown

    // Qt paints some frames on threads of its pool, which it starts as it
    // needs them, up to one a core, and ends when idle: each keeps memory of
    // its own while it runs. One thread, kept, keeps the same at every opening.
    void afterSetUp() override {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
    }

  public:
    static void initMain() { startAgainWithNoBlocksAtHand(); }

  private slots:
    void everyWindowLetsItsMemoryGo_data() { everyWindowOfSlice(); }
    void everyWindowLetsItsMemoryGo() {
        QFETCH(QString, window);
        for (int i = 0; i < warmUp; ++i)
            round(window, alerts);
        qint64 kept = keptPerRound(window, rounds, alerts);
        if (kept > threshold) kept = keptPerRound(window, moreRounds, alerts);
        QVERIFY2(
            kept <= threshold,
            qPrintable(QStringLiteral("%1 keeps %2 bytes of heap each time it opens, is worked through its "
                                      "%3 recorded sets and closes: something it builds, or a keystroke or a "
                                      "CALCOLA makes, outlives it (a cache keyed anew at each opening, an "
                                      "object or a connection left on the application or the registry, a "
                                      "block never freed)")
                           .arg(window)
                           .arg(kept)
                           .arg(recordedSetsOf(window).size())));
    }

    // The measure sees what it is for: a block of 200 bytes kept at each
    // change of a field's text (a keystroke), or at each CALCOLA, planted on
    // the window as it opens for its sets.
    void aLeakIsSeen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("typing"); // a keystroke's leak; otherwise CALCOLA's
        QTest::newRow("a keystroke") << "frmreszener" << true;
        QTest::newRow("a CALCOLA") << "frmreszener" << false;
    }
    void aLeakIsSeen() {
        if (!firstSlice()) QSKIP("the first slice checks it");
        QFETCH(QString, window);
        QFETCH(bool, typing);
        std::vector<std::unique_ptr<char[]>> kept;
        const auto leak = [&kept] { kept.push_back(std::make_unique<char[]>(200)); };
        const OnOpening plant = [&](Form *f) {
            if (typing)
                for (QLineEdit *e : f->findChildren<QLineEdit *>())
                    QObject::connect(e, &QLineEdit::textChanged, f, leak);
            else
                QObject::connect(button(f, "cmdcalcola"), &QAbstractButton::clicked, f, leak);
        };
        for (int i = 0; i < warmUp; ++i)
            round(window, alerts, plant);
        const qint64 each = keptPerRound(window, rounds, alerts, plant);
        QVERIFY2(each > threshold, qPrintable(QStringLiteral("%1 bytes a round").arg(each)));
    }
};

TEST_MAIN(TestMemory)
#include "tst_memory.moc"
