// The single-layer coil designers and the wire-gauge converter: arithmetic,
// refusals, clearing, opening focus, and how they open and place each other.
#include "coils/calc/singlelayer.h"
#include "coils/singlelayer.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {

// isVisibleTo(w) tells whether the label would be visible whenever the window is, so the check
// does not depend on the window being on screen.
bool labelShown(QWidget *w, const char *name) {
    return w->findChild<QLabel *>(QString::fromUtf8(name))->isVisibleTo(w);
}
// At the caller's place where the window fits there; where that place would
// run it past an edge of the screen, moved just enough to lie inside (or, for
// a window larger than the screen, at its left or top edge).
void checkPlaced(const Form *w, int leftTwips, int topTwips) {
    // availableGeometry leaves out task bars and docks, so the bounds are the area a window may
    // use.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    // Worked example on a screen whose usable area spans 0..1919: asked 1800 with width 400 gives
    // 2200 > 1920, so the window is expected at 1920 − 400 = 1520. With width 2000, wider than the
    // area, it is expected at 0.
    const auto along = [](int asked, int size, int first, int last) {
        if (asked + size <= last + 1) return asked;
        return size <= last - first + 1 ? last + 1 - size : first;
    };
    // frameGeometry includes the title bar and border, so the position compared is the window's
    // outer corner.
    QCOMPARE(frame.left(), along(px(leftTwips), frame.width(), area.left(), area.right()));
    QCOMPARE(frame.top(), along(px(topTwips), frame.height(), area.top(), area.bottom()));
}
// Returns null for a window that is not open, which some checks below rely on.
Form *openInstance(const char *name) {
    return FormRegistry::instance().openInstance(QString::fromUtf8(name));
}

} // namespace

