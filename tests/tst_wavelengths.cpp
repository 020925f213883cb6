// Electrical length of coaxial cable, electrical degrees, and SWR with return loss.
#include "extremerows.h"
#include "lines/calc/electricallength.h"
#include "lines/calc/swr.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QGroupBox>
#include <QtTest>

// Drives the frmlungelettrica, frmgradi and frmros windows through their controls, and calls
// cableWavelength, angleOfLength, lengthOfAngle and standingWave directly with the same numbers
// the windows show.
class TestWavelengths : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Expected texts use a comma for decimals and a dot for grouping. The 50 ohm rows match a
    // factor of 0.66 and the 75 ohm rows 0.8, as in cableWavelengthArithmetic: 21.127 × 0.66 =
    // 13.944 and 21.127 × 0.8 = 16.902. The three row labels are a half, one and one and a half
    // electrical lengths.
    void cableLengths_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("wavelength");
        QTest::addColumn<QString>("electrical");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("75 ohm, 14.2") << 1 << "14.2"
                                      << "21,127"
                                      << "16,902" << QStringList{"8,451", "16,902", "25,353"};
        QTest::newRow("50 ohm, 14.2") << 0 << "14.2"
                                      << "21,127"
                                      << "13,944" << QStringList{"6,972", "13,944", "20,916"};
        // 300/7.05 = 42.5532 is shown as 42,553, and 42.553 × 0.66 = 28.085. The sections are half
        // and one and a half of that rounded 28,085, giving 14,0425 and 42,1275 with no second
        // rounding.
        QTest::newRow("half of the rounded value") << 0 << "7.05"
                                                   << "42,553"
                                                   << "28,085" << QStringList{"14,0425", "28,085", "42,1275"};
        // Grouped on screen, still read back as 1200.
        QTest::newRow("0.25 MHz") << 0 << "0.25"
                                  << "1.200,000"
                                  << "792" << QStringList{"396", "792", "1188"};
        // A comma typed as the decimal separator reads like the point, so this row expects the
        // same results as the 50 ohm 14.2 row.
        QTest::newRow("decimal comma") << 0 << "14,2"
                                       << "21,127"
                                       << "13,944" << QStringList{"6,972", "13,944", "20,916"};
    }
    // One window goes through a full cycle: results appear on typing, vanish on a negative value,
    // and vanish again when the other cable is chosen.
    void cableLengths() {
        QFETCH(int, option);
        QFETCH(QString, frequency);
        QFETCH(QString, wavelength);
        QFETCH(QString, electrical);
        QFETCH(QStringList, row);
        auto *w = openForm<Form>("frmlungelettrica");
        auto *frame = control<QGroupBox>(w, "Frame2");
        // The form opens with the first option checked and the results group hidden until a usable
        // frequency is typed.
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QVERIFY(frame->isHidden());
        // For option 0 this clicks the button that is already checked, which leaves it selected.
        click(w, QStringLiteral("Option1_%1").arg(option));
        // Typing alone recalculates the results; this window has no calculate button.
        type(w, "txtinput", frequency);
        QVERIFY(!frame->isHidden());
        QCOMPARE(labelText(w, "lbllungmetri"), "CORRISPONDENTI A mt. : " + wavelength);
        QCOMPARE(labelText(w, "lbllungelettrici"), "PARI A ONDA ELETTRICA  : " + electrical);
        QCOMPARE((QStringList{labelText(w, "lbltrattidilinea"), labelText(w, "lbltrattidilinea1"),
                              labelText(w, "lbltrattidilinea2")}),
                 row);
        // A negative frequency raises nothing and only hides the group.
        type(w, "txtinput", "-1");
        QVERIFY(frame->isHidden());
        type(w, "txtinput", frequency);
        // 1 - option picks the other radio button. Switching cable empties the input and hides the
        // results, so no figures remain from the earlier choice.
        click(w, QStringLiteral("Option1_%1").arg(1 - option));
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QVERIFY(frame->isHidden());
    }

    // Option 0 turns metres into degrees and option 1 degrees into metres. For 5 m at 14 MHz the
    // wavelength is 300/14 = 21.4286 m, so 5/21.4286 × 360 = 84.0 degrees and 84 × π/180 = 1.466
    // rad, shown as 1,47.
    void degrees_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("radians");
        QTest::newRow("5 m at 14 MHz") << 0 << "5"
                                       << "14"
                                       << "CORRISPONDE A GRADI  :  84,0"
                                       << "1,47";
        // 21.42/21.4286 × 360 = 359.86 is just under a whole wave, so it is computed. The 21.4286
        // in degreesRefusals is refused.
        QTest::newRow("just within a wavelength") << 0 << "21.42"
                                                  << "14"
                                                  << "CORRISPONDE A GRADI  :  359,9"
                                                  << "6,28";
        // 25 m is exactly the 300/12 m wavelength. A length equal to the wavelength is accepted
        // and gives 360,0.
        QTest::newRow("exactly one wavelength") << 0 << "25"
                                                << "12"
                                                << "CORRISPONDE A GRADI  :  360,0"
                                                << "6,28";
        // Degrees to metres: 300/7 = 42.857 m × 90/360 = 10.714 m, shown with two decimals.
        QTest::newRow("90 degrees at 7 MHz") << 1 << "90"
                                             << "7"
                                             << "CORRISPONDE A METRI  :  10,71"
                                             << "1,57";
        // Degrees above 360 are treated as 360, so the result is the full 42,86 m wavelength. The
        // degrees test also checks that the input field is rewritten.
        QTest::newRow("400 degrees taken as 360") << 1 << "400"
                                                  << "7"
                                                  << "CORRISPONDE A METRI  :  42,86"
                                                  << "6,28";
        // Short lengths and small angles show two digits, and the radians
        // follow the degrees as shown: 0,043 gives 0,00075, 0,22 gives 0,0038.
        QTest::newRow("2 cm at 1.8 MHz") << 0 << "0.02"
                                         << "1.8"
                                         << "CORRISPONDE A GRADI  :  0,043"
                                         << "0,00075";
        // 1.8 MHz gives a 166.667 m wavelength. 0.1 m of it is 0.216 degrees, kept to two
        // significant digits as 0,22.
        QTest::newRow("10 cm at 1.8 MHz") << 0 << "0.1"
                                          << "1.8"
                                          << "CORRISPONDE A GRADI  :  0,22"
                                          << "0,0038";
        // 0.5/360 of 42.857 m is 0.0595 m, shown as 0,060 with the zero kept as the second digit.
        // 0.5 × π/180 = 0.00873 gives 0,0087.
        QTest::newRow("half a degree at 7 MHz") << 1 << "0.5"
                                                << "7"
                                                << "CORRISPONDE A METRI  :  0,060"
                                                << "0,0087";
        // Below a ten-thousandth of a radian still in decimals, never 3,8E-05.
        QTest::newRow("1 mm at 1.8 MHz") << 0 << "0.001"
                                         << "1.8"
                                         << "CORRISPONDE A GRADI  :  0,0022"
                                         << "0,000038";
    }
    // Each row goes through the whole window: choose a direction, type both fields and press
    // cmdcalcola. The results group must then show and no alert must appear.
    void degrees() {
        QFETCH(int, option);
        QFETCH(QString, input);
        QFETCH(QString, frequency);
        QFETCH(QString, output);
        QFETCH(QString, radians);
        // Collects the alerts raised during the test; the test reads them through its alerts list
        // and last().
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmgradi");
        // Metres in is the default direction, as the input caption shows before any click.
        QCOMPARE(labelText(w, "lblinput"), QString("LUNGHEZZA IN METRI"));
        click(w, QStringLiteral("Option1_%1").arg(option));
        type(w, "txtinput", input);
        type(w, "txtfrequenza", frequency);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QCOMPARE(labelText(w, "lbloutput"), output);
        QCOMPARE(labelText(w, "lblradianti"), "CORRISPONDE A RADIANTI : " + radians);
        QVERIFY(!control<QGroupBox>(w, "Frame2")->isHidden());
        // Only the 400 row checks that 360 is written back into the input field.
        if (input == "400") QCOMPARE(field(w, "txtinput")->text(), QString("360"));
    }

    // A single window walks through the refusals in order, and each step depends on the field
    // values left by the step before.
    void degreesRefusals() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmgradi");
        // 21.4286 exceeds 300/14 = 21.428571 m. Metres longer than the wavelength raise the
        // message and move focus back to the input.
        type(w, "txtinput", "21.4286");
        type(w, "txtfrequenza", "14");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, QString("I METRI ECCEDONO LA LUNGHEZZA D'ONDA"));
        QCOMPARE(w->focusWidget(), field(w, "txtinput"));
        // An empty frequency counts as missing data and raises an error with its own title.
        type(w, "txtfrequenza", "");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, Messages::missingData);
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        // Cleared so that the next emptiness check sees only what the negative frequency raises.
        alerts.clear();
        // A negative frequency raises nothing and leaves the results hidden.
        type(w, "txtfrequenza", "-14");
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(control<QGroupBox>(w, "Frame2")->isHidden());
        // Choosing the other direction empties the input and hides the results.
        type(w, "txtinput", "5");
        type(w, "txtfrequenza", "14");
        click(w, "cmdcalcola");
        click(w, "Option1_1");
        QCOMPARE(labelText(w, "lblinput"), QString("GRADI"));
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QVERIFY(control<QGroupBox>(w, "Frame2")->isHidden());
    }

    // Metres and degrees both measure a length of line: a negative one, or a
    // negative frequency, stops without a word however many there are.
    void degreesNegatives_data() {
        // Every row must stay silent, whichever field is negative and in either direction.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("metres, both negative") << 0 << "-5"
                                               << "-14";
        QTest::newRow("degrees, both negative") << 1 << "-0.5"
                                                << "-0.5";
        QTest::newRow("degrees, negative") << 1 << "-90"
                                           << "7";
        QTest::newRow("frequency, negative") << 1 << "90"
                                             << "-7";
    }
    // A negative refusal must leave nothing behind: no alert, a hidden group and an empty radians
    // label.
    void degreesNegatives() {
        QFETCH(int, option);
        QFETCH(QString, input);
        QFETCH(QString, frequency);
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmgradi");
        click(w, QStringLiteral("Option1_%1").arg(option));
        type(w, "txtinput", input);
        type(w, "txtfrequenza", frequency);
        click(w, "cmdcalcola");
        QVERIFY(alerts.alerts.empty());
        QVERIFY(control<QGroupBox>(w, "Frame2")->isHidden());
        QCOMPARE(labelText(w, "lblradianti"), QString());
        // A zero beside a negative is still missing data.
        type(w, "txtfrequenza", "0");
        click(w, "cmdcalcola");
        QCOMPARE(alerts.last().text, Messages::missingData);
        QCOMPARE(w->focusWidget(), field(w, "txtinput"));
    }

    // A value the live windows cannot use, typed key by key, opens no message
    // and hides the results of the earlier value.
    void liveWindowsEmptyQuietly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("typed");
        // Each of three unusable strings makes one row per live window: 1e400 overflows a double,
        // -5 is negative and abc is not a number.
        for (const char *typed : {"1e400", "-5", "abc"}) {
            QTest::addRow("electrical length, %s", typed) << "frmlungelettrica"
                                                          << "txtinput"
                                                          << "Frame2" << typed;
            QTest::addRow("SWR, %s", typed) << "frmros"
                                            << "txtros"
                                            << "Frame1" << typed;
        }
        // An SWR below 1 is refused quietly too, although 0.9 parses as an ordinary number.
        QTest::newRow("SWR below 1") << "frmros"
                                     << "txtros"
                                     << "Frame1"
                                     << "0.9";
    }
    // The frame column names the results group of that window: Frame2 for the electrical length
    // window and Frame1 for the SWR window.
    void liveWindowsEmptyQuietly() {
        QFETCH(QString, window);
        QFETCH(QString, input);
        QFETCH(QString, frame);
        QFETCH(QString, typed);
        AlertRecorder alerts;
        auto *w = openForm<Form>(window);
        auto *f = field(w, input);
        // setText alone triggers the live update, so "2" shows the group before any typing.
        f->setText("2");
        QVERIFY(!control(w, frame)->isHidden());
        f->setFocus();
        // With the text selected, the first key replaces "2". The field then passes through each
        // prefix of the typed string, and none of them may raise an alert.
        f->selectAll();
        QTest::keyClicks(f, typed);
        QVERIFY(alerts.alerts.empty());
        QVERIFY(control(w, frame)->isHidden());
        // A usable value typed afterwards shows the group again, so hiding it is not permanent.
        f->setText("2");
        QVERIFY(!control(w, frame)->isHidden());
    }

    // The window works from 50 ohm. SWR 2 gives 50 × 2 = 100 and 50 / 2 = 25 ohm, ρ = (2 − 1)/(2 +
    // 1) = 0.33, reflected power ρ² = 11.1 % and return loss −20·log10(1/3) = 9,54 dB.
    void swr_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        // SWR 1 is a perfect match: nothing is reflected, and the last line reads "tending to
        // infinity" instead of giving a number.
        QTest::newRow("1") << "1"
                           << QStringList{"IMPEDENZA DELL'ANTENNA =  50,0 o 50,0 ohm",
                                          "PERCENTUALE DELL'ENERGIA RIFLESSA =  0,0 %",
                                          "PERCENTUALE DELL'ENERGIA IRRADIATA =  100,00 %",
                                          "COEFFICIENTE DI RIFLESSIONE = 0,00",
                                          "RETURN LOSS TENDENTE A INFINITO"};
        // The radiated 88,90 is 100 minus the shown 11,1, not 100 − 11.11 = 88,89.
        QTest::newRow("2") << "2"
                           << QStringList{"IMPEDENZA DELL'ANTENNA =  100,0 o 25,0 ohm",
                                          "PERCENTUALE DELL'ENERGIA RIFLESSA =  11,1 %",
                                          "PERCENTUALE DELL'ENERGIA IRRADIATA =  88,90 %",
                                          "COEFFICIENTE DI RIFLESSIONE = 0,33", "RETURN LOSS = 9,54"};
        QTest::newRow("1.5") << "1.5"
                             << QStringList{"IMPEDENZA DELL'ANTENNA =  75,0 o 33,3 ohm",
                                            "PERCENTUALE DELL'ENERGIA RIFLESSA =  4,0 %",
                                            "PERCENTUALE DELL'ENERGIA IRRADIATA =  96,00 %",
                                            "COEFFICIENTE DI RIFLESSIONE = 0,20", "RETURN LOSS = 13,98"};
        // An impedance of 5000 is grouped with a dot. ρ = 99/101 = 0.980 gives 96,1 % reflected
        // and 0,17 dB.
        QTest::newRow("100") << "100"
                             << QStringList{"IMPEDENZA DELL'ANTENNA =  5.000,0 o 0,50 ohm",
                                            "PERCENTUALE DELL'ENERGIA RIFLESSA =  96,1 %",
                                            "PERCENTUALE DELL'ENERGIA IRRADIATA =  3,90 %",
                                            "COEFFICIENTE DI RIFLESSIONE = 0,98", "RETURN LOSS = 0,17"};
        // Near a match the radiated power follows the reflected one's two
        // digits: 100 - 0,059.
        QTest::newRow("1.05") << "1.05"
                              << QStringList{"IMPEDENZA DELL'ANTENNA =  52,5 o 47,6 ohm",
                                             "PERCENTUALE DELL'ENERGIA RIFLESSA =  0,059 %",
                                             "PERCENTUALE DELL'ENERGIA IRRADIATA =  99,94 %",
                                             "COEFFICIENTE DI RIFLESSIONE = 0,024", "RETURN LOSS = 32,26"};
        // Far from it the return loss is thousandths of a decibel.
        QTest::newRow("2000") << "2000"
                              << QStringList{"IMPEDENZA DELL'ANTENNA =  100.000,0 o 0,025 ohm",
                                             "PERCENTUALE DELL'ENERGIA RIFLESSA =  99,8 %",
                                             "PERCENTUALE DELL'ENERGIA IRRADIATA =  0,20 %",
                                             "COEFFICIENTE DI RIFLESSIONE = 1,00", "RETURN LOSS = 0,0087"};
        // ρ = 4999/5001 is below 1 but still shows as 1,00. The return loss of 0.00347 dB shows as
        // 0,0035.
        QTest::newRow("5000") << "5000"
                              << QStringList{"IMPEDENZA DELL'ANTENNA =  250.000,0 o 0,010 ohm",
                                             "PERCENTUALE DELL'ENERGIA RIFLESSA =  99,9 %",
                                             "PERCENTUALE DELL'ENERGIA IRRADIATA =  0,10 %",
                                             "COEFFICIENTE DI RIFLESSIONE = 1,00", "RETURN LOSS = 0,0035"};
        // Only the first line is given here; the loop in swr compares only as many labels as the
        // row lists.
        QTest::newRow("decimal comma reads 1.5")
            << "1,5" << QStringList{"IMPEDENZA DELL'ANTENNA =  75,0 o 33,3 ohm"};
    }
    // The results group is hidden on opening, shown once an SWR is typed, and hidden again by 0.9.
    void swr() {
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        auto *w = openForm<Form>("frmros");
        auto *frame = control<QGroupBox>(w, "Frame1");
        QVERIFY(frame->isHidden());
        type(w, "txtros", input);
        QVERIFY(!frame->isHidden());
        // The label names follow the same order as the expected lines in each row.
        const char *names[] = {"lblimpedenza", "lblwattriflessi", "lblwattirradiati", "lblcoeffriflessione",
                               "lblreturnloss"};
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(labelText(w, names[i]), lines[i]);
        type(w, "txtros", "0.9");
        QVERIFY(frame->isHidden());
    }

    // Each row holds the case name, the window and the steps joined by semicolons; a field=value
    // step types and a bare name clicks. The fourth string is empty in these rows.
    void plausibleExtremesShowWhole_data() {
        const char *rows[][4] = {
            {"electric length, 0.0123 MHz", "frmlungelettrica", "txtinput=0.0123", ""},
            {"electric length, 2999.99 MHz", "frmlungelettrica", "txtinput=2999.99", ""},
            {"metres to degrees, 9.99 m at 30 MHz", "frmgradi", "txtinput=9.99;txtfrequenza=29.99;cmdcalcola",
             ""},
            {"degrees to metres, 0.0123 MHz", "frmgradi",
             "Option1_1;txtinput=359.99;txtfrequenza=0.0123;cmdcalcola", ""},
            {"swr barely above 1", "frmros", "txtros=1.0001", ""},
            {"swr 99.99", "frmros", "txtros=99.99", ""},
        };
        extremeRows(rows);
    }
    // The longest results of plausible values, each shown whole and clear of
    // the drawing (click and type look at the screen after every step).
    void plausibleExtremesShowWhole() { checkExtremeRow(); }

    // Calls cableWavelength with no window. The lengths come back at three decimals, and the
    // sections are ½, 1 and 1½ times the rounded electrical length.
    void cableWavelengthArithmetic_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("vf");
        QTest::addColumn<double>("freeSpace");
        QTest::addColumn<double>("electrical");
        QTest::addColumn<double>("half");
        QTest::addColumn<double>("oneAndAHalf");
        QTest::newRow("14.2 MHz, 0.66") << 14.2 << 0.66 << 21.127 << 13.944 << 6.972 << 20.916;
        QTest::newRow("14.2 MHz, 0.8") << 14.2 << 0.8 << 21.127 << 16.902 << 8.451 << 25.353;
        // 300/0.25 = 1200 m in free space, and 1200 × 0.66 = 792 m on the cable.
        QTest::newRow("0.25 MHz, 0.66") << 0.25 << 0.66 << 1200.0 << 792.0 << 396.0 << 1188.0;
    }
    void cableWavelengthArithmetic() {
        QFETCH(double, f);
        QFETCH(double, vf);
        QFETCH(double, freeSpace);
        QFETCH(double, electrical);
        QFETCH(double, half);
        QFETCH(double, oneAndAHalf);
        const CableWavelength w = cableWavelength(f, vf);
        QCOMPARE(w.freeSpaceM, freeSpace);
        QCOMPARE(w.electricalM, electrical);
        // The outer sections are compared within a tolerance because they are products of the
        // rounded length; the middle one equals electricalM itself.
        QVERIFY(std::abs(w.sectionsM[0] - half) < 1e-9);
        QCOMPARE(w.sectionsM[1], electrical);
        QVERIFY(std::abs(w.sectionsM[2] - oneAndAHalf) < 1e-9);
    }

    // Radians are expected as floats rounded to two decimals, for example 84° → 1.466 → 1.47.
    void degreeArithmetic_data() {
        QTest::addColumn<bool>("fromMetres");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("f");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<double>("metres");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<float>("radians");
        QTest::newRow("5 m at 14 MHz") << true << 5.0 << 14.0 << Verdict::Computed << 5.0 << 84.0 << 1.47f;
        QTest::newRow("a wavelength at 12 MHz")
            << true << 25.0 << 12.0 << Verdict::Computed << 25.0 << 360.0 << 6.28f;
        // 21.43 m is longer than the 21.4286 m wavelength at 14 MHz, so the verdict is TooLarge
        // and the rest of the row is not read.
        QTest::newRow("beyond a wavelength")
            << true << 21.43 << 14.0 << Verdict::TooLarge << 0.0 << 0.0 << 0.0f;
        QTest::newRow("90 degrees at 7 MHz")
            << false << 90.0 << 7.0 << Verdict::Computed << 10.7143 << 90.0 << 1.57f;
        // 400 degrees come back as 360 with the full 300/7 = 42.8571 m.
        QTest::newRow("400 degrees taken as 360")
            << false << 400.0 << 7.0 << Verdict::Computed << 42.8571 << 360.0 << 6.28f;
    }
    void degreeArithmetic() {
        QFETCH(bool, fromMetres);
        QFETCH(double, input);
        QFETCH(double, f);
        QFETCH(Verdict, verdict);
        QFETCH(double, metres);
        QFETCH(double, degrees);
        QFETCH(float, radians);
        // fromMetres chooses the direction: angleOfLength takes metres and lengthOfAngle takes
        // degrees.
        const ElectricalAngle a = fromMetres ? angleOfLength(input, f) : lengthOfAngle(input, f);
        QCOMPARE(a.verdict, verdict);
        if (verdict != Verdict::Computed) return;
        QVERIFY(std::abs(a.metres - metres) < 1e-4);
        QVERIFY(std::abs(a.degrees - degrees) < 1e-9);
        QCOMPARE(a.radians, radians);
    }

    // SWR 3 gives 150 and 16.667 ohm, ρ = 2/4 = 0.5, 25 % reflected and −20·log10(0.5) = 6.02 dB.
    void standingWaveArithmetic_data() {
        QTest::addColumn<double>("swr");
        QTest::addColumn<double>("higher");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("rho");
        QTest::addColumn<double>("reflected");
        QTest::addColumn<double>("radiated");
        QTest::addColumn<double>("returnLoss");
        QTest::newRow("1.5") << 1.5 << 75.0 << 33.3333 << 0.2 << 4.0 << 96.0 << 13.9794;
        QTest::newRow("2") << 2.0 << 100.0 << 25.0 << 0.3333 << 11.1 << 88.9 << 9.5424;
        QTest::newRow("3") << 3.0 << 150.0 << 16.6667 << 0.5 << 25.0 << 75.0 << 6.0206;
    }
    void standingWaveArithmetic() {
        QFETCH(double, swr);
        QFETCH(double, higher);
        QFETCH(double, lower);
        QFETCH(double, rho);
        QFETCH(double, reflected);
        QFETCH(double, radiated);
        QFETCH(double, returnLoss);
        const StandingWave w = standingWave(swr);
        QVERIFY(!w.matched);
        QCOMPARE(w.higherOhms, higher);
        QVERIFY(std::abs(w.lowerOhms - lower) < 1e-4);
        QVERIFY(std::abs(w.rho - rho) < 1e-4);
        // reflectedPercent compares to one-decimal values such as 11.1 (from 11.11).
        // radiatedPercent must be 100 minus that figure within 1e-9, so 88.9 rather than 88.89.
        QCOMPARE(w.reflectedPercent, reflected);
        QVERIFY(std::abs(w.radiatedPercent - radiated) < 1e-9);
        QVERIFY(std::abs(w.returnLossDb - returnLoss) < 1e-4);
        // A perfect match reflects nothing and has no finite return loss.
        const StandingWave matched = standingWave(1);
        QVERIFY(matched.matched);
        QCOMPARE(matched.reflectedPercent, 0.0);
    }

    // Slips a user makes (kHz typed for MHz, a unit for another) and absurd
    // values, whose parts would show as 0: the impossible-calculation message,
    // or, in a live window, nothing shown.
    void slipsShowNoZero_data() {
        // Each row holds a window, then its steps, then an empty string. 1000000 in the MHz field
        // and 1e12 MHz for one degree are the slips.
        static const char *rows[][3] = {
            {"frmlungelettrica", "txtinput=1000000", ""},
            {"frmgradi", "Option1_1;txtinput=1;txtfrequenza=1e12;cmdcalcola", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Values below the window's last decimal keep their first two digits.
    void smallValuesShown_data() {
        // The fourth string names a label and its expected text. 300/1000000 = 0.0003 m, and one
        // degree of it is 8.3e-7 m, shown as 0,00000083. 0.0003 × 0.66 = 0.000198 m is shown as
        // 0,00020. At SWR 1.01, ρ = 0.01/2.01 = 0.0050 and ρ² = 0.0025 %. At SWR 10000 the lower
        // impedance is 50/10000 = 0,0050 ohm.
        static const char *rows[][4] = {
            {"a degree at 1 THz", "frmgradi", "Option1_1;txtinput=1;txtfrequenza=1000000;cmdcalcola",
             "lbloutput=CORRISPONDE A METRI  :  0,00000083"},
            {"wavelength at 1 THz", "frmlungelettrica", "txtinput=1000000",
             "lbllungmetri=CORRISPONDENTI A mt. : 0,00030"},
            {"electrical wavelength at 1 THz", "frmlungelettrica", "txtinput=1000000",
             "lbllungelettrici=PARI A ONDA ELETTRICA  : 0,00020"},
            {"SWR a hair above 1", "frmros", "txtros=1.01",
             "lblwattriflessi=PERCENTUALE DELL'ENERGIA RIFLESSA =  0,0025 %"},
            {"coefficient a hair above 1", "frmros", "txtros=1.01",
             "lblcoeffriflessione=COEFFICIENTE DI RIFLESSIONE = 0,0050"},
            {"lower impedance of SWR 10000", "frmros", "txtros=10000",
             "lblimpedenza=IMPEDENZA DELL'ANTENNA =  500.000,0 o 0,0050 ohm"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestWavelengths)
#include "tst_wavelengths.moc"
