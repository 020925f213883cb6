#pragma once
// The electrical-rules check of a drawing, as a schematic editor checks a
// schematic: it reads what the drawing records beside its paint (its
// Circuit: leads, parts with their terminals, dots, hops, outlines) and
// finds, in twips of the window,
//   - a lead end that touches nothing ("open end"), and one that stops short
//     of a lead, a part or an outline ("gap");
//   - a joint of three or more leads and terminals without its dot, a T
//     included ("joint without dot"), and a dot where fewer than three meet
//     ("dot on no joint");
//   - a part's terminal, a socket's pin or shell, joined to nothing
//     ("terminal joined to nothing");
//   - a transistor's base, a valve's grid (its screen and suppressor grids
//     too) or a FET's gate with no DC path through resistors, coils,
//     windings, diodes or transistor junctions to a terminal, a ground or a
//     socket's shell ("no DC path");
//   - two leads that cross with neither a dot nor a hop ("crossing");
//   - a lead that ends on an outline and on nothing else ("end on no part"):
//     a box, a circle or a hatched body drawn by hand is a part only once the
//     drawing declares it with its terminals (Schematic::part), and a lead
//     resting on an undeclared one would count as joined to something the
//     check cannot read; an outline drawn inside a Sketch (a former, the
//     section of a coil) stays free to rest on;
//   - a lead, or a symbol's own lead, that runs into a terminal's ring
//     towards its centre instead of stopping at the ring ("lead into a
//     ring"): with a wide pen it reads as a joint's dot;
//   - a lead that runs on along an outline's edge, painted over it or ending
//     where the edge goes on straight ahead ("lead along an outline"): the
//     two read as one wire, which shorts whatever hangs on the edge; a
//     sketch's outline, a picture (of a tube declared as a conductor along
//     it, say), is left alone;
//   - a part's symbol on another part ("symbol on a part"): the ink of one
//     part's body (a diode's triangle and bar, a resistor's zig-zag, a
//     coil's turns, a terminal's ring, the outline a part drawn by hand
//     declares its terminals on or that encloses them all) touching
//     another's, or lying inside its closed outline (a regulator's box, a
//     transistor's circle), save where a terminal of each meets the
//     other's: a builder reads a terminal, or a joint, on the other part's
//     body.
// An end the drawing declares open (Schematic::openEnd) passes and is listed
// with its reason. An outline is no conductor and no DC path.
// A drawing that records leads but declares no part and no open end is told
// as such and nothing more ("nothing declared"): its leads are the wiring of
// a circuit the check cannot read, or the strokes of a picture that belong
// in a Sketch; either way the drawing must say which. One with no lead at
// all (a picture, its strokes in a Sketch) has nothing to check.
#include "common/schematic.h"

#include <QLineF>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace erc {

// Touching is within a pixel of the stroke, widened by half of each pen.
inline constexpr int Touch = 15;
// An end that does not touch but comes this close stops short: a gap.
inline constexpr int Gap = 150;
// A hop's half circle; a crossing within it of a hop point is hopped.
inline constexpr int Hop = 75;

struct Finding {
    QString kind;
    QPoint at;
    QString detail;
    QString text() const {
        return QStringLiteral("%1 at %2,%3: %4").arg(kind).arg(at.x()).arg(at.y()).arg(detail);
    }
};

