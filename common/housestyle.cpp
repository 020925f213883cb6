#include "common/housestyle.h"

#include "common/doorbutton.h"
#include "common/forms.h"

QLabel *makeCallSign(QWidget *parent, const QString &name, Tw r, const Look &look) {
    return makeLabel(parent, name, QStringLiteral("ZORVA"), r, look);
}

QLabel *makeDecimalHint(QWidget *parent, const QString &name, Tw r, const Look &look, const QString &text) {
    return makeLabel(parent, name, text, r, look);
}

QPushButton *makeExitButton(Form *form, const QString &name, Tw r, const QString &caption, const Look &look) {
    QPushButton *button = caption.isEmpty() ? makeDoorButton(form, name, r, look.tip)
                                            : makeButton(form, name, caption, r, look);
    onClick(form, button, [form] { form->close(); });
    return button;
}
