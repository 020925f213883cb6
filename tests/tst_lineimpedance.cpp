// Characteristic impedance of the two-wire, single-conductor and strip lines.
#include "common/controls.h"
#include "extremerows.h"
#include "lines/calc/lineimpedance.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
// Each of the three channels must lie within 29 of the colour's, and alpha is ignored, so shades
// close to the colour count as well as exact matches.
bool near(QRgb pixel, const QColor &colour) {
    return std::abs(qRed(pixel) - colour.red()) < 30 && std::abs(qGreen(pixel) - colour.green()) < 30 &&
           std::abs(qBlue(pixel) - colour.blue()) < 30;
}
// The rows (or columns) that hold pixels of a colour, gathered into runs
// that no gap of more than two pixels breaks.
QList<QPair<int, int>> runs(QList<int> at) {
    // Sorting comes first because the callers gather positions out of order and with repeats. For
    // example {9,1,5,2,8,2} sorts to {1,2,2,5,8,9} and gives the runs {1,2}, {5,5} and {8,9}: 5
    // exceeds 2+2, so it starts a run, and 8 exceeds 5+2.
    std::sort(at.begin(), at.end());
    QList<QPair<int, int>> out;
    // A repeated value is never greater than the run's end, so it joins the run and leaves it
    // unchanged. A value up to two past the end extends the run across the gap.
    for (const int v : at)
        if (out.isEmpty() || v > out.last().second + 2)
            out.append({v, v});
        else
            out.last().second = v;
    // Each pair holds a run's first and last position, both inclusive, in ascending order. An
    // empty input gives an empty list.
    return out;
}
} // namespace

