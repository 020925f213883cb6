/*
 * Builds the window that relates wavelength, frequency, pulsation and period of an alternating
 * quantity: the user chooses and types one of them, and the window shows the other three. Choosing
 * an option empties the field and the lines, and writes the prompt for the known quantity.
 * cmdcalcola_Click checks that the typed value passes checkPositive, has alternatingCurrent
 * compute every quantity from it, and writes three of them. Each of the three output labels
 * carries two declared rows, one for its own quantity and one for the wavelength, and the known
 * quantity decides which of the two fills it.
 */
#include "levels/alternatingcurrent.h"
#include "levels/calc/alternatingcurrent.h"

#include "levels/levellooks.h"

#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/housestyle.h"
#include "common/messages.h"

void registerAlternatingCurrentWindows(FormRegistry &registry) {
    registry.add<frmcorralternata>();
}

frmcorralternata::frmcorralternata(State &) {
    design(QStringLiteral("CORRENTE ALTERNATA IN FUNZIONE DEL TEMPO"), 9405, 5865);
    setBackColour(this, QColor(192, 192, 192));

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("PERIODO   FREQUENZA  e  PULSAZIONE  definiscono una grandezza alternata in funzione "
                       "del tempo"),
        {240, 180, 8925, 495}, {.points = 9.75, .bold = true, .fore = Colours::red});

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("dato conosciuto"),
                             {240, 900, 2535, 2175}, {.tip = QStringLiteral("effettuare una scelta")});
    // The option index is cast straight to AcKnown in cmdcalcola_Click, so each caption's index
    // must match the enum value of the quantity it names. The prompts in Option1_Click follow the
    // same order.
    const QString captions[] = {QStringLiteral("METRI"), QStringLiteral("FREQUENZA"),
                                QStringLiteral("PULSAZIONE"), QStringLiteral("PERIODO")};
    for (int i = 0; i < 4; ++i)
        Option1.add(Frame1, i, captions[i], {240, 360 + i * 420, 2055, 315}, Looks::prompt);

    lblselezione = makeLabel(this, QStringLiteral("lblselezione"), QString(), {3000, 1080, 2415, 285},
                             LevelLooks::rightCaption);
    txtinput = makeField(this, QStringLiteral("txtinput"), {5520, 1020, 1695, 405},
                         {.points = 9.75,
                          .bold = true,
                          .fore = Colours::blue,
                          .back = Colours::lightGrey,
                          .tip = QStringLiteral("immissione dato")});
    makeLabel(this, QStringLiteral("lbloutput1"), QString(), {3000, 2280, 6165, 315}, Looks::title);
    makeLabel(this, QStringLiteral("lbloutput2"), QString(), {3000, 2820, 6165, 315}, Looks::title);
    makeLabel(this, QStringLiteral("lbloutput3"), QString(), {3000, 3360, 6165, 315}, Looks::title);
    // Each line shows the quantity that the known one leaves it. Frequency,
    // pulsation and period below their last decimal show their first two
    // digits, however far: 0.1 m is a period of 0,00000033 ms, not of 0. A
    // wavelength is a length, and one that shows 0 metres is none. The
    // period is plain digits to six decimals, whole milliseconds without a
    // decimal separator.
    static constexpr Figure frequency = figure::reading(2), pulsation = figure::reading(2),
                            period = figure::reading(6).plain(), wavelength = figure::size(2);
    // Rows are written by name, not by label. The name chosen picks both the sentence and the
    // format, so lbloutput2, for example, shows either a pulsation in radians per second or a
    // wavelength in metres.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput1", "LA FREQUENZA E'  %1 Khz", {frequency}, "frequency1"},
        {"lbloutput1", "CORRISPONDE A  %1 METRI", {wavelength}, "wavelength1"},
        {"lbloutput2", "LA PULSAZIONE E'  %1 RADIANTI SECONDO", {pulsation}, "pulsation2"},
        {"lbloutput2", "CORRISPONDE A  %1 METRI", {wavelength}, "wavelength2"},
        {"lbloutput3", "IL PERIODO E'  %1 MILLISECONDI", {period}, "period3"},
        {"lbloutput3", "CORRISPONDE A  %1 METRI", {wavelength}, "wavelength3"},
    };

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {7440, 900, 1695, 495}, {.tip = QStringLiteral("abilita il calcolo")});
    makeExitButton(this, QStringLiteral("cdmesci"), {7440, 1500, 1695, 495}, QStringLiteral("CHIUDI"),
                   {.tip = QStringLiteral("esce dall'applicazione")});

    makeDecimalHint(this, QStringLiteral("Label2"), {240, 4440, 5055, 255}, Looks::drawn,
                    QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"));
    makeCallSign(this, QStringLiteral("Label4"), {7920, 5280, 1215, 255},
                 {.bold = true, .fore = Colours::white});

    // Typing in the field clears every line, so results never stand beside a changed value.
    declareResults(resultRows).clearedBy({txtinput});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcorralternata::Option1_Click(int index) {
    static const QString prompts[] = {QStringLiteral("METRI :"), QStringLiteral("FREQUENZA IN KHz :"),
                                      QStringLiteral("PULSAZIONE/SECONDO :"),
                                      QStringLiteral("PERIODO/millisecondi:")};
    // Emptying the field on each choice keeps a number typed for one quantity from being read as
    // another.
    txtinput->setText(QString());
    results().clear();
    lblselezione->setText(prompts[index]);
}

void frmcorralternata::cmdcalcola_Click() {
    const double x = parseLeadingNumber(txtinput->text());
    // The value is checked before the option: input that checkPositive does not pass is refused at
    // the field even with no option chosen. A passing value with no option chosen returns without
    // writing anything.
    if (checkPositive({x}) != Verdict::Computed) return refuse(txtinput, Messages::missingData);
    const int known = Option1.chosen();
    if (known < 0) return;
    const AcQuantities q = alternatingCurrent(static_cast<AcKnown>(known), x);
    ResultLines &lines = results();
    // Each case writes the three quantities other than the known one. The wavelength takes the
    // label of the quantity it replaces: with a known frequency it fills lbloutput1, with a known
    // pulsation lbloutput2, and with a known period lbloutput3.
    switch (static_cast<AcKnown>(known)) {
    case AcKnown::Wavelength:
        lines.write("frequency1", q.frequency);
        lines.write("pulsation2", q.pulsation);
        lines.write("period3", q.period);
        break;
    case AcKnown::Frequency:
        lines.write("wavelength1", q.wavelength);
        lines.write("pulsation2", q.pulsation);
        lines.write("period3", q.period);
        break;
    case AcKnown::Pulsation:
        lines.write("frequency1", q.frequency);
        lines.write("wavelength2", q.wavelength);
        lines.write("period3", q.period);
        break;
    case AcKnown::Period:
        lines.write("frequency1", q.frequency);
        lines.write("pulsation2", q.pulsation);
        lines.write("wavelength3", q.wavelength);
        break;
    }
}
