// Impedance of two- and three-element R, L and C circuits: the captions the
// windows show for worked examples, their refusals, clearing and companions.
#include "common/calc/faults.h"
#include "filters/calc/impedance2.h"
#include "filters/calc/impedance3.h"
#include "filters/calc/rlcimpedance.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
using Compute = PairImpedance (*)(double, double, double);
using Compute4 = CircuitImpedance (*)(double, double, double, double);

// A window computed from the row's inputs shows the row's line, with no message.
void checkShownLine() {
    // Reads the current row's columns by name, so any _data function that feeds this helper
    // (plausibleExtremesShowWhole_data and smallFiguresKeepTwoDigits_data) must declare window,
    // inputs, values, label and text with exactly these types.
    QFETCH(QString, window);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, values);
    QFETCH(QString, label);
    QFETCH(QString, text);
    // The recorder has to exist before the form opens and computes, so that any message raised on
    // the way is caught and the empty check below can fail.
    AlertRecorder alerts;
    Form *w = openForm<Form>(window);
    // inputs and values are paired by index: the row must give at least as many values as fields,
    // and each value is typed as written, so the window parses the row's own text (for example
    // "1e9" or "0.1").
    for (int i = 0; i < inputs.size(); ++i)
        type(w, inputs[i], values[i]);
    click(w, "cmdcalcola");
    QVERIFY(alerts.alerts.empty());
    // The comparison is exact, character for character: decimal comma, grouping dots, double
    // spaces and trailing text must all match.
    QCOMPARE(labelText(w, label), text);
}
// Opens a window, types the values into the fields and computes.
Form *computed(const QString &window, const QStringList &fields, const QList<double> &values) {
    // Unlike checkShownLine, this helper neither records nor checks messages; callers compare
    // captions only.
    Form *w = openForm<Form>(window);
    for (int i = 0; i < fields.size(); ++i)
        type(w, fields[i], QString::number(values[i]));
    click(w, "cmdcalcola");
    return w;
}
} // namespace

// QtTest can only hold a column type that is a registered metatype, so both function-pointer
// aliases are declared here before the _data functions use them in addColumn.
Q_DECLARE_METATYPE(Compute)
Q_DECLARE_METATYPE(Compute4)

