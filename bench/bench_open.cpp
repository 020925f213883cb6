// Start-up and window-opening times, run by hand (see README).
//
//   bench_open                 the whole report
//   bench_open --startup N     start-up only, N runs of each kind
//   bench_open --child         one start-up of the program, used by the report
//   bench_open --frames N [W]  the time each window's frames take, N openings
//                              each (of window W alone if given)
//
// Start-up is the whole process as a user launches it: the clock starts
// before the child is forked and executed, and stops when the child reports
// its first frame complete; the child adds the CPU time and peak memory of
// its process up to that point. The yardstick is bench_bare, a separate
// least Qt program, run alternately with the program. Opening a window is
// measured from triggering its menu item to the first paint of the window.
#include "app/mainwindow.h"
#include "app/menutable.h"
#include "app/startup.h"
#include "app/windows.h"
#include "bench/firstframe.h"
#include "common/forms.h"
#include "common/kit.h"
#include "common/messages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

// Calls `onPaint` at the first paint of `window` or of anything inside it.
class FirstPaint : public QObject {
  public:
    FirstPaint(QString window, std::function<void()> onPaint)
        : m_window(std::move(window)), m_onPaint(std::move(onPaint)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (m_done || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget *>(watched)->window()->objectName() != m_window) return false;
        m_done = true;
        m_onPaint();
        return false;
    }

  private:
    QString m_window;
    std::function<void()> m_onPaint;
    bool m_done = false;
};

int child(int argc, char **argv) {
    QApplication app(argc, argv);
    FirstFrameReport report(QStringLiteral("FRMBANCOTECNICO"));
    const auto mainWindow = startProgram();
    return app.exec();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

struct Startup {
    double wallMs = 0, cpuMs = 0, peakMiB = 0;
};

// One launch, timed from before the fork to the child's report of its first frame.
Startup startupOnce(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice()); // Qt's warnings about the session
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(10000))
        out += process.readAllStandardOutput();
    Startup s;
    s.wallMs = clock.nsecsElapsed() / 1e6;
    process.waitForFinished(10000);
    out += process.readAllStandardOutput();
    long cpuUs = 0, peakKiB = 0;
    if (std::sscanf(out.constData(), "painted %ld %ld", &cpuUs, &peakKiB) != 2) {
        std::fprintf(stderr, "%s did not report its first frame\n", qPrintable(program));
        std::exit(1);
    }
    s.cpuMs = cpuUs / 1000.0;
    s.peakMiB = peakKiB / 1024.0;
    return s;
}

void startupReport(int runs) {
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_bare"));
    std::vector<double> cpu[2], wall[2], peak[2];
    for (int i = 0; i < runs; ++i) {
        // Alternate, so that a change in the machine's load falls on both alike.
        for (int k = 0; k < 2; ++k) {
            const Startup s = k == 0 ? startupOnce(bare, {}) : startupOnce(self, {QStringLiteral("--child")});
            cpu[k].push_back(s.cpuMs);
            wall[k].push_back(s.wallMs);
            peak[k].push_back(s.peakMiB);
        }
    }
    std::printf("Start-up, launch to first frame (%d runs each, alternating; medians)\n", runs);
    std::printf("  %-28s %10s %10s %10s\n", "", "CPU", "wall", "peak mem");
    const char *names[2] = {"bare Qt window, menu, label", "Bancotecnico main window"};
    for (int k = 0; k < 2; ++k)
        std::printf("  %-28s %7.1f ms %7.1f ms %6.1f MiB\n", names[k], median(cpu[k]), median(wall[k]),
                    median(peak[k]));
    std::printf("  ratio to the bare window    %7.2f    %7.2f    %7.2f\n", median(cpu[1]) / median(cpu[0]),
                median(wall[1]) / median(wall[0]), median(peak[1]) / median(peak[0]));
    std::printf("  (goal: CPU ratio 1.2 at most)\n\n");
}

