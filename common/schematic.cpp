#include "common/schematic.h"

#include "common/controls.h"
#include "common/forms.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

Schematic::Schematic(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();
    m_pen = QPen(Qt::black);
    m_pen.setCosmetic(true);
}

// A window that scrolls moves its drawing onto the page it scrolls: the
// drawing then follows the page.
bool Schematic::event(QEvent *event) {
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

bool Schematic::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

Schematic &Schematic::add(std::function<void(QPainter &)> step) {
    m_steps.push_back([this, pen = m_pen, brush = m_brush, step = std::move(step)](QPainter &p) {
        if (m_penScale == 1) {
            p.setPen(pen);
        } else {
            // Whole device pixels, so that a straight lead is as wide as the
            // diagonals and curves that meet it.
            QPen scaled = pen;
            scaled.setWidthF(std::max(1.0, std::round(std::max(1.0, pen.widthF()) * m_penScale)));
            p.setPen(scaled);
        }
        p.setBrush(brush);
        step(p);
    });
    return *this;
}

// A lead is drawn solid and seen; a dotted or dashed line is an extension
// or an axis, a transparent pen paints a fill alone.
bool Schematic::conducting() const {
    return m_sketching == 0 && m_pen.style() == Qt::SolidLine && m_pen.color().alpha() != 0;
}

int Schematic::halfWidth() const {
    return int(std::lround(std::max(1.0, m_pen.widthF()) * TwipsPerPixel / 2));
}

void Schematic::recordStroke(std::vector<QPoint> points) {
    // A line of no length paints a point at most: no lead.
    if (!recording() ||
        std::all_of(points.begin(), points.end(), [&](QPoint p) { return p == points.front(); }))
        return;
    if (conducting()) {
        noteStraights(points);
        m_circuit.leads.push_back({std::move(points), {}, halfWidth()});
    } else {
        recordOutline(std::move(points));
    }
}

void Schematic::noteStraights(const std::vector<QPoint> &points) {
    const int penPixels = std::max(1, int(std::lround(m_pen.widthF())));
    for (size_t i = 0; i + 1 < points.size(); ++i)
        if ((points[i].x() == points[i + 1].x()) != (points[i].y() == points[i + 1].y()))
            m_straights.push_back({points[i], points[i + 1], penPixels});
}

// A dotted or dashed stroke (an extension line, an axis) is not even an
// outline: nothing is joined to it.
void Schematic::recordOutline(std::vector<QPoint> points) {
    if (!recording() || points.empty() || m_pen.style() != Qt::SolidLine || m_pen.color().alpha() == 0)
        return;
    if (m_shapesConduct > 0 && m_sketching == 0 && points.size() > 1) {
        m_circuit.leads.push_back({std::move(points), {}, halfWidth()});
        return;
    }
    m_circuit.outlines.push_back({std::move(points), halfWidth(), m_sketching > 0});
}

void Schematic::recordPart(Circuit::Kind kind, std::vector<Circuit::Terminal> terminals,
                           std::vector<Circuit::Outline> body) {
    if (!recording()) return;
    m_circuit.parts.push_back({kind, QString(), std::move(terminals), std::move(body)});
}

Circuit::Outline Schematic::inked(std::vector<QPoint> points) const {
    return {std::move(points), halfWidth(), false};
}

Schematic &Schematic::part(Circuit::Kind kind, const QString &name,
                           const std::vector<std::pair<QString, QPoint>> &terminals) {
    Circuit::Part part{kind, name, {}, {}};
    for (const auto &[terminal, at] : terminals)
        part.terminals.push_back({terminal, at, at});
    m_circuit.parts.push_back(std::move(part));
    return *this;
}

Schematic &Schematic::conductor(std::initializer_list<QPoint> points, int width) {
    m_circuit.leads.push_back({std::vector<QPoint>(points), {}, width > 0 ? width / 2 : halfWidth()});
    return *this;
}

Schematic &Schematic::openEnd(QPoint at, const QString &reason) {
    m_circuit.openEnds.push_back({at, reason});
    return *this;
}

Schematic &Schematic::pen(const QColor &colour, int widthPixels, Qt::PenStyle style) {
    m_pen = QPen(colour, widthPixels, style);
    m_pen.setCosmetic(true);
    return *this;
}

Schematic &Schematic::fill(const QColor &colour) {
    m_brush = colour.isValid() ? QBrush(colour) : QBrush();
    return *this;
}

namespace {
// Straight leads lie on the pixel grid of the device painted on, whatever the
// screen's scale: a lead of an n-pixel pen inks n whole rows (or columns),
// not n + 1 half-inked ones, and every straight stroke of the same width
// that runs along, meets or ends on it (another lead, a symbol's own lead,
// the edge of a box) is laid on the same band. Diagonals stay antialiased,
// their ends moved onto the same grid; curves stay antialiased where they
// are, and a lead's band always overlaps its exact line, so they still meet
// it. Dots and hops, antialiased too, are centred on the band.

// The pen's width in whole device pixels, at least one.
int inkPixels(const QPainter &p) {
    return std::max(1, int(std::lround(p.pen().widthF())));
}

// The centre of the band of `width` whole pixels for a line at the device
// coordinate `c`. An odd width is centred on the pixel that holds c, as the
// twips of a window round to its pixels (px()); an even width on the pixel
// edge nearest to c, so that its band holds the odd one's. Coordinates a
// hair either side of a whole pixel take the same band.
double gridCoordinate(double c, int width) {
    const double toNearest = width % 2 ? 1.0 : 0.5;
    return std::floor(c - width / 2.0 + toNearest + 1e-6) + width / 2.0;
}

QPointF onGrid(QPointF c, int width) {
    return {gridCoordinate(c.x(), width), gridCoordinate(c.y(), width)};
}

// `at`, in the painter's coordinates, moved onto the grid of its pen: where
// a diagonal starts or ends on a lead, it meets the lead's band in the middle.
QPointF gridPoint(const QPainter &p, QPointF at) {
    const QTransform &device = p.deviceTransform();
    return device.inverted().map(onGrid(device.map(at), inkPixels(p)));
}

bool sameCoordinate(double a, double b) {
    return std::abs(a - b) < 1e-3;
}

// Fills `area`, in device pixels, with `brush`.
void fillDevicePixels(QPainter &p, const QRectF &area, const QBrush &brush) {
    p.save();
    p.resetTransform();
    // The area is whole pixels already: filled as such, without the
    // antialiasing rasteriser.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(p.deviceTransform().inverted().mapRect(area), brush);
    p.restore();
}

bool straightOnDevice(const QPainter &p, QPointF a, QPointF b) {
    const QPointF da = p.deviceTransform().map(a), db = p.deviceTransform().map(b);
    return sameCoordinate(da.x(), db.x()) != sameCoordinate(da.y(), db.y());
}

// A line from a to b. One that runs straight across or down the device is
// laid on the grid: drawn solid, it is filled as whole pixels, its square
// caps included; dotted or dashed, it is stroked between its ends on the
// grid. Any other is stroked between its ends on the grid, antialiased. A
// line of no length paints nothing: its square cap alone would stand as a
// stray pixel beside whatever it was meant to reach.
void strokeBetween(QPainter &p, QPointF a, QPointF b) {
    if (a == b) return;
    if (!straightOnDevice(p, a, b)) {
        p.drawLine(gridPoint(p, a), gridPoint(p, b));
        return;
    }
    const QTransform &device = p.deviceTransform();
    const int width = inkPixels(p);
    const QPointF ga = onGrid(device.map(a), width), gb = onGrid(device.map(b), width);
    if (p.pen().style() != Qt::SolidLine) {
        const QTransform back = device.inverted();
        p.drawLine(back.map(ga), back.map(gb));
        return;
    }
    const double along = p.pen().capStyle() == Qt::FlatCap ? 0 : width / 2.0, across = width / 2.0;
    const bool horizontal = sameCoordinate(ga.y(), gb.y());
    const QPointF reach = horizontal ? QPointF(along, across) : QPointF(across, along);
    fillDevicePixels(p,
                     QRectF(QPointF(std::min(ga.x(), gb.x()), std::min(ga.y(), gb.y())) - reach,
                            QPointF(std::max(ga.x(), gb.x()), std::max(ga.y(), gb.y())) + reach),
                     p.pen().brush());
}

void strokeLine(QPainter &p, double x1, double y1, double x2, double y2) {
    strokeBetween(p, QPointF(x1, y1), QPointF(x2, y2));
}

// A stretch of diagonals, antialiased. Where an end meets a straight run,
// whose square cap fills the corner, it ends flat: its own square cap would
// stand out beyond the corner (the back corners of a diode's triangle).
// Elsewhere it keeps the pen's square end.
void strokeDiagonals(QPainter &p, QPolygonF run, bool startsOnStraight, bool endsOnStraight) {
    const QPen pen = p.pen();
    if ((!startsOnStraight && !endsOnStraight) || pen.capStyle() != Qt::SquareCap) {
        p.drawPolyline(run);
        return;
    }
    // A square end is the flat one moved on by half the pen's width.
    const QTransform &device = p.deviceTransform();
    const auto squareEnd = [&](QPointF end, QPointF before) {
        const QPointF e = device.map(end), way = e - device.map(before);
        const double length = std::hypot(way.x(), way.y());
        return length == 0 ? end : device.inverted().map(e + way / length * (pen.widthF() / 2));
    };
    if (!startsOnStraight) run.first() = squareEnd(run[0], run[1]);
    if (!endsOnStraight) run.last() = squareEnd(run.last(), run[run.size() - 2]);
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    p.setPen(flat);
    p.drawPolyline(run);
    p.setPen(pen);
}

// A polyline: its straight runs as strokeBetween lays them, each stretch of
// diagonals stroked in one piece, joined as the pen joins them. A point
// repeated is one point: a segment of no length paints nothing.
void strokePolyline(QPainter &p, const QPolygonF &drawn) {
    QPolygonF points;
    for (const QPointF &point : drawn)
        if (points.isEmpty() || point != points.last()) points << point;
    const int segments = int(points.size()) - 1;
    const bool closed = segments > 1 && points.first() == points.last();
    // Whether segment `k` runs straight; a closed polyline's segments go round.
    const auto straight = [&](int k) {
        if (closed) k = (k + segments) % segments;
        return k >= 0 && k < segments && straightOnDevice(p, points[k], points[k + 1]);
    };
    for (int i = 0; i < segments;) {
        if (straight(i) || p.pen().style() != Qt::SolidLine) {
            strokeBetween(p, points[i], points[i + 1]);
            ++i;
            continue;
        }
        const int first = i;
        QPolygonF run;
        run << gridPoint(p, points[i]);
        for (; i < segments && !straight(i); ++i)
            run << gridPoint(p, points[i + 1]);
        strokeDiagonals(p, run, straight(first - 1), straight(i));
    }
}

// A box: its fill out to the middle of its edges, the edges as four leads.
void strokeRect(QPainter &p, const QRectF &r) {
    const bool edged = p.pen().style() != Qt::NoPen && p.pen().color().alpha() != 0;
    if (p.brush().style() != Qt::NoBrush) {
        const QRectF onDevice = p.deviceTransform().mapRect(r);
        const int width = inkPixels(p);
        // Without an edge the fill ends on whole pixels.
        const auto edge = [&](double c) { return edged ? gridCoordinate(c, width) : std::round(c); };
        fillDevicePixels(p,
                         QRectF(QPointF(edge(onDevice.left()), edge(onDevice.top())),
                                QPointF(edge(onDevice.right()), edge(onDevice.bottom()))),
                         p.brush());
    }
    if (edged)
        strokePolyline(p, QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft()
                                      << r.topLeft());
}
} // namespace

Schematic &Schematic::line(int x1, int y1, int x2, int y2) {
    recordStroke({QPoint(x1, y1), QPoint(x2, y2)});
    return add([=](QPainter &p) { strokeLine(p, x1, y1, x2, y2); });
}

Schematic &Schematic::polyline(std::initializer_list<QPoint> points) {
    QPolygon poly(points.size());
    int i = 0;
    for (const QPoint &pt : points)
        poly[i++] = pt;
    recordStroke(std::vector<QPoint>(points));
    return add([poly](QPainter &p) { strokePolyline(p, QPolygonF(poly)); });
}

Schematic &Schematic::rect(int left, int top, int width, int height) {
    const int right = left + width, bottom = top + height;
    const std::vector<QPoint> edges{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    // A box that conducts (a loop drawn as a rectangle) is four straight leads.
    if (recording() && m_shapesConduct > 0 && conducting()) noteStraights(edges);
    recordOutline(edges);
    return add([=](QPainter &p) { strokeRect(p, QRectF(left, top, width, height)); });
}

namespace {
// Points along an ellipse's arc, close enough for a lead ending on it to be found.
std::vector<QPoint> alongEllipse(int left, int top, int width, int height, double start, double span) {
    std::vector<QPoint> points;
    const double cx = left + width / 2.0, cy = top + height / 2.0;
    const int steps = std::max(4, int(std::ceil(std::abs(span) / 5)));
    for (int i = 0; i <= steps; ++i) {
        const double a = (start + span * i / steps) * M_PI / 180;
        points.emplace_back(int(std::lround(cx + width / 2.0 * std::cos(a))),
                            int(std::lround(cy - height / 2.0 * std::sin(a))));
    }
    return points;
}
} // namespace

Schematic &Schematic::ellipse(int left, int top, int width, int height) {
    recordOutline(alongEllipse(left, top, width, height, 0, 360));
    return add([=](QPainter &p) { p.drawEllipse(left, top, width, height); });
}

Schematic &Schematic::circle(int cx, int cy, int radius) {
    return ellipse(cx - radius, cy - radius, 2 * radius, 2 * radius);
}

Schematic &Schematic::arc(int left, int top, int width, int height, double startDegrees, double spanDegrees) {
    recordOutline(alongEllipse(left, top, width, height, startDegrees, spanDegrees));
    return add([=](QPainter &p) {
        p.drawArc(left, top, width, height, qRound(startDegrees * 16), qRound(spanDegrees * 16));
    });
}

Schematic &Schematic::text(int left, int top, const QString &str, double points, bool bold) {
    return add([=](QPainter &p) {
        QFont f = p.font();
        f.setPointSizeF(points);
        f.setBold(bold);
        p.save();
        // Text is laid out in pixels so that it keeps its point size.
        p.resetTransform();
        p.setFont(f);
        p.drawText(QPoint(px(left), px(top) + QFontMetrics(f).ascent()), str);
        p.restore();
    });
}

namespace {
// The two strokes of an arrowhead at `tip`, pointing away from `from`.
std::vector<QPolygonF> arrowHeadAt(QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len == 0) return {};
    const QPointF u = d / len, n(-u.y(), u.x());
    const double size = 90; // twips
    return {QPolygonF{tip, tip - u * size + n * size * 0.5}, QPolygonF{tip, tip - u * size - n * size * 0.5}};
}

void arrowHead(QPainter &p, QPointF tip, QPointF from) {
    for (const QPolygonF &stroke : arrowHeadAt(tip, from))
        strokeBetween(p, stroke[0], stroke[1]);
}
} // namespace

Schematic &Schematic::dimension(int x1, int y1, int x2, int y2) {
    return add([=](QPainter &p) {
        strokeLine(p, x1, y1, x2, y2);
        arrowHead(p, QPointF(x1, y1), QPointF(x2, y2));
        arrowHead(p, QPointF(x2, y2), QPointF(x1, y1));
    });
}

namespace {
// Draws `shape` (in a frame where the symbol runs along +x from 0 to length)
// between a and b, with leads filling what the symbol leaves.
void along(QPainter &p, QPoint a, QPoint b, double bodyLength,
           const std::function<void(QPainter &, double)> &body) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    const double bodyLen = std::min(bodyLength, length);
    const double lead = (length - bodyLen) / 2;
    p.save();
    p.translate(a);
    p.rotate(std::atan2(dy, dx) * 180 / M_PI);
    strokeLine(p, 0, 0, lead, 0);
    strokeLine(p, lead + bodyLen, 0, length, 0);
    p.translate(lead, 0);
    body(p, bodyLen);
    p.restore();
}
} // namespace

