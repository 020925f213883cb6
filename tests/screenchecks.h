#pragma once
// What a user sees, checked on the screen rather than in a label's text:
// every text whole inside its box at its font, and no text covered by
// another control.
#include "common/forms.h"
#include "common/schematic.h"
#include "common/textfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

// Each check takes the window a test hands it, which may be none: one that
// did not open has failed its test by its name on the way. A check that
// tells what is wrong says there is no window; one that gives a picture
// gives an empty one, on which nothing is inked.
namespace screen {

inline const QString noWindow = QStringLiteral("no window to look at: it did not open");

inline QString describe(const QWidget *w) {
    QString text;
    if (auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (auto *g = qobject_cast<const QGroupBox *>(w))
        text = g->title();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.simplified().left(60));
}

// A control the window shows, and where its text stands. Laying out a text is
// most of what the checks cost, and every check of a text needs the layout:
// each text is laid out once for all of them, where fitsItsBox and
// insideItsPage would lay it out again each.
struct Shown {
    QWidget *w;
    std::optional<TextPlace> place;
};
inline std::vector<Shown> shownControls(QWidget *form) {
    std::vector<Shown> out;
    if (!form) return out;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->isVisibleTo(form)) out.push_back({w, textPlace(w)});
    return out;
}

// The text fits its box, as fitsItsBox judges it.
inline bool fits(const TextPlace &place) {
    QRect box = place.box;
    box.setBottom(box.bottom() + place.slack);
    return box.contains(place.needed);
}

// The text stands inside the page that shows it, as insideItsPage judges it:
// the page is the one inside a scroll area's viewport, or the window.
inline bool insidePage(const QWidget *control, const TextPlace &place) {
    const QWidget *page = control->window();
    for (const QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent || !parent->parentWidget()) continue;
        auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            page = w;
            break;
        }
    }
    const QPoint origin = control->mapTo(page, QPoint(0, 0));
    // A control wholly beyond the page is not on screen (a window that grows to show it).
    if (!page->rect().intersects(QRect(origin, control->size()))) return true;
    return page->rect().contains(place.needed.intersected(place.box).translated(origin));
}

// Visible texts that do not fit their box, or that the window's edge cuts.
inline QStringList cutTexts(QWidget *form, const std::vector<Shown> &shown) {
    QStringList out;
    for (const auto &[w, place] : shown) {
        if (!place) continue;
        if (!fits(*place))
            out << QStringLiteral("%1.%2 needs %3x%4 px, has %5x%6")
                       .arg(form->objectName(), describe(w))
                       .arg(place->needed.width())
                       .arg(place->needed.height())
                       .arg(place->box.width())
                       .arg(place->box.height());
        else if (!insidePage(w, *place))
            out << QStringLiteral("%1.%2 runs past the window's edge").arg(form->objectName(), describe(w));
    }
    return out;
}

// True when `upper` paints after `lower`: later children of the common
// ancestor paint on top.
inline bool paintsAbove(const QWidget *upper, const QWidget *lower) {
    QList<const QWidget *> chainUp, chainLow;
    for (const QWidget *w = upper; w; w = w->parentWidget())
        chainUp.prepend(w);
    for (const QWidget *w = lower; w; w = w->parentWidget())
        chainLow.prepend(w);
    int i = 0;
    while (i < chainUp.size() && i < chainLow.size() && chainUp[i] == chainLow[i])
        ++i;
    if (i == 0 || i >= chainUp.size() || i >= chainLow.size()) return false; // one holds the other
    const QObjectList &siblings = chainUp[i - 1]->children();
    return siblings.indexOf(const_cast<QWidget *>(chainUp[i])) >
           siblings.indexOf(const_cast<QWidget *>(chainLow[i]));
}

inline bool isDrawing(const QWidget *w) {
    return dynamic_cast<const Schematic *>(w) != nullptr;
}

// What a window's drawings alone put on the page, without the controls and
// labels over them, in the window's pixels (a drawing covers its parent, so
// these are the drawing's own coordinates too): on white, or as ink on
// nothing where the ground is transparent; `scale` device pixels to a pixel
// of the window, as a screen of that scale paints them.
inline QImage drawingsAlone(QWidget *form, const QColor &ground = Qt::transparent, double scale = 1) {
    if (!form) return {};
    QImage ink((QSizeF(form->size()) * scale).toSize(),
               ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(scale);
    ink.fill(ground);
    for (QWidget *d : form->findChildren<QWidget *>())
        if (isDrawing(d)) d->render(&ink, d->mapTo(form, QPoint(0, 0)), QRegion(), QWidget::RenderFlags());
    return ink;
}

// Texts that another control hides in part: an opaque control above them,
// or another text over them.
inline QStringList coveredTexts(QWidget *form, const std::vector<Shown> &controls) {
    struct Cover {
        QWidget *w;
        QRect text;  // where its text is painted, in the form's coordinates
        QRect cover; // what it hides beneath it
        bool opaque;
    };
    std::vector<Cover> shown;
    for (const auto &[w, place] : controls) {
        if (isDrawing(w)) continue;
        Cover s{w, {}, {}, false};
        const QPoint origin = w->mapTo(form, QPoint(0, 0));
        if (place) s.text = place->needed.intersected(place->box).translated(origin);
        s.opaque = w->autoFillBackground() || qobject_cast<QLineEdit *>(w) ||
                   qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w) ||
                   (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->pixmap().isNull());
        if (s.opaque)
            s.cover = QRect(origin, w->size());
        else if (!qobject_cast<QGroupBox *>(w))
            s.cover = s.text; // a frame is a line and its title
        shown.push_back(s);
    }
    QStringList out;
    for (const Cover &a : shown) {
        if (a.text.isEmpty()) continue;
        for (const Cover &b : shown) {
            if (b.w == a.w || !b.cover.intersects(a.text) || a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w))
                continue;
            if (b.opaque) {
                if (!paintsAbove(b.w, a.w)) continue;
            } else if (a.w > b.w) {
                continue; // two texts over each other: each pair once
            }
            out << QStringLiteral("%1.%2 is covered by %3")
                       .arg(form->objectName(), describe(a.w), describe(b.w));
        }
    }
    return out;
}