void openingReport() {
    initKit();
    registerAllWindows();
    setAlertSink([](const QString &, const QString &, AlertIcon) {});
    FRMBANCOTECNICO mainWindow;
    mainWindow.show();
    QCoreApplication::processEvents();

    std::map<QString, std::vector<double>> times;
    std::vector<double> all;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            if (!e.window) continue;
            auto *action = mainWindow.findChild<QAction *>(QString::fromUtf8(e.name));
            if (!action || !action->isEnabled()) continue;
            const QString window = QString::fromUtf8(e.window);
            QElapsedTimer clock;
            double ms = -1;
            QEventLoop wait;
            FirstPaint painted(window, [&] {
                ms = clock.nsecsElapsed() / 1e6;
                if (e.mode == Mode::Modal)
                    QTimer::singleShot(0, qApp, [window] {
                        if (Form *f = FormRegistry::instance().openInstance(window)) f->close();
                    });
                else
                    wait.quit();
            });
            clock.start();
            action->trigger();
            if (e.mode == Mode::Modeless) {
                QTimer::singleShot(2000, &wait, &QEventLoop::quit);
                if (ms < 0) wait.exec();
                if (Form *f = FormRegistry::instance().openInstance(window)) f->close();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (ms < 0) continue;
            times[QString::fromUtf8(e.name) + QStringLiteral(" -> ") + window].push_back(ms);
            all.push_back(ms);
        }
    }
    std::printf("Menu click to first paint of the window (5 openings each)\n");
    std::printf("  %-52s %9s %9s\n", "menu item -> window", "median", "worst");
    for (const auto &[name, v] : times)
        std::printf("  %-52s %6.2f ms %6.2f ms\n", qPrintable(name), median(v),
                    *std::max_element(v.begin(), v.end()));
    if (!all.empty())
        std::printf("\n  all openings: median %.2f ms, 90th percentile %.2f ms, worst %.2f ms "
                    "(goal: 30 ms at the 90th percentile, none over 100 ms)\n",
                    median(all), percentile(all, 0.9), *std::max_element(all.begin(), all.end()));
}

// Times the handling of every expose and update request of a native window:
// the whole of painting a frame, from the backing store to the screen.
class FrameTimingApplication : public QApplication {
  public:
    using QApplication::QApplication;
    std::map<QString, double> frameMs; // by native window

    bool notify(QObject *receiver, QEvent *event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Expose && type != QEvent::UpdateRequest) || !receiver->isWindowType())
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        frameMs[receiver->objectName()] += clock.nsecsElapsed() / 1e6;
        return handled;
    }
};

// Every window opened from its menu item after the main window, as a user
// does, and left until its painting has settled: the time of all its frames.
void framesReport(FrameTimingApplication &app, int openings, const QString &only) {
    const auto mainWindow = startProgram();
    setAlertSink([](const QString &, const QString &, AlertIcon) {});
    const auto settle = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    std::map<QString, std::vector<double>> times;
    std::vector<double> all;
    for (int round = 0; round < openings; ++round) {
        for (int i = 0; i < menuEntryCount; ++i) {
            const MenuEntry &e = menuEntries[i];
            if (!e.window) continue;
            auto *action = mainWindow->findChild<QAction *>(QString::fromUtf8(e.name));
            if (!action) continue;
            const QString window = QString::fromUtf8(e.window);
            if (!only.isEmpty() && window != only) continue;
            // A modal window runs its own loop inside the trigger: it is timed
            // there and closed from a timer once painted.
            if (e.mode == Mode::Modal)
                QTimer::singleShot(200, qApp, [window] {
                    if (Form *f = FormRegistry::instance().openInstance(window)) f->close();
                });
            app.frameMs.clear();
            action->trigger();
            if (e.mode == Mode::Modeless) settle();
            // Qt names a widget's native window after the widget.
            const double ms = app.frameMs[window + QStringLiteral("Window")];
            if (Form *f = FormRegistry::instance().openInstance(window)) f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            times[window].push_back(ms);
            all.push_back(ms);
        }
    }
    std::vector<std::pair<double, QString>> worst;
    for (const auto &[name, v] : times)
        worst.push_back({*std::max_element(v.begin(), v.end()), name});
    std::sort(worst.rbegin(), worst.rend());
    std::printf("Frames of each window opened from the menu (%d openings each)\n", openings);
    std::printf("  %-28s %9s %9s\n", "window", "median", "worst");
    for (size_t i = 0; i < worst.size() && i < 12; ++i)
        std::printf("  %-28s %6.2f ms %6.2f ms\n", qPrintable(worst[i].second),
                    median(times[worst[i].second]), worst[i].first);
    std::printf("\n  all openings: median %.2f ms, 90th percentile %.2f ms, worst %.2f ms "
                "(goal: every window within one frame at 60 Hz, 16.7 ms)\n",
                median(all), percentile(all, 0.9), *std::max_element(all.begin(), all.end()));
}

} // namespace

int main(int argc, char **argv) {
    if (argc >= 2 && QByteArray(argv[1]) == "--child") return child(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--frames") {
        FrameTimingApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        framesReport(app, std::max(1, std::atoi(argv[2])),
                     argc >= 4 ? QString::fromUtf8(argv[3]) : QString());
        return 0;
    }
    int runs = 21;
    bool openings = true;
    if (argc >= 3 && QByteArray(argv[1]) == "--startup") {
        runs = std::max(1, std::atoi(argv[2]));
        openings = false;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    startupReport(runs);
    if (openings) openingReport();
    return 0;
}
