// The LC L-network matching window: both networks for a step-up or a
// step-down match, the pictures, the explanation that edits bring back, and
// the refusals.
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "filters/calc/lcmatching.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
void computeMatch(QWidget *w, const QString &f, const QString &zin, const QString &zout) {
    type(w, "txtfrequenza", f);
    type(w, "txtinput", zin);
    type(w, "txtoutput", zout);
    click(w, "cmdcalcola");
}
QStringList impedanceCaptions(QWidget *w) {
    return {labelText(w, "lblzin"), labelText(w, "lblzout"), labelText(w, "lblzin1"),
            labelText(w, "lblzout1")};
}
} // namespace

class TestLcMatching : public WindowTestCase {
    Q_OBJECT

  private slots:
    void networks() {
        const LNetworks up = lNetworks(7, 50, 200);
        QCOMPARE(up.verdict, Verdict::Computed);
        QVERIFY(up.stepUp);
        // With the window's own constants: X = sqrt(150 x 50) = 86.6025 ohm.
        QCOMPARE(up.c1, 262.5294152615113);
        QCOMPARE(up.l1, 2.6267073211538934);
        QCOMPARE(up.c2, 196.90324734187473);
        QCOMPARE(up.l2, 1.9700305f);
        // Swapping the impedances gives the same elements, stepping down.
        const LNetworks down = lNetworks(7, 200, 50);
        QVERIFY(!down.stepUp);
        QCOMPARE(down.c1, up.c1);
        QCOMPARE(down.l1, up.l1);
        QCOMPARE(down.c2, up.c2);
        QCOMPARE(down.l2, up.l2);
    }