namespace {
using Strokes = std::vector<QPolygonF>;

// A symbol's body between a and b as along() lays it out, its strokes given
// in the body's own frame (along +x from 0 to its length), in the window's
// twips; nothing where a and b are one point.
std::vector<Circuit::Outline> bodyBetween(QPoint a, QPoint b, double bodyLength,
                                          const std::function<Strokes(double)> &body, int halfWidth) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    if (length == 0) return {};
    const double bodyLen = std::min(bodyLength, length);
    QTransform frame;
    frame.translate(a.x(), a.y());
    frame.rotate(std::atan2(dy, dx) * 180 / M_PI);
    frame.translate((length - bodyLen) / 2, 0);
    std::vector<Circuit::Outline> out;
    for (const QPolygonF &stroke : body(bodyLen)) {
        Circuit::Outline o{{}, halfWidth, false};
        for (const QPointF &point : frame.map(stroke))
            o.points.push_back(point.toPoint());
        out.push_back(std::move(o));
    }
    return out;
}

// Strokes each of one straight line or a polyline, as the symbols paint them.
void strokeAll(QPainter &p, const Strokes &strokes) {
    for (const QPolygonF &stroke : strokes)
        if (stroke.size() == 2)
            strokeBetween(p, stroke[0], stroke[1]);
        else
            strokePolyline(p, stroke);
}

