// LC filter windows: the constant-k cells chosen by their pictures, the note
// page that hands over to them, the three-pole band-pass filter, the bridged
// low-pass section and the constant-k notches.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/printing.h"
#include "extremerows.h"
#include "filters/calc/bandpass.h"
#include "filters/calc/lcfilters.h"
#include "filters/calc/lowpass2.h"
#include "filters/calc/notchfilters.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// Opens a window and takes the steps: "field=text" types, a bare name clicks.
Form *afterSteps(const QString &window, const QStringList &steps) {
    // Steps run in list order, so a picture click that reveals the inputs must come before typing
    // into them, and the compute button comes last. The returned form is the one the steps acted
    // on, still open, so its labels can be read afterwards.
    Form *w = openForm<Form>(window);
    takeSteps(w, steps);
    return w;
}
// A print of the window into a PDF file: one page holding an image.
void checkPrintsOnePageWithAnImage(Form *w, const char *printButton) {
    // The recorder exists before the click, so any message raised while printing is caught; the
    // print counts only if nothing was alerted.
    AlertRecorder alerts;
    // The click happens inside the callback, so the print it starts is the one written to the file
    // whose bytes come back here.
    const QByteArray pdf = printedToFile([&] { click(w, QString::fromUtf8(printButton)); });
    QVERIFY(alerts.alerts.empty());
    // One page, not merely some output: a second page or a page without a picture fails the check.
    QCOMPARE(pagesWithAPicture(pdf), 1);
}
} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data adds the rows that
// QFETCH reads in the slot of the same name, which runs once per row.
class TestLcFilters : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- constant-k cells ---

    void cells_data() {
        // lowPass picks the window and formula, and pi picks the section. f is in megahertz, as
        // the row names show, and z is in ohms.
        QTest::addColumn<bool>("lowPass");
        QTest::addColumn<bool>("pi");
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("microhenries");
        // Stored as a float so the comparison uses the value the calculation returns, not a double
        // carrying extra digits.
        QTest::addColumn<float>("picofarads"); // rounded as shown
        // Only the text after " : " in the label, in comma-decimal form with the window's own
        // rounding.
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QString>("capacitance");
        // 3180 through "#,##0.#" is 3.180, which reads back as 3180.
        QTest::newRow("low-pass pi 1 MHz") << true << true << 1.0 << 50.0 << 15.9 << 3180.0f << "15,9"
                                           << "3180";
        // 1.13571428571429 shows as 1,14. Across these rows the inductance keeps three significant
        // digits: 15,9, 1,14, 0,284, 10,0 and 5,00.
        QTest::newRow("low-pass T 7 MHz")
            << true << false << 7.0 << 50.0 << 1.13571428571429 << 908.6f << "1,14"
            << "908,6";
        // Same frequency, impedance and inductance as the low-pass T row, but a different
        // capacitance, so the two sections are not interchangeable.
        QTest::newRow("high-pass pi 7 MHz")
            << false << true << 7.0 << 50.0 << 1.13571428571429 << 227.4f << "1,14"
            << "227,4";
        // 0.284285714285714 shows as 0,284: three decimals here, against two for 1,14, because the
        // digits follow the size of the value.
        QTest::newRow("high-pass T 14 MHz")
            << false << false << 14.0 << 50.0 << 0.284285714285714 << 227.1f << "0,284"
            << "227,1";
        // The masks drop a trailing zero, the fixed decimals keep it.
        QTest::newRow("low-pass pi 3.18 MHz") << true << true << 3.18 << 100.0 << 10.0 << 500.0f << "10,0"
                                              << "500";
        // Exactly 5 microhenries shows as 5,00. The capacitance 250.3 keeps its decimal because it
        // is not zero.
        QTest::newRow("high-pass pi 3.18 MHz") << false << true << 3.18 << 100.0 << 5.0 << 250.3f << "5,00"
                                               << "250,3";
    }
    // Each row is checked twice: once through the calculation alone, then through the window with
    // the same inputs, so the returned values and their display are both pinned.
    void cells() {
        QFETCH(bool, lowPass);
        QFETCH(bool, pi);
        QFETCH(double, f);
        QFETCH(double, z);
        QFETCH(double, microhenries);
        QFETCH(float, picofarads);
        QFETCH(QString, inductance);
        QFETCH(QString, capacitance);
        // The same call the window makes, so a difference between the two checks below points at
        // the formatting rather than the formula.
        const ConstantKCell r = constantKCell(lowPass, pi ? CellSection::Pi : CellSection::T, f, z);
        QCOMPARE(r.verdict, Verdict::Computed);
        // QCOMPARE on doubles is a fuzzy comparison, so the fourteen-digit expected values need
        // not match to the last bit.
        QCOMPARE(r.microhenries, microhenries);
        QCOMPARE(r.picofarads, picofarads);
        // The picture is clicked first because the frequency and impedance fields stay hidden
        // until a section is chosen. QString::number writes a dot decimal, which the window
        // accepts even though it shows results with commas.
        Form *w = afterSteps(lowPass ? "frmpassabasso" : "frmpassaalto",
                             {pi ? "Image1" : "Image2", "txtfrequenza=" + QString::number(f),
                              "txtimpedenza=" + QString::number(z), "cmdcalcola"});
        // The whole caption is compared, so a change to the fixed wording fails here as well as a
        // change to the number.
        QCOMPARE(labelText(w, "lblinduttanza"), "INDUTTANZA in microHENRY di L : " + inductance);
        QCOMPARE(labelText(w, QStringLiteral("lblcapacità")), "CAPACITA' in picoFARAD di C : " + capacitance);
    }

    // The order of the checks matters. A zero frequency or impedance gives missing data, a
    // negative value gives silence, and when one input is zero and the other negative, zero wins.
    void cellRefusals() {
        QCOMPARE(constantKCell(true, CellSection::Pi, 0, 50).verdict, Verdict::MissingData);
        QCOMPARE(constantKCell(false, CellSection::T, 7, 0).verdict, Verdict::MissingData);
        // Silent: no message, and, as the window tests show, earlier results stay as they were.
        QCOMPARE(constantKCell(true, CellSection::Pi, -7, 50).verdict, Verdict::Silent);
        // Two negatives are no better than one.
        QCOMPARE(constantKCell(true, CellSection::T, -7, -50).verdict, Verdict::Silent);
        QCOMPARE(constantKCell(false, CellSection::Pi, -7, -50).verdict, Verdict::Silent);
        // Zero stays missing data whatever the sign of the other.
        QCOMPARE(constantKCell(false, CellSection::T, 0, -50).verdict, Verdict::MissingData);
        // Beyond single precision.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, constantKCell(true, CellSection::Pi, 1e-20, 1e-20));
    }

    // labelAt is where lblT ends up, in twips, for the T rows. It is an empty point for the pi
    // rows, where it is not read.
    void cellWindowLaysOutTheChosenSection_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("capacitance");
        QTest::addColumn<QPoint>("labelAt");
        // Expected at 2 MHz and the default 50 ohm. The low-pass pi cell gives 3180 pF at 1 MHz in
        // the cells rows, so 1590 at twice the frequency. Likewise 908,6 at 7 MHz scales to 3180,
        // 227,4 to 796, and 227,1 at 14 MHz to 1590.
        QTest::newRow("low-pass pi") << "frmpassabasso"
                                     << "Image1"
                                     << "1590" << QPoint();
        QTest::newRow("low-pass T") << "frmpassabasso"
                                    << "Image2"
                                    << "3180" << QPoint(1200, 720);
        QTest::newRow("high-pass pi") << "frmpassaalto"
                                      << "Image1"
                                      << "796" << QPoint();
        QTest::newRow("high-pass T") << "frmpassaalto"
                                     << "Image2"
                                     << "1590" << QPoint(940, 640);
    }
    // Follows one window from opening, through choosing a section, a refused and an accepted
    // computation, to reopening, and checks what is shown at each step.
    void cellWindowLaysOutTheChosenSection() {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QString, capacitance);
        QFETCH(QPoint, labelAt);
        // Counts every message from opening onward, so the exact counts below also prove that
        // silent refusals raise none.
        AlertRecorder alerts;
        Form *w = openForm<Form>(window);
        // Before a section is chosen, every input, result, button and note is hidden; each failing
        // name is reported through QVERIFY2.
        for (const char *hidden : {"lblfrequenza", "lblimpedenza", "txtfrequenza", "txtimpedenza",
                                   "lblinduttanza", "lblcapacità", "cmdcalcola", "cmdbobine", "lblnota"})
            QVERIFY2(!shown(w, hidden), hidden);
        QVERIFY(shown(w, "lblistruzione") && shown(w, "Image1") && shown(w, "Image2"));
        // The tooltip invites a click on the pictures. It is cleared on the chosen one once a
        // section has been picked.
        QCOMPARE(child(w, "Image1")->toolTip(), QString("clicca su di me"));

        // Choosing hides the other picture and the instruction, and shows only the label that
        // belongs to the chosen section.
        click(w, picture);
        const bool pi = picture == "Image1";
        QCOMPARE(shown(w, "Image1"), pi);
        QCOMPARE(shown(w, "Image2"), !pi);
        QCOMPARE(shown(w, "lblpigreco"), pi);
        QCOMPARE(shown(w, "lblT"), !pi);
        QVERIFY(!shown(w, "lblistruzione"));
        QCOMPARE(child(w, picture)->toolTip(), QString());
        // The chosen picture moves to the same place, 240 by 840 twips, whichever one it was; only
        // the top-left corner is compared.
        QCOMPARE(child(w, picture)->geometry().topLeft(), twips(240, 840, 0, 0).topLeft());
        // lblT sits at a different place in each window, which is why the data carries it. The pi
        // label's position is not checked.
        if (!pi)
            QCOMPARE(child(w, "lblT")->geometry().topLeft(), twips(labelAt.x(), labelAt.y(), 0, 0).topLeft());
        QCOMPARE(child(w, "txtfrequenza")->geometry().topLeft(), twips(6800, 850, 0, 0).topLeft());
        // The cursor lands in the frequency field, and the impedance already holds 50, so typing a
        // frequency is enough to compute.
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QCOMPARE(field(w, "txtimpedenza")->text(), QString("50"));
        // The note shows only after a result; the compute and coil buttons show as soon as a
        // section is chosen.
        QVERIFY(shown(w, "cmdcalcola") && shown(w, "cmdbobine") && !shown(w, "lblnota"));

        // Missing frequency: the message, the cursor, no results.
        click(w, "cmdcalcola");
        // Exactly one message: the empty frequency field is refused before anything is calculated.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // Focus goes back to the frequency field, the input that was missing.
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        // A refused first computation leaves the result labels and the note hidden, as they were.
        QVERIFY(!shown(w, "lblinduttanza") && !shown(w, "lblnota"));

        type(w, "txtfrequenza", "2");
        click(w, "cmdcalcola");
        // With 2 MHz and the default 50 ohm the results and the note appear.
        QVERIFY(shown(w, "lblinduttanza") && shown(w, "lblcapacità") && shown(w, "lblnota"));
        QVERIFY(labelText(w, QStringLiteral("lblcapacità")).endsWith(" : " + capacitance));
        // One negative input: nothing at all; editing clears nothing.
        const QString before = labelText(w, "lblinduttanza");
        type(w, "txtfrequenza", "-2");
        click(w, "cmdcalcola");
        // Still one message: the negative input is refused without a message, unlike the empty
        // one.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(labelText(w, "lblinduttanza"), before);

        // Reopened: the pictures and the instruction again, the fields as designed.
        w = reopen(window);
        QVERIFY(shown(w, "Image1") && shown(w, "Image2") && !shown(w, "txtfrequenza"));
        // The tooltip is back on the picture that was hidden, so it returns on both pictures.
        QCOMPARE(child(w, "Image2")->toolTip(), QString("clicca su di me"));
        QCOMPARE(field(w, "txtfrequenza")->text(), QString());
    }

    // The coil designer is opened first and moved away, so the button has to reuse that instance
    // and move it, rather than open a new one at its default place.
    void cellCoilButtonPlacesTheCoilDesignerBeforeShowingIt() {
        for (const char *window : {"frmpassabasso", "frmpassaalto"}) {
            Forms::open("frmbobine", Mode::Modeless);
            Form *coils = FormRegistry::instance().openInstance("frmbobine");
            coils->moveTwips(1500, 1500);
            Form *w = openForm<Form>(window);
            // A section is chosen only because cmdbobine stays hidden until then.
            click(w, "Image1");
            QCOMPARE(button(w, "cmdbobine")->text(), QString("DATI COSTRUZIONE BOBINE"));
            click(w, "cmdbobine");
            QCOMPARE(FormRegistry::instance().openInstance("frmbobine"), coils);
            // The caller goes to 180, 180 twips and the designer to 4100, 2800 beside it, in both
            // windows.
            QCOMPARE(where(w), placed(180, 180));
            QCOMPARE(where(coils), placed(4100, 2800));
            // Every window is closed so that the second pass opens the designer afresh and starts
            // from the same state.
            closeAllForms();
        }
    }

    // An empty opens means the button only closes the note page, so nothing is looked up
    // afterwards.
    void notePageHandsOverAndCloses_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("low-pass") << "Command1"
                                  << "frmpassabasso";
        QTest::newRow("high-pass") << "Command2"
                                   << "frmpassaalto";
        QTest::newRow("close") << "Command3"
                               << "";
    }
    // Each button closes frmpassabanda. The two that hand over must leave their cell window open,
    // visible and modeless.
    void notePageHandsOverAndCloses() {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        Form *w = openForm<Form>("frmpassabanda");
        click(w, button);
        // Runs pending deleteLater deletions, so the closed note page is destroyed before the
        // registry is asked for it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!FormRegistry::instance().openInstance("frmpassabanda"));
        if (!opens.isEmpty()) {
            Form *cell = FormRegistry::instance().openInstance(opens);
            QVERIFY(cell && cell->isVisible() && !cell->isModal());
        }
    }

    // --- three-pole band-pass ---

    void bandPass() {
        // The arguments are impedance, lower edge and upper edge, in ohms and megahertz.
        const ThreePoleBandPass r = threePoleBandPass(50, 3.5, 3.8);
        QCOMPARE(r.verdict, Verdict::Computed);
        // The resonators tune to the geometric mean of the edges.
        QCOMPARE(r.centre, std::sqrt(3.5 * 3.8));
        QCOMPARE(r.bandwidth, 0.3);
        // Agrees with sqrt(13.3) / 0.3 ≈ 12.1564, kept to three decimals.
        QCOMPARE(r.q, 12.156);
        // 12.156 is above 10, so the warning is raised.
        QVERIFY(r.excessiveQ);
        // The numbers agree with L1 = Z / (π × bandwidth) = 50 / (π × 0.3) ≈ 53.05 µH, and with C1
        // resonating L1 at the centre.
        QCOMPARE(r.l1, 53.0516476972985);
        QCOMPARE(r.c1, 35.8996112237358);
        // Likewise C2 = 1 / (π × 0.3 × 50) µF ≈ 21220.66 pF, and L2 resonates C2 at the centre: 1
        // / (ω0² × C2) ≈ 0.08975 µH.
        QCOMPARE(r.l2, 0.0897490280593394);
        QCOMPARE(r.c2, 21220.6590789194);
        // The T form's halves and doubles start from 53.052, 35.900, 0.089749 and 21220.7 as shown,
        // with their five digits at least: the parts are built to ten times the filter's Q.
        Form *w =
            afterSteps("frmpassabandakcostante", {"txtimpedenza=50", "txtf1=3.5", "txtf2=3.8", "cmdcalcola"});
        // Label names and texts alternate. The T and pi forms split the same parts: lblc2a is
        // 21220.7 / 2 = 10610,35, lblc1a is 2 × 35.9 = 71,800, lbll2a is 2 × 0,089749, and lbll1a
        // is 53.052 / 2 = 26,526.
        const QStringList expected = {
            "lblfc",
            "LA FREQUENZA DI CENTRO BANDA E' 3,647 MHz",
            "lblbw",
            "LA BANDA PASSANTE E' 0,300 MHz",
            "lblq",
            "IL FATTORE DI MERITO TEORICO E' 12,156",
            "lblfattoreq",
            "Q ECCESSIVO (MAX 10)     BANDA PASSANTE TROPPO STRETTA IN RELAZIONE ALLA FREQUENZA",
            "lbll1",
            "53,052 " + Micro + "H",
            "lblc1",
            "35,900 pF",
            "lbll2",
            "0,089749 " + Micro + "H",
            "lblc2",
            "21.220,7 pF",
            "lblc2a",
            "10610,35 pF",
            "lblc2b",
            "10610,35 pF",
            "lbll2a",
            "2 x 0,179498 " + Micro + "H",
            "lblc1a",
            "71,800 pF",
            "lblc1b",
            "71,800 pF",
            "lbll1a",
            "2 x 26,526 " + Micro + "H",
            "lblzin",
            "50 OHM",
            "lblzout",
            "50 OHM",
            "lblzin2",
            "50 OHM",
            "lblzout2",
            "50 OHM"};
        // The stride of two walks the name and text pairs; an odd-length list would read past its
        // end.
        for (int i = 0; i < expected.size(); i += 2)
            QCOMPARE(labelText(w, expected[i]), expected[i + 1]);
    }

    // The Q is the centre shown over the bandwidth shown, and the warning
    // reads that Q: above 10, not at it.
    void bandPassQ_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("q");
        QTest::addColumn<bool>("warned");
        // Each row names itself by its edges and clicks compute after typing the impedance and
        // both edges.
        const auto row = [](const char *f1, const char *f2, const char *centre, const char *bandwidth,
                            const char *q, bool warned) {
            QTest::addRow("%s to %s MHz", f1, f2)
                << QStringList{"txtimpedenza=50", QString("txtf1=") + f1, QString("txtf2=") + f2,
                               "cmdcalcola"}
                << QString(centre) << QString(bandwidth) << QString(q) << warned;
        };
        // sqrt(10) ≈ 3,162 over a 9 MHz band gives a Q of 0,351, far below the limit.
        row("1", "10", "3,162", "9,000", "0,351", false);
        row("3.5", "3.8", "3,647", "0,300", "12,156", true);
        // With a bandwidth of exactly 1 MHz the Q reads the same as the centre.
        row("9.5", "10.5", "9,987", "1,000", "9,987", false);
        // The mean of the edges, 10,01, would be over the limit; the centre is not.
        row("9.51", "10.51", "9,998", "1,000", "9,998", false);
        // 9,983 / 0,990 ≈ 10,084, just over 10, so it warns.
        row("9.5", "10.49", "9,983", "0,990", "10,084", true);
        // A Q a few millionths over 10 shows as 10,000, and no warning stands beside it.
        row("9.5125", "10.5125", "10", "1,000", "10,000", false);
        row("9.512", "10.512", "10", "1,000", "10,000", false);
        row("9.5129", "10.5129", "10,0004", "1,000", "10,000", false);
        // 10,0006 rounds to a Q of 10,001 and warns, while 10,0004 in the row above stays at
        // 10,000 without a warning.
        row("9.5131", "10.5131", "10,0006", "1,000", "10,001", true);
    }
    // warned is read as whether lblfattoreq holds any text, so a blank warning counts as none.
    void bandPassQ() {
        QFETCH(QStringList, steps);
        QFETCH(QString, centre);
        QFETCH(QString, bandwidth);
        QFETCH(QString, q);
        QFETCH(bool, warned);
        Form *w = afterSteps("frmpassabandakcostante", steps);
        QCOMPARE(labelText(w, "lblfc"), "LA FREQUENZA DI CENTRO BANDA E' " + centre + " MHz");
        QCOMPARE(labelText(w, "lblbw"), "LA BANDA PASSANTE E' " + bandwidth + " MHz");
        QCOMPARE(labelText(w, "lblq"), "IL FATTORE DI MERITO TEORICO E' " + q);
        QCOMPARE(!labelText(w, "lblfattoreq").isEmpty(), warned);
    }

    // Zero impedance is missing data even beside a negative edge; a negative value otherwise gives
    // silence, and edges in the wrong order or equal count as inverted.
    void bandPassRefusals() {
        QCOMPARE(threePoleBandPass(0, 3.5, 3.8).verdict, Verdict::MissingData);
        QCOMPARE(threePoleBandPass(50, 3.5, -3.8).verdict, Verdict::Silent);
        // Two negatives are no better than one: no negative elements, no negative centre.
        QCOMPARE(threePoleBandPass(-75, -10, 7.05).verdict, Verdict::Silent);
        QCOMPARE(threePoleBandPass(50, -3.8, -3.5).verdict, Verdict::Silent);
        QCOMPARE(threePoleBandPass(0, -3.5, 3.8).verdict, Verdict::MissingData);
        QCOMPARE(threePoleBandPass(50, 3.8, 3.5).verdict, Verdict::Inverted);
        // Equal edges count as inverted: a zero bandwidth is refused before the centre or Q is
        // worked out.
        QCOMPARE(threePoleBandPass(50, 3.5, 3.5).verdict, Verdict::Inverted);
    }

    // Walks one band-pass window through a computation, a second one that clears the warning, two
    // refusals, the print and the coil button.
    void bandPassWindow() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmpassabandakcostante");
        // The results frame stays hidden until the first successful computation.
        QVERIFY(!shown(w, "Frame1"));
        // Before any result the end labels read INPUT, not an impedance.
        QCOMPARE(labelText(w, "lblzin"), QString("INPUT"));
        type(w, "txtimpedenza", "50");
        type(w, "txtf1", "3.5");
        type(w, "txtf2", "3.8");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(shown(w, "Frame1"));
        QCOMPARE(labelText(w, "lbll1a"), "2 x 26,526 " + Micro + "H");
        // 3.5 to 3.8 MHz gives the Q of 12,156 seen in bandPass, so the warning shows.
        QVERIFY(!labelText(w, "lblfattoreq").isEmpty());

        // A second computation with a low Q removes the warning.
        type(w, "txtf1", "9.5");
        type(w, "txtf2", "10.5");
        click(w, "cmdcalcola");
        // At 9.5 to 10.5 MHz the Q is 9,987, so the warning from the first computation is cleared,
        // not kept.
        QCOMPARE(labelText(w, "lblfattoreq"), QString());
        const QString shownBefore = labelText(w, "lblc2");

        // Swapped edges: refused, cursor to the lower edge, results kept.
        type(w, "txtf1", "11");
        // Focus is moved to the button first, so the focus check below proves the refusal put the
        // cursor in txtf1.
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, QString("FREQUENZE INVERTITE"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtf1"));
        // The refused computation leaves the results from 9.5 to 10.5 MHz on screen.
        QCOMPARE(labelText(w, "lblc2"), shownBefore);

        // With the impedance empty the message is missing data and the cursor goes to the
        // impedance field.
        type(w, "txtimpedenza", "");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtimpedenza"));

        QCOMPARE(button(w, "Command1")->toolTip(), QString("IMPOSTA STAMPANTE IN ORIZZONTALE"));
        // Printed with the warning cleared and results present; the print must raise no message.
        checkPrintsOnePageWithAnImage(w, "Command1");

        // The coil button shows the coil designer where it stands.
        click(w, "cmdchiamabobine");
        // Only visibility is checked here; where the designer stands is not compared.
        QVERIFY(FormRegistry::instance().openInstance("frmbobine")->isVisible());
    }

    // --- bridged low-pass ---

    // L = 0.6 Z / (2 pi f), C1 = 0.27 / (pi f Z), C2 = 0.6 / (2 pi f Z); what
    // the section does with them is the circuit check's (tst_networks). The
    // bridging capacitor keeps grouping and its decimal, the shunt ones are
    // shown plain.
    void bridgedLowPassValues_data() {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<double>("microhenries");
        // Shown as a double so the expected value can carry the single decimal seen on screen.
        QTest::addColumn<double>("shunt");      // rounded to one decimal through text
        // The second and third entries are also compared against lblc2b and lblzout, which must
        // read the same as their partners.
        QTest::addColumn<QStringList>("shown"); // lbll, lblc1, lblc2a, lblzin
        const QString uH = " " + Micro + "H";
        // The values match π taken as 3.14: L = 0.6 × 50 / (2 × 3.14 × 7) ≈ 0.682439 µH, C2 = 0.6
        // / (2 × 3.14 × 7 × 50) µF ≈ 272.98 pF shown as 273, and C1 = 0.27 / (3.14 × 7 × 50) ≈
        // 245.7 pF.
        QTest::newRow("50 ohm at 7 MHz") << 50.0 << 7.0 << 0.682438580527753 << 273.0
                                         << QStringList{"0,682" + uH, "245,7 pF", "273 pF", "50 OHM"};
        QTest::newRow("75 ohm at 3.5 MHz") << 75.0 << 3.5 << 2.04731574158326 << 364.0
                                           << QStringList{"2,047" + uH, "327,6 pF", "364 pF", "75 OHM"};
        // At 1 ohm and 10 kHz the grouping rule shows: C1 reads 8.598.726,1, while the shunt
        // 9554140,1 has no group separators.
        QTest::newRow("1 ohm at 10 kHz")
            << 1.0 << 0.01 << 9.55414012738854 << 9554140.1
            << QStringList{"9,554" + uH, "8.598.726,1 pF", "9554140,1 pF", "1 OHM"};
    }
    // QTEST compares against the named column directly, so microhenries and shunt need no QFETCH.
    void bridgedLowPassValues() {
        QFETCH(double, ohms);
        QFETCH(double, megahertz);
        QFETCH(QStringList, shown);
        const BridgedLowPass r = bridgedLowPass(ohms, megahertz);
        QCOMPARE(r.verdict, Verdict::Computed);
        QTEST(r.microhenries, "microhenries");
        QTEST(r.shunt, "shunt");
        // Impedance and frequency go into the window through QString::number, so the window must
        // read the dot decimal.
        Form *w = afterSteps("frmpassabasso2", {"txtimpedenza=" + QString::number(ohms),
                                                "txtf=" + QString::number(megahertz), "cmdcalcola"});
        QCOMPARE(labelText(w, "lbll"), shown[0]);
        QCOMPARE(labelText(w, "lblc1"), shown[1]);
        QCOMPARE(labelText(w, "lblc2a"), shown[2]);
        // Both shunt capacitors of the section show the same value.
        QCOMPARE(labelText(w, "lblc2b"), shown[2]);
        QCOMPARE(labelText(w, "lblzin"), shown[3]);
        QCOMPARE(labelText(w, "lblzout"), shown[3]);
    }

    void bridgedLowPassRefusals() {
        // Zero impedance is missing data; a negative frequency is refused in silence.
        QCOMPARE(bridgedLowPass(0, 7).verdict, Verdict::MissingData);
        QCOMPARE(bridgedLowPass(50, -7).verdict, Verdict::Silent);
        // Two negatives stop as one does: no negative impedance at the ends.
        QCOMPARE(bridgedLowPass(-50, -7).verdict, Verdict::Silent);
    }

    // Follows the bridged low-pass window through its defaults, a refusal, a result, an edit
    // without computing, the print and reopening.
    void bridgedLowPassWindow() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmpassabasso2");
        QCOMPARE(w->windowTitle(), QString("ALTRO FILTRO \"  L C  \" PASSA BASSO"));
        QCOMPARE(field(w, "txtimpedenza")->text(), QString("50"));
        // Before a result the end labels read INPUT and OUTPUT.
        QCOMPARE(labelText(w, "lblzout"), QString("OUTPUT"));
        // Only the frequency is empty, yet the cursor goes to txtimpedenza, as the next check
        // requires.
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtimpedenza"));
        QCOMPARE(labelText(w, "lbll"), QString());
        type(w, "txtf", "7");
        click(w, "cmdcalcola");
        // 7 MHz at the default 50 ohm gives the 273 pF of the first values row.
        QCOMPARE(labelText(w, "lblc2b"), QString("273 pF"));
        QCOMPARE(labelText(w, "lblzout"), QString("50 OHM"));
        // Editing clears nothing.
        type(w, "txtf", "8");
        // Typing 8 without clicking leaves the 7 MHz result in place.
        QCOMPARE(labelText(w, "lblc2b"), QString("273 pF"));
        checkPrintsOnePageWithAnImage(w, "cmdstampa");
        // Reopened, the result labels are blank and the end label reads INPUT again.
        w = reopen("frmpassabasso2");
        QCOMPARE(labelText(w, "lblzin"), QString("INPUT"));
        QCOMPARE(labelText(w, "lbll"), QString());
    }

    // --- filter test set-up ---

    // The filter's ground terminal runs down to the return line, dotted where
    // it joins it, and on to the ground symbol beneath: the return is grounded.
    void filterTestGroundJoinsTheReturn() {
        // The coordinates below are in twips on the window's drawings alone.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtestcurvafiltro"));
        constexpr int x = 5040, ret = 4080;
        // Every 60 twips from the terminal at 3180 down to the return line at 4080 must be inked,
        // so a gap in the lead fails at the y it names.
        for (int y = 3180; y < ret; y += 60)
            QVERIFY2(screen::inked(ink, x, y), qPrintable(QString::number(y)));
        // A junction dot where the terminal meets the return line.
        QVERIFY(screen::dotted(ink, {x, ret}));
        // Ink 150 twips below the return, on the way to the ground symbol.
        QVERIFY(screen::inked(ink, x, ret + 150));
        // The ground's widest bar, either side of its lead.
        QVERIFY(screen::inked(ink, x - 150, ret + 240) && screen::inked(ink, x + 150, ret + 240));
    }

    // A dot only where three leads meet: the link winding's leads and the
    // meter's turn plain corners into the wire and the return line.
    void filterTestDotsOnlyAtJoints() {
        // Both horizontal lines are checked at the same x positions.
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmtestcurvafiltro"));
        constexpr int wire = 2400, ret = 4080;
        for (const int y : {wire, ret}) {
            // The four joints where three leads meet each carry a dot, on both the wire and the
            // return line.
            for (const int x : {2160, 3000, 6840, 9120})
                QVERIFY2(screen::dotted(ink, {x, y}), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            // At 1320 and 10560 the leads only turn a corner, so no dot may appear there.
            for (const int x : {1320, 10560})
                QVERIFY2(!screen::dotted(ink, {x, y}), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }

    // The pi cell's ground lead leaves the return line at a joint of three,
    // dotted, in both pictures of both windows (the T cell's shunt meets it
    // there too).
    void cellGroundJointDotted_data() {
        // The rectangle is the cell picture's place; the joint is worked out from it.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("cell"); // the picture's place in twips
        QTest::newRow("low-pass pi") << "frmpassabasso" << QRect(240, 840, 3660, 2445);
        QTest::newRow("low-pass T") << "frmpassabasso" << QRect(4800, 960, 2685, 2280);
        QTest::newRow("high-pass pi") << "frmpassaalto" << QRect(240, 840, 3900, 2430);
        QTest::newRow("high-pass T") << "frmpassaalto" << QRect(5520, 840, 2265, 2295);
    }
    void cellGroundJointDotted() {
        QFETCH(QString, window);
        QFETCH(QRect, cell);
        const QImage ink = screen::drawingsAlone(openForm<Form>(window));
        // The horizontal centre of the picture, 600 twips above its bottom edge. For the low-pass
        // pi picture that is 240 + 3660 / 2 = 2070 and 840 + 2445 - 600 = 2685.
        const QPoint joint(cell.left() + cell.width() / 2, cell.top() + cell.height() - 600);
        QVERIFY(screen::dotted(ink, joint));
        QVERIFY(screen::inked(ink, joint.x(), joint.y() + 120)); // the lead down to the ground
    }

    // --- constant-k notch filters ---

    void notches_data() {
        // band is stored as an int and cast back to NotchBand when read.
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("f1");
        QTest::addColumn<double>("f2");
        QTest::addColumn<QList<double>>("elements"); // L1, L2, C1, C2 of the pi form
        QTest::addColumn<QStringList>("captions");   // label, caption, ...
        const QString uH = " " + Micro + "H", uF = " " + Micro + "F";
        // Frequencies are in kHz for this window. The T form halves L1 (0.768864 / 2 = 0,3844) and
        // doubles C1 (318.309,89); the pi form doubles L2 (795,77) and halves C2 (153,77).
        QTest::newRow("intermediate 450-460 kHz")
            << int(NotchBand::Intermediate) << 50.0 << 450.0 << 460.0
            << QList<double>{0.768864459381138, 397.887357729738, 159154.943091895, 307.545783752455}
            << QStringList{"lbltl1",   "0,3844" + uH + " x 2",
                           "lbltl2",   "397,9" + uH,
                           "lbltc1_0", "318.309,89 pF",
                           "lbltc1_1", "318.309,89 pF",
                           "lbltc2",   "307,55 pF",
                           "lblpl1",   "0,7689" + uH,
                           "lblpl2_0", "795,77" + uH + " x 2",
                           "lblpc1",   "159.154,94 pF",
                           "lblpc2_0", "153,77 pF x 2"};
        // Audio frequencies are in Hz. Here L2 is in mH and C1 in µF, unlike the intermediate row;
        // the labels named lblpl2 and lblpc2 lack the _0 suffix, and the T series-coil caption has
        // two spaces before x 2, matched exactly.
        QTest::newRow("audio 900-1100 Hz")
            << int(NotchBand::Audio) << 600.0 << 900.0 << 1100.0
            << QList<double>{38583.0165071261, 238.732414637843, 0.663145596216231, 107175.045853128}
            << QStringList{"lbltl1",   "19.291,51" + uH + "  x 2",
                           "lbltl2",   "238,73 mH",
                           "lbltc1_0", "1,33" + uF,
                           "lbltc1_1", "1,33" + uF,
                           "lbltc2",   "107.175,05 pF",
                           "lblpl1",   "38.583,0" + uH,
                           "lblpl2",   "477,46 mH x 2",
                           "lblpc1",   "0,663" + uF,
                           "lblpc2",   "53.587,5 pF x 2"};
    }
    // Checks the four elements the calculation returns, then every caption the window shows for
    // the same inputs.
    void notches() {
        QFETCH(int, band);
        QFETCH(double, r);
        QFETCH(double, f1);
        QFETCH(double, f2);
        QFETCH(QList<double>, elements);
        QFETCH(QStringList, captions);
        const ConstantKNotch t = constantKNotch(NotchBand(band), r, f1, f2);
        QCOMPARE(t.verdict, Verdict::Computed);
        QCOMPARE(t.l1, elements[0]);
        QCOMPARE(t.l2, elements[1]);
        QCOMPARE(t.c1, elements[2]);
        QCOMPARE(t.c2, elements[3]);
        // Nine label and text pairs, guarding against a row that was cut short.
        QCOMPARE(captions.size(), 18);
        // The band decides the window: frmnotchbf for audio, frmnotchaf otherwise.
        Form *w = afterSteps(NotchBand(band) == NotchBand::Audio ? "frmnotchbf" : "frmnotchaf",
                             {"txtr=" + QString::number(r), "txtf1=" + QString::number(f1),
                              "txtf2=" + QString::number(f2), "cmdcalcola"});
        for (int i = 0; i < captions.size(); i += 2)
            QCOMPARE(labelText(w, captions[i]), captions[i + 1]);
    }

    // Unlike the other filters, a negative value here is missing data rather than silence, in both
    // bands.
    void notchRefusals() {
        for (NotchBand band : {NotchBand::Intermediate, NotchBand::Audio}) {
            QCOMPARE(constantKNotch(band, 0, 450, 460).verdict, Verdict::MissingData);
            QCOMPARE(constantKNotch(band, -50, 450, 460).verdict, Verdict::MissingData);
            QCOMPARE(constantKNotch(band, 50, 460, 450).verdict, Verdict::Inverted);
            // Equal edges are inverted, just as reversed ones are.
            QCOMPARE(constantKNotch(band, 50, 450, 450).verdict, Verdict::Inverted);
            // Two negatives are missing data, as one is.
            QCOMPARE(constantKNotch(band, 50, -460, -450).verdict, Verdict::MissingData);
            // A negative resistance with a negative lower edge is still missing data.
            QCOMPARE(constantKNotch(band, -300, -28, 28).verdict, Verdict::MissingData);
        }
    }

    // Two negative values get exactly the window's answer to one: its message
    // and cursor, or its silence; the results of the last computation stay.
    void twoNegativesAnswerAsOne_data() {
        // Each row gives the window, its steps separated by semicolons, the expected message text,
        // title and focused field (empty where the window stays silent), and a label with the text
        // it must still show from the first computation. Those texts are the results of the same
        // first inputs elsewhere: 1,14 and 227,4 from the cells rows, 21.220,7 from bandPass.
        refusalRows({
            {"frmpassabasso",
             "Image2;txtfrequenza=7;txtimpedenza=50;cmdcalcola;txtfrequenza=-7;txtimpedenza=-50;cmdcalcola",
             "", "", "", "lblinduttanza=INDUTTANZA in microHENRY di L : 1,14"},
            {"frmpassaalto",
             "Image1;txtfrequenza=7;txtimpedenza=50;cmdcalcola;txtfrequenza=-7;txtimpedenza=-50;cmdcalcola",
             "", "", "", "lblcapacità=CAPACITA' in picoFARAD di C : 227,4"},
            {"frmpassabandakcostante",
             "txtimpedenza=50;txtf1=3.5;txtf2=3.8;cmdcalcola;txtimpedenza=-75;txtf1=-10;txtf2=7.05;"
             "cmdcalcola",
             "", "", "", "lblc2=21.220,7 pF"},
            {"frmpassabasso2", "txtimpedenza=50;txtf=7;cmdcalcola;txtimpedenza=-3.5;txtf=-14;cmdcalcola", "",
             "", "", "lblzin=50 OHM"},
            {"frmnotchaf", "txtr=50;txtf1=450;txtf2=460;cmdcalcola;txtr=-300;txtf1=-28;txtf2=28;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtf1", "lblpc1=159.154,94 pF"},
            {"frmnotchbf", "txtr=600;txtf1=900;txtf2=1100;cmdcalcola;txtr=-14;txtf1=-3.5;txtf2=50;cmdcalcola",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtf1", "lbltl2=238,73 mH"},
        });
    }
    // Reads the current row and replays it.
    void twoNegativesAnswerAsOne() { checkRefusal(); }

    // A capacitance beyond single precision ends in the guarded message, and
    // the results stay hidden as they were.
    void cellCapacitanceBeyondSinglePrecision() {
        // The same inputs that throw ArithmeticFault in cellRefusals; here the window turns the
        // fault into one message.
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmpassabasso");
        click(w, "Image1");
        type(w, "txtfrequenza", "1e-20");
        type(w, "txtimpedenza", "1e-20");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // The labels never appeared, so the fault leaves the window as it was before the click.
        QVERIFY(!shown(w, "lblinduttanza") && !shown(w, "lblcapacità") && !shown(w, "lblnota"));
    }

    void notchWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("intermediate") << "frmnotchaf";
        QTest::newRow("audio") << "frmnotchbf";
    }
    void notchWindows() {
        QFETCH(QString, window);
        AlertRecorder alerts;
        Form *w = openForm<Form>(window);
        // The resistance field starts at 50 and carries its tooltip.
        QCOMPARE(field(w, "txtr")->text(), QString("50"));
        QCOMPARE(field(w, "txtr")->toolTip(), QString("MAX 600 OHMS"));
        type(w, "txtf1", "450");
        type(w, "txtf2", "460");
        click(w, "cmdcalcola");
        // 450 to 460 with R = 50 computes without a message.
        QVERIFY(alerts.alerts.empty());
        const QString shownBefore = labelText(w, "lblpl1");
        QVERIFY(!shownBefore.isEmpty());

        // Both edges at 450: equal edges are refused as inverted.
        type(w, "txtf2", "450");
        // Focus is moved off the fields so that the check below proves the refusal moved it.
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("FREQUENZE INVERTITE"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtf1"));
        QCOMPARE(labelText(w, "lblpl1"), shownBefore);

        // The resistance is now empty, yet the cursor still goes to txtf1, as in the two-negatives
        // rows.
        type(w, "txtr", "");
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtf1"));
        // Two messages: one for each refusal, and none for the first computation.
        QCOMPARE(alerts.alerts.size(), size_t(2));

        Forms::open("frmbobine", Mode::Modeless);
        Form *coils = FormRegistry::instance().openInstance("frmbobine");
        coils->moveTwips(1500, 1500);
        click(w, "cmdchiamabobine");
        // These windows place the caller at 180, 250 and the designer at 8000, 6250, not at the
        // places the cell windows use.
        QCOMPARE(where(w), placed(180, 250));
        QCOMPARE(where(coils), placed(8000, 6250));
    }

    // The worked examples and the longest results that plausible inputs give
    // (1 ohm to 1 Gohm, 10 Hz to 3 GHz) show whole, clear of the drawings,
    // with no message.
    void plausibleExtremesShowWhole_data() {
        // Each row gives a name, the window, the steps separated by semicolons, and a label with
        // its expected text. The three example rows type no impedance and rely on the default 50.
        const char *rows[][4] = {
            {"low-pass T example", "frmpassabasso", "Image2;txtfrequenza=7;cmdcalcola",
             "lblcapacità=CAPACITA' in picoFARAD di C : 908,6"},
            {"high-pass pi example", "frmpassaalto", "Image1;txtfrequenza=7;cmdcalcola",
             "lblcapacità=CAPACITA' in picoFARAD di C : 227,4"},
            {"high-pass T example", "frmpassaalto", "Image2;txtfrequenza=14;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 0,284"},
            // The largest impedances a user may type, every part whole.
            {"low-pass pi, 315 Mohm at 10 kHz", "frmpassabasso",
             "Image1;txtfrequenza=0.01;txtimpedenza=3.15e8;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 10.017.000.000,"},
            // The single's seven digits stand whole, never in exponent form.
            {"low-pass T, 1 ohm at 10 kHz", "frmpassabasso",
             "Image2;txtfrequenza=0.01;txtimpedenza=1;cmdcalcola",
             "lblcapacità=CAPACITA' in picoFARAD di C : 31800000"},
            {"high-pass pi, 1 Mohm at 10 kHz", "frmpassaalto",
             "Image1;txtfrequenza=0.01;txtimpedenza=1e6;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 15.900.000,00"},
            {"high-pass T, 100 Mohm at 10 kHz", "frmpassaalto",
             "Image2;txtfrequenza=0.01;txtimpedenza=1e8;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 796.000.000,00"},
            {"band-pass, 1 ohm from 10 to 11 kHz", "frmpassabandakcostante",
             "txtimpedenza=1;txtf1=0.01;txtf2=0.011;cmdcalcola", "lblc2=318.309.886,2 pF"},
            {"band-pass, 1 ohm, pi end capacitors", "frmpassabandakcostante",
             "txtimpedenza=1;txtf1=0.01;txtf2=0.011;cmdcalcola", "lblc2a=159154943,1 pF"},
            // A design is never refused for the width of a drawing label.
            {"band-pass, 0.5 ohm from 35 to 38 kHz", "frmpassabandakcostante",
             "txtimpedenza=0.5;txtf1=0.035;txtf2=0.038;cmdcalcola", "lbll1=53,052 µH"},
            {"band-pass, 0.5 ohm, pi end capacitors", "frmpassabandakcostante",
             "txtimpedenza=0.5;txtf1=0.035;txtf2=0.038;cmdcalcola", "lblc2a=106103295,4 pF"},
            {"band-pass, 0.52 ohm, pi end capacitors", "frmpassabandakcostante",
             "txtimpedenza=0.52;txtf1=0.035;txtf2=0.038;cmdcalcola", "lblc2b=102022399,4 pF"},
            {"band-pass, 80 Mohm from 10 to 84 kHz", "frmpassabandakcostante",
             "txtimpedenza=8e7;txtf1=0.01;txtf2=0.084;cmdcalcola", "lbll2a=2 x 1121663408,458 µH"},
            {"band-pass, 80 Mohm at the ends", "frmpassabandakcostante",
             "txtimpedenza=8e7;txtf1=0.01;txtf2=0.084;cmdcalcola", "lblzout2=80000000 OHM"},
            {"band-pass, narrow at 500 kHz", "frmpassabandakcostante",
             "txtimpedenza=100;txtf1=0.5;txtf2=0.5000166;cmdcalcola",
             "lblq=IL FATTORE DI MERITO TEORICO E' 30.120,982"},
            {"bridged low-pass, 170 Mohm at 10 kHz", "frmpassabasso2",
             "txtimpedenza=1.7e8;txtf=0.01;cmdcalcola", "lbll=1.624.203.821,656 µH"},
            {"bridged low-pass, 1 ohm at 10 kHz", "frmpassabasso2", "txtimpedenza=1;txtf=0.01;cmdcalcola",
             "lblc1=8.598.726,1 pF"},
            {"i.f. notch, 170 Mohm from 10 to 101 kHz", "frmnotchaf",
             "txtr=1.7e8;txtf1=10;txtf2=101;cmdcalcola", "lbltl1=2.437.749.474,88 µH x 2"},
            {"i.f. notch, 280 Mohm from 10 to 11 kHz", "frmnotchaf",
             "txtr=2.8e8;txtf1=10;txtf2=11;cmdcalcola", "lblpl2_0=44.563.384.065,73 µH x 2"},
            {"audio notch example", "frmnotchbf", "txtr=600;txtf1=900;txtf2=1100;cmdcalcola",
             "lbltl1=19.291,51 µH  x 2"},
            {"audio notch, 170 kohm from 10 to 101 Hz", "frmnotchbf",
             "txtr=1.7e5;txtf1=10;txtf2=101;cmdcalcola", "lbltl1=2.437.749.474,88 µH  x 2"},
            {"audio notch, 1 ohm from 10 to 101 Hz", "frmnotchbf", "txtr=1;txtf1=10;txtf2=101;cmdcalcola",
             "lblpc2=14.339.702.793,4 pF x 2"},
        };
        // The array's row count is deduced from the declaration, so a row can be added without
        // updating a count.
        extremeRows(rows);
    }
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // Absurd values whose parts lie below what any part can be, six decimals
    // beyond the window's own: the impossible-calculation message.
    void slipsShowNoZero_data() {
        // The frequencies are in the window's own unit, so 10000000000 means 1e10 MHz in the
        // filter windows.
        static const char *rows[][3] = {
            {"frmpassabasso", "Image1;txtfrequenza=10000000000;cmdcalcola", ""},
            {"frmpassaalto", "Image2;txtfrequenza=10000000000;cmdcalcola", ""},
            {"frmpassabandakcostante", "txtimpedenza=50;txtf1=10000000000;txtf2=10350000000;cmdcalcola", ""},
            {"frmpassabasso2", "txtimpedenza=50;txtf=10000000000;cmdcalcola", ""},
            {"frmnotchaf", "txtr=50;txtf1=455000000000;txtf2=465000000000;cmdcalcola", ""},
            {"frmnotchbf", "txtr=600;txtf1=900000000000;txtf2=1100000000000;cmdcalcola", ""},
        };
        // The same row reader as the extreme rows, with three columns instead of four.
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Real designs whose smallest part lies below the window's last decimal:
    // its first two digits, no message, not rounded up.
    void smallValuesShowTheirDigits_data() {
        // The T form's series capacitor 0,00133 µF is twice the pi form's 0,000663, kept to the
        // digits shown.
        const char *rows[][4] = {
            {"audio notch, 600 ohm from 100 Hz to 200 kHz", "frmnotchbf",
             "txtr=600;txtf1=100;txtf2=200000;cmdcalcola", "lbltc1_0=0,00133 µF"},
            {"audio notch, pi series capacitor", "frmnotchbf", "txtr=600;txtf1=100;txtf2=200000;cmdcalcola",
             "lblpc1=0,000663 µF"},
            // L2 0.0064 mH and the pi form's coils of twice it, 0.0129: both by two digits.
            {"audio notch, 8 ohm from 1 to 100 kHz, T shunt coil", "frmnotchbf",
             "txtr=8;txtf1=1000;txtf2=100000;cmdcalcola", "lbltl2=0,00643 mH"},
            {"audio notch, 8 ohm from 1 to 100 kHz, pi shunt coils", "frmnotchbf",
             "txtr=8;txtf1=1000;txtf2=100000;cmdcalcola", "lblpl2=0,0129 mH x 2"},
            {"band-pass, 50 ohm at 144-146 MHz", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=144;txtf2=146;cmdcalcola", "lbll2=0,00037851 µH"},
            {"band-pass, 50 ohm at 144-146 MHz, T form", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=144;txtf2=146;cmdcalcola", "lbll2a=2 x 0,00075702 µH"},
            // C1 0.1514 pF shows past its one decimal, and the T form's end
            // capacitors are twice what is shown, every digit of it: 0,30280,
            // not 0,3.
            {"band-pass, 50 ohm at 144-146 MHz, C1", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=144;txtf2=146;cmdcalcola", "lblc1=0,15140 pF"},
            {"band-pass, 50 ohm at 144-146 MHz, T form's input capacitor", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=144;txtf2=146;cmdcalcola", "lblc1a=0,30280 pF"},
            {"band-pass, 50 ohm at 144-146 MHz, T form's output capacitor", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=144;txtf2=146;cmdcalcola", "lblc1b=0,30280 pF"},
            // C1 0.08412 pF shows 0,084120 and its double every digit: 0,16824, not 0,17.
            {"band-pass, 50 ohm at 430-440 MHz, C1", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=430;txtf2=440;cmdcalcola", "lblc1=0,084120 pF"},
            {"band-pass, 50 ohm at 430-440 MHz, T form's end capacitors", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=430;txtf2=440;cmdcalcola", "lblc1b=0,16824 pF"},
            // L1 0,05305 and L2 0,0009182 shown: the T form's halves and the pi
            // form's doubles of them, 0,026525 and 0,0018364, not 0,027 and 0,0018.
            {"band-pass, 50 ohm at 1000-1300 MHz, T form's series coils", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=1000;txtf2=1300;cmdcalcola", "lbll1a=2 x 0,026525 µH"},
            {"band-pass, 50 ohm at 1000-1300 MHz, pi form's shunt coils", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=1000;txtf2=1300;cmdcalcola", "lbll2a=2 x 0,0018364 µH"},
            {"band-pass, 50 ohm at 144-146 MHz, Q advice", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=144;txtf2=146;cmdcalcola",
             "lblfattoreq=Q ECCESSIVO (MAX 10)     BANDA PASSANTE TROPPO STRETTA IN RELAZIONE ALLA "
             "FREQUENZA"},
            {"low-pass T at 1296 MHz", "frmpassabasso", "Image2;txtfrequenza=1296;txtimpedenza=50;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 0,00613"},
            // First digits on the last decimal keep their second one, a 0 too.
            {"low-pass T, 1000 ohm at 2000 MHz", "frmpassabasso",
             "Image2;txtfrequenza=2000;txtimpedenza=1000;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 0,0795"},
            {"high-pass pi, 50 ohm at 2000 MHz", "frmpassaalto",
             "Image1;txtfrequenza=2000;txtimpedenza=50;cmdcalcola",
             "lblcapacità=CAPACITA' in picoFARAD di C : 0,796"},
            {"bridged low-pass, 600 ohm at 2000 MHz", "frmpassabasso2",
             "txtimpedenza=600;txtf=2000;cmdcalcola", "lblc2a=0,0796 pF"},
            {"high-pass T at 1296 MHz", "frmpassaalto", "Image2;txtfrequenza=1296;txtimpedenza=50;cmdcalcola",
             "lblinduttanza=INDUTTANZA in microHENRY di L : 0,00307"},
            {"bridged low-pass at 5760 MHz", "frmpassabasso2", "txtimpedenza=50;txtf=5760;cmdcalcola",
             "lbll=0,000829 µH"},
        };
        // Checked by the same replay as the extreme rows.
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }

    // A half or a double of a band-pass part shows as many digits as the
    // part, its zeros too: at 1,45-1,6 MHz the parts have five.
    void bandPassSplitsKeepTheirPartsDigits_data() {
        // Each split keeps five digits: 106,10 / 2 = 53,050, 2 × 102,90 = 205,80, 2 × 0,25725 =
        // 0,51450, with the trailing zeros kept.
        const char *rows[][4] = {
            {"1.45-1.6 MHz, L1", "frmpassabandakcostante", "txtimpedenza=50;txtf1=1.45;txtf2=1.6;cmdcalcola",
             "lbll1=106,10 µH"},
            {"1.45-1.6 MHz, T form's series coils", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=1.45;txtf2=1.6;cmdcalcola", "lbll1a=2 x 53,050 µH"},
            {"1.45-1.6 MHz, C1", "frmpassabandakcostante", "txtimpedenza=50;txtf1=1.45;txtf2=1.6;cmdcalcola",
             "lblc1=102,90 pF"},
            {"1.45-1.6 MHz, T form's end capacitors", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=1.45;txtf2=1.6;cmdcalcola", "lblc1a=205,80 pF"},
            {"1.45-1.6 MHz, L2", "frmpassabandakcostante", "txtimpedenza=50;txtf1=1.45;txtf2=1.6;cmdcalcola",
             "lbll2=0,25725 µH"},
            {"1.45-1.6 MHz, pi form's shunt coils", "frmpassabandakcostante",
             "txtimpedenza=50;txtf1=1.45;txtf2=1.6;cmdcalcola", "lbll2a=2 x 0,51450 µH"},
        };
        extremeRows(rows);
    }
    void bandPassSplitsKeepTheirPartsDigits() { checkExtremeRow(); }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file,
// so its moc output is compiled here.
TEST_MAIN(TestLcFilters)
#include "tst_lcfilters.moc"
