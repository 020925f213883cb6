#pragma once
// The end of a start-up run, shared by the program and the bare window so
// that both are timed to the same point: the first frame of the main window
// fully painted. The child then reports the CPU time and peak memory of its
// whole process and leaves at once, since tearing down is not part of what a
// user waits for at launch.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

class FirstFrameReport : public QObject {
  public:
    explicit FirstFrameReport(QString window) : m_window(std::move(window)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (m_seen || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget *>(watched)->window()->objectName() != m_window) return false;
        m_seen = true;
        // A frame is painted in one pass of the event loop: the next pass sees it complete.
        QTimer::singleShot(0, qApp, [] {
            // The kernel counts the process from the fork, so this includes
            // loading and linking the libraries before main().
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                               usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
            std::printf("painted %ld %ld\n", cpuUs, usage.ru_maxrss);
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

  private:
    QString m_window;
    bool m_seen = false;
};
