#include "common/controls.h"

#include "common/forms.h"
#include "common/kit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>

void setTextColour(QWidget *w, const QColor &colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

void setBackColour(QWidget *w, const QColor &colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void applyLook(QWidget *w, const Look &look) {
    if (!look.family.isEmpty() || look.points > 0 || look.bold || look.italic || look.underline) {
        QFont f = w->font();
        if (!look.family.isEmpty()) f.setFamilies(fontFamiliesFor(look.family));
        if (look.points > 0) f.setPointSizeF(look.points);
        f.setBold(look.bold);
        f.setItalic(look.italic);
        f.setUnderline(look.underline);
        w->setFont(f);
    }
    if (look.fore.isValid()) setTextColour(w, look.fore);
    if (look.back.isValid()) setBackColour(w, look.back);
    if (!look.tip.isEmpty()) w->setToolTip(look.tip);
}

namespace {
template <class W> W *place(W *w, const QString &name, TwipRect r, const Look &look) {
    w->setObjectName(name);
    w->setGeometry(twips(r.left, r.top, r.width, r.height));
    applyLook(w, look);
    return w;
}
} // namespace

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, TwipRect r, const Look &look) {
    auto *label = place(new QLabel(text, parent), name, r, look);
    label->setWordWrap(true);
    label->setAlignment(look.align ? look.align : Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (look.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QLineEdit *makeField(QWidget *parent, const QString &name, TwipRect r, const Look &look,
                     const QString &text) {
    auto *field = place(new QLineEdit(text, parent), name, r, look);
    if (look.align) field->setAlignment(look.align);
    return field;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, TwipRect r,
                        const Look &look) {
    auto *button = place(new QPushButton(caption, parent), name, r, look);
    button->setAutoDefault(false);
    return button;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, TwipRect r,
                     const Look &look) {
    return place(new QGroupBox(caption, parent), name, r, look);
}

namespace {
// A list that opens showing one of its entries with none picked (the text
// set at design) goes on from that entry: its first Down is the entry after
// it, and its drop-down opens on it, as if it had been picked. Blanks and
// the quotes around a shown entry do not make it another.
class ListBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    void showPopup() override {
        const int shown = shownEntry();
        QComboBox::showPopup();
        if (shown >= 0) view()->setCurrentIndex(model()->index(shown, modelColumn(), rootModelIndex()));
    }

  protected:
    void keyPressEvent(QKeyEvent *event) override {
        const int key = event->key();
        const bool moves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                           key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
        const int shown = moves && !(event->modifiers() & Qt::AltModifier) ? shownEntry() : -1;
        if (shown < 0) return QComboBox::keyPressEvent(event);
        const QString text = currentText();
        {
            const QSignalBlocker quiet(this);
            setCurrentIndex(shown);
        }
        QComboBox::keyPressEvent(event);
        if (currentIndex() == shown) {
            // Nothing before the first entry: the list stays as it was.
            const QSignalBlocker quiet(this);
            setCurrentIndex(-1);
            setEditText(text);
        }
    }

  private:
    int shownEntry() const {
        if (currentIndex() >= 0 || !isEditable()) return -1;
        const auto plain = [](QString t) {
            t = t.simplified();
            if (t.size() >= 2 && t.front() == u'"' && t.back() == u'"')
                t = t.mid(1, t.size() - 2).simplified();
            return t;
        };
        const QString shown = plain(currentText());
        if (shown.isEmpty()) return -1;
        for (int i = 0; i < count(); ++i)
            if (plain(itemText(i)) == shown) return i;
        return -1;
    }
};
} // namespace

QComboBox *makeCombo(QWidget *parent, const QString &name, TwipRect r, const Look &look, bool editable) {
    auto *list = place(new ListBox(parent), name, r, look);
    list->setEditable(editable);
    list->setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        // Qt picks the entry that matches what was typed when the user presses
        // Enter or leaves the list (and completes it on the way); in the
        // program's lists typing chooses nothing, only a pick does.
        list->setCompleter(nullptr);
        QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
        QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
    }
    list->setMaxVisibleItems(12);
    return list;
}

void settleOptionTabStops(const QWidget *group) {
    if (!group) return;
    QList<QRadioButton *> members;
    bool anyChosen = false;
    for (QObject *child : group->children())
        if (auto *option = qobject_cast<QRadioButton *>(child); option && option->autoExclusive()) {
            members << option;
            anyChosen = anyChosen || option->isChecked();
        }
    for (QRadioButton *option : members) {
        const bool stop = !anyChosen || option->isChecked();
        const Qt::FocusPolicy policy = stop ? Qt::FocusPolicy(option->focusPolicy() | Qt::TabFocus)
                                            : Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus);
        if (policy != option->focusPolicy()) option->setFocusPolicy(policy);
    }
}

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent) {
    // A member added after the group's choice is made is no tab stop either.
    settleOptionTabStops(parent);
    QObject::connect(this, &QAbstractButton::toggled, this, [this] { settleOptionTabStops(parentWidget()); });
}

void OptionButton::focusInEvent(QFocusEvent *event) {
    QRadioButton::focusInEvent(event);
    const auto reason = event->reason();
    if (!isChecked() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason))
        setChecked(true);
}

