// Conversions and reference tables: English units, angles, temperature,
// mils, wavelength, skin depth, grid locator, copper wire and the lists.
#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "extremerows.h"
#include "reference/calc/converters.h"
#include "reference/calc/copperwire.h"
#include "reference/calc/englishunits.h"
#include "reference/calc/locator.h"
#include "reference/calc/tables.h"
#include "testkit.h"
#include "testprogram.h"
#include "windowtestcase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QtTest>
#include <cmath>

// Each private slot is a Qt Test case; X_data fills the rows that QFETCH reads in X.
class TestConversions : public WindowTestCase {
    Q_OBJECT

  private slots:
    // --- English length units ---

    void lengths_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("shown");
        // The conversions use rounded factors, so results are not whole: 5 inches give 12,700025
        // cm, a factor of 2.540005, and 12 inches give 0,999996 feet.
        QTest::newRow("cm to inches") << int(Centimetres) << int(Inches) << 10.0 << "3,937007";
        QTest::newRow("inches to cm") << int(Inches) << int(Centimetres) << 5.0 << "12,700025";
        QTest::newRow("inches to feet") << int(Inches) << int(Feet) << 12.0 << "0,999996";
        QTest::newRow("feet to yards") << int(Feet) << int(Yards) << 3.0 << "0,999999";
        QTest::newRow("feet to km") << int(Feet) << int(Kilometres) << 1000.0 << "0,3048006";
        QTest::newRow("miles to km") << int(Miles) << int(Kilometres) << 1.0 << "1,6093472";
        // Exact results show with no decimals and no grouping: "1", "200000" and "72".
        QTest::newRow("cm to m") << int(Centimetres) << int(Metres) << 100.0 << "1";
        QTest::newRow("km to cm") << int(Kilometres) << int(Centimetres) << 2.0 << "200000";
        QTest::newRow("yards to inches") << int(Yards) << int(Inches) << 2.0 << "72";
    }
    void lengths() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, x);
        QFETCH(QString, shown);
        QCOMPARE(plainText(convertLength(x, LengthUnit(from), LengthUnit(to))), shown);
    }

    void lengthWindow() {
        auto *w = openForm<Form>("frmmisureinglesi");
        // The window opens with centimetres as the source (Option1_0) and inches as the target
        // (Option2_3).
        QCOMPARE(w->focusWidget(), field(w, "txtinput"));
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QVERIFY(control<QRadioButton>(w, "Option2_3")->isChecked());
        QCOMPARE(labelText(w, "lblinput"), QString("INSERISCI cm"));
        QCOMPARE(labelText(w, "Label4").left(12), QString("1.588  3.175"));

        type(w, "txtinput", "10");
        // The result follows the typing, with no compute button.
        QCOMPARE(labelText(w, "lbloutput"), QString("CORRISPONDE A POLLICI 3,937007"));
        // A new source unit empties the field, whose 0 is no length: the line hides.
        click(w, "Option1_1");
        QCOMPARE(field(w, "txtinput")->text(), QString());
        QVERIFY(!child(w, "lbloutput")->isVisible());
        QCOMPARE(labelText(w, "lblinput"), QString("INSERISCI mt "));
        // With the field already empty the line stays hidden.
        click(w, "Option2_4");
        QVERIFY(!child(w, "lbloutput")->isVisible());
        type(w, "txtinput", "1");
        // 1 metre shows as 3,28083 feet, with five decimals where the centimetre row has six.
        QCOMPARE(labelText(w, "lbloutput"), QString("CORRISPONDE A PIEDI 3,28083"));
    }

    void furtherConversions() {
        auto *w = openForm<Form>("frmmisureinglesi");
        click(w, "cmdaltreconversioni");
        Form *c = FormRegistry::instance().openInstance("frmaltreconversioni");
        QVERIFY(c && c->isVisible());
        QCOMPARE(w->leftTwips(), 195); // 200 twips, to the pixel
        // The companion window opens 5100 twips from the left, beside the converter at 195.
        QCOMPARE(c->leftTwips(), 5100);
        // The first option takes the opening focus and is chosen.
        QVERIFY(control<QRadioButton>(c, "Option1_0")->isChecked());
        QCOMPARE(labelText(c, "lblinput"), QString("Pollici quadrati "));
        type(c, "txtinput", "2");
        QCOMPARE(labelText(c, "lbloutput"), QString("CORRISPONDE A cm quadri "));
        // 2 square inches times the window's factor of 6.45 is 12.9, shown "12,9".
        QCOMPARE(labelText(c, "lblrisultato"), QString("12,9"));
        // Choosing another conversion empties both the field and lblrisultato.
        click(c, "Option1_3");
        QCOMPARE(field(c, "txtinput")->text(), QString());
        QCOMPARE(labelText(c, "lblrisultato"), QString());
        type(c, "txtinput", "1000");
        // 1000 ft/lb times 0.671 is 671.
        QCOMPARE(labelText(c, "lblrisultato"), QString("671"));
        QCOMPARE(control<QRadioButton>(c, "Option1_4")->text(), QString("Ohm per 1000 piedi "));
        // Closing the converter leaves the companion open.
        closeForm(w);
        // The companion stays registered as open after the converter that opened it is closed.
        QVERIFY(FormRegistry::instance().openInstance("frmaltreconversioni"));
    }

    void furtherFactors_data() {
        QTest::addColumn<int>("conversion");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("metric");
        // The window's factors are rounded: 1 sq in is 6.4516 cm2, 1 ft/lb 0.672 m/kg.
        QTest::newRow("100 sq in") << int(SquareInches) << 100.0 << 645.0;
        // The factors these rows imply: 9.9 / 25 = 0.396, 15.5 / 100 = 0.155, 671 / 1000 = 0.671
        // and 32.8 / 10 = 3.28.
        QTest::newRow("25 turns per inch") << int(TurnsPerInch) << 25.0 << 9.9;
        QTest::newRow("100 turns per sq in") << int(TurnsPerSquareInch) << 100.0 << 15.5;
        QTest::newRow("1000 ft/lb") << int(FeetPerPound) << 1000.0 << 671.0;
        QTest::newRow("10 ohm per 1000 ft") << int(OhmsPerThousandFeet) << 10.0 << 32.8;
    }
    void furtherFactors() {
        QFETCH(int, conversion);
        QFETCH(double, x);
        QFETCH(double, metric);
        // The product must match to 1e-9, so each row fixes the rounded factor itself, not a value
        // near the exact one.
        QVERIFY(qAbs(x * furtherConversionFactor(FurtherConversion(conversion)) - metric) < 1e-9);
    }

    // --- angles, temperature, mils, wavelength, skin depth ---

    void angles() {
        // radiansFromDegrees returns an optional, empty outside 0 to 180 degrees: 181 and -0.1
        // give none, while 0 and 180 convert.
        QCOMPARE(plainText(*radiansFromDegrees(90)), QString("1,5708"));
        QCOMPARE(plainText(*radiansFromDegrees(180)), QString("3,1416"));
        QCOMPARE(plainText(*radiansFromDegrees(0)), QString("0"));
        QVERIFY(!radiansFromDegrees(181));
        QVERIFY(!radiansFromDegrees(-0.1));
        // degreesFromRadians converts 3.14159 to 180 but gives none for 3.1416, so its upper bound
        // lies between those two values.
        QCOMPARE(plainText(*degreesFromRadians(1)), QString("57,296"));
        QCOMPARE(plainText(*degreesFromRadians(3.14159)), QString("180"));
        QVERIFY(!degreesFromRadians(3.1416));
    }

    // A small angle shows its first two digits, never 0 nor rounded up to
    // the last decimal.
    void smallAngles_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 0.001 degree is 1.745e-5 radian, shown by its first two digits as 0,000017. 0.5 degree
        // is 0.0087266, shown "0,0087".
        QTest::newRow("0.001 degrees") << 0 << "0.001"
                                       << " CORRISPONDENTI A RADIANTI : 0,000017";
        QTest::newRow("0.003 degrees") << 0 << "0.003"
                                       << " CORRISPONDENTI A RADIANTI : 0,000052";
        QTest::newRow("0.005 degrees") << 0 << "0.005"
                                       << " CORRISPONDENTI A RADIANTI : 0,000087";
        QTest::newRow("0.5 degrees") << 0 << "0.5"
                                     << " CORRISPONDENTI A RADIANTI : 0,0087";
        QTest::newRow("a ten-thousandth of a radian") << 1 << "0.0001"
                                                      << " CORRISPONDENTI A GRADI : 0,0057";
        // An input of 0 shows a plain 0, not a two-digit fraction.
        QTest::newRow("no angle") << 0 << "0"
                                  << " CORRISPONDENTI A RADIANTI : 0";
    }
    void smallAngles() {
        QFETCH(int, option);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto *w = openForm<Form>("frmradianti");
        click(w, QStringLiteral("Option1_%1").arg(option));
        type(w, "txtinput", typed);
        QCOMPARE(labelText(w, "lblout"), shown);
        checkScreen(w);
    }

    void angleWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmradianti");
        QVERIFY(control<QRadioButton>(w, "Option1_0")->isChecked());
        QCOMPARE(labelText(w, "lblinput"), QString("GRADI : "));
        type(w, "txtinput", "90");
        QCOMPARE(labelText(w, "lblout"), QString(" CORRISPONDENTI A RADIANTI : 1,5708"));
        // Out of range while typing: no message, and no result beside it.
        type(w, "txtinput", "181");
        // An out-of-range value brings no message at all while typing.
        QVERIFY(alerts.alerts.empty());
        // lblout is hidden rather than left showing the 1,5708 from 90.
        QVERIFY(child(w, "lblout")->isHidden());
        type(w, "txtinput", "180");
        QCOMPARE(labelText(w, "lblout"), QString(" CORRISPONDENTI A RADIANTI : 3,1416"));
        // A valid value shows the label again.
        QVERIFY(!child(w, "lblout")->isHidden());
        // The other direction empties the field, which converts 0 that way at once.
        click(w, "Option1_1");
        // The empty field counts as 0 in the new direction, so the label shows 0 degrees at once.
        QCOMPARE(labelText(w, "lblout"), QString(" CORRISPONDENTI A GRADI : 0"));
        QCOMPARE(labelText(w, "lblinput"), QString("RADIANTI : "));
        // 3.1416 is past the radian bound, so the label hides again.
        type(w, "txtinput", "3.1416");
        QVERIFY(child(w, "lblout")->isHidden());
        type(w, "txtinput", "1");
        QCOMPARE(labelText(w, "lblout"), QString(" CORRISPONDENTI A GRADI : 57,296"));
        QVERIFY(alerts.alerts.empty());
    }

    void temperatures_data() {
        // F = C x 1.8 + 32, Réaumur = C x 0.8 and K = C + 273. Whole Fahrenheit and Réaumur values
        // keep a trailing comma, as in "212,", while Kelvin shows "373".
        QTest::addColumn<QString>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        QTest::addColumn<QString>("reaumur");
        QTest::addColumn<QString>("kelvin");
        QTest::newRow("100") << "100"
                             << "212,"
                             << "80,"
                             << "373";
        QTest::newRow("-40") << "-40"
                             << "-40,"
                             << "-32,"
                             << "233";
        QTest::newRow("37.5") << "37.5"
                              << "99,5"
                              << "30,"
                              << "310,5";
        // The empty field counts as 0 °C: 32, 0 and 273.
        QTest::newRow("empty after text") << ""
                                          << "32,"
                                          << "0,"
                                          << "273";
        // A few thousandths of a degree keep their first two digits and
        // their sign, not "0,".
        QTest::newRow("-17.78") << "-17.78"
                                << "-0,0040"
                                << "-14,22"
                                << "255,22";
        // As with -17.78 above, where F = -32.004 + 32 = -0.004, shown "-0,0040": 0.01 °C gives a
        // Réaumur value of 0.008, shown "0,0080", and 32.018 °F, shown to two decimals.
        QTest::newRow("0.01") << "0.01"
                              << "32,02"
                              << "0,0080"
                              << "273,01";
        // -272.996 °C is 0.004 K, shown "0,0040", and -491.3928 + 32 = -459.39 °F.
        QTest::newRow("a hair above absolute zero") << "-272.996"
                                                    << "-459,39"
                                                    << "-218,4"
                                                    << "0,0040";
    }
    void temperatures() {
        QFETCH(QString, celsius);
        auto *w = openForm<Form>("frmtemperatura");
        QCOMPARE(w->focusWidget(), field(w, "txtcentigradi"));
        // Typing "1" first makes each row's value a change from a non-empty field, even the empty
        // row.
        type(w, "txtcentigradi", "1");
        type(w, "txtcentigradi", celsius);
        QTEST(labelText(w, "lblfahr"), "fahrenheit");
        QTEST(labelText(w, "lblreau"), "reaumur");
        QTEST(labelText(w, "lblkelv"), "kelvin");
    }

    void belowAbsoluteZero() {
        // -273 °C is exactly 0 K, compared as a float. Half a degree lower must throw
        // ArithmeticFault.
        QCOMPARE(temperaturesFromCelsius(-273).kelvin, 0.0f);
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, temperaturesFromCelsius(-273.5));
    }

    void milsBothWays() {
        // A mil is 0.0254 mm; the window's factor the other way is 39.3700787.
        QVERIFY(qAbs(milsFromMillimetres(1) - 39.3700787) < 1e-12);
        // 25.4 x 39.3700787 = 999.99999898, hence the looser 1e-5 tolerance here.
        QVERIFY(qAbs(milsFromMillimetres(25.4) - 1000) < 1e-5);
        QVERIFY(qAbs(millimetresFromMils(1000) - 25.4) < 1e-12);
        QVERIFY(qAbs(millimetresFromMils(10) - 0.254) < 1e-12);
        // 1e308 mm times about 39.37 exceeds a double's range, and the call must throw
        // ArithmeticFault.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, milsFromMillimetres(1e308));
    }

    void mils() {
        auto *w = openForm<Form>("frmmils");
        QCOMPARE(labelText(w, "lblinput"), QString("INSERIRE MILLIMETRI"));
        // The chosen option's caption is red; after Option1_1 is chosen, the first option's
        // caption turns black.
        QCOMPARE(control<QRadioButton>(w, "Option1_0")->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        type(w, "txtinput", "1");
        QCOMPARE(labelText(w, "lblout"), QString("CORRISPONDENTE A MILS : 39,3700787"));
        click(w, "Option1_1");
        // Switching direction hides lblout until a new value is typed.
        QVERIFY(!child(w, "lblout")->isVisible());
        QCOMPARE(control<QRadioButton>(w, "Option1_0")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0));
        type(w, "txtinput", "10");
        // 10 mils x 0.0254 = 0.254 mm, shown again as 254 micrometres.
        QCOMPARE(labelText(w, "lblout"), QString("CORRISPONDENTI A mm : 0,254   PARI A 254 microMETRI"));
        // A lone "-" gives no number, so the result hides.
        type(w, "txtinput", "-");
        QVERIFY(!child(w, "lblout")->isVisible());
    }

    void wavelength() {
        auto *w = openForm<Form>("frmfrequenzametri");
        QCOMPARE(labelText(w, "lblinput"), QString("FREQUENZA in MHz:"));
        // 300 / 14.2 MHz = 21.127 metres.
        type(w, "txtinput", "14.2");
        QCOMPARE(labelText(w, "lblout"), QString(" CORRISPONDENTE A METRI : 21,127"));
        // 0 MHz has no wavelength, so the line hides instead of dividing by zero.
        type(w, "txtinput", "0");
        QVERIFY(!child(w, "lblout")->isVisible());
        click(w, "Option1_1");
        QCOMPARE(labelText(w, "lblinput"), QString("METRI : "));
        type(w, "txtinput", "40");
        // The other way, 300 / 40 metres = 7.5 MHz.
        QCOMPARE(labelText(w, "lblout"), QString(" CORRISPONDENTI A MHz : 7,5"));
    }

    void skinDepth_data() {
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<QString>("tenths");
        // The depth in tenths of a millimetre is 0.68 / sqrt(MHz): 0.68 / sqrt(14) = 0.1817, shown
        // "0,182". Each hundredfold step in frequency divides the depth by ten.
        QTest::newRow("14 MHz") << 14.0 << "0,182";
        QTest::newRow("1 MHz") << 1.0 << "0,68";
        QTest::newRow("100 MHz") << 100.0 << "0,068";
        QTest::newRow("0.01 MHz") << 0.01 << "6,8";
    }
    void skinDepth() {
        QFETCH(double, megahertz);
        QFETCH(QString, tenths);
        QCOMPARE(plainText(skinDepthTenths(megahertz)), tenths);
    }

    void answersBelowTheirDecimals() {
        // Below three decimals a wavelength or a depth keeps its first two
        // digits; below the rule's reach there is none at all.
        QCOMPARE(wavelengthOrFrequency(1e6), 0.0003);
        // 300 / 1e6 = 0.0003 and 0.68 / sqrt(1e8) = 0.000068 keep their first digits.
        QCOMPARE(skinDepthTenths(1e8), 0.000068);
        // 300 / 1e12 = 3e-10 and 0.68 / 1e10 = 6.8e-11 lie beyond the two-digit rule and must
        // throw.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, wavelengthOrFrequency(1e12));
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, skinDepthTenths(1e20));
    }

    // The live converters, typed a value they cannot use after a good one:
    // no message in the middle of typing, and nothing of the good value left.
    void liveConvertersAnswerUnusableValuesQuietly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("option"); // clicked first, when named
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("unusable");
        QTest::addColumn<QStringList>("emptied"); // labels and frames empty or hidden
        // An empty QString in the option column means no radio button is clicked first.
        const QString none;
        QTest::newRow("inches: negative") << "frmmisureinglesi" << none << "txtinput"
                                          << "10"
                                          << "-5" << QStringList{"lbloutput"};
        QTest::newRow("inches: too large") << "frmmisureinglesi" << none << "txtinput"
                                           << "10"
                                           << "1e400" << QStringList{"lbloutput"};
        QTest::newRow("square inches: negative") << "frmaltreconversioni" << none << "txtinput"
                                                 << "2"
                                                 << "-2" << QStringList{"lbloutput", "lblrisultato"};
        QTest::newRow("square inches: too large") << "frmaltreconversioni" << none << "txtinput"
                                                  << "2"
                                                  << "1e400" << QStringList{"lbloutput", "lblrisultato"};
        QTest::newRow("degrees: negative") << "frmradianti" << none << "txtinput"
                                           << "90"
                                           << "-1" << QStringList{"lblout"};
        QTest::newRow("degrees: too large") << "frmradianti" << none << "txtinput"
                                            << "90"
                                            << "1e400" << QStringList{"lblout"};
        QTest::newRow("radians: out of range") << "frmradianti"
                                               << "Option1_1"
                                               << "txtinput"
                                               << "1"
                                               << "4" << QStringList{"lblout"};
        QTest::newRow("celsius: too large") << "frmtemperatura" << none << "txtcentigradi"
                                            << "75"
                                            << "1e400" << QStringList{"lblfahr", "lblreau", "lblkelv"};
        QTest::newRow("celsius: below absolute zero")
            << "frmtemperatura" << none << "txtcentigradi"
            << "75"
            << "-300" << QStringList{"lblfahr", "lblreau", "lblkelv"};
        QTest::newRow("mils: too large") << "frmmils"
                                         << "Option1_1"
                                         << "txtinput"
                                         << "10"
                                         << "1e400" << QStringList{"lblout"};
        QTest::newRow("wavelength: too large") << "frmfrequenzametri" << none << "txtinput"
                                               << "50"
                                               << "1e400" << QStringList{"lblout"};
        // 300 / 1e40 = 3e-38 metres rounds to 0 at any shown decimal, so the line hides instead of
        // reading 0.
        QTest::newRow("wavelength: rounds to 0") << "frmfrequenzametri" << none << "txtinput"
                                                 << "50"
                                                 << "1e40" << QStringList{"lblout"};
        QTest::newRow("skin depth: too large") << "frmpenetrazione" << none << "txtfr"
                                               << "14"
                                               << "1e400" << QStringList{"lblout"};
        // For frmsezione the named widget is Frame1, not a label; qobject_cast gives null for it,
        // so only its visibility is checked.
        QTest::newRow("wire for a current: too large") << "frmsezione" << none << "txtinput"
                                                       << "2"
                                                       << "1e400" << QStringList{"Frame1"};
    }
    void liveConvertersAnswerUnusableValuesQuietly() {
        QFETCH(QString, window);
        QFETCH(QString, option);
        QFETCH(QString, input);
        QFETCH(QString, good);
        QFETCH(QString, unusable);
        QFETCH(QStringList, emptied);
        AlertRecorder alerts;
        Form *w = reopen(window);
        if (!option.isEmpty()) click(w, option);
        type(w, input, good);
        // Before the unusable value, every named widget must be visible and, if it is a label,
        // non-empty, so the later check sees a real change.
        for (const QString &name : emptied) {
            auto *label = qobject_cast<QLabel *>(child(w, name));
            QVERIFY2(!child(w, name)->isHidden() && (!label || !label->text().isEmpty()), qPrintable(name));
        }
        QLineEdit *e = field(w, input);
        // Selecting all and typing key by key passes through every intermediate text, such as "1",
        // "1e" and "1e4" for "1e400", and no alert may come at any of them.
        e->selectAll();
        QTest::keyClicks(e, unusable);
        QVERIFY(alerts.alerts.empty());
        // Afterwards each widget must be hidden or, if it is a label, empty, so nothing of the
        // good value remains.
        for (const QString &name : emptied) {
            auto *label = qobject_cast<QLabel *>(child(w, name));
            QVERIFY2(child(w, name)->isHidden() || (label && label->text().isEmpty()), qPrintable(name));
        }
    }

    void skinDepthWindow() {
        auto *w = openForm<Form>("frmpenetrazione");
        QCOMPARE(w->focusWidget(), field(w, "txtfr"));
        type(w, "txtfr", "14");
        QCOMPARE(labelText(w, "lblout"), QString(" LO SPESSORE ATTRAVERSATO DALLA RF \u00e8  0,182 decimi"));
        // Emptying the field empties the label's text, where frmfrequenzametri hides its line for
        // 0.
        type(w, "txtfr", "");
        QCOMPARE(labelText(w, "lblout"), QString());
    }

    // --- grid locator ---

    void locatorToCoordinates_data() {
        // Locator centres follow the loop in everyCentreShowsItsSeconds. For longitude, a field is
        // 20 degrees from -180, a square 2 degrees and a sub-square 5', plus 2'30" to the centre.
        // For latitude, a field is 10 degrees from -90, a square 1 degree and a sub-square 2'30",
        // plus 1'15".
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("latitude");
        // Every centre is a whole multiple of 15", shown to the second.
        QTest::newRow("JN54MP") << "JN54MP"
                                << "11 2 30"
                                << "44 38 45";
        // As in the JN54MP row above: J (9) gives 9 x 20 - 180 = 0, square 5 adds 10 degrees, M
        // (12) adds 60', and 2'30" more makes 11 2 30. N (13) gives 40, 4 adds 4, P (15) adds
        // 37'30", and 1'15" more makes 44 38 45.
        QTest::newRow("small letters") << "jn54mp"
                                       << "11 2 30"
                                       << "44 38 45";
        QTest::newRow("KP20LE") << "KP20LE"
                                << "24 57 30"
                                << "60 11 15";
        // B (1) gives -80 and 2 gives -78; D (3) adds 7'30" and 1'15", so -78 + 8'45" is 77 51 15
        // south, with the sign on the whole angle.
        QTest::newRow("RB32ID, west and south") << "RB32ID"
                                                << "166 42 30"
                                                << "-77 51 15";
        // The sign belongs to the whole angle, west and south.
        QTest::newRow("FN31PR") << "FN31PR"
                                << "-72 42 30"
                                << "41 43 45";
        QTest::newRow("GF05TJ") << "GF05TJ"
                                << "-58 22 30"
                                << "-34 36 15";
        QTest::newRow("JN45FL") << "JN45FL"
                                << "8 27 30"
                                << "45 28 45";
        // I (8) gives -20 and 9 adds 18, giving -2. W (22) adds 110' = 1°50', and 2'30" more gives
        // 0°7'30" west, so the degrees are -0.
        QTest::newRow("IO91WM, under a degree west") << "IO91WM"
                                                     << "-0 7 30"
                                                     << "51 31 15";
        QTest::newRow("JN61FW") << "JN61FW"
                                << "12 27 30"
                                << "41 56 15";
    }
    void locatorToCoordinates() {
        QFETCH(QString, locator);
        const auto codes = locatorCodes(locator);
        QVERIFY(codes);
        const LocatorCentre c = locatorCentre(*codes);
        auto dms = [](const Sexagesimal &s) {
            // A "-" is added by hand only when the degrees are negative zero, which the IO91WM row
            // needs to read "-0 7 30".
            const QString sign = std::signbit(s.degrees) && s.degrees == 0 ? "-" : "";
            // Minutes and seconds are magnitudes; the sign travels on the degrees alone.
            return QString("%1%2 %3 %4").arg(sign).arg(s.degrees).arg(s.minutes).arg(s.seconds);
        };
        QTEST(dms(c.longitude), "longitude");
        QTEST(dms(c.latitude), "latitude");
    }

    // Every centre on the globe shows its true seconds, counted on the grid:
    // 30 for a longitude, 15 or 45 for a latitude, never one short of them
    // by the binary form of a degree's fraction, east, west, north or south.
    void everyCentreShowsItsSeconds() {
        QStringList wrong;
        auto seconds = [](const Sexagesimal &s) {
            // The lambda turns degrees, minutes and seconds back into signed total seconds, taking
            // the sign from the degrees, so -0 still counts as west or south.
            const double magnitude = std::fabs(s.degrees) * 3600 + s.minutes * 60 + s.seconds;
            return std::signbit(s.degrees) ? -magnitude : magnitude;
        };
        // 18 fields (A to R) x 10 squares x 24 sub-squares gives 4320 locators in each direction.
        for (char field = 'A'; field <= 'R'; ++field)
            for (char square = '0'; square <= '9'; ++square)
                for (char sub = 'A'; sub <= 'X'; ++sub) {
                    // across varies the longitude letters with the latitude fixed at J, 0 and A;
                    // up swaps the pairs, so the same triple moves the latitude.
                    const QString across =
                        QString(QChar(field)) + 'J' + QChar(square) + '0' + QChar(sub) + 'A';
                    const QString up = QString("J") + QChar(field) + '0' + QChar(square) + 'A' + QChar(sub);
                    const int f = field - 'A', q = square - '0', s = sub - 'A';
                    // The expected longitude in seconds is fields of 20 degrees, squares of 2
                    // degrees and sub-squares of 300", plus 150" to the centre. The != comparison
                    // is exact, so a seconds value one short through a binary fraction counts as
                    // wrong.
                    if (seconds(locatorCentre(*locatorCodes(across)).longitude) !=
                        (f * 20 - 180 + q * 2) * 3600 + s * 300 + 150)
                        wrong << across;
                    // Latitude steps are 10 degrees, 1 degree and 150", with 75" to the centre.
                    if (seconds(locatorCentre(*locatorCodes(up)).latitude) !=
                        (f * 10 - 90 + q) * 3600 + s * 150 + 75)
                        wrong << up;
                }
        // Failures are gathered in wrong, so one run names every bad locator.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(' ')));
    }

    void locatorsOfOtherLengthsHaveNoCodes() {
        // Five or seven characters, or none, give no codes.
        QVERIFY(!locatorCodes("JN54M"));
        QVERIFY(!locatorCodes("JN54MPX"));
        QVERIFY(!locatorCodes(""));
    }

    void coordinatesToLocator_data() {
        QTest::addColumn<QList<double>>("fields");
        QTest::addColumn<QString>("locator");
        // locatorOf takes longitude degrees, minutes and seconds, then latitude degrees, minutes
        // and seconds.
        QTest::newRow("JN54MP") << QList<double>{11, 2, 30, 44, 38, 45} << "JN54MP";
        // A minus on the degrees makes the whole angle west or south, "-0" too.
        QTest::newRow("FN31PR") << QList<double>{-72, 42, 30, 41, 43, 45} << "FN31PR";
        QTest::newRow("GF05TJ") << QList<double>{-58, 22, 0, -34, 36, 0} << "GF05TJ";
        QTest::newRow("JN45FL") << QList<double>{8, 27, 30, 45, 28, 45} << "JN45FL";
        // A cell holds its lower edge: whole minutes typed fall on edges.
        QTest::newRow("Milan, on two edges") << QList<double>{9, 10, 0, 45, 27, 30} << "JN45OL";
        // Milan, 9 10 0, is 189°10' from -180: field J, square 4, and 70' / 5' = 14 exactly, the
        // lower edge of O. 45 27 30 is 135°27'30": N, 5, and 27'30" / 2'30" = 11, L.
        QTest::newRow("5' east, 2'30\" north") << QList<double>{0, 5, 0, 0, 2, 30} << "JJ00BB";
        QTest::newRow("edges west and south") << QList<double>{-12, 5, 0, -13, 50, 0} << "IH36XE";
        QTest::newRow("last sub-square's edges") << QList<double>{179, 55, 0, 89, 57, 30} << "RR99XX";
        // -0 27 30 is 179°32'30" from -180: field I, square 9, and 92'30" / 5' = 18.5, which is S.
        // The east twin gives J, 0 and 27'30" / 5' = 5.5, which is F.
        QTest::newRow("27 minutes 30 west") << QList<double>{-0.0, 27, 30, 45, 1, 15} << "IN95SA";
        QTest::newRow("27 minutes 30 east") << QList<double>{0, 27, 30, 45, 1, 15} << "JN05FA";
        QTest::newRow("28 minutes 45 south") << QList<double>{0, 2, 30, -0.0, 28, 45} << "JI09AM";
        // -180 and -90 are the globe's lower edges, the first cell of each pair.
        QTest::newRow("south-west corner") << QList<double>{-180, 0, 0, -90, 0, 0} << "AA00AA";
        QTest::newRow("north-east corner") << QList<double>{179, 59, 59, 89, 59, 59} << "RR99XX";
        QTest::newRow("south and west") << QList<double>{-72, 42, 30, -41, 43, 45} << "FE38PG";
        QTest::newRow("all empty") << QList<double>{0, 0, 0, 0, 0, 0} << "JJ00AA";
        // The east edge and the pole lie on the globe, in the last cell of their line.
        QTest::newRow("180 east, 90 north") << QList<double>{180, 0, 0, 90, 0, 0} << "RR99XX";
        // 180 east on the equator takes the last longitude cell (R, 9, X) and the equator's first
        // latitude cell (J, 0, A).
        QTest::newRow("180 east, equator") << QList<double>{180, 0, 0, 0, 0, 0} << "RJ90XA";
        QTest::newRow("north pole, Greenwich") << QList<double>{0, 0, 0, 90, 0, 0} << "JR09AX";
        // 179 59 60 equals 180 and 90 exactly, so the result is the same as for the edges.
        QTest::newRow("minutes up to 180, 90") << QList<double>{179, 59, 60, 89, 59, 60} << "RR99XX";
        QTest::newRow("180 west, 90 south") << QList<double>{-180, 0, 0, -90, 0, 0} << "AA00AA";
    }
    void coordinatesToLocator() {
        QFETCH(QList<double>, fields);
        const auto l = locatorOf(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        QVERIFY(l);
        QTEST(locatorText(*l), "locator");
    }

    // "-0" in a degree field makes the whole angle west or south: 0 30 0
    // typed so is -0.5 degrees, in the fields west of Greenwich and south
    // of the equator.
    void minusZeroDegreesTurnTheAngle() {
        // -0.0 and 0 compare equal as doubles but differ in sign bit, and locatorOf must tell them
        // apart.
        const auto west = locatorOf(-0.0, 30, 0, 45, 0, 0), east = locatorOf(0, 30, 0, 45, 0, 0);
        QVERIFY(west && east);
        // -0 30 0 gives the same locator as -0.5, in field I, square 9; 0 30 0 falls in J, square
        // 0.
        QCOMPARE(locatorText(*west), locatorText(*locatorOf(-0.5, 0, 0, 45, 0, 0)));
        QCOMPARE(locatorText(*west).left(3), QString("IN9"));
        QCOMPARE(locatorText(*east).left(3), QString("JN0"));
        // The same holds for latitude: -0 30 0 south falls in field I, square 9, giving "JI09".
        const auto south = locatorOf(0, 0, 0, -0.0, 30, 0);
        QVERIFY(south);
        QCOMPARE(locatorText(*south), locatorText(*locatorOf(0, 0, 0, -0.5, 0, 0)));
        QCOMPARE(locatorText(*south).left(4), QString("JI09"));
    }

    // The globe runs from -180 to 180 and from -90 to 90; a second beyond is off it.
    void coordinatesOffTheGlobeGiveNoLocator_data() {
        QTest::addColumn<QList<double>>("fields");
        // Every row lies off the globe, from one second past an edge up to 1e308, and each must
        // give an empty result.
        QTest::newRow("a second east of 180") << QList<double>{180, 0, 1, 0, 0, 0};
        QTest::newRow("a second north of 90") << QList<double>{0, 0, 0, 90, 0, 1};
        QTest::newRow("latitude 91") << QList<double>{0, 0, 0, 91, 0, 0};
        QTest::newRow("a second west of 180") << QList<double>{-180, 0, 1, 0, 0, 0};
        QTest::newRow("south of -90") << QList<double>{0, 0, 0, -91, 59, 59};
        QTest::newRow("longitude 400") << QList<double>{400, 0, 0, 0, 0, 0};
        QTest::newRow("far west") << QList<double>{-1500, 0, 0, 0, 0, 0};
        QTest::newRow("far north") << QList<double>{0, 0, 0, 2000, 0, 0};
        QTest::newRow("huge") << QList<double>{1e308, 1e308, 0, 0, 0, 0};
    }
    void coordinatesOffTheGlobeGiveNoLocator() {
        QFETCH(QList<double>, fields);
        QVERIFY(!locatorOf(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]));
    }

    void locatorWindows() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmcoordinate");
        // The load step brings the way back beside it.
        Form *back = FormRegistry::instance().openInstance("frmwwl");
        QVERIFY(back && back->isVisible());
        type(w, "txtwwl", "JN54M");
        click(w, "cmdcalcola");
        // A five-character locator brings the length message with the title DATI MANCANTI, a
        // Critical icon, and an empty lbllong.
        QCOMPARE(alerts.last().text, QString("il WWL deve essere di 6 caratteri"));
        QCOMPARE(alerts.last().title, QString("DATI MANCANTI"));
        QCOMPARE(alerts.last().icon, AlertIcon::Critical);
        QCOMPARE(labelText(w, "lbllong"), QString());
        type(w, "txtwwl", "JN54MP");
        click(w, "cmdcalcola");
        QCOMPARE(labelText(w, "lbllong"), QString("LONGITUDINE = 11\u00b0  2'  30\""));
        QCOMPARE(labelText(w, "lbllat"), QString("LATITUDINE    = 44\u00b0  38'  45\""));

        type(back, "txtlongr", "-72");
        type(back, "txtlonpr", "42");
        type(back, "txtlonse", "30");
        type(back, "txtlatgr", "41");
        type(back, "txtlatpr", "43");
        type(back, "txtlatse", "45");
        click(back, "cmdcalcola");
        QCOMPARE(labelText(back, "lblwwl"), QString("il WORLD WIDE LOCATOR \u00e8 :  FN31PR"));
        // 5000 degrees is off the globe: an error comes and the FN31PR result stays.
        type(back, "txtlongr", "5000");
        click(back, "cmdcalcola");
        QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
        QCOMPARE(labelText(back, "lblwwl"), QString("il WORLD WIDE LOCATOR \u00e8 :  FN31PR"));
        // A coordinate too large to read is as far off the globe as a large
        // one; the cursor goes to the degrees of that coordinate.
        for (const char *name : {"txtlongr", "txtlonse", "txtlatpr"}) {
            // Each pass restores -73 degrees, since the txtlongr pass left that field at 0. It
            // then puts 1e400 in one field and the focus on cmdesci, so the cursor's move can be
            // seen.
            type(back, "txtlongr", "-73");
            type(back, name, "1e400");
            button(back, "cmdesci")->setFocus();
            alerts.clear();
            click(back, "cmdcalcola");
            QCOMPARE(alerts.alerts.size(), size_t(1));
            QCOMPARE(alerts.last().text, QString("COORDINATE FUORI DAL GLOBO: NESSUN LOCATOR"));
            QCOMPARE(alerts.last().title, QString("MESSAGGIO DI ERRORE"));
            // The latitude-minutes field sends the cursor to txtlatgr; both longitude fields send
            // it to txtlongr.
            QCOMPARE(back->focusWidget(), field(back, name == QString("txtlatpr") ? "txtlatgr" : "txtlongr"));
            // Putting the field back to 0 leaves only one unreadable field in the next pass.
            type(back, name, "0");
        }
        // None of the refusals replaced FN31PR.
        QCOMPARE(labelText(back, "lblwwl"), QString("il WORLD WIDE LOCATOR \u00e8 :  FN31PR"));

        // Closing the locator window leaves the other; reopening finds it open.
        closeForm(w);
        QVERIFY(FormRegistry::instance().openInstance("frmwwl"));
        closeForm(back);
        reopen("frmcoordinate");
        // Reopening frmcoordinate brings frmwwl back as well.
        QVERIFY(FormRegistry::instance().openInstance("frmwwl"));
    }

    // A position off the globe or a malformed locator gets a message and no
    // made-up answer; a valid one at the grid's edges converts.
    void locatorRefusals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message"); // none: it converts
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown"); // after a refusal, still empty
        // Off-globe refusals use an Exclamation icon and malformed locators a Critical one. Rows
        // that convert leave message, title and icon empty, with the cursor on cmdesci, where
        // locatorRefusals puts it.
        const QString offGlobe = "COORDINATE FUORI DAL GLOBO: NESSUN LOCATOR", error = "MESSAGGIO DI ERRORE";
        const QString invalid = "WWL NON VALIDO", missing = "DATI MANCANTI";
        const int exclamation = int(AlertIcon::Exclamation), critical = int(AlertIcon::Critical);
        auto coordinates = [](const char *lon, const char *lat) {
            const QStringList l = QString(lon).split(' '), b = QString(lat).split(' ');
            return QStringList{"txtlongr=" + l[0], "txtlonpr=" + l[1], "txtlonse=" + l[2],
                               "txtlatgr=" + b[0], "txtlatpr=" + b[1], "txtlatse=" + b[2]};
        };
        auto locator = [](const char *wwl) { return QString("il WORLD WIDE LOCATOR \u00e8 :  ") + wwl; };
        // clang-format off
        QTest::newRow("longitude 400") << "frmwwl" << coordinates("400 0 0", "0 0 0")
                                       << offGlobe << error << exclamation << "txtlongr" << "lblwwl" << "";
        QTest::newRow("180 east, 90 north") << "frmwwl" << coordinates("180 0 0", "90 0 0")
                                            << "" << "" << 0 << "cmdesci" << "lblwwl" << locator("RR99XX");
        // 11 2 30 gives J, 5 and M, as for JN54MP; latitude 90 takes the last cell, R 9 X.
        QTest::newRow("latitude 90") << "frmwwl" << coordinates("11 2 30", "90 0 0")
                                     << "" << "" << 0 << "cmdesci" << "lblwwl" << locator("JR59MX");
        QTest::newRow("a second east of 180") << "frmwwl" << coordinates("180 0 1", "0 0 0")
                                              << offGlobe << error << exclamation << "txtlongr" << "lblwwl" << "";
        // The cursor goes to the coordinate off the globe.
        QTest::newRow("a second north of 90") << "frmwwl" << coordinates("0 0 0", "90 0 1")
                                              << offGlobe << error << exclamation << "txtlatgr" << "lblwwl" << "";
        QTest::newRow("latitude 91") << "frmwwl" << coordinates("10 0 0", "91 0 0")
                                     << offGlobe << error << exclamation << "txtlatgr" << "lblwwl" << "";
        // With both coordinates off the globe, the cursor goes to the longitude.
        QTest::newRow("both off the globe") << "frmwwl" << coordinates("200 0 0", "91 0 0")
                                            << offGlobe << error << exclamation << "txtlongr" << "lblwwl" << "";
        // -181 59 0 lies almost two degrees west of -180.
        QTest::newRow("west of -180") << "frmwwl" << coordinates("-181 59 0", "0 0 0")
                                      << offGlobe << error << exclamation << "txtlongr" << "lblwwl" << "";
        QTest::newRow("south of -90") << "frmwwl" << coordinates("0 0 0", "-91 0 0")
                                      << offGlobe << error << exclamation << "txtlatgr" << "lblwwl" << "";
        QTest::newRow("south-west corner") << "frmwwl" << coordinates("-180 0 0", "-90 0 0")
                                           << "" << "" << 0 << "cmdesci" << "lblwwl" << locator("AA00AA");
        QTest::newRow("north-east corner") << "frmwwl" << coordinates("179 59 59", "89 59 59")
                                           << "" << "" << 0 << "cmdesci" << "lblwwl" << locator("RR99XX");
        // Z lies past R, so ZZ99ZZ is refused as invalid though it has six characters.
        QTest::newRow("ZZ99ZZ") << "frmcoordinate" << QStringList{"txtwwl=ZZ99ZZ"}
                                << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        QTest::newRow("field beyond R") << "frmcoordinate" << QStringList{"txtwwl=SS00AA"}
                                        << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        QTest::newRow("letter for a square") << "frmcoordinate" << QStringList{"txtwwl=JN5AMP"}
                                             << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        QTest::newRow("sub-square beyond X") << "frmcoordinate" << QStringList{"txtwwl=jn54yp"}
                                             << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        QTest::newRow("digit for a sub-square") << "frmcoordinate" << QStringList{"txtwwl=JN54M1"}
                                                << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        // A trailing blank makes six characters, so the refusal is WWL NON VALIDO rather than the
        // length message.
        QTest::newRow("blank") << "frmcoordinate" << QStringList{"txtwwl=JN54M "}
                               << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        QTest::newRow("dotless i") << "frmcoordinate" << QStringList{"txtwwl=\u0131N54MP"}
                                   << invalid << missing << critical << "cmdesci" << "lbllong" << "";
        QTest::newRow("five characters") << "frmcoordinate" << QStringList{"txtwwl=ZZ99Z"}
                                         << "il WWL deve essere di 6 caratteri" << missing << critical
                                         << "cmdesci" << "lbllong" << "";
        // R (17) gives 160, 9 adds 18, and X (23) adds 115' = 1°55', making 179°55'; 2'30" more
        // gives 179 57 30.
        QTest::newRow("last sub-square, small letters") << "frmcoordinate" << QStringList{"txtwwl=rr99xx"}
                                                        << "" << "" << 0 << "cmdesci" << "lbllong"
                                                        << "LONGITUDINE = 179\u00b0  57'  30\"";
        // clang-format on
    }
    void locatorRefusals() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        AlertRecorder alerts;
        Form *w = reopen(window);
        takeSteps(w, steps);
        // Focus is on cmdesci before the click, so a refusal's cursor move shows, and an accepted
        // row leaves the cursor there.
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        // An empty message means the row converts and no alert may appear; otherwise exactly one
        // alert must come.
        if (message.isEmpty()) {
            QVERIFY(alerts.alerts.empty());
        } else {
            QCOMPARE(alerts.alerts.size(), size_t(1));
            QCOMPARE(alerts.last().text, message);
            QTEST(alerts.last().title, "title");
            QTEST(int(alerts.last().icon), "icon");
        }
        QFETCH(QString, cursor);
        QCOMPARE(w->focusWidget(), child(w, cursor));
        QFETCH(QString, label);
        QTEST(labelText(w, label), "shown");
    }

    // West and south as a radio amateur reads and types them: the minus
    // stands for the whole angle, both ways, "-0" for less than a degree.
    void locatorWindowsBothWays_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown"); // label=text
        // A locator's centre, shown by frmcoordinate; a point typed into
        // frmwwl, and its locator.
        const auto centre = [](const char *wwl, const char *lon, const char *lat) {
            QTest::newRow(wwl) << "frmcoordinate" << QStringList{QString("txtwwl=") + wwl, "cmdcalcola"}
                               << QStringList{QString("lbllong=LONGITUDINE = %1").arg(lon),
                                              QString("lbllat=LATITUDINE    = %1").arg(lat)};
        };
        const auto located = [](const char *name, const char *lon, const char *lat, const char *wwl) {
            // The lambda splits "degrees minutes seconds" on blanks into the three fields of each
            // coordinate.
            const QStringList l = QString(lon).split(' '), b = QString(lat).split(' ');
            QTest::newRow(name) << "frmwwl"
                                << QStringList{"txtlongr=" + l[0], "txtlonpr=" + l[1], "txtlonse=" + l[2],
                                               "txtlatgr=" + b[0], "txtlatpr=" + b[1], "txtlatse=" + b[2],
                                               "cmdcalcola"}
                                << QStringList{QString("lblwwl=il WORLD WIDE LOCATOR \u00e8 :  ") + wwl};
        };
        centre("FN31PR", "-72\u00b0  42'  30\"", "41\u00b0  43'  45\"");
        centre("GF05TJ", "-58\u00b0  22'  30\"", "-34\u00b0  36'  15\"");
        centre("JN45FL", "8\u00b0  27'  30\"", "45\u00b0  28'  45\"");
        // Under a degree west.
        centre("IO91WM", "-0\u00b0  7'  30\"", "51\u00b0  31'  15\"");
        // Every centre is a whole multiple of 15": the true seconds, east and north too.
        centre("JN54MP", "11\u00b0  2'  30\"", "44\u00b0  38'  45\"");
        centre("KP20LE", "24\u00b0  57'  30\"", "60\u00b0  11'  15\"");
        centre("RB32ID", "166\u00b0  42'  30\"", "-77\u00b0  51'  15\"");
        located("typed FN31PR", "-72 42 30", "41 43 45", "FN31PR");
        located("typed GF05TJ", "-58 22 0", "-34 36 0", "GF05TJ");
        located("typed JN45FL", "8 27 30", "45 28 45", "JN45FL");
        // -0 27 30 is a west longitude under a degree: I, 9, S. The next row, without the minus,
        // is J, 0, F.
        located("0 27 30 W typed -0", "-0 27 30", "45 1 15", "IN95SA");
        located("0 27 30 E", "0 27 30", "45 1 15", "JN05FA");
        located("0 28 45 S typed -0", "0 2 30", "-0 28 45", "JI09AM");
        // A cell holds its lower edge: whole minutes typed fall on edges.
        located("Milan, on two edges", "9 10 0", "45 27 30", "JN45OL");
        // 5' east is the lower edge of sub-square B (1 x 5'), and 2'30" north is that of B (1 x
        // 2'30").
        located("5' E, 2'30\" N", "0 5 0", "0 2 30", "JJ00BB");
        located("edges W and S", "-12 5 0", "-13 50 0", "IH36XE");
        located("last sub-square's edges", "179 55 0", "89 57 30", "RR99XX");
    }
    void locatorWindowsBothWays() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        Form *w = reopen(window);
        takeSteps(w, steps);
        // section('=', 0, 0) is the label's name, and section('=', 1) runs to the end, so an "="
        // inside the text, as in "LONGITUDINE =", stays in the expected string.
        for (const QString &line : shown)
            QCOMPARE(labelText(w, line.section('=', 0, 0)), line.section('=', 1));
    }

    // --- copper wire ---

    void copperWire_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("grams");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("ohms");
        // Section is pi x d^2 / 4, 0.19635 mm2 for 0.5 mm. The current is 2.5 A per mm2 in every
        // row, here 0.4909 A. Resistance is 0.0176 x 57.29 / 0.19635 = 5.1353 ohm.
        QTest::newRow("0.5 mm, 100 g") << 0.5 << 100.0 << "0,196"
                                       << "57,29"
                                       << "0,4909"
                                       << "5,13525";
        QTest::newRow("1 mm, 500 g") << 1.0 << 500.0 << "0,785"
                                     << "71,61"
                                     << "1,96"
                                     << "1,60471";
        // 0.0176 x 35.81 / 3.14159 = 0.200617, using the length as shown to two decimals.
        QTest::newRow("2 mm, 1000 g") << 2.0 << 1000.0 << "3,142"
                                      << "35,81"
                                      << "7,85"
                                      << "0,200617";
        QTest::newRow("0.2 mm, 10 g") << 0.2 << 10.0 << "0,031"
                                      << "35,81"
                                      << "0,0785"
                                      << "20,06167";
    }
    void copperWire() {
        QFETCH(double, diameter);
        QFETCH(double, grams);
        const CopperWire w = copperWireFromWeight(diameter, grams);
        QCOMPARE(w.verdict, Verdict::Computed);
        QTEST(formatFixed(w.sectionMm2, 3), "section");
        QTEST(formatFixed(w.metres, 2), "length");
        // As the window shows it: four decimals below 1 A.
        QTEST(formatFixed(w.amperes, w.amperes >= 1 ? 2 : 4), "current");
        // plainTextSingle prints the float ohms with all their digits: 5,13525 and 20,06167.
        QTEST(plainTextSingle(w.ohms), "ohms");
    }

    void copperWireMissing_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("grams");
        // A zero weight, a negative diameter and two negatives all give MissingData, so a negative
        // pair is not read as positive.
        QTest::newRow("no weight") << 0.5 << 0.0;
        QTest::newRow("negative diameter") << -0.5 << 100.0;
        QTest::newRow("both negative") << -10.0 << -14.0;
    }
    void copperWireMissing() {
        QFETCH(double, diameter);
        QFETCH(double, grams);
        QCOMPARE(copperWireFromWeight(diameter, grams).verdict, Verdict::MissingData);
    }

    void copperWireShorterThanItsDecimals() {
        // 0.1 g of 2 mm wire is 3.6 mm long: shown to its first two digits,
        // and its resistance follows from the length as shown.
        const CopperWire w = copperWireFromWeight(2, 0.1);
        QCOMPARE(w.verdict, Verdict::Computed);
        // 0.1 g of 2 mm wire is 0.0036 m, kept to its first two digits instead of "0,00" at two
        // decimals.
        QCOMPARE(formatSize(w.metres, 2), QString("0,0036"));
        // 0.0036 m x 0.0176 / 3.1416 mm2, to six decimals.
        QCOMPARE(w.ohms, 0.00002f);
        // Too short for any wire.
        QVERIFY_THROWS_EXCEPTION(ArithmeticFault, copperWireFromWeight(2, 1e-9));
    }

    void copperWireWindow() {
        AlertRecorder alerts;
        auto *w = openForm<Form>("frmlunghezzafilo");
        // Frame1 holds the results and stays hidden until a computation succeeds.
        QVERIFY(!child(w, "Frame1")->isVisible());
        type(w, "txtd", "0.5");
        click(w, "cmdcalcola");
        // With no weight yet, MANCANO DATI comes and the cursor goes to txtd.
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        QCOMPARE(w->focusWidget(), field(w, "txtd"));
        type(w, "txtgrammi", "100");
        click(w, "cmdcalcola");
        QVERIFY(child(w, "Frame1")->isVisible());
        QCOMPARE(labelText(w, "lblsezione"), QString("LA SEZIONE DEL FILO E'  0,196 mmq"));
        QCOMPARE(labelText(w, "lbllunghezza"), QString("LA LUNGHEZZA DEL CONDUTTORE E'  57,29 metri"));
        QCOMPARE(labelText(w, "lblimax"), QString("LA CORRENTE MASSIMA AMMESSA E'  0,4909 Amp"));
        QCOMPARE(labelText(w, "lblrtot"), QString(" LA RESISTENZA TOTALE DEL CONDUTTORE E'  5,13525 OHM"));
        type(w, "txtgrammi", "101");
        // Editing the weight hides the earlier results at once.
        QVERIFY(!child(w, "Frame1")->isVisible());
        type(w, "txtd", "-1");
        click(w, "cmdcalcola");
        // A diameter of -1 brings the second alert.
        QCOMPARE(alerts.alerts.size(), size_t(2));
        // Two negatives are as missing as one.
        type(w, "txtgrammi", "-100");
        button(w, "cmdesci")->setFocus();
        click(w, "cmdcalcola");
        QCOMPARE(alerts.alerts.size(), size_t(3));
        QCOMPARE(alerts.last().text, QString("MANCANO DATI"));
        // With both values negative the cursor still goes to txtd, even from cmdesci.
        QCOMPARE(w->focusWidget(), field(w, "txtd"));
        QVERIFY(!child(w, "Frame1")->isVisible());
    }

    void wireForCurrent_data() {
        QTest::addColumn<double>("amperes");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("minimumSection");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("normalSection");
        // The minimum diameter is 0.7 x sqrt(A) and the normal one 0.8 x sqrt(A), each with
        // section pi x d^2 / 4. At 2 A: 0.990 and 1.131 mm, 0.770 and 1.005 mm2.
        QTest::newRow("1 A") << 1.0 << "0,700"
                             << "0,385"
                             << "0,800"
                             << "0,503";
        QTest::newRow("2 A") << 2.0 << "0,990"
                             << "0,770"
                             << "1,131"
                             << "1,005";
        QTest::newRow("10 A") << 10.0 << "2,214"
                              << "3,850"
                              << "2,530"
                              << "5,027";
        QTest::newRow("100 A") << 100.0 << "7,000"
                               << "38,485"
                               << "8,000"
                               << "50,265";
        // At 10000 A the minimum section goes through formatFixed and is grouped, "3.848,450",
        // while plainText leaves the normal section ungrouped, "5026,547".
        QTest::newRow("10000 A: grouped minimum only") << 10000.0 << "70,000"
                                                       << "3.848,450"
                                                       << "80,000"
                                                       << "5026,547";
    }
    void wireForCurrent() {
        QFETCH(double, amperes);
        // The leading :: calls the free function, since the test slot has the same name.
        const WireForCurrent w = ::wireForCurrent(amperes);
        QTEST(formatFixed(w.minimumDiameter, 3), "minimum");
        QTEST(formatFixed(w.minimumSection, 3), "minimumSection");
        QTEST(formatFixed(w.normalDiameter, 3), "normal");
        QTEST(plainText(w.normalSection), "normalSection");
    }

    void wireForCurrentWindow() {
        auto *w = openForm<Form>("frmsezione");
        type(w, "txtinput", "2");
        QCOMPARE(labelText(w, "lbloutputmin"), QString("DIAMETRO MINIMO =  0,990"));
        QCOMPARE(labelText(w, "lblmqnorm"), QString("pari a sezione mmq : 1,005"));
        // A lone "-" hides Frame1, and a valid 1 brings it back.
        type(w, "txtinput", "-");
        QVERIFY(!child(w, "Frame1")->isVisible());
        type(w, "txtinput", "1");
        QVERIFY(child(w, "Frame1")->isVisible());
    }

    // --- lists and pages ---

    void lists_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // initial is the text shown before any choice. It can differ from item 0, as the quoted
        // contact potential and the dictionary's doubled spaces show.
        QTest::newRow("specific weights") << "frmpeso"
                                          << "cbopeso" << 19 << "ALLUMINIO = 2.70"
                                          << "ACCIAIO = 7.70"
                                          << "ZINCO = 7.10";
        QTest::newRow("resistivities") << "frmresistivit\u00e0"
                                       << "cboresistivit\u00e0" << 14 << "ACCIAIO = da 10 a 16"
                                       << "ACCIAIO = da 10 a 16"
                                       << "ZINCO = 5.8";
        QTest::newRow("contact potentials") << "frmddpcontatto"
                                            << "cbocontatto" << 11 << "\"MAGNESIO        + 1,20\""
                                            << "MAGNESIO        + 1,20"
                                            << "PLATINO             - 0,24";
        QTest::newRow("dictionary") << "frmdizionario"
                                    << "cbodizionario" << 142
                                    << "A/D  =  convertitore da analogico a digitale"
                                    << "A/D = convertitore da analogico a digitale"
                                    << "XTAL  = cristallo di quarzo ";
    }
    void lists() {
        QFETCH(QString, window);
        QFETCH(QString, list);
        // The checks run on two openings, and both must find the same count, first item and last
        // item.
        for (int opening = 0; opening < 2; ++opening) {
            Form *w = reopen(window);
            auto *combo = control<QComboBox>(w, list);
            QTEST(combo->count(), "count");
            QTEST(combo->currentText(), "initial");
            QTEST(combo->itemText(0), "first");
            QTEST(combo->itemText(combo->count() - 1), "last");
            QCOMPARE(combo->toolTip(), QString("clicca sulla freccia"));
        }
    }

    // The dictionary sorts without regard to case, so "CU" follows "COPPER";
    // the entries it must hold are there, with their spelling; the material
    // lists are written in the order they show.
    void sortedListsIgnoreCaseAndHoldTheirEntries() {
        const QStringList d = sortedIgnoringCase(dictionaryEntries);
        auto at = [&](const QString &s) { return d.indexOf(s); };
        // "AC  =" sorts before "ACORN" because the blank comes before O; in the same way "EAR
        // PHONE" sorts before "EARTH".
        QVERIFY(at("CHOKE  = impedenza d'arresto") < at("COAXIAL LINE = cavo schermato, linea coassiale"));
        QVERIFY(at("COPPER  = rame") < at("CU = rame"));
        QVERIFY(at("CU = rame") < at("DATA SHEET = insieme dei dati relativi ad una apparecchiatura"));
        QVERIFY(at("AC  =  corrente alternata") < at("ACORN TUBE = valvola a ghianda "));
        QVERIFY(at("EARTH  = presa di terra, terra ") > at("EAR PHONE  = cuffia o auricolare"));
        for (const char *e :
             {"FORWARD  = diretto, in avanti", "IRON  = ferro", "AERIAL TUNING COIL = bobina d'antenna",
              "AIR CONDENSER  = condensatore ad aria "})
            QVERIFY2(at(QString::fromUtf8(e)) >= 0, e);
        QVERIFY(resistivities.contains("PLATINO = 10.6"));
        // Sorting the material lists must change nothing, so they are already stored in sorted
        // order.
        QCOMPARE(sortedIgnoringCase(specificWeights), specificWeights);
        QCOMPARE(sortedIgnoringCase(resistivities), resistivities);
    }

    void windingWireTable() {
        // The leading :: calls the free function, not this slot of the same name.
        const auto &rows = ::windingWireTable();
        QCOMPARE(rows.size(), size_t(44));
        QCOMPARE(rows.front().diameter, 0.05);
        QCOMPARE(rows.back().diameter, 4.0);
        QCOMPARE(rows.back().weight, 111.7);
        // A computed row follows the printed ones' rules: section cut to four
        // decimals, currents three and four times it.
        const auto row = std::find_if(rows.begin(), rows.end(), [](auto &r) { return r.diameter == 0.30; });
        // 0.30 mm gives pi x 0.09 / 4 = 0.070686, cut to 0.0706 rather than rounded to 0.0707. The
        // currents are 3 x 0.0706 = 0.2118 and 4 x 0.0706 = 0.2824.
        QCOMPARE(row->section, 0.0706);
        QCOMPARE(row->current3, 0.2118);
        QCOMPARE(row->current4, 0.2824);
        QCOMPARE(row->weight, 0.62834);
    }

    // Paper between the layers takes room: no paper column ever holds more
    // turns than the bare one, nor the thick paper more than the thin, and
    // the printed rows keep their figures.
    void windingWirePaperNeverAddsTurns() {
        // The paper columns are optional, so each comparison runs only where the column holds a
        // value.
        for (const WireTableRow &r : ::windingWireTable()) {
            const QByteArray d = QByteArray::number(r.diameter);
            if (r.turnsPaperThin) QVERIFY2(*r.turnsPaperThin <= r.turnsBare, d.constData());
            if (r.turnsPaperThick) QVERIFY2(*r.turnsPaperThick <= r.turnsBare, d.constData());
            if (r.turnsPaperThin && r.turnsPaperThick)
                QVERIFY2(*r.turnsPaperThick <= *r.turnsPaperThin, d.constData());
        }
        const auto row = [](double d) {
            const auto &rows = ::windingWireTable();
            return *std::find_if(rows.begin(), rows.end(), [&](auto &r) { return r.diameter == d; });
        };
        QCOMPARE(row(0.20).turnsPaperThin, std::optional<int>(1500));
        QCOMPARE(row(0.20).turnsPaperThick, std::optional<int>(1300));
        QCOMPARE(row(0.50).turnsPaperThick, std::optional<int>(280));
        QCOMPARE(row(0.10).turnsPaperThin, std::optional<int>(5000));
        // The 0.50 mm row has a thick-paper figure but no thin one.
        QVERIFY(!row(0.50).turnsPaperThin);
    }

    void prefixes() {
        auto *w = openForm<Form>("frmprefissi");
        // The headings are spaced with fixed runs of blanks, built with QString(n, ' ').
        QCOMPARE(labelText(w, "Label1"),
                 "NOME" + QString(14, ' ') + "SIMBOLO" + QString(5, ' ') + "VALORE MOLTIPLICATIVO");
        QCOMPARE(labelText(w, "Label9"), "micro" + QString(34, ' ') + "u" + QString(32, ' ') + "0,000 001");
        QCOMPARE(button(w, "cmdchiudi")->text(), QString("C H I U D I"));
        // The longest value, the pico row's, is not under the button.
        checkScreen(w);
    }

    // The longest results that plausible values give show whole: `type` and
    // `click` look at the screen after every step, and no message box comes.
    void longestResultsShowWhole_data() {
        // Each row gives a window, its steps and the label whose whole text must fit on the
        // screen.
        const char *rows[][3] = {
            {"frmradianti", "txtinput=179.999999", "lblout"},
            {"frmradianti", "Option1_1;txtinput=3.14158", "lblout"},
            {"frmradianti", "Option1_1;txtinput=0.0000123", "lblout"},
            {"frmtemperatura", "txtcentigradi=-273", "lblkelv"},
            {"frmtemperatura", "txtcentigradi=9999.999", "lblfahr"},
            {"frmmils", "txtinput=10000000", "lblout"},
            {"frmmils", "Option1_1;txtinput=393700787.4", "lblout"},
            {"frmmils", "Option1_1;txtinput=39.37", "lblout"},
            {"frmfrequenzametri", "txtinput=0.01", "lblout"},
            {"frmfrequenzametri", "txtinput=2999.999", "lblout"},
            {"frmfrequenzametri", "Option1_1;txtinput=29979.2458", "lblout"},
            {"frmpenetrazione", "txtfr=0.01", "lblout"},
            {"frmpenetrazione", "txtfr=3000", "lblout"},
            {"frmlunghezzafilo", "txtd=0.026;txtgrammi=10000;cmdcalcola", "lblrtot"},
            {"frmlunghezzafilo", "txtd=4;txtgrammi=1;cmdcalcola", "lblrtot"},
            {"frmsezione", "txtinput=0.002", "lblmqmin"},
            {"frmsezione", "txtinput=1000", "lblmqnorm"},
            {"frmmisureinglesi", "Option1_0;Option2_6;txtinput=0.123456789", "lbloutput"},
            {"frmmisureinglesi", "Option1_3;Option2_6;txtinput=0.123456789", "lbloutput"},
            {"frmmisureinglesi", "Option1_2;Option2_3;txtinput=10", "lbloutput"},
            {"frmmisureinglesi", "Option1_6;Option2_0;txtinput=6.2137", "lbloutput"},
            {"frmaltreconversioni", "Option1_2;txtinput=1234567.891", "lblrisultato"},
            {"frmaltreconversioni", "Option1_4;txtinput=1234567.891", "lblrisultato"},
            {"frmcoordinate", "txtwwl=RR99XX;cmdcalcola", "lbllong"},
            {"frmwwl",
             "txtlongr=-179;txtlonpr=59;txtlonse=59.99;txtlatgr=-89;txtlatpr=59;txtlatse=59.99;cmdcalcola",
             "lblwwl"},
        };
        extremeRows(rows);
    }
    void longestResultsShowWhole() { checkExtremeRow(); }

    // Slips and absurd values whose length, section, area or resistance would
    // show 0: the impossible-calculation message, or the result hidden.
    void slipsShowNoZero_data() {
        // Each row gives a window and steps that lead to a value too small to show; the third
        // column stays empty.
        const char *rows[][3] = {
            {"frmsezione", "txtinput=0.0001", ""},
            {"frmlunghezzafilo", "txtd=0.000000001;txtgrammi=1;cmdcalcola", ""},
            {"frmlunghezzafilo", "txtd=1000000;txtgrammi=1;cmdcalcola", ""},
            {"frmmisureinglesi", "txtinput=5;Option1_1", ""},
            {"frmaltreconversioni", "txtinput=0.00001", ""},
            {"frmaltreconversioni", "Option1_1;txtinput=0.001", ""},
        };
        extremeRows(rows);
    }
    void slipsShowNoZero() { checkNoZeroShown(); }

    // Values below the window's last decimal keep their first two digits.
    void smallValuesShown_data() {
        // These rows carry a name first, then the window, the steps and the expected "label=text".
        // For 1 mA the normal diameter 0.0253 mm is shown as 0.025, and 0,00049 matches pi x
        // 0.025^2 / 4 rather than the 0.000503 of the unrounded diameter. A ten-micron wire gives
        // pi x 0.0001 / 4 = 0.0000785, shown "0,000079".
        static const char *rows[][4] = {
            {"a ten-micron wire's section", "frmlunghezzafilo", "txtd=0.01;txtgrammi=1;cmdcalcola",
             "lblsezione=LA SEZIONE DEL FILO E'  0,000079 mmq"},
            {"a five-micron wire's current", "frmlunghezzafilo", "txtd=0.005;txtgrammi=1;cmdcalcola",
             "lblimax=LA CORRENTE MASSIMA AMMESSA E'  0,000049 Amp"},
            {"a short thick wire", "frmlunghezzafilo", "txtd=2;txtgrammi=0.1;cmdcalcola",
             "lbllunghezza=LA LUNGHEZZA DEL CONDUTTORE E'  0,0036 metri"},
            {"a short thick wire's resistance", "frmlunghezzafilo", "txtd=2;txtgrammi=0.1;cmdcalcola",
             "lblrtot= LA RESISTENZA TOTALE DEL CONDUTTORE E'  0,000020 OHM"},
            {"a bar's resistance", "frmlunghezzafilo", "txtd=1000;txtgrammi=100000000;cmdcalcola",
             "lblrtot= LA RESISTENZA TOTALE DEL CONDUTTORE E'  0,00000032 OHM"},
            {"wire for 1 mA", "frmsezione", "txtinput=0.001", "lblmqnorm=pari a sezione mmq : 0,00049"},
            {"a millimetre wave", "frmfrequenzametri", "txtinput=1000000",
             "lblout= CORRISPONDENTE A METRI : 0,00030"},
            {"skin depth at 1 THz", "frmpenetrazione", "txtfr=1000000000",
             "lblout= LO SPESSORE ATTRAVERSATO DALLA RF \u00e8  0,000022 decimi"},
            {"a small area in square inches", "frmaltreconversioni", "txtinput=0.00001",
             "lblrisultato=0,000065"},
            // Every digit a double holds, in decimals and never in exponent form.
            {"a thousandth of a mil", "frmmils", "Option1_1;txtinput=0.001",
             "lblout=CORRISPONDENTI A mm : 0,0000254   PARI A 0,0254 microMETRI"},
            {"a centimetre in miles", "frmmisureinglesi", "Option2_6;txtinput=1",
             "lbloutput=CORRISPONDE A MIGLIA 0,0000062137"},
        };
        extremeRows(rows);
    }
    void smallValuesShown() { checkExtremeRow(); }
};

TEST_MAIN(TestConversions)
#include "tst_conversions.moc"
