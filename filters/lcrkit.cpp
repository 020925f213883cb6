#include "filters/lcrkit.h"

#include "common/schematic.h"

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
