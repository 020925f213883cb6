#include "reference/englishunits.h"

#include "common/numbers.h"
#include "reference/reference.h"

namespace {
const Look bold{.family = SansSerif, .points = 8.25, .bold = true};
const Look blueBold{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue};
const Look field{
    .family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue, .back = Colours::lightYellow};

const QString unitCaptions[] = {QStringLiteral("CENTIMETRI"), QStringLiteral("METRI"),
                                QStringLiteral("CHILOMETRI"), QStringLiteral("POLLICI"),
                                QStringLiteral("PIEDI"),      QStringLiteral("IARDE"),
                                QStringLiteral("MIGLIA")};
const QString prompts[] = {QStringLiteral("INSERISCI cm "),   QStringLiteral("INSERISCI mt "),
                           QStringLiteral("INSERISCI Km "),   QStringLiteral("INSERISCI POLLICI"),
                           QStringLiteral("INSERISCI PIEDI"), QStringLiteral("INSERISCI IARDE"),
                           QStringLiteral("INSERISCI MIGLIA")};
const QString resultPhrases[] = {
    QStringLiteral("CORRISPONDE A cm "),    QStringLiteral("CORRISPONDE A mt "),
    QStringLiteral("CORRISPONDE A Km "),    QStringLiteral("CORRISPONDE A POLLICI "),
    QStringLiteral("CORRISPONDE A PIEDI "), QStringLiteral("CORRISPONDE A IARDE "),
    QStringLiteral("CORRISPONDE A MIGLIA ")};
} // namespace

double convertLength(double x, int from, int to) {
    // Each cell as the table of the window writes it, divisions included.
    switch (from * 7 + to) {
    case 0 * 7 + 0:
        return x;
    case 0 * 7 + 1:
        return x / 100;
    case 0 * 7 + 2:
        return x / 100000;
    case 0 * 7 + 3:
        return x * 0.3937007;
    case 0 * 7 + 4:
        return x * 0.0328083;
    case 0 * 7 + 5:
        return x * 0.01093613;
    case 0 * 7 + 6:
        return x * 0.0000062137;
    case 1 * 7 + 0:
        return x * 100;
    case 1 * 7 + 1:
        return x;
    case 1 * 7 + 2:
        return x / 1000;
    case 1 * 7 + 3:
        return x * 39.37007;
    case 1 * 7 + 4:
        return x * 3.28083;
    case 1 * 7 + 5:
        return x * 1.093611;
    case 1 * 7 + 6:
        return x * 0.00062137;
    case 2 * 7 + 0:
        return x * 100000;
    case 2 * 7 + 1:
        return x * 1000;
    case 2 * 7 + 2:
        return x;
    case 2 * 7 + 3:
        return x * 39370.07;
    case 2 * 7 + 4:
        return x * 3280.83;
    case 2 * 7 + 5:
        return x * 1093.6133;
    case 2 * 7 + 6:
        return x * 0.62137119;
    case 3 * 7 + 0:
        return x * 2.540005;
    case 3 * 7 + 1:
        return x * 0.02540005;
    case 3 * 7 + 2:
        return x * 0.02540005 / 1000;
    case 3 * 7 + 3:
        return x;
    case 3 * 7 + 4:
        return x * 0.083333;
    case 3 * 7 + 5:
        return x * 0.0277777;
    case 3 * 7 + 6:
        return x * 0.0000157828;
    case 4 * 7 + 0:
        return x * 30.48006;
    case 4 * 7 + 1:
        return x * 0.3048006;
    case 4 * 7 + 2:
        return x * 0.3048006 / 1000;
    case 4 * 7 + 3:
        return x * 12;
    case 4 * 7 + 4:
        return x;
    case 4 * 7 + 5:
        return x * 0.333333;
    case 4 * 7 + 6:
        return x * 0.000189394;
    case 5 * 7 + 0:
        return x * 91.44018;
    case 5 * 7 + 1:
        return x * 0.9144018;
    case 5 * 7 + 2:
        return x * 0.0009144018;
    case 5 * 7 + 3:
        return x * 36;
    case 5 * 7 + 4:
        return x * 3;
    case 5 * 7 + 5:
        return x;
    case 5 * 7 + 6:
        return x * 0.000568182;
    case 6 * 7 + 0:
        return x * 160934.72;
    case 6 * 7 + 1:
        return x * 1609.3472;
    case 6 * 7 + 2:
        return x * 1.6093472;
    case 6 * 7 + 3:
        return x * 63360;
    case 6 * 7 + 4:
        return x * 5280;
    case 6 * 7 + 5:
        return x * 1760;
    case 6 * 7 + 6:
        return x;
    }
    return x;
}