inline QPointF nearestOn(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    double t = len2 == 0 ? 0 : ((p - a).x() * d.x() + (p - a).y() * d.y()) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return a + d * t;
}
inline double distance(QPointF p, QPointF a, QPointF b) {
    const QPointF q = nearestOn(p, a, b) - p;
    return std::hypot(q.x(), q.y());
}
inline double distance(QPointF p, QPointF q) {
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}
inline double distanceToPath(QPointF p, const std::vector<QPoint> &points) {
    double best = 1e18;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        best = std::min(best, distance(p, points[i], points[i + 1]));
    if (points.size() == 1) best = distance(p, points[0]);
    return best;
}
// How far a point stands from a terminal's place: its segment, disc or ring.
inline double distanceToTerminal(QPoint p, const Circuit::Terminal &t) {
    if (t.ring) return std::abs(distance(p, t.a) - t.radius);
    return std::max(0.0, distance(p, t.a, t.b) - t.radius);
}
inline bool isClosed(const Circuit::Outline &o) {
    return o.points.size() >= 4 && o.points.front() == o.points.back();
}
// The area a closed outline encloses; empty for an open one.
inline QPolygonF areaOf(const Circuit::Outline &o) {
    QPolygonF area;
    if (isClosed(o))
        for (const QPoint p : o.points)
            area << p;
    return area;
}
inline QString kindName(Circuit::Kind k) {
    static constexpr const char *names[] = {
        "resistor",    "capacitor", "coil",   "winding",         "diode",    "transistor",
        "valve",       "FET",       "ground", "antenna",         "terminal", "coax socket",
        "loudspeaker", "regulator", "balun",  "coaxial section", "part"};
    static_assert(std::size(names) == size_t(Circuit::Kind::Other) + 1, "a name for every kind of part");
    return QString::fromLatin1(names[int(k)]);
}
// A base, a gate, or any grid of a valve: the control, screen and
// suppressor grids alike float without their DC path.
inline bool isControl(const QString &terminal) {
    return terminal.startsWith(QLatin1String("base")) || terminal.startsWith(QLatin1String("gate")) ||
           terminal.contains(QLatin1String("grid"));
}
// A part through which DC flows from each of its terminals to the others.
inline bool carriesDc(Circuit::Kind k) {
    using K = Circuit::Kind;
    return k == K::Resistor || k == K::Coil || k == K::Winding || k == K::Diode || k == K::Transistor;
}

struct Checked {
    std::vector<Finding> findings;
    std::vector<Circuit::OpenEnd> declared; // the open ends the drawing declares, found at a lead's end
};

