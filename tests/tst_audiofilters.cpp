// RC audio filters: the capacitor table, the resistor, the silent clamping
// of the frequency written back into the field, and the clearing on edit.
#include "filters/calc/audiofilters.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QtTest>

// Checks audioFilter against worked values, then the two windows that use it, frmfiltriBF and
// frmfiltronotch. Both share the frequency field txtfrequenza and the button cmdcalcola.
class TestAudioFilters : public WindowTestCase {
    Q_OBJECT

  private slots:
    // typed is what goes into the field, and hertz is what the calculation keeps after holding it
    // between 10 and 100000. The resistance in each row is 1 / (6.28 x hertz x capacitance).
    void designs_data() {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("nanofarads");
        QTest::addColumn<double>("kilohms");
        QTest::addColumn<QString>("capacitor");
        QTest::addColumn<QString>("resistor");
        // Worked: 6.28 x 1000 x 4.7e-9 = 2.9516e-5, whose inverse, 33880 ohm, shows with three
        // digits as 33,9 Kohm.
        QTest::newRow("1 kHz") << 1000.0 << 1000.0 << 4.7 << 33.8799295297466 << "4,70 nF"
                               << "33,9 Kohm";
        QTest::newRow("50 Hz") << 50.0 << 50.0 << 220.0 << 14.4759698899826 << "220 nF"
                               << "14,5 Kohm";
        QTest::newRow("above the range") << 200000.0 << 100000.0 << 0.66 << 2.41266164833044 << "0,660 nF"
                                         << "2,41 Kohm";
        // The row named empty types 0. It and the negative row below come up to 10 Hz: 6.28 x 10 x
        // 220e-9 gives 72.4 kohm.
        QTest::newRow("empty") << 0.0 << 10.0 << 220.0 << 72.3798494499131 << "220 nF"
                               << "72,4 Kohm";
        QTest::newRow("negative") << -500.0 << 10.0 << 220.0 << 72.3798494499131 << "220 nF"
                                  << "72,4 Kohm";
        QTest::newRow("top edge") << 100000.0 << 100000.0 << 0.66 << 2.41266164833044 << "0,660 nF"
                                  << "2,41 Kohm";
        QTest::newRow("bottom edge") << 10.0 << 10.0 << 220.0 << 72.3798494499131 << "220 nF"
                                     << "72,4 Kohm";
        // Band edges of the table. 800 pF keeps its zeros: 0,800 nF.
        QTest::newRow("49999 Hz") << 49999.0 << 49999.0 << 0.8 << 3.98097133917201 << "0,800 nF"
                                  << "3,98 Kohm";
        // Pairs either side of a step show where the capacitor changes: 49999 and 50000 Hz here,
        // then 499 and 500, and 99 and 100.
        QTest::newRow("50 kHz") << 50000.0 << 50000.0 << 0.66 << 4.82532329666088 << "0,660 nF"
                                << "4,83 Kohm";
        QTest::newRow("10 kHz") << 10000.0 << 10000.0 << 0.8 << 19.9044585987261 << "0,800 nF"
                                << "19,9 Kohm";
        QTest::newRow("5 kHz") << 5000.0 << 5000.0 << 1.5 << 21.2314225053079 << "1,50 nF"
                               << "21,2 Kohm";
        QTest::newRow("500 Hz") << 500.0 << 500.0 << 15.0 << 21.2314225053079 << "15,0 nF"
                                << "21,2 Kohm";
        // Just below 500 Hz the capacitor grows from 15 to 56 nF, so the resistor falls from 21,2
        // to 5,70 Kohm.
        QTest::newRow("499 Hz") << 499.0 << 499.0 << 56.0 << 5.6983849409465 << "56,0 nF"
                                << "5,70 Kohm";
        QTest::newRow("100 Hz") << 100.0 << 100.0 << 56.0 << 28.434940855323 << "56,0 nF"
                                << "28,4 Kohm";
        QTest::newRow("99 Hz") << 99.0 << 99.0 << 220.0 << 7.31109590403163 << "220 nF"
                               << "7,31 Kohm";
    }
    // Checks the calculation first, then types the same number into a fresh window and reads its
    // first capacitor and resistor labels.
    void designs() {
        QFETCH(double, typed);
        QFETCH(double, hertz);
        QFETCH(double, nanofarads);
        QFETCH(double, kilohms);
        QFETCH(QString, capacitor);
        QFETCH(QString, resistor);
        const AudioFilterDesign d = audioFilter(typed);
        QCOMPARE(d.hertz, hertz);
        // clamped must be set exactly when the typed frequency was moved into the range.
        QCOMPARE(d.clamped, typed != hertz);
        QCOMPARE(d.nanofarads, nanofarads);
        QCOMPARE(d.kilohms, kilohms);
        Form *w = openForm<Form>("frmfiltriBF");
        type(w, "txtfrequenza", QString::number(typed));
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lblC1"), capacitor);
        QCOMPARE(labelText(w, "lblR1"), resistor);
    }

