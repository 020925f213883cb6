// Memory stays flat however often a window opens: whatever an opening
// builds goes when the window closes. Every window is opened and closed many
// times in one process, and one whose heap keeps growing is named, with what
// each opening keeps.
#include "app/menutable.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QFile>
#include <QThreadPool>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <malloc.h>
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

// What each of `openings` openings keeps, on average, in bytes.
qint64 keptPerOpening(const QString &name, int openings, AlertRecorder &alerts) {
    const qint64 before = heapInUse();
    for (int i = 0; i < openings; ++i)
        openAndClose(name, alerts);
    return (heapInUse() - before) / openings;
}

// The first openings fill what a window shares with the others (fonts,
// glyphs, the accessibility cache): the heap grows there, once.
constexpr int warmUp = 4;
constexpr int openings = 16;
// A window over the threshold is measured again over more openings, so that
// a table of Qt's own that happened to grow meanwhile, once, is not taken for
// a leak.
constexpr int moreOpenings = 64;
// Below the least a leak keeps (a picture or a table built anew at each
// opening and never let go, a connection left on the application: a few
// hundred bytes and more); a flat window keeps none.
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
            openAndClose(window, alerts);
        qint64 kept = keptPerOpening(window, openings, alerts);
        if (kept > threshold) kept = keptPerOpening(window, moreOpenings, alerts);
        QVERIFY2(
            kept <= threshold,
            qPrintable(QStringLiteral("%1 keeps %2 bytes of heap each time it opens and closes: something "
                                      "it builds outlives it (a cache keyed anew at each opening, an object "
                                      "or a connection left on the application or the registry)")
                           .arg(window)
                           .arg(kept)));
    }
};

TEST_MAIN(TestMemory)
#include "tst_memory.moc"
