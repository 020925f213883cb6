#pragma once
// Whether a control shows its whole text inside its box, laid out as Qt lays
// it out at the control's font: what a user reads, not what the label holds.
#include <QRect>
#include <optional>

class QWidget;

struct TextPlace {
    QRect box;     // where the text may be painted, in the control's coordinates
    QRect needed;  // where it is painted when it may take all the room it wants
    int slack = 0; // how far the last line may hang below the box with its letters still whole
};

// Nothing for a control without text, or of a kind that shows none.
std::optional<TextPlace> textPlace(const QWidget *control);
// The text fits its box.
bool fitsItsBox(const QWidget *control);
// The text stands inside the page that shows it: the window's client area, or
// the whole page where the window scrolls.
bool insideItsPage(const QWidget *control);
// Both: what a user reads is the whole text.
bool showsWhole(const QWidget *control);
