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
    QPushButton *button = caption.isEmpty() ? makeDoorButton(form, name, r, look.tip)
                                            : makeButton(form, name, caption, r, look);
    onClick(form, button, [form] { form->close(); });
    return button;
}

namespace {
template <class Control> Control *named(const std::vector<Control *> &made, const char *name) {
    const QString wanted = QString::fromUtf8(name);
    for (Control *c : made)
        if (c->objectName() == wanted) return c;
    qFatal("no input row named %s", name);
}
} // namespace

QLineEdit *InputRows::field(const char *name) const {
    return named(fields, name);
}

QLabel *InputRows::prompt(const char *name) const {
    return named(prompts, name);
}

InputRows makeInputRows(QWidget *parent, std::span<const InputRow> rows, const RowLayout &l) {
    InputRows made;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const InputRow &row = rows[i];
        const int top = l.top + int(i) * l.pitch;
        QLabel *prompt =
            makeLabel(parent, QString::fromUtf8(row.label), QString::fromUtf8(row.caption),
                      {l.labelLeft, top + l.labelDrop, l.labelWidth, l.labelHeight}, l.labelLook);
        QLineEdit *field = makeField(parent, QString::fromUtf8(row.field),
                                     {l.fieldLeft, top, l.fieldWidth, l.fieldHeight}, l.fieldLook);
        if (row.labelTip) prompt->setToolTip(QString::fromUtf8(row.labelTip));
        if (row.fieldTip) field->setToolTip(QString::fromUtf8(row.fieldTip));
        made.prompts.push_back(prompt);
        made.fields.push_back(field);
    }
    return made;
}
