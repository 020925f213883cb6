/*
 * Solves Ohm's law with power in one window. An option picks which two of volts, amperes, ohms and
 * watts are known, and its row of the case table puts the formulas and the four captions on
 * screen. CALCOLA sends the two typed numbers and the chosen case to ohmsLaw. Of the two unknowns
 * it returns, the one that is a resistance is written through a row that formats it as a size, and
 * the other as a reading. Nothing is written until an option has been chosen.
 */
#include "levels/ohmslaw.h"
#include "levels/calc/ohmslaw.h"

#include "levels/levellooks.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

namespace {
// Texts for one case: the option's caption, the formulas shown at the top, the captions of the two
// known values, then the captions of the first and second result, which sit beside boxes 4 and 5.
struct CaseTexts {
    QString option, formulas, input0, input1, output2, output3;
};
// Indexed by the option's index, which is also cast to OhmsLawCase, so the rows must stay in the
// order of that enumeration's values or the captions will name the wrong quantities.
const CaseTexts cases[] = {
    {QStringLiteral("VOLT  e  AMPERE"), QStringLiteral("R = V : I     W= V x I"), QStringLiteral("VOLT :"),
     QStringLiteral("AMPER :"), QStringLiteral("OHM :"), QStringLiteral("WATT :")},
    {QStringLiteral("VOLT e  OHM"), QStringLiteral("I = V : R     W = (V x V) : R"), QStringLiteral("VOLT :"),
     QStringLiteral("OHM :"), QStringLiteral("AMPER :"), QStringLiteral("WATT :")},
    {QStringLiteral("VOLT e  WATT"), QStringLiteral("I = W : V     R = (V x V) : W"),
     QStringLiteral("VOLT :"), QStringLiteral("WATT :"), QStringLiteral("AMPER :"), QStringLiteral("OHM :")},
    {QStringLiteral("AMPERE e OHM"), QStringLiteral("V = I x R     W = (I x I) x R"),
     QStringLiteral("AMPER :"), QStringLiteral("OHM :"), QStringLiteral("VOLT :"), QStringLiteral("WATT :")},
    {QStringLiteral("AMPERE e  WATT"), QStringLiteral("V = W : I     R = W : (I x I)"),
     QStringLiteral("AMPER :"), QStringLiteral("WATT :"), QStringLiteral("VOLT :"), QStringLiteral("OHM :")},
    {QStringLiteral("OHM e  WATT"), QStringLiteral("V = radice(R x W)   I = radice( W : R)"),
     QStringLiteral("OHM :"), QStringLiteral("WATT :"), QStringLiteral("VOLT :"), QStringLiteral("AMPER :")},
};
} // namespace

void registerOhmsLawWindows(FormRegistry &registry) {
    registry.add<frmleggediohm>();
}

