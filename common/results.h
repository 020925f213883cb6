#pragma once
// A window's result lines, declared once as a table beside its input rows:
// each line's control, the text around its figures, and each figure's kind
// with the decimals or mask it is shown with. The window computes values and
// hands them to its table; the kit writes every figure by its kind under the
// rule of two significant digits, gives back the value shown to compute on,
// and clears the lines as the table says. A window never formats or clears a
// result line itself, so no line can miss the rule or be left out of the
// clearing, and the checks over every window read the table, not the labels.
#include "common/calc/figures.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class Form;
class QLabel;
class QLineEdit;
class QWidget;

// What a line becomes when the results are cleared.
enum class Cleared : unsigned char {
    Emptied,  // no text
    Restored, // the text it had when the window opened (a caption, a name on a drawing)
    Hidden,   // hidden (writing a line always shows it)
    Kept,     // it stays as it is
};

// One result line: the label, its text with %1 to %4 standing for its
// figures in order, and the figures. Where one label shows several lines
// (one for each case a window tells apart), each has a key of its own.
inline constexpr int MaxFigures = 4;
struct ResultRow {
    const char *control;
    const char *text;
    std::array<Figure, MaxFigures> figures{};
    const char *key = nullptr;
    Cleared cleared = Cleared::Emptied;
    // Why no input set of the record can show the line, where none can (a
    // case reached only from another window, an equality no typed value
    // meets): every other line with a text shows in one set at least, or
    // tst_record fails.
    const char *unrecorded = nullptr;
};

// The table's options.
struct ResultOptions {
    // The frame that holds the lines: hidden when they are cleared, shown
    // when a line inside it is written.
    const char *frame = nullptr;
};

class ResultLines {
  public:
    // Takes each line's label and the frame by name from the window, which
    // must have made them; a name the window lacks is a fault of the program,
    // told at the window's first opening (which every window test and the
    // sweep do), and the window goes on without that line.
    ResultLines(Form *form, std::span<const ResultRow> rows, ResultOptions options);

    // Writes a line and shows it: its text with each figure written by its kind. Gives
    // back the first figure's value as shown, for the window to go on with.
    // A value a figure cannot show (a size of 0, a negative current, a
    // number its label cannot hold) is an ArithmeticFault, which puts back
    // every line the handler wrote and tells the user.
    double write(const char *key, std::initializer_list<FigureValue> values = {});
    double write(const char *key, const FigureValue &value) { return write(key, {value}); }
    // The value a figure of the line shows, to compute on.
    double shown(const char *key, int figure = 0) const;

    // The Q the parts of the resonant or matching network the lines written
    // next show are built to (its loaded Q, or more where a part stands at a
    // higher Q or the parts' roundings add up), told at each computation
    // before writing them: every part figure that follows a Q
    // (Figure::followsQ) shows at least the digits it asks (partDigitsForQ),
    // a half or a double of a part as many as its parent. A Q that is not
    // positive is a fault. Each computation starts without one: the kit
    // forgets it when a handler starts, and clearing the lines forgets it too.
    void designedAtQ(double q);
    void forgetQ() { m_q = 0; }

    // Every line to its cleared state, the frame hidden.
    void clear();
    // The same, a line that the edit shows with another text (a caption the
    // window's edit of one field puts back) taking that text.
    void clear(std::initializer_list<std::pair<const char *, QString>> texts);
    // Clears the lines whenever one of these fields changes, typed or
    // written by code: all of them, or only those named.
    void clearedBy(std::span<QLineEdit *const> fields);
    void clearedBy(std::initializer_list<QLineEdit *> fields);
    void clearedBy(std::initializer_list<QLineEdit *> fields, std::initializer_list<const char *> keys);

    // What the checks over every window read.
    struct Line {
        QString key;
        QPointer<QLabel> label;
        QString text;
        std::array<Figure, MaxFigures> figures;
        Cleared cleared;
        QString openingText;
        QString unrecorded; // why no worked set shows it, where none can
        // The last figures written, and the whole text they made.
        std::array<double, MaxFigures> values{};
        std::array<QString, MaxFigures> figureTexts{};
        QString written;
        double q = 0; // the Q told when it was written, 0 where none was
    };
    const std::vector<Line> &lines() const { return m_lines; }
    QWidget *frame() const { return m_frame; }
    // The fields whose edits clear lines, each with the keys of the lines
    // it clears (none named: all of them).
    struct Clearing {
        QPointer<QLineEdit> field;
        QStringList keys;
    };
    const QList<Clearing> &clearingFields() const { return m_clearingFields; }

  private:
    Line *line(const char *key);
    const Line *line(const char *key) const;

    Form *m_form;
    std::vector<Line> m_lines;
    QPointer<QWidget> m_frame;
    double m_q = 0; // the Q told for the lines written next, 0 where none is
    void clearLine(Line &line);

    QList<Clearing> m_clearingFields;
};
