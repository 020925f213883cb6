/*
 * Lays out the input rows of the pad windows and draws a ladder network on a Schematic: four
 * terminals, an upper and a lower line each broken where series resistors sit, and then the shunt
 * resistors across, with a joint dot at each end. Wires and dots are black, and resistors are red
 * at width 2.
 */
#include "levels/padsdrawing.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

namespace {
const Look padField = withTip(Looks::field, QStringLiteral("inserire i dati"));
// The lines stop at the rim of a terminal's circle.
constexpr int TerminalRadius = 45;
} // namespace

// Fields sit at the left margin, 1215 wide, and the prompts start at 1440, 105 past the field's
// right edge.
RowLayout padRows(int top, int pitch) {
    return {.labelLeft = 1440,
            .labelWidth = 3255,
            .fieldLeft = 120,
            .fieldWidth = 1215,
            .top = top,
            .pitch = pitch,
            .fieldHeight = 345,
            .fieldLook = padField};
}

namespace {
void drawTerminals(Schematic &drawing, int left, int right, int top, int bottom) {
    drawing.pen(Colours::black)
        .terminal({left, top})
        .terminal({left, bottom})
        .terminal({right, top})
        .terminal({right, bottom});
}

// The line at height y from terminal to terminal, broken by the series arms.
void drawPadLine(Schematic &drawing, int left, int right, int y, const std::vector<PadSpan> &series) {
    drawing.pen(Colours::black);
    // Arms are taken in order, so the series spans must run left to right without overlap: each
    // wire goes from the end of the last arm to the start of the next.
    int from = left + TerminalRadius;
    for (const PadSpan &arm : series) {
        drawing.line(from, y, arm.from, y);
        from = arm.to;
    }
    drawing.line(from, y, right - TerminalRadius, y);
    if (series.empty()) return;
    drawing.pen(Colours::red, 2);
    for (const PadSpan &arm : series)
        drawing.resistor({arm.from, y}, {arm.to, y});
}

void drawShuntArm(Schematic &drawing, int x, int top, int bottom, int lead) {
    drawing.pen(Colours::black).line(x, top, x, top + lead).line(x, bottom - lead, x, bottom);
    // With top 600, bottom 1800 and lead 240, the resistor runs from 840 to 1560.
    drawing.pen(Colours::red, 2).resistor({x, top + lead}, {x, bottom - lead});
    drawing.pen(Colours::black).dot({x, top}).dot({x, bottom});
}
} // namespace

void drawLadderPad(Schematic &drawing, const LadderPad &pad) {
    drawTerminals(drawing, pad.left, pad.right, pad.top, pad.bottom);
    drawPadLine(drawing, pad.left, pad.right, pad.top, pad.series);
    // An unbalanced pad passes no arms, so its lower line is one plain wire from rim to rim.
    drawPadLine(drawing, pad.left, pad.right, pad.bottom, pad.balanced ? pad.series : std::vector<PadSpan>{});
    // The shunt arms last: their joints sit on the lines.
    for (const int x : pad.shunts)
        drawShuntArm(drawing, x, pad.top, pad.bottom, pad.lead);
}