// The tests drive the impedance windows through their fields and calculate button. They also call
// the calculation functions directly and check the drawings pixel by pixel.
class TestLineImpedance : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Each window: its inputs typed in order, then the impedance line or the refusal.
    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("shown");   // the number, or empty for a refusal
        QTest::addColumn<QString>("message"); // the refusal

        // A passing row leaves the message empty. A refusing row leaves the result empty, and
        // windows() branches on that, so a passing row must never carry an empty result.
        const auto ok = [](const char *row, const char *w, QStringList in, const char *z) {
            QTest::newRow(row) << QString(w) << in << QString(z) << QString();
        };
        const auto no = [](const char *row, const char *w, QStringList in, const QString &message) {
            QTest::newRow(row) << QString(w) << in << QString() << message;
        };
        // The trailing comma is kept on a whole result, and the comma is the decimal separator in
        // every expected figure.
        ok("open, whole number keeps the comma", "frmbifilareaperta", {"2", "100"}, "552,");
        ok("open, 1.5 at 20", "frmbifilareaperta", {"1.5", "20"}, "393,6");
        no("open, single negative", "frmbifilareaperta", {"-2", "100"}, Messages::missingData);
        ok("over ground, h = s / 2", "frmbifilareterra", {"2", "50", "100"}, "510,46");
        ok("over ground, h = s", "frmbifilareterra", {"2", "100", "100"}, "538,63");
        ok("over ground, very high", "frmbifilareterra", {"2", "1e9", "100"}, "552,");
        // Refusal texts are matched exactly against the alert, including their irregular spacing.
        no("over ground, too low", "frmbifilareterra", {"2", "1.5", "100"}, "d < s   -   d < h");
        no("over ground, empty", "frmbifilareterra", {"2", "", "100"}, Messages::missingData);
        ok("between planes, h = 4d", "frmbilanciataduepiani", {"2", "8"}, "112,04");
        ok("between planes, 20", "frmbilanciataduepiani", {"2", "20"}, "221,87");
        no("between planes, below 4d", "frmbilanciataduepiani", {"2", "7.9"}, "deve essere : h > 4 d");
        ok("screened, 50 2 20", "frmbilanciataschermata", {"50", "2", "20"}, "320,39");
        ok("screened, 30 2 10", "frmbilanciataschermata", {"30", "2", "10"}, "249,25");
        no("screened, too far apart", "frmbilanciataschermata", {"30", "2", "26"}, "distanza eccessiva");
        no("screened, closer than d", "frmbilanciataschermata", {"30", "5", "4"},
           "deve essere h > di d  e  D > di  h ");
        ok("trough, ratio 10", "frmguidachiusa", {"2", "20"}, "141,54");
        ok("trough, same ratio", "frmguidachiusa", {"5", "50"}, "141,54");
        ok("trough, S = 2d", "frmguidachiusa", {"2", "4"}, "44,96");
        no("trough, below 2d", "frmguidachiusa", {"2", "3.9"}, QString::fromUtf8("d è sempre < di S/2"));
        ok("single between planes", "frmsingoladuepiani", {"2", "20"}, "152,51");
        ok("single between planes, same ratio", "frmsingoladuepiani", {"1", "10"}, "152,51");
        ok("single between planes, 3 and 4.5", "frmsingoladuepiani", {"3", "4.5"}, "38,81");
        ok("single between planes, small sizes", "frmsingoladuepiani", {"0.5", "1.5"}, "80,35");
        no("single between planes, too close", "frmsingoladuepiani", {"3", "4"}, "h deve essere > 4/3 d");
        // This window reports an empty or negative size with its own text, not
        // Messages::missingData, as the row with two negatives below also shows.
        no("single between planes, empty", "frmsingoladuepiani", {"", "4"}, "DATI NON VALIDI");
        ok("strips, S = 10d", "frmstrip", {"1", "10"}, "37,7");
        ok("strips, 2 and 50", "frmstrip", {"2", "50"}, "15,08");
        no("strips, below 10d", "frmstrip", {"1", "9.9"}, "S > =  10 d ");
        // A negative size is missing, however many there are.
        no("open, two negatives", "frmbifilareaperta", {"-2", "-100"}, Messages::missingData);
        no("over ground, two negatives", "frmbifilareterra", {"-300", "75", "-7.05"}, Messages::missingData);
        no("between planes, two negatives", "frmbilanciataduepiani", {"-300", "-28"}, Messages::missingData);
        no("between planes, one negative", "frmbilanciataduepiani", {"2", "-20"}, Messages::missingData);
        no("screened, h = -D", "frmbilanciataschermata", {"30", "-40", "-30"}, Messages::missingData);
        no("screened, two negatives", "frmbilanciataschermata", {"5", "-10", "-1"}, Messages::missingData);
        no("trough, two negatives", "frmguidachiusa", {"-1000", "-1"}, Messages::missingData);
        no("single between planes, two negatives", "frmsingoladuepiani", {"-14", "-7.05"}, "DATI NON VALIDI");
        no("strips, two negatives", "frmstrip", {"-1", "-10"}, Messages::missingData);
        no("strips, negative beside empty", "frmstrip", {"-1", ""}, Messages::missingData);
    }
    void windows() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        // Alerts raised while the recorder exists are collected, so each row starts with none.
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        const auto fields = w->findChildren<QLineEdit *>();
        // Inputs are typed into the fields in the order findChildren returns them. Each row's list
        // must therefore follow that order and hold exactly one value per field.
        QCOMPARE(fields.size(), inputs.size());
        // The first field must hold the cursor as soon as the window opens.
        QCOMPARE(w->focusWidget(), fields.front());
        for (int i = 0; i < inputs.size(); ++i)
            fields[i]->setText(inputs[i]);
        // The cursor leaves the fields before the click, so the check on the first field below
        // shows that the refusal itself put the cursor back there.
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        if (shown.isEmpty()) {
            QCOMPARE(alerts.alerts.size(), size_t(1));
            QCOMPARE(alerts.last().text, message);
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            // Impossible-calculation refusals are exempt here, because they send the cursor
            // elsewhere; touchingWires checks where it goes.
            if (message != Messages::impossibleCalculation) QCOMPARE(w->focusWidget(), fields.front());
            // A refusal leaves no result on the label.
            QCOMPARE(labelText(w, "lblimpedenza"), QString());
            return;
        }
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblimpedenza"), "L'IMPEDENZA E' DI  :  " + shown + "  OHM");
        // Editing any field empties the result.
        fields.back()->setText(inputs.back() + "1");
        QCOMPARE(labelText(w, "lblimpedenza"), QString());
    }

    // The spacing is from centre to centre: wires that touch or overlap are
    // no line, and the cursor goes to the spacing; just apart, a result.
    void touchingWires_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("shown"); // empty for a refusal
        // The spacing here is smaller than the diameter, so the wires overlap.
        QTest::newRow("overlapping") << "2"
                                     << "1.5" << QString();
        QTest::newRow("half the diameter") << "1.5"
                                           << "0.75" << QString();
        QTest::newRow("thick wires") << "220"
                                     << "3.5" << QString();
        // A spacing equal to the diameter, where the wires just touch, is still refused; 2.01 is
        // the first row that computes.
        QTest::newRow("touching") << "2"
                                  << "2" << QString();
        QTest::newRow("just apart") << "2"
                                    << "2.01"
                                    << "83,7";
    }
    void touchingWires() {
        QFETCH(QString, d);
        QFETCH(QString, spacing);
        QFETCH(QString, shown);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbifilareaperta");
        type(w, "txtd", d);
        type(w, "txtdistanza", spacing);
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        if (shown.isEmpty()) {
            QCOMPARE(alerts.alerts.size(), size_t(1));
            QCOMPARE(alerts.last().text, Messages::impossibleCalculation);
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            // For touching or overlapping wires the cursor goes to the spacing field, not the
            // diameter.
            QCOMPARE(w->focusWidget(), field(w, "txtdistanza"));
            QCOMPARE(labelText(w, "lblimpedenza"), QString());
        } else {
            QVERIFY(alerts.alerts.empty());
            QCOMPARE(labelText(w, "lblimpedenza"), "L'IMPEDENZA E' DI  :  " + shown + "  OHM");
        }
    }

    void plausibleExtremesShowWhole_data() {
        // Each row holds a name, a window and a ';'-separated script of field=value settings and
        // button clicks. The fourth column is empty in every row here, whereas
        // smallImpedancesShown_data puts an expected label=text there.
        const char *rows[][4] = {
            {"open two-wire, 10 km apart", "frmbifilareaperta", "txtd=0.001;txtdistanza=10000000;cmdcalcola",
             ""},
            {"two-wire over ground, 10 km", "frmbifilareterra",
             "txtd=0.001;txth=10000000;txts=10000000;cmdcalcola", ""},
            {"balanced between planes, 10 km", "frmbilanciataduepiani", "txtd=0.001;txth=10000000;cmdcalcola",
             ""},
            {"shielded balanced, 10 km screen", "frmbilanciataschermata",
             "txtd1=10000000;txtd2=0.001;txtdistanza=1;cmdcalcola", ""},
            {"trough, 10 km wide", "frmguidachiusa", "txtd=0.001;txts=10000000;cmdcalcola", ""},
            {"single between planes, 10 km", "frmsingoladuepiani", "txtd=0.001;txth=10000000;cmdcalcola", ""},
            {"strip, 10 km long", "frmstrip", "txtd=0.001;txts=10000000;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    // The longest results of plausible values, each shown whole and clear of
    // the drawing (click and type look at the screen after every step).
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // Each section's arithmetic with worked numbers, and the size check each refuses.
    void sections_data() {
        // The section column picks the function in the switch of sections(), from 0 for the open
        // pair to 6 for the strips.
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<double>("ohms");
        // Refusing rows carry 0.0 ohms; that value is never compared, because only Computed
        // verdicts check the figure.
        QTest::newRow("open pair 2 at 20") << 0 << QList<double>{2, 20} << Verdict::Computed << 359.084;
        QTest::newRow("open pair, no diameter") << 0 << QList<double>{0, 20} << Verdict::MissingData << 0.0;
        QTest::newRow("open pair, wires touching") << 0 << QList<double>{2, 2} << Verdict::TooSmall << 0.0;
        QTest::newRow("pair over ground 2, 20, 50")
            << 1 << QList<double>{2, 20, 50} << Verdict::Computed << 412.520;
        QTest::newRow("pair over ground, thicker than its height")
            << 1 << QList<double>{3, 2, 50} << Verdict::TooSmall << 0.0;
        QTest::newRow("pair between planes 2 in 20")
            << 2 << QList<double>{2, 20} << Verdict::Computed << 221.874;
        QTest::newRow("pair between planes, h below 4 d")
            << 2 << QList<double>{2, 7} << Verdict::TooSmall << 0.0;
        QTest::newRow("screened pair 40, 2, 10")
            << 3 << QList<double>{40, 2, 10} << Verdict::Computed << 260.997;
        QTest::newRow("screened pair, spacing too wide")
            << 3 << QList<double>{20, 2, 17} << Verdict::TooLarge << 0.0;
        QTest::newRow("screened pair, diameter above spacing")
            << 3 << QList<double>{40, 12, 10} << Verdict::Inverted << 0.0;
        QTest::newRow("trough 2 in 10") << 4 << QList<double>{2, 10} << Verdict::Computed << 99.995;
        QTest::newRow("trough, d above S/2") << 4 << QList<double>{3, 5} << Verdict::TooSmall << 0.0;
        QTest::newRow("single between planes 2 in 10")
            << 5 << QList<double>{2, 10} << Verdict::Computed << 110.966;
        QTest::newRow("single between planes, h at 4/3 d")
            << 5 << QList<double>{3, 4} << Verdict::TooSmall << 0.0;
        QTest::newRow("strips 1 by 20") << 6 << QList<double>{1, 20} << Verdict::Computed << 18.85;
        QTest::newRow("strips below ten times") << 6 << QList<double>{1, 9} << Verdict::TooSmall << 0.0;
    }
    void sections() {
        QFETCH(int, section);
        QFETCH(QList<double>, sizes);
        QFETCH(Verdict, verdict);
        QFETCH(double, ohms);
        // QList::value gives 0.0 for an index past the end, so a missing size reaches the function
        // as zero.
        const auto at = [&sizes](int i) { return sizes.value(i); };
        LineImpedance z;
        switch (section) {
        case 0:
            z = openTwoWireImpedance(at(0), at(1));
            break;
        case 1:
            z = twoWireOverGroundImpedance(at(0), at(1), at(2));
            break;
        case 2:
            z = balancedBetweenPlanesImpedance(at(0), at(1));
            break;
        case 3:
            z = screenedBalancedImpedance(at(0), at(1), at(2));
            break;
        case 4:
            z = squareTroughImpedance(at(0), at(1));
            break;
        case 5:
            z = singleBetweenPlanesImpedance(at(0), at(1));
            break;
        // The default branch serves section 6 and any other number.
        default:
            z = parallelStripImpedance(at(0), at(1));
            break;
        }
        QCOMPARE(z.verdict, verdict);
        if (verdict == Verdict::Computed)
            QVERIFY2(std::abs(z.ohms - ohms) < 1e-3, qPrintable(QString::number(z.ohms)));
    }

    // An impedance below the mask's last decimal keeps its first two digits;
    // one below any conductor is no line.
    // The balanced pair between two planes is drawn as its formula has it:
    // both conductors on the centre line, one above the other, each a
    // quarter of the spacing from its plane. Side by side at mid-height the
    // same pair would be some 15 % higher in impedance.
    void pairBetweenPlanesDrawnStacked() {
        auto *w = openForm<Form>("frmbilanciataduepiani");
        const QImage ink = screen::drawingsAlone(w, Qt::white);
        const QColor planeGrey(150, 150, 150);
        QList<int> planeRows, wireRows, wireColumns;
        // A row counts as a plane when more than 100 of its pixels are near the grey. Every copper
        // pixel records both its row and its column, so the wire lists hold many repeats that
        // runs() merges.
        for (int y = 0; y < ink.height(); ++y) {
            int plane = 0;
            for (int x = 0; x < ink.width(); ++x) {
                if (near(ink.pixel(x, y), planeGrey)) ++plane;
                if (near(ink.pixel(x, y), Colours::copper)) wireRows << y, wireColumns << x;
            }
            if (plane > 100) planeRows << y;
        }
        const auto planes = runs(planeRows), wires = runs(wireRows), columns = runs(wireColumns);
        // Exactly two grey runs and two copper runs are expected. A third would mean the drawing
        // changed shape and the fractions below would no longer mean anything.
        QCOMPARE(planes.size(), 2);
        QCOMPARE(wires.size(), 2);   // one above the other
        QCOMPARE(columns.size(), 1); // on one vertical
        // top is the first row below the upper plane, and h is the clear height between the
        // planes. For example, planes on rows 40 to 42 and from 240 give top 43 and h 197.
        const double top = planes[0].second + 1, h = planes[1].first - top;
        // The centre of a run spans its pixels inclusively. A run over rows 85 to 95 gives
        // (85+95+1)/2 = 90.5, which is 47.5 rows below top 43; 47.5/197 ≈ 0.241, within 0.02 of
        // the quarter.
        const double upper = (wires[0].first + wires[0].second + 1) / 2.0 - top;
        const double lower = (wires[1].first + wires[1].second + 1) / 2.0 - top;
        QVERIFY2(std::abs(upper / h - 0.25) < 0.02, qPrintable(QString::number(upper / h)));
        QVERIFY2(std::abs(lower / h - 0.75) < 0.02, qPrintable(QString::number(lower / h)));
    }

    // D is the screen's inner diameter: the dimension's arrows end at the
    // wall's inner edge on either side, as the coaxial line's bore is drawn,
    // not in the middle of the wall.
    void screenedPairDiameterToTheWallsInnerEdge() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmbilanciataschermata"), Qt::white);
        // Any pixel darker than grey 230 counts as ink, so light shading does not stop the walks
        // below.
        const auto at = [&](int x, int y) { return qGray(ink.pixel(x, y)) < 230; };
        // Just above the centre line (the extension lines start on it), from
        // outside each conductor out to the wall; and the dimension's
        // outermost ink below the section.
        const int across = px(1800) - 2, dimension = px(3180);
        int left = px(7140 - 150) - 2, right = px(8100 + 150) + 2;
        // left walks outward until the pixel before it is ink. It ends on the first blank pixel
        // beside the wall, which is the inner edge.
        while (left > 0 && !at(left - 1, across))
            --left;
        while (right < ink.width() - 1 && !at(right + 1, across))
            ++right;
        int tipLeft = 0, tipRight = ink.width() - 1;
        // Each walk along the dimension row stops at px(7620), so an empty row ends mid-image
        // instead of crossing the whole width.
        while (tipLeft < px(7620) && !at(tipLeft, dimension))
            ++tipLeft;
        while (tipRight > px(7620) && !at(tipRight, dimension))
            --tipRight;
        // A difference of one pixel is allowed either way between the arrow tip and the wall's
        // inner edge.
        QVERIFY2(
            std::abs(tipLeft - left) <= 1,
            qPrintable(QStringLiteral("arrow at %1 px, wall's inner edge at %2").arg(tipLeft).arg(left)));
        QVERIFY2(
            std::abs(tipRight - right) <= 1,
            qPrintable(QStringLiteral("arrow at %1 px, wall's inner edge at %2").arg(tipRight).arg(right)));
    }

    void smallImpedancesShown_data() {
        const char *rows[][4] = {
            {"strips far wider than apart", "frmstrip", "txtd=1;txts=100000;cmdcalcola",
             "lblimpedenza=L'IMPEDENZA E' DI  :  0,0038  OHM"},
        };
        extremeRows(rows);
    }
    void smallImpedancesShown() { checkExtremeRow(); }
    void impedancesBelowAnyLine_data() {
        // The script first computes at S = 100000, which shows 0,0038, then asks for 1e12 and is
        // refused. The last column expects the label empty, so the refusal clears the earlier
        // result and the cursor goes to txtd.
        refusalRows({
            {"frmstrip", "txtd=1;txts=100000;cmdcalcola;txts=1e12;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtd", "lblimpedenza="},
        });
    }
    void impedancesBelowAnyLine() { checkRefusal(); }
};

TEST_MAIN(TestLineImpedance)
#include "tst_lineimpedance.moc"