frmleggediohm::frmleggediohm(State &) {
    design(QStringLiteral("POTENZA - TENSIONE - CORRENTE - RESISTENZA"), 8430, 4485);
    setBackColour(this, QColor(192, 192, 192));

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("dati conosciuti"),
                             {240, 240, 2775, 3375}, {.tip = QStringLiteral("effettuare una scelta")});
    // Six options 480 twips apart: the last starts at 360 + 5 × 480 = 2760 and ends at 3075,
    // inside the frame's height of 3375.
    for (int i = 0; i < 6; ++i)
        Option1.add(Frame1, i, cases[i].option, {180, 360 + i * 480, 2475, 315}, Looks::prompt);

    lblformule = makeLabel(this, QStringLiteral("lblformule"), QString(), {3240, 300, 5055, 375},
                           {.family = Serif, .points = 12, .bold = true});

    const Look result{.bold = true, .fore = QColor(128, 0, 0), .align = Qt::AlignLeft | Qt::AlignVCenter};
    // Caption rects: the two known values beside the fields at heights 1020 and 1620, the two
    // results beside their boxes at 2400 and 2940.
    const TwipRect names[4] = {
        {3240, 1020, 1335, 375}, {3240, 1620, 1335, 375}, {3240, 2400, 1335, 375}, {3240, 2940, 1335, 375}};
    for (int i = 0; i < 4; ++i)
        lblinput[i] = makeLabel(this, QStringLiteral("lblinput_%1").arg(i), QString(), names[i],
                                LevelLooks::rightCaption);
    // Amperes through megohms give results of fifteen digits and more: the
    // boxes reach towards the window's right edge, where nothing stands.
    lblinput[4] = makeLabel(this, QStringLiteral("lblinput_4"), QString(), {4680, 2400, 3480, 375}, result);
    lblinput[5] = makeLabel(this, QStringLiteral("lblinput_5"), QString(), {4680, 2940, 3480, 375}, result);
    // The result captions stay hidden until a calculation passes the data check.
    lblinput[2]->hide();
    lblinput[3]->hide();

    // A resistance is a part to fit, which at 0 ohm is none; volts, amperes
    // and watts are readings, shown however small: an S9 signal of 50 uV
    // across 50 ohm is 0,000000000050 W.
    static constexpr const char *mask = "#,##0.###";
    static constexpr ResultRow resultRows[] = {
        {"lblinput_4", "%1", {figure::reading(mask)}},
        {"lblinput_4", "%1", {figure::size(mask)}, "ohms4"},
        {"lblinput_5", "%1", {figure::reading(mask)}},
        {"lblinput_5", "%1", {figure::size(mask)}, "ohms5"},
    };

    const Look field{
        .points = 9.75, .bold = true, .back = Colours::lightGrey, .tip = QStringLiteral("immissione dato")};
    txtinput1 = makeField(this, QStringLiteral("txtinput1"), {4680, 1020, 1695, 375}, field);
    txtinput2 = makeField(this, QStringLiteral("txtinput2"), {4680, 1620, 1695, 375}, field);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {6720, 960, 1455, 495}, {.tip = QStringLiteral("abilita il calcolo")});
    makeExitButton(this, QStringLiteral("cdmesci"), {6720, 1560, 1455, 495}, QStringLiteral("CHIUDI"),
                   {.tip = QStringLiteral("esce dall'applicazione")});

    makeDecimalHint(this, QStringLiteral("Label1"), {240, 3900, 5055, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    makeCallSign(this, QStringLiteral("Label4"), {7080, 3900, 1095, 255}, Looks::prompt);

    // Editing either field clears the shown results, so a result never stands beside numbers it
    // was not computed from.
    declareResults(resultRows).clearedBy({txtinput1, txtinput2});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmleggediohm::Option1_Click(int index) {
    // Cleared first, because a result of the former case would otherwise sit under the new case's
    // captions.
    results().clear();
    const CaseTexts &c = cases[index];
    lblformule->setText(c.formulas);
    lblinput[0]->setText(c.input0);
    lblinput[1]->setText(c.input1);
    lblinput[2]->setText(c.output2);
    lblinput[3]->setText(c.output3);
}

void frmleggediohm::cmdcalcola_Click() {
    const double a = parseLeadingNumber(txtinput1->text());
    const double b = parseLeadingNumber(txtinput2->text());
    const int chosen = Option1.chosen();
    // With no option chosen, case 0 is used only to check the data, and the block below writes
    // nothing.
    const OhmsLawResult r = ohmsLaw(static_cast<OhmsLawCase>(chosen < 0 ? 0 : chosen), a, b);
    if (r.verdict != Verdict::Computed) return refuse(txtinput1, Messages::missingData);
    if (chosen >= 0) {
        // Tells which unknown, if either, is the resistance: that one is written through its ohms
        // row as a size, and the other through the label's own row as a reading.
        const OhmsLawResistance ohms = resistanceAmongUnknowns(static_cast<OhmsLawCase>(chosen));
        ResultLines &lines = results();
        lines.write(ohms == OhmsLawResistance::First ? "ohms4" : "lblinput_4", r.first);
        lines.write(ohms == OhmsLawResistance::Second ? "ohms5" : "lblinput_5", r.second);
    }
    // Shown after every press that passes the check, including one made with no option chosen.
    lblinput[2]->show();
    lblinput[3]->show();
}
