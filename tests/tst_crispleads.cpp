// Straight leads are drawn on whole pixels at every scale of the screen: a
// lead of an n-pixel pen is n rows (or columns) of full ink at 100 %, 2n at
// 200 %, the pen's width rounded to whole pixels at 125 % and 150 %; never
// a pair of half-inked grey rows. Along its length a lead stays one band, where
// a lead and a symbol's own lead meet too, and two leads meet at a corner
// with neither a notch nor a spur. CTest runs this program on a screen at
// 100 % and on one at 200 %.
#include "common/controls.h"
#include "common/forms.h"
#include "common/schematic.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The scales a screen may draw at: 100, 125, 150 and 200 %.
constexpr double Scales[] = {1.0, 1.25, 1.5, 2.0};

int devicePixel(int twips, double scale) {
    return int(std::floor(twips * scale / TwipsPerPixel));
}

// What a line of pixels across a lead holds: where its ink starts, how many
// pixels it inks, and how many of them hold less than the pen's full colour.
struct Profile {
    int first = 0, inked = 0, pale = 0;
    bool operator==(const Profile &) const = default;
};

QString describe(const Profile &p) {
    return QStringLiteral("%1 inked from %2, %3 of them pale").arg(p.inked).arg(p.first).arg(p.pale);
}

// Across the lead through `at` (twips), within 10 window pixels either side:
// down a column across a lead that runs across, along a row across one that runs down.
Profile profileAcross(const QImage &ink, const QColor &ground, const QColor &pen, QPoint at,
                      bool leadRunsAcross, double scale) {
    Profile p;
    const int reach = int(std::ceil(10 * scale));
    const int x = devicePixel(at.x(), scale), y = devicePixel(at.y(), scale);
    for (int i = -reach; i <= reach; ++i) {
        const QPoint pixel = leadRunsAcross ? QPoint(x, y + i) : QPoint(x + i, y);
        const QColor c = ink.pixelColor(pixel);
        if (c == ground) continue;
        if (p.inked == 0) p.first = i;
        ++p.inked;
        if (c != pen) ++p.pale;
    }
    return p;
}

int expectedWidth(int penPixels, double scale) {
    return std::max(1, int(std::round(penPixels * scale)));
}

// How dark a pixel is on a white ground: 0 blank, 255 full black.
// The data column of a test that looks at every scale a screen may have.
void everyScale() {
    QTest::addColumn<double>("scale");
    for (const double scale : Scales)
        QTest::newRow(QByteArray::number(qRound(scale * 100)) + " %") << scale;
}

int darkness(const QImage &ink, int x, int y) {
    return 255 - qGray(ink.pixel(x, y));
}

// A joint's dot against the leads through it, one running across and one
// down: its ink either side of each lead's band, pixel by pixel, each with
// the pixel mirrored across the band. Outside both bands only the dot is
// there to see.
struct DotSymmetry {
    bool measured = false; // both leads long enough to be seen beyond the dot
    int worst = 0;         // the largest difference in darkness of a pixel and its mirror
    QPoint at;             // where, in device pixels from the centre of the bands
};

// The band of a lead through `at` (twips of the window), measured on the
// lead beyond the dot, on whichever side the lead `a` to `b` goes on far
// enough: its first device row (or column) and its width, or a width of 0.
std::pair<int, int> bandBeyond(const QImage &ink, QPoint at, QPoint a, QPoint b, int beyond, double scale) {
    const bool across = a.y() == b.y();
    const int from = across ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const int to = across ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    const int here = across ? at.x() : at.y();
    for (const int side : {-1, 1}) {
        const int there = here + side * beyond;
        if (there - TwipsPerPixel < from || there + TwipsPerPixel > to) continue;
        // The run of ink across the lead from the pixel that holds its line.
        const int along = devicePixel(there, scale), line = devicePixel(across ? at.y() : at.x(), scale);
        const auto inked = [&](int c) {
            return (across ? ink.pixelColor(along, c) : ink.pixelColor(c, along)) != Qt::white;
        };
        int first = line, last = line;
        while (inked(first - 1))
            --first;
        while (inked(last + 1))
            ++last;
        return {first, inked(line) ? last - first + 1 : 0};
    }
    return {0, 0};
}

