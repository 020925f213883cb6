#pragma once
// Checks the antenna-window tests share: a print to a PDF file, a page that
// opens modal from a button, and the dot on a joint of thick conductors.
#include "common/printing.h"
#include "testkit.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

// Clicks the print button with prints going to a file; the number of pages
// printed with a picture on them. The screen is looked at afterwards unless
// the caller does it later (a picture taken of it would paint every control
// again, which a caller watching what the print paints must not see).
inline int printedPages(QWidget *form, const QString &button, bool lookAtScreen = true) {
    const QByteArray pdf = printedToFile([&] { control<QAbstractButton>(form, button)->click(); });
    if (lookAtScreen) checkScreen(form);
    return pagesWithAPicture(pdf);
}

// Clicks the print button with prints going to a file and tells which of the
// watched controls were drawn on the page, a label as "name=text", anything
// else by its name, in sorted order; "no page" when nothing was printed.
class PaintSpy : public QObject {
  public:
    QStringList drawn;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            auto *label = qobject_cast<QLabel *>(watched);
            const QString seen =
                label ? watched->objectName() + QLatin1Char('=') + label->text() : watched->objectName();
            if (!drawn.contains(seen)) drawn.append(seen);
        }
        return false;
    }
};
inline QStringList drawnOnPrint(QWidget *form, const QString &button, const QStringList &watched) {
    QApplication::processEvents();
    PaintSpy spy;
    for (const QString &name : watched)
        control<QWidget>(form, name)->installEventFilter(&spy);
    const int pages = printedPages(form, button, false);
    for (const QString &name : watched)
        control<QWidget>(form, name)->removeEventFilter(&spy);
    checkScreen(form);
    if (pages != 1) return {QStringLiteral("no page")};
    std::sort(spy.drawn.begin(), spy.drawn.end());
    return spy.drawn;
}

// Clicks the button and reports the name of the modal window it opened
// (closing it), or an empty name when none opened.
inline QString modalOpenedBy(QWidget *form, const QString &button) {
    QString opened;
    soon([&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    click(form, button);
    QApplication::processEvents();
    return opened;
}

// A joint of conductors drawn thick has its dot, wider than they are: on the
// diagonals round the joint, off the conductors, there is ink.
inline bool dottedThick(const QImage &ink, QPoint joint) {
    for (const QPoint off : {QPoint(-45, -45), QPoint(45, -45), QPoint(-45, 45), QPoint(45, 45)})
        if (!screen::inked(ink, joint.x() + off.x(), joint.y() + off.y())) return false;
    return true;
}
