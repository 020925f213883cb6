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
QString extremeRowFault(const QString &window, const QStringList &steps, const QString &result);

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
void checkExtremeRow();

// A slip whose results would show as 0 (kHz typed for MHz, metres for
// centimetres): a window whose compute button the steps end on answers the
// impossible-calculation message, a live one shows no 0 among the labels the
// steps changed (it empties them as for an empty field). Tells what went
// wrong, or nothing.
QString zeroRowFault(const QString &window, const QStringList &steps);

// The test of one such row, written as extremeRows writes them (the result
// column is not used).
void checkNoZeroShown();

// A worked example called directly: each row one quantity, its worked value
// and how far off it may be (half a unit of the last digit it is shown with).
void workedColumns();
void checkWorked();