DotSymmetry dotSymmetry(const QImage &ink, const Circuit &circuit, const Circuit::Dot &dot, QPoint origin,
                        double scale) {
    DotSymmetry out;
    const QPoint at = dot.at + origin;
    // Far enough out that the dot's antialiased rim is behind.
    const int beyond = dot.radius + 4 * TwipsPerPixel;
    std::pair<int, int> rows{0, 0}, columns{0, 0};
    for (const Circuit::Lead &lead : circuit.leads)
        for (size_t i = 0; i + 1 < lead.points.size(); ++i) {
            const QPoint a = lead.points[i] + origin, b = lead.points[i + 1] + origin;
            const bool across = a.y() == b.y() && a.y() == at.y() && std::min(a.x(), b.x()) <= at.x() &&
                                std::max(a.x(), b.x()) >= at.x();
            const bool down = a.x() == b.x() && a.x() == at.x() && std::min(a.y(), b.y()) <= at.y() &&
                              std::max(a.y(), b.y()) >= at.y();
            if (across && rows.second == 0) rows = bandBeyond(ink, at, a, b, beyond, scale);
            if (down && columns.second == 0) columns = bandBeyond(ink, at, a, b, beyond, scale);
        }
    if (rows.second == 0 || columns.second == 0) return out;
    out.measured = true;
    const int top = rows.first, bottom = rows.first + rows.second - 1;
    const int left = columns.first, right = columns.first + columns.second - 1;
    // The pixels the dot's disc, stroked with the leads' pen, may touch, and
    // nothing beyond: a part may begin there.
    const double rim =
        dot.radius * scale / TwipsPerPixel + std::max(rows.second, columns.second) / 2.0 + 0.75;
    const QPointF centre((left + right + 1) / 2.0, (top + bottom + 1) / 2.0);
    const int reach = int(std::ceil(rim));
    for (int y = top - reach; y <= bottom + reach; ++y)
        for (int x = left - reach; x <= right + reach; ++x) {
            if ((y >= top && y <= bottom) || (x >= left && x <= right)) continue;
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > rim) continue;
            const int here = darkness(ink, x, y);
            for (const int mirrored :
                 {darkness(ink, left + right - x, y), darkness(ink, x, top + bottom - y)})
                if (std::abs(here - mirrored) > out.worst) {
                    out.worst = std::abs(here - mirrored);
                    out.at = QPoint(x - (left + right) / 2, y - (top + bottom) / 2);
                }
        }
    return out;
}

} // namespace

class TestCrispLeads : public WindowTestCase {
    Q_OBJECT

