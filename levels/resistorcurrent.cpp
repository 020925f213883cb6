/*
 * Builds the maximum-current window: an ohm field, eleven power-rating options and one result
 * label. cmdcalcola_Click refuses an ohm value that checkPositive does not pass, looks up the
 * chosen option's rating in ResistorRatings by index and writes maximumResistorCurrent's result.
 * The result is declared as cleared by the ohm field, and Option1_Click also clears it when a
 * rating is clicked.
 */
#include "levels/resistorcurrent.h"
#include "levels/calc/resistorcurrent.h"

#include "levels/levellooks.h"

#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/housestyle.h"
#include "common/messages.h"

namespace {
// By ResistorRatings.
const QString ratingCaptions[] = {
    QStringLiteral("1/4 WATT"), QStringLiteral("1/2 WATT"), QStringLiteral("1 WATT"),
    QStringLiteral("2 WATT"),   QStringLiteral("3 WATT"),   QStringLiteral("5 WATT"),
    QStringLiteral("7 WATT"),   QStringLiteral("10 WATT"),  QStringLiteral("12 WATT"),
    QStringLiteral("15 WATT"),  QStringLiteral("20 WATT"),
};
} // namespace

void registerResistorCurrentWindows(FormRegistry &registry) {
    registry.add<frmcorresistenza>();
}

frmcorresistenza::frmcorresistenza(State &) {
    design(QStringLiteral("MASSIMA CORRENTE CHE PUO' SCORRERE IN UNA RESISTENZA"), 10155, 7320,
           Border::Sizable);

    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "LA MASSIMA CORRENTE CHE PUO' SCORRERE IN UNA RESISTENZA E' DETERMINATA DAL WATTAGGIO E "
                  "DAL VALORE OHMICO"),
              {240, 240, 9675, 495}, Looks::title);

    // Created in tab order: the field, the ratings, then the exit before the compute button.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("VALORE DELLA RESISTENZA IN OHM"),
              {2880, 1320, 3855, 285}, LevelLooks::rightCaption);
    txtohm = makeField(this, QStringLiteral("txtohm"), {6840, 1260, 1695, 405}, Looks::blueField);
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("WATT"), {240, 960, 2295, 5415},
                             Looks::drawn);
    // Eleven options 450 apart from 360: the last starts at 4860 and ends at 5175, inside the
    // 5415-tall frame. The count must match ratingCaptions, whose order is also the index into
    // ResistorRatings.
    for (int i = 0; i < 11; ++i)
        Option1.add(Frame1, i, ratingCaptions[i], {240, 360 + i * 450, 1815, 315},
                    {.bold = true, .fore = Colours::black});
    // Checking option 0 gives chosen() a rating from the start, so the guard after the ohm check
    // only stops a click when no option is checked.
    Option1[0]->setChecked(true); // the design's choice
    makeExitButton(this, QStringLiteral("cmdesci"), {8160, 5280, 1695, 495}, QStringLiteral("E S C I"));
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {8160, 4560, 1695, 495});

    makeLabel(this, QStringLiteral("lblmaxcorr"), QString(), {2880, 2160, 6975, 375},
              {.points = 9.75, .bold = true, .fore = Colours::red});
    // A megohm resistor carries well under a milliampere: below the third
    // decimal the current keeps its first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lblmaxcorr",
         "LA CORRENTE MASSIMA E' DI AMPERE %1",
         {figure::reading(MaximumCurrentDecimals).plain()},
         nullptr,
         Cleared::Hidden},
    };
    // A Hidden row is cleared by hiding its label, and clearedBy ties that clearing to edits of
    // txtohm.
    declareResults(resultRows).clearedBy({txtohm});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcorresistenza::cmdcalcola_Click() {
    const double ohms = parseLeadingNumber(txtohm->text());
    // The ohm value is checked before the rating is read, so a bad value is refused whichever
    // option is chosen.
    if (checkPositive({ohms}) != Verdict::Computed)
        return refuse(txtohm, QStringLiteral("INSERIRE UN VALORE"), Titles::lowerCaseError);
    const int rating = Option1.chosen();
    if (rating < 0) return;
    // The option index picks the rating straight from ResistorRatings, so the captions and that
    // table must stay in the same order.
    const double amperes = maximumResistorCurrent(ohms, ResistorRatings[rating]);
    results().write("lblmaxcorr", amperes);
}
