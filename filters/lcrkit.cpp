/*
 * Draws an inductor as a box centred between a and b at a's height, with leads out to both. It is
 * registered as a coil whose ends are the box's sides.
 */
#include "filters/lcrkit.h"

#include "common/schematic.h"

void drawBoxInductor(Schematic &drawing, QPoint a, QPoint b, int boxWidth, int boxHeight) {
    const int y = a.y();
    const int left = (a.x() + b.x() - boxWidth) / 2;
    const int top = y - boxHeight / 2;
    drawing.line(a.x(), y, left, y).line(left + boxWidth, y, b.x(), y);
    drawing.rect(left, top, boxWidth, boxHeight);
    drawing.part(Circuit::Kind::Coil, QStringLiteral("L"),
                 {{QStringLiteral("a"), {left, y}}, {QStringLiteral("b"), {left + boxWidth, y}}});
    // The hatching marks the box as a coil; it joins nothing.
    Schematic::Sketch hatching(drawing);
    // With the default width of 855, step is 142 and the hatches centre 142 to 710 from the box's
    // left.
    const int step = boxWidth / 6;
    for (int i = 1; i <= 5; ++i) {
        const int x = left + i * step;
        drawing.line(x - boxHeight / 3, top + boxHeight, x + boxHeight / 3, top);
    }
}
