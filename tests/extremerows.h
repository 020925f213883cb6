#pragma once
// A window driven to the plausible extremes of its fields: no message box,
// and the result shown whole (click and type look at the screen after every
// step, so nothing cut, covered or drawn over either).
#include "common/textfit.h"
#include "testkit.h"

#include <QLabel>
#include <QtTest>
#include <cmath>
#include <map>

// The window opened afresh and the steps taken (as takeSteps takes them).
// Tells what went wrong, or nothing; without a result, only a message box is
// wrong.
inline QString extremeRowFault(const QString &window, const QStringList &steps, const QString &result) {
    AlertRecorder alerts;
    Form *w = reopen(window);
    takeSteps(w, steps);
    if (!alerts.alerts.empty()) return QStringLiteral("message box: ") + alerts.last().text;
    if (result.isEmpty()) return {};
    const QString name = result.section(QLatin1Char('='), 0, 0);
    auto *shown = control<QLabel>(w, name);
    if (!shown->isVisible() || shown->text().isEmpty()) return name + QStringLiteral(" shows nothing");
    const QString expected = result.section(QLatin1Char('='), 1);
    if (result.contains(QLatin1Char('=')) && shown->text() != expected)
        return name + QStringLiteral(" shows ") + shown->text() + QStringLiteral(", not ") + expected;
    if (!showsWhole(shown)) return name + QStringLiteral(" cut: ") + shown->text();
    return {};
}

// Rows written {window, "step;step;...", result}, each tagged by its window
// and steps, or {name, window, steps, result}, tagged by its name. The result
// is the label that must show whole, "label=text" where its text is known too,
// or "" where only a message box is wrong; "" as the steps takes none.
template <size_t N, size_t C> void extremeRows(const char *(&rows)[N][C]) {
    static_assert(C == 3 || C == 4, "rows are {window, steps, result} or {name, window, steps, result}");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    for (const auto &r : rows) {
        const char *const *row = r + (C - 3);
        const QByteArray tag = C == 4 ? QByteArray(r[0]) : QByteArray(row[0]) + ": " + row[1];
        QTest::newRow(tag.constData())
            << QString(row[0]) << QString(row[1]).split(QLatin1Char(';'), Qt::SkipEmptyParts)
            << QString(row[2]);
    }
}

// The test of one row: no message box, and the result shown.
inline void checkExtremeRow() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    const QString fault = extremeRowFault(window, steps, result);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A slip whose results would show as 0 (kHz typed for MHz, metres for
// centimetres): a window whose compute button the steps end on answers the
// impossible-calculation message, a live one shows no 0 among the labels the
// steps changed (it empties them as for an empty field). Tells what went
// wrong, or nothing.
inline QString zeroRowFault(const QString &window, const QStringList &steps) {
    AlertRecorder alerts;
    Form *w = reopen(window);
    std::map<QString, QString> opening;
    for (QLabel *l : w->findChildren<QLabel *>())
        opening[l->objectName()] = l->text();
    takeSteps(w, steps);
    for (const Alert &a : alerts.alerts)
        if (a.text != Messages::impossibleCalculation) return QStringLiteral("message box: ") + a.text;
    w = FormRegistry::instance().openInstance(window);
    // A compute button that answers nothing leaves the user guessing.
    auto *last = w ? w->findChild<QAbstractButton *>(steps.last()) : nullptr;
    if (last && last->text().remove(QLatin1Char(' ')).startsWith(QLatin1String("CALCOLA")) &&
        alerts.alerts.empty())
        return QStringLiteral("no message after ") + steps.last();
    if (!w) return QStringLiteral("the window closed");
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(w)) continue;
        const auto was = opening.find(l->objectName());
        if (was != opening.end() && was->second == l->text()) continue;
        if (showsZeroNumber(l->text()))
            return l->objectName() + QStringLiteral(" shows ") + l->text().simplified();
    }
    return {};
}

// The test of one such row, written as extremeRows writes them (the result
// column is not used).
inline void checkNoZeroShown() {
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    const QString fault = zeroRowFault(window, steps);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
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