Strokes zigZag(double len) {
    const int zigs = 6;
    QPolygonF poly;
    poly << QPointF(0, 0);
    for (int i = 0; i < zigs; ++i)
        poly << QPointF(len * (i + 0.5) / zigs, (i % 2 ? 90 : -90));
    poly << QPointF(len, 0);
    return {poly};
}

Strokes plates(double len) {
    return {QPolygonF{{0, -200}, {0, 200}}, QPolygonF{{len, -200}, {len, 200}}};
}

// The turns, as points along each half circle (painted as arcs).
Strokes turnsOf(double len, int turns) {
    Strokes out;
    const double w = len / turns;
    for (int i = 0; i < turns; ++i) {
        QPolygonF turn;
        for (int step = 0; step <= 12; ++step) {
            const double angle = M_PI * step / 12;
            turn << QPointF(i * w + w / 2 + w / 2 * std::cos(angle), -w / 2 * std::sin(angle));
        }
        out.push_back(turn);
    }
    return out;
}

Strokes diodeShape(double len, bool zener) {
    Strokes out{QPolygonF{{0, -140}, {0, 140}, {len, 0}, {0, -140}}, QPolygonF{{len, -140}, {len, 140}}};
    if (zener) {
        out.push_back(QPolygonF{{len, -140}, {len - 60, -180}});
        out.push_back(QPolygonF{{len, 140}, {len + 60, 180}});
    }
    return out;
}