// Labels that stand on a line of a drawing: a text crossed by a line, or
// touching an arrowhead or a symbol, reads badly and can be read against the
// wrong part. The drawings are painted alone, and no ink of theirs may come
// within a pixel of a label's letters.
inline QStringList labelsOnDrawings(QWidget *form) {
    if (!form) return {noWindow};
    QList<QWidget *> drawings;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (isDrawing(w) && w->isVisibleTo(form)) drawings << w;
    if (drawings.isEmpty()) return {};
    QImage ink(form->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    for (QWidget *d : drawings)
        d->render(&ink, d->mapTo(form, QPoint(0, 0)), QRegion(), QWidget::RenderFlags());

    QStringList out;
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty() || label->autoFillBackground()) continue;
        const QPoint origin = label->mapTo(form, QPoint(0, 0));
        const QRect onForm(origin, label->size());
        bool overDrawing = false;
        for (QWidget *d : drawings)
            overDrawing = overDrawing || QRect(d->mapTo(form, QPoint(0, 0)), d->size()).intersects(onForm);
        if (!overDrawing) continue;
        QImage letters(label->size(), QImage::Format_ARGB32_Premultiplied);
        letters.fill(Qt::transparent);
        label->render(&letters, QPoint(), QRegion(), QWidget::RenderFlags());
        int touching = 0;
        for (int y = 0; y < letters.height() && !touching; ++y)
            for (int x = 0; x < letters.width(); ++x) {
                if (qAlpha(letters.pixel(x, y)) == 0) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint p = origin + QPoint(x + dx, y + dy);
                        if (ink.rect().contains(p) && qAlpha(ink.pixel(p)) > 0) ++touching;
                    }
            }
        if (touching)
            out << QStringLiteral("%1.%2 stands on the drawing").arg(form->objectName(), describe(label));
    }
    return out;
}

// Labels that may stand on a drawing, each with its reason.
struct DrawingException {
    const char *window, *label, *why;
};
inline const DrawingException drawingExceptions[] = {
    {"", "", ""},
};

inline QStringList drawingFaults(QWidget *form) {
    QStringList out;
    for (const QString &fault : labelsOnDrawings(form)) {
        bool excepted = false;
        for (const DrawingException &e : drawingExceptions)
            excepted = excepted || fault.startsWith(QStringLiteral("%1.%2 ").arg(QLatin1String(e.window),
                                                                                 QLatin1String(e.label)));
        if (!excepted) out << fault;
    }
    return out;
}

// Controls whose text may stand as it does, each with its reason.
struct TextException {
    const char *window, *control, *why;
};
inline const TextException textExceptions[] = {
    {"", "", ""},
};

// Both checks over a window, less the exceptions.
inline QStringList textFaults(QWidget *form) {
    if (!form) return {noWindow};
    QStringList out;
    const std::vector<Shown> shown = shownControls(form);
    for (const QString &fault : cutTexts(form, shown) + coveredTexts(form, shown)) {
        bool excepted = false;
        for (const TextException &e : textExceptions)
            excepted = excepted || fault.startsWith(QStringLiteral("%1.%2 ").arg(QLatin1String(e.window),
                                                                                 QLatin1String(e.control)));
        if (!excepted) out << fault;
    }
    return out;
}

// Whether the drawings painted alone (drawingsAlone, on a transparent
// ground) have ink at a point given in twips.
inline bool inked(const QImage &ink, int xTwips, int yTwips) {
    const QPoint p(px(xTwips), px(yTwips));
    return ink.rect().contains(p) && qAlpha(ink.pixel(p)) > 0;
}
// Whether each of four pixels round a joint, one a quadrant and off the
// leads' own lines, passes `inkAt`. A dot stands on the middle of its leads'
// pixels: the middle of a pixel for a lead one pixel wide, the edge between
// two for a lead of two, so the pixels before the joint off the leads lie
// one or two away.
template <typename InkAt> bool roundTheJoint(const QImage &ink, QPoint joint, InkAt inkAt) {
    const QPoint at(px(joint.x()), px(joint.y()));
    for (const int before : {-1, -2}) {
        bool all = true;
        for (const QPoint off : {QPoint(1, 1), QPoint(before, before), QPoint(1, before), QPoint(before, 1)})
            all = all && ink.rect().contains(at + off) && inkAt(ink.pixel(at + off));
        if (all) return true;
    }
    return false;
}
// A joint of three leads has its dot: round the joint, off the leads' own
// lines, there is ink.
inline bool dotted(const QImage &ink, QPoint joint) {
    return roundTheJoint(ink, joint, [](QRgb c) { return qAlpha(c) > 0; });
}
// The same two on a picture of the whole window, where ink is what is dark.
inline bool inkedDark(const QImage &ink, int xTwips, int yTwips) {
    const QPoint p(px(xTwips), px(yTwips));
    return ink.rect().contains(p) && qGray(ink.pixel(p)) < 200;
}
inline bool dottedDark(const QImage &ink, QPoint joint) {
    return roundTheJoint(ink, joint, [](QRgb c) { return qGray(c) <= 100; });
}

} // namespace screen
