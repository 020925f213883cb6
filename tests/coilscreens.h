// Walks a coil window through a worked example or a plausible extreme as a
// user does: `type` and `click` look at the whole screen after every step, and
// no message box may come.
#pragma once
#include "testkit.h"

// Steps as `takeSteps` takes them.
inline void showsEveryStepWhole(const QString &window, const QStringList &steps) {
    AlertRecorder alerts;
    auto *w = openForm<Form>(window);
    takeSteps(w, steps);
    for (const Alert &a : alerts.alerts)
        QFAIL(qPrintable(QStringLiteral("%1: %2").arg(window, a.text)));
}
