// LC circuits with loss resistance, parallel and series: arithmetic, the lead
// or lag line, the result lines and drawing labels, and the refusals.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "filters/calc/lossylc.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>
#include <deque>

Q_DECLARE_METATYPE(LossyLcInputs)

namespace {
void computeLossy(QWidget *w, const QStringList &inputs) {
    const char *fields[] = {"txtf", "txtl", "txtc", "txtr", "txtw"};
    for (int i = 0; i < 5; ++i)
        type(w, fields[i], inputs.value(i));
    click(w, "cmdcalcola");
}
const QStringList example = {"7", "10", "100", "0.2", "100"};
const char *resultNames[] = {"lblxc",       "lblxl",       "lblimpedenza", "lblanticipo", "lblrisonanza",
                             "lbltensione", "lblcorrente", "lblvc",        "lblvl"};
const QString leads = "LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : ";
const QString lags = "LA CORRENTE E' IN RITARDO SULLA TENSIONE DI GRADI : ";
const QString parallelResonance = "LA RISONANZA E' A MHz : 5,03292 -  PER VERIFICARE IL "
                                  "COMPORTAMENTO DEL CIRCUITO IN CONDIZIONI DI "
                                  "RISONANZA INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA";
// The result lines of the example, in the order of resultNames.
const QStringList parallelExample = {
    "REATTANZA CAP.VA : 227,36",
    "REATTANZA IND.VA : 439,82",
    "L'IMPEDENZA TOTALE E' DI 470,68 Ohm ",
    leads + "-89,97",
    parallelResonance,
    "CORRENTE SULLA BOBINA : 0,493 Amp, IN OPPOSIZIONE AI 0,954 Amp SUL CONDENSATORE",
    "LA TENSIONE E' 216,952 Volt,   LA CORRENTE REATTIVA E' DI 0,461 Ampere",
    "0,954 A.",
    "0,493 A."};
const QStringList seriesExample = {
    "REATTANZA CAP.VA.: 227,36",
    "REATTANZA IND.VA.: 439,83",
    "L'IMPEDENZA TOTALE E' DI 212,47 Ohm ",
    lags + "89,95",
    "LA RISONANZA E' A Mhz 5,03292  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER VERIFICARE IL "
    "COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA",
    "TENSIONE SULLA BOBINA : 301,7 Volt, IN OPPOSIZIONE AI 156 Volt SUL CONDENSATORE",
    "A 7 Mhz LA TENSIONE TOT. E' 145,764 Volt,    LA CORRENTE E'  0,686 Ampere",
    "156 V.",
    "301,7 V."};
// The example's lines as a refusal row lists them: "label=text|label=text...".
QByteArray asLabels(const QStringList &lines) {
    QStringList pairs;
    for (int i = 0; i < lines.size(); ++i)
        pairs << QString::fromLatin1(resultNames[i]) + "=" + lines[i];
    return pairs.join('|').toUtf8();
}
// The example computed first, then the steps of a refusal.
const char *afterExample(const char *steps) {
    static std::deque<QByteArray> rows;
    return rows.emplace_back(QByteArray("txtf=7;txtl=10;txtc=100;txtr=0.2;txtw=100;cmdcalcola;") + steps)
        .constData();
}

} // namespace

class TestLossyLc : public WindowTestCase {
    Q_OBJECT

  private slots:
    void arithmetic() {
        const LossyLcInputs in{7, 10, 100, 0.2, 100};
        const LossyLc p = parallelLossyLc(in);
        QCOMPARE(p.xl, 439.822964);
        QCOMPARE(p.xc, 227.36425171857144);
        QVERIFY(qAbs(p.impedance - 470.68) < 0.005);
        QVERIFY(qAbs(p.degrees + 89.97) < 0.005);
        QCOMPARE(formatReadingPlain(p.coil, 3), QString("0,493"));
        QCOMPARE(p.volts, 216.9515190267945);
        QCOMPARE(p.amps, 0.4609324721420805);

        const LossyLc s = seriesLossyLc(in);
        QCOMPARE(s.xl, 439.829964);
        QCOMPARE(s.impedance, 212.47); // rounded at once, and used so
        QCOMPARE(s.volts, 145.76350709282485);
        QCOMPARE(formatReadingPlain(s.capacitor, 1), QString("156"));
        QCOMPARE(s.resonance, p.resonance);
        QCOMPARE(s.resonance, 5.0329222575137695);
    }

