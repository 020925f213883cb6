// Every drawing checked as a circuit: the electrical-rules check of
// tests/ercheck.h, first on a table of small drawings, each showing one
// fault the check must find (and a correct one it must pass), then over
// every window's drawings after each of its worked examples, on the large
// screen.
#include "common/schematic.h"
#include "ercheck.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QLineEdit>
#include <optional>

namespace {

using Kind = Circuit::Kind;

// The findings of every drawing the window shows, each "kind at x,y: what".
struct WindowFindings {
    QStringList findings, declared, pictures;
};
WindowFindings checkDrawingsOf(Form *f) {
    WindowFindings out;
    // A drawing is no QObject of its own kind (it has no Q_OBJECT): found by its C++ type.
    for (QWidget *w : f->findChildren<QWidget *>()) {
        const auto *d = dynamic_cast<const Schematic *>(w);
        if (!d || !d->isVisibleTo(f)) continue;
        const QString prefix = d->objectName() == QLatin1String("Schematic")
                                   ? QString()
                                   : d->objectName() + QStringLiteral(": ");
        // Every drawing goes through the check, which tells leads that
        // declare nothing. One that records nothing electrical is a picture
        // (the section of a coil, a scale, a table's frame, its strokes in a
        // Sketch), listed as such.
        const Circuit &circuit = d->circuit();
        if (circuit.leads.empty() && circuit.parts.empty() && circuit.openEnds.empty())
            out.pictures << prefix + QStringLiteral("a picture, no lead");
        const erc::Checked c = erc::check(circuit);
        for (const erc::Finding &finding : c.findings)
            out.findings << prefix + finding.text();
        for (const Circuit::OpenEnd &o : c.declared)
            out.declared
                << prefix + QStringLiteral("open end at %1,%2: %3").arg(o.at.x()).arg(o.at.y()).arg(o.reason);
    }
    out.findings.removeDuplicates();
    out.declared.removeDuplicates();
    return out;
}

QStringList kinds(const erc::Checked &c) {
    QStringList out;
    for (const erc::Finding &f : c.findings)
        out << f.kind;
    out.sort();
    return out;
}

} // namespace