std::vector<QPoint> toPoints(const QPolygonF &stroke) {
    std::vector<QPoint> out;
    for (const QPointF &point : stroke)
        out.push_back(point.toPoint());
    return out;
}

// The two ends of a symbol between a and b, each with the lead it draws
// from its end to its body (as along() lays them out).
std::vector<Circuit::Terminal> twoEnds(QPoint a, QPoint b, double bodyLength,
                                       const QString &nameA = QStringLiteral("a"),
                                       const QString &nameB = QStringLiteral("b")) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    const double lead = length == 0 ? 0 : (length - std::min(bodyLength, length)) / 2 / length;
    const QPoint inA(int(std::lround(a.x() + dx * lead)), int(std::lround(a.y() + dy * lead)));
    const QPoint inB(int(std::lround(b.x() - dx * lead)), int(std::lround(b.y() - dy * lead)));
    return {{nameA, a, inA, 0, false, true}, {nameB, b, inB, 0, false, true}};
}
} // namespace

Schematic &Schematic::resistor(QPoint a, QPoint b) {
    recordPart(Circuit::Kind::Resistor, twoEnds(a, b, 720), bodyBetween(a, b, 720, zigZag, halfWidth()));
    return add([=](QPainter &p) {
        along(p, a, b, 720, [](QPainter &p, double len) { strokeAll(p, zigZag(len)); });
    });
}