    void refusedValues_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("no frequency") << 0.0 << 50.0 << 200.0 << Verdict::MissingData;
        QTest::newRow("no output") << 7.0 << 50.0 << 0.0 << Verdict::MissingData;
        QTest::newRow("negative and 0") << -7.0 << 50.0 << 0.0 << Verdict::MissingData;
        QTest::newRow("negative frequency") << -7.0 << 50.0 << 200.0 << Verdict::Silent;
        // Two or three negatives stop as one does.
        QTest::newRow("negative f and input") << -7.0 << -50.0 << 200.0 << Verdict::Silent;
        QTest::newRow("negative impedances") << 7.0 << -50.0 << -200.0 << Verdict::Silent;
        QTest::newRow("equal negative impedances") << 7.0 << -50.0 << -50.0 << Verdict::Silent;
        QTest::newRow("equal impedances") << 7.0 << 50.0 << 50.0 << Verdict::NothingToDo;
    }
    void refusedValues() {
        QFETCH(double, f);
        QFETCH(double, zin);
        QFETCH(double, zout);
        QFETCH(Verdict, verdict);
        QCOMPARE(lNetworks(f, zin, zout).verdict, verdict);
    }

    void results_data() {
        QTest::addColumn<QString>("zin");
        QTest::addColumn<QString>("zout");
        QTest::addColumn<bool>("stepUp");
        QTest::addColumn<QString>("description");
        QTest::newRow("step up") << "50"
                                 << "200" << true
                                 << "  PASSA ALTO IN SALITA" + QString(29, ' ') + "PASSA BASSO IN SALITA";
        QTest::newRow("step down") << "200"
                                   << "50" << false
                                   << "  PASSA ALTO IN DISCESA" + QString(27, ' ') + "PASSA BASSO IN DISCESA";
    }
    void results() {
        QFETCH(QString, zin);
        QFETCH(QString, zout);
        QFETCH(bool, stepUp);
        QFETCH(QString, description);
        const QString micro = QString(MicroSign);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmadattatoriLC");
        computeMatch(w, "7", zin, zout);
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!shown(w, "Label1"));
        QVERIFY(shown(w, "Frame1"));
        QCOMPARE(labelText(w, "lbldescrizione"), description);
        QCOMPARE(labelText(w, "lblc1"), QString("LA CAPACITA' E' 262,5 pF"));
        QCOMPARE(labelText(w, "lbll1"), "L'INDUTTANZA E' 2,63" + micro + "H");
        QCOMPARE(labelText(w, "lblc2"), QString("LA CAPACITA' E' 196,9 pF"));
        QCOMPARE(labelText(w, "lbll2"), "L'INDUTTANZA E' 1,97" + micro + "H");
        QCOMPARE(impedanceCaptions(w), QStringList({zin, zout, zin, zout}));
        QCOMPARE(shown(w, "Image1"), stepUp);
        QCOMPARE(shown(w, "Image2"), stepUp);
        QCOMPARE(shown(w, "Image3"), !stepUp);
        QCOMPARE(shown(w, "Image4"), !stepUp);
    }

    void editsBringBackTheExplanation() {
        auto *w = openForm<Form>("frmadattatoriLC");
        QCOMPARE(w->windowTitle(), QString("ADATTATORI AD INDUTTANZA - CAPACITA'      RETI A \" L \""));
        QVERIFY(shown(w, "Label1"));
        QVERIFY(!shown(w, "Frame1"));
        QCOMPARE(impedanceCaptions(w), QStringList({"Zin", "Zout", "Zin", "Zout"}));
        QVERIFY(shown(w, "Image1") && shown(w, "Image2") && !shown(w, "Image3") && !shown(w, "Image4"));
        for (const char *edited : {"txtfrequenza", "txtinput", "txtoutput"}) {
            computeMatch(w, "7", "200", "50.5");
            type(w, edited, field(w, edited)->text() + "1");
            QVERIFY(shown(w, "Label1"));
            QVERIFY(!shown(w, "Frame1"));
            QCOMPARE(impedanceCaptions(w), QStringList({"zin", "zout", "zin", "zout"}));
            // The pictures keep the last pair.
            QVERIFY(shown(w, "Image3") && shown(w, "Image4") && !shown(w, "Image1"));
        }
    }

    void refusals() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmadattatoriLC");
        computeMatch(w, "7", "50", "200");
        // Missing data: the explanation goes, the frame (hidden by the edit) stays hidden.
        button(w, "cmdesci")->setFocus();
        computeMatch(w, "", "50", "200");
        QCOMPARE(alerts.last().text, QString("MANCANO UNO O PIU' DATI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtfrequenza"));
        QVERIFY(!shown(w, "Label1"));
        QCOMPARE(impedanceCaptions(w), QStringList({"zin", "zout", "zin", "zout"}));

        // A negative product: only the explanation goes.
        alerts.clear();
        computeMatch(w, "7", "-50", "200");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!shown(w, "Label1"));
        QVERIFY(!shown(w, "Frame1"));

        // Equal impedances after a computation: the results go.
        computeMatch(w, "7", "50", "200");
        type(w, "txtoutput", "50");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("NON OCCORRE ADATTAMENTO"));
        QCOMPARE(alerts.last().title, QString("AVVISO"));
        QCOMPARE(w->focusWidget(), field(w, "txtinput"));
        QVERIFY(!shown(w, "Frame1"));
        QVERIFY(!shown(w, "Label1"));
        QCOMPARE(impedanceCaptions(w), QStringList({"50", "50", "50", "50"}));

        // Two negatives stop as one does: nothing shown, the captions left as they were.
        alerts.clear();
        computeMatch(w, "7", "-50", "-200");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(!shown(w, "Frame1"));
        QCOMPARE(impedanceCaptions(w), QStringList({"zin", "zout", "zin", "zout"}));
        QVERIFY(shown(w, "Image1") && !shown(w, "Image3"));
    }

    // Close impedances at a low frequency give the longest values a user can
    // meet; each stands whole, its value on a second line where needed.
    void longValues_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<QString>("zout");
        QTest::addColumn<QStringList>("values");
        const QString micro = QString(MicroSign) + "H";
        // Close impedances make the longest coil; the closest whose shunt
        // capacitor still shows a value.
        QTest::newRow("a megohm at 10 kHz")
            << "0.01"
            << "1000000"
            << "1000012"
            << QStringList{"LA CAPACITA' E' 4.594,3 pF", "L'INDUTTANZA E' 4.596.792.972,87" + micro,
                           "LA CAPACITA' E' 0,0551 pF", "L'INDUTTANZA E' 55.160,86" + micro};
        QTest::newRow("one ohm at 10 kHz")
            << "0.01"
            << "1"
            << "1.0001"
            << QStringList{"LA CAPACITA' E' 1.591.500.000,0 pF", "L'INDUTTANZA E' 1.592,52" + micro,
                           "LA CAPACITA' E' 159.139,1 pF", "L'INDUTTANZA E' 0,159" + micro};
    }
    void longValues() {
        QFETCH(QString, f);
        QFETCH(QString, zin);
        QFETCH(QString, zout);
        QFETCH(QStringList, values);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmadattatoriLC");
        computeMatch(w, f, zin, zout);
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(QStringList({labelText(w, "lblc1"), labelText(w, "lbll1"), labelText(w, "lblc2"),
                              labelText(w, "lbll2")}),
                 values);
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmadattatoriLC", "txtfrequenza=10000000000;txtinput=50;txtoutput=200;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // 50 to 200 ohm at 2400 MHz: coils of a few nanohenry show their first
    // two digits, not 0,01 rounded up.
    void smallValuesShowTheirDigits_data() {
        static const char *rows[][3] = {
            {"frmadattatoriLC", "txtfrequenza=2400;txtinput=50;txtoutput=200;cmdcalcola",
             "lbll2=L'INDUTTANZA E' 0,00575µH"},
        };
        extremeRows(rows);
    }
    void smallValuesShowTheirDigits() { checkExtremeRow(); }
};

TEST_MAIN(TestLcMatching)
#include "tst_lcmatching.moc"
