/*
 * Two windows convert English units. In the first, the left option group picks the unit a length
 * is typed in and the right group picks the unit it becomes. Each edit of the field reads its
 * leading number, converts it and writes the target unit's phrase into the single result label. A
 * click on either group empties the results and the field. Its button opens the second window,
 * where one option group picks one of five conversions and an edit writes that conversion's phrase
 * beside the number times its factor. Both windows register under their class names.
 */
#include "reference/englishunits.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "reference/calc/englishunits.h"

namespace {

// These are indexed like the option buttons, and so like LengthUnit, because txtinput_Change casts
// the chosen index straight to LengthUnit. Reordering this array alone would caption one unit and
// convert another.
const QString unitCaptions[] = {QStringLiteral("CENTIMETRI"), QStringLiteral("METRI"),
                                QStringLiteral("CHILOMETRI"), QStringLiteral("POLLICI"),
                                QStringLiteral("PIEDI"),      QStringLiteral("IARDE"),
                                QStringLiteral("MIGLIA")};
// These are the prompts above the field for each source unit, in the same order. Option1_Click
// shows prompts[index], so choosing index 4 shows INSERISCI PIEDI.
const QString prompts[] = {QStringLiteral("INSERISCI cm "),   QStringLiteral("INSERISCI mt "),
                           QStringLiteral("INSERISCI Km "),   QStringLiteral("INSERISCI POLLICI"),
                           QStringLiteral("INSERISCI PIEDI"), QStringLiteral("INSERISCI IARDE"),
                           QStringLiteral("INSERISCI MIGLIA")};
// A length converted shows every significant digit it has, as many as a
// double holds, never in exponent form.
constexpr Figure everyDigit = figure::size(0).exact();
// One line for each target unit, keyed by the unit's index.
constexpr const char *targetKeys[] = {"0", "1", "2", "3", "4", "5", "6"};
// All seven rows fill the same label, lbloutput. Writing under targetKeys[to] picks which phrase
// appears, so with POLLICI as the target the label reads CORRISPONDE A POLLICI followed by the
// number.
constexpr ResultRow lengthRows[] = {
    {"lbloutput", "CORRISPONDE A cm %1", {everyDigit}, targetKeys[0], Cleared::Hidden},
    {"lbloutput", "CORRISPONDE A mt %1", {everyDigit}, targetKeys[1], Cleared::Hidden},
    {"lbloutput", "CORRISPONDE A Km %1", {everyDigit}, targetKeys[2], Cleared::Hidden},
    {"lbloutput", "CORRISPONDE A POLLICI %1", {everyDigit}, targetKeys[3], Cleared::Hidden},
    {"lbloutput", "CORRISPONDE A PIEDI %1", {everyDigit}, targetKeys[4], Cleared::Hidden},
    {"lbloutput", "CORRISPONDE A IARDE %1", {everyDigit}, targetKeys[5], Cleared::Hidden},
    {"lbloutput", "CORRISPONDE A MIGLIA %1", {everyDigit}, targetKeys[6], Cleared::Hidden},
};
} // namespace

