// The concentric-tube transformer and the balun pages.
#include "extremerows.h"
#include "lines/calc/tubetransformer.h"
#include "lines/tubetransformer.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

namespace {
using screen::dotted;
using screen::inked;
} // namespace

class TestTubesBaluns : public WindowTestCase {
    Q_OBJECT

  private slots:
    void tubeArithmetic() {
        QVERIFY(std::abs(tubeRequiredOhms(100) - 70.7107) < 1e-4);
        QVERIFY(std::abs(tubeObtainedOhms(20, 6) - 72.157) < 1e-3);
        QCOMPARE(tubeLengthCm(144), 52.0);
        QCOMPARE(tubeLengthCm(432), 17.3);
    }

    void tubeWindow() {
        AlertRecorder alerts;
        auto &state = FormRegistry::instance().state<frmtrasformatubi>("frmtrasformatubi");
        state = {};
        auto *w = openForm<Form>("frmtrasformatubi");
        QCOMPARE(w->focusWidget(), field(w, "txtzant"));

        // Before any first step the second always refuses.
        type(w, "txtd1", "20");
        type(w, "txtd2", "6");
        click(w, "cmdcalcola1");
        QCOMPARE(alerts.last().text, Messages::missingData);
        QCOMPARE(w->focusWidget(), field(w, "txtzant"));

        type(w, "txtzant", "100");
        type(w, "txtfrequenza", "144");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblimprichiesta"),
                 QString(" L'IMPEDENZA RICHIESTA DAL TRASFORMATORE E' 70,7 OHM"));
        // The second step goes on with the frequency of the first, not the field's.
        type(w, "txtfrequenza", "432");
        alerts.clear();
        click(w, "cmdcalcola1");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lblimpottenuta"), QString("L'IMPEDENZA OTTENUTA E' 72,2 OHM"));
        QCOMPARE(labelText(w, "lbllunghezza"), QString("IL TRASFORMATORE E' LUNGO cm. 52,0"));
        QCOMPARE(labelText(w, "lbllung"), QString("52,0 cm"));
        QCOMPARE(labelText(w, "lbld1"), QString("20 mm"));
        QCOMPARE(labelText(w, "lbld2"), QString("6 mm"));

        type(w, "txtd1", "6");
        click(w, "cmdcalcola1");
        QCOMPARE(alerts.last().text, QString("DIAMETRI NON CORRETTI"));
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(w->focusWidget(), field(w, "txtd1"));
        QCOMPARE(labelText(w, "lbld1"), QString("20 mm"));