    // Any of f, L, C, R 0 is missing, and so is a negative power; a negative
    // f, L, C or R stops silently, however many are negative.
    void refusals_data() {
        QTest::addColumn<LossyLcInputs>("in");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("no loss") << LossyLcInputs{7, 10, 100, 0, 100} << Verdict::MissingData;
        QTest::newRow("no frequency") << LossyLcInputs{0, 10, 100, 0.2, 0} << Verdict::MissingData;
        QTest::newRow("negative and 0") << LossyLcInputs{-7, 10, 0, 0.2, 0} << Verdict::MissingData;
        QTest::newRow("negative power") << LossyLcInputs{7, 10, 100, 0.2, -1} << Verdict::MissingData;
        QTest::newRow("negative L") << LossyLcInputs{7, -10, 100, 0.2, 0} << Verdict::Silent;
        QTest::newRow("negative L and R") << LossyLcInputs{7, -10, 100, -0.2, 0} << Verdict::Silent;
        QTest::newRow("negative f and R") << LossyLcInputs{-7, 10, 100, -0.2, 100} << Verdict::Silent;
        QTest::newRow("negative L and C") << LossyLcInputs{7, -10, -100, 0.2, 100} << Verdict::Silent;
        QTest::newRow("all negative") << LossyLcInputs{-7, -10, -100, -0.2, -100} << Verdict::Silent;
    }
    void refusals() {
        QFETCH(LossyLcInputs, in);
        QFETCH(Verdict, verdict);
        QCOMPARE(parallelLossyLc(in).verdict, verdict);
        QCOMPARE(seriesLossyLc(in).verdict, verdict);
    }