Schematic &Schematic::capacitor(QPoint a, QPoint b) {
    recordPart(Circuit::Kind::Capacitor, twoEnds(a, b, 120), bodyBetween(a, b, 120, plates, halfWidth()));
    return add([=](QPainter &p) {
        along(p, a, b, 120, [](QPainter &p, double len) { strokeAll(p, plates(len)); });
    });
}

Schematic &Schematic::electrolytic(QPoint plus, QPoint minus) {
    capacitor(plus, minus);
    // The "+" stands off the plus plate's outer end, on the side of `plus`.
    const double dx = minus.x() - plus.x(), dy = minus.y() - plus.y();
    const double length = std::hypot(dx, dy);
    if (length == 0) return *this;
    const QPointF u(dx / length, dy / length), n(-u.y(), u.x());
    const QPointF mid = (QPointF(plus) + QPointF(minus)) / 2;
    const QPointF c = mid - u * 200 - n * 260;
    const Strokes sign{QPolygonF{c - QPointF(60, 0), c + QPointF(60, 0)},
                       QPolygonF{c - QPointF(0, 60), c + QPointF(0, 60)}};
    // The sign is the capacitor's ink too.
    if (recording())
        for (Circuit::Outline &stroke : inkOf(sign))
            m_circuit.parts.back().body.push_back(std::move(stroke));
    return add([=](QPainter &p) { strokeAll(p, sign); });
}