inline Checked check(const Circuit &c) {
    Checked out;
    if (!c.leads.empty() && c.parts.empty() && c.openEnds.empty()) {
        out.findings.push_back(
            {QStringLiteral("nothing declared"), c.leads.front().points.front(),
             (c.leads.size() == 1 ? QStringLiteral("a lead")
                                  : QStringLiteral("%1 leads").arg(c.leads.size())) +
                 QStringLiteral(" and no part or open end declared: declare the drawing's parts "
                                "(Schematic::part) and open ends (Schematic::openEnd), or draw a picture's "
                                "strokes inside a Schematic::Sketch")});
        return out;
    }
    const auto &leads = c.leads;
    const auto &parts = c.parts;
    auto declaredAt = [&](QPoint p) -> const Circuit::OpenEnd * {
        for (const auto &o : c.openEnds)
            if (distance(p, o.at) <= 2 * Touch) return &o;
        return nullptr;
    };
    auto hopped = [&](const Circuit::Lead &l, QPointF p) {
        return std::any_of(l.hops.begin(), l.hops.end(),
                           [&](QPoint h) { return distance(p, h) <= Hop + Touch; });
    };
    auto dotAt = [&](QPointF p) {
        return std::any_of(c.dots.begin(), c.dots.end(),
                           [&](const Circuit::Dot &d) { return distance(p, d.at) <= d.radius + Touch; });
    };

    // The nodes joined into nets: each lead, then each terminal.
    std::vector<size_t> terminalBase;
    size_t nodes = leads.size();
    for (const auto &part : parts) {
        terminalBase.push_back(nodes);
        nodes += part.terminals.size();
    }
    std::vector<size_t> up(nodes);
    std::iota(up.begin(), up.end(), 0);
    std::function<size_t(size_t)> root = [&](size_t n) { return up[n] == n ? n : up[n] = root(up[n]); };
    auto join = [&](size_t a, size_t b) { up[root(a)] = root(b); };

    // Where an end or a point stands: what it touches, and how near the nearest thing it misses comes.
    struct Near {
        int arms = 0;
        bool touches = false;
        bool atTerminal = false; // an open terminal's circle, itself the mark of a joint
        bool onNoPart = false;   // on an outline, not a sketch's, and on no lead or terminal
        double nearest = 1e18;
        QString nearestWhat;
    };
    // `self` is a lead whose end this is, or -1; `ahead` the way the lead
    // leaves its end: only what lies ahead of it can be what it stops short of.
    auto look = [&](QPoint p, int self, int selfHalf, bool atEnd, const std::function<void(size_t)> &onTouch,
                    QPointF ahead = {}) {
        Near n;
        auto miss = [&](double d, const QString &what, QPointF towards) {
            const QPointF v = towards - QPointF(p);
            const double len = std::hypot(v.x(), v.y());
            if (len > 0 && (v.x() * ahead.x() + v.y() * ahead.y()) < 0.7 * len) return;
            if (d < n.nearest) {
                n.nearest = d;
                n.nearestWhat = what;
            }
        };
        for (size_t i = 0; i < leads.size(); ++i) {
            const auto &l = leads[i];
            const double tol = Touch + l.halfWidth + selfHalf;
            const bool own = int(i) == self;
            const QPoint first = l.points.front(), last = l.points.back();
            int arms = 0;
            bool touched = false;
            const bool atFirst = distance(p, first) <= tol, atLast = distance(p, last) <= tol;
            if (own) {
                // A lead's own end touches nothing of itself but its other end, closing a loop.
                if (atFirst && atLast && l.points.size() > 2) {
                    arms = 2;
                    touched = true;
                }
            } else if (atFirst || atLast) {
                arms = (atFirst ? 1 : 0) + (atLast ? 1 : 0);
                touched = true;
            } else {
                for (size_t s = 0; s + 1 < l.points.size(); ++s) {
                    const double d = distance(p, l.points[s], l.points[s + 1]);
                    if (d <= tol) {
                        if (!hopped(l, p)) {
                            arms = 2;
                            touched = true;
                        }
                        break;
                    }
                    miss(d - l.halfWidth - selfHalf, QStringLiteral("a lead"),
                         nearestOn(p, l.points[s], l.points[s + 1]));
                }
            }
            if (touched) {
                n.arms += arms;
                n.touches = true;
                onTouch(i);
            }
        }
        const int leadArms = n.arms;
        for (size_t k = 0; k < parts.size(); ++k)
            for (size_t t = 0; t < parts[k].terminals.size(); ++t) {
                const auto &term = parts[k].terminals[t];
                if (term.ring && !atEnd) continue; // a lead crossing the shell to the pin is not on it
                const double d = distanceToTerminal(p, term);
                if (d <= Touch + selfHalf) {
                    // Inside a symbol's own lead, a lead ending makes a T.
                    // A winding's tap is a T too: the winding goes on both ways.
                    const bool inside = (term.lead && distance(p, term.a) > Touch + selfHalf &&
                                         distance(p, term.b) > Touch + selfHalf) ||
                                        term.name.startsWith(QLatin1String("tap"));
                    if (parts[k].kind == Circuit::Kind::Terminal)
                        n.atTerminal = true;
                    else
                        n.arms += inside ? 2 : 1;
                    n.touches = true;
                    onTouch(terminalBase[k] + t);
                } else {
                    miss(d - selfHalf,
                         QStringLiteral("the %1 of a %2").arg(term.name, kindName(parts[k].kind)),
                         nearestOn(p, term.a, term.b));
                }
            }
        // Where a terminal is met, an outline there is that part's body drawn
        // by hand: no arm of its own.
        // Outlines that meet at a point (a box and a stroke drawn on it) are one arm.
        bool onOutline = n.arms > leadArms;
        const bool onPart = n.touches;
        for (const auto &o : c.outlines) {
            const double d = distanceToPath(p, o.points);
            if (d <= Touch + o.halfWidth + selfHalf) {
                if (!onOutline) n.arms += 1;
                onOutline = true;
                n.touches = true;
                if (!onPart && !o.sketch) n.onNoPart = true;
            } else {
                for (size_t s = 0; s + 1 < o.points.size(); ++s)
                    miss(distance(p, o.points[s], o.points[s + 1]) - o.halfWidth - selfHalf,
                         QStringLiteral("an outline"), nearestOn(p, o.points[s], o.points[s + 1]));
            }
        }
        return n;
    };

    // Lead ends: open, short, or joined.
    std::vector<QPoint> joints;
    for (size_t i = 0; i < leads.size(); ++i) {
        const auto &l = leads[i];
        if (l.points.size() < 2) continue;
        for (const bool first : {true, false}) {
            const QPoint end = first ? l.points.front() : l.points.back();
            const QPointF from = first ? l.points[1] : l.points[l.points.size() - 2];
            const QPointF way = QPointF(end) - from;
            const double wayLength = std::hypot(way.x(), way.y());
            joints.push_back(end);
            const Near n = look(
                end, int(i), l.halfWidth, true, [&](size_t other) { join(i, other); },
                wayLength > 0 ? way / wayLength : QPointF());
            if (n.onNoPart)
                out.findings.push_back(
                    {QStringLiteral("end on no part"), end,
                     QStringLiteral("a lead ends on an outline that is no declared part")});
            if (n.touches) continue;
            if (const auto *o = declaredAt(end)) {
                out.declared.push_back(*o);
                continue;
            }
            if (n.nearest <= Gap)
                out.findings.push_back({QStringLiteral("gap"), end,
                                        QStringLiteral("a lead stops %1 twips short of %2")
                                            .arg(qRound(n.nearest))
                                            .arg(n.nearestWhat)});
            else
                out.findings.push_back(
                    {QStringLiteral("open end"), end, QStringLiteral("a lead's end touches nothing")});
        }
    }

    // Crossings of two leads inside both: joined with a dot, hopped, or a fault.
    for (size_t i = 0; i < leads.size(); ++i)
        for (size_t j = i + 1; j < leads.size(); ++j)
            for (size_t s = 0; s + 1 < leads[i].points.size(); ++s)
                for (size_t u = 0; u + 1 < leads[j].points.size(); ++u) {
                    const QLineF a(leads[i].points[s], leads[i].points[s + 1]);
                    const QLineF b(leads[j].points[u], leads[j].points[u + 1]);
                    QPointF x;
                    if (a.intersects(b, &x) != QLineF::BoundedIntersection) continue;
                    const double tol = Touch + std::max(leads[i].halfWidth, leads[j].halfWidth);
                    auto nearEnd = [&](const Circuit::Lead &l) {
                        return distance(x, l.points.front()) <= tol || distance(x, l.points.back()) <= tol;
                    };
                    if (nearEnd(leads[i]) || nearEnd(leads[j])) continue; // an end on a lead: a joint
                    if (hopped(leads[i], x) || hopped(leads[j], x)) continue;
                    // Where a polyline turns on the other lead, the two meet at a vertex: a joint too.
                    if (dotAt(x)) {
                        join(i, j);
                        joints.push_back(x.toPoint());
                        continue;
                    }
                    auto atVertex = [&](const QLineF &l) {
                        return distance(x, l.p1()) <= tol || distance(x, l.p2()) <= tol;
                    };
                    if (atVertex(a) || atVertex(b)) {
                        joints.push_back(x.toPoint());
                        join(i, j);
                        continue;
                    }
                    out.findings.push_back({QStringLiteral("crossing"), x.toPoint(),
                                            QStringLiteral("two leads cross with neither a dot nor a hop")});
                }

    // Leads that run on along an outline's edge: painted over it, or ending
    // where the edge goes on straight ahead; either way lead and edge read as
    // one wire.
    // A sketch's outline is a picture (of a conductor declared along it, say): left alone.
    for (const auto &l : leads)
        for (const auto &o : c.outlines) {
            if (o.sketch) continue;
            // Painted over each other: the two strokes' ink meets.
            const double tol = std::max(1, l.halfWidth + o.halfWidth);
            bool found = false;
            for (size_t s = 0; s + 1 < l.points.size() && !found; ++s)
                for (size_t u = 0; u + 1 < o.points.size() && !found; ++u) {
                    const QPointF a = l.points[s], b = l.points[s + 1];
                    const QPointF e = o.points[u], f = o.points[u + 1];
                    const double len = distance(e, f);
                    if (len == 0 || a == b) continue;
                    const QPointF unit = (f - e) / len;
                    auto across = [&](QPointF q) {
                        return std::abs((q - e).x() * unit.y() - (q - e).y() * unit.x());
                    };
                    if (across(a) > tol || across(b) > tol) continue;
                    auto along = [&](QPointF q) { return (q - e).x() * unit.x() + (q - e).y() * unit.y(); };
                    // Painted over: the two share more than a lead's end resting on the edge.
                    const double from = std::max(std::min(along(a), along(b)), 0.0);
                    const double to = std::min(std::max(along(a), along(b)), len);
                    QString what;
                    QPointF at;
                    if (to - from > 2 * tol) {
                        what = QStringLiteral("a lead runs %1 twips over an outline's edge")
                                   .arg(qRound(to - from));
                        at = e + unit * ((from + to) / 2);
                    }
                    // Run on: an end of the lead on the edge, the edge going on the lead's way.
                    for (const bool first : {true, false}) {
                        if (!what.isEmpty() || (first ? s != 0 : s + 2 != l.points.size())) continue;
                        const QPointF end = first ? a : b, before = first ? b : a;
                        const double tip = along(end), way = tip - along(before);
                        const double beyond = way > 0 ? len - tip : tip;
                        if (tip < -tol || tip > len + tol || beyond <= 2 * tol) continue;
                        what = QStringLiteral("a lead runs on %1 twips along an outline's edge")
                                   .arg(qRound(beyond));
                        at = end;
                    }
                    if (what.isEmpty()) continue;
                    found = true;
                    out.findings.push_back({QStringLiteral("lead along an outline"), at.toPoint(), what});
                }
        }

    // Leads stop at a terminal's ring: an end well inside it runs into it.
    for (const auto &part : parts) {
        if (part.kind != Circuit::Kind::Terminal) continue;
        const Circuit::Terminal &ring = part.terminals.front();
        auto inside = [&](QPoint end) { return distance(end, ring.a) < ring.radius - Touch; };
        for (const auto &l : leads)
            for (const QPoint end : {l.points.front(), l.points.back()})
                if (inside(end))
                    out.findings.push_back({QStringLiteral("lead into a ring"), end,
                                            QStringLiteral("a lead runs into a terminal's ring")});
        for (const auto &other : parts)
            for (const auto &t : other.terminals)
                if (t.lead && inside(t.a))
                    out.findings.push_back({QStringLiteral("lead into a ring"), t.a,
                                            QStringLiteral("the %1 of a %2 runs into a terminal's ring")
                                                .arg(t.name, kindName(other.kind))});
    }

    // A part's symbol on another part. A symbol's body is the ink it
    // records; a part drawn by hand has for its body the outlines its
    // terminals lie on, and the closed one round them all (a valve's
    // envelope, its electrodes inside). The ink of one touching the
    // other's, or inside its closed outline, is a finding, save beside a
    // joint of the two: where a terminal of each meets the other's (two
    // coils drawn end to end at a tap, a resistor's body ending on a
    // terminal's ring), their bodies meet at an angle and run within
    // touching distance for a little way. Two parts drawn by hand on one
    // outline (the two wires of a bifilar winding on one tube) are one
    // picture: nothing tells their bodies apart.
    {
        std::vector<std::vector<const Circuit::Outline *>> bodies(parts.size());
        for (size_t k = 0; k < parts.size(); ++k) {
            for (const auto &stroke : parts[k].body)
                bodies[k].push_back(&stroke);
            if (!parts[k].body.empty()) continue;
            const auto &terminals = parts[k].terminals;
            for (const auto &o : c.outlines) {
                const bool on =
                    std::any_of(terminals.begin(), terminals.end(), [&](const Circuit::Terminal &t) {
                        return distanceToPath(t.a, o.points) <= Touch + o.halfWidth;
                    });
                const QPolygonF area = o.sketch ? QPolygonF() : areaOf(o);
                const bool envelope =
                    !area.isEmpty() &&
                    std::all_of(terminals.begin(), terminals.end(), [&](const Circuit::Terminal &t) {
                        return area.containsPoint(t.a, Qt::OddEvenFill);
                    });
                if (on || envelope) bodies[k].push_back(&o);
            }
        }
        const auto bounds = [](const Circuit::Outline &o, int margin) {
            QRect r;
            for (const QPoint p : o.points)
                r |= QRect(p, QSize(1, 1));
            return r.adjusted(-margin, -margin, margin, margin);
        };
        const auto named = [](const Circuit::Part &p) {
            return p.name.isEmpty() ? QStringLiteral("a %1").arg(kindName(p.kind))
                                    : QStringLiteral("the %1 \"%2\"").arg(kindName(p.kind), p.name);
        };
        // The terminals of one part that meet the other's.
        const auto joints = [&](const Circuit::Part &p, const Circuit::Part &q) {
            std::vector<std::pair<const Circuit::Terminal *, const Circuit::Terminal *>> out;
            for (const auto &t : p.terminals)
                for (const auto &v : q.terminals) {
                    const double d = std::min({distanceToTerminal(t.a, v), distanceToTerminal(t.b, v),
                                               distanceToTerminal(v.a, t), distanceToTerminal(v.b, t)});
                    if (d <= Touch + std::max(t.radius, v.radius)) out.emplace_back(&t, &v);
                }
            return out;
        };
        // Where the ink of `ink` comes on `other`'s body, if anywhere.
        const auto meets = [&](size_t ink, size_t other) -> std::optional<Finding> {
            const auto joined = joints(parts[ink], parts[other]);
            for (const Circuit::Outline *s : bodies[ink])
                for (const Circuit::Outline *u : bodies[other]) {
                    const double tol = Touch + s->halfWidth + u->halfWidth;
                    const auto besideJoint = [&](QPointF q) {
                        return std::any_of(joined.begin(), joined.end(), [&](const auto &j) {
                            return distanceToTerminal(q.toPoint(), *j.first) <= 2 * tol &&
                                   distanceToTerminal(q.toPoint(), *j.second) <= 2 * tol;
                        });
                    };
                    if (!bounds(*s, int(tol)).intersects(bounds(*u, 0))) continue;
                    const QPolygonF area = areaOf(*u);
                    // The ink a step of at most a pixel at a time.
                    for (size_t i = 0; i + 1 < s->points.size(); ++i) {
                        const QPointF a = s->points[i], b = s->points[i + 1];
                        const int steps = std::max(1, int(std::ceil(distance(a, b) / Touch)));
                        for (int j = 0; j <= steps; ++j) {
                            const QPointF q = a + (b - a) * (double(j) / steps);
                            const bool touches = distanceToPath(q, u->points) <= tol;
                            if (!touches && !area.containsPoint(q, Qt::OddEvenFill)) continue;
                            if (besideJoint(q)) continue;
                            return Finding{
                                QStringLiteral("symbol on a part"), q.toPoint(),
                                QStringLiteral("%1 %2 %3")
                                    .arg(named(parts[ink]),
                                         touches ? QStringLiteral("touches") : QStringLiteral("lies inside"),
                                         named(parts[other]))};
                        }
                    }
                }
            return std::nullopt;
        };
        for (size_t k = 0; k < parts.size(); ++k)
            for (size_t m = k + 1; m < parts.size(); ++m) {
                const bool onePicture = std::any_of(bodies[k].begin(), bodies[k].end(), [&](const auto *o) {
                    return std::find(bodies[m].begin(), bodies[m].end(), o) != bodies[m].end();
                });
                if (onePicture) continue;
                // Told as the later part's on the earlier's: the symbol drawn over the box.
                if (auto found = meets(m, k); found || (found = meets(k, m))) out.findings.push_back(*found);
            }
    }

    // Terminals: each joined to something; parts touching terminal to terminal join.
    for (size_t k = 0; k < parts.size(); ++k)
        for (size_t t = 0; t < parts[k].terminals.size(); ++t) {
            const auto &term = parts[k].terminals[t];
            const size_t node = terminalBase[k] + t;
            bool joined = false;
            for (size_t i = 0; i < leads.size(); ++i) {
                const auto &l = leads[i];
                const double tol = Touch + l.halfWidth;
                bool on = false;
                if (term.ring) {
                    on = distanceToTerminal(l.points.front(), term) <= tol ||
                         distanceToTerminal(l.points.back(), term) <= tol;
                } else if (term.a == term.b) {
                    on = distanceToPath(term.a, l.points) <= tol + term.radius && !hopped(l, term.a);
                } else {
                    // A segment terminal (a symbol's own lead, a ground's bar) is met by
                    // a lead's end, or by a lead through its outer end (a symbol's) or its
                    // middle (a ground's).
                    const QPoint through = term.lead ? term.a : (term.a + term.b) / 2;
                    on = distanceToTerminal(l.points.front(), term) <= tol ||
                         distanceToTerminal(l.points.back(), term) <= tol ||
                         (distanceToPath(through, l.points) <= tol && !hopped(l, through));
                }
                if (on) {
                    joined = true;
                    join(i, node);
                }
            }
            for (size_t m = 0; m < parts.size(); ++m)
                for (size_t v = 0; v < parts[m].terminals.size(); ++v) {
                    if (m == k) continue;
                    const auto &other = parts[m].terminals[v];
                    if (other.ring || term.ring) continue;
                    const double d =
                        std::min({distanceToTerminal(term.a, other), distanceToTerminal(term.b, other),
                                  distanceToTerminal(other.a, term), distanceToTerminal(other.b, term)});
                    if (d <= Touch + term.radius) {
                        joined = true;
                        join(node, terminalBase[m] + v);
                    }
                }
            if (!joined)
                out.findings.push_back(
                    {QStringLiteral("terminal joined to nothing"), term.a,
                     QStringLiteral("the %1 of a %2").arg(term.name, kindName(parts[k].kind))});
            if ((term.a == term.b || term.lead) && term.radius == 0 && !term.ring) joints.push_back(term.a);
        }

    // Joints: three or more arms need a dot; a dot needs three. Each dot is
    // judged where it stands, first: an end beside it (a symbol's that stops
    // at a terminal's ring next to a joint) is not its joint.
    for (const auto &d : c.dots)
        joints.insert(joints.begin(), d.at);
    std::vector<QPoint> seen;
    for (const QPoint p : joints) {
        if (std::any_of(seen.begin(), seen.end(), [&](QPoint q) { return distance(p, q) <= 2 * Touch; }))
            continue;
        seen.push_back(p);
        // A dot joins what its disc covers: the leads ending on the edges of
        // the tubes it joins.
        int reach = 0;
        for (const auto &d : c.dots)
            if (distance(p, d.at) <= Touch) reach = std::max(reach, d.radius);
        const Near n = look(p, -1, reach, false, [](size_t) {});
        const bool dotted = dotAt(p);
        if (n.arms >= 3 && !dotted && !n.atTerminal)
            out.findings.push_back({QStringLiteral("joint without dot"), p,
                                    QStringLiteral("%1 leads and terminals meet without a dot").arg(n.arms)});
        else if (reach > 0 && n.arms < 3) {
            QPoint at = p;
            for (const auto &d : c.dots)
                if (distance(p, d.at) <= Touch) at = d.at;
            out.findings.push_back(
                {QStringLiteral("dot on no joint"), at, QStringLiteral("a dot where %1 meet").arg(n.arms)});
        }
    }

    // DC paths from every base, grid and gate.
    std::vector<bool> source(nodes, false);
    for (size_t k = 0; k < parts.size(); ++k)
        for (size_t t = 0; t < parts[k].terminals.size(); ++t) {
            const auto kind = parts[k].kind;
            if (kind == Circuit::Kind::Ground || kind == Circuit::Kind::Terminal ||
                (kind == Circuit::Kind::CoaxSocket && parts[k].terminals[t].ring))
                source[root(terminalBase[k] + t)] = true;
        }
    for (size_t k = 0; k < parts.size(); ++k)
        for (size_t t = 0; t < parts[k].terminals.size(); ++t) {
            if (!isControl(parts[k].terminals[t].name)) continue;
            std::vector<bool> reached(nodes, false);
            std::vector<size_t> todo{root(terminalBase[k] + t)};
            reached[todo.front()] = true;
            bool found = false;
            while (!todo.empty() && !found) {
                const size_t net = todo.back();
                todo.pop_back();
                if (source[net]) found = true;
                for (size_t m = 0; m < parts.size(); ++m) {
                    if (m == k || !carriesDc(parts[m].kind)) continue;
                    bool on = false;
                    for (size_t v = 0; v < parts[m].terminals.size(); ++v)
                        on = on || root(terminalBase[m] + v) == net;
                    if (!on) continue;
                    for (size_t v = 0; v < parts[m].terminals.size(); ++v) {
                        const size_t r = root(terminalBase[m] + v);
                        if (!reached[r]) {
                            reached[r] = true;
                            todo.push_back(r);
                        }
                    }
                }
            }
            if (!found)
                out.findings.push_back(
                    {QStringLiteral("no DC path"), parts[k].terminals[t].a,
                     QStringLiteral("the %1 of a %2 reaches no supply, bias or ground through a "
                                    "resistor, coil or winding")
                         .arg(parts[k].terminals[t].name, kindName(parts[k].kind))});
        }
    return out;
}

} // namespace erc