    void faults() {
        // The power may be 0: no voltage, no current.
        QCOMPARE(parallelLossyLc({7, 10, 100, 0.2, 0}).volts, 0.0);
        // A series circuit at its own resonance (XL = XC with its 2 pi) and a
        // loss of a milliohm: the impedance goes on as its first two digits,
        // not as 0; one below any the window can show is a fault.
        const double f0 = std::sqrt(159154.976203 / (1000 * 6.2832852));
        const LossyLc s = seriesLossyLc({f0, 10, 100, 0.001, 1});
        QVERIFY(qAbs(s.impedance - 0.001) < 1e-12);
        QCOMPARE(s.volts, std::sqrt(s.impedance));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, seriesLossyLc({f0, 10, 100, 1e-12, 0}));
    }

    // The verb follows the sign of the angle shown beside it: a capacitive
    // (negative) angle leads, whichever reactance is the larger.
    void leadOrLag_data() {
        QTest::addColumn<double>("xl");
        QTest::addColumn<double>("xc");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<CurrentPhase>("phase");
        QTest::newRow("parallel above resonance") << 439.8 << 227.4 << -89.97 << CurrentPhase::Leads;
        QTest::newRow("parallel below resonance") << 227.4 << 439.8 << 89.9 << CurrentPhase::Lags;
        // A lossy coil: XC above XL, and still capacitive.
        QTest::newRow("lossy parallel, XC above XL") << 91.1 << 109.8 << -8.3 << CurrentPhase::Leads;
        QTest::newRow("series below resonance") << 1.0 << 2.0 << -45.0 << CurrentPhase::Leads;
        QTest::newRow("series above resonance") << 2.0 << 1.0 << 45.0 << CurrentPhase::Lags;
        QTest::newRow("equal reactances") << 1.5 << 1.5 << -10.0 << CurrentPhase::Opposed;
    }
    void leadOrLag() {
        QFETCH(double, xl);
        QFETCH(double, xc);
        QFETCH(double, degrees);
        QFETCH(CurrentPhase, phase);
        QCOMPARE(currentPhase(xl, xc, degrees), phase);
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("parallel") << "frmimpcapparallelo" << example << parallelExample;
        QTest::newRow("parallel without power")
            << "frmimpcapparallelo" << QStringList{"7", "10", "100", "0.2", ""}
            << QStringList{"REATTANZA CAP.VA : 227,36",
                           "REATTANZA IND.VA : 439,82",
                           "L'IMPEDENZA TOTALE E' DI 470,68 Ohm ",
                           leads + "-89,97",
                           parallelResonance,
                           "NON E'  STATA APPLICATA NESSUNA POTENZA",
                           "",
                           "0, A.",
                           "0 A."};
        QTest::newRow("series") << "frmimpcapserie" << example << seriesExample;
        QTest::newRow("series below resonance")
            << "frmimpcapserie" << QStringList{"4.5", "10", "100", "10", "0"}
            << QStringList{"REATTANZA CAP.VA.: 353,68",
                           "REATTANZA IND.VA.: 282,75",
                           "L'IMPEDENZA TOTALE E' DI 71,63 Ohm ",
                           leads + "-81,98",
                           "LA RISONANZA E' A Mhz 5,03292  - INTRODURRE QUESTO DATO NEL CAMPO FREQUENZA PER "
                           "VERIFICARE IL COMPORTAMENTO DEL CIRCUITO  IN CONDIZIONE DI RISONANZA",
                           "TENSIONE SULLA BOBINA : 0,0 Volt, IN OPPOSIZIONE AI 0 Volt SUL CONDENSATORE",
                           "A 4,5 Mhz LA TENSIONE TOT. E' 0,000 Volt,    LA CORRENTE E'  0,000 Ampere",
                           "0 V.",
                           "0,0 V."};
    }
    void windows() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, lines);
        AlertRecorder alerts;
        Forms::open(window, Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance(window);
        QCOMPARE(labelText(w, "lblvl"), QString("induttanza"));
        QCOMPARE(labelText(w, "lblvc"), QString("condensatore"));
        QCOMPARE(field(w, "txtr")->text(), QString("0.2"));
        computeLossy(w, inputs);
        QVERIFY(alerts.alerts.empty());
        for (int i = 0; i < 9; ++i)
            QCOMPARE(labelText(w, resultNames[i]), lines[i]);
        // No edit handlers: the results stay while typing.
        type(w, "txtf", "8");
        QCOMPARE(labelText(w, "lblimpedenza"), lines[2]);
    }

    // A refusal after the example keeps every result line; missing data puts
    // the cursor in the frequency, a negative value stops without a word.
    void windowsRefuse_data() {
        static const QByteArray parallel = asLabels(parallelExample), series = asLabels(seriesExample);
        const char *p = parallel.constData(), *s = series.constData();
        const char *const missing = "MANCANO DATI", *const error = "MESSAGGIO DI ERRORE";
        refusalRows({
            {"frmimpcapparallelo", afterExample("txtf=7;txtl=10;txtc=100;txtr=;txtw=100;cmdcalcola"), missing,
             error, "txtf", p},
            {"frmimpcapparallelo", afterExample("txtf=MHz;txtl=10;txtc=100;txtr=0.2;txtw=;cmdcalcola"),
             missing, error, "txtf", p},
            {"frmimpcapparallelo", afterExample("txtf=7;txtl=-10;txtc=100;txtr=0.2;txtw=;cmdcalcola"), "", "",
             "", p},
            {"frmimpcapparallelo", afterExample("txtf=-7;txtl=10;txtc=100;txtr=-0.2;txtw=100;cmdcalcola"), "",
             "", "", p},
            {"frmimpcapparallelo", afterExample("txtf=-7;txtl=-10;txtc=-100;txtr=-0.2;txtw=100;cmdcalcola"),
             "", "", "", p},
            {"frmimpcapparallelo", afterExample("txtf=7;txtl=10;txtc=100;txtr=0.2;txtw=-100;cmdcalcola"),
             missing, error, "txtf", p},
            {"frmimpcapserie", afterExample("txtf=7;txtl=10;txtc=100;txtr=;txtw=100;cmdcalcola"), missing,
             error, "txtf", s},
            {"frmimpcapserie", afterExample("txtf=MHz;txtl=10;txtc=100;txtr=0.2;txtw=;cmdcalcola"), missing,
             error, "txtf", s},
            {"frmimpcapserie", afterExample("txtf=7;txtl=-10;txtc=100;txtr=0.2;txtw=;cmdcalcola"), "", "", "",
             s},
            {"frmimpcapserie", afterExample("txtf=-7;txtl=10;txtc=100;txtr=-0.2;txtw=100;cmdcalcola"), "", "",
             "", s},
            {"frmimpcapserie", afterExample("txtf=-7;txtl=-10;txtc=-100;txtr=-0.2;txtw=100;cmdcalcola"), "",
             "", "", s},
            {"frmimpcapserie", afterExample("txtf=7;txtl=10;txtc=100;txtr=0.2;txtw=-100;cmdcalcola"), missing,
             error, "txtf", s},
        });
    }
    void windowsRefuse() { checkRefusal(); }

    // Currents and voltages at the ends of the ranges a user types stand whole
    // beside their parts.
    void longDrawingValues_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("coil");
        QTest::addColumn<QString>("capacitor");
        QTest::newRow("parallel, a tiny coil at 10 kHz")
            << "frmimpcapparallelo" << QStringList{"0.01", "0.001", "0.1", "1000", "10000"}
            << "50329212,963 A."
            << "0,000020 A.";
        // The largest capacitor whose impedance at 3000 MHz the window still
        // shows, some hundredths of a microohm: the coil beside it carries a
        // dozen nanoamperes.
        QTest::newRow("parallel, 1000 uF at 3000 MHz")
            << "frmimpcapparallelo" << QStringList{"3000", "100", "1000000000", "0.2", "10000"}
            << "0,000000012 A."
            << "434160,708 A.";
        QTest::newRow("series, 100 H on 0.1 pF at resonance")
            << "frmimpcapserie" << QStringList{"0.0503292", "100000000", "0.1", "0.2", "10000"}
            << "144.195.703,6 V."
            << "144193510,6 V.";
        QTest::newRow("series, 100 H at 3000 MHz")
            << "frmimpcapserie" << QStringList{"3000", "100000000", "0.1", "0.2", "10000"}
            << "137.294.776,3 V."
            << "0,039 V.";
        QTest::newRow("series, 0.1 pF at 10 kHz")
            << "frmimpcapserie" << QStringList{"0.01", "0.001", "0.1", "0.2", "10000"} << "0,00000050 V."
            << "1261566,4 V.";
    }
    void longDrawingValues() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, coil);
        QFETCH(QString, capacitor);
        AlertRecorder alerts;
        Forms::open(window, Mode::Modeless);
        Form *w = FormRegistry::instance().openInstance(window);
        computeLossy(w, inputs);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblvl"), coil);
        QCOMPARE(labelText(w, "lblvc"), capacitor);
    }

    // Currents, voltages and impedances below the window's last decimal: their
    // first two digits, no message, not rounded up. The frequency typed is
    // echoed in decimals, and the verb agrees with the angle shown.
    void smallValuesShowTheirDigits_data() {
        const char *rows[][4] = {
            {"series at 10 Hz", "frmimpcapserie", "txtf=0.00001;txtl=10;txtc=100;txtr=0.2;txtw=1;cmdcalcola",
             "lblcorrente=A 0,00001 Mhz LA TENSIONE TOT. E' 12.615,664 Volt,    LA CORRENTE E'  0,000079 "
             "Ampere"},
            {"parallel, a lossy coil at 145 MHz", "frmimpcapparallelo",
             "txtf=145;txtl=0.1;txtc=10;txtr=50;txtw=;cmdcalcola",
             "lblanticipo=LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : -8,3"},
            {"parallel, a lossy coil at 3.5 MHz", "frmimpcapparallelo",
             "txtf=3.5;txtl=10;txtc=100;txtr=1000;txtw=;cmdcalcola",
             "lblanticipo=LA CORRENTE E' IN ANTICIPO SULLA TENSIONE DI GRADI : -64,38"},
            {"series at resonance, 4 milliohm", "frmimpcapserie",
             "txtf=5.0328817267;txtl=10;txtc=100;txtr=0.004;txtw=1;cmdcalcola",
             "lblimpedenza=L'IMPEDENZA TOTALE E' DI 0,0040 Ohm "},
            {"series, 10 mW at 100 MHz", "frmimpcapserie",
             "txtf=100;txtl=0.1;txtc=1000;txtr=1000;txtw=0.01;cmdcalcola", "lblvc=0,0050 V."},
            {"parallel at 100 microwatt", "frmimpcapparallelo",
             "txtf=7;txtl=10;txtc=100;txtr=0.2;txtw=0.0001;cmdcalcola", "lblvl=0,00049 A."},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }

    // A farad at 3000 MHz: an impedance of some hundredths of a nanohm, below
    // any a circuit can be built to. The impossible-calculation message,
    // never an impedance of 0.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmimpcapparallelo", "txtf=3000;txtl=100;txtc=1000000000000;txtr=0.2;txtw=10000;cmdcalcola",
             ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }
};

TEST_MAIN(TestLossyLc)
#include "tst_lossylc.moc"