namespace {
// The member of a control array, by the index its name ends with ("Option1_3");
// a lone option counts as the first.
int memberIndex(const QWidget *option) {
    bool number = false;
    const int index = option->objectName().section(QLatin1Char('_'), -1).toInt(&number);
    return number ? index : 0;
}

// The options of the group in its own order: each control array by its
// members' indices, whatever the layout on the screen, the arrays in the
// order they were made.
QList<QRadioButton *> groupInOrder(const QWidget *group) {
    QList<QRadioButton *> members;
    QStringList arrays;
    for (QObject *child : group->children())
        if (auto *option = qobject_cast<QRadioButton *>(child); option && option->autoExclusive()) {
            members << option;
            const QString array = option->objectName().section(QLatin1Char('_'), 0, -2);
            if (!arrays.contains(array)) arrays << array;
        }
    std::stable_sort(members.begin(), members.end(), [&arrays](const QRadioButton *a, const QRadioButton *b) {
        const auto arrayOf = [&arrays](const QRadioButton *o) {
            return arrays.indexOf(o->objectName().section(QLatin1Char('_'), 0, -2));
        };
        if (arrayOf(a) != arrayOf(b)) return arrayOf(a) < arrayOf(b);
        return memberIndex(a) < memberIndex(b);
    });
    return members;
}
} // namespace

void OptionButton::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (!arrow || !parentWidget()) return QRadioButton::keyPressEvent(event);
    // Qt moves to the option that lies that way on the screen, so Down does
    // nothing in a row and Right jumps a column of a grid; the group's own
    // order holds instead: Down and Right the next, Up and Left the previous.
    // Past the group's last member the arrow stays with the group, as on a
    // large screen, rather than scrolling the page off the option it is on.
    event->accept();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const QList<QRadioButton *> members = groupInOrder(parentWidget());
    const qsizetype here = members.indexOf(this);
    QRadioButton *next = nullptr;
    for (qsizetype i = here + (forward ? 1 : -1); here >= 0 && i >= 0 && i < members.size() && !next;
         i += forward ? 1 : -1)
        if (members[i]->isVisibleTo(window()) && members[i]->isEnabled()) next = members[i];
    if (!next) return;
    // The choice runs as a click; where its handler moves the cursor (into
    // the field the choice emptied, say) that move wins, as after a click.
    const QPointer<QWidget> self = this, target = next;
    next->click();
    if (self && target && window()->focusWidget() == this)
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

OptionButton *OptionArray::add(QWidget *parent, int index, const QString &caption, TwipRect r,
                               const Look &look) {
    auto *button =
        place(new OptionButton(caption, parent), QStringLiteral("%1_%2").arg(m_name).arg(index), r, look);
    if (static_cast<int>(m_members.size()) <= index) m_members.resize(index + 1, nullptr);
    m_members[index] = button;
    return button;
}

OptionButton *OptionArray::operator[](int index) const {
    return index >= 0 && index < static_cast<int>(m_members.size()) ? m_members[index] : nullptr;
}

int OptionArray::chosen() const {
    for (size_t i = 0; i < m_members.size(); ++i)
        if (m_members[i] && m_members[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void OptionArray::onClick(Form *form, std::function<void(int)> handler) {
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    for (size_t i = 0; i < m_members.size(); ++i) {
        if (!m_members[i]) continue;
        const int index = static_cast<int>(i);
        QObject::connect(m_members[i], &QAbstractButton::toggled, form, [form, shared, index](bool on) {
            if (on) form->guarded([&] { (*shared)(index); });
        });
    }
}

void OptionArray::highlightChosen(const QColor &chosenColour, const QColor &otherColour) {
    for (OptionButton *b : m_members)
        if (b) setTextColour(b, b->isChecked() ? chosenColour : otherColour);
}

void onClick(Form *form, QAbstractButton *button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, form,
                     [form, handler = std::move(handler)] { form->guarded(handler); });
}

void onChange(Form *form, QLineEdit *field, std::function<void()> handler) {
    // textChanged fires only when the text really changes, for typing and
    // for setText alike, which is exactly the change event the windows expect.
    QObject::connect(field, &QLineEdit::textChanged, form,
                     [form, handler = std::move(handler)] { form->guarded(handler); });
}

void onChange(Form *form, std::span<QLineEdit *const> fields, const std::function<void()> &handler) {
    for (QLineEdit *field : fields)
        onChange(form, field, handler);
}

void onChange(Form *form, std::initializer_list<QLineEdit *> fields, const std::function<void()> &handler) {
    onChange(form, std::span(fields.begin(), fields.size()), handler);
}

void onLiveChange(Form *form, QLineEdit *field, std::function<void()> handler, std::function<void()> empty) {
    QObject::connect(
        field, &QLineEdit::textChanged, form,
        [form, handler = std::move(handler), empty = std::move(empty)] { form->live(handler, empty); });
}

void onSelect(Form *form, QComboBox *list, std::function<void()> handler) {
    QObject::connect(list, &QComboBox::activated, form,
                     [form, handler = std::move(handler)] { form->guarded(handler); });
}

namespace {
class WordColumn : public QLabel {
  public:
    WordColumn(QWidget *parent, int rowPixels) : QLabel(parent), m_row(rowPixels) {}

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < words.size(); ++i)
            p.drawText(QRect(0, i * m_row, width(), m_row), Qt::AlignLeft | Qt::AlignVCenter, words[i]);
    }

  private:
    int m_row;
};
} // namespace

QLabel *makeWordColumn(QWidget *parent, const QString &name, const QString &text, TwipRect r, int rowTwips,
                       const Look &look) {
    auto *label = place(new WordColumn(parent, px(rowTwips)), name, r, look);
    label->setProperty("wordColumnRow", px(rowTwips));
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}
