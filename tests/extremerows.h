#pragma once
// A window driven to the plausible extremes of its fields: no message box,
// and the result shown whole (click and type look at the screen after every
// step, so nothing cut, covered or drawn over either).
#include "testkit.h"

#include <QLabel>
#include <QtTest>
#include <cmath>

// Steps are "field=text" to type and a bare name to click. Tells what went
// wrong, or nothing.
inline QString extremeRowFault(const QString &window, const QStringList &steps, const QString &result) {
    AlertRecorder alerts;
    Forms::open(window, Mode::Modeless);
    Form *w = FormRegistry::instance().openInstance(window);
    takeSteps(w, steps);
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

// A worked example called directly: each row one quantity, its worked value
// and how far off it may be (half a unit of the last digit it is shown with).
inline void workedColumns() {
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
}
inline void checkWorked() {
    QFETCH(double, actual);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QVERIFY2(std::abs(actual - expected) <= tolerance,
             qPrintable(QStringLiteral("%1, worked %2").arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}
