#pragma once
// A drawing laid out at design time: lines, shapes, text and the common
// circuit symbols, all in twips of the window that holds it. It sits beneath
// the window's controls and takes no mouse input, so labels placed on it
// show the values as on a printed schematic.
//
// A builder reads the drawing as the circuit, so every drawing keeps to one
// rule: a joint of three or more leads has its dot(); two leads that cross
// without joining hop (hoppingLead) or are routed apart; no lead joins two
// nodes the circuit keeps apart (a signal terminal is never drawn on
// ground); a label stands beside its own part; and the drawing shows the
// geometry the window's formula is for.
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class Schematic : public QWidget {
  public:
    // Covers the whole client area of `parent`; coordinates are the parent's twips.
    explicit Schematic(QWidget *parent, const QString &name = QStringLiteral("Schematic"));

    // The pen for what follows: colour, width in pixels, style.
    Schematic &pen(const QColor &colour, int widthPixels = 1, Qt::PenStyle style = Qt::SolidLine);
    // The fill for closed shapes that follow; an invalid colour means no fill.
    Schematic &fill(const QColor &colour);

    Schematic &line(int x1, int y1, int x2, int y2);
    Schematic &polyline(std::initializer_list<QPoint> points);
    Schematic &rect(int left, int top, int width, int height);
    Schematic &ellipse(int left, int top, int width, int height);
    Schematic &circle(int cx, int cy, int radius);
    // An arc of the ellipse in the rectangle, angles in degrees anticlockwise from three o'clock.
    Schematic &arc(int left, int top, int width, int height, double startDegrees, double spanDegrees);
    Schematic &text(int left, int top, const QString &text, double points = 8.25, bool bold = false);
    // A line with an arrowhead at each end, as on a dimension.
    Schematic &dimension(int x1, int y1, int x2, int y2);

    // Symbols between two points (or at one), drawn with the current pen.
    Schematic &resistor(QPoint a, QPoint b);  // zig-zag
    Schematic &capacitor(QPoint a, QPoint b); // two plates across the middle
    Schematic &coil(QPoint a, QPoint b, int turns = 4);
    Schematic &diode(QPoint a, QPoint b, bool zener = false); // anode a, cathode b
    Schematic &ground(QPoint at);
    Schematic &antenna(QPoint feed);
    // Base at `base`, collector up, emitter down (NPN arrow on the emitter).
    Schematic &transistor(QPoint base);
    Schematic &terminal(QPoint at); // small open circle
    Schematic &dot(QPoint at);      // a joint of wires, filled black; leaves no fill behind
    // A lead that crosses others without joining them hops over each with a
    // small half circle, so the crossing cannot be read as a joint (a joint
    // has its dot). Horizontal from x1 to x2 at y over the vertical leads at
    // the x of `over` (from left to right), or vertical from y1 to y2 at x over the horizontal
    // leads at the y of `over` (from top to bottom; the hop bulges to the right).
    Schematic &hoppingLead(int x1, int x2, int y, std::initializer_list<int> over);
    Schematic &hoppingLeadDown(int x, int y1, int y2, std::initializer_list<int> over);
    // A capacitor with the arrow of a variable one across it, lower left to upper right.
    Schematic &variableCapacitor(QPoint a, QPoint b);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    Schematic &add(std::function<void(QPainter &)> step);
    std::vector<std::function<void(QPainter &)>> m_steps;
    QPen m_pen;
    QBrush m_brush;
};