class TestDrawingCheck : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Each fault the check is for, in the least drawing that has it, and
    // correct drawings that must pass.
    void findsEachFault_data() {
        QTest::addColumn<std::function<void(Schematic &)>>("draw");
        QTest::addColumn<QStringList>("expected");
        using Draw = std::function<void(Schematic &)>;
        // A resistor from a terminal to ground, correctly drawn.
        const Draw divider = [](Schematic &d) {
            d.terminal({1000, 1000}).line(1045, 1000, 2000, 1000).resistor({2000, 1000}, {2000, 2000});
            d.line(2000, 2000, 2000, 2400).ground({2000, 2400});
        };
        QTest::newRow("a correct divider passes") << divider << QStringList();
        QTest::newRow("a lead to nowhere") << Draw([=](Schematic &d) {
            divider(d);
            d.line(2000, 2400, 3000, 2400);
        }) << QStringList{QStringLiteral("joint without dot"), QStringLiteral("open end")};
        QTest::newRow("a lead that stops short") << Draw([](Schematic &d) {
            d.terminal({1000, 1000}).line(1045, 1000, 1960, 1000).resistor({2000, 1000}, {2000, 2000});
            d.line(2000, 2000, 2000, 2400).ground({2000, 2400});
        }) << QStringList{QStringLiteral("gap"), QStringLiteral("terminal joined to nothing")};
        QTest::newRow("a T without its dot") << Draw([=](Schematic &d) {
            divider(d);
            d.line(1500, 1000, 1500, 2400).line(1500, 2400, 2000, 2400);
        }) << QStringList{QStringLiteral("joint without dot"), QStringLiteral("joint without dot")};
        QTest::newRow("a T with its dot passes") << Draw([=](Schematic &d) {
            divider(d);
            d.line(1500, 1000, 1500, 2400).line(1500, 2400, 2000, 2400).dot({1500, 1000}).dot({2000, 2400});
        }) << QStringList();
        QTest::newRow("a dot where two meet") << Draw([=](Schematic &d) {
            divider(d);
            d.dot({2000, 1000});
        }) << QStringList{QStringLiteral("dot on no joint")};
        QTest::newRow("a resistor's end joined to nothing") << Draw([](Schematic &d) {
            d.terminal({1000, 1000}).line(1045, 1000, 2000, 1000).resistor({2000, 1000}, {2000, 2000});
        }) << QStringList{QStringLiteral("terminal joined to nothing")};
        QTest::newRow("a socket's shell joined to nothing") << Draw([](Schematic &d) {
            d.coaxSocket({1000, 1000})
                .line(Schematic::coaxPin({1000, 1000}, Qt::RightEdge).x(), 1000, 2000, 1000)
                .resistor({2000, 1000}, {2000, 2000})
                .line(2000, 2000, 2000, 2400)
                .ground({2000, 2400});
        }) << QStringList{QStringLiteral("terminal joined to nothing")};
        QTest::newRow("a socket with pin and shell joined passes") << Draw([](Schematic &d) {
            d.coaxSocket({1000, 1000})
                .line(Schematic::coaxPin({1000, 1000}, Qt::RightEdge).x(), 1000, 2000, 1000)
                .resistor({2000, 1000}, {2000, 2000})
                .polyline({{2000, 2000},
                           {2000, 2400},
                           {1000, 2400},
                           Schematic::coaxShell({1000, 1000}, Qt::BottomEdge)})
                .dot({2000, 2400})
                .ground({2000, 2400});
        }) << QStringList();
        // A stage whose base is fed through a capacitor alone, or with its resistor to the supply.
        const auto stage = [](bool biased) {
            return Draw([biased](Schematic &d) {
                d.terminal({500, 2000}).line(545, 2000, 1000, 2000).capacitor({1000, 2000}, {1800, 2000});
                d.line(1800, 2000, 2850, 2000).transistor({3000, 2000});
                d.line(3300, 1670, 3300, 1000).terminal({3300, 955});
                d.line(3300, 2330, 3300, 2800).ground({3300, 2800});
                if (biased)
                    d.dot({2300, 2000}).line(2300, 2000, 2300, 1000).resistor({2300, 1000}, {2300, 400});
                if (biased) d.terminal({2300, 355});
            });
        };
        QTest::newRow("a base with no DC path") << stage(false) << QStringList{QStringLiteral("no DC path")};
        QTest::newRow("a base biased through its resistor passes") << stage(true) << QStringList();
        // A valve whose grid is fed through a capacitor, its leak left to the row.
        const Draw coupledValve = [](Schematic &d) {
            d.terminal({500, 2000}).line(545, 2000, 1000, 2000).capacitor({1000, 2000}, {1800, 2000});
            d.line(1800, 2000, 2400, 2000);
            d.line(2600, 1600, 2600, 1000).terminal({2600, 955});
            d.line(2600, 2400, 2600, 2800).ground({2600, 2800});
            d.part(Kind::Valve, QStringLiteral("V1"),
                   {{QStringLiteral("grid"), {2400, 2000}},
                    {QStringLiteral("anode"), {2600, 1600}},
                    {QStringLiteral("cathode"), {2600, 2400}}});
        };
        QTest::newRow("a valve's grid with no DC path")
            << coupledValve << QStringList{QStringLiteral("no DC path")};
        // A pentode's screen grid takes the supply through its resistor; through a capacitor alone it floats.
        const auto screenFed = [](bool throughResistor) {
            return Draw([throughResistor](Schematic &d) {
                d.terminal({2600, 955}).line(2600, 1000, 2600, 1600);
                d.line(2600, 2400, 2600, 2800).ground({2600, 2800});
                d.line(2400, 2000, 2000, 2000).resistor({2000, 2000}, {2000, 2800}).ground({2000, 2800});
                d.line(2800, 1900, 3200, 1900).line(4000, 1900, 4400, 1900).terminal({4445, 1900});
                if (throughResistor)
                    d.resistor({3200, 1900}, {4000, 1900});
                else
                    d.capacitor({3200, 1900}, {4000, 1900});
                d.part(Kind::Valve, QStringLiteral("V1"),
                       {{QStringLiteral("grid"), {2400, 2000}},
                        {QStringLiteral("screen grid"), {2800, 1900}},
                        {QStringLiteral("anode"), {2600, 1600}},
                        {QStringLiteral("cathode"), {2600, 2400}}});
            });
        };
        QTest::newRow("a screen grid with no DC path")
            << screenFed(false) << QStringList{QStringLiteral("no DC path")};
        QTest::newRow("a screen grid fed through its resistor passes") << screenFed(true) << QStringList();
        QTest::newRow("leads crossing without dot or hop") << Draw([=](Schematic &d) {
            divider(d);
            d.terminal({1500, 600}).line(1500, 645, 1500, 1400).terminal({1500, 1445});
        }) << QStringList{QStringLiteral("crossing")};
        QTest::newRow("leads crossing with a hop pass") << Draw([=](Schematic &d) {
            d.terminal({1000, 1000})
                .hoppingLead(1045, 2000, 1000, {1500})
                .resistor({2000, 1000}, {2000, 2000});
            d.line(2000, 2000, 2000, 2400).ground({2000, 2400});
            d.terminal({1500, 600}).line(1500, 645, 1500, 1400).terminal({1500, 1445});
        }) << QStringList();
        QTest::newRow("an open end declared passes") << Draw([=](Schematic &d) {
            divider(d);
            d.dot({2000, 2400})
                .line(2000, 2400, 3000, 2400)
                .openEnd({3000, 2400}, QStringLiteral("an open stub"));
        }) << QStringList();
        // Strokes that declare nothing are the wiring of a circuit the check
        // cannot read, or a picture: the drawing must say which.
        const auto feed = [](bool sketched) {
            return Draw([sketched](Schematic &d) {
                std::optional<Schematic::Sketch> picture;
                if (sketched) picture.emplace(d);
                d.line(1000, 1000, 3000, 1000).line(2000, 1000, 2000, 2000).rect(1800, 2000, 400, 400);
            });
        };
        QTest::newRow("leads with nothing declared")
            << feed(false) << QStringList{QStringLiteral("nothing declared")};
        QTest::newRow("the same strokes as a picture pass") << feed(true) << QStringList();
        QTest::newRow("a sketch is no lead") << Draw([=](Schematic &d) {
            divider(d);
            Schematic::Sketch sketch(d);
            d.line(2500, 500, 3500, 500).polyline({{2500, 700}, {3500, 700}, {3500, 900}});
            d.pen(Qt::black, 1, Qt::DotLine).line(2500, 300, 3500, 300);
        }) << QStringList();
        QTest::newRow("a winding's tap takes its dot") << Draw([=](Schematic &d) {
            d.terminal({1000, 1000})
                .line(1045, 1000, 2000, 1000)
                .terminal({1000, 3000})
                .line(1045, 3000, 2000, 3000);
            {
                Schematic::Sketch turns(d);
                for (int y = 1120; y < 3000; y += 240)
                    d.circle(2000, y, 120);
            }
            d.part(Kind::Winding, QStringLiteral("T1"),
                   {{QStringLiteral("top"), {2000, 1000}},
                    {QStringLiteral("tap"), {2120, 2000}},
                    {QStringLiteral("bottom"), {2000, 3000}}});
            d.line(2120, 2000, 3000, 2000).terminal({3045, 2000}).dot({2120, 2000});
        }) << QStringList();
        QTest::newRow("a ring drawn as a conductor takes a T with its dot") << Draw([=](Schematic &d) {
            divider(d);
            Schematic::ShapesConduct ring(d);
            d.dot({2000, 2400}).line(2000, 2400, 3000, 2400).circle(3300, 2400, 300).dot({3000, 2400});
            d.dot({3600, 2400}).line(3600, 2400, 4000, 2400).terminal({4045, 2400});
        }) << QStringList();
        // A part drawn by hand counts once it is declared with its terminals.
        const auto boxed = [](bool declared) {
            return Draw([declared](Schematic &d) {
                d.terminal({1000, 1000}).line(1045, 1000, 2000, 1000).rect(2000, 800, 600, 400);
                d.line(2600, 1000, 3000, 1000).terminal({3045, 1000});
                if (declared)
                    d.part(
                        Kind::Regulator, QStringLiteral("U1"),
                        {{QStringLiteral("input"), {2000, 1000}}, {QStringLiteral("output"), {2600, 1000}}});
            });
        };
        QTest::newRow("leads ending on an undeclared box")
            << boxed(false)
            << QStringList{QStringLiteral("end on no part"), QStringLiteral("end on no part")};
        QTest::newRow("a box declared with its terminals passes") << boxed(true) << QStringList();
        QTest::newRow("a lead resting on a sketch's outline passes") << Draw([=](Schematic &d) {
            divider(d);
            d.terminal({3000, 1000}).line(3045, 1000, 3500, 1000);
            Schematic::Sketch former(d);
            d.rect(3500, 800, 600, 400);
        }) << QStringList();
        // An undeclared box was once taken for a DC path.
        QTest::newRow("a grid whose leak is an undeclared box") << Draw([=](Schematic &d) {
            coupledValve(d);
            d.dot({2200, 2000}).line(2200, 2000, 2200, 2300).rect(2100, 2300, 200, 400);
        }) << QStringList{QStringLiteral("end on no part"), QStringLiteral("no DC path")};
        // Two leads to a loudspeaker's magnet: turned onto its corners, each
        // runs on along the edge and the two read as one wire shorting it;
        // meeting the edge square-on at two points, they do not.
        const auto speaker = [](bool squareOn) {
            return Draw([squareOn](Schematic &d) {
                const int a = squareOn ? 1360 : 1240, b = squareOn ? 1600 : 1720;
                d.terminal({1000, 1000}).terminal({1000, 1960}).rect(2000, 1240, 240, 480);
                if (squareOn)
                    d.polyline({{1045, 1000}, {1600, 1000}, {1600, a}, {2000, a}})
                        .polyline({{1045, 1960}, {1760, 1960}, {1760, b}, {2000, b}});
                else
                    d.polyline({{1045, 1000}, {2000, 1000}, {2000, a}})
                        .polyline({{1045, 1960}, {2000, 1960}, {2000, b}});
                d.part(Kind::Loudspeaker, QStringLiteral("LS1"),
                       {{QStringLiteral("a"), {2000, a}}, {QStringLiteral("b"), {2000, b}}});
            });
        };
        QTest::newRow("leads running on along a box's edge")
            << speaker(false)
            << QStringList{QStringLiteral("lead along an outline"), QStringLiteral("lead along an outline")};
        QTest::newRow("leads meeting a box square-on pass") << speaker(true) << QStringList();
        QTest::newRow("a lead painted over a box's edge") << Draw([](Schematic &d) {
            d.terminal({1000, 1000}).line(1045, 1000, 2600, 1000).rect(2000, 1000, 600, 400);
            d.part(Kind::Other, QStringLiteral("box"), {{QStringLiteral("a"), {2600, 1000}}});
        }) << QStringList{QStringLiteral("lead along an outline")};
        // A lead stops at a terminal's ring (the correct divider's does); run
        // on to its centre it reads as a joint's dot, and so does a symbol's.
        QTest::newRow("a lead run into a terminal's ring") << Draw([](Schematic &d) {
            d.terminal({1000, 1000}).line(1000, 1000, 2000, 1000).resistor({2000, 1000}, {2000, 2000});
            d.line(2000, 2000, 2000, 2400).ground({2000, 2400});
        }) << QStringList{QStringLiteral("lead into a ring")};
        QTest::newRow("a symbol run into a terminal's ring") << Draw([](Schematic &d) {
            d.terminal({1000, 1000}).resistor({1000, 1000}, {2000, 1000}).line(2000, 1000, 2000, 2400);
            d.ground({2000, 2400});
        }) << QStringList{QStringLiteral("lead into a ring")};
        // A regulator with its protection diode from output back to input,
        // the diode's run `over` twips above the box (2 px edge, top at 1000).
        // 120 above, the triangle's base and the bar end a pixel or two in
        // the edge, as the LM317's once did: a terminal on the chip.
        const auto protectedRegulator = [](int over) {
            return Draw([over](Schematic &d) {
                d.pen(Qt::black, 2).rect(2000, 1000, 1440, 900);
                d.part(Kind::Regulator, QStringLiteral("U1"),
                       {{QStringLiteral("input"), {2000, 1360}},
                        {QStringLiteral("output"), {3440, 1360}},
                        {QStringLiteral("common"), {2720, 1900}}});
                d.pen(Qt::black).terminal({1000, 1360}).line(1045, 1360, 2000, 1360);
                d.line(3440, 1360, 4400, 1360).terminal({4445, 1360});
                d.line(2720, 1900, 2720, 2400).ground({2720, 2400});
                const int y = 1000 - over;
                d.polyline({{1760, 1360}, {1760, y}, {2360, y}}).diode({3080, y}, {2360, y});
                d.polyline({{3080, y}, {3680, y}, {3680, 1360}}).dot({1760, 1360}).dot({3680, 1360});
            });
        };
        QTest::newRow("a diode run into a regulator's box")
            << protectedRegulator(120) << QStringList{QStringLiteral("symbol on a part")};
        QTest::newRow("a diode drawn inside a regulator's box")
            << protectedRegulator(-200) << QStringList{QStringLiteral("symbol on a part")};
        QTest::newRow("a diode clear of a regulator's box passes")
            << protectedRegulator(240) << QStringList();
        // A tapped coil drawn as two coils meeting at the tap: their turns
        // meet there, joined, as a symbol's body meets the ring it ends on.
        QTest::newRow("two coils meeting at a tap pass") << Draw([](Schematic &d) {
            d.terminal({1000, 1000}).line(1045, 1000, 2000, 1000);
            d.coil({2000, 1000}, {2000, 1720}).coil({2000, 1720}, {2000, 2440});
            d.line(2000, 2440, 2000, 2800).ground({2000, 2800});
            d.dot({2000, 1720}).line(2000, 1720, 3000, 1720).terminal({3045, 1720});
        }) << QStringList();
        QTest::newRow("a dotted line is no lead") << Draw([=](Schematic &d) {
            divider(d);
            d.pen(Qt::black, 1, Qt::DotLine).line(2000, 1000, 3500, 300).dimension(2500, 2400, 3500, 2400);
        }) << QStringList();
    }
    void findsEachFault() {
        QFETCH(std::function<void(Schematic &)>, draw);
        QFETCH(QStringList, expected);
        QWidget page;
        page.resize(400, 300);
        auto *d = new Schematic(&page);
        draw(*d);
        const erc::Checked c = erc::check(d->circuit());
        QStringList told;
        for (const erc::Finding &f : c.findings)
            told << f.text();
        expected.sort();
        QVERIFY2(kinds(c) == expected, qPrintable(told.join(QStringLiteral("; "))));
    }

    // Every drawing of every window, after each of its worked examples.
    void everyDrawingIsACircuit_data() { everyWindowOfSlice(); }
    void everyDrawingIsACircuit() {
        QFETCH(QString, window);
        // The window as it opens where it has no worked example.
        std::vector<QStringList> steps;
        for (const RecordedSet &set : recordedSetsOf(window))
            if (set.name.startsWith(QLatin1String("worked"))) steps.push_back(set.steps);
        if (steps.empty()) steps.emplace_back();
        QStringList found, declared;
        for (const QStringList &set : steps) {
            closeAllForms();
            FormRegistry::instance().resetState(window);
            Form *f = reopen(window);
            QVERIFY2(f, qPrintable(window + QStringLiteral(" does not open")));
            // The record's program judges the texts, this one only the
            // drawings they leave.
            replaySteps(f, set);
            f = FormRegistry::instance().openInstance(window);
            QVERIFY(f);
            const WindowFindings w = checkDrawingsOf(f);
            found << w.findings;
            declared << w.declared << w.pictures;
        }
        found.removeDuplicates();
        declared.removeDuplicates();
        for (const QString &d : declared)
            qInfo("%s passes %s", qPrintable(window), qPrintable(d));
        const QStringList &faults = found;
        for (const QString &f : faults)
            qInfo("%s: %s", qPrintable(window), qPrintable(f));
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("%1: %2 findings, each told above").arg(window).arg(faults.size())));
    }
};

TEST_MAIN(TestDrawingCheck)
#include "tst_drawingcheck.moc"
