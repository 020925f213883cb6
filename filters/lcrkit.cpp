#include "filters/lcrkit.h"

#include "common/controls.h"
#include "common/doorbutton.h"
#include "common/forms.h"
#include "common/schematic.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

QString LabelTexts::text(const QString &label) const {
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        if (it->first == label) return it->second;
    return {};
}

void writeLabels(QWidget *window, const LabelTexts &texts) {
    for (const auto &[name, text] : texts.labels)
        if (auto *label = window->findChild<QLabel *>(name)) label->setText(text);
}

void drawBoxInductor(Schematic &drawing, QPoint a, QPoint b, int boxWidth, int boxHeight) {
    const int y = a.y();
    const int left = (a.x() + b.x() - boxWidth) / 2;
    const int top = y - boxHeight / 2;
    drawing.line(a.x(), y, left, y).line(left + boxWidth, y, b.x(), y);
    drawing.rect(left, top, boxWidth, boxHeight);
    const int step = boxWidth / 6;
    for (int i = 1; i <= 5; ++i) {
        const int x = left + i * step;
        drawing.line(x - boxHeight / 3, top + boxHeight, x + boxHeight / 3, top);
    }
}

QPushButton *makePictureExit(QWidget *parent, const QString &name, Tw r) {
    return makeDoorButton(parent, name, r);
}
