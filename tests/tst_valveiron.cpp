// Valve-era iron and the valve output stage: lamination table, mains and
// output transformers, filter choke, anode impedance and pi network.
#include "active/calc/transformers.h"
#include "active/calc/valvepi.h"
#include "active/transformers.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QtTest>

class TestValveIron : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- lamination table ---

    void laminationTableIsPlacedByEachCaller() {
        // Each of the three callers must open the same lamination table form and set both itself
        // and the table to fixed places, so the checks repeat for every caller and `closeAllForms`
        // at the end starts the next caller from scratch.
        for (const char *caller : {"frmtrasformatori", "frmtrasfuscita", "frmimpedenzefiltro"}) {
            auto *w = openForm<Form>(caller);
            click(w, "cmdchiamatabella");
            Form *table = FormRegistry::instance().openInstance("frmuniel");
            QVERIFY(table && table->isVisible());
            QCOMPARE(w->leftTwips(), 180);
            QCOMPARE(w->topTwips(), 300);
            QCOMPARE(table->leftTwips(), 6105); // 6100 twips, to the pixel
            QCOMPARE(table->topTwips(), 6000);
            // Pressed again with the table moved away: one table, back in its place.
            table->moveTwips(0, 0);
            click(w, "cmdchiamatabella");
            // Getting back the very same pointer shows that the second press reuses the open table
            // rather than opening a second one, and the top check after it shows the table was put
            // back after `moveTwips(0, 0)`.
            QCOMPARE(FormRegistry::instance().openInstance("frmuniel"), table);
            QCOMPARE(table->topTwips(), 6000);
            closeAllForms();
        }
    }

    void laminationColumnsKeepTheirCommas() {
        auto *w = openForm<Form>("frmuniel");
        // The decimal commas in these columns (62,5, 12,5, 112,5, 22,5) must reach the label
        // unchanged, and the dots in Label13 must stay as written.
        QCOMPARE(labelText(w, "Label6"), QString("A 30 35 40 45 50 55 62,5 70 80 90 100 112,5 125"));
        QCOMPARE(labelText(w, "Label9"), QString("D 6 7 8 9 10 11 12,5 14 16 18 20 22,5 25"));
        QCOMPARE(labelText(w, "Label13"),
                 QString("FERRITE = 2.000     FERROSILICIO > 5.000     PERMALLORY = 100.000"));
    }

    // --- mains transformer ---

    void mainsTransformer30by30() {
        // 30 by 30 mm with 230 V in and 12 V out. Gross section 30 × 30 = 900; net 855 is 95% of
        // it; primary turns 4.8 × 230 = 1104; secondary 5.09 × 12 = 61.08, kept as 61; primary
        // current 48 / 230 = 0.2087, shown 0,21.
        const MainsTransformer t = mainsTransformer(30, 30, 230, 12, 0.8f, 4100);
        QCOMPARE(t.verdict, Verdict::Computed);
        QCOMPARE(plainText(t.grossSection), QString("900"));
        QCOMPARE(plainText(t.netSection), QString("855"));
        QCOMPARE(int(t.watts), 48);
        const QString mask = "##0.##";
        QCOMPARE(formatMask(t.turnsPerVoltPrimary, mask), QString("4,8"));
        QCOMPARE(formatMask(t.turnsPerVoltSecondary, mask), QString("5,09"));
        QCOMPARE(int(t.turnsPrimary), 1104);
        QCOMPARE(int(t.turnsSecondary), 61);
        QCOMPARE(formatMask(t.ampsPrimary, mask), QString("0,21"));
        // 48 W / 12 V is exactly 4 A, and the `##0.##` mask keeps the separator with no digits
        // after it, hence "4,". The window shows the same value as "4,0".
        QCOMPARE(formatMask(t.ampsSecondary, mask), QString("4,"));
        // The wire diameters follow 0.72 × √amps: 0.72 × √0.2087 = 0.329 gives 0,33, and 0.72 × √4
        // = 1.44.
        QCOMPARE(formatMask(t.wirePrimary, mask), QString("0,33"));
        QCOMPARE(formatMask(t.wireSecondary, mask), QString("1,44"));
    }

    // The area limits are inclusive at both ends. 10 × 15.99 = 159.9 mm² is too small, 10 × 16 =
    // 160 is computed, 100 × 200 = 20000 is computed, and 100 × 200.01 = 20001 is too large. A
    // zero or negative dimension or secondary voltage counts as missing data.
    void mainsTransformerRefusals_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("vs");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no secondary") << 30.0 << 30.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("negative width") << -30.0 << 30.0 << 12.0 << int(Verdict::MissingData);
        QTest::newRow("just below 160") << 10.0 << 15.99 << 12.0 << int(Verdict::TooSmall);
        QTest::newRow("exactly 160") << 10.0 << 16.0 << 12.0 << int(Verdict::Computed);
        QTest::newRow("exactly 20000") << 100.0 << 200.0 << 12.0 << int(Verdict::Computed);
        QTest::newRow("just above 20000") << 100.0 << 200.01 << 12.0 << int(Verdict::TooLarge);
        // Two negatives make a positive product; each is as missing as one.
        QTest::newRow("negative width and secondary") << -30.0 << 30.0 << -12.0 << int(Verdict::MissingData);
        QTest::newRow("negative width and height") << -30.0 << -30.0 << 12.0 << int(Verdict::MissingData);
    }
    void mainsTransformerRefusals() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, vs);
        // Only width, height and secondary voltage vary here; primary voltage, 0.8f and 4100 stay
        // those of the worked example. The verdict is compared as an int because the data column
        // is an int.
        QTEST(int(mainsTransformer(width, height, 230, vs, 0.8f, 4100).verdict), "verdict");
    }

    // The 160 mm² core is the smallest accepted. A 2000 V primary on it must throw
    // `ArithmeticFault` instead of returning a wrapped total, while 1000 V still computes.
    void mainsTransformerFaults() {
        // Totals beyond a 16-bit integer.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, mainsTransformer(10, 16, 2000, 12, 0.8f, 4100));
        // 2 W at 1000 V is 2 mA, below the mask's decimals: shown with its
        // digits, and the wire goes on from it.
        const MainsTransformer small = mainsTransformer(10, 16, 1000, 12, 0.8f, 4100);
        QCOMPARE(small.verdict, Verdict::Computed);
        // The reading mask gives the 2 mA figure four decimals, so it does not show as zero.
        QCOMPARE(formatReadingMask(small.ampsPrimary, mainsTransformerMask), QString("0,0020"));
        // The wire is computed from the unrounded current. √0.002 × 0.72 is compared to within
        // 1e-12, so rounding the current before taking the root would fail this check.
        QVERIFY(std::abs(small.wirePrimary - std::sqrt(0.002) * 0.72) < 1e-12);
        // Negative primary and secondary voltages are refused as missing data, even though their
        // signs cancel in a ratio.
        QCOMPARE(mainsTransformer(30, 30, -230, -12, 0.8f, 4100).verdict, Verdict::MissingData);
    }

    void mainsTransformerWindow() {
        // The recorder collects any message boxes, so the later `empty()` check proves the whole
        // computation ran with no alert.
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmtrasformatori");
        // The opening focus chooses the low quality.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        // The primary voltage field starts filled with 230, so only the core and the secondary
        // need typing.
        QCOMPARE(field(w, "txtvp")->text(), QString("230"));
        QCOMPARE(labelText(w, "lblSL"), QString("SEZIONE LORDA  mmq"));
        type(w, "txtlunghezza", "30");
        type(w, "txtaltezza", "30");
        type(w, "txtvs", "12");
        click(w, "cmdcalcola");
        // Checked before the labels, so a refusal would fail here and not on some later text
        // mismatch.
        QVERIFY(alerts.alerts.empty());
        // Every line of the worked example, the whole turns ungrouped.
        const std::pair<const char *, QString> lines[] = {
            {"lblSL", "SEZIONE LORDA mmq: 900"},           {"lblSN", "SEZIONE NETTA mmq: 855"},
            {"lblSP", "SPIRE PER VOLT PRIMARIO N. 4,8"},   {"lblSS", "SPIRE PER VOLT SECONDARIO N. 5,09"},
            {"lbltotSP", "TOTALE SPIRE PRIMARIO N. 1104"}, {"lbltotSS", "TOTALE SPIRE SECONDARIO N. 61"},
            {"lbldiamP", "DIAMETRO FILO PRIM. mm. 0,33"},  {"lbldiamS", "DIAMETRO FILO SEC.  mm. 1,44"},
            {"lblampprim", "AMPER PRIMARIO : 0,21"},       {"lblampsec", "AMPER SECONDARIO : 4,0"},
            {"lblWATT", "POTENZA IN WATT : 48"},
        };
        // Each label joins its caption and the value. Turn totals show as plain integers with no
        // thousands grouping (1104, not 1.104).
        for (const auto &[name, text] : lines)
            QCOMPARE(labelText(w, name), text);
        // Another quality changes nothing until the next computation.
        click(w, "Option1_2");
        // Choosing another quality only changes the selection; the watts label keeps 48 until
        // `cmdcalcola` runs again.
        QCOMPARE(labelText(w, "lblWATT"), QString("POTENZA IN WATT : 48"));
        click(w, "cmdcalcola");
        // With Option1_2 the same core gives 52 W and 4,21 turns per volt instead of 48 W and 4,8.
        QCOMPARE(labelText(w, "lblWATT"), QString("POTENZA IN WATT : 52"));
        QCOMPARE(labelText(w, "lblSP"), QString("SPIRE PER VOLT PRIMARIO N. 4,21"));

        // Reopening starts with the low quality again.
        w = reopen("frmtrasformatori");
        // After `reopen` the quality option is reset instead of carrying over the Option1_2 picked
        // above.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        // The window's stored state in the registry must hold `c` at 4100 after reopening, the
        // same value the direct calls above pass as their last argument.
        QCOMPARE(FormRegistry::instance().state<frmtrasformatori>("frmtrasformatori").c, int16_t(4100));
    }

    void weightAndLengthButtonOpensTheCopperWireWindowInPlace() {
        auto *w = openForm<Form>("frmtrasformatori");
        const QPoint before = w->pos();
        click(w, "cmdchiamalunghezza");
        Form *wire = FormRegistry::instance().openInstance("frmlunghezzafilo");
        QVERIFY(wire && wire->isVisible());
        // The wire window opens without moving the calling transformer window.
        QCOMPARE(w->pos(), before);
    }

    // --- output transformer ---

    void outputTransformer_data() {
        QTest::addColumn<QString>("valve");
        QTest::addColumn<int>("speaker");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        // Valve names carry a leading space, as the list shows them. Rows with an empty primary or
        // secondary check only the core section.
        QTest::newRow("EL 84, 8 ohm") << " EL 84" << 8 << "5"
                                      << "2921 / 0,13"
                                      << "114 / 0,62";
        QTest::newRow("EL 84, 4 ohm") << " EL 84" << 4 << "5"
                                      << "2921 / 0,13"
                                      << "81 / 0,74";
        QTest::newRow("EL 34, 8 ohm") << " EL 34" << 8 << "7,4"
                                      << "2100 / 0,20"
                                      << "118 / 0,77";
        // These cores of 4.5 and 2.5 cm² must keep their fractional half, so only the core figure
        // is checked for them.
        QTest::newRow("ECL 86: 4.5 keeps its half") << " ECL 86" << 8 << "4,5"
                                                    << ""
                                                    << "";
        QTest::newRow("ECL 80: 2.5 keeps its half") << " ECL 80" << 8 << "2,5"
                                                    << ""
                                                    << "";
    }
    void outputTransformer() {
        QFETCH(QString, valve);
        QFETCH(int, speaker);
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        const auto &valves = outputValves();
        // The lookup compares names exactly, so the leading space in the data rows is needed to
        // find the valve.
        const auto v = std::find_if(valves.begin(), valves.end(), [&](auto &x) { return x.name == valve; });
        QVERIFY(v != valves.end());
        // The valve's load in ohms and its watts come from the table; only the speaker impedance
        // comes from the row. EL 84 into 4 Ω gives 81 turns, which is 114 / √2 rounded.
        const OutputTransformer t = ::outputTransformer(v->loadOhms, v->watts, int16_t(speaker));
        QTEST(plainText(t.sectionCm2), "core");
        if (!primary.isEmpty())
            QCOMPARE(plainText(t.turnsPrimary) + " / " + formatFixed(t.wirePrimary, 2), primary);
        if (!secondary.isEmpty())
            QCOMPARE(plainText(t.turnsSecondary) + " / " + plainText(t.wireSecondary), secondary);
    }

    void outputTransformerWindow() {
        auto *w = openForm<Form>("frmtrasfuscita");
        auto *list = control<QComboBox>(w, "cmbvalvole");
        // The 24 entries include the "VALVOLE" heading, which is the current item when the window
        // opens.
        QCOMPARE(list->count(), 24);
        QCOMPARE(list->currentText(), QString("VALVOLE"));
        // The compute button and the results frame stay hidden until a valve is chosen.
        QVERIFY(!button(w, "cmdcalcola")->isVisible());
        QVERIFY(!child(w, "Frame2")->isVisible());
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());

        list->setCurrentIndex(list->findText(" EL 84"));
        // `setCurrentIndex` alone emits no `activated` signal in Qt, so the test emits it by hand,
        // as a user's pick would.
        emit list->activated(list->currentIndex());
        QVERIFY(button(w, "cmdcalcola")->isVisible());
        QCOMPARE(labelText(w, "lblvalvola"), QString(" EL 84"));
        click(w, "cmdcalcola");
        QVERIFY(child(w, "Frame2")->isVisible());
        // The window shows the core of EL 84 with one decimal (5,0), while `plainText` in the
        // direct test gives 5.
        QCOMPARE(labelText(w, "lblnucleo"), QString("IL NUCLEO MISURA 5,0 cm. QUADRATI"));
        QCOMPARE(labelText(w, "lblspireprim"),
                 QString("IL PRIMARIO E' FORMATO DA 2921 SPIRE CON DIAMETRO 0,13 mm"));
        QCOMPARE(labelText(w, "lblspiresec"),
                 QString("IL SECONDARIO E' FORMATO DA 114 SPIRE CON DIAMETRO 0,62 mm"));
        QCOMPARE(labelText(w, "lblpri"), QString("2921 SPIRE"));
        // The other speaker hides the results and empties the turns.
        click(w, "Option1_1");
        // Changing the speaker hides the earlier results and clears the secondary turns, so no
        // figure for the old load stays on screen.
        QVERIFY(!child(w, "Frame2")->isVisible());
        QCOMPARE(labelText(w, "lblsec"), QString());
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblsec"), QString("81 SPIRE"));
        // Reopened: the list is filled once and the button hidden again.
        w = reopen("frmtrasfuscita");
        // A count of 24 again shows that reopening does not append the valve list a second time.
        QCOMPARE(control<QComboBox>(w, "cmbvalvole")->count(), 24);
        QVERIFY(!button(w, "cmdcalcola")->isVisible());
    }

    // The valve's grid has its lead from the input terminal and its DC path,
    // the grid leak, to the return; the cathode goes to it through its
    // bypassed resistor, which biases the grid. Each lead inked all along
    // (from and to the same point: a joint, with its dot).
    void outputValveDrawnAsItsCircuit_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Twips on the drawing; each row is one lead, and from == to marks a single joint.
        QTest::newRow("grid lead from the input terminal") << QPoint(3675, 2220) << QPoint(4380, 2220);
        QTest::newRow("grid leak leaves the grid lead") << QPoint(3780, 2220) << QPoint(3780, 2220);
        QTest::newRow("grid leak's lead to the return") << QPoint(3780, 3360) << QPoint(3780, 3720);
        QTest::newRow("return from grid leak to cathode resistor")
            << QPoint(3780, 3720) << QPoint(4680, 3720);
        QTest::newRow("return's joint with ground") << QPoint(4200, 3720) << QPoint(4200, 3720);
        QTest::newRow("cathode resistor and bypass leave the cathode")
            << QPoint(4680, 2880) << QPoint(4680, 2880);
    }
    void outputValveDrawnAsItsCircuit() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtrasfuscita"));
        if (from == to) QVERIFY(screen::dotted(ink, from));
        // One sample every 15 twips along the lead. The grid lead from 3675 to 4380 is 705 twips
        // long, giving 47 steps and 48 inked points.
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 15;
        for (int i = 0; i <= steps; ++i) {
            // When from == to, steps is 0, so the single point is sampled without dividing by
            // zero.
            const QPoint at = steps ? from + (to - from) * i / steps : from;
            QVERIFY2(screen::inked(ink, at.x(), at.y()),
                     qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        }
    }

    // The primary's turns stand beside the primary: left of its upper turns,
    // within the winding's height, clear of the drawing's ink and of the
    // "+ AT" terminal's label below, whatever the valve.
    void outputTransformerPrimaryTurnsBesideTheWinding() {
        // `reopen` gives a fresh window, so earlier picks in this test class do not affect the
        // label placement.
        Form *w = reopen("frmtrasfuscita");
        auto *list = control<QComboBox>(w, "cmbvalvole");
        auto *turns = control<QLabel>(w, "lblpri");
        // `needed` is the text's own box inside the label; it is translated to form coordinates so
        // it can be compared with the other labels and with the twip limits.
        const auto textOnForm = [w](QWidget *label) {
            return textPlace(label)->needed.translated(label->mapTo(w, QPoint(0, 0)));
        };
        // The loop starts at 0, so the "VALVOLE" heading is also checked for where its label sits.
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentIndex(i);
            emit list->activated(i);
            click(w, "cmdcalcola");
            const QString valve = list->itemText(i);
            // EL 90 is the one valve whose primary turns are pinned here, 2849.
            if (valve == " EL 90") QCOMPARE(turns->text(), QString("2849 SPIRE"));
            const QRect text = textOnForm(turns);
            // The winding's turns: circles of 110 twips about x 6360, y 1080 to 2760.
            QVERIFY2(text.right() < px(6250) && text.right() > px(6250 - 300), qPrintable(valve));
            // The circles span y 1080 − 110 = 970 to 2760 + 110 = 2870, and the text must stay
            // inside that band.
            QVERIFY2(text.top() > px(970) && text.bottom() < px(2870), qPrintable(valve));
            QVERIFY2(!text.intersects(textOnForm(child(w, "Label2"))), qPrintable(valve));
            QVERIFY2(!text.intersects(textOnForm(child(w, "lblvalvola"))), qPrintable(valve));
            // `labelsOnDrawings` reports labels that overlap drawing ink; no report may name
            // `lblpri`.
            for (const QString &fault : screen::labelsOnDrawings(w))
                QVERIFY2(!fault.contains("lblpri"), qPrintable(fault));
        }
    }

    // --- filter choke ---

    void filterChoke_data() {
        QTest::addColumn<double>("henry");
        QTest::addColumn<double>("milliamps");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QString>("shown");
        // Expected text is wire mm, core cm², turns and winding area cm². Both rows have henries ×
        // milliamps = 1000 and share the core and the 2.400 turns, while the winding area doubles
        // with the current.
        QTest::newRow("10 H, 100 mA, 0.3 mm") << 10.0 << 100.0 << 0.3 << "0,22 8,33 2.400 1,76";
        QTest::newRow("5 H, 200 mA, 0.6 mm") << 5.0 << 200.0 << 0.6 << "0,31 8,33 2.400 3,53";
    }
    void filterChoke() {
        QFETCH(double, henry);
        QFETCH(double, milliamps);
        QFETCH(double, gap);
        const FilterChoke c = ::filterChoke(henry, milliamps, gap);
        QCOMPARE(c.verdict, Verdict::Computed);
        // The turns use zero decimals with a dot as thousands separator ("2.400"). The winding
        // area is rounded through its text to two decimals before printing.
        QTEST(formatFixed(c.wireMm, 2) + " " + formatFixed(c.sectionCm2, 2) + " " + formatFixed(c.turns, 0) +
                  " " + plainText(roundThroughText(c.windingAreaCm2, 2)),
              "shown");
    }

    // A zero or negative input is missing data, including when two negatives are given together.
    // Gaps above 0.6 mm are too large, while 0.6 itself is accepted, as the longest-results row
    // uses it.
    void filterChokeRefusals_data() {
        QTest::addColumn<double>("henry");
        QTest::addColumn<double>("milliamps");
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no current") << 10.0 << 0.0 << 0.3 << int(Verdict::MissingData);
        QTest::newRow("negative gap") << 10.0 << 100.0 << -0.3 << int(Verdict::MissingData);
        QTest::newRow("negative gap and inductance") << -10.0 << 100.0 << -0.3 << int(Verdict::MissingData);
        QTest::newRow("negative current and gap") << 10.0 << -100.0 << -0.3 << int(Verdict::MissingData);
        QTest::newRow("gap above 0.6 mm") << 10.0 << 100.0 << 0.61 << int(Verdict::TooLarge);
    }
    void filterChokeRefusals() {
        QFETCH(double, henry);
        QFETCH(double, milliamps);
        QFETCH(double, gap);
        QTEST(int(::filterChoke(henry, milliamps, gap).verdict), "verdict");
    }

    void filterChokeWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmimpedenzefiltro");
        // The henries field takes focus on opening.
        QCOMPARE(w->focusWidget(), field(w, "txthenry"));
        // The gap is left at its opening value, which gives the same 2.400 turns and 1,76 cm² as
        // the 0.3 mm row of `filterChoke`.
        type(w, "txthenry", "10");
        type(w, "txtcorrente", "100");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbln"), QString("IL NUMERO DELLE SPIRE E'   2.400"));
        QCOMPARE(labelText(w, "lblsa"), QString("AREA OCCUPATA DALL'AVVOLGIMENTO 1,76 cmq"));
        QVERIFY(alerts.alerts.empty());
    }

    // --- anode impedance and pi network ---

    void anodeImpedance_data() {
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("ohms");
        // Ohms are volts / amps / k, floored. 250 V / 0.045 A = 5555.6, and / 1.3 = 4273.5 gives
        // 4273, / 1.57 gives 3538, / 2 gives 2777.
        QTest::newRow("class A") << 1.3 << 4273.0;
        QTest::newRow("class B") << 1.57 << 3538.0;
        QTest::newRow("class C") << 2.0 << 2777.0;
    }
    void anodeImpedance() {
        QFETCH(double, k);
        // `anodeImpedance` returns an optional value: dereferenced when computed, and empty when
        // the voltage is negative, with or without a negative current.
        QTEST(*::anodeImpedance(250, 45, k), "ohms");
        QVERIFY(!::anodeImpedance(-250, 45, k));
        QVERIFY(!::anodeImpedance(-250, -45, k));
    }

    void anodeWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmimpanodica");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        type(w, "txtvolt", "250");
        type(w, "txtamp", "45");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblza"), QString("L'IMPEDENZA ANODICA DELLA VALVOLA E' 4273 OHM"));
        click(w, "Option1_2");
        // Picking another class clears the result, so no figure computed for the old class stays
        // shown.
        QCOMPARE(labelText(w, "lblza"), QString());
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblza"), QString("L'IMPEDENZA ANODICA DELLA VALVOLA E' 2777 OHM"));
        // Emptying a field also clears the shown result.
        type(w, "txtamp", "");
        QCOMPARE(labelText(w, "lblza"), QString());
        QVERIFY(alerts.alerts.empty());
    }

    void piNetwork_data() {
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("f");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<double>("microhenries");
        // A network of Q 12 shows four digits of its coil: 9,722 uH, not 9,72.
        QTest::newRow("5000 to 50 at 7 MHz") << 5000.0 << 50.0 << 12.3 << 7.0 << "55,88"
                                             << "328,5" << 9.722;
        // In the window the drawing shows 6000 OHM for this input, while the field keeps 8000.
        QTest::newRow("8000 taken as 6000") << 8000.0 << 50.0 << 12.3 << 7.0 << "46,56"
                                            << "235,65" << 11.48;
        // Below one microhenry the coil keeps its digits: 0.2076, 0.1401 and
        // 0.1559 uH, no longer 0.2, 0.1 and 0.2.
        QTest::newRow("2000 to 50 at 144 MHz") << 2000.0 << 50.0 << 12.0 << 144.0 << "6,63"
                                               << "35,78" << 0.2076;
        QTest::newRow("1300 to 50 at 144 MHz") << 1300.0 << 50.0 << 12.0 << 144.0 << "10,19"
                                               << "47,24" << 0.1401;
        QTest::newRow("1500 to 50 at 144 MHz") << 1500.0 << 50.0 << 12.3 << 144.0 << "9,05"
                                               << "44,59" << 0.1559;
    }
    void piNetwork() {
        QFETCH(double, zin);
        QFETCH(double, zout);
        QFETCH(double, q);
        QFETCH(double, f);
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        const PiNetwork p = ::piNetwork(zin, zout, q, f);
        QCOMPARE(p.verdict, Verdict::Computed);
        if (!c1.isEmpty()) QCOMPARE(formatFixed(p.c1, 2), c1);
        if (!c2.isEmpty()) QCOMPARE(plainText(p.c2), c2);
        // `QTEST` on a double uses Qt's fuzzy compare, so 9.722 must match `roundedMicrohenries`
        // to about twelve significant digits, not just to the shown digits.
        QTEST(p.roundedMicrohenries, "microhenries");
    }

    void piNetworkRefusals_data() {
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("verdict");
        QTest::newRow("no Q") << 5000.0 << 50.0 << 0.0 << int(Verdict::MissingData);
        QTest::newRow("negative impedances") << -5000.0 << -50.0 << 12.0 << int(Verdict::MissingData);
        QTest::newRow("negative input and Q") << -5000.0 << 50.0 << -12.0 << int(Verdict::MissingData);
        // Equal impedances give `Inverted`. A ratio of Q² + 1 or more gives `TooSmall`: 6000 / 20
        // = 300 against 12² + 1 = 145, and with Q = √99 the ratio 5000 / 50 = 100 equals Q² + 1
        // exactly and is still refused.
        QTest::newRow("equal impedances") << 50.0 << 50.0 << 12.0 << int(Verdict::Inverted);
        QTest::newRow("ratio beyond Q squared") << 6000.0 << 20.0 << 12.0 << int(Verdict::TooSmall);
        QTest::newRow("ratio equal to Q squared + 1")
            << 5000.0 << 50.0 << std::sqrt(99.0) << int(Verdict::TooSmall);
    }
    void piNetworkRefusals() {
        QFETCH(double, zin);
        QFETCH(double, zout);
        QFETCH(double, q);
        // The frequency is fixed at 7 MHz; only the impedances and Q decide these verdicts.
        QTEST(int(::piNetwork(zin, zout, q, 7).verdict), "verdict");
    }

    // A coil below the tenth of a microhenry that one decimal shows keeps the
    // four digits of its Q of 12: 60 to 50 ohm at 144 MHz wants 0.01049 uH.
    void piNetworkSmallCoil() {
        const PiNetwork p = ::piNetwork(60, 50, 12, 144);
        QCOMPARE(p.verdict, Verdict::Computed);
        QCOMPARE(p.roundedMicrohenries, 0.01049);
        // 1000 to 50 Ω at 432 MHz gives 0.03684 µH, which the window shows as 36,84 nanoHENRY.
        QCOMPARE(::piNetwork(1000, 50, 12, 432).roundedMicrohenries, 0.03684);
        // Below every part: no network.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, ::piNetwork(1000, 50, 12, 1e12));
    }

    // Below ten ohms the anode load keeps its first two digits instead of
    // rounding down to nothing or to one digit: 1.5 V at 800 mA in class C is
    // 0.9375 ohm, floored at its second digit as the window floors: 0.93.
    void anodeImpedanceBelowTenOhms() {
        // 1.5 V / 0.8 A / 2 = 0.9375 Ω, floored at the second significant digit to 0.93.
        // `QCOMPARE` on doubles is fuzzy, so the floored value must be 0.93 to within that
        // tolerance.
        QCOMPARE(*::anodeImpedance(1.5, 800, 2), 0.93);
        QCOMPARE(*::anodeImpedance(2.5, 800, 2), 1.5); // 1.5625, floored at its second digit
    }

    void piNetworkWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmadattimppassabasso");
        // The output impedance and Q start filled in (50 and 12.3), so one frequency and one input
        // impedance are enough to compute.
        QCOMPARE(field(w, "txtout")->text(), QString("50"));
        QCOMPARE(field(w, "txtq")->text(), QString("12.3"));
        // The results frame stays hidden until the first computation.
        QVERIFY(!child(w, "Frame1")->isVisible());
        type(w, "txtinput", "8000");
        type(w, "txtfrequenza", "7");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblprimoc"), QString("IL PRIMO CONDENSATORE E' pF 46,56"));
        QCOMPARE(labelText(w, "lblsecondoc"), QString("IL SECONDO CONDENSATORE E' pF 235,65"));
        // At 1 µH and above the coil is shown in microhenries, written with `MicroSign`.
        QCOMPARE(labelText(w, "lblbobina"), QString("L'INDUTTANZA E' 11,48  ") + MicroSign + "HENRY");
        QCOMPARE(labelText(w, "lbll"), QString("11,48") + MicroSign + "H");
        QCOMPARE(labelText(w, "lblzin"), QString("6000 OHM"));
        QCOMPARE(field(w, "txtinput")->text(), QString("8000"));
        type(w, "txtinput", "2000");
        type(w, "txtq", "12");
        type(w, "txtfrequenza", "144");
        click(w, "cmdcalcola");
        // Below one microhenry the unit switches to nanohenries: 0.2076 µH is shown as 207,6.
        QCOMPARE(labelText(w, "lblbobina"), QString("L'INDUTTANZA E' 207,6 nanoHENRY"));
        QCOMPARE(labelText(w, "lbll"), QString("207,6 nanoH"));
        QVERIFY(alerts.alerts.empty());
    }

    // A refusal keeps the last results and takes the cursor, from wherever it
    // stood, to the field at fault.
    void windowRefusals_data() {
        // Each row gives the window, a script of steps (name=text types into a field, an empty
        // value empties it, a bare name clicks it), the expected message and caption, the field
        // expected to take focus, and a label=text that must survive the refusal. In the first
        // row, 30 × 5 = 150 mm² is below 160, while `lblWATT` keeps 52 from the Option1_2
        // computation.
        refusalRows({
            {"frmtrasformatori",
             "txtlunghezza=30;txtaltezza=30;txtvs=12;cmdcalcola;Option1_2;cmdcalcola;txtaltezza=5;cmdcalcola",
             "SEZIONE TROPPO PICCOLA", "MESSAGGIO DI ERRORE", "txtlunghezza", "lblWATT=POTENZA IN WATT : 52"},
            {"frmimpedenzefiltro", "txthenry=10;txtcorrente=100;cmdcalcola;txttraferro=0.61;cmdcalcola",
             "VALORE MAX 0.6 mm", "MESSAGGIO DI ERRORE", "txttraferro", "lbld=DIAMETRO DEL FILO 0,22 mm"},
            {"frmimpedenzefiltro",
             "txthenry=10;txtcorrente=100;cmdcalcola;txttraferro=0.61;cmdcalcola;txtcorrente=;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txthenry", "lbld=DIAMETRO DEL FILO 0,22 mm"},
            // Two negatives are refused like one.
            {"frmimpedenzefiltro",
             "txthenry=10;txtcorrente=100;cmdcalcola;txttraferro=0.61;cmdcalcola;"
             "txthenry=-10;txttraferro=-0.3;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txthenry", "lbln=IL NUMERO DELLE SPIRE E'   2.400"},
            {"frmimpanodica", "Option1_2;txtvolt=250;cmdcalcola", "MANCANO DATI", "MESSAGGIO DI ERRORE",
             "txtvolt", "lblza="},
            {"frmadattimppassabasso",
             "txtinput=2000;txtq=12;txtfrequenza=144;cmdcalcola;txtinput=6000;txtout=20;cmdcalcola",
             "FATTORE Q TROPPO BASSO", "MESSAGGIO DI ERRORE", "txtq", "lbll=207,6 nanoH"},
            // Two negative impedances are as missing as one.
            {"frmadattimppassabasso",
             "txtinput=2000;txtq=12;txtfrequenza=144;cmdcalcola;txtinput=6000;txtout=20;cmdcalcola;"
             "txtinput=-2000;txtout=-50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtinput", "lblzout=50 OHM"},
            // A coil too small for any part is no result.
            {"frmadattimppassabasso",
             "txtinput=2000;txtq=12;txtfrequenza=144;cmdcalcola;txtinput=6000;txtout=20;cmdcalcola;"
             "txtinput=-2000;txtout=-50;cmdcalcola;txtinput=60;txtout=50;txtfrequenza=1e12;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtinput",
             "lbll=207,6 nanoH"},
            // Nobody winds a fraction of a turn: the gap is too small for the current.
            {"frmimpedenzefiltro", "txthenry=10;txtcorrente=100;cmdcalcola;txttraferro=0.0001;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txttraferro",
             "lbln=IL NUMERO DELLE SPIRE E'   2.400"},
        });
    }
    // Every row of `windowRefusals_data` runs through `checkRefusal`.
    void windowRefusals() { checkRefusal(); }

    void stageWindowsOpenEachOther() {
        auto *a = openForm<Form>("frmimpanodica");
        // The anode window's button opens the pi network window, and the anode window must sit at
        // left 180 twips afterwards.
        click(a, "cmdchiamapigreco");
        QCOMPARE(a->leftTwips(), 180);
        Form *pi = FormRegistry::instance().openInstance("frmadattimppassabasso");
        QVERIFY(pi && pi->isVisible());
        click(pi, "cmdchiamabobine");
        // Once the pi window opens the coils window, it must stand at top 180 twips.
        QCOMPARE(pi->topTwips(), 180);
        QVERIFY(FormRegistry::instance().openInstance("frmbobine"));
    }

    // The longest results that plausible values give show whole: `type` and
    // `click` look at the screen after every step, and no message box comes.
    void longestResultsShowWhole_data() {
        // Each row is the window, a script of steps, and the label whose text must show whole
        // after the script has run.
        const char *rows[][3] = {
            {"frmtrasformatori", "txtlunghezza=100;txtaltezza=200;txtvp=10000;txtvs=12.345;cmdcalcola",
             "lblampsec"},
            {"frmtrasformatori", "txtlunghezza=33.33;txtaltezza=200;txtvp=230;txtvs=12.345;cmdcalcola",
             "lbldiamS"},
            {"frmtrasformatori", "txtlunghezza=12.7;txtaltezza=12.7;txtvp=1;txtvs=1;cmdcalcola", "lblWATT"},
            {"frmimpedenzefiltro", "txthenry=100;txtcorrente=1000;txttraferro=0.6;cmdcalcola", "lbln"},
            {"frmimpedenzefiltro", "txthenry=12.345;txtcorrente=123.45;txttraferro=0.123;cmdcalcola",
             "lblsa"},
            {"frmimpanodica", "Option1_2;txtvolt=10000;txtamp=0.001;cmdcalcola", "lblza"},
            {"frmimpanodica", "Option1_0;txtvolt=1;txtamp=10000;cmdcalcola", "lblza"},
            {"frmadattimppassabasso", "txtinput=100;txtout=1;txtfrequenza=0.01;txtq=12.3;cmdcalcola",
             "lblc2"},
            {"frmadattimppassabasso", "txtinput=1000000;txtout=75.5;txtfrequenza=0.01;txtq=14;cmdcalcola",
             "lblc1"},
            {"frmadattimppassabasso", "txtinput=5000.5;txtout=50;txtfrequenza=29.7;txtq=12;cmdcalcola",
             "lbll"},
        };
        extremeRows(rows);
    }
    // Every row of `longestResultsShowWhole_data` runs through `checkExtremeRow`.
    void longestResultsShowWhole() { checkExtremeRow(); }

    // Every valve of the list, into either loudspeaker, shows its whole
    // transformer on the screen.
    void outputTransformerEveryValveShowsWhole() {
        AlertRecorder alerts;
        Form *w = reopen("frmtrasfuscita");
        auto *list = control<QComboBox>(w, "cmbvalvole");
        for (const char *speaker : {"Option1_0", "Option1_1"}) {
            click(w, speaker);
            // Index 0 is the "VALVOLE" heading, so the loop starts at 1 to compute real valves
            // only, once for each speaker option.
            for (int i = 1; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                emit list->activated(i);
                click(w, "cmdcalcola");
                QVERIFY2(alerts.alerts.empty(), qPrintable(list->itemText(i)));
                QVERIFY(child(w, "lblspiresec")->isVisible());
            }
        }
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        // The third column is empty in every row; `checkNoZeroShown` is what checks that no part
        // shows as 0.
        static const char *rows[][3] = {
            {"frmtrasformatori", "txtlunghezza=40;txtaltezza=40;txtvp=0.001;txtvs=12;cmdcalcola", ""},
            {"frmimpedenzefiltro", "txthenry=0.000000000001;txtcorrente=100;cmdcalcola", ""},
            {"frmimpedenzefiltro", "txthenry=10;txtcorrente=1000000;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Real designs whose figures lie below the window's last decimal: each
    // computes with no message and shows its first two digits.
    void smallValuesShown_data() {
        // Each row is a test name, the window, a script of steps, and the label=text expected
        // after it. The last row is 160 mm² at 2 W, giving 2 / 1000 = 0.002 A, shown as 0,0020.
        static const char *rows[][4] = {
            {"anode load of 1.5 V at 800 mA, class C", "frmimpanodica",
             "Option1_2;txtvolt=1.5;txtamp=800;cmdcalcola",
             "lblza=L'IMPEDENZA ANODICA DELLA VALVOLA E' 0,93 OHM"},
            {"pi network 1000 to 50 ohm at 432 MHz", "frmadattimppassabasso",
             "txtinput=1000;txtq=12;txtfrequenza=432;cmdcalcola",
             "lblbobina=L'INDUTTANZA E' 36,84 nanoHENRY"},
            {"drawn coil 1000 to 50 ohm at 432 MHz", "frmadattimppassabasso",
             "txtinput=1000;txtq=12;txtfrequenza=432;cmdcalcola", "lbll=36,84 nanoH"},
            // Between a tenth of a microhenry and one, the nanohenries with
            // the four digits of a network of Q 12, not a multiple of a hundred.
            {"pi network 1300 to 50 ohm at 144 MHz", "frmadattimppassabasso",
             "txtinput=1300;txtq=12;txtfrequenza=144;cmdcalcola",
             "lblbobina=L'INDUTTANZA E' 140,1 nanoHENRY"},
            {"drawn coil 1300 to 50 ohm at 144 MHz", "frmadattimppassabasso",
             "txtinput=1300;txtq=12;txtfrequenza=144;cmdcalcola", "lbll=140,1 nanoH"},
            {"pi network 1500 to 50 ohm at 144 MHz", "frmadattimppassabasso",
             "txtinput=1500;txtfrequenza=144;cmdcalcola", "lblbobina=L'INDUTTANZA E' 155,9 nanoHENRY"},
            {"pi network 6000 to 50 ohm at 144 MHz", "frmadattimppassabasso",
             "txtinput=6000;txtfrequenza=144;cmdcalcola", "lblbobina=L'INDUTTANZA E' 558,2 nanoHENRY"},
            // 0.9695 uH, once shown as 1,0 uH.
            {"pi network 1800 to 50 ohm at 28 MHz", "frmadattimppassabasso",
             "txtinput=1800;txtq=12;txtfrequenza=28;cmdcalcola", "lblbobina=L'INDUTTANZA E' 969,5 nanoHENRY"},
            {"2 mA of a 1000 V winding on the smallest core", "frmtrasformatori",
             "txtlunghezza=10;txtaltezza=16;txtvp=230;txtvs=1000;cmdcalcola",
             "lblampsec=AMPER SECONDARIO : 0,0020"},
        };
        extremeRows(rows);
    }
    // Every row of `smallValuesShown_data` runs through `checkExtremeRow`.
    void smallValuesShown() { checkExtremeRow(); }

    // The pi network's capacitors leave the through line at dots: joints of
    // three leads, not leads that only touch.
    void piNetworkJointsDotted() {
        auto *w = openForm<Form>("frmadattimppassabasso");
        const QImage ink = screen::drawingsAlone(w);
        // Both joints lie on the through line at y 1560, one at each capacitor; each must carry a
        // dot, not just crossing ink.
        for (const QPoint joint : {QPoint(6360, 1560), QPoint(9000, 1560)})
            QVERIFY2(screen::dotted(ink, joint), qPrintable(QString::number(joint.x())));
    }
};

TEST_MAIN(TestValveIron)
#include "tst_valveiron.moc"