Schematic &Schematic::coil(QPoint a, QPoint b, int turns) {
    recordPart(Circuit::Kind::Coil, twoEnds(a, b, 180.0 * turns),
               bodyBetween(
                   a, b, 180.0 * turns, [turns](double len) { return turnsOf(len, turns); }, halfWidth()));
    return add([=](QPainter &p) {
        along(p, a, b, 180.0 * turns, [turns](QPainter &p, double len) {
            const double w = len / turns;
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < turns; ++i)
                p.drawArc(QRectF(i * w, -w / 2, w, w), 0, 180 * 16);
        });
    });
}

Schematic &Schematic::diode(QPoint a, QPoint b, bool zener) {
    recordPart(Circuit::Kind::Diode, twoEnds(a, b, 240, QStringLiteral("anode"), QStringLiteral("cathode")),
               bodyBetween(
                   a, b, 240, [zener](double len) { return diodeShape(len, zener); }, halfWidth()));
    return add([=](QPainter &p) {
        along(p, a, b, 240, [zener](QPainter &p, double len) {
            p.setBrush(Qt::NoBrush);
            strokeAll(p, diodeShape(len, zener));
        });
    });
}

namespace {
// The strokes of a symbol drawn at one point, in the window's twips.
Strokes groundBars(QPoint at) {
    return {QPolygonF{at + QPointF(-180, 0), at + QPointF(180, 0)},
            QPolygonF{at + QPointF(-110, 60), at + QPointF(110, 60)},
            QPolygonF{at + QPointF(-40, 120), at + QPointF(40, 120)}};
}

Strokes mastAndTop(QPoint feed) {
    const QPointF top = feed - QPointF(0, 600), left = feed + QPointF(-200, -900),
                  right = feed + QPointF(200, -900);
    return {QPolygonF{feed, top}, QPolygonF{top, left}, QPolygonF{top, right}, QPolygonF{left, right}};
}
} // namespace

std::vector<Circuit::Outline> Schematic::inkOf(const std::vector<QPolygonF> &strokes) const {
    std::vector<Circuit::Outline> out;
    for (const QPolygonF &stroke : strokes)
        out.push_back(inked(toPoints(stroke)));
    return out;
}

Schematic &Schematic::ground(QPoint at) {
    // A lead may come down anywhere on the top bar.
    recordPart(Circuit::Kind::Ground, {{QStringLiteral("earth"), at - QPoint(180, 0), at + QPoint(180, 0)}},
               inkOf(groundBars(at)));
    return add([=](QPainter &p) { strokeAll(p, groundBars(at)); });
}

Schematic &Schematic::antenna(QPoint feed) {
    recordPart(Circuit::Kind::Antenna, {{QStringLiteral("feed"), feed, feed}}, inkOf(mastAndTop(feed)));
    return add([=](QPainter &p) { strokeAll(p, mastAndTop(feed)); });
}

namespace {
// A transistor's strokes but its circle, the lead to its base first.
Strokes transistorStrokes(QPoint base) {
    const QPointF b = base;
    Strokes out{QPolygonF{b + QPointF(-150, 0), b + QPointF(60, 0)},
                QPolygonF{b + QPointF(60, -200), b + QPointF(60, 200)},
                QPolygonF{b + QPointF(60, -100), b + QPointF(300, -330)},
                QPolygonF{b + QPointF(60, 100), b + QPointF(300, 330)}};
    for (const QPolygonF &stroke : arrowHeadAt(b + QPointF(300, 330), b + QPointF(60, 100)))
        out.push_back(stroke);
    return out;
}
} // namespace