frmmisureinglesi::frmmisureinglesi(State &state) : st(state) {
    design(QStringLiteral("Conversione misure inglesi"), 9360, 6240);

    lblinput =
        makeLabel(this, QStringLiteral("lblinput"), QStringLiteral("INSERISCI cm"), {240, 300, 2535, 255},
                  {.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::blue});
    txtinput = makeField(this, QStringLiteral("txtinput"), {2880, 240, 1575, 375},
                         withTip(field, QStringLiteral("inserisci misura da convertire")));

    auto *Frame2 =
        makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("DA"), {240, 840, 2175, 3015}, bold);
    auto *Frame3 =
        makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("A"), {2640, 840, 2175, 3015}, bold);
    for (int i = 0; i < 7; ++i) {
        Option1.add(Frame2, i, unitCaptions[i], {120, 300 + i * 390, 1935, 315});
        Option2.add(Frame3, i, unitCaptions[i], {120, 300 + i * 390, 1935, 315});
    }
    // Chosen in the design: no click handler runs for them.
    Option1[0]->setChecked(true);
    Option2[3]->setChecked(true);

    // As wide as the window allows: a length in miles carries many digits.
    lbloutput = makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 4080, 8640, 375}, blueBold);
    auto *cmdaltreconversioni = makeButton(this, QStringLiteral("cmdaltreconversioni"),
                                           QStringLiteral("Altre conversioni"), {240, 4680, 2175, 495});
    auto *cmdesci =
        makeButton(this, QStringLiteral("cmdesci"), QStringLiteral("CHIUDI"), {2640, 4680, 2175, 495});

    auto *Frame1 =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Frazioni inglesi ordinarie "),
                  {5160, 120, 3975, 3735}, withTip(bold, QStringLiteral("frazioni di uso comune")));
    makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("In pollice"), {360, 300, 1335, 255}, bold);
    makeLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("in mm"), {2160, 300, 1335, 255}, bold);
    // Two narrow columns whose texts wrap one fraction and one length to a row.
    const Look column{.family = SansSerif, .points = 8.25, .fore = Colours::blue};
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
              {240, 5340, 4575, 255}, bold);
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("1 PIEDE (1') = 12 POLLICI = 30,48006 cm"),
              {240, 5700, 4575, 255}, bold);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("ZORVA"), {7800, 5700, 1335, 255}, callSignLook);

    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { noResult(); });
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    Option2.onClick(this, [this](int index) { Option2_Click(index); });
    onClick(this, cmdaltreconversioni, [this] { cmdaltreconversioni_Click(); });
    onClick(this, cmdesci, [this] { cmdesci_Click(); });
}

void frmmisureinglesi::txtinput_Change() {
    st.x = parseLeadingNumber(txtinput->text());
    const int from = Option1.chosen(), to = Option2.chosen();
    if (from < 0 || to < 0) return;
    // A length has no sign: a negative one converts to nothing.
    if (st.x < 0) return noResult();
    lbloutput->setText(resultPhrases[to] + plainText(convertLength(st.x, from, to)));
    lbloutput->show();
}

void frmmisureinglesi::noResult() {
    lbloutput->hide();
}

