/*
 * Builds the controls that most windows share: the call sign, the decimal-point reminder, an exit
 * button that closes its window, and rows of prompts and fields placed at a fixed pitch. The rows'
 * fields and prompts are later fetched by object name; a name not found is reported through
 * nameMissing and answered with a hidden control, so the window can still be built.
 */
#include "common/housestyle.h"

#include "common/doorbutton.h"
#include "common/forms.h"

QLabel *makeCallSign(QWidget *parent, const QString &name, TwipRect r, const Look &look) {
    return makeLabel(parent, name, QStringLiteral("ZORVA"), r, look);
}

QLabel *makeDecimalHint(QWidget *parent, const QString &name, TwipRect r, const Look &look,
                        const QString &text) {
    return makeLabel(parent, name, text, r, look);
}

QPushButton *makeExitButton(Form *form, const QString &name, TwipRect r, const QString &caption,
                            const Look &look) {
    // With an empty caption the door picture is used, and the look contributes only its tooltip.
    QPushButton *button = caption.isEmpty() ? makeDoorButton(form, name, r, look.tip)
                                            : makeButton(form, name, caption, r, look);
    onClick(form, button, [form] { form->close(); });
    return button;
}

namespace {
template <class Control>
Control *named(const std::vector<Control *> &made, QWidget *parent, const char *name, const char *what) {
    const QString wanted = QString::fromUtf8(name);
    // Searches the made controls in row order; if two share a name, the first one wins.
    for (Control *c : made)
        if (c->objectName() == wanted) return c;
    // The window goes on being built, so every missing name is told at once.
    nameMissing(parent, QStringLiteral("%1 %2").arg(QLatin1String(what), wanted));
    auto *stand = new Control(parent);
    stand->hide();
    return stand;
}
} // namespace

QLineEdit *InputRows::field(const char *name) const {
    return named(fields, parent, name, "input field");
}

QLabel *InputRows::prompt(const char *name) const {
    return named(prompts, parent, name, "input prompt");
}

InputRows makeInputRows(QWidget *parent, std::span<const InputRow> rows, const RowLayout &l) {
    InputRows made;
    made.parent = parent;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InputRow &row = rows[i];
        // Each row sits one pitch below the previous one: with top 600 and pitch 420, the third
        // row (i = 2) starts at 1440.
        const int top = l.top + int(i) * l.pitch;
        QLabel *prompt =
            makeLabel(parent, QString::fromUtf8(row.label), QString::fromUtf8(row.caption),
                      {l.labelLeft, top + l.labelDrop, l.labelWidth, l.labelHeight}, l.labelLook);
        QLineEdit *field = makeField(parent, QString::fromUtf8(row.field),
                                     {l.fieldLeft, top, l.fieldWidth, l.fieldHeight}, l.fieldLook);
        // Tooltips are set only where the row gives one; a null pointer leaves the control without
        // a tip.
        if (row.labelTip) prompt->setToolTip(QString::fromUtf8(row.labelTip));
        if (row.fieldTip) field->setToolTip(QString::fromUtf8(row.fieldTip));
        made.prompts.push_back(prompt);
        made.fields.push_back(field);
    }
    return made;
}