  private slots:
    // The profile across a lead at each point of a stretch, at each scale:
    // the same whole band of full ink all along it.
    void leadsAreWholePixels_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QColor>("pen");
        QTest::addColumn<int>("penPixels");
        QTest::addColumn<double>("scale");
        for (const double scale : Scales) {
            const QByteArray at = " at " + QByteArray::number(qRound(scale * 100)) + " %";
            // Across the lower arm, from a lead into the resistor's own lead.
            QTest::newRow("lead across" + at)
                << "frmRLR" << QPoint(1020, 1260) << QPoint(2820, 1260) << QColor(Qt::black) << 1 << scale;
            QTest::newRow("lead down" + at)
                << "frmRLR" << QPoint(960, 660) << QPoint(960, 870) << QColor(Qt::black) << 1 << scale;
            QTest::newRow("two-pixel lead" + at) << "frmresistenze" << QPoint(270, 840) << QPoint(570, 840)
                                                 << QColor(Colours::red) << 2 << scale;
        }
    }
    void leadsAreWholePixels() {
        QFETCH(QString, window);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QColor, pen);
        QFETCH(int, penPixels);
        QFETCH(double, scale);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window), Qt::white, scale);
        const bool across = from.y() == to.y();
        const Profile first = profileAcross(ink, Qt::white, pen, from, across, scale);
        QVERIFY2(first.inked == expectedWidth(penPixels, scale) && first.pale == 0,
                 qPrintable(describe(first)));
        // A device pixel at a time along the stretch.
        const int steps = devicePixel(across ? to.x() - from.x() : to.y() - from.y(), scale);
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (across ? QPoint(i, 0) : QPoint(0, i)) * TwipsPerPixel / scale;
            const Profile here = profileAcross(ink, Qt::white, pen, at, across, scale);
            QVERIFY2(here == first, qPrintable(QStringLiteral("%1 twips on: %2, where it began %3")
                                                   .arg((at - from).manhattanLength())
                                                   .arg(describe(here), describe(first))));
        }
    }

    // Where the upper arm of the RLR drawing turns down, at each scale: the
    // corner is a whole square of ink, and nothing stands beyond it.
    void cornersMeetSquare_data() { everyScale(); }
    void cornersMeetSquare() {
        QFETCH(double, scale);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmRLR"), Qt::white, scale);
        // The band of the lead across and of the lead down, from their profiles.
        const QPoint corner(960, 600);
        const Profile across = profileAcross(ink, Qt::white, Qt::black, corner + QPoint(150, 0), true, scale);
        const Profile down = profileAcross(ink, Qt::white, Qt::black, corner + QPoint(0, 150), false, scale);
        const int x = devicePixel(corner.x(), scale) + down.first,
                  y = devicePixel(corner.y(), scale) + across.first;
        for (int dy = -1; dy <= across.inked; ++dy)
            for (int dx = -1; dx <= down.inked; ++dx) {
                const bool inSquare = dx >= 0 && dx < down.inked && dy >= 0 && dy < across.inked;
                const bool onLead = (dx >= 0 && dx < down.inked) || (dy >= 0 && dy < across.inked);
                const QColor c = ink.pixelColor(x + dx, y + dy);
                if (inSquare)
                    QVERIFY2(c == Qt::black, qPrintable(QStringLiteral("a notch at %1, %2").arg(dx).arg(dy)));
                else if (!onLead || dx < 0 || dy < 0)
                    QVERIFY2(c == Qt::white, qPrintable(QStringLiteral("a spur at %1, %2").arg(dx).arg(dy)));
            }
    }

    // A diode's triangle: where its diagonals meet the straight back bar,
    // nothing stands out beyond the bar's band, above, below or behind it.
    void diagonalsEndWithinTheirCorner_data() { everyScale(); }
    void diagonalsEndWithinTheirCorner() {
        QFETCH(double, scale);
        QWidget page;
        page.resize(60, 80);
        // A diode with no leads of its own: the triangle's back at x 300, its bar at 540.
        (new Schematic(&page))->pen(Qt::black, 2).diode({300, 600}, {540, 600});
        const QImage ink = screen::drawingsAlone(&page, Qt::white, scale);
        // The back's columns, from a row through the triangle; its rows, from its column.
        const int across = devicePixel(540, scale);
        int left = 0;
        while (left < ink.width() && ink.pixelColor(left, across) == Qt::white)
            ++left;
        int top = 0, bottom = ink.height() - 1;
        while (top < ink.height() && ink.pixelColor(left, top) == Qt::white)
            ++top;
        while (bottom > top && ink.pixelColor(left, bottom) == Qt::white)
            --bottom;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (x < left || y < top || y > bottom)
                    QVERIFY2(ink.pixelColor(x, y) == Qt::white,
                             qPrintable(QStringLiteral("ink at %1, %2, beyond the back from %3, %4 to %5")
                                            .arg(x)
                                            .arg(y)
                                            .arg(left)
                                            .arg(top)
                                            .arg(bottom)));
    }

    // A line or a polyline of no length, with a pen of any width, paints
    // nothing at any scale: its square cap alone would be a stray speck (it
    // stood beside the L networks' input terminals).
    void strokesOfNoLengthPaintNothing_data() { everyScale(); }
    void strokesOfNoLengthPaintNothing() {
        QFETCH(double, scale);
        QWidget page;
        page.resize(80, 40);
        auto *d = new Schematic(&page);
        for (const int width : {1, 2, 3}) {
            const int x = 150 + 300 * width;
            d->pen(Qt::black, width).line(x, 300, x, 300).polyline({{x + 7, 457}, {x + 7, 457}});
        }
        const QImage ink = screen::drawingsAlone(&page, Qt::white, scale);
        QStringList inked;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (ink.pixelColor(x, y) != Qt::white) inked << QStringLiteral("%1, %2").arg(x).arg(y);
        QVERIFY2(inked.isEmpty(), qPrintable(QStringLiteral("ink at ") + inked.join(QStringLiteral("; "))));
    }

    // A joint's dot stands out as far on either side of each lead through
    // it, at each scale: beyond the bands of the leads across and down, its
    // ink is its own mirror image across each band.
    void dotsStandOnTheirLeads_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("joint");
        QTest::addColumn<double>("scale");
        const struct {
            const char *what, *window;
            QPoint joint;
        } joints[] = {
            {"one-pixel leads", "frmRLC", {1200, 1020}},
            {"a filter's joint", "frmpassabandakcostante", {6000, 3600}},
            {"a one-pixel lead across a two-pixel one", "frmBalunUnUn", {4200, 1320}},
            {"a tube's dot, drawn with a one-pixel pen, on four-pixel leads", "frmtrappolata", {4920, 1320}},
            {"the feed bar on a loop drawn as a box", "frmhentenna", {1560, 4080}},
        };
        for (const auto &j : joints)
            for (const double scale : Scales)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 at %2 %").arg(QLatin1String(j.what)).arg(qRound(scale * 100))))
                    << QString::fromLatin1(j.window) << j.joint << scale;
    }
    void dotsStandOnTheirLeads() {
        QFETCH(QString, window);
        QFETCH(QPoint, joint);
        QFETCH(double, scale);
        Form *f = openForm<Form>(window);
        const QImage ink = screen::drawingsAlone(f, Qt::white, scale);
        bool found = false;
        for (const QWidget *w : f->findChildren<QWidget *>()) {
            const auto *d = dynamic_cast<const Schematic *>(w);
            if (!d || !d->isVisibleTo(f)) continue;
            for (const Circuit::Dot &dot : d->circuit().dots) {
                if (dot.at != joint) continue;
                found = true;
                const DotSymmetry s =
                    dotSymmetry(ink, d->circuit(), dot, d->mapTo(f, QPoint(0, 0)) * TwipsPerPixel, scale);
                QVERIFY2(s.measured, "no lead across and down through the joint, beyond its dot");
                // Antialiasing rounds a few levels of grey differently either side.
                QVERIFY2(s.worst <= 16,
                         qPrintable(QStringLiteral("a pixel %1, %2 from the middle of the leads "
                                                   "is %3 levels darker or lighter than its mirror")
                                        .arg(s.at.x())
                                        .arg(s.at.y())
                                        .arg(s.worst)));
            }
        }
        QVERIFY2(found, "no dot at the joint");
    }

    // The LM317's protection diode runs above the regulator's box: at each
    // scale a row of blank pixels stands between its triangle and bar and
    // the box's top edge, so that no terminal can be read on the chip (the
    // bar and the triangle's base once ended a row or two inside the edge).
    void protectionDiodeStandsClearOfTheRegulator_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("scale");
        for (const char *window : {"frmlm317", "frmlm317variab"})
            for (const double scale : Scales)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 at %2 %").arg(QLatin1String(window)).arg(qRound(scale * 100))))
                    << QString::fromLatin1(window) << scale;
    }
    void protectionDiodeStandsClearOfTheRegulator() {
        QFETCH(QString, window);
        QFETCH(double, scale);
        Form *f = openForm<Form>(window);
        const Schematic *drawing = f->findChild<Schematic *>(QStringLiteral("Schematic"));
        QVERIFY(drawing);
        const Circuit &circuit = drawing->circuit();
        // The box: the outline the regulator's input lies on, at its left edge.
        const auto regulator =
            std::find_if(circuit.parts.begin(), circuit.parts.end(),
                         [](const Circuit::Part &p) { return p.kind == Circuit::Kind::Regulator; });
        QVERIFY(regulator != circuit.parts.end());
        const QPoint input = regulator->terminals.front().a;
        QRect box;
        for (const Circuit::Outline &o : circuit.outlines) {
            QRect bounds;
            for (const QPoint p : o.points)
                bounds |= QRect(p, QSize(1, 1));
            if (bounds.left() == input.x() && bounds.top() < input.y() && bounds.bottom() > input.y())
                box = bounds;
        }
        QVERIFY(!box.isNull());
        // The diode across it: the one whose leads run across, above the box.
        QRect diode;
        for (const Circuit::Part &p : circuit.parts)
            if (p.kind == Circuit::Kind::Diode && p.terminals.front().a.y() == p.terminals.back().a.y() &&
                p.terminals.front().a.y() < box.top())
                for (const Circuit::Outline &stroke : p.body)
                    for (const QPoint at : stroke.points)
                        diode |= QRect(at, QSize(1, 1));
        QVERIFY(!diode.isNull());
        const QImage ink = screen::drawingsAlone(f, Qt::white, scale);
        // The box edge's first row, down a column inside the box beside the diode.
        const int column = devicePixel(box.left() + 60, scale);
        int edge = devicePixel(box.top() - 60, scale);
        while (edge < ink.height() && ink.pixelColor(column, edge) == Qt::white)
            ++edge;
        QVERIFY2(std::abs(edge - devicePixel(box.top(), scale)) <= 2,
                 "no box edge where the drawing records it");
        for (int x = devicePixel(diode.left(), scale) - 1; x <= devicePixel(diode.right(), scale) + 1; ++x)
            QVERIFY2(
                ink.pixelColor(x, edge - 1) == Qt::white,
                qPrintable(
                    QStringLiteral("ink at %1, %2, on the row above the box's edge").arg(x).arg(edge - 1)));
    }

    // A dot and a coaxial socket paint their own black fill, and the fill
    // set before them holds for what follows: a box drawn after them is
    // filled as its drawing asked (a dot once dropped the fill).
    void aFillHoldsPastADot_data() {
        QTest::addColumn<std::function<void(Schematic &)>>("between");
        QTest::newRow("a dot") << std::function<void(Schematic &)>([](Schematic &d) { d.dot({300, 450}); });
        QTest::newRow("a coaxial socket") << std::function<void(Schematic &)>([](Schematic &d) {
            d.coaxSocket({300, 450});
        });
    }
    void aFillHoldsPastADot() {
        QFETCH(std::function<void(Schematic &)>, between);
        QWidget page;
        page.resize(120, 60);
        auto *d = new Schematic(&page);
        d->fill(Colours::red);
        between(*d);
        d->rect(900, 150, 600, 600);
        const QImage ink = screen::drawingsAlone(&page, Qt::white);
        QCOMPARE(ink.pixelColor(devicePixel(300, 1), devicePixel(450, 1)), QColor(Colours::black));
        QCOMPARE(ink.pixelColor(devicePixel(1200, 1), devicePixel(450, 1)), QColor(Colours::red));
    }

    // As the screen this program runs on shows the window, at its own scale.
    void leadsAreWholePixelsOnTheScreen() {
        Form *f = openForm<Form>("frmRLR");
        const QImage shown = f->grab().toImage();
        const double scale = shown.devicePixelRatio();
        const QColor ground = shown.pixelColor(devicePixel(1140, scale), devicePixel(450, scale));
        for (const auto &[at, across] :
             {std::pair{QPoint(1140, 600), true}, std::pair{QPoint(960, 780), false}}) {
            const Profile p = profileAcross(shown, ground, Qt::black, at, across, scale);
            QVERIFY2(p.inked == expectedWidth(1, scale) && p.pale == 0,
                     qPrintable(QStringLiteral("at %1 %: %2").arg(qRound(scale * 100)).arg(describe(p))));
        }
    }
};

TEST_MAIN(TestCrispLeads)
#include "tst_crispleads.moc"