void frmmisureinglesi::Option1_Click(int index) {
    lbloutput->hide();
    txtinput->clear(); // a change of its own when the field held text: it converts 0
    lblinput->setText(prompts[index]);
}

void frmmisureinglesi::Option2_Click(int) {
    lbloutput->hide();
    txtinput->clear();
}

void frmmisureinglesi::cmdaltreconversioni_Click() {
    openCompanion(QStringLiteral("frmaltreconversioni"), {200, 800}, {5100, 3500}, Placing::AfterShowing);
}

// ---------------------------------------------------------------------------

namespace {
struct FurtherConversion {
    QString caption;
    double k;
    QString phrase;
};
// The last one multiplies by 3.28, the factor from ohm per 1000 feet to ohm
// per kilometre, so its caption says 1000 feet.
const FurtherConversion furtherConversions[] = {
    {QStringLiteral("Pollici quadrati "), 6.45, QStringLiteral("CORRISPONDE A cm quadri ")},
    {QStringLiteral("Spire per pollice "), 0.396, QStringLiteral("CORRISPONDE A SPIRE PER cm ")},
    {QStringLiteral("Spire per pollice quadrato "), 0.155,
     QStringLiteral("CORRISPONDE A SPIRE PER cm quadro ")},
    {QStringLiteral("Piedi per libbra "), 0.671, QStringLiteral("CORRISPONDE A METRI PER Kg ")},
    {QStringLiteral("Ohm per 1000 piedi "), 3.28, QStringLiteral("CORRISPONDE A OHM PER Km ")},
};
} // namespace

double furtherConversionFactor(int index) {
    return furtherConversions[index].k;
}

frmaltreconversioni::frmaltreconversioni(State &state) : st(state) {
    design(QStringLiteral("ULTERIORI CONVERSIONI MISURE INGLESI"), 6960, 4320);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Da trasformare"),
                             {240, 120, 3495, 2295}, bold);
    for (int i = 0; i < 5; ++i)
        Option1.add(Frame1, i, furtherConversions[i].caption, {120, 300 + i * 375, 3255, 315});
    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {240, 2640, 3015, 255}, bold);
    txtinput = makeField(this, QStringLiteral("txtinput"), {3360, 2580, 1455, 375},
                         withTip(field, QStringLiteral("inserire il dato da trasformare")));
    lbloutput = makeLabel(this, QStringLiteral("lbloutput"), QString(), {240, 3240, 3735, 255}, bold);
    lblrisultato =
        makeLabel(this, QStringLiteral("lblrisultato"), QString(), {4080, 3180, 2535, 375}, blueBold);
    auto *cmdesci =
        makeButton(this, QStringLiteral("cmdesci"), QStringLiteral("E S C I"), {4080, 240, 2535, 495});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("ZORVA"), {5280, 3840, 1335, 255}, callSignLook);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { noResult(); });
    onClick(this, cmdesci, [this] { cmdesci_Click(); });
}

void frmaltreconversioni::Option1_Click(int index) {
    txtinput->clear();
    lbloutput->clear();
    lblrisultato->clear();
    lblinput->setText(furtherConversions[index].caption);
}

void frmaltreconversioni::noResult() {
    lbloutput->clear();
    lblrisultato->clear();
}

void frmaltreconversioni::txtinput_Change() {
    st.x = parseLeadingNumber(txtinput->text());
    // Areas, turns, lengths per weight and resistances have no sign.
    if (st.x < 0) return noResult();
    if (const int chosen = Option1.chosen(); chosen >= 0) {
        st.k = furtherConversions[chosen].k;
        lbloutput->setText(furtherConversions[chosen].phrase);
    }
    st.risultato = roundThroughText(st.x * st.k, 3);
    lblrisultato->setText(plainText(st.risultato));
}

void registerEnglishUnitWindows(FormRegistry &registry) {
    registry.add<frmmisureinglesi>(QStringLiteral("frmmisureinglesi"));
    registry.add<frmaltreconversioni>(QStringLiteral("frmaltreconversioni"));
}
