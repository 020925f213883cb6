// Walks a coil window through a worked example or a plausible extreme as a
// user does: `type` and `click` look at the whole screen after every step, and
// no message box may come.
#pragma once
#include "testkit.h"

#include <QComboBox>

// Steps: "field=text" types, "list#n" chooses entry n (from 0) with the cursor keys,
// a bare name clicks.
inline void showsEveryStepWhole(const QString &window, const QStringList &steps) {
    AlertRecorder alerts;
    auto *w = openForm<Form>(window);
    for (const QString &step : steps) {
        if (step.contains(QLatin1Char('#'))) {
            auto *list = control<QComboBox>(w, step.section(QLatin1Char('#'), 0, 0));
            list->setCurrentIndex(step.section(QLatin1Char('#'), 1).toInt() - 1);
            QTest::keyClick(list, Qt::Key_Down);
            checkScreen(w);
        } else if (step.contains(QLatin1Char('='))) {
            type(w, step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1));
        } else {
            click(w, step);
        }
    }
    for (const Alert &a : alerts.alerts)
        QFAIL(qPrintable(QStringLiteral("%1: %2").arg(window, a.text)));
}
