// The three toroid windows: their arithmetic, the shared core list and what
// each window does with a choice, its results and its refusals.
#include "coils/calc/toroidcatalogue.h"
#include "coils/calc/toroids.h"
#include "coils/toroids.h"
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// Registers TuningMode with Qt's meta-type system. QTest::addColumn<TuningMode> and QFETCH need
// this to store the value in a data row.
Q_DECLARE_METATYPE(TuningMode)

namespace {

// The same heading that toroidColourHeader builds from pieces, written out as one literal. It is
// compared with the window's lblcolor label.
const QString tableHeader =
    QStringLiteral(" MISCELA     1\u00B0 COLORE       2\u00B0 COLORE       FREQ. MHz");
// The colour lines for mixes 0, 6 and 26 as toroidColourLine gives them. Several cores share each
// line, so choiceShowsTheCore reuses them across sizes.
const QString mix0Line = QStringLiteral(" 0              MARRONE          GRIGIO             100 / 300");
const QString mix6Line = QStringLiteral(" 6               GIALLO             GRIGIO              10 / 50");
const QString mix26Line = QStringLiteral("26               GIALLO             BIANCO             50 HERTZ");

QComboBox *coreList(QWidget *w) {
    // All three windows name their core list cmbnucleo, which lets these helpers and the scripts
    // treat the windows alike.
    return w->findChild<QComboBox *>(QStringLiteral("cmbnucleo"));
}

// Chooses the entry at `position` as the user does with one step of the cursor keys.
void pick(QWidget *w, int position) {
    // Setting the index one before the target and pressing Down reaches the target through the key
    // path a user takes. For position 0 the index becomes -1, the list's empty state, and Down
    // moves to the first entry, as cursorKeysChooseAtEveryStep also shows.
    QComboBox *list = coreList(w);
    list->setCurrentIndex(position - 1);
    QTest::keyClick(list, Qt::Key_Down);
}

ChosenToroid chosen(const QString &window) {
    // The chosen core is held in per-window state in the FormRegistry, looked up by window name,
    // not in the widget, so it can still be read after a close and a reopen. Any name not matched
    // by the first two branches is read as the tuning window.
    auto &registry = FormRegistry::instance();
    if (window == QLatin1String("frmamidon")) return registry.state<frmamidon>(window).core;
    if (window == QLatin1String("frmadattatoritoroidali"))
        return registry.state<frmadattatoritoroidali>(window).core;
    return registry.state<frmsintoniatoro>(window).core;
}

Form *open(const QString &window) {
    return openForm<Form>(window);
}

void reopen(Form *&w, const QString &window) {
    // Closing before opening means the window is built afresh, which openingState relies on to see
    // what survives.
    closeForm(w);
    w = open(window);
}

} // namespace

