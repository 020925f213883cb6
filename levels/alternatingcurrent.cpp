#include "levels/alternatingcurrent.h"
#include "levels/calc/alternatingcurrent.h"

#include "levels/levellooks.h"
#include "levels/levels.h"

#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/housestyle.h"
#include "common/messages.h"

#include <QLocale>

void registerAlternatingCurrentWindows(FormRegistry &registry) {
    registry.add<frmcorralternata>(QStringLiteral("frmcorralternata"));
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
    lbloutput1 =
        makeLabel(this, QStringLiteral("lbloutput1"), QString(), {3000, 2280, 6165, 315}, Looks::title);
    lbloutput2 =
        makeLabel(this, QStringLiteral("lbloutput2"), QString(), {3000, 2820, 6165, 315}, Looks::title);
    lbloutput3 =
        makeLabel(this, QStringLiteral("lbloutput3"), QString(), {3000, 3360, 6165, 315}, Looks::title);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {7440, 900, 1695, 495}, {.tip = QStringLiteral("abilita il calcolo")});
    makeExitButton(this, QStringLiteral("cdmesci"), {7440, 1500, 1695, 495}, QStringLiteral("CHIUDI"),
                   {.tip = QStringLiteral("esce dall'applicazione")});

    makeDecimalHint(this, QStringLiteral("Label2"), {240, 4440, 5055, 255}, Looks::drawn,
                    QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"));
    makeCallSign(this, QStringLiteral("Label4"), {7920, 5280, 1215, 255},
                 {.bold = true, .fore = Colours::white});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onChange(this, txtinput, [this] { clearResults(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcorralternata::clearResults() {
    lbloutput1->setText(QString());
    lbloutput2->setText(QString());
    lbloutput3->setText(QString());
}

void frmcorralternata::Option1_Click(int index) {
    static const QString prompts[] = {QStringLiteral("METRI :"), QStringLiteral("FREQUENZA IN KHz :"),
                                      QStringLiteral("PULSAZIONE/SECONDO :"),
                                      QStringLiteral("PERIODO/millisecondi:")};
    txtinput->setText(QString());
    clearResults();
    lblselezione->setText(prompts[index]);
}

namespace {
// The period to six decimals as plain digits, in decimals like the figures
// beside it: 0,000071 at 14 MHz, never 7,1E-05; whole milliseconds without a
// decimal separator.
QString periodText(double milliseconds) {
    QString text = formatReadingMaskAnyDepth(milliseconds, QStringLiteral("0.######"));
    if (text.endsWith(QLocale().decimalPoint())) text.chop(QLocale().decimalPoint().size());
    return text;
}
} // namespace

void frmcorralternata::cmdcalcola_Click() {
    const double x = parseLeadingNumber(txtinput->text());
    if (checkPositive({x}) != Verdict::Computed) return refuse(txtinput, Messages::missingData);
    const int known = Option1.chosen();
    if (known < 0) return;
    const AcQuantities q = alternatingCurrent(static_cast<AcKnown>(known), x);

    // Frequency, pulsation and period below their last decimal show their
    // first two digits, however far: 0.1 m is a period of 0,00000033 ms,
    // not of 0.
    const QString frequency =
        QStringLiteral("LA FREQUENZA E'  ") + formatReadingAnyDepth(q.frequency, 2) + QStringLiteral(" Khz");
    // A wavelength is a length, and one that shows 0 metres is none; it is
    // written only where it is a result, not where it was typed.
    const QString wavelength =
        known == int(AcKnown::Wavelength)
            ? QString()
            : QStringLiteral("CORRISPONDE A  ") + formatSize(q.wavelength, 2) + QStringLiteral(" METRI");
    const QString pulsation = QStringLiteral("LA PULSAZIONE E'  ") + formatReadingAnyDepth(q.pulsation, 2) +
                              QStringLiteral(" RADIANTI SECONDO");
    const QString period =
        QStringLiteral("IL PERIODO E'  ") + periodText(q.period) + QStringLiteral(" MILLISECONDI");
    const QString shown[4][3] = {{frequency, pulsation, period},
                                 {wavelength, pulsation, period},
                                 {frequency, wavelength, period},
                                 {frequency, pulsation, wavelength}};
    lbloutput1->setText(shown[known][0]);
    lbloutput2->setText(shown[known][1]);
    lbloutput3->setText(shown[known][2]);
}
