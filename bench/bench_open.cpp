// Start-up and window-opening times, run by hand (see README).
//
//   bench_open            the whole report
//   bench_open --child X  one start-up, used by the report: X is "bare" (a
//                         plain Qt window with a menu bar) or "program"
//
// Start-up is measured from launching the process to the first paint of its
// main window, both kinds side by side in the same run. Opening a window is
// measured from triggering its menu item to the first paint of the window.
#include "app/mainwindow.h"
#include "app/menutable.h"
#include "app/windows.h"
#include "common/forms.h"
#include "common/kit.h"
#include "common/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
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

int child(int argc, char **argv, const QString &kind) {
    QApplication app(argc, argv);
    QMainWindow *window;
    if (kind == QLatin1String("bare")) {
        window = new QMainWindow;
        window->setObjectName(QStringLiteral("bare"));
        window->menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Voce"));
        window->resize(567, 420);
    } else {
        initKit();
        registerAllWindows();
        window = new FRMBANCOTECNICO;
    }
    FirstPaint painted(window->objectName(), [] {
        std::printf("painted\n");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    window->show();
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

double startupOnce(const QString &program, const QString &kind) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {QStringLiteral("--child"), kind});
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(5000);
        if (process.readAll().contains("painted")) break;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    process.waitForFinished(5000);
    return ms;
}

void startupReport(const QString &program) {
    std::vector<double> bare, own;
    for (int i = 0; i < 15; ++i) {
        bare.push_back(startupOnce(program, QStringLiteral("bare")));
        own.push_back(startupOnce(program, QStringLiteral("program")));
    }
    std::printf("Start-up to first paint (15 runs each, alternating)\n");
    std::printf("  %-28s median %7.1f ms   worst %7.1f ms\n", "bare Qt window with menu", median(bare),
                *std::max_element(bare.begin(), bare.end()));
    std::printf("  %-28s median %7.1f ms   worst %7.1f ms\n", "Bancotecnico main window", median(own),
                *std::max_element(own.begin(), own.end()));
    std::printf("  ratio of medians %.2f (goal: 1.5 at most)\n\n", median(own) / median(bare));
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

} // namespace

int main(int argc, char **argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") return child(argc, argv, QString::fromUtf8(argv[2]));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    startupReport(QCoreApplication::applicationFilePath());
    openingReport();
    return 0;
}