frmmisureinglesi::frmmisureinglesi(State &) {
    design(QStringLiteral("Conversione misure inglesi"), 9360, 6240);

    lblinput = makeLabel(this, QStringLiteral("lblinput"), QStringLiteral("INSERISCI cm"),
                         {240, 300, 2535, 255}, Looks::drawn);
    txtinput = makeField(this, QStringLiteral("txtinput"), {2880, 240, 1575, 375},
                         withTip(Looks::blueField, QStringLiteral("inserisci misura da convertire")));

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("DA"), {240, 840, 2175, 3015},
                             Looks::prompt);
    auto *Frame3 = makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("A"), {2640, 840, 2175, 3015},
                             Looks::prompt);
    // There are seven options per frame, 390 apart. The last, i = 6, starts at 300 + 6*390 = 2640
    // and ends at 2955, inside the frames' height of 3015. Both groups share the captions, so
    // index i names the same unit on either side.
    for (int i = 0; i < 7; ++i) {
        Option1.add(Frame2, i, unitCaptions[i], {120, 300 + i * 390, 1935, 315});
        Option2.add(Frame3, i, unitCaptions[i], {120, 300 + i * 390, 1935, 315});
    }
    // Chosen in the design: no click handler runs for them.
    Option1[0]->setChecked(true);
    // Index 3 is POLLICI, so the window opens set to convert centimetres to inches. This matches
    // the INSERISCI cm text given to lblinput above.
    Option2[3]->setChecked(true);

    // As wide as the window allows: a length in miles carries many digits.
    makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 4080, 8640, 375}, Looks::result);
    auto *cmdaltreconversioni = makeButton(this, QStringLiteral("cmdaltreconversioni"),
                                           QStringLiteral("Altre conversioni"), {240, 4680, 2175, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {2640, 4680, 2175, 495}, QStringLiteral("CHIUDI"));

    auto *Frame1 =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Frazioni inglesi ordinarie "),
                  {5160, 120, 3975, 3735}, withTip(Looks::prompt, QStringLiteral("frazioni di uso comune")));
    makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("In pollice"), {360, 300, 1335, 255},
              Looks::prompt);
    makeLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("in mm"), {2160, 300, 1335, 255},
              Looks::prompt);
    // Two narrow columns whose texts wrap one fraction and one length to a row.
    const Look column{.family = SansSerif, .points = 8.25, .fore = Colours::blue};
    // This column and the millimetre column beside it use the same box height and the same row
    // step of 195. Each of them holds fifteen entries.
    makeWordColumn(
        Frame1, QStringLiteral("Label3"),
        QStringLiteral("1/16  1/8  3/16  1/4  5/16  3/8  7/16  1/2  9/16  5/8  11/16 3/4  13/16 7/8  15/16"),
        {480, 600, 705, 3000}, 195, column);
    makeWordColumn(
        Frame1, QStringLiteral("Label4"),
        QStringLiteral("1.588  3.175  4.763  6.350  7.937  9.525 11.112  12.70  14.288  15.875 17.463  "
                       "19.050  20.638  22.225 23.813"),
        {2160, 600, 705, 3000}, 195, column);

    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("1 POLLICE (1'') = 2,540005 cm"),
              {240, 5340, 4575, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("1 PIEDE (1') = 12 POLLICI = 30,48006 cm"),
              {240, 5700, 4575, 255}, Looks::prompt);
    makeCallSign(this, QStringLiteral("Label5"), {7800, 5700, 1335, 255});

    declareResults(lengthRows);

    // Every edit of the field converts anew. noResult is the second callback onLiveChange takes,
    // and it empties the label instead of converting.
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { noResult(); });
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    Option2.onClick(this, [this](int index) { Option2_Click(index); });
    onClick(this, cmdaltreconversioni, [this] { cmdaltreconversioni_Click(); });
}

void frmmisureinglesi::txtinput_Change() {
    const double x = parseLeadingNumber(txtinput->text());
    const int from = Option1.chosen(), to = Option2.chosen();
    // chosen() below 0 means no option of that group is checked. The label is then left as it was,
    // not cleared.
    if (from < 0 || to < 0) return;
    // A length has no sign: a negative one converts to nothing, and neither
    // does an empty field, whose 0 is no length.
    if (x < 0) return noResult();
    results().write(targetKeys[to], convertLength(x, LengthUnit(from), LengthUnit(to)));
}

void frmmisureinglesi::noResult() {
    results().clear();
}

// A new source unit empties the results and the field first, then retitles the prompt to name that
// unit.
void frmmisureinglesi::Option1_Click(int index) {
    results().clear();
    txtinput->clear(); // a change of its own when the field held text: it converts 0
    lblinput->setText(prompts[index]);
}

// The target unit needs no new prompt, so the index goes unused. Clearing the results and the
// field keeps a value converted to the old target from standing under the new one.
void frmmisureinglesi::Option2_Click(int) {
    results().clear();
    txtinput->clear();
}

// This opens the further conversions window by the name frmaltreconversioni, which must match the
// name registered below.
void frmmisureinglesi::cmdaltreconversioni_Click() {
    openCompanion(QStringLiteral("frmaltreconversioni"), {200, 800}, {5100, 3500}, Placing::AfterShowing);
}

