#pragma once
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <initializer_list>
#include <optional>
class QWidget;
// Prints the image of the window's client area, as shown, on the default
// printer, on the paper and in the orientation its queue is set to, as a job
// named after the window's title. Without a printer, or with one that is
// stopped, refuses jobs or refuses this one, the user is told so; nothing
// fails silently. The controls `hiddenOnPaper` (the window's buttons) are
// hidden while it prints and shown again, and the cursor stays where it was:
// hiding the button that has it would otherwise send it on to the next
// control for good. The controls `onPaperOnly` (a date the print carries)
// show on the paper alone. A fault is told once the window is as it was.
void printWindowImage(QWidget *window, std::initializer_list<QWidget *> hiddenOnPaper = {},
                      std::initializer_list<QWidget *> onPaperOnly = {});

// What a print asks of the default queue before it starts, and learns from
// it after: the print system's answers, or a test's.
struct PrintQueue {
    QString name;
    QPageSize pageSize; // invalid where the queue names none
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool acceptsJobs = true;
    bool stopped = false;
    bool takesTheJob = true; // told after the job is sent
};

// Where prints go: to the default printer, or, while a file is named, to
// that PDF file, so tests can look at the page; such a print never asks the
// print system anything. A queue given with the file stands for the default
// queue: the print takes its paper and orientation and answers its refusals
// as the print system's; without one the page is A4, upright.
struct PrintFile {
    QString path; // empty: the default printer
    std::optional<PrintQueue> queue;
};
// Sends prints where `file` says from now on, and gives back where they went
// before, for a caller that puts it back.
PrintFile setPrintFile(PrintFile file);
