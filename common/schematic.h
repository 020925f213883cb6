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
//
// Beside what it paints, a drawing records what it says electrically (its
// circuit(), read by the tests' electrical-rules check): the leads, the parts
// with their terminals and the ink of their bodies, the dots and the hops. A
// line or polyline drawn with a solid pen is a lead; every symbol below is a
// part; a rect, an ellipse, a circle or an arc is an outline (a box, a tube,
// the envelope of a valve), neither a lead nor a part, unless drawn while a
// ShapesConduct lives; text and dimensions are nothing electrical, and so is
// a dotted or dashed line.
// What is drawn inside a Sketch (below) is outline too, a picture a lead may
// rest on. A part drawn by hand (a box, a hatched coil, a winding of
// circles) declares its terminals with part(), where its leads end: a lead
// ending on an outline elsewhere is a fault of the drawing, and so is one
// running along an outline's edge. A conductor painted as a shape (a tube
// drawn as a filled rect) declares its run with conductor(); an end left
// open on purpose declares it with openEnd() and the reason.
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

// The electrical content of a drawing, in the twips of its window.
struct Circuit {
    enum class Kind {
        Resistor,
        Capacitor,
        Coil,
        Winding,
        Diode,
        Transistor,
        Valve,
        Fet,
        Ground,
        Antenna,
        Terminal,
        CoaxSocket,
        Loudspeaker,
        Regulator, // a regulator or another integrated circuit, drawn as a box
        Balun,
        CoaxSection, // a length of coaxial cable seen from the side
        Other        // stays last: the check's names are counted to it
    };
    // Where a part is joined: within `radius` of the segment from `a` to `b`
    // (a point where b == a), or on a ring of `radius` round `a`. Where the
    // segment is a lead the symbol draws itself (`lead`, from its outer end
    // `a` to its body), a lead ending inside it makes a T.
    struct Terminal {
        QString name;
        QPoint a, b;
        int radius = 0;
        bool ring = false;
        bool lead = false;
    };
    // The stroke of something not electrical: the body of a part drawn by
    // hand (a box, the envelope of a valve), where leads end on its declared
    // terminals, or the outline of a sketch (`sketch`), which a lead may rest
    // on freely; in a Part's body, a stroke of its symbol.
    struct Outline {
        std::vector<QPoint> points;
        int halfWidth = 0;
        bool sketch = false;
    };
    // `body` is the ink of a symbol's own shape, each stroke a path (a
    // diode's triangle and bar, a resistor's zig-zag, a coil's turns, a
    // terminal's ring), without the leads it draws to its ends; a part drawn
    // by hand and declared with part() has none recorded: its body is the
    // outline its terminals lie on.
    struct Part {
        Kind kind;
        QString name;
        std::vector<Terminal> terminals;
        std::vector<Outline> body;
    };
    // A conductor through its points; `hops` are where it passes over
    // crossing leads without joining them; `halfWidth` is half its pen's.
    struct Lead {
        std::vector<QPoint> points;
        std::vector<QPoint> hops;
        int halfWidth = 0;
    };
    struct Dot {
        QPoint at;
        int radius;
    };
    struct OpenEnd {
        QPoint at;
        QString reason;
    };
    std::vector<Lead> leads;
    std::vector<Part> parts;
    std::vector<Outline> outlines;
    std::vector<Dot> dots;
    std::vector<OpenEnd> openEnds;
};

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
    // An open circle of TerminalRadius; a lead to it stops at the ring.
    static constexpr int TerminalRadius = 45;
    Schematic &terminal(QPoint at);
    // A joint of wires, filled black; the fill set before it holds again
    // after it. Radius 35 for leads; a joint of tubes drawn several pixels
    // wide takes TubeDotRadius, so that it shows beside them. Painted on the
    // middle of the pixels the leads through it are laid on, whatever the
    // screen's scale.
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

    // What the drawing says electrically, as recorded so far.
    const Circuit &circuit() const { return m_circuit; }
    // The two guards below act while they live, as named variables for the
    // strokes that follow (`Schematic::Sketch sketch(*drawing);`). A
    // temporary, `Schematic::Sketch{*drawing};`, would end before the next
    // stroke and leave the strokes it was meant for as leads: their
    // constructors are [[nodiscard]], and the build makes the warning an error.
    //
    // While a Sketch lives, what its drawing paints is outline, never a lead:
    // the non-conducting strokes of a sketch, the arrows of a hand-drawn
    // dimension, the electrodes inside a valve's envelope.
    class Sketch {
      public:
        [[nodiscard]] explicit Sketch(Schematic &drawing) : m_drawing(drawing) { ++m_drawing.m_sketching; }
        ~Sketch() { --m_drawing.m_sketching; }
        Sketch(const Sketch &) = delete;
        Sketch &operator=(const Sketch &) = delete;

      private:
        Schematic &m_drawing;
    };
    // While a ShapesConduct lives, a rect, an ellipse, a circle or an arc
    // drawn with a solid pen is a lead along its stroke: the ring of a
    // capacity hat, a loop drawn as a circle.
    class ShapesConduct {
      public:
        [[nodiscard]] explicit ShapesConduct(Schematic &drawing) : m_drawing(drawing) {
            ++m_drawing.m_shapesConduct;
        }
        ~ShapesConduct() { --m_drawing.m_shapesConduct; }
        ShapesConduct(const ShapesConduct &) = delete;
        ShapesConduct &operator=(const ShapesConduct &) = delete;

      private:
        Schematic &m_drawing;
    };
    // A part drawn by hand (a valve of circles and lines, a winding, a box):
    // its kind and where each terminal is joined, each a point a lead ends on
    // (on the part's outline, or inside it where an electrode is drawn).
    // A terminal named "base..." or "gate...", or one whose name holds "grid"
    // (a screen or suppressor grid too), is checked for a DC path; one named
    // "tap..." is a tap the winding runs on through, a joint of three with
    // the lead that leaves it.
    // Paints nothing.
    Schematic &part(Circuit::Kind kind, const QString &name,
                    const std::vector<std::pair<QString, QPoint>> &terminals);
    // A conductor the drawing paints as something else (a tube as a filled
    // rect): a lead from point to point along its axis, `width` twips across
    // (0: the pen's width). Paints nothing.
    Schematic &conductor(std::initializer_list<QPoint> points, int width = 0);
    // A lead's end left open on purpose (the open stub of a balun, the tip of
    // an aerial), with the reason the check prints.
    Schematic &openEnd(QPoint at, const QString &reason);

  protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

  private:
    Schematic &add(std::function<void(QPainter &)> step);
    // Records beside the paint steps; quiet while a symbol draws its own strokes.
    bool recording() const { return m_quiet == 0; }
    bool conducting() const;
    int halfWidth() const;
    void recordStroke(std::vector<QPoint> points);
    void recordOutline(std::vector<QPoint> points);
    // A symbol's part, with its terminals and the strokes of its body.
    void recordPart(Circuit::Kind kind, std::vector<Circuit::Terminal> terminals,
                    std::vector<Circuit::Outline> body);
    // Strokes of the current pen, as a body records them.
    Circuit::Outline inked(std::vector<QPoint> points) const;
    std::vector<Circuit::Outline> inkOf(const std::vector<QPolygonF> &strokes) const;
    // The straight runs of the leads stroked, each with its pen's width in
    // pixels: a dot is centred on the band of pixels of those through it.
    struct Straight {
        QPoint a, b;
        int penPixels;
    };
    void noteStraights(const std::vector<QPoint> &points);
    QPointF dotCentre(const QPainter &p, QPoint at) const;
    std::vector<Straight> m_straights;
    std::vector<std::function<void(QPainter &)>> m_steps;
    Circuit m_circuit;
    int m_sketching = 0, m_quiet = 0, m_shapesConduct = 0;
    double m_penScale = 1; // the screen's scale of the drawing, set at each paint
    QPen m_pen;
    QBrush m_brush;
};
