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
    // Covers the whole client area of `parent` and follows its size, so it may
    // be made before or after the window is designed; coordinates are the
    // parent's twips.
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

    // Symbols between two points (or at one), drawn with the current pen; the
    // sizes, in twips, are what a drawing plans its room and labels by. A
    // symbol between two points keeps its body in the middle and fills the
    // rest with leads; a body longer than the span is cut to the span.
    // Zig-zag 720 long, 90 either side of the lead.
    Schematic &resistor(QPoint a, QPoint b);
    // Two plates 120 apart, each 400 across the lead.
    Schematic &capacitor(QPoint a, QPoint b);
    // An electrolytic: the capacitor with a "+" beside the plate towards `plus`.
    Schematic &electrolytic(QPoint plus, QPoint minus);
    // Half circles of 180 a turn, rising 90 to the left of the way from a to b.
    Schematic &coil(QPoint a, QPoint b, int turns = 4);
    // A triangle 240 long and 280 across, its bar at the cathode.
    Schematic &diode(QPoint a, QPoint b, bool zener = false); // anode a, cathode b
    // Three bars, 360 wide at `at` down to 80 wide 120 below it.
    Schematic &ground(QPoint at);
    // A mast 600 up from `feed` and a triangle 400 wide above it.
    Schematic &antenna(QPoint feed);
    // Base at `base`, collector up, emitter down (NPN arrow on the emitter);
    // a circle of radius 330 centred 180 right of the base, the collector
    // and emitter leads ending 300 right and 330 above and below it.
    Schematic &transistor(QPoint base);
    Schematic &terminal(QPoint at); // open circle of radius 45
    // A joint of wires, filled black; leaves no fill behind. Radius 35 for
    // leads; a joint of tubes drawn several pixels wide takes TubeDotRadius,
    // so that it shows beside them.
    static constexpr int TubeDotRadius = 75;
    Schematic &dot(QPoint at, int radius = 35);
    // A coaxial socket seen from the front, centred at `centre`: the shell, a
    // ring of CoaxShellRadius drawn 2 px wide, and the centre pin, a filled
    // circle of CoaxPinRadius. The signal's lead ends on the pin
    // (coaxPin(centre, from), crossing the ring), the ground's on the ring
    // (coaxShell): a lead drawn to the ring is on the shield.
    static constexpr int CoaxShellRadius = 180, CoaxPinRadius = 45;
    Schematic &coaxSocket(QPoint centre);
    // Where a lead arriving from `edge` ends on the pin or on the shell.
    static QPoint coaxPin(QPoint centre, Qt::Edge edge);
    static QPoint coaxShell(QPoint centre, Qt::Edge edge);
    // A lead that crosses others without joining them hops over each with a
    // small half circle, so the crossing cannot be read as a joint (a joint
    // has its dot). Horizontal from x1 to x2 at y over the vertical leads at
    // the x of `over` (from left to right), or vertical from y1 to y2 at x over the horizontal
    // leads at the y of `over` (from top to bottom; the hop bulges to the right).
    Schematic &hoppingLead(int x1, int x2, int y, std::initializer_list<int> over);
    Schematic &hoppingLeadDown(int x, int y1, int y2, std::initializer_list<int> over);
    // Two leads crossing in an X centred on `centre`, `half` either way,
    // without joining: the one from upper left to lower right runs through,
    // the other hops it with the same half circle, on its upper left.
    Schematic &hoppingCross(QPoint centre, int half);
    // A capacitor with the arrow of a variable one across it, lower left to upper right.
    Schematic &variableCapacitor(QPoint a, QPoint b);

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

  private:
    Schematic &add(std::function<void(QPainter &)> step);
    std::vector<std::function<void(QPainter &)>> m_steps;
    QPen m_pen;
    QBrush m_brush;
};