    // The two windows name their labels in different case (lblC1 against lblc1), and the notch
    // window has three of each part.
    void windows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("capacitors");
        QTest::addColumn<QStringList>("resistors");
        QTest::newRow("high and low pass")
            << "frmfiltriBF" << QStringList{"lblC1", "lblC2"} << QStringList{"lblR1", "lblR2"};
        QTest::newRow("twin-T notch") << "frmfiltronotch" << QStringList{"lblc1", "lblc2", "lblc3"}
                                      << QStringList{"lblr1", "lblr2", "lblr3"};
    }
    // The checks sit in the lambda given to soon, which must run while Forms::open below holds the
    // window modal. ran is set only on the lambda's last line, so it stays false if a failing
    // QVERIFY or QCOMPARE returns from the lambda early.
    void windows() {
        QFETCH(QString, window);
        QFETCH(QStringList, capacitors);
        QFETCH(QStringList, resistors);
        AlertRecorder alerts;
        bool ran = false;
        soon([&] {
            Form *w = FormRegistry::instance().openInstance(window);
            QVERIFY(w && w->isModal());
            // Before any calculation the labels show only the letters C and R.
            for (const QString &c : capacitors)
                QCOMPARE(labelText(w, c), QString("C"));
            for (const QString &r : resistors)
                QCOMPARE(labelText(w, r), QString("R"));

            // Clamped and written back, which clears and is then written again.
            type(w, "txtfrequenza", "200000");
            int changes = 0;
            // The counter is connected only after the typing, so it holds only the changes made by
            // cmdcalcola.
            QObject::connect(field(w, "txtfrequenza"), &QLineEdit::textChanged, w, [&] { ++changes; });
            click(w, "cmdcalcola");
            QCOMPARE(changes, 1);
            QCOMPARE(field(w, "txtfrequenza")->text(), QString("100000"));
            for (const QString &c : capacitors)
                QCOMPARE(labelText(w, c), QString("0,660 nF"));
            for (const QString &r : resistors)
                QCOMPARE(labelText(w, r), QString("2,41 Kohm"));

            // A frequency within the range is not rewritten.
            click(w, "cmdcalcola");
            // 100000 is inside the range, so a second calculation leaves the field untouched and
            // the count at 1.
            QCOMPARE(changes, 1);

            // Editing empties every value label; they do not return to the letters.
            type(w, "txtfrequenza", "1");
            for (const QString &name : capacitors + resistors)
                QCOMPARE(labelText(w, name), QString());

            // Text that is no number comes down to 10 Hz just as 0 does, giving the 72,4 Kohm of
            // the bottom edge row.
            type(w, "txtfrequenza", "abc");
            click(w, "cmdcalcola");
            QCOMPARE(field(w, "txtfrequenza")->text(), QString("10"));
            QCOMPARE(labelText(w, resistors[0]), QString("72,4 Kohm"));
            // Too large for a number at all: still above the range.
            type(w, "txtfrequenza", "1e400");
            click(w, "cmdcalcola");
            QCOMPARE(field(w, "txtfrequenza")->text(), QString("100000"));
            QVERIFY(alerts.alerts.empty());
            // Closing the window ends its modal loop, so Forms::open below can return.
            click(w, "cmdesci");
            ran = true;
        });
        Forms::open(window, Mode::Modal);
        QVERIFY(ran);
    }

    // The worked examples, looked at on screen.
    void workedExamples_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("hertz");
        QTest::addColumn<QString>("capacitor");
        QTest::addColumn<QString>("resistor");
        // Both windows get the same two rows, each named with its window, such as "frmfiltriBF 50
        // Hz".
        for (const char *window : {"frmfiltriBF", "frmfiltronotch"}) {
            QTest::addRow("%s 1000 Hz", window) << window << "1000"
                                                << "4,70 nF"
                                                << "33,9 Kohm";
            QTest::addRow("%s 50 Hz", window) << window << "50"
                                              << "220 nF"
                                              << "14,5 Kohm";
        }
    }
    void workedExamples() {
        QFETCH(QString, window);
        QFETCH(QString, hertz);
        QFETCH(QString, capacitor);
        QFETCH(QString, resistor);
        AlertRecorder alerts;
        Form *w = openForm<Form>(window);
        type(w, "txtfrequenza", hertz);
        click(w, "cmdcalcola");
        // The notch window is read at lblc2 and lblr1, the other at lblC1 and lblR1. Both must
        // show the same values for the same frequency.
        const bool notch = window == "frmfiltronotch";
        QCOMPARE(labelText(w, notch ? "lblc2" : "lblC1"), capacitor);
        QCOMPARE(labelText(w, notch ? "lblr1" : "lblR1"), resistor);
        QVERIFY(alerts.alerts.empty());
    }
};

// Registered with a QApplication, as the windows need one.
TEST_MAIN(TestAudioFilters)
#include "tst_audiofilters.moc"
