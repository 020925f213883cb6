#pragma once
// A window used from the keyboard alone: Tab and Shift+Tab keep what the
// user chose and typed, the control the cursor lands on is in view whole,
// and a page larger than the screen can be scrolled end to end.
#include "testkit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>

namespace keyboard {

inline bool isTabStop(const QWidget *w, const QWidget *form) {
    return form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
           w->isVisibleTo(form);
}

inline int tabStops(Form *f) {
    int n = 0;
    for (QWidget *w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (isTabStop(w, f)) ++n;
    return n;
}

// A key as the user presses it: to the control that has the cursor.
inline void press(Form *f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = f->focusWidget();
    QTest::keyClick(target ? target : f, key, modifiers);
}

// What the user chose and typed: every option, every field, every list.
inline QStringList choicesAndValues(Form *f) {
    QStringList out;
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->isCheckable()) out << b->objectName() + (b->isChecked() ? "=on" : "=off");
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget())) out << e->objectName() + "=" + e->text();
    for (QComboBox *c : f->findChildren<QComboBox *>())
        out << c->objectName() + "#" + QString::number(c->currentIndex()) + "=" + c->currentText();
    return out;
}

inline QStringList changes(const QStringList &before, const QStringList &after) {
    QStringList out;
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i]) out << before[i] + " became " + after[i];
    return out;
}

// The control the cursor stands for: an editable list for its text field.
inline QWidget *controlOf(QWidget *w) {
    for (QWidget *up = w; up; up = up->parentWidget())
        if (qobject_cast<QComboBox *>(up)) return up;
    return w;
}

// The part of a scrolled page the user sees.
inline QRect inView(QScrollArea *scroll) {
    return QRect(scroll->widget()->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
}

// The focused control lies in view whole, where the view can hold it.
inline QString focusOutOfView(Form *f) {
    QScrollArea *scroll = f->scrollArea();
    QWidget *focus = f->focusWidget();
    if (!scroll || !focus || !scroll->widget()->isAncestorOf(focus)) return {};
    QWidget *control = controlOf(focus);
    const QRect onPage(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
    const QRect view = inView(scroll);
    if (onPage.width() > view.width() || onPage.height() > view.height() || view.contains(onPage)) return {};
    return QStringLiteral("%1 at %2,%3 %4x%5, the view at %6,%7 %8x%9")
        .arg(control->objectName())
        .arg(onPage.x())
        .arg(onPage.y())
        .arg(onPage.width())
        .arg(onPage.height())
        .arg(view.x())
        .arg(view.y())
        .arg(view.width())
        .arg(view.height());
}

// Opens the window modeless and makes it the active one, as a user's click does.
inline Form *openActive(const QString &name) {
    Form *f = openForm<Form>(name);
    if (!f) qFatal("%s is not registered", qPrintable(name));
    QApplication::setActiveWindow(f);
    return f;
}

// Whether a group of options (the options of one parent) has one chosen.
inline bool groupHasChoice(const QWidget *group) {
    for (QObject *child : group->children())
        if (auto *b = qobject_cast<QAbstractButton *>(child); b && b->isCheckable() && b->isChecked())
            return true;
    return false;
}

// Tab and Shift+Tab round the window, after typing in every field, change
// nothing the user chose or typed; every control the cursor lands on is in
// view. Only a group with nothing chosen may take its choice by its own rule
// (with whatever its choice empties). What went wrong, or nothing.
inline QStringList tabRoundFaults(const QString &name) {
    QStringList faults;
    Form *f = openActive(name);
    const int round = tabStops(f) + 2;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (e->isVisibleTo(f) && e->isEnabled() && !e->isReadOnly() &&
            !qobject_cast<QComboBox *>(e->parentWidget()))
            e->setText(QStringLiteral("7"));
    QStringList chosen = choicesAndValues(f);
    for (const auto &[key, keyName] :
         {std::pair{Qt::Key_Tab, "Tab"}, std::pair{Qt::Key_Backtab, "Shift+Tab"}})
        for (int i = 0; i < round; ++i) {
            QList<const QWidget *> openGroups;
            for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
                if (b->isCheckable() && !groupHasChoice(b->parentWidget())) openGroups << b->parentWidget();
            press(f, key);
            QApplication::processEvents();
            QWidget *now = f->focusWidget();
            const QString where = now ? now->objectName() : QString();
            const QStringList changed = changes(chosen, choicesAndValues(f));
            if (!changed.isEmpty()) {
                // The group the cursor entered had nothing chosen: its rule chose.
                if (now && openGroups.contains(now->parentWidget()) && qobject_cast<QAbstractButton *>(now)) {
                    chosen = choicesAndValues(f);
                    continue;
                }
                faults << QStringLiteral("%1 onto %2: %3")
                              .arg(keyName, where, changed.join(QStringLiteral(", ")));
                return faults;
            }
            if (const QString out = focusOutOfView(f); !out.isEmpty())
                faults << QStringLiteral("%1 onto %2: out of view: %3").arg(keyName, where, out);
        }
    return faults;
}

// A scrolled page can be seen end to end from the keyboard: Tab and
// Shift+Tab round it, then Page Down and Page Up and the arrow keys on the
// page itself. The parts never brought into view, or nothing.
inline QString unreachablePart(const QString &name) {
    Form *f = openActive(name);
    QScrollArea *scroll = f->scrollArea();
    if (!scroll) return {};
    QApplication::processEvents();
    QRegion seen(inView(scroll));
    const auto look = [&] {
        QApplication::processEvents();
        seen += inView(scroll);
    };
    const int round = tabStops(f) + 1;
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
        for (int i = 0; i < round; ++i) {
            press(f, key);
            look();
        }
    // The page itself is a stop, after the controls: the keys scroll it from there.
    for (int i = 0; i < round && f->focusWidget() != scroll; ++i)
        press(f, Qt::Key_Tab);
    const int steps = 1 + scroll->widget()->height() / 10 + scroll->widget()->width() / 10;
    for (Qt::Key key :
         {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        for (int i = 0; i < steps; ++i) {
            press(f, key);
            look();
        }
    const QRegion unseen = QRegion(scroll->widget()->rect()) - seen;
    if (unseen.isEmpty()) return {};
    const QRect r = unseen.boundingRect();
    return QStringLiteral("%1: never in view: %2,%3 %4x%5 of a page %6x%7")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(scroll->widget()->width())
        .arg(scroll->widget()->height());
}

} // namespace keyboard
