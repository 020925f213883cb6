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
#include <cmath>

namespace {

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
        for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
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
    void cornersMeetSquare_data() {
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.25, 1.5, 2.0})
            QTest::newRow(QByteArray::number(qRound(scale * 100)) + " %") << scale;
    }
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
    void diagonalsEndWithinTheirCorner_data() {
        QTest::addColumn<double>("scale");
        for (const double scale : {1.0, 1.25, 1.5, 2.0})
            QTest::newRow(QByteArray::number(qRound(scale * 100)) + " %") << scale;
    }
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
