// The tuning range of a variable capacitor, the two live rules of thumb, the
// stored energy with its warnings and the two capacitor reference pages.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "filters/calc/capacitorenergy.h"
#include "filters/calc/capacitorlive.h"
#include "filters/calc/variablecapacitor.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Tests the arithmetic of tuningRange, lcProportion, lcProportionInductance, minimumWorkingVolts,
// capacitorEnergy and energyDanger directly, then through the windows frmtuningrange,
// frmdimcirclc, frmtensmincond and frmenergiapotenziale, and two reference pages.
class TestCapacitorLive : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- tuning range ---

    void tuning_data() {
        // Frequencies in MHz and inductance in uH; the maximum capacitance comes from the lower
        // frequency, so 3.5 MHz gives 206,5 pF and 4 MHz gives 158,1 pF.
        QTest::addColumn<double>("fmin");
        QTest::addColumn<double>("fmax");
        QTest::addColumn<double>("l");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<double>("ratio");
        // The ratio is the maximum over the minimum, rounded to one decimal: 206.5 / 158.1 =
        // 1.306, which gives 1.3.
        QTest::newRow("80 m band") << 3.5 << 4.0 << 10.0 << "206,5"
                                   << "158,1" << 1.3;
        // 103.3 / 97.6 = 1.058, rounded to 1.1.
        QTest::newRow("40 m band") << 7.0 << 7.2 << 5.0 << "103,3"
                                   << "97,6" << 1.1;
        // The ratio of the shown values: 7808.6 / 28.1.
        QTest::newRow("1.8 to 30 MHz") << 1.8 << 30.0 << 1.0 << "7.808,6"
                                       << "28,1" << 277.9;
        // Equal frequencies give equal capacitances and a ratio of exactly 1.
        QTest::newRow("one frequency") << 7.0 << 7.0 << 5.0 << "103,3"
                                       << "103,3" << 1.0;
        // A minimum of 0.0405 pF shows, and goes on, as 0,0405: 0.253 / 0.0405.
        QTest::newRow("minimum below the decimal") << 100.0 << 250.0 << 10.0 << "0,25"
                                                   << "0,040" << 6.2;
        // Both ends below the last decimal show three digits, and the ratio
        // is worked from them: 0.506 / 0.127 (the exact ratio is 4).
        QTest::newRow("1000 to 2000 MHz on 0.05 uH") << 1000.0 << 2000.0 << 0.05 << "0,51"
                                                     << "0,13" << 4.0;
    }
    void tuning() {
        QFETCH(double, fmin);
        QFETCH(double, fmax);
        QFETCH(double, l);
        QFETCH(QString, maximum);
        QFETCH(QString, minimum);
        QFETCH(double, ratio);
        const TuningRange r = tuningRange(fmin, fmax, l);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(formatSize(r.maximum, 1), maximum);
        QCOMPARE(formatSize(r.minimum, 1), minimum);
        // QCOMPARE on doubles compares fuzzily, and the ratio is already rounded, so 1.3 matches
        // it.
        QCOMPARE(r.ratio, ratio);
    }

    void tuningRefusals() {
        // A zero anywhere is missing data, and it wins over a negative value in another field:
        // -3.5 with an inductance of 0 still gives MissingData, not Silent.
        QCOMPARE(tuningRange(0, 4, 10).verdict, Verdict::MissingData);
        QCOMPARE(tuningRange(3.5, 4, 0).verdict, Verdict::MissingData);
        QCOMPARE(tuningRange(-3.5, 4, 0).verdict, Verdict::MissingData);
        // Any negative value among non-zero inputs stops silently; only a positive pair with fmin
        // above fmax counts as inverted.
        QCOMPARE(tuningRange(3.5, 4, -10).verdict, Verdict::Silent);
        // Two negatives stop as one does.
        QCOMPARE(tuningRange(-3.5, -4, 10).verdict, Verdict::Silent);
        QCOMPARE(tuningRange(-3.5, 4, -10).verdict, Verdict::Silent);
        QCOMPARE(tuningRange(-4, -3.5, 10).verdict, Verdict::Silent);
        QCOMPARE(tuningRange(-100, 250, -10).verdict, Verdict::Silent);
        QCOMPARE(tuningRange(4, 3.5, 10).verdict, Verdict::Inverted);
        // A minimum far below any real capacitor (0.0000000025 pF).
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, tuningRange(100, 1000000, 10));
        // (1e-155)^2 is 1e-310, and dividing by it goes past the range of a double, so the
        // computation faults instead of returning infinity.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, tuningRange(1e-155, 1e-155, 1));
    }

    void tuningWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmtuningrange");
        QCOMPARE(w->focusWidget(), field(w, "txtfmin"));
        type(w, "txtfmin", "3.5");
        type(w, "txtfmax", "4");
        type(w, "txtl", "10");
        // The inputs of the 80 m row give the same 158,1 and 206,5 pF and ratio 1,3 in the
        // window's two lines, without any message.
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblout"),
                 QString("LA CAPACITA' MINIMA E' pF 158,1      LA CAPACITA' MASSIMA E' pF 206,5"));
        QCOMPARE(labelText(w, "lbltr"), QString(" il TUNING RANGE è 1,3"));

        // Any edit empties both lines.
        for (const char *edited : {"txtfmin", "txtfmax", "txtl"}) {
            // The result is recomputed and checked as non-empty before each edit, so the empty
            // lines that follow can only come from that edit.
            click(w, "cmdcalcola");
            QVERIFY(!labelText(w, "lblout").isEmpty());
            field(w, edited)->insert(" ");
            QCOMPARE(labelText(w, "lblout"), QString());
            QCOMPARE(labelText(w, "lbltr"), QString());
        }
    }

    // A refusal writes no result; the message puts the cursor in the field to mend.
    void tuningWindowRefuses_data() {
        // Both result labels are expected to stay empty in every refusal row.
        const char *empty = "lblout=|lbltr=";
        // Each row gives the window, the steps, the expected message and title, the field that
        // should hold the cursor, and the labels to check; an empty message means no message box
        // at all.
        refusalRows({
            {"frmtuningrange", "txtfmin=3.5;txtfmax=4;txtl=;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtfmin", empty},
            {"frmtuningrange", "txtfmin=4;txtfmax=3.5;txtl=10;cmdcalcola", "FREQUENZE INVERTITE",
             "MESSAGGIO DI ERRORE", "txtfmin", empty},
            {"frmtuningrange", "txtfmin=100;txtfmax=1000000;txtl=10;cmdcalcola",
             "CALCOLO IMPOSSIBILE CON I DATI INSERITI", "MESSAGGIO DI ERRORE", "txtfmax", empty},
            // A negative value, or two, stop without a word.
            {"frmtuningrange", "txtfmin=3.5;txtfmax=-4;txtl=10;cmdcalcola", "", "", "", empty},
            {"frmtuningrange", "txtfmin=-0.5;txtfmax=5;txtl=-2;cmdcalcola", "", "", "", empty},
        });
    }
    void tuningWindowRefuses() { checkRefusal(); }

    // --- live windows ---

    void lcProportionLive_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QString>("inductance");
        const QString c = "LA CAPACITA' OTTIMALE E'  CIRCA pF ";
        const QString l = QString("L'INDUTTANZA IN QUESTO CASO E' ") + QChar(0xB5) + "H ";
        // The capacitance is 400 / f pF: 400 / 7 = 57.14, shown as 57,1; the inductance is then
        // worked from that shown value, 25330 / (49 * 57.1) = 9.053, shown as 9,05.
        QTest::newRow("7 MHz") << "7" << c + "57,1" << l + "9,05";
        QTest::newRow("14 MHz") << "14" << c + "28,6" << l + "4,52";
        QTest::newRow("3.5 MHz") << "3.5" << c + "114,3" << l + "18,1";
        QTest::newRow("1.8 MHz") << "1.8" << c + "222,2" << l + "35,2";
        QTest::newRow("7.1 MHz") << "7.1" << c + "56,3" << l + "8,93";
        QTest::newRow("the comma as the point") << "7,1" << c + "56,3" << l + "8,93";
        // 0.0633 uH is not rounded up to 0,1.
        QTest::newRow("1 GHz") << "1000" << c + "0,400" << l + "0,0633";
        // A value the window cannot use empties both lines, quietly.
        QTest::newRow("negative") << "-7" << QString() << QString();
        QTest::newRow("a minus sign alone") << "-" << QString() << QString();
        QTest::newRow("empty") << "" << QString() << QString();
        QTest::newRow("not a number") << "abc" << QString() << QString();
        // 1e400 cannot be read as a double, and 400 / 1e-320 overflows; both leave the lines empty
        // rather than showing a message.
        QTest::newRow("too large to read") << "1e400" << QString() << QString();
        QTest::newRow("overflowing") << "1e-320" << QString() << QString();
    }
    void lcProportionLive() {
        QFETCH(QString, typed);
        QFETCH(QString, capacitance);
        QFETCH(QString, inductance);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmdimcirclc");
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        // A valid frequency is typed first so every row also proves that the new text replaces the
        // earlier result.
        type(w, "txtfrequenza", "21");
        type(w, "txtfrequenza", typed);
        QCOMPARE(labelText(w, "lblcapacita"), capacitance);
        QCOMPARE(labelText(w, "lblinduttanza"), inductance);
        QVERIFY(alerts.alerts.empty());
    }

    void workingVoltageLive_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("alert");
        const QString v = "LA TENSIONE DI LAVORO MINIMA E' VOLT ";
        // Rounded down, never to the nearest: 199.97, 632.36, 399.94.
        QTest::newRow("100 W") << "100" << v + "199" << QString();
        QTest::newRow("1000 W") << "1000" << v + "632" << QString();
        QTest::newRow("400 W") << "400" << v + "399" << QString();
        // Half a watt gives 14.1 V, cut to 14.
        QTest::newRow("half a watt") << "0.5" << v + "14" << QString();
        // Below one volt the first two digits, not 0: 0.894 V.
        QTest::newRow("2 mW") << "0.002" << v + "0,89" << QString();
        // A power this small leaves the line empty instead of showing a voltage.
        QTest::newRow("below any real voltage") << "1e-20" << QString() << QString();
        QTest::newRow("a minus sign alone") << "-" << QString() << QString();
        // A value the window cannot use empties the line, quietly.
        QTest::newRow("negative power") << "-5" << QString() << QString();
        QTest::newRow("empty") << "" << QString() << QString();
        // 1e308 can be read but overflows in the arithmetic, which the liveArithmetic test checks
        // as a fault; the window empties the line instead.
        QTest::newRow("too large") << "1e308" << QString() << QString();
        QTest::newRow("too large to read") << "1e400" << QString() << QString();
        QTest::newRow("not a number") << "abc" << QString() << QString();
    }
    void workingVoltageLive() {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, alert);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmtensmincond");
        type(w, "txtpotenza", "50");
        type(w, "txtpotenza", typed);
        QCOMPARE(labelText(w, "lbltensione"), line);
        if (alert.isEmpty()) {
            QVERIFY(alerts.alerts.empty());
        } else {
            QCOMPARE(alerts.alerts.size(), size_t(1));
            QCOMPARE(alerts.last().text, alert);
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        }
    }

    void liveArithmetic() {
        QCOMPARE(lcProportion(0).verdict, Verdict::MissingData);
        QCOMPARE(lcProportion(-7).verdict, Verdict::MissingData);
        // QCOMPARE on a double is fuzzy, but the expected value is written out as the double
        // nearest to 400 / 7.
        QCOMPARE(lcProportion(7).picofarads, 57.142857142857146); // 400 / 7
        // The L that resonates with the C shown, 57,1 pF at 7 MHz.
        QVERIFY(std::abs(lcProportionInductance(7, 57.1) - 25330 / (49 * 57.1)) < 1e-12);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, lcProportion(1e-320));
        QCOMPARE(minimumWorkingVolts(0).verdict, Verdict::MissingData);
        QCOMPARE(minimumWorkingVolts(-1).verdict, Verdict::MissingData);
        // The working voltage is checked to within 0.005 V of 199.97, the value that the window
        // cuts to 199.
        QVERIFY(std::abs(minimumWorkingVolts(100).volts - 199.97) < 0.005);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, minimumWorkingVolts(1e308));
    }

    // Typed key by key over a result: no message box at any keystroke, and
    // nothing of the earlier value stays beside one the window cannot use.
    void liveWindowsEmptyQuietly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        // Four inputs in two live windows make eight rows.
        for (const char *typed : {"-5", "1e400", "abc", "-"}) {
            QTest::addRow("frmdimcirclc %s", typed) << "frmdimcirclc"
                                                    << "txtfrequenza" << typed;
            QTest::addRow("frmtensmincond %s", typed) << "frmtensmincond"
                                                      << "txtpotenza" << typed;
        }
    }
    void liveWindowsEmptyQuietly() {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        QLineEdit *e = field(w, input);
        // A result is put in place first, then the whole text is selected so the first keystroke
        // replaces it and each later one goes through the live update; "1e400" passes through "1"
        // and "1e4" before it ends unreadable.
        e->setText("14");
        e->selectAll();
        QTest::keyClicks(e, typed);
        QVERIFY(alerts.alerts.empty());
        // Labels a window lacks are skipped by the null check, so one list of names serves both
        // windows.
        for (const char *name : {"lblcapacita", "lblinduttanza", "lbltensione"})
            if (auto *l = w->findChild<QLabel *>(name)) QCOMPARE(l->text(), QString());
    }

    // --- stored energy ---

    void energy_data() {
        QTest::addColumn<QString>("volts");
        QTest::addColumn<QString>("microfarads");
        QTest::addColumn<QString>("joules");
        QTest::addColumn<QString>("warning");
        // The energy is half of C times V squared with C in uF: 0.5 * 0.01 F * 144 = 0.72 J.
        QTest::newRow("12 V, 10000 uF") << "12"
                                        << "10000"
                                        << "0,72" << QString();
        // 0.5 * 0.001 * 10000 = 5 J, at or above the 3 J limit, so the first warning shows.
        QTest::newRow("100 V, 1000 uF") << "100"
                                        << "1000"
                                        << "5,00"
                                        << "VALORE PERICOLOSO";
        QTest::newRow("300 V, 100 uF") << "300"
                                       << "100"
                                       << "4,50"
                                       << "VALORE PERICOLOSO";
        // 0.5 * 0.00022 * 160000 = 17.6 J, at or above 9 J, so the stronger warning shows.
        QTest::newRow("400 V, 220 uF") << "400"
                                       << "220"
                                       << "17,60"
                                       << "VALORE ESTREMAMENTE PERICOLOSO";
        // 0.5 * 0.000001 * 100 = 50 uJ, which shows its significant digits instead of rounding to
        // 0,00.
        QTest::newRow("50 microjoule") << "10"
                                       << "1"
                                       << "0,000050" << QString();
        // However small, the energy of a charge shows: 1 nF and 100 pF at 12 V.
        QTest::newRow("12 V on 1 nF") << "12"
                                      << "0.001"
                                      << "0,000000072" << QString();
        QTest::newRow("12 V on 100 pF") << "12"
                                        << "0.0001"
                                        << "0,0000000072" << QString();
        // 0.5 * 0.0018 * 10000 is exactly 9 J, so the 9 J limit counts toward the stronger
        // warning.
        QTest::newRow("exactly 9 joule") << "100"
                                         << "1800"
                                         << "9,00"
                                         << "VALORE ESTREMAMENTE PERICOLOSO";
        // A farad at ten kilovolt: the line takes its second line.
        QTest::newRow("a farad at 10 kV") << "10000"
                                          << "1000000"
                                          << "50.000.000,00"
                                          << "VALORE ESTREMAMENTE PERICOLOSO";
    }
    void energy() {
        QFETCH(QString, volts);
        QFETCH(QString, microfarads);
        QFETCH(QString, joules);
        QFETCH(QString, warning);
        auto *w = openForm<Form>("frmenergiapotenziale");
        type(w, "txttensione", volts);
        type(w, "txtcapacità", microfarads);
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbloutput"), "L'ENERGIA POTENZIALE O ELETTROSTATICA E'  " + joules + " JOULE");
        // The warning label is visible only when a warning text is expected.
        QCOMPARE(control<QLabel>(w, "lblavviso")->isVisible(), !warning.isEmpty());
        if (!warning.isEmpty()) QCOMPARE(labelText(w, "lblavviso"), warning);
    }

    void energyWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmenergiapotenziale");
        QCOMPARE(w->focusWidget(), field(w, "txttensione"));
        QVERIFY(!control<QLabel>(w, "lblavviso")->isVisible());
        type(w, "txttensione", "400");
        type(w, "txtcapacità", "220");
        click(w, "cmdcalcola");
        QVERIFY(control<QLabel>(w, "lblavviso")->isVisible());

        // An edit of either field empties the line and hides the warning.
        for (const char *edited : {"txtcapacità", "txttensione"}) {
            // Each edit follows a fresh computation, so the empty line and hidden warning come
            // from the edit itself.
            click(w, "cmdcalcola");
            field(w, edited)->insert("0");
            QCOMPARE(labelText(w, "lbloutput"), QString());
            QVERIFY(!control<QLabel>(w, "lblavviso")->isVisible());
        }
        // A computation below 3 joule afterwards shows no warning.
        type(w, "txttensione", "12");
        type(w, "txtcapacità", "10000");
        click(w, "cmdcalcola");
        QVERIFY(!control<QLabel>(w, "lblavviso")->isVisible());

        // Missing data: the message, the cursor in the voltage; a negative product: nothing.
        type(w, "txtcapacità", "");
        // The cursor is put in the capacitance field, yet the message moves it to the voltage
        // field.
        field(w, "txtcapacità")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txttensione"));
        // A negative capacitance stops without a second message and leaves the line empty.
        type(w, "txtcapacità", "-10");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(labelText(w, "lbloutput"), QString());
        // Two negatives stop as one does.
        type(w, "txttensione", "-400");
        type(w, "txtcapacità", "-220");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(labelText(w, "lbloutput"), QString());
        QVERIFY(!control<QLabel>(w, "lblavviso")->isVisible());
        QCOMPARE(capacitorEnergy(-400, -220).verdict, Verdict::Silent);

        // The limits are inclusive: 3 J and above is dangerous, 9 J and above extremely dangerous.
        QCOMPARE(energyDanger(2.9999999), EnergyDanger::None);
        QCOMPARE(energyDanger(3), EnergyDanger::Dangerous);
        QCOMPARE(energyDanger(8.9999999), EnergyDanger::Dangerous);
        QCOMPARE(energyDanger(9), EnergyDanger::ExtremelyDangerous);
        QCOMPARE(capacitorEnergy(0, 100).verdict, Verdict::MissingData);
        // 1e200 squared goes past the range of a double, so the energy faults.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, capacitorEnergy(1e200, 1));
    }

    // --- reference pages ---

    void pages() {
        auto *t = openForm<Form>("frmcoefftermicocondensatori");
        QCOMPARE(t->windowTitle(), QString("COEFFICIENTE TERMICO CONDENSATORI"));
        QStringList texts;
        for (QLabel *l : t->findChildren<QLabel *>())
            texts << l->text();
        // The thermal-coefficient page must carry these label texts, spaces included, among its
        // labels.
        QVERIFY(texts.contains(" NP  0") && texts.contains("     0") && texts.contains(" N 1500"));
        QCOMPARE(button(t, "cmdesci")->text(), QString("E X I T"));

        auto *e = openForm<Form>("frmelettrononpolarizzati");
        QCOMPARE(e->windowTitle(), QString("CONDENSATORI ELETTROLITICI NON POLARIZZATI"));
        QCOMPARE(labelText(e, "Label6"),
                 QString("NE CONSEGUE CHE L'ASPETTO NEGATIVO E' CHE SI DIMEZZA LA CAPACITA' E SI RADDOPPIANO "
                         "LE DIMENSIONI FISICHE "));
        // Resizable, and the contents keep their places.
        const QRect before = control<QLabel>(e, "Label1")->geometry();
        // The page can grow by 200 by 100 pixels while Label1 keeps exactly the same geometry.
        e->resize(e->width() + 200, e->height() + 100);
        QCOMPARE(control<QLabel>(e, "Label1")->geometry(), before);

        // Opening a page that is open leaves it as it is; its button closes it alone.
        Forms::open("frmcoefftermicocondensatori", Mode::Modeless);
        // The registry still returns the window opened earlier, so a second open makes no new one.
        QCOMPARE(FormRegistry::instance().openInstance("frmcoefftermicocondensatori"), t);
        // Closing the electrolytics page with its own button leaves the other page open.
        click(e, "Command1");
        QVERIFY(!FormRegistry::instance().openInstance("frmelettrononpolarizzati"));
        QVERIFY(FormRegistry::instance().openInstance("frmcoefftermicocondensatori"));
    }

    // Both electrolytics of each pair carry their "+", beside the plates that
    // face each other in the middle: a cross, inked along its arms and not
    // between them.
    void backToBackElectrolyticsMarkTheirPlus() {
        // Only the drawn figures are kept, so each test point shows the ink of the drawing and not
        // of any label.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmelettrononpolarizzati"));
        // Two pairs at heights 1800 and 4800, each with one plus above-left of centre and one
        // below-right, offset 260 each way.
        for (const int y : {1800, 4800})
            for (const QPoint plus : {QPoint(1820, y + 260), QPoint(3460, y - 260)}) {
                const QString where = QStringLiteral("%1, %2").arg(plus.x()).arg(plus.y());
                // The centre and the four points 45 units along the arms must be inked.
                for (const QPoint arm :
                     {QPoint(0, 0), QPoint(45, 0), QPoint(-45, 0), QPoint(0, 45), QPoint(0, -45)})
                    QVERIFY2(screen::inked(ink, plus.x() + arm.x(), plus.y() + arm.y()), qPrintable(where));
                // The four diagonal points 45 units out must stay blank, so a filled square would
                // not pass as a plus.
                for (const QPoint gap : {QPoint(45, 45), QPoint(-45, -45), QPoint(45, -45), QPoint(-45, 45)})
                    QVERIFY2(!screen::inked(ink, plus.x() + gap.x(), plus.y() + gap.y()), qPrintable(where));
            }
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        // 1000000 MHz gives 400 / 1000000 = 0.0004 pF, and the expected display is empty.
        static const char *rows[][3] = {
            {"frmdimcirclc", "txtfrequenza=1000000", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Values below the last decimal a window shows are true answers: their
    // first two digits, no message, not rounded up.
    void smallValuesShowTheirDigits_data() {
        // Each row names the window, the steps, and one label with its expected text; the two 1000
        // to 2000 MHz rows use the same input to check two different labels.
        static const char *rows[][3] = {
            {"frmtensmincond", "txtpotenza=0.002", "lbltensione=LA TENSIONE DI LAVORO MINIMA E' VOLT 0,89"},
            {"frmtuningrange", "txtfmin=100;txtfmax=250;txtl=10;cmdcalcola",
             "lblout=LA CAPACITA' MINIMA E' pF 0,0405      LA CAPACITA' MASSIMA E' pF 0,253"},
            {"frmtuningrange", "txtfmin=1000;txtfmax=2000;txtl=0.05;cmdcalcola",
             "lblout=LA CAPACITA' MINIMA E' pF 0,127      LA CAPACITA' MASSIMA E' pF 0,506"},
            {"frmtuningrange", "txtfmin=1000;txtfmax=2000;txtl=0.05;cmdcalcola",
             "lbltr= il TUNING RANGE è 4,0"},
            {"frmdimcirclc", "txtfrequenza=1000", "lblinduttanza=L'INDUTTANZA IN QUESTO CASO E' µH 0,0633"},
            {"frmenergiapotenziale", "txttensione=10;txtcapacità=1;cmdcalcola",
             "lbloutput=L'ENERGIA POTENZIALE O ELETTROSTATICA E'  0,000050 JOULE"},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }
};

TEST_MAIN(TestCapacitorLive)
#include "tst_capacitorlive.moc"
