#pragma once
// The house style: the looks most windows share, and the controls nearly
// every window carries (the exit button, the call sign in a corner, the
// reminder to type decimals with a point). A window whose look really differs
// keeps its own Look, once.
#include "common/controls.h"

#include <span>
#include <vector>

class Form;

namespace Looks {
// A caption before a field or a result.
inline const Look prompt{.family = SansSerif, .points = 8.25, .bold = true};
// A field to type into.
inline const Look field{.family = SansSerif, .points = 9.75, .bold = true, .back = Colours::lightYellow};
// The same in regular weight, as the filter and transistor windows have it.
inline const Look plainField{.family = SansSerif, .points = 9.75, .back = Colours::lightYellow};
// The large serif field of the coil designers.
inline const Look serifField{.family = Serif, .points = 12, .bold = true, .back = Colours::lightYellow};
inline const Look blueField{
    .family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue, .back = Colours::lightYellow};
// A computed result.
inline const Look result{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue};
// A computed result in the smaller size of the antenna pages, and in the
// larger one of the level pages.
inline const Look smallResult{.family = SansSerif, .points = 9, .bold = true, .fore = Colours::blue};
inline const Look largeResult{.family = SansSerif, .points = 12, .bold = true, .fore = Colours::blue};
// A result that ends at the right edge of its box.
inline const Look rightResult = withAlign(result, Qt::AlignRight);
// A value or name written on a drawing, in blue or, on the antenna drawings, red.
inline const Look drawn{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::blue};
inline const Look drawnRed{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::red};
// A red drawing label that ends at the line it names, whatever its length.
inline const Look drawnRedRight = withAlign(drawnRed, Qt::AlignRight | Qt::AlignTop);
// A line of explanation, plain or in dark blue.
inline const Look note{.family = SansSerif, .points = 8.25};
inline const Look darkNote{.family = SansSerif, .points = 8.25, .fore = Colours::darkBlue};
// A reminder in red, such as the decimal point one.
inline const Look hint{.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::red};
// Plain red: a quieter reminder, or a name on a drawing.
inline const Look plainRed{.family = SansSerif, .points = 8.25, .fore = Colours::red};
// A warning or a verdict that must catch the eye.
inline const Look warning{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::red};
// The heading of a window or of a group of results.
inline const Look title{.family = SansSerif, .points = 9.75, .bold = true};
// The same in navy or dark blue, as some pages head their text or name their fields.
inline const Look navyTitle{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::navy};
inline const Look darkBlueTitle{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::darkBlue};
// The call sign set against the right edge of its box.
inline const Look callSignRight = withAlign(title, Qt::AlignRight);
// The caption of a command button.
inline const Look button{.family = SansSerif, .points = 8.25, .bold = true};
} // namespace Looks

// The call sign that most windows carry in a corner.
QLabel *makeCallSign(QWidget *parent, const QString &name, TwipRect r, const Look &look = Looks::result);

// The reminder to separate decimals with a point; windows word it in several
// ways, the commonest is the default.
inline const QString decimalPointHint = QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO");
QLabel *makeDecimalHint(QWidget *parent, const QString &name, TwipRect r, const Look &look = Looks::hint,
                        const QString &text = decimalPointHint);

// The button that closes its window: with a caption ("E S C I", "CHIUDI",
// ...), or with the door picture when the caption is empty.
QPushButton *makeExitButton(Form *form, const QString &name, TwipRect r, const QString &caption = {},
                            const Look &look = {});

// One input row: the field, the prompt before it and the prompt's caption,
// and the tooltips of the field and the prompt where they have one.
struct InputRow {
    const char *field, *label, *caption;
    const char *fieldTip = nullptr, *labelTip = nullptr;
};
// Where a window's input rows stand, in twips: each prompt and field, the
// first row's top and the distance from one row to the next. The prompt
// stands `labelDrop` below its field's top.
struct RowLayout {
    int labelLeft, labelWidth, fieldLeft, fieldWidth, top, pitch;
    int labelHeight = 255, fieldHeight = 375, labelDrop = 60;
    Look labelLook = Looks::prompt, fieldLook = Looks::field;
};
// What makeInputRows builds, in the rows' order: each row's field and prompt.
// A window takes each member by its control's name, so reordering the table
// cannot swap two members; the names the table does not have stop the
// program at the window's first opening, all of them named at once, which
// every window test and the sweep do.
struct InputRows {
    std::vector<QLineEdit *> fields;
    std::vector<QLabel *> prompts;
    QWidget *parent = nullptr;
    QLineEdit *field(const char *name) const;
    QLabel *prompt(const char *name) const;
};
// The rows laid out one below the other.
InputRows makeInputRows(QWidget *parent, std::span<const InputRow> rows, const RowLayout &layout);
