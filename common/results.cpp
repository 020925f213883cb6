/*
 * Binds a window's table of result rows to its labels once, writes each line by putting its
 * formatted figures into the line's text, and clears lines by each row's Cleared rule. Lines are
 * found by key. A missing label, a duplicate or unknown key, or a wrong figure count is told
 * through programFault, and the call goes on or returns 0. clearedBy ties field edits to clearing.
 */
#include "common/results.h"

#include "common/calc/faults.h"
#include "common/controls.h"
#include "common/forms.h"
#include "common/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

ResultLines::ResultLines(Form *form, std::span<const ResultRow> rows, ResultOptions options) : m_form(form) {
    for (const ResultRow &row : rows) {
        Line line;
        // A row without its own key is keyed by its control's name.
        line.key = QString::fromUtf8(row.key ? row.key : row.control);
        const QString name = QString::fromUtf8(row.control);
        line.label = form->findChild<QLabel *>(name);
        if (!line.label) {
            // The window goes on being built, so every missing name is told at once.
            nameMissing(form, QStringLiteral("result line ") + name);
            line.label = new QLabel(form);
            line.label->hide();
        }
        line.text = QString::fromUtf8(row.text);
        line.figures = row.figures;
        line.cleared = row.cleared;
        line.unrecorded = QString::fromUtf8(row.unrecorded ? row.unrecorded : "");
        line.openingText = line.label->text();
        for (const Line &other : m_lines)
            if (other.key == line.key) nameMissing(form, QStringLiteral("a second result line ") + line.key);
        m_lines.push_back(std::move(line));
    }
    if (options.frame) {
        m_frame = form->findChild<QWidget *>(QString::fromUtf8(options.frame));
        if (!m_frame) nameMissing(form, QStringLiteral("result frame ") + QString::fromUtf8(options.frame));
    }
}

// A key the table lacks is the program's fault, told as such; the handler
// goes on without that line rather than stopping the program.
ResultLines::Line *ResultLines::line(const char *key) {
    const QString wanted = QString::fromUtf8(key);
    for (Line &l : m_lines)
        if (l.key == wanted) return &l;
    programFault(QStringLiteral("%1 has no result line %2 in its table").arg(m_form->objectName(), wanted));
    return nullptr;
}

const ResultLines::Line *ResultLines::line(const char *key) const {
    return const_cast<ResultLines *>(this)->line(key);
}

double ResultLines::write(const char *key, std::initializer_list<FigureValue> values) {
    Line *found = line(key);
    if (!found) return 0;
    Line &l = *found;
    int count = 0;
    // Figures count up to the first None. Kinds {a, b, None, None} give 2, and the line then takes
    // exactly two values.
    while (count < MaxFigures && l.figures[count].kind != FigureKind::None)
        ++count;
    if (static_cast<int>(values.size()) != count) {
        programFault(QStringLiteral("%1 writes %2 figures on %3, which has %4")
                         .arg(m_form->objectName())
                         .arg(values.size())
                         .arg(QString::fromUtf8(key))
                         .arg(count));
        return 0;
    }
    // Every figure first: a fault leaves the line as it was.
    std::array<WrittenFigure, MaxFigures> written{};
    int i = 0;
    // This is 0 where no Q has been told, so followsQ figures keep their own significant digits.
    const int digitsForQ = m_q > 0 ? partDigitsForQ(m_q) : 0;
    for (FigureValue v : values) {
        if (l.figures[i].followsQ()) v.significant = std::max(v.significant, digitsForQ);
        written[i] = writeFigure(l.figures[i], v);
        ++i;
    }
    QString text;
    text.reserve(l.text.size() + 16);
    for (qsizetype at = 0; at < l.text.size(); ++at) {
        const QChar c = l.text[at];
        if (c == u'%' && at + 1 < l.text.size() && l.text[at + 1] >= u'1' &&
            l.text[at + 1] <= QChar(u'0' + count)) {
            text += written[l.text[at + 1].unicode() - u'1'].text;
            ++at;
        } else {
            text += c;
        }
    }
    for (int f = 0; f < count; ++f) {
        l.values[f] = written[f].value;
        l.figureTexts[f] = written[f].text;
    }
    l.written = text;
    l.q = m_q;
    l.label->setText(text);
    // A line written is a line shown: a note the design hides until the
    // first result appears with it.
    if (l.label->isHidden()) l.label->show();
    // The frame is shown only if this line's label lies inside it.
    if (m_frame && m_frame->isAncestorOf(l.label)) m_frame->show();
    return count > 0 ? written[0].value : 0;
}

double ResultLines::shown(const char *key, int figure) const {
    const Line *l = line(key);
    // An unknown key, or a figure index outside 0 to MaxFigures-1, gives 0.
    return l && figure >= 0 && figure < MaxFigures ? l->values[figure] : 0;
}

void ResultLines::designedAtQ(double q) {
    m_q = checked::positive(q);
}

void ResultLines::clear() {
    clear({});
}

void ResultLines::clearLine(Line &l) {
    // The label may have been destroyed; the QPointer is then null and the line is skipped.
    if (!l.label) return;
    switch (l.cleared) {
    case Cleared::Emptied:
        l.label->setText(QString());
        break;
    case Cleared::Restored:
        l.label->setText(l.openingText);
        break;
    case Cleared::Hidden:
        l.label->hide();
        break;
    case Cleared::Kept:
        // Kept returns before the written text is forgotten, so the line still reports its last
        // write.
        return;
    }
    l.written.clear();
}

void ResultLines::clear(std::initializer_list<std::pair<const char *, QString>> texts) {
    m_q = 0;
    for (Line &l : m_lines)
        clearLine(l);
    // Given texts are set after every line's own cleared state, so they win over it.
    for (const auto &[key, text] : texts)
        if (Line *l = line(key)) {
            l->label->setText(text);
            l->written.clear();
        }
    if (m_frame) m_frame->hide();
}

void ResultLines::clearedBy(std::span<QLineEdit *const> fields) {
    for (QLineEdit *field : fields) {
        m_clearingFields.append(Clearing{field, {}});
        onChange(m_form, field, [this] { clear(); });
    }
}

void ResultLines::clearedBy(std::initializer_list<QLineEdit *> fields) {
    clearedBy(std::span(fields.begin(), fields.size()));
}

void ResultLines::clearedBy(std::initializer_list<QLineEdit *> fields,
                            std::initializer_list<const char *> keys) {
    QStringList named;
    // Keys are resolved once here. An unknown one is told and left out, so that field never clears
    // it.
    for (const char *key : keys)
        if (const Line *l = line(key)) named << l->key;
    for (QLineEdit *field : fields) {
        m_clearingFields.append(Clearing{field, named});
        // A named clear leaves the Q and the frame as they were.
        onChange(m_form, field, [this, named] {
            for (Line &l : m_lines)
                if (named.contains(l.key)) clearLine(l);
        });
    }
}
