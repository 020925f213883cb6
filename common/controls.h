#pragma once
// Builders for the controls of a window, each at a twip rectangle and named
// after the control (the objectName contract), and the handler hook-ups that
// run every handler guarded.
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class Form;

// A rectangle in twips: Left, Top, Width, Height.
struct TwipRect {
    int left, top, width, height;
};

// Colours the windows use again and again.
namespace Colours {
inline const QColor lightYellow(255, 255, 192);
inline const QColor red(255, 0, 0);
inline const QColor blue(0, 0, 255);
inline const QColor darkBlue(0, 0, 192);
inline const QColor navy(0, 0, 128);
inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor darkGreen(0, 128, 0);
inline const QColor lightGrey(224, 224, 224);
// Wire and tube on the drawings.
inline const QColor copper(184, 115, 51);
} // namespace Colours

// Font families as the windows name them; substitutes are set up once in initKit.
inline const QString SansSerif = QStringLiteral("MS Sans Serif");
inline const QString Serif = QStringLiteral("Times New Roman");

// How a control looks; anything left empty keeps the window's default.
struct Look {
    QString family{};
    double points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor fore{};
    QColor back{};
    QString tip{};
    Qt::Alignment align = {};
    bool border = false;
};

// The same look with a tooltip.
inline Look withTip(Look look, const QString &tip) {
    look.tip = tip;
    return look;
}

// The same look, aligned otherwise.
inline Look withAlign(Look look, Qt::Alignment align) {
    look.align = align;
    return look;
}

void applyLook(QWidget *w, const Look &look);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, TwipRect r,
                  const Look &look = {});
QLineEdit *makeField(QWidget *parent, const QString &name, TwipRect r, const Look &look = {},
                     const QString &text = {});
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, TwipRect r,
                        const Look &look = {});
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, TwipRect r,
                     const Look &look = {});
// A drop-down list whose entries each carry an integer (QComboBox item data).
QComboBox *makeCombo(QWidget *parent, const QString &name, TwipRect r, const Look &look = {},
                     bool editable = true);

// An option button that, like the program's windows expect, becomes the
// chosen one of its group when it takes the focus from the keyboard. A
// group is the option buttons of one parent. Once one of them is chosen (at
// design, by code, by the opening focus or by a click) it is the group's only
// tab stop, so Tab and Shift+Tab pass the group without choosing another;
// the arrow keys still move within it and choose. A group with nothing
// chosen has every member a tab stop. The arrow keys follow the group's own
// order (a control array's indices), whatever its layout: Down and Right
// choose the next member, Up and Left the previous, each as a click does,
// with the handler's move of the cursor; past either end they stay.
class OptionButton : public QRadioButton {
  public:
    explicit OptionButton(const QString &caption, QWidget *parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Makes the group's chosen option its only tab stop, or every member one
// while none is chosen, as the options themselves do when the choice changes.
void settleOptionTabStops(const QWidget *group);

// A control array of option buttons: members are named name_index. Buttons
// with the same parent exclude each other, whatever array they belong to.
class OptionArray {
  public:
    explicit OptionArray(QString name = QStringLiteral("Option1")) : m_name(std::move(name)) {}
    OptionButton *add(QWidget *parent, int index, const QString &caption, TwipRect r, const Look &look = {});
    OptionButton *operator[](int index) const;
    // The index of the chosen member, or -1 when none is chosen.
    int chosen() const;
    // The handler runs when a member becomes chosen (by a click, by code or by
    // the opening focus), with the member's index; clicking the chosen member
    // again changes nothing.
    void onClick(Form *form, std::function<void(int)> handler);
    // Paints the chosen member's caption in one colour and the others in another.
    void highlightChosen(const QColor &chosenColour, const QColor &otherColour);

  private:
    QString m_name;
    std::vector<OptionButton *> m_members; // by index; gaps are nullptr
};

// A narrow label whose text, words apart by blanks, shows one word a row,
// as the table columns of the reference pages do: the text stays as written,
// only the painting breaks it, every row `rowTwips` high from the top.
QLabel *makeWordColumn(QWidget *parent, const QString &name, const QString &text, TwipRect r, int rowTwips,
                       const Look &look = {});

void onClick(Form *form, QAbstractButton *button, std::function<void()> handler);
// Runs on every real change of the field's text, typed or written by code.
void onChange(Form *form, QLineEdit *field, std::function<void()> handler);
// The same handler for every one of the fields, as for the many windows where
// editing any input empties the results.
void onChange(Form *form, std::span<QLineEdit *const> fields, const std::function<void()> &handler);
void onChange(Form *form, std::initializer_list<QLineEdit *> fields, const std::function<void()> &handler);
// A field whose results follow each keystroke: the handler runs on every real
// change as with onChange, but a value it cannot use (too large to read, one
// the formulas cannot take) empties the results through `empty`, which shows
// them as for an empty field, instead of opening a message box. The handler
// calls `empty` itself for values it refuses (negative, out of range).
void onLiveChange(Form *form, QLineEdit *field, std::function<void()> handler, std::function<void()> empty);
// Runs when the user picks an entry, with the mouse or the cursor keys.
void onSelect(Form *form, QComboBox *list, std::function<void()> handler);
void setTextColour(QWidget *w, const QColor &colour);
void setBackColour(QWidget *w, const QColor &colour);