class TestToroids : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- arithmetic --------------------------------------------------------

    void turns_data() {
        // AL as stored in the catalogue and inductance in microhenries; the expected text has one
        // decimal and a comma. The rows fit 100 × sqrt(L / AL): for example, 100 × sqrt(10 / 49) =
        // 45.18, shown as 45,2.
        QTest::addColumn<int>("al");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<QString>("shown");
        QTest::newRow("T-50/ 2, 10 uH") << 49 << 10.0 << "45,2";
        QTest::newRow("T-37/ 6, 2.7 uH, exactly 30") << 30 << 2.7 << "30,0";
        QTest::newRow("T-37/ 6, 2 uH") << 30 << 2.0 << "25,8";
        QTest::newRow("T-12/ 0, 1 uH") << 3 << 1.0 << "57,7";
        QTest::newRow("T-225/ 6, 5 uH") << 100 << 5.0 << "22,4";
        QTest::newRow("T-225/26, 5 uH") << 950 << 5.0 << "7,3";
        // With L equal to AL the square root is 1, so the count is exactly 100.
        QTest::newRow("AL itself gives 100 turns") << 135 << 135.0 << "100,0";
    }
    void turns() {
        QFETCH(int, al);
        QFETCH(double, microhenries);
        QFETCH(QString, shown);
        // The comparison is made on the text formatFixed gives with one decimal, the same format
        // the windows display, not on the raw double.
        QCOMPARE(formatFixed(toroidTurns(microhenries, al), 1), shown);
    }

    // toroidTurns itself throws for -5 microhenries. The turns window answers the same input with
    // a request for the inductance instead, as turnsWindowAsksForInductance checks.
    void negativeInductanceHasNoTurns() { QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTurns(-5, 49)); }

    // Nobody can wind a fraction of a turn. The count before any rounding
    // decides: 0,96 turns, which would show as "1,0", are refused as 0,3 are.
    void fewerThanOneTurnIsNoWinding() {
        // 100 × sqrt(0.0049 / 49) = 100 × 0.01 = 1 turn, the smallest count accepted.
        QCOMPARE(formatFixed(toroidTurns(0.0049, 49), 1), QString("1,0")); // exactly one turn
        // 100 × sqrt(0.0045 / 49) ≈ 0.96 turns, refused even though it would display as 1,0.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTurns(0.0045, 49));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTurns(0.001, 120)); // T-200/ 2: 0,3 turns
        // T-50/ 2 at 14000 (kHz typed for MHz): 1,5 turns to the antenna and
        // 0,8 to the cable; 0,03 turns for 7000 MHz on 100 pF.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidMatchingTransformer(14000, 200, 50, 49));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTuning(TuningMode::Inductance, 7000, 100, 49));
        // Frequency mode takes the inductance first, and 0.001 microhenries on AL 49 gives about
        // 0,45 turns.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTuning(TuningMode::Frequency, 0.001, 100, 49));
        // Capacitance mode takes the frequency and then the inductance, so this 0.001 is the
        // inductance, again about 0,45 turns.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTuning(TuningMode::Capacitance, 7, 0.001, 49));
    }

    void matching_data() {
        QTest::addColumn<int>("al");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("za");
        QTest::addColumn<double>("zc");
        QTest::addColumn<QString>("antenna");
        QTest::addColumn<QString>("cable");
        // The winding towards the antenna has a reactance of five times its
        // impedance, 2 pi taken as 6.28: 1000 / 87.92 and 62.5 / 21.98 uH.
        QTest::addColumn<double>("inductance");
        // Antenna winding: 100 × sqrt(11.374 / 49) ≈ 48,2 turns. Cable winding: 250 / 87.92 =
        // 2.8435 microhenries, about 24,1 turns. The cable turns equal the antenna turns times
        // sqrt(zc / za): 48,2 × 0.5 ≈ 24,1.
        QTest::newRow("T-50/ 2, 200 to 50 ohm") << 49 << 14.0 << 200.0 << 50.0 << "48,2"
                                                << "24,1" << 11.3739763421;
        // Here the antenna side is the smaller impedance: 12.5 × 5 / (6.28 × 3.5) = 2.8435
        // microhenries, 22,3 turns. The cable side has twice as many turns, since sqrt(50 / 12.5)
        // = 2.
        QTest::newRow("T-68/ 2, 12.5 to 50 ohm") << 57 << 3.5 << 12.5 << 50.0 << "22,3"
                                                 << "44,7" << 2.8434940855;
        // Equal impedances give equal windings, with the same inductance as the cable side of the
        // first row.
        QTest::newRow("equal impedances") << 49 << 14.0 << 50.0 << 50.0 << "24,1"
                                          << "24,1" << 2.8434940855;
        // 48,2 × sqrt(75 / 200) ≈ 29,5 turns towards the cable; the antenna side is unchanged.
        QTest::newRow("200 to 75 ohm") << 49 << 14.0 << 200.0 << 75.0 << "48,2"
                                       << "29,5" << 11.3739763421;
    }
    void matching() {
        QFETCH(int, al);
        QFETCH(double, f);
        QFETCH(double, za);
        QFETCH(double, zc);
        QFETCH(QString, antenna);
        QFETCH(QString, cable);
        QFETCH(double, inductance);
        const ToroidMatch r = toroidMatchingTransformer(f, za, zc, al);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(formatFixed(r.antennaTurns, 1), antenna);
        QCOMPARE(formatFixed(r.cableTurns, 1), cable);
        // r.inductance is the antenna winding's inductance, derived in the column comment. It is
        // checked to an absolute 1e-9 microhenries, and a failure prints it to 12 significant
        // digits.
        QVERIFY2(qAbs(r.inductance - inductance) < 1e-9, qPrintable(QString::number(r.inductance, 'g', 12)));
    }

    void matchingRefusals_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("za");
        QTest::addColumn<double>("zc");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no frequency") << 0.0 << 200.0 << 50.0 << "missing";
        QTest::newRow("no antenna") << 14.0 << 0.0 << 50.0 << "missing";
        QTest::newRow("no cable") << 14.0 << 200.0 << 0.0 << "missing";
        // Each value is looked at on its own: tiny values whose product would
        // vanish are still values, and an empty one is missing whatever the others.
        QTest::newRow("product too small for a double") << 1e-200 << 1e-200 << 50.0 << "computed";
        QTest::newRow("product too large for a double") << 1e200 << 1e200 << 0.0 << "missing";
        // 6.28 × 1e308 is beyond the largest double, about 1.8e308, so the call throws instead of
        // returning a verdict.
        QTest::newRow("frequency too large for the reactance") << 1e308 << 1e-10 << 1.0 << "fault";
        // A negative value gives Verdict::Silent, while a zero gives MissingData. In the window, a
        // negative value brings no message, as windowRefusals checks.
        QTest::newRow("negative frequency") << -14.0 << 200.0 << 50.0 << "silent";
        QTest::newRow("all negative") << -14.0 << -200.0 << -50.0 << "silent";
        // Two or three negatives are as silent as one, with no square root of a negative.
        QTest::newRow("frequency and antenna negative") << -14.0 << -200.0 << 50.0 << "silent";
        QTest::newRow("frequency and cable negative") << -14.0 << 200.0 << -50.0 << "silent";
        QTest::newRow("both impedances negative") << 14.0 << -200.0 << -50.0 << "silent";
    }
    void matchingRefusals() {
        QFETCH(double, f);
        QFETCH(double, za);
        QFETCH(double, zc);
        QFETCH(QString, outcome);
        // A "fault" row expects an exception, so no verdict is read for it.
        if (outcome == QLatin1String("fault")) {
            QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidMatchingTransformer(f, za, zc, 49));
            return;
        }
        // Any outcome text other than missing or silent, here "computed", expects
        // Verdict::Computed.
        const Verdict expected = outcome == QLatin1String("missing")  ? Verdict::MissingData
                                 : outcome == QLatin1String("silent") ? Verdict::Silent
                                                                      : Verdict::Computed;
        QCOMPARE(toroidMatchingTransformer(f, za, zc, 49).verdict, expected);
    }

    void tuning_data() {
        QTest::addColumn<TuningMode>("mode");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("turns");
        // Arguments by mode: Frequency takes inductance and capacitance, Capacitance takes
        // frequency and inductance, and Inductance takes frequency and capacitance. The units are
        // MHz, microhenries and pF.
        QTest::newRow("frequency of 10 uH, 100 pF") << TuningMode::Frequency << 10.0 << 100.0 << "5,028"
                                                    << "45,2";
        // In each row the turns come from the inductance, whether given or found. Here 100 ×
        // sqrt(5 / 49) ≈ 31,9, and in the last row 2.582 microhenries give 22,95 turns, shown as
        // 23,0.
        QTest::newRow("capacitance for 7 MHz, 5 uH") << TuningMode::Capacitance << 7.0 << 5.0 << "103,265"
                                                     << "31,9";
        // 100 × sqrt(100 / 49) ≈ 142,9 turns.
        QTest::newRow("capacitance for 10 MHz, 100 uH") << TuningMode::Capacitance << 10.0 << 100.0 << "2,530"
                                                        << "142,9";
        QTest::newRow("inductance for 14 MHz, 50 pF") << TuningMode::Inductance << 14.0 << 50.0 << "2,582"
                                                      << "23,0";
    }
    void tuning() {
        QFETCH(TuningMode, mode);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, value);
        QFETCH(QString, turns);
        // Every row uses AL 49, the T-50/ 2 core.
        const ToroidTuning r = toroidTuning(mode, a, b, 49);
        QCOMPARE(r.verdict, Verdict::Computed);
        // The computed value is compared with three decimals and the turns with one, as the tuning
        // window shows them.
        QCOMPARE(formatFixed(r.value, 3), value);
        QCOMPARE(formatFixed(r.turns, 1), turns);
    }

    void tuningRefusals_data() {
        QTest::addColumn<TuningMode>("mode");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("missing"); // otherwise a fault
        QTest::newRow("no inductance") << TuningMode::Frequency << 0.0 << 100.0 << true;
        QTest::newRow("no capacitance") << TuningMode::Inductance << 14.0 << 0.0 << true;
        QTest::newRow("no frequency") << TuningMode::Capacitance << 0.0 << 5.0 << true;
        // Every quantity here can only be positive: a negative one is missing,
        // however many there are.
        QTest::newRow("negative inductance, frequency") << TuningMode::Frequency << -10.0 << 100.0 << true;
        QTest::newRow("negative capacitance, frequency") << TuningMode::Frequency << 10.0 << -100.0 << true;
        QTest::newRow("both negative, frequency") << TuningMode::Frequency << -10.0 << -100.0 << true;
        QTest::newRow("negative inductance, capacitance") << TuningMode::Capacitance << 7.0 << -5.0 << true;
        QTest::newRow("negative capacitance, inductance") << TuningMode::Inductance << 14.0 << -50.0 << true;
        // A negative frequency is missing although only its square enters the formulas.
        QTest::newRow("negative frequency, capacitance") << TuningMode::Capacitance << -7.0 << 5.0 << true;
        QTest::newRow("negative frequency, inductance") << TuningMode::Inductance << -14.0 << 50.0 << true;
        // Tiny values are values; their product vanishes under the square root.
        QTest::newRow("product too small for a double") << TuningMode::Frequency << 1e-200 << 1e-200 << false;
        // 1e200 × 1e200 = 1e400, which exceeds the largest double (about 1.8e308) and becomes
        // infinity.
        QTest::newRow("product too large for a double") << TuningMode::Frequency << 1e200 << 1e200 << false;
        // (1e150)² × 1e100 = 1e400, the same overflow reached through the square of the frequency.
        QTest::newRow("square times inductance too large")
            << TuningMode::Capacitance << 1e150 << 1e100 << false;
        QTest::newRow("square times capacitance too large")
            << TuningMode::Inductance << 1e150 << 1e100 << false;
    }
    void tuningRefusals() {
        QFETCH(TuningMode, mode);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, missing);
        // A missing row must return MissingData, and any other row must throw, so a Computed
        // result fails either way.
        if (missing)
            QCOMPARE(toroidTuning(mode, a, b, 49).verdict, Verdict::MissingData);
        else
            QVERIFY_THROWS_EXCEPTION(ArithmeticFault, toroidTuning(mode, a, b, 49));
    }

    // --- the core list, the same in the three windows ----------------------

    void openingState_data() {
        // Each window is tested both as first opened and as reopened after a choice and typed
        // values, and both paths must lead to the same opening state.
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("reopened");
        for (const char *name : {"frmamidon", "frmadattatoritoroidali", "frmsintoniatoro"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name) << false;
            QTest::addRow("%s reopened", name) << QString::fromLatin1(name) << true;
        }
    }
    void openingState() {
        QFETCH(QString, window);
        QFETCH(bool, reopened);
        Form *w = open(window);
        if (reopened) {
            pick(w, 77);
            // Only line edits placed directly on the window receive 12; edits inside frames are
            // left alone.
            for (QLineEdit *field : w->findChildren<QLineEdit *>())
                if (field->parentWidget() == w) field->setText(QStringLiteral("12"));
            // Only the tuning window has Option1_2. In the other windows findChild returns null
            // and nothing is clicked.
            if (auto *option = w->findChild<QRadioButton *>(QStringLiteral("Option1_2"))) option->click();
            reopen(w, window);
            // The window's stored choice survives the close.
            QCOMPARE(chosen(window).al, 49);
        }
        QComboBox *list = coreList(w);
        QCOMPARE(list->count(), 170);
        // No entry is selected, yet the visible text is TOROIDI, which is not one of the 170
        // entries.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString("TOROIDI"));
        QCOMPARE(list->toolTip(), QString("CLICCARE E TASTI CURSORE O MOUSE"));
        // Each entry carries its AL as item data beside its catalogue text, in catalogue order.
        for (int i = 0; i < 170; ++i) {
            QCOMPARE(list->itemText(i), QString::fromLatin1(toroidCores()[i].text));
            QCOMPARE(list->itemData(i).toInt(), toroidCores()[i].al);
        }
        // The list holds the focus on opening, so cursor keys act on it at once.
        QCOMPARE(w->focusWidget(), list);
        QVERIFY(child(w, "lblhelp1")->isVisible());
        QVERIFY(child(w, "Frame1")->isHidden());
        QCOMPARE(labelText(w, "lbldimensioni"), QString());
        QCOMPARE(labelText(w, "lblcolore"), QString());

        if (window == QLatin1String("frmamidon")) {
            QVERIFY(child(w, "txtinduttanza")->isHidden());
            QCOMPARE(w->findChild<QLineEdit *>("txtinduttanza")->text(), QString());
        } else if (window == QLatin1String("frmadattatoritoroidali")) {
            QVERIFY(child(w, "lblhelp")->isVisible());
            QVERIFY(child(w, "txtfrequenza")->isHidden());
            QCOMPARE(w->findChild<QLineEdit *>("txtfrequenza")->text(), QString());
            // The cable impedance starts at 50, while the frequency starts empty.
            QCOMPARE(w->findChild<QLineEdit *>("txtimpcavo")->text(), QString("50"));
        } else {
            QVERIFY(child(w, "Frame2")->isHidden());
            // No mode is chosen on opening, so the tuning window shows no prompts until an option
            // is clicked.
            for (const char *option : {"Option1_0", "Option1_1", "Option1_2"})
                QVERIFY(!w->findChild<QRadioButton *>(option)->isChecked());
            QCOMPARE(labelText(w, "lblinput_0"), QString());
            QCOMPARE(w->findChild<QLineEdit *>("txtinput1")->text(), QString());
        }
    }

    void choiceShowsTheCore_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("al");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("size");
        const QString t12 = QStringLiteral("DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm");
        const QString t225 = QStringLiteral("DIAMETRO ESTERNO 57,15 mm - ALTEZZA 13,97 mm");
        // Windows and positions are mixed so that the list ends and the size boundaries are each
        // reached in at least one window; the list and labels behave alike in all three.
        QTest::newRow("first entry") << "frmamidon" << 0 << "T-12/ 0" << 3 << mix0Line << t12;
        // The list shows 7.5 under its whole-number AL, 8, as stored in the catalogue.
        QTest::newRow("7.5 stored as 8")
            << "frmamidon" << 7 << "T-12/12" << 8
            << "12                VERDE            BIANCO             50 / 200" << t12;
        QTest::newRow("T-50/15, AL 135") << "frmamidon" << 83 << "T-50/15" << 135
                                         << "15                ROSSO            BIANCO              0.1 / 2"
                                         << "DIAMETRO ESTERNO 12,70 mm - ALTEZZA 4,83 mm";
        // Positions 107 and 108 straddle the T-80/T-94 boundary, so the size line must change
        // between them while the mix wraps from 26 to 0.
        QTest::newRow("last of T-80") << "frmadattatoritoroidali" << 107 << "T-80/26" << 450 << mix26Line
                                      << "DIAMETRO ESTERNO 20,20 mm - ALTEZZA 6,35 mm";
        QTest::newRow("first of T-94") << "frmadattatoritoroidali" << 108 << "T-94/ 0" << 11 << mix0Line
                                       << "DIAMETRO ESTERNO 23,93 mm - ALTEZZA 7,92 mm";
        QTest::newRow("T-225/ 6") << "frmsintoniatoro" << 156 << "T-225/ 6" << 100 << mix6Line << t225;
        // Positions 156 and 157 share a size but differ in mix, so the colour line changes while
        // the size text stays.
        QTest::newRow("T-225/26 after T-225/ 6")
            << "frmsintoniatoro" << 157 << "T-225/26" << 950 << mix26Line << t225;
        QTest::newRow("last entry") << "frmsintoniatoro" << 169 << "T-520/26" << 1460 << mix26Line
                                    << "DIAMETRO ESTERNO 132,08 mm - ALTEZZA 20,32 mm";
    }
    void choiceShowsTheCore() {
        QFETCH(QString, window);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, al);
        QFETCH(QString, colour);
        QFETCH(QString, size);
        Form *w = open(window);
        pick(w, position);
        // After the pick, the list shows the entry text, the registry holds its AL, and Frame1
        // becomes visible with the heading, colour and size lines.
        QCOMPARE(coreList(w)->currentText(), text);
        QCOMPARE(chosen(window).al, al);
        QCOMPARE(coreList(w)->currentIndex(), position);
        QVERIFY(child(w, "Frame1")->isVisible());
        QCOMPARE(labelText(w, "lblcolor"), tableHeader);
        QCOMPARE(labelText(w, "lblcolore"), colour);
        QCOMPARE(labelText(w, "lbldimensioni"), size);
    }

    void cursorKeysChooseAtEveryStep() {
        Form *w = open(QStringLiteral("frmamidon"));
        QComboBox *list = coreList(w);
        // The keys go where the focus is: the list's text part.
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QCOMPARE(chosen("frmamidon").al, 3);
        QCOMPARE(labelText(w, "lblcolore"), mix0Line);
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        // Position 1 is T-12/ 1 with AL 48, and its colour line starts with the mix " 1" followed
        // by blanks.
        QCOMPARE(chosen("frmamidon").al, 48);
        QVERIFY(labelText(w, "lblcolore").startsWith(" 1  "));
        // The index is set directly, then Up moves from the first T-94 to the last T-80 and the
        // size line follows the move.
        list->setCurrentIndex(108);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), 107);
        QCOMPARE(labelText(w, "lbldimensioni"), QString("DIAMETRO ESTERNO 20,20 mm - ALTEZZA 6,35 mm"));
    }

    void typingIntoTheListChoosesNothing() {
        Form *w = open(QStringLiteral("frmamidon"));
        const ChosenToroid before = chosen("frmamidon");
        QComboBox *list = coreList(w);
        list->lineEdit()->clear();
        // The typed text is an existing entry, T-50/ 2, yet after Return and a lost focus the
        // index stays -1 and nothing is revealed.
        QTest::keyClicks(list->lineEdit(), QStringLiteral("T-50/ 2"));
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        emit list->lineEdit()->editingFinished(); // as when the list loses the focus
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(child(w, "Frame1")->isHidden());
        QVERIFY(child(w, "txtinduttanza")->isHidden());
        QCOMPARE(chosen("frmamidon").al, before.al);
        // The count stays 170, so Return in the editable list has not inserted the typed text as a
        // new entry.
        QCOMPARE(list->count(), 170);
    }

    // What a choice reveals, hides and clears is the one thing the windows do differently.
    void choiceRevealsAndClears_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("revealed");
        QTest::addColumn<QStringList>("concealed");
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<QString>("input");
        // The columns are: widgets hidden until a core is chosen, widgets shown until then, result
        // labels a later choice empties, and a line edit whose typed text a later choice keeps.
        QTest::newRow("turns") << "frmamidon"
                               << QStringList{"txtinduttanza", "cmdcalcola", "lblhelp2", "lblpunto"}
                               << QStringList{} << QStringList{"lblspire"} << "txtinduttanza";
        QTest::newRow("matching") << "frmadattatoritoroidali"
                                  << QStringList{"txtfrequenza", "txtimpantenna", "txtimpcavo", "Label2",
                                                 "Label3",       "Label4",        "cmdcalcola", "lblpunto"}
                                  << QStringList{"lblhelp"}
                                  << QStringList{"lblspireprimario", "lblspiresecondario"} << "txtfrequenza";
        // In the tuning window a choice reveals only Frame2; its inputs wait for a mode, as
        // tuningWindowModes checks.
        QTest::newRow("tuning") << "frmsintoniatoro" << QStringList{"Frame2"} << QStringList{}
                                << QStringList{"lblinput_3", "lblspire"} << "txtinput1";
    }
    void choiceRevealsAndClears() {
        QFETCH(QString, window);
        QFETCH(QStringList, revealed);
        QFETCH(QStringList, concealed);
        QFETCH(QStringList, cleared);
        QFETCH(QString, input);
        Form *w = open(window);
        for (const QString &name : revealed)
            QVERIFY2(child(w, name)->isHidden(), qPrintable(name));
        for (const QString &name : concealed)
            QVERIFY2(child(w, name)->isVisible(), qPrintable(name));
        // 77 is T-50/ 2; 86, picked further down, is T-68/ 0, whose AL 8 the last check reads.
        pick(w, 77);
        for (const QString &name : revealed)
            QVERIFY2(child(w, name)->isVisible(), qPrintable(name));
        for (const QString &name : concealed)
            QVERIFY2(child(w, name)->isHidden(), qPrintable(name));
        QVERIFY(child(w, "lblhelp1")->isVisible());

        // Another core clears the results and keeps what was typed.
        for (const QString &name : cleared)
            w->findChild<QLabel *>(name)->setText(QStringLiteral("risultato"));
        w->findChild<QLineEdit *>(input)->setText(QStringLiteral("7.5"));
        pick(w, 86);
        for (const QString &name : cleared)
            QCOMPARE(w->findChild<QLabel *>(name)->text(), QString());
        QCOMPARE(w->findChild<QLineEdit *>(input)->text(), QString("7.5"));
        QCOMPARE(chosen(window).al, 8);
    }

    // The menu shows the turns calculator modally, also while it stands open
    // beside another calculator: it must stay one window and keep its contents.
    void modalOpenWhileOpenModeless() {
        Form *w = open(QStringLiteral("frmamidon"));
        pick(w, 77);
        type(w, "txtinduttanza", "10");
        // Both calls name a window that is already open, and the test expects the registry's open
        // instance to stay the same object with its typed 10 and to remain visible.
        Forms::open(QStringLiteral("frmamidon"), Mode::Modeless);
        Forms::open(QStringLiteral("frmamidon"), Mode::Modal);
        QCOMPARE(FormRegistry::instance().openInstance("frmamidon"), w);
        QCOMPARE(w->findChild<QLineEdit *>("txtinduttanza")->text(), QString("10"));
        QVERIFY(w->isVisible());
    }

    // --- turns calculator --------------------------------------------------

    void turnsWindow() {
        // AlertRecorder gathers message boxes shown while it exists; an empty list at the end
        // means the sequence raised none.
        AlertRecorder alerts;
        Form *w = open(QStringLiteral("frmamidon"));
        pick(w, 57); // T-37/ 6, AL 30
        type(w, "txtinduttanza", "2.7");
        click(w, "cmdcalcola");
        // 100 × sqrt(2.7 / 30) = 30 turns, shown with one decimal and a comma.
        QCOMPARE(labelText(w, "lblspire"), QString("OCCORRONO 30,0 SPIRE"));
        // The comma is the decimal separator as the point is: 2,7 is 2.7 microhenries.
        type(w, "txtinduttanza", "2,7");
        // Typing into the inductance field empties the result at once, before any new calculation.
        QCOMPARE(labelText(w, "lblspire"), QString());
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblspire"), QString("OCCORRONO 30,0 SPIRE"));

        pick(w, 77); // T-50/ 2, AL 49
        // Choosing another core empties the result as well.
        QCOMPARE(labelText(w, "lblspire"), QString());
        type(w, "txtinduttanza", "10");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblspire"), QString("OCCORRONO 45,2 SPIRE"));
        QVERIFY(alerts.alerts.empty());
    }

    // Without a usable inductance the window asks for one in its result line,
    // with no message box, and the next edit empties the line again.
    void turnsWindowAsksForInductance_data() {
        // Each refusal row gives the window, a script, two message texts (empty when no box may
        // appear), the field expected to hold the cursor, and label=text checks joined by |. In a
        // script, "cmbnucleo#77" picks position 77, "field=text" types, and a bare name clicks.
        const char *asks = "lblspire=INSERIRE INDUTTANZA";
        refusalRows({
            {"frmamidon", "cmbnucleo#77;txtinduttanza=;cmdcalcola", "", "", "txtinduttanza", asks},
            {"frmamidon", "cmbnucleo#77;txtinduttanza=abc;cmdcalcola", "", "", "txtinduttanza", asks},
            {"frmamidon", "cmbnucleo#77;txtinduttanza=0;cmdcalcola", "", "", "txtinduttanza", asks},
            // A negative inductance has no turns: it is asked for again as an empty one.
            {"frmamidon", "cmbnucleo#77;txtinduttanza=-5;cmdcalcola", "", "", "txtinduttanza", asks},
        });
    }
    void turnsWindowAsksForInductance() {
        checkRefusal();
        // The window is taken from the registry after checkRefusal; typing 1 is any edit, and it
        // must empty the request line.
        Form *w = FormRegistry::instance().openInstance("frmamidon");
        type(w, "txtinduttanza", "1");
        QCOMPARE(labelText(w, "lblspire"), QString());
    }

    // --- matching transformer ----------------------------------------------

    void matchingWindow() {
        AlertRecorder alerts;
        Form *w = open(QStringLiteral("frmadattatoritoroidali"));
        pick(w, 77); // T-50/ 2
        type(w, "txtfrequenza", "14");
        type(w, "txtimpantenna", "200");
        // The cable field already holds 50.
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // These are the 48,2 and 24,1 turns worked out in matching_data for T-50/ 2, 14 MHz and
        // 200 to 50 ohm.
        QCOMPARE(labelText(w, "lblspireprimario"), QString("OCCORRONO 48,2 SPIRE VERSO L'ANTENNA"));
        QCOMPARE(labelText(w, "lblspiresecondario"), QString("INTERCALATE CON 24,1 SPIRE VERSO IL CAVO"));

        // For each field in turn: compute so the results are full, append a 0 to change the value,
        // check that both result lines are empty, then press Backspace to restore the value for
        // the next round.
        for (const char *field : {"txtfrequenza", "txtimpantenna", "txtimpcavo"}) {
            click(w, "cmdcalcola");
            QVERIFY(!labelText(w, "lblspireprimario").isEmpty());
            auto *edit = w->findChild<QLineEdit *>(field);
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, QStringLiteral("0"));
            QCOMPARE(labelText(w, "lblspireprimario"), QString());
            QCOMPARE(labelText(w, "lblspiresecondario"), QString());
            QTest::keyClick(edit, Qt::Key_Backspace);
        }

        // 48,2 × sqrt(75.5 / 200) ≈ 29,60, shown as 29,6 where 75 gave 29,5.
        type(w, "txtimpcavo", "75,5"); // reads 75.5
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblspiresecondario"), QString("INTERCALATE CON 29,6 SPIRE VERSO IL CAVO"));
    }

    // The matching transformer: a missing value brings the message, a
    // negative one nothing at all; no turns are shown. The tuning coil keeps
    // its last result.
    void windowRefusals_data() {
        const char *missing = "MANCANO DATI", *error = "MESSAGGIO DI ERRORE";
        const char *noTurns = "lblspireprimario=|lblspiresecondario=";
        // The tuning rows compute 5,028 and 45,2 first; kept checks that both are still shown
        // after the refused second calculation.
        const char *kept = "lblinput_3=5,028|lblspire=OCCORRONO 45,2 SPIRE";
        // In the second row the cable is empty, yet the cursor goes to the frequency field. The
        // matching window's negative rows expect no message and name no field, while in the tuning
        // window a negative input brings the missing-data message.
        refusalRows({
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=;txtimpantenna=200;txtimpcavo=50;cmdcalcola", missing, error,
             "txtfrequenza", noTurns},
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=14;txtimpantenna=200;txtimpcavo=;cmdcalcola", missing, error,
             "txtfrequenza", noTurns},
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=14;txtimpantenna=-200;txtimpcavo=50;cmdcalcola", "", "", "", noTurns},
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=-14;txtimpantenna=-200;txtimpcavo=50;cmdcalcola", "", "", "",
             noTurns},
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=-14;txtimpantenna=200;txtimpcavo=-50;cmdcalcola", "", "", "",
             noTurns},
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=-14;txtimpantenna=-200;txtimpcavo=-50;cmdcalcola", "", "", "",
             noTurns},
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;txtinput1=10;txtinput2=;"
             "cmdcalcola",
             missing, error, "txtinput1", kept},
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;txtinput1=abc;txtinput2=100;"
             "cmdcalcola",
             missing, error, "txtinput1", kept},
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;txtinput1=-10;txtinput2=100;"
             "cmdcalcola",
             missing, error, "txtinput1", kept},
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;txtinput1=-10;txtinput2=-100;"
             "cmdcalcola",
             missing, error, "txtinput1", kept},
        });
    }
    void windowRefusals() { checkRefusal(); }

    // --- tuning-coil calculator --------------------------------------------

    void tuningWindowModes_data() {
        QTest::addColumn<int>("option");
        // The prompts and units are listed row by row, so the third row, the one lblinput_3 fills,
        // always holds the quantity being computed.
        QTest::addColumn<QStringList>("texts"); // prompts and units, rows 0 to 2
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("turns");
        QTest::newRow("inductance and capacitance")
            << 0 << QStringList{"INDUTTANZA :", " microH", "CAPACITA' :", " pF", "FREQUENZA :", " MHz"}
            << "CALCOLA LA FREQUENZA E LE SPIRE"
            << "10"
            << "100"
            << "5,028"
            << "OCCORRONO 45,2 SPIRE";
        QTest::newRow("frequency and inductance")
            << 1 << QStringList{"FREQUENZA :", " MHz", "INDUTTANZA :", " microH", "CAPACITA' :", " pF"}
            << "CALCOLA LA CAPACITA' E LE SPIRE"
            << "7"
            << "5"
            << "103,265"
            << "OCCORRONO 31,9 SPIRE";
        QTest::newRow("frequency and capacitance")
            << 2 << QStringList{"FREQUENZA :", " MHz", "CAPACITA' :", " pF", "INDUTTANZA :", " microH"}
            << "CALCOLA L'INDUTTANZA E LE SPIRE"
            << "14"
            << "50"
            << "2,582"
            << "OCCORRONO 23,0 SPIRE";
    }
    void tuningWindowModes() {
        QFETCH(int, option);
        QFETCH(QStringList, texts);
        QFETCH(QString, caption);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, value);
        QFETCH(QString, turns);
        AlertRecorder alerts;
        Form *w = open(QStringLiteral("frmsintoniatoro"));
        pick(w, 77); // T-50/ 2
        // Before a mode is chosen, the inputs and the button stay hidden even though a core is
        // picked.
        QVERIFY(child(w, "txtinput1")->isHidden());
        QVERIFY(child(w, "cmdcalcola")->isHidden());
        w->findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(option))->click();
        for (const char *name : {"txtinput1", "txtinput2", "cmdcalcola", "lblhelp2", "lblpunto"})
            QVERIFY2(child(w, name)->isVisible(), name);
        const QStringList shown{labelText(w, "lblinput_0"), labelText(w, "lblumisura_0"),
                                labelText(w, "lblinput_1"), labelText(w, "lblumisura_1"),
                                labelText(w, "lblinput_2"), labelText(w, "lblumisura_2")};
        QCOMPARE(shown, texts);
        QCOMPARE(w->findChild<QPushButton *>("cmdcalcola")->text(), caption);
        // The chosen option's text is pure blue, and the other two keep the application's
        // button-text colour; the test reads WindowText from each button's own palette.
        for (int i = 0; i < 3; ++i) {
            auto *member = w->findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(i));
            const QColor expected =
                i == option ? QColor(0, 0, 255) : qApp->palette().color(QPalette::ButtonText);
            QCOMPARE(member->palette().color(QPalette::WindowText), expected);
        }

        type(w, "txtinput1", a);
        type(w, "txtinput2", b);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        // lblinput_3 is the third row's result field and holds the computed value in that mode's
        // unit.
        QCOMPARE(labelText(w, "lblinput_3"), value);
        QCOMPARE(labelText(w, "lblspire"), turns);
    }

    // Until an option is chosen in this opening there is no mode: computing
    // does nothing, not even after a reopen of a window that had one.
    void tuningWindowComputesNothingWithoutAMode() {
        AlertRecorder alerts;
        // The window is opened with its own type so that cmdcalcola_Click can be called directly
        // while the button is hidden for lack of a mode.
        auto *w = openForm<frmsintoniatoro>(QStringLiteral("frmsintoniatoro"));
        QVERIFY(w);
        pick(w, 77);
        w->cmdcalcola_Click();
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        w->findChild<QRadioButton *>("Option1_0")->click();
        type(w, "txtinput1", "10");
        type(w, "txtinput2", "100");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_3"), QString("5,028"));

        closeForm(w);
        // After the reopen, the core is picked again but no mode is set: the mode is not restored
        // along with the stored core.
        w = openForm<frmsintoniatoro>(QStringLiteral("frmsintoniatoro"));
        QVERIFY(w);
        pick(w, 77);
        // With a mode the empty fields would bring the missing-data message.
        w->cmdcalcola_Click();
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        QCOMPARE(labelText(w, "lblspire"), QString());
        QVERIFY(alerts.alerts.empty());
    }

    void tuningWindowKeepsInputsAcrossModes() {
        Form *w = open(QStringLiteral("frmsintoniatoro"));
        pick(w, 77);
        w->findChild<QRadioButton *>("Option1_0")->click();
        type(w, "txtinput1", "10");
        type(w, "txtinput2", "100");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblinput_3"), QString("5,028"));

        // The inputs have no change handler: the result stays until the next computation.
        type(w, "txtinput1", "11");
        QCOMPARE(labelText(w, "lblinput_3"), QString("5,028"));
        QCOMPARE(labelText(w, "lblspire"), QString("OCCORRONO 45,2 SPIRE"));

        // The same numbers now mean 10 MHz and 100 microhenries.
        w->findChild<QRadioButton *>("Option1_1")->click();
        // Switching mode empties both results and relabels the rows but keeps the typed texts, so
        // 11 is still there.
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        QCOMPARE(labelText(w, "lblspire"), QString());
        QCOMPARE(w->findChild<QLineEdit *>("txtinput1")->text(), QString("11"));
        type(w, "txtinput1", "10");
        click(w, "cmdcalcola");
        // 10 MHz with 100 microhenries gives 2,530 pF, and 100 × sqrt(100 / 49) ≈ 142,9 turns on
        // T-50/ 2.
        QCOMPARE(labelText(w, "lblinput_3"), QString("2,530"));
        QCOMPARE(labelText(w, "lblspire"), QString("OCCORRONO 142,9 SPIRE"));

        // Another core empties the results and keeps the mode and the inputs.
        pick(w, 86);
        QCOMPARE(labelText(w, "lblinput_3"), QString());
        QCOMPARE(labelText(w, "lblspire"), QString());
        QVERIFY(w->findChild<QRadioButton *>("Option1_1")->isChecked());
        QCOMPARE(labelText(w, "lblinput_0"), QString("FREQUENZA :"));
        QCOMPARE(w->findChild<QLineEdit *>("txtinput2")->text(), QString("100"));
        click(w, "cmdcalcola");
        // 100 × sqrt(100 / 8) ≈ 353,55, shown as 353,6, with the mode's inputs of 10 MHz and 100
        // microhenries unchanged.
        QCOMPARE(labelText(w, "lblspire"), QString("OCCORRONO 353,6 SPIRE")); // T-68/ 0, AL 8
    }

    // Worked examples and plausible extremes: every result whole on screen.
    void plausibleExtremesShowWhole_data() {
        // Each row gives a name, the window, the script and an empty fourth column. Position 0 is
        // T-12/ 0, whose AL of 3 is the smallest in the catalogue. 100 H is 1e8 microhenries, or
        // 100 × sqrt(1e8 / 3) ≈ 577350 turns. A nanohenry gives 100 × sqrt(0.001 / 3) ≈ 1,83
        // turns, just above the limit.
        const char *rows[][4] = {
            {"catalogue, 100 H", "frmamidon", "cmbnucleo#0;txtinduttanza=100000000;cmdcalcola", ""},
            // The smallest inductances still a turn or more: on the core of least AL.
            {"catalogue, 1 nH", "frmamidon", "cmbnucleo#0;txtinduttanza=0.001;cmdcalcola", ""},
            {"matching, 10 kHz", "frmadattatoritoroidali",
             "cmbnucleo#0;txtfrequenza=0.01;txtimpantenna=10000;txtimpcavo=1;cmdcalcola", ""},
            {"matching, 3 GHz", "frmadattatoritoroidali",
             "cmbnucleo#0;txtfrequenza=3000;txtimpantenna=10000;txtimpcavo=10;cmdcalcola", ""},
            {"tuning, 1 nH and 0.1 pF", "frmsintoniatoro",
             "cmbnucleo#0;Option1_0;txtinput1=0.001;txtinput2=0.1;cmdcalcola", ""},
            {"tuning, a farad", "frmsintoniatoro",
             "cmbnucleo#0;Option1_1;txtinput1=0.008;txtinput2=0.0004;cmdcalcola", ""},
            {"tuning, 25 H", "frmsintoniatoro",
             "cmbnucleo#0;Option1_2;txtinput1=0.01;txtinput2=10;cmdcalcola", ""},
        };
        // noSizeShownAsZero_data and smallValuesShown_data build their rows through the same
        // extremeRows helper.
        extremeRows(rows);
    }
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // Windings of less than a turn (on T-50/ 2), which would show "0,0
    // SPIRE": the impossible-calculation message instead, and no 0 on screen.
    void noSizeShownAsZero_data() {
        // Turns on AL 49: 0.00001 microhenries give 100 × sqrt(0.00001 / 49) ≈ 0,045 turns, and
        // 14000000 MHz with 50 ohm on both sides gives about 0,024 turns on each winding. These
        // rows have no name column.
        const char *rows[][3] = {
            // Ten picohenries.
            {"frmamidon", "cmbnucleo#77;txtinduttanza=0.00001;cmdcalcola", ""},
            // Hertz typed for megahertz, on both windings.
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=14000000;txtimpantenna=50;txtimpcavo=50;cmdcalcola", ""},
            // Kilohertz typed for megahertz: five microhenries in pF.
            {"frmsintoniatoro", "cmbnucleo#77;Option1_2;txtinput1=7000;txtinput2=100;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void noSizeShownAsZero() { checkNoZeroShown(); }

    // Fewer than one turn cannot be wound: the calculation message, the
    // cursor in the field whose value gave it, the results as they were
    // (the tuning coil's last result stays, the others' edits emptied theirs).
    void fewerThanOneTurnRefused_data() {
        // Each row first computes a valid result and then enters a value that gives less than one
        // turn; the label checks show what remains on screen.
        const char *impossible = "CALCOLO IMPOSSIBILE CON I DATI INSERITI", *error = "MESSAGGIO DI ERRORE";
        const char *kept = "lblinput_3=5,028|lblspire=OCCORRONO 45,2 SPIRE";
        // T-200/ 2 at position 145 gives 100 × sqrt(0.001 / 120) ≈ 0,29 turns. In the tuning rows
        // the cursor goes to the field that held the offending value. The mode switches in the
        // last two rows empty the kept result, so those rows expect empty labels.
        refusalRows({
            // A nanohenry on T-200/ 2: 0,3 turns.
            {"frmamidon", "cmbnucleo#145;txtinduttanza=10;cmdcalcola;txtinduttanza=0.001;cmdcalcola",
             impossible, error, "txtinduttanza", "lblspire="},
            // 14000 typed for 14 MHz on T-50/ 2: 1,5 and 0,8 turns.
            {"frmadattatoritoroidali",
             "cmbnucleo#77;txtfrequenza=14;txtimpantenna=200;cmdcalcola;txtfrequenza=14000;cmdcalcola",
             impossible, error, "txtfrequenza", "lblspireprimario=|lblspiresecondario="},
            // The inductance typed first, typed second, or found from the frequency.
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;txtinput1=0.001;cmdcalcola",
             impossible, error, "txtinput1", kept},
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;Option1_1;txtinput1=7;"
             "txtinput2=0.001;cmdcalcola",
             impossible, error, "txtinput2", "lblinput_3=|lblspire="},
            {"frmsintoniatoro",
             "cmbnucleo#77;Option1_0;txtinput1=10;txtinput2=100;cmdcalcola;Option1_2;txtinput1=7000;"
             "txtinput2=100;cmdcalcola",
             impossible, error, "txtinput1", "lblinput_3=|lblspire="},
        });
    }
    void fewerThanOneTurnRefused() { checkRefusal(); }

    // A value below the window's last decimal is shown by its first two
    // digits, not as "0,000" and not rounded up.
    void smallValuesShown_data() {
        // 1 H and 0,1 microfarad are entered as 1000000 microhenries and 100000 pF. The frequency,
        // about 0,000503 MHz, shows as 0,00050, and the turns show as 3.342,6, with a point
        // grouping thousands beside the decimal comma. The last row gives about 0,000103 pF.
        const char *rows[][4] = {
            // An audio tuning of 503 Hz: 1 H and 0,1 uF on T-200/26.
            {"tuning at 503 Hz", "frmsintoniatoro",
             "cmbnucleo#149;Option1_0;txtinput1=1000000;txtinput2=100000;cmdcalcola", "lblinput_3=0,00050"},
            {"its turns", "frmsintoniatoro",
             "cmbnucleo#149;Option1_0;txtinput1=1000000;txtinput2=100000;cmdcalcola",
             "lblspire=OCCORRONO 3.342,6 SPIRE"},
            // Kilohertz typed for megahertz: a tenth of a femtofarad, still its digits.
            {"capacitance at 7000 MHz", "frmsintoniatoro",
             "cmbnucleo#77;Option1_1;txtinput1=7000;txtinput2=5;cmdcalcola", "lblinput_3=0,000103"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestToroids)
#include "tst_toroids.moc"