// ---------------------------------------------------------------------------

namespace {
// In the order of FurtherConversion, which is the order of the options.
const QString furtherCaptions[] = {
    QStringLiteral("Pollici quadrati "),           QStringLiteral("Spire per pollice "),
    QStringLiteral("Spire per pollice quadrato "), QStringLiteral("Piedi per libbra "),
    QStringLiteral("Ohm per 1000 piedi "),
};
// The phrase of each conversion, keyed by its option's index, and the
// converted number beside it: three decimals, or below them the first two
// digits.
constexpr const char *phraseKeys[] = {"0", "1", "2", "3", "4"};
// Five phrase rows on lbloutput carry no number, and one number row on lblrisultato carries the
// value. txtinput_Change writes one phrase and the number, so the two labels read as one line of
// text.
constexpr ResultRow furtherRows[] = {
    {"lbloutput", "CORRISPONDE A cm quadri ", {}, phraseKeys[0]},
    {"lbloutput", "CORRISPONDE A SPIRE PER cm ", {}, phraseKeys[1]},
    {"lbloutput", "CORRISPONDE A SPIRE PER cm quadro ", {}, phraseKeys[2]},
    {"lbloutput", "CORRISPONDE A METRI PER Kg ", {}, phraseKeys[3]},
    {"lbloutput", "CORRISPONDE A OHM PER Km ", {}, phraseKeys[4]},
    {"lblrisultato", "%1", {figure::size(3).plain()}},
};
} // namespace

frmaltreconversioni::frmaltreconversioni(State &) {
    design(QStringLiteral("ULTERIORI CONVERSIONI MISURE INGLESI"), 6960, 4320);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Da trasformare"),
                             {240, 120, 3495, 2295}, Looks::prompt);
    // Five options are set 375 apart: the last starts at 300 + 4*375 = 1800 and ends at 2115,
    // within the frame's 2295. None is checked in the design, so until one is clicked lblinput
    // stays empty and every edit takes the noResult path.
    for (int i = 0; i < 5; ++i)
        Option1.add(Frame1, i, furtherCaptions[i], {120, 300 + i * 375, 3255, 315});
    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {240, 2640, 3015, 255}, Looks::prompt);
    txtinput = makeField(this, QStringLiteral("txtinput"), {3360, 2580, 1455, 375},
                         withTip(Looks::blueField, QStringLiteral("inserire il dato da trasformare")));
    makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 3240, 3735, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblrisultato"), QString(), {4080, 3180, 2535, 375}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdesci"), {4080, 240, 2535, 495}, QStringLiteral("E S C I"));
    makeCallSign(this, QStringLiteral("Label4"), {5280, 3840, 1335, 255});
    declareResults(furtherRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { noResult(); });
}

// The field is cleared before the results. If clearing it runs txtinput_Change with the new
// option, whatever that writes is wiped by the clear after it. The label then names the quantity
// to type: index 3 shows Piedi per libbra.
void frmaltreconversioni::Option1_Click(int index) {
    txtinput->clear();
    results().clear();
    lblinput->setText(furtherCaptions[index]);
}

void frmaltreconversioni::noResult() {
    results().clear();
}

// One option index drives both lines: it picks the phrase key and, cast to FurtherConversion, the
// factor. With x = 2 and a factor f, lblrisultato shows 2f with three decimals.
void frmaltreconversioni::txtinput_Change() {
    const double x = parseLeadingNumber(txtinput->text());
    // Areas, turns, lengths per weight and resistances have no sign.
    const int chosen = Option1.chosen();
    if (x < 0 || chosen < 0) return noResult();
    // 0 is no conversion: nothing is shown, as for an empty field.
    results().write(phraseKeys[chosen]);
    results().write("lblrisultato", x * furtherConversionFactor(FurtherConversion(chosen)));
}

// Both windows are registered here, which lets frmmisureinglesi open frmaltreconversioni by name.
void registerEnglishUnitWindows(FormRegistry &registry) {
    registry.add<frmmisureinglesi>();
    registry.add<frmaltreconversioni>();
}