class TestSingleLayer : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- HF designer arithmetic ---

    void wheeler() {
        // The expected values fit L = d²n² / (1000·(0.45d + l)) µH with d and l in mm: 400 × 1225
        // / (1000 × 49) = 10. wheelerTurns inverts it: √(5 × 1000 × 41.25) / 25 ≈ 18.1659.
        QCOMPARE(wheelerTurns(20, 40, 10), 35.0);
        QVERIFY(qAbs(wheelerTurns(25, 30, 5) - 18.1659) < 1e-4);
        QVERIFY(qAbs(wheelerInductance(20, 40, 35) - 10) < 1e-12);
        // 1.5 turns on a 10 mm former 5 mm long: 10 * 2.25 / (1000 * 0.95).
        QVERIFY(qAbs(wheelerInductance(10, 5, 1.5) - 0.0236842) < 1e-7);
        // The conductor is 3.14 × diameter × turns in mm, turned into centimetres and floored:
        // 3.14 × 20 × 35 = 2198 mm gives 219.
        QCOMPARE(coilConductorCm(20, 35), 219.0);
        QCOMPARE(coilConductorCm(25, 18.2), 142.0);
        QCOMPARE(coilConductorCm(-20, 35), -220.0); // rounded down, not towards zero
        // The thickest wire is the winding length over the turns, rounded to two decimals: 40/35 =
        // 1.1428… gives 1.14, and 30/18.2 = 1.648… gives 1.65.
        QCOMPARE(maxWireDiameterMm(40, 35), 1.14);
        QCOMPARE(maxWireDiameterMm(30, 18.2), 1.65);
    }

    void wheelerFaults() {
        // Each case the formulas cannot take must throw ArithmeticFault. The cases are a negative
        // under the root, a zero denominator at l = −0.45 d, zero turns in the wire division, and
        // 1e200 squared overflowing a double.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, wheelerTurns(-20, -40, 10));     // root of a negative
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, wheelerInductance(20, -9, -35)); // l = -0.45 d
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, maxWireDiameterMm(40, 0));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, wheelerInductance(1e200, 1, 1e200));
    }

    // --- HF designer window ---

    void bobineResults_data() {
        // Mode picks the option button. Mode 0 asks for an inductance and yields turns; mode 1
        // asks for turns and yields an inductance, as the two captions in bobineOpensInTurnsMode
        // show.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("lbld");
        // Worked example: 20 mm across, 40 mm long, 10 µH gives √(10 × 1000 × 49) / 20 = 35.0
        // turns. The wire is at most 40/35 = 1,14 mm, and the conductor is 219 cm.
        QTest::newRow("turns 20/40/10 uH") << 0 << "20"
                                           << "40"
                                           << "10"
                                           << "35,0 spire in aria, filo con diametro massimo di mm. 1,14"
                                           << "lunghezza del conduttore : 219 cm."
                                           << "20 mm ";
        QTest::newRow("turns from the shown count")
            << 0 << "25"
            << "30"
            << "5"
            << "18,2 spire in aria, filo con diametro massimo di mm. 1,65"
            << "lunghezza del conduttore : 142 cm."
            << "25 mm ";
        // 35 turns on the same former give back 10,00 µH. One turn gives 400 / 49000 ≈ 0,00816 µH,
        // and 100 turns on 5 mm by 1 mm give 25 × 10000 / 3250 ≈ 76,92.
        QTest::newRow("inductance of 35 turns")
            << 1 << "20"
            << "40"
            << "35" << Micro + "Henry :   10,00"
            << "lunghezza del conduttore 219 cm. con diametro max mm. 1,14"
            << "20 mm ";
        // One turn is the least: the thickest wire is as wide as the winding.
        // 8 nH: its own digits, not rounded up to the last decimal.
        QTest::newRow("one turn") << 1 << "20"
                                  << "40"
                                  << "1" << Micro + "Henry :   0,00816"
                                  << "lunghezza del conduttore 6,2 cm. con diametro max mm. 40"
                                  << "20 mm ";
        // A hundred turns on a winding a millimetre long: wire of 10 micrometres,
        // both its digits.
        QTest::newRow("wire of a hundredth") << 1 << "5"
                                             << "1"
                                             << "100" << Micro + "Henry :   76,92"
                                             << "lunghezza del conduttore 157 cm. con diametro max mm. 0,010"
                                             << "5 mm ";
        // A comma in the diameter reads as a decimal point: 12.5 mm with 35 turns on 40 mm gives
        // 156.25 × 1225 / (1000 × 45.625) ≈ 4,20 µH. lbld echoes the diameter as typed.
        QTest::newRow("comma reads as the point")
            << 1 << "12,5"
            << "40"
            << "35" << Micro + "Henry :   4,20"
            << "lunghezza del conduttore 137 cm. con diametro max mm. 1,14"
            << "12,5 mm ";
    }
    void bobineResults() {
        QFETCH(int, mode);
        QFETCH(QString, d);
        QFETCH(QString, l);
        QFETCH(QString, x);
        QFETCH(QString, output);
        QFETCH(QString, wire);
        QFETCH(QString, lbld);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmbobine");
        // The mode's option button is clicked before typing, so the labels read afterwards belong
        // to that mode.
        option(w, mode)->click();
        type(w, "txtdiametro", d);
        type(w, "txtlunghezza", l);
        type(w, "txtinput", x);
        click(w, "cmdcalcola");
        // A successful calculation raises no alert.
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lbloutput"), output);
        QCOMPARE(labelText(w, "lbllunghezzafilo"), wire);
        // lbll echoes the typed length followed by " mm", while lbld carries a trailing space
        // after its unit.
        QCOMPARE(labelText(w, "lbll"), l + " mm");
        QCOMPARE(labelText(w, "lbld"), lbld);
        // Results stay hidden until a calculation, so both labels must now be visible.
        QVERIFY(labelShown(w, "lbloutput"));
        QVERIFY(labelShown(w, "lbllunghezzafilo"));
    }

    void bobineOpensInTurnsMode() {
        auto *w = openForm<Form>("frmbobine");
        QVERIFY(option(w, 0)->isChecked());
        // On opening, the focus rests on the first option button, not on a field.
        QCOMPARE(w->focusWidget(), option(w, 0));
        QCOMPARE(labelText(w, "lblinput"), "induttanza in " + Micro + "H :");
        QVERIFY(!labelShown(w, "lbloutput"));
        QVERIFY(!labelShown(w, "lbllunghezzafilo"));
        // Switching to mode 1 rewrites the input's caption to ask for a turn count.
        option(w, 1)->click();
        QCOMPARE(labelText(w, "lblinput"), QString("numero di spire :"));
        type(w, "txtinput", "35");
        // Closing discards the window's state. The reopened form is back in mode 0 with an empty
        // input, though mode 1 and 35 were left in it.
        closeForm(w);

        w = openForm<Form>("frmbobine");
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(labelText(w, "lblinput"), "induttanza in " + Micro + "H :");
        QCOMPARE(field(w, "txtinput")->text(), QString());
    }

    void bobineClearsOnEdit_data() {
        QTest::addColumn<QString>("edit");
        QTest::newRow("inductance") << "txtinput";
        QTest::newRow("diameter") << "txtdiametro";
        QTest::newRow("length") << "txtlunghezza";
        QTest::newRow("other mode") << "";
    }
    void bobineClearsOnEdit() {
        QFETCH(QString, edit);
        auto *w = openForm<Form>("frmbobine");
        type(w, "txtdiametro", "20");
        type(w, "txtlunghezza", "40");
        type(w, "txtinput", "10");
        click(w, "cmdcalcola");
        QVERIFY(labelShown(w, "lbloutput"));
        // Either an edit of any input or a switch of mode hides both results and resets the
        // drawing labels to " D " and "L".
        if (edit.isEmpty())
            option(w, 1)->click();
        else
            type(w, edit.toUtf8().constData(), "40.");
        QVERIFY(!labelShown(w, "lbloutput"));
        QVERIFY(!labelShown(w, "lbllunghezzafilo"));
        QCOMPARE(labelText(w, "lbld"), QString(" D "));
        QCOMPARE(labelText(w, "lbll"), QString("L"));
    }

    // A refusal shows no result and leaves the drawing as designed.
    void designerRefuses_data() {
        const char *missing = "MANCANO DATI", *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI";
        const char *error = "MESSAGGIO DI ERRORE";
        const char *design = "lbld= D |lbll=L";
        // Columns: window, steps, alert text, alert title, the field that gets the cursor, and the
        // label=text pairs, '|'-separated, that must stand afterwards. Worked turn counts: 0.002
        // µH on 20 × 40 gives √(0.002 × 1000 × 49) / 20 ≈ 0.49 turns, and 0.0075 µH gives 0.96.
        refusalRows({
            {"frmbobine", "Option1_0;txtdiametro=;txtlunghezza=40;txtinput=10;cmdcalcola", missing, error,
             "txtinput", design},
            {"frmbobine", "Option1_0;txtdiametro=20;txtlunghezza=abc;txtinput=10;cmdcalcola", missing, error,
             "txtinput", design},
            {"frmbobine", "Option1_0;txtdiametro=20;txtlunghezza=40;txtinput=;cmdcalcola", missing, error,
             "txtinput", design},
            {"frmbobine", "Option1_1;txtdiametro=20;txtlunghezza=40;txtinput=-35;cmdcalcola", missing, error,
             "txtinput", design},
            // Fewer than one turn, found from the inductance or typed, cannot be
            // wound: the turn count's field is the one to mend.
            {"frmbobine", "Option1_0;txtdiametro=20;txtlunghezza=40;txtinput=0.000001;cmdcalcola", impossible,
             error, "txtinput", design},
            {"frmbobine", "Option1_1;txtdiametro=200;txtlunghezza=40;txtinput=0.5;cmdcalcola", impossible,
             error, "txtinput", design},
            // 0,49 turns.
            {"frmbobine", "Option1_0;txtdiametro=20;txtlunghezza=40;txtinput=0.002;cmdcalcola", impossible,
             error, "txtinput", design},
            // 0,96 turns would show as "1,0".
            {"frmbobine", "Option1_0;txtdiametro=20;txtlunghezza=40;txtinput=0.0075;cmdcalcola", impossible,
             error, "txtinput", design},
            // Two or three negatives are missing data, as one is.
            {"frmbobine", "Option1_0;txtdiametro=-20;txtlunghezza=-40;txtinput=10;cmdcalcola", missing, error,
             "txtinput", design},
            {"frmbobine", "Option1_1;txtdiametro=20;txtlunghezza=-9;txtinput=-35;cmdcalcola", missing, error,
             "txtinput", design},
            {"frmbobine", "Option1_1;txtdiametro=-20;txtlunghezza=-40;txtinput=-35;cmdcalcola", missing,
             error, "txtinput", design},
            // Close wound: no gap is missing data.
            {"frmmicrobobine", "txtinput=1;txtdiametrobobina=10;txtdiametrofilo=1;txtspazio=0;cmdcalcola",
             missing, error, "txtinput", "lbld= D "},
            {"frmmicrobobine", "txtinput=;txtdiametrobobina=10;txtdiametrofilo=1;txtspazio=1;cmdcalcola",
             missing, error, "txtinput", "lbld= D "},
            {"frmmicrobobine", "txtinput=1;txtdiametrobobina=-10;txtdiametrofilo=1;txtspazio=1;cmdcalcola",
             missing, error, "txtinput", "lbld= D "},
            {"frmmicrobobine", "txtinput=-1;txtdiametrobobina=-20;txtdiametrofilo=1;txtspazio=1;cmdcalcola",
             missing, error, "txtinput", "lbld= D "},
            {"frmmicrobobine", "txtinput=1;txtdiametrobobina=-10;txtdiametrofilo=1;txtspazio=-1;cmdcalcola",
             missing, error, "txtinput", "lbld= D "},
            {"frmmicrobobine", "txtinput=-1;txtdiametrobobina=-10;txtdiametrofilo=1;txtspazio=-1;cmdcalcola",
             missing, error, "txtinput", "lbld= D "},
            // A fraction of a turn, found or typed.
            {"frmmicrobobine",
             "txtinput=0.001;txtdiametrobobina=12;txtdiametrofilo=1;txtspazio=20;cmdcalcola", impossible,
             error, "txtinput", "lbld= D "},
            {"frmmicrobobine",
             "Option1_1;txtinput=0.5;txtdiametrobobina=12;txtdiametrofilo=1;txtspazio=1;cmdcalcola",
             impossible, error, "txtinput", "lbld= D "},
        });
    }
    // After the shared refusal check, each result label the row's window has must be hidden. A
    // name the window lacks gives a null findChild and is skipped.
    void designerRefuses() {
        checkRefusal();
        QFETCH(QString, window);
        Form *w = FormRegistry::instance().openInstance(window);
        for (const char *name : {"lbloutput", "lbllungbobina", "lbllunghezzafilo"})
            if (auto *label = w->findChild<QLabel *>(QString::fromLatin1(name)))
                QVERIFY2(!label->isVisibleTo(w), name);
    }

    // --- Wire gauge ---

    void awgDiameter() {
        // The expected diameters fit 0.127 × 92^((36 − n)/39) mm; gauge 0 gives 0.127 × 92^(36/39)
        // ≈ 8.2515.
        QCOMPARE(awgDiameterMm(36), 0.127);
        QVERIFY(qAbs(awgDiameterMm(0) - 8.2515) < 1e-4);
        QVERIFY(qAbs(awgDiameterMm(80) - 0.000773) < 1e-6);
        // Each 39 gauges down multiply the diameter by 92.
        QVERIFY(qAbs(awgDiameterMm(-3) / awgDiameterMm(36) - 92) < 1e-9);
        // For −7000 the exponent is 7036/39 ≈ 180.4, and 92 raised to it is past a double's range.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, awgDiameterMm(-7000));
    }

    void awgConverts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("diameter");
        QTest::newRow("0") << "0"
                           << "0"
                           << "8,251";
        QTest::newRow("36") << "36"
                            << "36"
                            << "0,127";
        // 0.000773 mm: its own digits, not rounded up to the last decimal.
        QTest::newRow("80") << "80"
                            << "80"
                            << "0,00077";
        // Gauges 0000, 000 and 00 are typed as −3, −2 and −1.
        QTest::newRow("0000") << "-3"
                              << "-3"
                              << "11,684";
        QTest::newRow("000") << "-2"
                             << "-2"
                             << "10,405";
        QTest::newRow("00") << "-1"
                            << "-1"
                            << "9,266";
        // Comma and point both read as 12.5, and 0.127 × 92^(23.5/39) ≈ 1,937.
        QTest::newRow("comma") << "12,5"
                               << "12,5"
                               << "1,937";
        QTest::newRow("fraction") << "12.5"
                                  << "12.5"
                                  << "1,937";
    }
    void awgConverts() {
        QFETCH(QString, typed);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, diameter);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmawg");
        // Gauge 5 is typed first, so the diameter checked afterwards had to replace an earlier
        // one.
        type(w, "txtawg", "5");
        type(w, "txtawg", typed);
        QVERIFY(alerts.alerts.empty());
        // The field is left as typed, comma included.
        QCOMPARE(field(w, "txtawg")->text(), fieldAfter);
        QCOMPARE(labelText(w, "lbld"), "IL DIAMETRO DEL FILO CORRISPONDE A " + diameter + " MILLIMETRI");
        // lbl2 becomes visible with the first conversion.
        QVERIFY(labelShown(w, "lbl2"));
    }

    void awgOpensEmptyAndKeepsNote() {
        auto *w = openForm<Form>("frmawg");
        // On opening the gauge field has the focus, and neither a diameter nor lbl2 is shown yet.
        QCOMPARE(w->focusWidget(), field(w, "txtawg"));
        QCOMPARE(labelText(w, "lbld"), QString());
        QVERIFY(!labelShown(w, "lbl2"));
        type(w, "txtawg", "2");
        QVERIFY(labelShown(w, "lbl2"));
        // Once lbl2 has appeared, emptying the field does not hide it.
        type(w, "txtawg", "");
        QVERIFY(labelShown(w, "lbl2"));
        // Closing and reopening gives a fresh form: the field is empty, there is no diameter, and
        // lbl2 is hidden again.
        closeForm(w);
        w = openForm<Form>("frmawg");
        QCOMPARE(field(w, "txtawg")->text(), QString());
        QCOMPARE(labelText(w, "lbld"), QString());
        QVERIFY(!labelShown(w, "lbl2"));
    }

    // A field that holds no gauge the table can convert shows no diameter, and
    // says nothing while the user types: the field keeps what was typed.
    void awgShowsNoDiameterQuietly_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("emptied") << "";
        QTest::newRow("text") << "abc";
        QTest::newRow("bare sign") << "-";
        QTest::newRow("81") << "81";
        QTest::newRow("80.5") << "80.5";
        QTest::newRow("1e3") << "1e3";
        QTest::newRow("beyond a double") << "-7000";
        QTest::newRow("too large to read") << "1e400";
    }
    void awgShowsNoDiameterQuietly() {
        QFETCH(QString, typed);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmawg");
        // A good gauge comes first, so the test sees its diameter go away.
        type(w, "txtawg", "36");
        QLineEdit *gauge = field(w, "txtawg");
        gauge->setFocus();
        // selectAll makes the key clicks replace the whole text. An empty row deletes the
        // selection with Backspace instead, since keyClicks with an empty string would type
        // nothing.
        gauge->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(gauge, Qt::Key_Backspace);
        else
            QTest::keyClicks(gauge, typed);
        QVERIFY(alerts.alerts.empty());
        // The field holds exactly what was typed.
        QCOMPARE(gauge->text(), typed);
        QCOMPARE(labelText(w, "lbld"), QString());
        QVERIFY(labelShown(w, "lbl2"));
        // The next gauge it can read shows its diameter again.
        type(w, "txtawg", "36");
        QCOMPARE(labelText(w, "lbld"), QString("IL DIAMETRO DEL FILO CORRISPONDE A 0,127 MILLIMETRI"));
    }

    // --- VHF designer arithmetic ---

    void vhf() {
        // The arguments run coil diameter D, wire diameter d, gap Sp, then inductance or turns, as
        // the fault comments' D + d and d + Sp show.
        const double turns = vhfTurns(10, 1, 1, 1);
        QVERIFY(qAbs(turns - 17.4625) < 1e-4);
        QVERIFY(qAbs(vhfInductance(10, 1, 1, 5) - 0.196754) < 1e-6);
        // The two formulas invert each other.
        QVERIFY(qAbs(vhfInductance(10, 1, 1, turns) - 1) < 1e-12);
        // Winding lengths fit n·(d + Sp) − Sp: 17.46 × 2 − 1 = 33.92 gives 33.9, and 5 × 2 − 1 =
        // 9.
        QCOMPARE(vhfWindingMm(17.46, 1, 1), 33.9);
        QCOMPARE(vhfWindingMm(5, 1, 1), 9.0);
        // 54.8244 is 3.14 × 10 × 17.46 mm in centimetres, so the conductor length uses 3.14 for π.
        QVERIFY(qAbs(vhfWireCm(10, 17.46) - 54.8244) < 1e-9);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, vhfTurns(-20, 1, 1, -1));     // negative base
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, vhfTurns(-1, 1, 1, 1));       // D + d = 0
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, vhfInductance(10, 1, -1, 5)); // d + Sp = 0
        // A quarter turn with a 20 mm gap leaves no winding.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, vhfWindingMm(0.25, 0.01, 20));
        // Zero turns give 0 × 2 − 1 = −1 mm of winding.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, vhfWindingMm(0, 1, 1));
    }

    // The unit is chosen on the inductance as shown at six decimals.
    void vhfUnit_data() {
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<bool>("nanohenries");
        QTest::addColumn<double>("value");
        QTest::newRow("nanohenries") << 0.196754 << true << 196.754;
        // 1.0000004 µH shows as 1.000000 at six decimals, so it does not count as above 1 and goes
        // to nanohenries as 1000. 1.000001 stays above and remains in microhenries.
        QTest::newRow("shows exactly 1") << 1.0000004 << true << 1000.0;
        QTest::newRow("just above 1") << 1.000001 << false << 1.000001;
        QTest::newRow("microhenries") << 2.5 << false << 2.5;
    }
    void vhfUnit() {
        QFETCH(double, microhenries);
        QFETCH(bool, nanohenries);
        QFETCH(double, value);
        const InductanceInUnit l = vhfInductanceInUnit(microhenries);
        QCOMPARE(l.unit == InductanceUnit::Nanohenry, nanohenries);
        // On failure the message prints the value with 17 significant digits.
        QVERIFY2(qAbs(l.value - value) < 1e-9, qPrintable(QString::number(l.value, 'g', 17)));
    }

    // --- VHF designer window ---

    void microResults_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("winding");
        QTest::addColumn<QString>("wire");
        // These rows use the coil of vhf(): a 10 mm former, 1 mm wire and a 1 mm gap.
        QTest::newRow("turns of 1 uH") << 0 << "1"
                                       << "17,46 spire in aria "
                                       << "lunghezza della bobina : 33,9 mm"
                                       << "lunghezza del conduttore : 54,82 cm.";
        // 5 turns give 196,754 nH, a 9,0 mm winding and 3.14 × 10 × 5 = 157 mm of conductor, shown
        // as 15,70 cm.
        QTest::newRow("inductance of 5 turns") << 1 << "5"
                                               << "nano Henry :   196,754"
                                               << "lunghezza della bobina : 9,0 mm"
                                               << "lunghezza del conduttore : 15,70 cm.";
        // 20 turns give 1,192891 µH, above 1 and so in microhenries, on a winding of 20 × 2 − 1 =
        // 39 mm.
        QTest::newRow("inductance of 20 turns") << 1 << "20" << Micro + "Henry :   1,192891"
                                                << "lunghezza della bobina : 39 mm"
                                                << "lunghezza del conduttore : 62,80 cm.";
    }
    void microResults() {
        QFETCH(int, mode);
        QFETCH(QString, x);
        QFETCH(QString, output);
        QFETCH(QString, winding);
        QFETCH(QString, wire);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmmicrobobine");
        option(w, mode)->click();
        type(w, "txtinput", x);
        type(w, "txtdiametrobobina", "10");
        type(w, "txtdiametrofilo", "1");
        type(w, "txtspazio", "1");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lbloutput"), output);
        QCOMPARE(labelText(w, "lbllungbobina"), winding);
        QCOMPARE(labelText(w, "lbllunghezzafilo"), wire);
        // lbls and lbld echo the typed gap and coil diameter on the drawing.
        QCOMPARE(labelText(w, "lbls"), QString("1 mm"));
        QCOMPARE(labelText(w, "lbld"), QString("10 mm "));
        for (const char *label : {"lbloutput", "lbllungbobina", "lbllunghezzafilo"})
            QVERIFY(labelShown(w, label));
    }

    // A designer goes on with the turn count as it showed it: the conductor's
    // length is worked out from the shown count (17,46 turns give 54,82 cm,
    // the unrounded 17.4625 would give 54,83).
    void designersKeepTheShownTurns_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("wire");
        QTest::newRow("HF, 18.17 turns shown as 18,2")
            << "frmbobine"
            << QStringList{"Option1_0", "txtdiametro=25", "txtlunghezza=30", "txtinput=5", "cmdcalcola"}
            << "lunghezza del conduttore : 142 cm.";
        QTest::newRow("VHF, 17.46 turns for 1 uH")
            << "frmmicrobobine" << QStringList{"Option1_0",         "txtinput=1",  "txtdiametrobobina=10",
                                               "txtdiametrofilo=1", "txtspazio=1", "cmdcalcola"}
            << "lunghezza del conduttore : 54,82 cm.";
    }
    void designersKeepTheShownTurns() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, wire);
        Form *w = openForm<Form>(window);
        // The row's steps run in order on the window before the conductor label is read.
        takeSteps(w, steps);
        QCOMPARE(labelText(w, "lbllunghezzafilo"), wire);
    }

    void microOpensInTurnsMode() {
        auto *w = openForm<Form>("frmmicrobobine");
        QVERIFY(option(w, 0)->isChecked());
        QCOMPARE(labelText(w, "lblinput"), "induttanza in " + Micro + "H :");
        QCOMPARE(labelText(w, "lbls"), QString("sp"));
        QCOMPARE(labelText(w, "lbld"), QString(" D "));
        // On opening, none of the three result labels is shown.
        for (const char *label : {"lbloutput", "lbllungbobina", "lbllunghezzafilo"})
            QVERIFY(!labelShown(w, label));
        option(w, 1)->click();
        QCOMPARE(labelText(w, "lblinput"), QString("numero di spire :"));
    }

    void microClearsOnEdit_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("gapLabel");
        QTest::newRow("coil diameter") << "txtdiametrobobina"
                                       << "S";
        QTest::newRow("inductance") << "txtinput"
                                    << "Sp";
        QTest::newRow("wire diameter") << "txtdiametrofilo"
                                       << "Sp";
        QTest::newRow("gap") << "txtspazio"
                             << "Sp";
        QTest::newRow("other mode") << ""
                                    << "sp";
    }
    void microClearsOnEdit() {
        QFETCH(QString, edit);
        QFETCH(QString, gapLabel);
        auto *w = openForm<Form>("frmmicrobobine");
        type(w, "txtinput", "1");
        type(w, "txtdiametrobobina", "10");
        type(w, "txtdiametrofilo", "1");
        type(w, "txtspazio", "1");
        click(w, "cmdcalcola");
        QVERIFY(labelShown(w, "lbloutput"));
        if (edit.isEmpty())
            option(w, 1)->click();
        else
            type(w, edit.toUtf8().constData(), "2");
        // The gap label's text after an edit depends on which field changed, as the rows give; a
        // mode switch returns it to the opening "sp".
        QCOMPARE(labelText(w, "lbls"), gapLabel);
        QCOMPARE(labelText(w, "lbld"), QString(" D "));
        for (const char *label : {"lbloutput", "lbllungbobina", "lbllunghezzafilo"})
            QVERIFY(!labelShown(w, label));
    }

    // --- Companions ---

    void gaugeButtonPlacesBothWindows_data() {
        QTest::addColumn<QString>("caller");
        QTest::newRow("HF designer") << "frmbobine";
        QTest::newRow("VHF designer") << "frmmicrobobine";
    }
    void gaugeButtonPlacesBothWindows() {
        QFETCH(QString, caller);
        // Both callers are opened modeless, so the caller and the converter can stay open side by
        // side.
        Forms::open(caller, Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance(caller);
        QCOMPARE(button(w, "cmdchiamaawg")->text(), QString("CONVERSIONI AWG"));
        // ShowSpy records each position at which frmawg is shown. A single entry at 4100, 3000
        // twips proves it was placed before it appeared.
        ShowSpy spy("frmawg");
        click(w, "cmdchiamaawg");
        QCOMPARE(spy.shownAt, std::vector<QPoint>{QPoint(px(4100), px(3000))});
        Form *awg = openInstance("frmawg");
        QVERIFY(awg && awg->isVisible());
        // The caller itself is moved to 180, 180 twips.
        QCOMPARE(where(w), placed(180, 180));
        QCOMPARE(where(awg), placed(4100, 3000));
        // Placed before it was shown, it still gets its opening focus.
        QCOMPARE(awg->focusWidget(), field(awg, "txtawg"));

        // Pressed again while both were moved: both go back, the converter
        // comes to the front as it was.
        type(awg, "txtawg", "12");
        // The diameter shown for gauge 12 is kept, so the test can check that the second press
        // leaves the converter's contents alone.
        const QString shown = labelText(awg, "lbld");
        awg->moveTwips(600, 600);
        w->moveTwips(900, 900);
        w->activateWindow();
        // activateWindow is asynchronous, so the test waits up to a second for the caller to
        // become active before the second press.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), w, 1000);
        click(w, "cmdchiamaawg");
        // The second press reuses the open converter rather than making another.
        QCOMPARE(openInstance("frmawg"), awg);
        QCOMPARE(where(w), placed(180, 180));
        QCOMPARE(where(awg), placed(4100, 3000));
        QCOMPARE(field(awg, "txtawg")->text(), QString("12"));
        QCOMPARE(labelText(awg, "lbld"), shown);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), awg, 1000);

        // Closing the caller leaves the converter open.
        w->close();
        QVERIFY(awg->isVisible());
    }

    void designersOpenEachOtherWithoutMoving() {
        auto *hf = openForm<Form>("frmbobine");
        // The HF designer is moved first, so that opening the VHF designer can be seen not to move
        // it.
        hf->moveTwips(1500, 1200);
        const QPoint hfAt = where(hf);
        button(hf, "cmdaprevhf")->click();
        auto *vhf = openInstance("frmmicrobobine");
        QVERIFY(vhf && vhf->isVisible());
        QCOMPARE(where(hf), hfAt);
        QCOMPARE(vhf->objectName(), QString("frmmicrobobine"));

        // Text typed in the HF designer must survive the trip to the VHF designer and back.
        type(hf, "txtinput", "10");
        vhf->moveTwips(2000, 900);
        const QPoint vhfAt = where(vhf);
        vhf->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), vhf, 1000);
        // The VHF designer's button brings back the same HF instance. Neither window moves, and
        // the HF designer ends up active.
        button(vhf, "cmdaprebobineHF")->click();
        QCOMPARE(openInstance("frmbobine"), hf);
        QCOMPARE(where(hf), hfAt);
        QCOMPARE(where(vhf), vhfAt);
        QCOMPARE(field(hf, "txtinput")->text(), QString("10"));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), hf, 1000);
    }

    // What callers elsewhere rely on: placing the designer before or after
    // showing it, and showing it again without losing what was typed.
    void designerPlacedByCallers() {
        // Placing before opening creates the instance without showing it; Forms::open then shows
        // that same instance at the placed position, in mode 0.
        Forms::place("frmbobine", 4100, 2800);
        auto *hf = openInstance("frmbobine");
        QVERIFY(hf && !hf->isVisible());
        Forms::open("frmbobine", Mode::Modeless);
        QCOMPARE(openInstance("frmbobine"), hf);
        QVERIFY(hf->isVisible());
        checkPlaced(hf, 4100, 2800);
        QVERIFY(option(hf, 0)->isChecked());

        option(hf, 1)->click();
        type(hf, "txtdiametro", "20");
        type(hf, "txtlunghezza", "40");
        type(hf, "txtinput", "35");
        button(hf, "cmdcalcola")->click();
        // After being moved, the already visible window is opened again and then placed. The later
        // place call moves it, while mode 1, the input and the result remain.
        hf->moveTwips(3000, 3000);
        Forms::open("frmbobine", Mode::Modeless);
        // 8000, 6250 twips may lie past the edge of a small screen, where checkPlaced expects the
        // window pulled back inside.
        Forms::place("frmbobine", 8000, 6250);
        checkPlaced(hf, 8000, 6250);
        QVERIFY(option(hf, 1)->isChecked());
        QCOMPARE(field(hf, "txtinput")->text(), QString("35"));
        QCOMPARE(labelText(hf, "lbloutput"), Micro + "Henry :   10,00");
        QVERIFY(labelShown(hf, "lbloutput"));

        // The converter takes a placement before opening in the same way.
        Forms::place("frmawg", 4100, 2800);
        Forms::open("frmawg", Mode::Modeless);
        checkPlaced(openInstance("frmawg"), 4100, 2800);
    }
    // Worked examples and plausible extremes: every result whole on screen.
    void plausibleExtremesShowWhole_data() {
        // Each row gives a test name, the window, its steps and an expected label text.
        const char *rows[][4] = {
            {"single layer, 0.1 H", "frmbobine",
             "Option1_0;txtinput=100000;txtdiametro=1000;txtlunghezza=1000;cmdcalcola", ""},
            {"single layer, 10000 turns", "frmbobine",
             "Option1_1;txtinput=10000;txtdiametro=1000;txtlunghezza=100;cmdcalcola", ""},
            {"small coil, 1 mH", "frmmicrobobine",
             "Option1_0;txtinput=1000;txtdiametrobobina=1;txtdiametrofilo=0.1;txtspazio=0.01;cmdcalcola", ""},
            {"small coil, 1000 turns", "frmmicrobobine",
             "Option1_1;txtinput=1000;txtdiametrobobina=100;txtdiametrofilo=5;txtspazio=10;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // A value below the window's last decimal is shown by its first two
    // digits, not refused for showing as 0 and not rounded up.
    void smallValuesShown_data() {
        // Worked examples: √(100 × 1000 × 5) / 10 = 70.7 turns, so the wire is 0.5 / 70.7 ≈ 0,0071
        // mm. One turn on 2 mm gives 4 / (1000 × 2.9) ≈ 0,00138 µH on 3.14 × 2 mm ≈ 0,63 cm. The
        // 1106,8-turn count is shown with a point as thousands separator.
        const char *rows[][4] = {
            // Seventy turns on half a millimetre: wire of 7 micrometres, not "0,01".
            {"thinnest wire", "frmbobine",
             "Option1_0;txtinput=100;txtdiametro=10;txtlunghezza=0.5;cmdcalcola",
             "lbloutput=70,7 spire in aria, filo con diametro massimo di mm. 0,0071"},
            // One turn round a former 2 mm across: 1,4 nH on 0,63 cm of conductor.
            {"one small turn", "frmbobine", "Option1_1;txtinput=1;txtdiametro=2;txtlunghezza=2;cmdcalcola",
             "lbloutput=µHenry :   0,00138"},
            {"one small turn's conductor", "frmbobine",
             "Option1_1;txtinput=1;txtdiametro=2;txtlunghezza=2;cmdcalcola",
             "lbllunghezzafilo=lunghezza del conduttore 0,63 cm. con diametro max mm. 2,0"},
            // Three turns a millimetre across.
            {"three turns 1 mm across", "frmbobine",
             "Option1_1;txtinput=3;txtdiametro=1;txtlunghezza=1;cmdcalcola",
             "lbllunghezzafilo=lunghezza del conduttore 0,94 cm. con diametro max mm. 0,33"},
            // 10000 turns on a winding 1 mm long: a wire of a tenth of a micrometre.
            {"10000 turns on 1 mm", "frmbobine",
             "Option1_1;txtinput=10000;txtdiametro=1000;txtlunghezza=1;cmdcalcola",
             "lbllunghezzafilo=lunghezza del conduttore 3140000 cm. con diametro max mm. 0,00010"},
            // Metres typed for millimetres: wire of 36 nanometres.
            {"metres for millimetres", "frmbobine",
             "Option1_0;txtinput=10;txtdiametro=0.02;txtlunghezza=0.04;cmdcalcola",
             "lbloutput=1.106,8 spire in aria, filo con diametro massimo di mm. 0,000036"},
            // Centimetres typed for millimetres: 3 nH.
            {"centimetres for millimetres", "frmbobine",
             "Option1_1;txtinput=2;txtdiametro=2;txtlunghezza=4;cmdcalcola", "lbloutput=µHenry :   0,00327"},
            // Metres typed for millimetres: a winding of 9 micrometres.
            {"small coil, metres for millimetres", "frmmicrobobine",
             "Option1_1;txtinput=5;txtdiametrobobina=0.01;txtdiametrofilo=0.001;txtspazio=0.001;cmdcalcola",
             "lbllungbobina=lunghezza della bobina : 0,0090 mm"},
            // A diameter typed in metres is echoed on the drawing by its digits,
            // not in exponent form.
            {"diameter typed in metres", "frmbobine",
             "Option1_0;txtinput=10;txtdiametro=0.00005;txtlunghezza=40;cmdcalcola", "lbld=0,00005 mm "},
            // The thinnest gauge: 0,00077 mm, not rounded up to 0,001.
            {"gauge 80", "frmawg", "txtawg=80", "lbld=IL DIAMETRO DEL FILO CORRISPONDE A 0,00077 MILLIMETRI"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

// The moc include supplies the meta-object code Q_OBJECT needs, since the class is declared in
// this .cpp file.
TEST_MAIN(TestSingleLayer)
#include "tst_singlelayer.moc"
