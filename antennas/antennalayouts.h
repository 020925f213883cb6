#pragma once
// Layouts and pieces of drawing several antenna windows share beyond the
// house style.
#include "common/housestyle.h"
#include "common/schematic.h"

#include <QPoint>

// The input column several antenna windows share: prompts from the left edge,
// blue fields 405 twips high, a row every 540 twips from the top.
inline RowLayout blueFieldColumn(int labelWidth, int fieldLeft, int fieldWidth) {
    return {.labelLeft = 240,
            .labelWidth = labelWidth,
            .fieldLeft = fieldLeft,
            .fieldWidth = fieldWidth,
            .top = 240,
            .pitch = 540,
            .fieldHeight = 405,
            .labelDrop = 90,
            .fieldLook = Looks::blueField};
}

// A length of coaxial cable drawn as the cable it is, with both its
// conductors, so that it cannot be read as a pair of wires: the inner
// conductor on the axis from `a` to `b` (straight across or down the
// window), the shield a tube CoaxTubeHalf either side of it with a rim at
// each end. Where a lead takes the inner conductor, the cable is stripped:
// the shield stops CoaxBareEnd short of that end (`bareA`, `bareB`), so the
// inner conductor comes out of the rim and the lead joins its bare end, clear
// of the shield. A lead joins the shield at an edge of a rim (coaxTubeEdge,
// with the same `bare`), with a dot, as at any joint.
constexpr int CoaxTubeHalf = 90, CoaxRimDepth = 60, CoaxBareEnd = 120;
inline QPoint coaxStripped(QPoint end, QPoint other, bool bare) {
    if (!bare) return end;
    if (end.y() == other.y()) return end + QPoint(other.x() > end.x() ? CoaxBareEnd : -CoaxBareEnd, 0);
    return end + QPoint(0, other.y() > end.y() ? CoaxBareEnd : -CoaxBareEnd);
}
inline QPoint coaxTubeEdge(QPoint end, QPoint other, bool leftOrUpper, bool bare = false) {
    const QPoint side = end.y() == other.y() ? QPoint(0, CoaxTubeHalf) : QPoint(CoaxTubeHalf, 0);
    const QPoint rim = coaxStripped(end, other, bare);
    return leftOrUpper ? rim - side : rim + side;
}
inline void coaxCable(Schematic &s, QPoint a, QPoint b, bool bareA = false, bool bareB = false) {
    const bool across = a.y() == b.y();
    const QPoint side = across ? QPoint(0, CoaxTubeHalf) : QPoint(CoaxTubeHalf, 0);
    const QPoint shieldA = coaxStripped(a, b, bareA), shieldB = coaxStripped(b, a, bareB);
    s.line(a.x(), a.y(), b.x(), b.y())
        .line((shieldA - side).x(), (shieldA - side).y(), (shieldB - side).x(), (shieldB - side).y())
        .line((shieldA + side).x(), (shieldA + side).y(), (shieldB + side).x(), (shieldB + side).y());
    // The rims picture the cut ends of the shield: its leads end on them, joined to nothing more.
    Schematic::Sketch rims(s);
    for (const QPoint end : {shieldA, shieldB})
        if (across)
            s.ellipse(end.x() - CoaxRimDepth / 2, end.y() - CoaxTubeHalf, CoaxRimDepth, 2 * CoaxTubeHalf);
        else
            s.ellipse(end.x() - CoaxTubeHalf, end.y() - CoaxRimDepth / 2, 2 * CoaxTubeHalf, CoaxRimDepth);
}

// The coax at the feed end of a drawing that shows one arm only: a socket
// below the arm's feed point (or below and to its right), the pin's lead
// down from the feed point, with its dot, straight into the pin or across
// to it, and the shell's lead down to ground, which stands for the other
// arm (the same again) or for a vertical's ground. The arm, drawn from its
// free end on the left, runs ArmPastFeed beyond the feed point, so that the
// dot stands where the arm and the lead meet.
constexpr int ArmPastFeed = 180;
inline void drawOneArmFeed(Schematic &s, QPoint armEnd, QPoint socket) {
    const QPoint shell = Schematic::coaxShell(socket, Qt::BottomEdge);
    s.pen(Colours::darkGreen).coaxSocket(socket);
    s.pen(Colours::darkGreen, 2);
    if (socket.x() == armEnd.x())
        s.line(armEnd.x(), armEnd.y(), armEnd.x(), Schematic::coaxPin(socket, Qt::TopEdge).y());
    else
        s.polyline({armEnd, {armEnd.x(), socket.y()}, Schematic::coaxPin(socket, Qt::LeftEdge)});
    s.line(shell.x(), shell.y(), shell.x(), shell.y() + 120);
    s.pen(Colours::black, 2).ground({shell.x(), shell.y() + 120});
    s.pen(Colours::black).dot(armEnd, Schematic::TubeDotRadius);
    s.openEnd(armEnd + QPoint(ArmPastFeed, 0),
              QStringLiteral("the arm's inner end, just past its feed point"));
}
