#pragma once
// A window driven to the plausible extremes of its fields: no message box,
// and the result shown whole (click and type look at the screen after every
// step, so nothing cut, covered or drawn over either).
#include "testkit.h"

#include <QLabel>
#include <QtTest>

// Steps are "field=text" to type and a bare name to click. Tells what went
// wrong, or nothing.
inline QString extremeRowFault(const QString &window, const QStringList &steps, const QString &result) {
    AlertRecorder alerts;
    Forms::open(window, Mode::Modeless);
    Form *w = FormRegistry::instance().openInstance(window);
    for (const QString &step : steps)
        if (step.contains(QLatin1Char('=')))
            type(w, step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1));
        else
            click(w, step);
    if (!alerts.alerts.empty()) return QStringLiteral("message box: ") + alerts.last().text;
    auto *shown = control<QLabel>(w, result);
    if (!shown->isVisible() || shown->text().isEmpty()) return result + QStringLiteral(" shows nothing");
    return {};
}

inline void extremeColumns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
}
