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
#include <algorithm>
#include <iterator>

namespace keyboard {

inline bool isTabStop(const QWidget *w, const QWidget *form) {
    return form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
           w->isVisibleTo(form);
}

inline int tabStops(Form *f) {
    int n = 0;
    if (!f) return n;
    for (QWidget *w = f->nextInFocusChain(); w && w != f; w = w->nextInFocusChain())
        if (isTabStop(w, f)) ++n;
    return n;
}

// A key as the user presses it: to the control that has the cursor.
inline void press(Form *f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (!f) return;
    QWidget *target = f->focusWidget();
    actingOn(QStringLiteral("%1 (%2)").arg(f->objectName(), target ? target->objectName() : QString()));
    QTest::keyClick(target ? target : f, key, modifiers);
}

// What the user chose and typed: every option, every field, every list.
inline QStringList choicesAndValues(Form *f) {
    QStringList out;
    if (!f) return out;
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
    if (!f) return {};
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

// Where the cursor is nowhere to be seen: on nothing, or on a scrolled page
// that holds a control (the page draws no focus; only a page with no
// control takes the cursor, and shows it with a frame). Nothing when it is seen.
inline QString focusHidden(Form *f) {
    if (!f) return {};
    QWidget *focus = f->focusWidget();
    if (!focus) return tabStops(f) > 0 ? QStringLiteral("the cursor is gone") : QString();
    QScrollArea *scroll = f->scrollArea();
    if (!scroll || focus != scroll) return {};
    for (QWidget *w : scroll->widget()->findChildren<QWidget *>())
        if (isTabStop(w, f))
            return QStringLiteral("onto the page, which has %1 to go to").arg(w->objectName());
    return {};
}

// Opens the window modeless and makes it the active one, as a user's click
// does. A window that did not open has failed the test by its name on the
// way: nothing comes back, not even its stand-in, and the caller ends its
// check there.
inline Form *openActive(const QString &name) {
    Form *f = openForm<Form>(name);
    if (didNotOpen(f)) return nullptr;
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
    if (!f) return faults;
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
            if (const QString lost = focusHidden(f); !lost.isEmpty()) {
                faults << QStringLiteral("%1: %2").arg(keyName, lost);
                return faults;
            }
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
// Shift+Tab round it, then from a control Page Down and Page Up scroll it
// down, Alt with them across (a list takes the plain ones for its entries,
// so not from a list); a page with no control is the stop itself, and its
// arrow keys scroll it too. The parts never brought into view, or nothing.
inline QString unreachablePart(const QString &name) {
    Form *f = openActive(name);
    QScrollArea *scroll = f ? f->scrollArea() : nullptr;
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
    for (int i = 0; i < round && qobject_cast<QComboBox *>(controlOf(f->focusWidget())); ++i)
        press(f, Qt::Key_Tab);
    QScrollBar *across = scroll->horizontalScrollBar(), *down = scroll->verticalScrollBar();
    const auto pressUntil = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, QScrollBar *bar, int end) {
        for (int i = 0; i < 100 && bar->value() != end; ++i) {
            press(f, key, modifiers);
            look();
        }
    };
    pressUntil(Qt::Key_PageUp, Qt::AltModifier, across, 0);
    for (int i = 0; i < 100; ++i) {
        pressUntil(Qt::Key_PageDown, Qt::NoModifier, down, down->maximum());
        pressUntil(Qt::Key_PageUp, Qt::NoModifier, down, 0);
        if (across->value() == across->maximum()) break;
        press(f, Qt::Key_PageDown, Qt::AltModifier);
        look();
    }
    if (f->focusWidget() == scroll) {
        const int steps = 1 + scroll->widget()->height() / 10 + scroll->widget()->width() / 10;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
            for (int i = 0; i < steps; ++i) {
                press(f, key);
                look();
            }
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

// Keys as users pressed them. Each row: the window, the keys ("Tab",
// "S-Tab", "Return", "Up", "Down", "Left", "Right", "@name" puts the cursor
// into a control as a click does, anything else is typed where the cursor
// is), the options then chosen, the texts then shown ("name=text", a list's
// its text, "name:shown" or "name:hidden", "|" apart), and the control the
// cursor ends on, where it matters.
struct UserKeys {
    const char *window, *keys, *chosen, *texts, *focus;
};
inline const UserKeys usersKeys[] = {
    // The design's choice and the typed value stay while Tab passes a group.
    {"frmcorresistenza", "100 S-Tab S-Tab S-Tab Tab Tab Return", "Option1_0",
     "txtohm=100|lblmaxcorr=LA CORRENTE MASSIMA E' DI AMPERE 0,050", ""},
    {"frmvolt", "@txtinput 10 S-Tab S-Tab", "Option1_0", "txtinput=10", ""},
    {"frmmisureinglesi", "@txtinput 10 Tab Tab", "Option1_0 Option2_3", "txtinput=10", ""},
    {"frmantg5rv", "S-Tab", "Option1", "", ""},
    {"frmlooprettangolare", "@txtfrequenza 14 S-Tab", "Option1_0", "txtfrequenza=14", "Option1_0"},
    // An arrow key chooses as a click does, with the handler's move of the
    // cursor: the digits typed next go into the field the choice emptied.
    {"frmlooprettangolare", "@txtfrequenza 14 S-Tab Down 7", "Option1_1", "txtfrequenza=7", "txtfrequenza"},
    {"frmlooprettangolare", "@txtfrequenza 14 S-Tab Down 7 S-Tab Up 3", "Option1_0", "txtfrequenza=3",
     "txtfrequenza"},
    {"frmmils", "@txtinput 14 S-Tab Down 7", "Option1_1", "txtinput=7", "txtinput"},
    {"frmfrequenzametri", "@txtinput 14 S-Tab Down 7", "Option1_1", "txtinput=7", "txtinput"},
    // The arrow keys follow the group's own order, whatever its layout: Down
    // and Right choose the next option, Up and Left the previous, each as a
    // click does (what the choice does shows in the texts), and past either
    // end the choice stays. Groups laid out in a row:
    {"frmvolt", "@txtinput 230 @Option2_0 Down", "Option1_0 Option2_1", "txtinput=", "Option2_1"},
    {"frmantcoaxmulti", "@txtf1 14.2 @txtf2 7.05 @txtdiametro 5 @txtn 6 @Option1_0 Down @cmdcalcola Return",
     "Option1_1", "lblcap=la capacit\u00e0 \u00e8 pF: 99,99", ""},
    {"frmcapantvert", "@Option1_0 Down", "Option1_1", "txtdistanza:shown|lbldistanza:shown", "Option1_1"},
    {"frmcapantvert", "@Option1_0 Down Up", "Option1_0", "txtdistanza:hidden", "Option1_0"},
    {"frmloop",
     "@txtdiametro 100 @txtsezione 22 @txtmhz 7.05 @txtwatt 100 @Option1_0 Down @cmdcalcola Return",
     "Option1_1", "lblfantasma=ANTENNA LOOP DI FORMA OTTAGONALE di area mq.: ", ""},
    {"frmadattatori", "@txtf 14 @txtimpantenna 100 @Option1_0 Down @cmdcalcola Return", "Option1_1",
     "lblimpadattatore=IMPEDENZA DELL'ADATTATORE : OHM  86,6", ""},
    {"frmreszener", "@txtvcc 12 @txtvz 5.1 @txtma 10 @Option1_0 Down Down @cmdcalcola Return", "Option1_2",
     "lblohm=138 ohm", ""},
    {"frmreszener", "@Option1_0 Down Down Down", "Option1_2", "", "Option1_2"},
    {"frmresistenzarf", "@txtdiametro 1 @txtlunghezza 10 @txtfrequenza 14 @Option1_0 Down @cmdcalcola Return",
     "Option1_1", "lblohm=LA RESISTENZA OHMICA E' 4,0022  OHM", ""},
    // Groups laid out in a grid, by columns:
    {"frmresistenzakm", "@txtdiametro 1 @Option1_0 Right @cmdcalcola Return", "Option1_1",
     "lblresistenza=LA RESISTENZA ELETTRICA E'  35,65 Ohm PER Km", ""},
    {"frmresistenzakm", "@txtdiametro 1 @Option1_0 Down Down Down @cmdcalcola Return", "Option1_3",
     "lblresistenza=LA RESISTENZA ELETTRICA E'  623,89 Ohm PER Km", ""},
    {"frmresistenzakm", "@Option1_0 Up Left", "Option1_0", "", "Option1_0"},
    {"frmcostruzionecondensatori", "@txtsuperficie 100 @txtdistanza 1 @Option1_0 Right @cmdcalcola Return",
     "Option1_1", "lblcapacit\u00e0=LA CAPACITA' DEL CONDENSATORE E' CIRCA : 477,9  pF", ""},
    {"frmcostruzionecondensatori", "@Option1_0 Down Down Down Down Down Left", "Option1_4", "", "Option1_4"},
    // Groups laid out in a column:
    {"frmdB", "Right", "Option1_1", "lblinput1=TENSIONE ENTRATA", "Option1_1"},
    {"frmdB", "Right Right Left", "Option1_1", "lblinput1=TENSIONE ENTRATA", "Option1_1"},
    {"frmdB", "Right Right Right", "Option1_2", "lblinput1=POTENZA ENTRATA", "Option1_2"},
    {"frmlooprettangolare", "@txtfrequenza 14 S-Tab Right 7", "Option1_1", "txtfrequenza=7", "txtfrequenza"},
    // A control below the window's lower edge is no tab stop until the
    // window grows to show it, and none again once it shrinks back.
    {"frmdB", "S-Tab", "Option1_0", "", "cmdesci"},
    {"frmdB", "@cmdesci Tab 5", "Option1_0", "txtvoltesempio=", "Option1_0"},
    {"frmdB", "@txtinput1 6 @cmdcalcola Return Tab Tab 2", "Option1_0", "txtvoltesempio=2|Label9=3,99",
     "txtvoltesempio"},
    {"frmdB", "@txtinput1 6 @cmdcalcola Return @Option1_0 Down S-Tab", "Option1_1", "", "cmdesci"},
    {"frmdB", "@txtinput1 6 @cmdcalcola Return @Option1_0 Down @cmdesci Tab 5", "Option1_1",
     "txtvoltesempio=", "Option1_1"},
    // The option an arrow key reaches comes into view whole, past the last one too.
    {"frmbobine", "Down Down", "Option1_1", "", "Option1_1"},
    {"frmbobine", "S-Tab Tab Down Down Down", "Option1_1", "", "Option1_1"},
    // Tab goes round the controls, never onto the page between the last and the first.
    {"frmcaviRG", "@cmdesci Tab", "", "", "Combo1"},
    {"frmantg5rv", "@cmdesci S-Tab", "Option1", "", "Option1"},
    {"frmbobine", "S-Tab", "Option1_0", "", "cmdaprevhf"},
    // A list goes on from the entry it shows.
    {"frmpeso", "Down", "", "cbopeso=ARGENTO = 10.50", "cbopeso"},
    {"frmpeso", "Up", "", "cbopeso=ALCOOL = 0.80", "cbopeso"},
    {"frmresistivit\u00e0", "Down", "", "cboresistivit\u00e0=ALLUMINIO = 2.65", "cboresistivit\u00e0"},
    {"frmddpcontatto", "Down", "", "cbocontatto=ALLUMINIO        + 0,95", "cbocontatto"},
    // After printing the cursor is back on the print button.
    {"frmloop", "@cmdstampa Return", "", "", "cmdstampa"},
    {"frmEH", "@cmdstampa Return", "", "", "cmdstampa"},
    {"frmEHstar", "@cmdstampa Return", "", "", "cmdstampa"},
};

inline void userKeysRows() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(usersKeys)); ++i)
        QTest::newRow(qPrintable(QString::fromUtf8(usersKeys[i].window) + ": " + usersKeys[i].keys)) << i;
}

// Presses the row's keys on its window, afresh; what differs from the row, or nothing.
inline QString userKeysFault(const UserKeys &row) {
    Form *f = openActive(QString::fromUtf8(row.window));
    if (!f) return {};
    for (const QString &key : QString::fromUtf8(row.keys).split(QLatin1Char(' '))) {
        static const std::pair<const char *, Qt::Key> named[] = {
            {"Tab", Qt::Key_Tab},    {"S-Tab", Qt::Key_Backtab}, {"Return", Qt::Key_Return},
            {"Up", Qt::Key_Up},      {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}};
        const auto it = std::find_if(std::begin(named), std::end(named),
                                     [&](const auto &n) { return key == QLatin1String(n.first); });
        if (it != std::end(named)) {
            printedToFile([&] { press(f, it->second); });
        } else if (key.startsWith(QLatin1Char('@'))) {
            control(f, key.mid(1))->setFocus(Qt::MouseFocusReason);
        } else {
            QTest::keyClicks(f->focusWidget(), key);
        }
        QApplication::processEvents();
        if (const QString lost = focusHidden(f); !lost.isEmpty()) return key + ": " + lost;
    }
    for (const QString &name : QString::fromUtf8(row.chosen).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!control<QAbstractButton>(f, name)->isChecked()) return name + " is not chosen";
    QStringList texts;
    for (const QString &pair : QString::fromUtf8(row.texts).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0), want = pair.section(QLatin1Char('='), 1);
        if (auto *list = f->findChild<QComboBox *>(name)) {
            if (list->currentText() != want)
                return QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(name, list->currentText(), want);
        } else {
            texts << pair;
        }
    }
    if (const QString mismatch = labelMismatch(f, texts); !mismatch.isEmpty()) return mismatch;
    const QString focus = QString::fromUtf8(row.focus);
    QWidget *now = f->focusWidget() ? controlOf(f->focusWidget()) : nullptr;
    if (!focus.isEmpty() && (!now || now->objectName() != focus))
        return QStringLiteral("the cursor on %1 instead of %2")
            .arg(now ? now->objectName() : "nothing", focus);
    return focusOutOfView(f);
}

} // namespace keyboard