        // The first step's values survive a reopening.
        w = reopen("frmtrasformatubi");
        type(w, "txtd1", "20");
        type(w, "txtd2", "6");
        click(w, "cmdcalcola1");
        QCOMPARE(labelText(w, "lbllunghezza"), QString("IL TRASFORMATORE E' LUNGO cm. 52,0"));
    }

    // An impedance, frequency or diameter missing or negative, however many are:
    // the missing-data message, nothing computed, the drawing's names kept.
    void tubeRefusesNegatives_data() {
        const char *untouched = "lblimpottenuta=|lbld1=d1";
        refusalRows({
            {"frmtrasformatubi", "txtzant=;txtfrequenza=;cmdcalcola", "MANCANO DATI", "MESSAGGIO DI ERRORE",
             "txtzant", untouched},
            {"frmtrasformatubi", "txtzant=-100;txtfrequenza=144;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtzant", untouched},
            {"frmtrasformatubi", "txtzant=-100;txtfrequenza=-144;cmdcalcola", "MANCANO DATI",
             "MESSAGGIO DI ERRORE", "txtzant", untouched},
            // The second step checks what the first one read, opposite signs included.
            {"frmtrasformatubi", "txtzant=-100;txtfrequenza=144;cmdcalcola;txtd1=20;txtd2=-6;cmdcalcola1",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtzant", untouched},
            {"frmtrasformatubi", "txtzant=100;txtfrequenza=144;cmdcalcola;txtd1=-20;txtd2=-6;cmdcalcola1",
             "MANCANO DATI", "MESSAGGIO DI ERRORE", "txtzant", untouched},
        });
    }
    void tubeRefusesNegatives() { checkRefusal(); }

    void toroidalBalun() {
        auto *w = openForm<Form>("frmBalunUnUn");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblspire"), QString("25 SPIRE BIFILARI   POTENZA 60 WATTS"));
        QCOMPARE(control<QRadioButton>(w, "Option1_5")->text(), QString("T200A - 2"));
        click(w, "Option1_5");
        QCOMPARE(labelText(w, "lblspire"), QString("13 SPIRE BIFILARI   POTENZA 400 WATTS"));
        click(w, "Option1_4");
        QCOMPARE(labelText(w, "lblspire"), QString("17 SPIRE BIFILARI   POTENZA 400 WATTS"));
        click(w, "Option1_6");
        QCOMPARE(labelText(w, "lblspire"), QString("14 SPIRE BIFILARI   POTENZA 1000 WATTS"));
        w = reopen("frmBalunUnUn");
        QCOMPARE(labelText(w, "lblspire"), QString("25 SPIRE BIFILARI   POTENZA 60 WATTS"));
    }

    // The balun's coax centre lead is a lead like the others, unbroken from
    // the left terminal's joint to the socket's pin (the windings' junction
    // hops over it); its left winding at 4200, the pin at 4800, the socket's
    // centre 4440 down.
    void toroidalBalunCentreLeadIsDrawnWhole() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmBalunUnUn"));
        QVERIFY(dotted(ink, {4200, 1320}));
        for (int x = 4200 + 60; x <= 4800; x += 15)
            QVERIFY2(inked(ink, x, 1320), qPrintable(QString::number(x)));
        for (int y = 1320; y <= 4440 - 45; y += 15)
            QVERIFY2(inked(ink, 4800, y), qPrintable(QString::number(y)));
    }

    // The balun's bifilar pair in series: A2, the end of the left winding, is
    // joined to B1, the start of the right one, at the bottom. A winding bulges
    // to the left of its way from start to end and has the winding dot beside
    // its start (150 off the winding, on the side away from the bulge), none
    // beside its end: the right one, drawn up from the junction, bulges and is
    // marked the other way from the left one.
    void toroidalBalunWindingsInSeries_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("bulge"); // +1 to the right, -1 to the left
        QTest::newRow("A1-A2, down from the left terminal") << 4200 << 1890 << 2790 << 1;
        QTest::newRow("B1-B2, up from the junction") << 5400 << 2790 << 1890 << -1;
    }
    void toroidalBalunWindingsInSeries() {
        QFETCH(int, x);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, bulge);
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmBalunUnUn"));
        const auto columnInked = [&](int atX) {
            for (int y = std::min(start, end); y <= std::max(start, end); y += 15)
                if (inked(ink, atX, y)) return true;
            return false;
        };
        QVERIFY(columnInked(x + bulge * 60));
        QVERIFY(!columnInked(x - bulge * 45));
        const int inwards = end > start ? 60 : -60;
        QVERIFY(inked(ink, x - bulge * 150, start + inwards));
        QVERIFY(!inked(ink, x - bulge * 150, end - inwards));
    }

    // The in-air balun's wiring diagram: A1 meets its terminal's lead and the
    // socket's (winding at 2880, A1 at 1200), A2-B1 the shield's (at 2580).
    void airBalunJointsDotted() {
        const QImage ink = screen::drawingsAlone(openForm<Form>("frmbaluninaria"));
        QVERIFY(dotted(ink, {2880, 1200}));
        QVERIFY(dotted(ink, {2880, 2580}));
    }

    void chokeTableKeepsItsColumns() {
        auto *w = openForm<Form>("frmbalunchoke");
        const QString header = labelText(w, "Label3");
        const QString forty = labelText(w, "Label5");
        QVERIFY(header.startsWith("BANDA"));
        QVERIFY(forty.startsWith("40"));
        // Each value starts under its column title.
        QCOMPARE(forty.indexOf("4,5"), header.indexOf("RG 58"));
        QCOMPARE(forty.indexOf("6,7"), header.indexOf("RG 213"));
        QCOMPARE(forty.lastIndexOf("10"), header.lastIndexOf("spire"));
        QCOMPARE(labelText(w, "Label9"), QString("PER UN LARGA BANDA DA 80 A 10 MT CIRCA  7 SPIRE CON 3 MT"));
    }

    void plausibleExtremesShowWhole_data() {
        const char *rows[][4] = {
            {"tubes, 1 Gohm at 0.01 MHz, 10 km across", "frmtrasformatubi",
             "txtzant=1000000000;txtfrequenza=0.01;cmdcalcola;txtd1=10000000;txtd2=1;cmdcalcola1", ""},
            {"tubes, 3000 MHz, diameters to the micron", "frmtrasformatubi",
             "txtzant=0.001;txtfrequenza=3000;cmdcalcola;txtd1=1234.567;txtd2=0.001;cmdcalcola1", ""},
            {"balun in air", "frmbaluninaria", "", ""},
            {"toroidal balun, last core", "frmBalunUnUn", "Option1_6", ""},
            {"choke balun", "frmbalunchoke", "", ""},
        };
        extremeRows(rows);
    }
    // The longest results of plausible values, each shown whole and clear of
    // the drawing (click and type look at the screen after every step).
    void plausibleExtremesShowWhole() { checkExtremeRow(); }
    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        static const char *rows[][3] = {
            {"frmtrasformatubi", "txtzant=50;txtfrequenza=1e12;cmdcalcola;txtd1=10;txtd2=5;cmdcalcola1", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // The outer tube's end rings stop short of the inner tube, as a gap on
    // either side of it at both ends: touching it, they would read as a
    // shorted stub. The inner tube stands on the axis, 1320 twips in, from
    // 840 down; the outer tube from 1080 to 5400, 480 either side.
    void tubeEndsClearOfTheInnerTube() {
        auto *w = openForm<Form>("frmtrasformatubi");
        const QImage ink = screen::drawingsAlone(w);
        const auto inked = [&ink](int x, int y) { return qAlpha(ink.pixel(px(x), px(y))) > 0; };
        for (const int ring : {1080 + 30, 5400 - 30})
            for (const int side : {-1, 1}) {
                QVERIFY(inked(1320 + side * 60, ring));   // the inner tube
                QVERIFY(!inked(1320 + side * 160, ring)); // the gap
                QVERIFY(inked(1320 + side * 300, ring));  // the ring
            }
    }

    // A length below the window's last decimal keeps its first two digits.
    void smallValuesShown_data() {
        static const char *rows[][4] = {
            {"tubes for 10 THz", "frmtrasformatubi",
             "txtzant=50;txtfrequenza=1000000;cmdcalcola;txtd1=10;txtd2=5;cmdcalcola1",
             "lbllunghezza=IL TRASFORMATORE E' LUNGO cm. 0,00749"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestTubesBaluns)
#include "tst_tubesbaluns.moc"