class TestImpedance : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- two elements ---

    void twoElements_data() {
        // a, b and f are the compute function's arguments in order, and the same three numbers are
        // typed into the window's fields in the order listed in fields.
        QTest::addColumn<Compute>("compute");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("f");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        // Series and parallel impedance, their angles; for L and C the reactances and the resonance.
        QTest::addColumn<QList<double>>("values");
        // Flattened pairs: even entries name a label, the following odd entry is its expected
        // text, so the list must have an even length.
        QTest::addColumn<QStringList>("captions"); // label, caption, label, caption...
        QTest::newRow("RC 100 ohm 100 pF 10 MHz")
            << Compute(resistanceCapacitance) << 100.0 << 100.0 << 10.0 << "frmRC"
            << QStringList{"txtr", "txtC", "txtf"}
            << QList<double>{187.832372076807, 84.6499451835614, -57.8346531058321, -32.1680013022792}
            << QStringList{"lblimpserie",     "IMPEDENZA SERIE 187,8 Ohm",
                           "lblimpparallelo", "IMPEDENZA PARALLELO 84,6 Ohm",
                           "lblfases",        "ANGOLO DI FASE SERIE  -57,8  GRADI",
                           "lblfasep",        "ANGOLO DI FASE PARALLELO -32,2  GRADI"};
        // The expected figures follow XL ≈ 62.83 ohm: √(100² + 62.83²) ≈ 118.10 in series, 100 ×
        // 62.83 / 118.10 ≈ 53.20 in parallel, atan(62.83 / 100) ≈ 32.14 degrees, and 90 − 32.14 ≈
        // 57.86 for the parallel angle.
        QTest::newRow("RL 100 ohm 1 uH 10 MHz")
            << Compute(resistanceInductance) << 100.0 << 1.0 << 10.0 << "frmRL"
            << QStringList{"txtr", "txtl", "txtf"}
            << QList<double>{118.09999534293, 53.2006794899179, 32.1420943655016, 57.8605600426096}
            << QStringList{"lblimpserie",     "IMPEDENZA SERIE 118,1 Ohm",
                           "lblimpparallelo", "IMPEDENZA PARALLELO 53,2 Ohm",
                           "lblfases",        "ANGOLO DI FASE SERIE  32,1  GRADI",
                           "lblfasep",        "ANGOLO DI FASE PARALLELO 57,9  GRADI"};
        // Above resonance the parallel pair is capacitive: exactly -90 degrees.
        QTest::newRow("LC above resonance")
            << Compute(capacitanceInductance) << 100.0 << 10.0 << 7.0 << "frmLC"
            << QStringList{"txtC", "txtl", "txtf"}
            << QList<double>{212.458712571429, 470.679774722515, 90, -90, 227.364251428571,
                             439.822964,       5.03292225109435}
            << QStringList{"lblimpserie",     "IMPEDENZA SERIE 212,5 Ohm",
                           "lblimpparallelo", "IMPEDENZA PARALLELO 470,7 Ohm",
                           "lblfases",        "ANGOLO DI FASE SERIE  90  GRADI",
                           "lblfasep",        "ANGOLO DI FASE PARALLELO -90,0  GRADI",
                           "lblrisonanza",    "LA RISONANZA E' A MHz: 5,033",
                           "lblreattanza",    "Xc = 227,4   Xl = 439,8 Ohm"};
        // Below resonance XC (530.5) exceeds XL (188.5), so the signs of both angles swap relative
        // to the row above, while the resonance stays 5.033 MHz.
        QTest::newRow("LC below resonance")
            << Compute(capacitanceInductance) << 100.0 << 10.0 << 3.0 << "frmLC"
            << QStringList{"txtC", "txtl", "txtf"}
            << QList<double>{342.021030666667, 292.379736930316, -90, 90, 530.516586666667,
                             188.495556,       5.03292225109435}
            << QStringList{"lblimpserie",     "IMPEDENZA SERIE 342,0 Ohm",
                           "lblimpparallelo", "IMPEDENZA PARALLELO 292,4 Ohm",
                           "lblfases",        "ANGOLO DI FASE SERIE  -90  GRADI",
                           "lblfasep",        "ANGOLO DI FASE PARALLELO 90,0  GRADI"};
        // The series impedance keeps the mask's grouping and trailing comma, the
        // parallel one is shown plain.
        QTest::newRow("LL 100 uH twice 7 MHz")
            << Compute(twoInductances) << 100.0 << 100.0 << 7.0 << "frmLL"
            << QStringList{"txtl1", "txtl2", "txtf"} << QList<double>{8792, 2198, 90, 90}
            << QStringList{"lblimpserie",     "IMPEDENZA SERIE 8.792, Ohm",
                           "lblimpparallelo", "IMPEDENZA PARALLELO 2198 Ohm",
                           "lblfase",         "ANGOLO DI FASE 90\u00b0 "};
    }
    // Each row is checked twice: once through the calculation function alone, then through its
    // window with the same three numbers, so the figures and their captions cannot drift apart
    // unnoticed.
    void twoElements() {
        QFETCH(Compute, compute);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, f);
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, captions);
        const PairImpedance r = compute(a, b, f);
        // The figures below are meaningful only for a Computed verdict; every row here is expected
        // to compute.
        QCOMPARE(r.verdict, Verdict::Computed);
        // The order must match the values column: series, parallel, series angle, parallel angle,
        // XC, XL, resonance, so the LC rows list the capacitive reactance before the inductive
        // one.
        const double got[] = {r.series,
                              r.parallel,
                              r.seriesAngle,
                              r.parallelAngle,
                              r.capacitiveReactance,
                              r.inductiveReactance,
                              r.resonance};
        // Only the first values.size() figures are compared, so the RC, RL and LL rows skip the
        // reactances and the resonance; a row must not list more than seven values. QCOMPARE on
        // doubles tolerates tiny relative differences, so the long expected figures need not match
        // to the last bit.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(got[i], values[i]);
        // Passing {a, b, f} relies on the fields being listed in the compute function's parameter
        // order.
        Form *w = computed(window, fields, {a, b, f});
        for (int i = 0; i < captions.size(); i += 2)
            QCOMPARE(labelText(w, captions[i]), captions[i + 1]);
    }

    // A resistor with a tiny series inductance: its phase is thousandths of
    // a degree, a figure with two digits, not "0,0".
    void tinyPhaseShowsItsDigits() {
        // XL = 6.283 × 0.1 × 0.1 ≈ 0.0628 ohm against 1000 ohm gives atan(0.0000628) ≈ 0.0036
        // degrees.
        Form *w = computed("frmRL", {"txtr", "txtl", "txtf"}, {1000, 0.1, 0.1});
        QCOMPARE(labelText(w, "lblfases"), QString("ANGOLO DI FASE SERIE  0,0036  GRADI"));
    }

    void twoElementRefusals() {
        // Each of the four two-element calculations is held to the same refusal rules.
        for (Compute compute :
             {resistanceCapacitance, resistanceInductance, capacitanceInductance, twoInductances}) {
            // A zero in the first value or in the frequency is missing data, which the windows
            // report with a message.
            QCOMPARE(compute(0, 10, 7).verdict, Verdict::MissingData);
            QCOMPARE(compute(10, 10, 0).verdict, Verdict::MissingData);
            // A negative value returns Silent: the windows show no message and write no result.
            QCOMPARE(compute(-10, 10, 7).verdict, Verdict::Silent);
            QCOMPARE(compute(-10, -10, -7).verdict, Verdict::Silent);
            // Two negatives stop as one does, wherever they stand.
            QCOMPARE(compute(-10, -10, 7).verdict, Verdict::Silent);
            QCOMPARE(compute(10, -10, -7).verdict, Verdict::Silent);
            QCOMPARE(compute(-10, 10, -7).verdict, Verdict::Silent);
            // Zero stays missing data beside a negative.
            QCOMPARE(compute(-10, 0, 7).verdict, Verdict::MissingData);
        }
        // A negative L with a negative frequency stops before the resonance,
        // where L x C would be negative.
        QCOMPARE(capacitanceInductance(100, -10, -7).verdict, Verdict::Silent);
        // Exactly at resonance (XL = XC to the last bit): no parallel impedance.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, capacitanceInductance(25330.30158016033, 1, 1));
        // L1 = -L2 with a negative frequency stops before the parallel inductance.
        QCOMPARE(twoInductances(100, -100, -7).verdict, Verdict::Silent);
        // Inputs near the ends of the double range must raise ArithmeticFault rather than return a
        // verdict or a figure.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, resistanceCapacitance(1e300, 1, 1e-300));
    }

    // inputs are listed in tab order: the first is expected to hold the focus when the window
    // opens and to receive it back after missing data; results are the labels that a computation
    // fills.
    void twoElementWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("frmRC") << "frmRC" << QStringList{"txtr", "txtC", "txtf"}
                               << QStringList{"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep"};
        QTest::newRow("frmRL") << "frmRL" << QStringList{"txtr", "txtl", "txtf"}
                               << QStringList{"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep"};
        QTest::newRow("frmLC") << "frmLC" << QStringList{"txtC", "txtl", "txtf"}
                               << QStringList{"lblimpserie", "lblimpparallelo", "lblfases",
                                              "lblfasep",    "lblrisonanza",    "lblreattanza"};
        QTest::newRow("frmLL") << "frmLL" << QStringList{"txtl1", "txtl2", "txtf"}
                               << QStringList{"lblimpserie", "lblimpparallelo", "lblfase"};
    }
    void twoElementWindows() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        AlertRecorder alerts;
        Form *w = openForm<Form>(window);
        // The cursor starts in the first input when the window opens.
        QCOMPARE(w->focusWidget(), field(w, inputs[0]));
        for (const QString &name : inputs)
            type(w, name, "10");
        button(w, "cmdcalcola")->click();
        QVERIFY(alerts.alerts.empty());
        for (const QString &name : results)
            QVERIFY2(!labelText(w, name).isEmpty(), qPrintable(name));

        // Any edit empties every result; a negative product then says nothing.
        type(w, inputs[1], "-10");
        for (const QString &name : results)
            QVERIFY2(labelText(w, name).isEmpty(), qPrintable(name + " not cleared"));
        type(w, inputs[1], "10");
        button(w, "cmdcalcola")->click();
        // Changing the frequency after a fresh computation clears the results again, checked here
        // on the first label only.
        type(w, inputs[2], "-7");
        QCOMPARE(labelText(w, results[0]), QString());
        // All three inputs are now negative; computing must raise no message and leave the first
        // result empty.
        type(w, inputs[1], "-10");
        type(w, inputs[0], "-10");
        button(w, "cmdcalcola")->click();
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, results[0]), QString());
        // Two negatives say nothing either and compute nothing.
        type(w, inputs[2], "7");
        button(w, "cmdcalcola")->click();
        QVERIFY(alerts.alerts.empty());
        for (const QString &name : results)
            QVERIFY2(labelText(w, name).isEmpty(), qPrintable(name + " computed from two negatives"));

        // Missing data: message, cursor to the first input, nothing written.
        type(w, inputs[2], "abc");
        button(w, "cmdcalcola")->setFocus();
        button(w, "cmdcalcola")->click();
        // Exactly one message across the whole test confirms that none of the negative cases above
        // raised one; the size_t cast matches the type of alerts.size(), as QCOMPARE requires.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, inputs[0]));
        QCOMPARE(labelText(w, results[0]), QString());

        // Reopened, it shows empty inputs again.
        w = reopen(window);
        QCOMPARE(field(w, inputs[0])->text(), QString());
    }

    // A valid computation first fills every label, so the empty labels at the end show that the
    // impossible calculation cleared them and did not just leave blanks behind.
    void exactResonanceIsImpossibleAndWritesNothing() {
        AlertRecorder alerts;
        Form *w = openForm<Form>("frmLC");
        type(w, "txtC", "100");
        type(w, "txtl", "10");
        type(w, "txtf", "7");
        click(w, "cmdcalcola");
        // The long value is typed as text; passed through computed() it would be rounded to six
        // digits and would miss exact resonance.
        type(w, "txtC", "25330.30158016033");
        type(w, "txtl", "1");
        type(w, "txtf", "1");
        click(w, "cmdcalcola");
        // Only one message is expected: the earlier valid computation raised none.
        QCOMPARE(alerts.alerts.size(), size_t(1));
        QCOMPARE(alerts.last().text, QString("CALCOLO IMPOSSIBILE CON I DATI INSERITI"));
        for (const char *label :
             {"lblimpserie", "lblimpparallelo", "lblfases", "lblfasep", "lblrisonanza", "lblreattanza"})
            QCOMPARE(labelText(w, label), QString());
    }

    // callerAt is where the calling window must end up after the click, in the units that placed()
    // takes.
    void coilButtonsPlaceTheCoilDesignerAfterShowingIt_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("callerAt");
        QTest::newRow("frmLC") << "frmLC" << QPoint(180, 180);
        QTest::newRow("frmRL") << "frmRL" << QPoint(400, 300);
        QTest::newRow("frmLL") << "frmLL" << QPoint(400, 300);
    }
    void coilButtonsPlaceTheCoilDesignerAfterShowingIt() {
        QFETCH(QString, window);
        QFETCH(QPoint, callerAt);
        // The coil designer is opened and moved elsewhere beforehand, so its expected position
        // shows that the click places it again instead of leaving it where it was.
        Forms::open("frmbobine", Mode::Modeless);
        Form *coils = FormRegistry::instance().openInstance("frmbobine");
        coils->moveTwips(1500, 1500);
        Form *w = openForm<Form>(window);
        QCOMPARE(button(w, "cmdchiamabobine")->text(), QString("Costruzione bobine"));
        button(w, "cmdchiamabobine")->click();
        // The click must reuse the open designer rather than create a second instance.
        QCOMPARE(FormRegistry::instance().openInstance("frmbobine"), coils);
        QCOMPARE(where(w), placed(callerAt.x(), callerAt.y()));
        // The caller is checked against the row's position and the designer against a fixed one,
        // both after the click.
        QCOMPARE(where(coils), placed(4100, 2800));
    }

    // --- three elements ---

    void threeElements_data() {
        // Four inputs per row: R, L, C and f, except frmRLR, which takes R1, L, R2 and f.
        QTest::addColumn<Compute4>("compute");
        QTest::addColumn<QList<double>>("inputs"); // in tab order
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<double>>("values"); // impedance, angle, XL, XC, Q
        QTest::addColumn<QStringList>("captions"); // label, caption, ...
        // XL = 439.82 and XC = 227.36, so X = 212.46: √(50² + 212.46²) ≈ 218.26 ohm, and
        // atan(212.46 / 50) ≈ 76.76 degrees.
        QTest::newRow("series R L C")
            << Compute4(rlcSeries) << QList<double>{50, 10, 100, 7} << "frmRLCserie"
            << QList<double>{218.262924987921, 76.7569976742015, 439.822964, 227.364251718571}
            << QStringList{"lblimp", "L' IMPEDENZA E'  218,3 Ohm", "lblfi", "ANGOLO DI FASE   76,76  GRADI"};
        // Above resonance a parallel tank is capacitive: the impedance lags.
        QTest::newRow("parallel R L C, above resonance")
            << Compute4(rlcParallel) << QList<double>{1000, 10, 100, 7} << "frmRLCparallelo"
            << QList<double>{425.864843531707, -64.7945825274996, 439.822964, 227.364251718571}
            << QStringList{"lblreattanza", "XL = 439 Ohm   -   XC = 227 Ohm",
                           "lblimp",       "L' IMPEDENZA E'  425,9 Ohm",
                           "lblfi",        "L' ANGOLO DI FASE E'   -64,79  GRADI"};
        // An empty values list skips the numeric checks, so only the caption is compared.
        QTest::newRow("parallel R L C, below resonance")
            << Compute4(rlcParallel) << QList<double>{1000, 10, 100, 3} << "frmRLCparallelo"
            << QList<double>{} << QStringList{"lblfi", "L' ANGOLO DI FASE E'   73,7  GRADI"};
        // Reactances below one ohm show their first digits, not 0.
        QTest::newRow("parallel R L C, a fraction of an ohm")
            << Compute4(rlcParallel) << QList<double>{1000, 0.01, 100, 7} << "frmRLCparallelo"
            << QList<double>{} << QStringList{"lblreattanza", "XL = 0,43 Ohm   -   XC = 227 Ohm"};
        // At 5 MHz, XL = 314.16 and XC = 318.31; the Q is XL / R = 314.16 / 5 ≈ 62.83.
        QTest::newRow("R L with C across")
            << Compute4(rlSeriesWithC) << QList<double>{5, 10, 100, 5} << "frmRLC"
            << QList<double>{15390.5291264425, 38.7855571079573, 314.15926, 318.309952406, 62.831852}
            << QStringList{"lblimp",       "L' IMPEDENZA E'  15.390,5 Ohm",
                           "lblfi",        "ANGOLO DI FASE   38,79  GRADI",
                           "lblreattanza", "XC = 318,3 Ohm   -   XL = 314,2 Ohm",
                           "lblq",         "IL Q DEL CIRCUITO E'  62,8"};
        // 55.397 through "#,##0.##" is 55,40, read back as 55.4.
        QTest::newRow("R1 L with R2 across")
            << Compute4(rlSeriesWithR) << QList<double>{10, 1, 100, 7} << "frmRLR"
            << QList<double>{38.0737029905562, 55.3972903367336, 43.9822964}
            << QStringList{"lblimp", "L' IMPEDENZA E'  38,1 Ohm",
                           "lblfi",  "ANGOLO DI FASE   55,4  GRADI",
                           "lbll",   "XL = 44, Ohm"};
        // Below resonance the series circuit is capacitive.
        QTest::newRow("series R L C, below resonance")
            << Compute4(rlcSeries) << QList<double>{100, 1, 100, 10} << "frmRLCserie"
            << QList<double>{138.845757069586, -43.9270502940223, 62.831852, 159.154976203}
            << QStringList{"lblimp", "L' IMPEDENZA E'  138,8 Ohm", "lblfi", "ANGOLO DI FASE   -43,93  GRADI"};
    }
    // Follows the same two-pass pattern as twoElements: the function alone, then its window with
    // the same inputs.
    void threeElements() {
        QFETCH(Compute4, compute);
        QFETCH(QList<double>, inputs);
        QFETCH(QString, window);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, captions);
        const CircuitImpedance r = compute(inputs[0], inputs[1], inputs[2], inputs[3]);
        QCOMPARE(r.verdict, Verdict::Computed);
        // Order: impedance, angle, XL, XC, Q. Rows with fewer values compare only the leading
        // ones, and none may list more than five.
        const double got[] = {r.impedance, r.angle, r.inductiveReactance, r.capacitiveReactance, r.q};
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(got[i], values[i]);
        // The field names are chosen by window name, so a new window with other field names needs
        // its own branch here.
        const QStringList fields = window == "frmRLR" ? QStringList{"txtr1", "txtl", "txtr2", "txtf"}
                                                      : QStringList{"txtr", "txtl", "txtC", "txtf"};
        Form *w = computed(window, fields, inputs);
        for (int i = 0; i < captions.size(); i += 2)
            QCOMPARE(labelText(w, captions[i]), captions[i + 1]);
    }

    // One tank, one sign: the parallel R L C window and the R L with C across
    // window lead below resonance (inductive) and lag above it (capacitive).
    void parallelTankSignAgrees() {
        // These frequencies straddle the tank's resonance near 5.03 MHz (10 uH with 100 pF), and a
        // positive product means the two angles share a sign at every frequency.
        for (double f : {1.0, 3.0, 4.9, 5.1, 7.0, 30.0}) {
            // R = 1 Mohm across the tank and 1 ohm in series with the coil keep both circuits
            // close to lossless, so their signs depend only on the reactances.
            const double parallel = rlcParallel(1000000, 10, 100, f).angle;
            const double across = rlSeriesWithC(1, 10, 100, f).angle;
            QVERIFY2(parallel * across > 0,
                     qPrintable(QStringLiteral("%1 MHz: %2 and %3").arg(f).arg(parallel).arg(across)));
        }
        // With a heavier 1000 ohm load the parallel tank still lags at 7 MHz.
        QVERIFY(rlcParallel(1000, 10, 100, 7).angle < 0);
    }

    void threeElementRefusals() {
        // A zero R or a zero frequency is missing data in all four calculations.
        for (Compute4 compute : {rlcSeries, rlcParallel, rlSeriesWithC, rlSeriesWithR}) {
            QCOMPARE(compute(0, 10, 100, 7).verdict, Verdict::MissingData);
            QCOMPARE(compute(50, 10, 100, 0).verdict, Verdict::MissingData);
        }
        // Only the R L with C window refuses a negative aloud; one negative or
        // two, each window answers the same.
        const QList<double> negatives[] = {{-50, 10, 100, 7},
                                           {-50, -10, 100, 7},
                                           {50, 10, -100, -7},
                                           {-50, 10, 100, -7},
                                           {-50, -10, -100, 7}};
        for (const QList<double> &v : negatives) {
            QCOMPARE(rlcSeries(v[0], v[1], v[2], v[3]).verdict, Verdict::Silent);
            QCOMPARE(rlcParallel(v[0], v[1], v[2], v[3]).verdict, Verdict::Silent);
            QCOMPARE(rlSeriesWithR(v[0], v[1], v[2], v[3]).verdict, Verdict::Silent);
            // rlSeriesWithC answers every negative case with MissingData, which its window reports
            // aloud, as threeElementWindows expects for frmRLC.
            QCOMPARE(rlSeriesWithC(v[0], v[1], v[2], v[3]).verdict, Verdict::MissingData);
        }
        // Negative values that would make R1 squared + XL squared + R1 R2 zero
        // (the angle's divisor) stop before it: XL = 6.2831852 at 1 MHz and
        // 1 uH, R1 = 1, R2 = -(1 + XL^2), with the frequency negative.
        const double xl = 6.2831852;
        // With these values R2 = −(1 + 39.478) = −40.478, so R1² + XL² + R1 R2 = 1 + 39.478 −
        // 40.478 = 0.
        QCOMPARE(rlSeriesWithR(1, 1, -(1 + xl * xl), -1).verdict, Verdict::Silent);
    }

    void threeElementWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        // negativeRefused is true only for frmRLC: that window raises a message for negative
        // input, while the others stay silent.
        QTest::addColumn<bool>("negativeRefused");
        // The three R, L, C windows share this tab order; frmRLR has its own.
        const QStringList rlc = {"txtr", "txtl", "txtC", "txtf"};
        QTest::newRow("frmRLCserie") << "frmRLCserie" << rlc << QStringList{"lblimp", "lblfi"} << false;
        QTest::newRow("frmRLCparallelo")
            << "frmRLCparallelo" << rlc << QStringList{"lblimp", "lblfi", "lblreattanza"} << false;
        QTest::newRow("frmRLC") << "frmRLC" << rlc << QStringList{"lblimp", "lblfi", "lblreattanza", "lblq"}
                                << true;
        QTest::newRow("frmRLR") << "frmRLR" << QStringList{"txtr1", "txtl", "txtr2", "txtf"}
                                << QStringList{"lblimp", "lblfi", "lbll"} << false;
    }
    void threeElementWindows() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(bool, negativeRefused);
        AlertRecorder alerts;
        Form *w = openForm<Form>(window);
        QCOMPARE(w->focusWidget(), field(w, inputs[0]));
        for (const QString &name : inputs)
            type(w, name, "10");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        for (const QString &name : results)
            QVERIFY2(!labelText(w, name).isEmpty(), qPrintable(name));

        // One negative input clears every result label as soon as it is typed.
        type(w, inputs[0], "-10");
        for (const QString &name : results)
            QVERIFY2(labelText(w, name).isEmpty(), qPrintable(name + " not cleared"));
        // Focus goes to the button before each click so the focus check below can tell whether the
        // window moved it.
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        // frmRLC counts one message per refused computation; the other windows never add any.
        QCOMPARE(alerts.alerts.size(), size_t(negativeRefused ? 1 : 0));
        // A second negative makes the product positive, and changes nothing.
        type(w, inputs[1], "-10");
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(negativeRefused ? 2 : 0));
        // A refusing window sends the cursor to the first input, while a silent one leaves it on
        // the button; both operands are cast to QWidget * so the conditional has one type, the
        // type focusWidget() returns.
        QCOMPARE(w->focusWidget(), negativeRefused ? static_cast<QWidget *>(field(w, inputs[0]))
                                                   : static_cast<QWidget *>(button(w, "cmdcalcola")));
        for (const QString &name : results)
            QVERIFY2(labelText(w, name).isEmpty(), qPrintable(name + " computed from two negatives"));
        type(w, inputs[1], "10");
        // Emptying the first input is missing data for every window, with the message and the
        // cursor on the first input.
        type(w, inputs[0], "");
        button(w, "cmdcalcola")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, inputs[0]));
    }

    // lbll starts as the letter L; after computing it shows XL. Editing the inductance clears the
    // impedance but keeps the old XL text, editing R2 clears lbll too, and a reopened window shows
    // the letter again.
    void inductanceLeavesTheReactanceAtTheInductor() {
        Form *w = openForm<Form>("frmRLR");
        QCOMPARE(labelText(w, "lbll"), QString("L"));
        type(w, "txtr1", "10");
        type(w, "txtl", "1");
        type(w, "txtr2", "100");
        type(w, "txtf", "7");
        click(w, "cmdcalcola");
        // XL = 6.283 × 7 × 1 ≈ 43.98, shown through the mask as "44,".
        QCOMPARE(labelText(w, "lbll"), QString("XL = 44, Ohm"));
        type(w, "txtl", "2");
        QCOMPARE(labelText(w, "lblimp"), QString());
        QCOMPARE(labelText(w, "lbll"), QString("XL = 44, Ohm"));
        type(w, "txtr2", "50");
        QCOMPARE(labelText(w, "lbll"), QString());
        w = reopen("frmRLR");
        QCOMPARE(labelText(w, "lbll"), QString("L"));
    }

    // The same placement check as coilButtonsPlaceTheCoilDesignerAfterShowingIt, for frmRLC, which
    // has its own test.
    void rlcCoilButton() {
        Forms::open("frmbobine", Mode::Modeless);
        Form *coils = FormRegistry::instance().openInstance("frmbobine");
        coils->moveTwips(1500, 1500);
        Form *w = openForm<Form>("frmRLC");
        click(w, "cmdchiamabobine");
        QCOMPARE(where(w), placed(400, 300));
        QCOMPARE(where(coils), placed(4100, 2800));
    }

    // --- R, L and C with reactances rounded as shown ---

    void rlcCalculator_data() {
        // R, L, C and f in that order, typed into txtr, txtl, txtC and txtf.
        QTest::addColumn<QList<double>>("rlcf");
        // Rows may list fewer values; only the first five are compared as doubles, and a sixth is
        // the angle.
        QTest::addColumn<QList<double>>("values"); // XL, XC, X, series, parallel, angle
        // Stored as an int and cast back to VoltagePhase in rlcCalculator.
        QTest::addColumn<int>("phase");
        QTest::addColumn<QStringList>("shown"); // XL, XC, X, series, parallel, angle, verdict
        // The total reactance is taken from the reactances rounded to two decimals, 439.82 −
        // 227.41 = 212.41, and the rest follows from it: √(50² + 212.41²) ≈ 218.22, 50 × 212.41 /
        // 218.22 ≈ 48.67, and atan(212.41 / 50) ≈ 76.75 degrees.
        QTest::newRow("inductive") << QList<double>{50, 10, 100, 7}
                                   << QList<double>{439.82288, 227.414285714286,
                                                    212.41,    218.215508385632,
                                                    48.67,     76.75}
                                   << int(VoltagePhase::Leading)
                                   << QStringList{"439,82",
                                                  "227,41",
                                                  "212,4",
                                                  "218,22",
                                                  "48,67",
                                                  "76,75",
                                                  "TENSIONE IN ANTICIPO SULLA CORRENTE"};
        // The parallel impedance loses the minus sign of R x X.
        QTest::newRow("capacitive") << QList<double>{50, 1, 100, 10}
                                    << QList<double>{62.83184,         159.19, -96.36,
                                                     108.559889461992, 44.38,  -62.58}
                                    << int(VoltagePhase::Lagging)
                                    << QStringList{"62,83",
                                                   "159,19",
                                                   "-96,4",
                                                   "108,56",
                                                   "44,38",
                                                   "-62,58",
                                                   "TENSIONE IN RITARDO SULLA CORRENTE"};
        // Results above a thousand are shown with grouping dots; the total reactance keeps one
        // decimal, the other figures two.
        QTest::newRow("grouped") << QList<double>{1000, 100, 10, 14.2}
                                 << QList<double>{8922.12116015778, 1121.05635308623, 7801.06,
                                                  7864.89269625467, 991.88,           82.7}
                                 << int(VoltagePhase::Leading)
                                 << QStringList{"8.922,12",
                                                "1.121,06",
                                                "7.801,1",
                                                "7.864,89",
                                                "991,88",
                                                "82,7",
                                                "TENSIONE IN ANTICIPO SULLA CORRENTE"};
        // The frequency is held in single precision: 0.100000001490116.
        QTest::newRow("single-precision frequency")
            << QList<double>{1, 1000000, 1, 0.1} << QList<double>{628318.409362674}
            << int(VoltagePhase::Lagging) << QStringList{"628.318,41"};
        // Reactances that differ only beyond the shown decimals are resonance.
        QTest::newRow("resonance as shown")
            << QList<double>{50, 1, 253.366, 10} << QList<double>{62.83184, 62.8300561243419, 0, 50, 0, 0}
            << int(VoltagePhase::Resonance)
            << QStringList{"62,83", "62,83", "0,", "50,", "0", "0", "CONDIZIONE DI RISONANZA"};
    }
    // Checks rlcImpedance directly, then frmCircuitiRLC with the same inputs, comparing each shown
    // figure inside its caption template.
    void rlcCalculator() {
        QFETCH(QList<double>, rlcf);
        QFETCH(QList<double>, values);
        QFETCH(int, phase);
        QFETCH(QStringList, shown);
        const RlcImpedance r = rlcImpedance(rlcf[0], rlcf[1], rlcf[2], rlcf[3]);
        QCOMPARE(r.verdict, Verdict::Computed);
        QCOMPARE(r.phase, VoltagePhase(phase));
        const double got[] = {r.inductiveReactance, r.capacitiveReactance, r.reactance, r.series, r.parallel};
        // The i < 5 bound keeps the index inside got even when a row lists six values.
        for (int i = 0; i < values.size() && i < 5; ++i)
            QCOMPARE(got[i], values[i]);
        // degrees is compared as float, so the expected angle is narrowed to float before the
        // comparison.
        if (values.size() > 5) QCOMPARE(r.degrees, float(values[5]));
        // Values are typed through QString::number, so each must fit six significant digits to
        // reach the window unchanged.
        Form *w = computed("frmCircuitiRLC", {"txtr", "txtl", "txtC", "txtf"}, rlcf);
        // captions, labels and shown line up by index; a row may list fewer shown texts than
        // labels and then checks only the leading ones.
        const QStringList captions = {"REATTANZA INDUTTIVA = %1 OHM",
                                      "REATTANZA CAPACITIVA = %1 OHM",
                                      "REATTANZA TOTALE = %1 OHM",
                                      "IMPEDENZA TOT. SERIE = %1 OHM",
                                      "IMPEDENZA TOT. PARALLELO = %1 OHM",
                                      "LO SFASAMENTO E' DI : %1 gradi",
                                      "%1"};
        const QStringList labels = {
            "lblreattanzaInduttiva", "lblreattanzacapacitiva", "lblreattanzatotale", "lblImpedenzaserie",
            "lblimpedenzaparallelo", "lblsfasamento",          "lblanticipo"};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(labelText(w, labels[i]), captions[i].arg(shown[i]));
    }

    void rlcCalculatorRefusals() {
        QCOMPARE(rlcImpedance(0, 10, 100, 7).verdict, Verdict::MissingData);
        QCOMPARE(rlcImpedance(50, 10, 100, 0).verdict, Verdict::MissingData);
        // Negatives return Silent, whether one, two or three of them.
        QCOMPARE(rlcImpedance(-50, 10, 100, 7).verdict, Verdict::Silent);
        QCOMPARE(rlcImpedance(-50, -10, -100, 7).verdict, Verdict::Silent);
        // Two negatives stop as one does: no reactance of one coil shown negative.
        QCOMPARE(rlcImpedance(-50, -10, 100, 7).verdict, Verdict::Silent);
        QCOMPARE(rlcImpedance(-100, 1000, -75, 7.05).verdict, Verdict::Silent);
        QCOMPARE(rlcImpedance(50, 10, -100, -7).verdict, Verdict::Silent);
        // Beyond single precision.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, rlcImpedance(50, 10, 100, 1e39));
    }

    // frmCircuitiRLC is opened modally, so the checks are handed to soon() to run while
    // Forms::open waits; the callback must close the window with cmdesci, or the modal open would
    // not return.
    void rlcCalculatorWindow() {
        AlertRecorder alerts;
        Form *w = nullptr;
        soon([&] {
            w = FormRegistry::instance().openInstance("frmCircuitiRLC");
            QCOMPARE(w->focusWidget(), field(w, "txtr"));
            QCOMPARE(field(w, "txtC")->toolTip(), QString("campo obbligato"));
            type(w, "txtr", "50");
            type(w, "txtl", "10");
            type(w, "txtC", "100");
            type(w, "txtf", "7");
            click(w, "cmdcalcola");
            const QString series = labelText(w, "lblImpedenzaserie");
            // This text is kept and compared after each later step, which shows that nothing below
            // rewrites or clears the results.
            QCOMPARE(series, QString("IMPEDENZA TOT. SERIE = 218,22 OHM"));
            // Editing leaves the results; a negative product changes nothing.
            type(w, "txtr", "-50");
            QCOMPARE(labelText(w, "lblImpedenzaserie"), series);
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblImpedenzaserie"), series);
            type(w, "txtl", "-10");
            click(w, "cmdcalcola");
            QCOMPARE(labelText(w, "lblImpedenzaserie"), series);
            // The inductive reactance keeps its earlier figure rather than one computed from −10
            // uH.
            QCOMPARE(labelText(w, "lblreattanzaInduttiva"), QString("REATTANZA INDUTTIVA = 439,82 OHM"));
            QVERIFY(alerts.alerts.empty());
            type(w, "txtl", "10");
            type(w, "txtf", "");
            button(w, "cmdcalcola")->setFocus();
            click(w, "cmdcalcola");
            QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
            // Missing data returns the cursor to txtr, the first field, even though the empty
            // field was txtf.
            QCOMPARE(w->focusWidget(), field(w, "txtr"));
            QCOMPARE(labelText(w, "lblImpedenzaserie"), series);
            click(w, "cmdesci");
        });
        Forms::open("frmCircuitiRLC", Mode::Modal);
        // A non-null w shows that the callback ran; the registry check shows that cmdesci closed
        // the window.
        QVERIFY(w);
        QVERIFY(!FormRegistry::instance().openInstance("frmCircuitiRLC"));
    }

    // The worked examples and the longest results that plausible inputs give
    // (0.1 ohm to 1 Gohm, 1 nH to 100 H, down to 0.1 pF, 10 kHz to 3 GHz)
    // show whole, clear of the drawings, with no message.
    void plausibleExtremesShowWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Each window has its own tab order, so each row names its fields explicitly.
        const QStringList rc = {"txtr", "txtC", "txtf"}, rl = {"txtr", "txtl", "txtf"},
                          lc = {"txtC", "txtl", "txtf"}, ll = {"txtl1", "txtl2", "txtf"},
                          rlc = {"txtr", "txtl", "txtC", "txtf"}, rlr = {"txtr1", "txtl", "txtr2", "txtf"};
        QTest::newRow("frmRC example") << "frmRC" << rc << QStringList{"100", "100", "10"} << "lblfasep"
                                       << "ANGOLO DI FASE PARALLELO -32,2  GRADI";
        // Huge results keep their grouping dots and one decimal in this caption.
        QTest::newRow("frmRC 1 Gohm, 0.1 pF, 10 kHz")
            << "frmRC" << rc << QStringList{"1e9", "0.1", "0.01"} << "lblimpparallelo"
            << "IMPEDENZA PARALLELO 157.027.483,1 Ohm";
        QTest::newRow("frmRL example") << "frmRL" << rl << QStringList{"100", "1", "10"} << "lblimpserie"
                                       << "IMPEDENZA SERIE 118,1 Ohm";
        QTest::newRow("frmRL 1 Mohm, 100 H, 3 GHz")
            << "frmRL" << rl << QStringList{"1e6", "1e8", "3000"} << "lblimpserie"
            << "IMPEDENZA SERIE 1.884.900.000.000,3 Ohm";
        QTest::newRow("frmLC example") << "frmLC" << lc << QStringList{"100", "10", "7"} << "lblreattanza"
                                       << "Xc = 227,4   Xl = 439,8 Ohm";
        // An audio tank of 1 H and 1 uF resonates at 159 Hz: its first digits, not 0.
        QTest::newRow("frmLC 1 H, 1 uF")
            << "frmLC" << lc << QStringList{"1000000", "1000000", "0.001"} << "lblrisonanza"
            << "LA RISONANZA E' A MHz: 0,00016";
        QTest::newRow("frmLC 0.1 pF, 100 H, 10 kHz")
            << "frmLC" << lc << QStringList{"0.1", "1e8", "0.01"} << "lblreattanza"
            << "Xc = 159.154.976,0   Xl = 6.283.185,2 Ohm";
        QTest::newRow("frmLL example") << "frmLL" << ll << QStringList{"100", "100", "7"} << "lblimpserie"
                                       << "IMPEDENZA SERIE 8.792, Ohm";
        // This caption shows no grouping dots, unlike the series impedance of the same window.
        QTest::newRow("frmLL 100 H, 1 H, 3 GHz")
            << "frmLL" << ll << QStringList{"1e8", "1e6", "3000"} << "lblimpparallelo"
            << "IMPEDENZA PARALLELO 18653465346,5 Ohm";
        QTest::newRow("frmRLCserie example")
            << "frmRLCserie" << rlc << QStringList{"50", "10", "100", "7"} << "lblimp"
            << "L' IMPEDENZA E'  218,3 Ohm";
        QTest::newRow("frmRLCserie 100 H at 3 GHz")
            << "frmRLCserie" << rlc << QStringList{"0.1", "1e8", "0.1", "3000"} << "lblimp"
            << "L' IMPEDENZA E'  1.884.955.559.469,5 Ohm";
        QTest::newRow("frmRLCparallelo example")
            << "frmRLCparallelo" << rlc << QStringList{"1000", "10", "100", "7"} << "lblimp"
            << "L' IMPEDENZA E'  425,9 Ohm";
        // This caption shows the reactances as whole ohms with no grouping.
        QTest::newRow("frmRLCparallelo 100 H, 0.1 pF, 10 kHz")
            << "frmRLCparallelo" << rlc << QStringList{"0.1", "1e8", "0.1", "0.01"} << "lblreattanza"
            << "XL = 6283185 Ohm   -   XC = 159154976 Ohm";
        QTest::newRow("frmRLC example") << "frmRLC" << rlc << QStringList{"5", "10", "100", "5"} << "lblq"
                                        << "IL Q DEL CIRCUITO E'  62,8";
        // A Q is a positive figure like any other: 0.628 ohm on 100 ohm is 0,0063, not 0,0.
        QTest::newRow("frmRLC Q of a lossy branch")
            << "frmRLC" << rlc << QStringList{"100", "0.1", "100", "1"} << "lblq"
            << "IL Q DEL CIRCUITO E'  0,0063";
        QTest::newRow("frmRLC a fraction of an ohm")
            << "frmRLC" << rlc << QStringList{"1", "0.01", "100", "1"} << "lblreattanza"
            << "XC = 1.591,5 Ohm   -   XL = 0,063 Ohm";
        // At this frequency XL and XC cancel, so the impedance is the 0.02 ohm resistor alone,
        // shown with two significant digits as 0,020.
        QTest::newRow("frmRLCserie a few milliohm at resonance")
            << "frmRLCserie" << rlc << QStringList{"0.02", "10", "100", "5.0329212"} << "lblimp"
            << "L' IMPEDENZA E'  0,020 Ohm";
        QTest::newRow("frmRLC 100 H, 0.1 pF, 10 kHz")
            << "frmRLC" << rlc << QStringList{"0.1", "1e8", "0.1", "0.01"} << "lblreattanza"
            << "XC = 159.154.976,2 Ohm   -   XL = 6.283.185,2 Ohm";
        QTest::newRow("frmRLR example") << "frmRLR" << rlr << QStringList{"10", "1", "100", "7"} << "lbll"
                                        << "XL = 44, Ohm";
        QTest::newRow("frmRLR 100 H at 3 GHz")
            << "frmRLR" << rlr << QStringList{"0.1", "1e8", "0.1", "3000"} << "lbll"
            << "XL = 1.884.955.560.000, Ohm";
        QTest::newRow("frmCircuitiRLC 100 H at 3 GHz")
            << "frmCircuitiRLC" << rlc << QStringList{"0.1", "1e8", "0.1", "3000"} << "lblImpedenzaserie"
            << "IMPEDENZA TOT. SERIE = 1.884.955.199.469,37 OHM";
        QTest::newRow("frmCircuitiRLC 1 Gohm, 0.1 pF, 10 kHz")
            << "frmCircuitiRLC" << rlc << QStringList{"1e9", "0.1", "0.1", "0.01"} << "lblimpedenzaparallelo"
            << "IMPEDENZA TOT. PARALLELO = 157210494,49 OHM";
    }
    // Each row's window, fields, values, label and expected text come from
    // plausibleExtremesShowWhole_data.
    void plausibleExtremesShowWhole() { checkShownLine(); }

    // Figures whose first digit falls on their last decimal, or below it,
    // keep two digits, a second 0 too: angles of a few hundredths or
    // thousandths of a degree, an impedance of half an ohm.
    void smallFiguresKeepTwoDigits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        const QStringList rc = {"txtr", "txtC", "txtf"}, rl = {"txtr", "txtl", "txtf"},
                          rlc = {"txtr", "txtl", "txtC", "txtf"}, rlr = {"txtr1", "txtl", "txtr2", "txtf"};
        // XC = 1000000 / (6.283 × 30 × 10000) ≈ 0.53 ohm against 50 ohm gives atan(0.0106) ≈ 0.61
        // degrees.
        QTest::newRow("frmRC series angle of 0.6 degrees")
            << "frmRC" << rc << QStringList{"50", "10000", "30"} << "lblfases"
            << "ANGOLO DI FASE SERIE  -0,61  GRADI";
        QTest::newRow("frmRC series angle of a thousandth of a degree")
            << "frmRC" << rc << QStringList{"1000", "100000", "100"} << "lblfases"
            << "ANGOLO DI FASE SERIE  -0,00091  GRADI";
        QTest::newRow("frmRC parallel angle of a few thousandths")
            << "frmRC" << rc << QStringList{"1", "100", "0.1"} << "lblfasep"
            << "ANGOLO DI FASE PARALLELO -0,0036  GRADI";
        // XL ≈ 0.063 ohm adds little to 0.5 ohm: √(0.25 + 0.004) ≈ 0.504, shown as 0,50 with its
        // second zero kept.
        QTest::newRow("frmRL series impedance of half an ohm")
            << "frmRL" << rl << QStringList{"0.5", "1", "0.01"} << "lblimpserie"
            << "IMPEDENZA SERIE 0,50 Ohm";
        QTest::newRow("frmRLCserie just above resonance")
            << "frmRLCserie" << rlc << QStringList{"50", "10", "100", "5.033"} << "lblfi"
            << "ANGOLO DI FASE   0,011  GRADI";
        QTest::newRow("frmRLCparallelo a tenth of an ohm across")
            << "frmRLCparallelo" << rlc << QStringList{"0.1", "10", "100", "7"} << "lblfi"
            << "L' ANGOLO DI FASE E'   -0,012  GRADI";
        QTest::newRow("frmRLC just above resonance")
            << "frmRLC" << rlc << QStringList{"5", "10", "100", "5.0323"} << "lblfi"
            << "ANGOLO DI FASE   -0,011  GRADI";
        // XL ≈ 0.0628 ohm: atan(0.0628 / 50) − atan(0.0628 / 100) ≈ 0.072 − 0.036 = 0.036 degrees.
        QTest::newRow("frmRLR a small coil")
            << "frmRLR" << rlr << QStringList{"50", "0.01", "50", "1"} << "lblfi"
            << "ANGOLO DI FASE   0,036  GRADI";
        // From the reactances as shown, 99,9 and 100,12: -0.0126 degrees.
        QTest::newRow("frmCircuitiRLC near resonance")
            << "frmCircuitiRLC" << rlc << QStringList{"1000", "1", "100", "15.9"} << "lblsfasamento"
            << "LO SFASAMENTO E' DI : -0,013 gradi";
    }
    // Same helper, fed by smallFiguresKeepTwoDigits_data.
    void smallFiguresKeepTwoDigits() { checkShownLine(); }
};

// The Q_OBJECT class is declared in this source file, so the moc output included after this line
// supplies its meta-object, through which QtTest finds the private slots.
TEST_MAIN(TestImpedance)
#include "tst_impedance.moc"
