/*
 * Decides whether a label, button or group box shows all of its text by redoing the layout Qt
 * would use at the control's font and comparing it with the room the control gives. textPlace
 * hands each kind to its own helper, which returns the box the text may use, the rectangle the
 * text takes when height is unlimited, and a slack below the box. fitsItsBox compares the two
 * rectangles, insideItsPage checks the text against the scroll page or window that shows the
 * control, and showsWhole needs both. A control with no text, or of another kind, passes every
 * test.
 */
#include "common/textfit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace {

// The text's extent when it may take as many lines as it likes, placed in
// `box` by the alignment in `flags`.
QRect laidOut(const QFontMetrics &fm, const QRect &box, int flags, const QString &text,
              Qt::LayoutDirection direction) {
    const int alignment = flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    const int others = flags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    // The box keeps its width so that wrapping breaks where the control would break it, but is
    // 2^20 pixels tall so the height is never cut. Measuring it top-aligned gives the text's true
    // size, and alignedRect then places that size in the real box by the requested alignment.
    const QRect free(box.left(), box.top(), box.width(), 1 << 20);
    const QSize size =
        fm.boundingRect(free, others | (flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop, text).size();
    return QStyle::alignedRect(direction, Qt::Alignment(alignment), size, box);
}

// A line's box ends below its letters by the leading and part of the descent,
// which only the tails of a few letters reach.
int slackOf(const QFontMetrics &fm) {
    // Half the descent: for a font with a descent of 4, the last line may hang 2 pixels below the
    // box.
    return fm.descent() / 2;
}

// The text area of a label, as QLabel lays it out: the contents less margin and indent.
QRect labelDocument(const QLabel *label) {
    QRect cr = label->contentsRect();
    const int m = label->margin();
    cr.adjust(m, m, -m, -m);
    int indent = label->indent();
    // A negative indent on a framed label becomes half the advance of an 'x', as QLabel does. On
    // an unframed label a negative indent takes nothing away.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // The indent trims only the edges that the alignment names, so centred text loses nothing on
    // either side.
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft) cr.setLeft(cr.left() + indent);
        if (a & Qt::AlignRight) cr.setRight(cr.right() - indent);
        if (a & Qt::AlignTop) cr.setTop(cr.top() + indent);
        if (a & Qt::AlignBottom) cr.setBottom(cr.bottom() - indent);
    }
    return cr;
}

std::optional<TextPlace> labelPlace(const QLabel *label) {
    if (label->text().isEmpty()) return std::nullopt;
    const QFontMetrics fm = label->fontMetrics();
    // A label that carries the "wordColumnRow" property stacks its words one per row, and the
    // property's value gives the row height.
    const QVariant row = label->property("wordColumnRow");
    if (row.isValid()) {
        // One word a row, each row as high as the column says.
        const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int widest = 0;
        for (const QString &w : words)
            widest = std::max(widest, fm.horizontalAdvance(w));
        // Needed starts at the origin: it is as wide as the widest word and as tall as the word
        // count times the row height, so three words at 20 need 60 pixels. The box is the whole
        // label, with no slack.
        return TextPlace{label->rect(), QRect(0, 0, widest, int(words.size()) * row.toInt()), 0};
    }
    const QRect box = labelDocument(label);
    // visualAlignment turns leading and trailing alignment into left and right for the layout
    // direction, so that labelDocument and alignedRect agree on which side is which.
    int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    return TextPlace{box, laidOut(fm, box, flags, label->text(), label->layoutDirection()), slackOf(fm)};
}

std::optional<TextPlace> buttonPlace(const QAbstractButton *button) {
    if (button->text().isEmpty()) return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const QFontMetrics fm = button->fontMetrics();
    QRect box;
    // TextShowMnemonic makes the measurement drop a single '&' as the painted text does.
    int flags = Qt::TextShowMnemonic;
    if (qobject_cast<const QPushButton *>(button)) {
        box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        // With an icon, the text starts after the icon's width plus a 4-pixel gap.
        if (!button->icon().isNull()) box.setLeft(box.left() + button->iconSize().width() + 4);
        flags |= Qt::AlignCenter;
    } else {
        const bool radio = qobject_cast<const QRadioButton *>(button);
        box = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    }
    return TextPlace{box, laidOut(fm, box, flags, button->text(), button->layoutDirection()), slackOf(fm)};
}

std::optional<TextPlace> framePlace(const QGroupBox *frame) {
    if (frame->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = frame->alignment();
    // The style places the title; only its width is replaced, by the advance of the title with
    // every '&' taken out. The box is the whole group box, with no slack.
    QRect needed = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
    QString title = frame->title();
    needed.setWidth(frame->fontMetrics().horizontalAdvance(title.remove(QLatin1Char('&'))));
    return TextPlace{frame->rect(), needed, 0};
}

// What shows the control: the page inside a scroll area's viewport, or the window.
const QWidget *pageOf(const QWidget *control) {
    // Walks up from the control itself. The first widget whose parent is the viewport of a scroll
    // area is the page.
    for (const QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        // Without a grandparent there is no scroll area to check, so the walk moves on.
        if (!parent || !parent->parentWidget()) continue;
        auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (area && area->viewport() == parent) return w;
    }
    // Reached when no scroll viewport comes before a window.
    return control->window();
}

} // namespace

std::optional<TextPlace> textPlace(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control)) return labelPlace(label);
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) return buttonPlace(button);
    if (auto *frame = qobject_cast<const QGroupBox *>(control)) return framePlace(frame);
    return std::nullopt;
}

bool fitsItsBox(const QWidget *control) {
    const std::optional<TextPlace> place = textPlace(control);
    if (!place) return true;
    QRect box = place->box;
    // Only the bottom edge gains the slack. Overflow to the sides or above still fails.
    box.setBottom(box.bottom() + place->slack);
    return box.contains(place->needed);
}

bool insideItsPage(const QWidget *control) {
    const std::optional<TextPlace> place = textPlace(control);
    if (!place) return true;
    const QWidget *page = pageOf(control);
    // The control's top-left corner in the page's coordinates, so that the text can be compared
    // with page->rect().
    const QPoint origin = control->mapTo(page, QPoint(0, 0));
    // A control wholly beyond the page is not on screen (a window that grows to show it).
    if (!page->rect().intersects(QRect(origin, control->size()))) return true;
    // Only the part of the text that lies inside the control's box is tested here. Text spilling
    // past the box is fitsItsBox's concern.
    return page->rect().contains(place->needed.intersected(place->box).translated(origin));
}

bool showsWhole(const QWidget *control) {
    return fitsItsBox(control) && insideItsPage(control);
}