Schematic &Schematic::transistor(QPoint base) {
    // The base lead the symbol draws runs 150 out to the left: a lead joins it anywhere there.
    const QPoint centre = base + QPoint(180, 0);
    std::vector<Circuit::Outline> body = inkOf(transistorStrokes(base));
    body.erase(body.begin()); // the lead to the base
    body.push_back(inked(alongEllipse(centre.x() - 330, centre.y() - 330, 660, 660, 0, 360)));
    recordPart(Circuit::Kind::Transistor,
               {{QStringLiteral("base"), base - QPoint(150, 0), base, 0, false, true},
                {QStringLiteral("collector"), base + QPoint(300, -330), base + QPoint(300, -330)},
                {QStringLiteral("emitter"), base + QPoint(300, 330), base + QPoint(300, 330)}},
               std::move(body));
    return add([=](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 330, 330);
        strokeAll(p, transistorStrokes(base));
    });
}

Schematic &Schematic::terminal(QPoint at) {
    recordPart(Circuit::Kind::Terminal, {{QStringLiteral("terminal"), at, at, TerminalRadius}},
               {inked(alongEllipse(at.x() - TerminalRadius, at.y() - TerminalRadius, 2 * TerminalRadius,
                                   2 * TerminalRadius, 0, 360))});
    return add([=](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, TerminalRadius, TerminalRadius);
    });
}

// Where a dot at `at` is painted: on the middle of the band of pixels of the
// widest lead through it each way, as a hop is on its lead's, so that it
// stands out as far on either side of the leads; where no lead runs through
// it one way (only a symbol's own lead), on the band of its own pen.
QPointF Schematic::dotCentre(const QPainter &p, QPoint at) const {
    int across = 0, down = 0; // the device widths of the leads through `at`
    const auto inSpan = [](int c, int from, int to) {
        return std::min(from, to) <= c && c <= std::max(from, to);
    };
    for (const Straight &s : m_straights) {
        const int width = std::max(1, int(std::lround(s.penPixels * m_penScale)));
        if (s.a.y() == at.y() && s.b.y() == at.y() && inSpan(at.x(), s.a.x(), s.b.x()))
            across = std::max(across, width);
        else if (s.a.x() == at.x() && s.b.x() == at.x() && inSpan(at.y(), s.a.y(), s.b.y()))
            down = std::max(down, width);
    }
    const QTransform &device = p.deviceTransform();
    const QPointF c = device.map(QPointF(at));
    const int own = inkPixels(p);
    return device.inverted().map(QPointF(gridCoordinate(c.x(), down > 0 ? down : own),
                                         gridCoordinate(c.y(), across > 0 ? across : own)));
}

Schematic &Schematic::dot(QPoint at, int radius) {
    if (recording()) m_circuit.dots.push_back({at, radius});
    const QBrush before = m_brush;
    fill(Colours::black);
    add([this, at, radius](QPainter &p) { p.drawEllipse(dotCentre(p, at), radius, radius); });
    m_brush = before;
    return *this;
}

Schematic &Schematic::coaxSocket(QPoint centre) {
    // The pin is joined anywhere on it, the shell anywhere on its ring.
    const auto ring = [&](int radius) {
        return alongEllipse(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius, 0, 360);
    };
    // Shell and pin are drawn with a 2-pixel pen; the fill set before holds after.
    const QPen before = m_pen;
    const QBrush fillBefore = m_brush;
    pen(before.color(), 2);
    recordPart(Circuit::Kind::CoaxSocket,
               {{QStringLiteral("pin"), centre, centre, CoaxPinRadius},
                {QStringLiteral("shell"), centre, centre, CoaxShellRadius, true}},
               {inked(ring(CoaxShellRadius)), inked(ring(CoaxPinRadius))});
    ++m_quiet;
    circle(centre.x(), centre.y(), CoaxShellRadius);
    fill(before.color()).circle(centre.x(), centre.y(), CoaxPinRadius);
    m_pen = before;
    m_brush = fillBefore;
    --m_quiet;
    return *this;
}

namespace {
QPoint onRing(QPoint centre, Qt::Edge edge, int radius) {
    switch (edge) {
    case Qt::TopEdge:
        return centre - QPoint(0, radius);
    case Qt::BottomEdge:
        return centre + QPoint(0, radius);
    case Qt::LeftEdge:
        return centre - QPoint(radius, 0);
    case Qt::RightEdge:
        break;
    }
    return centre + QPoint(radius, 0);
}
} // namespace

QPoint Schematic::coaxPin(QPoint centre, Qt::Edge edge) {
    return onRing(centre, edge, CoaxPinRadius);
}

QPoint Schematic::coaxShell(QPoint centre, Qt::Edge edge) {
    return onRing(centre, edge, CoaxShellRadius);
}

namespace {
constexpr int HopRadius = 75;
// A hop's half circle, centred on the crossing as the grid lays the lead
// through it, so that both its ends rest on the lead's band.
void drawHop(QPainter &p, QPoint crossing, int startDegrees, int spanDegrees) {
    const QPointF centre = gridPoint(p, crossing);
    p.drawArc(QRectF(centre - QPointF(HopRadius, HopRadius), QSizeF(2 * HopRadius, 2 * HopRadius)),
              startDegrees * 16, spanDegrees * 16);
}
} // namespace

Schematic &Schematic::hoppingLead(int x1, int x2, int y, std::initializer_list<int> over) {
    if (x1 > x2) std::swap(x1, x2);
    if (recording()) {
        Circuit::Lead lead{{QPoint(x1, y), QPoint(x2, y)}, {}, halfWidth()};
        for (const int x : over)
            lead.hops.emplace_back(x, y);
        if (conducting()) {
            noteStraights(lead.points);
            m_circuit.leads.push_back(std::move(lead));
        }
    }
    ++m_quiet;
    int from = x1;
    for (const int x : over) {
        line(from, y, x - HopRadius, y);
        add([crossing = QPoint(x, y)](QPainter &p) { drawHop(p, crossing, 0, 180); });
        from = x + HopRadius;
    }
    line(from, y, x2, y);
    --m_quiet;
    return *this;
}

Schematic &Schematic::hoppingLeadDown(int x, int y1, int y2, std::initializer_list<int> over) {
    if (y1 > y2) std::swap(y1, y2);
    if (recording()) {
        Circuit::Lead lead{{QPoint(x, y1), QPoint(x, y2)}, {}, halfWidth()};
        for (const int y : over)
            lead.hops.emplace_back(x, y);
        if (conducting()) {
            noteStraights(lead.points);
            m_circuit.leads.push_back(std::move(lead));
        }
    }
    ++m_quiet;
    int from = y1;
    for (const int y : over) {
        line(x, from, x, y - HopRadius);
        add([crossing = QPoint(x, y)](QPainter &p) { drawHop(p, crossing, 90, -180); });
        from = y + HopRadius;
    }
    line(x, from, x, y2);
    --m_quiet;
    return *this;
}

Schematic &Schematic::hoppingCross(QPoint c, int half) {
    // The hop's ends on the other diagonal, HopRadius from the crossing.
    const int off = int(std::lround(HopRadius / std::sqrt(2.0)));
    if (recording() && conducting()) {
        m_circuit.leads.push_back({{c - QPoint(half, half), c + QPoint(half, half)}, {}, halfWidth()});
        m_circuit.leads.push_back({{c + QPoint(half, -half), c + QPoint(-half, half)}, {c}, halfWidth()});
    }
    ++m_quiet;
    line(c.x() - half, c.y() - half, c.x() + half, c.y() + half)
        .line(c.x() + half, c.y() - half, c.x() + off, c.y() - off)
        .add([c](QPainter &p) { drawHop(p, c, 45, 180); })
        .line(c.x() - off, c.y() + off, c.x() - half, c.y() + half);
    --m_quiet;
    return *this;
}

Schematic &Schematic::variableCapacitor(QPoint a, QPoint b) {
    const QPoint m = (a + b) / 2;
    capacitor(a, b);
    const std::vector<QPoint> shaft{m + QPoint(-240, 240), m + QPoint(240, -240)},
        head{m + QPoint(120, -240), m + QPoint(240, -240), m + QPoint(240, -120)};
    // The arrow is the capacitor's ink too.
    if (recording()) {
        m_circuit.parts.back().body.push_back(inked(shaft));
        m_circuit.parts.back().body.push_back(inked(head));
    }
    ++m_quiet;
    line(shaft[0].x(), shaft[0].y(), shaft[1].x(), shaft[1].y()).polyline({head[0], head[1], head[2]});
    --m_quiet;
    return *this;
}

void Schematic::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen's width is in pixels of a 96 dpi screen: where the screen scales
    // the drawing (200 %), the leads and symbols scale with it rather than
    // thin to hairlines.
    const QTransform device = p.deviceTransform();
    m_penScale = std::max(1.0, std::hypot(device.m11(), device.m12()));
    p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    for (const auto &step : m_steps)
        step(p);
}
