#include "levels/decibels.h"
#include "levels/calc/decibels.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "levels/levellooks.h"

namespace {
const Look field = withTip(Looks::plainField, QStringLiteral("inserire i dati e cliccare \"Calcola\""));
const Look result{.family = SansSerif,
                  .points = 9.75,
                  .bold = true,
                  .fore = Colours::blue,
                  .back = Colours::white,
                  .align = Qt::AlignRight | Qt::AlignVCenter,
                  .border = true};
// What the window's frame takes from its outer size.
constexpr int FrameWidth = 90, FrameHeight = 405;
} // namespace

frmdB::frmdB(State &state) : st(state) {
    design(QStringLiteral("CONVERSIONI TRA DECIBEL E VARIAZIONI DI SEGNALE"), Width - FrameWidth,
           NormalHeight - FrameHeight);
    designStartPosition(Left, NormalTop);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Il decibel (dB) \u00e8 un'unit\u00e0 di misura logaritmica che indica il rapporto "
                       "esistente tra il segnale applicato all'ingresso e il segnale prelevato all'uscita "
                       "di un dispositivo. Il Decibel pu\u00f2 esprimere un guadagno o una attenuazione."),
        {120, 60, 7560, 675}, LevelLooks::navyNote);

    // Created in the order of the keyboard's tab.
    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Opzioni di calcolo "),
                             {120, 780, 7560, 1095}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("NOTI I DECIBEL TROVARE LA VARIAZIONE IN TENSIONE E IN POTENZA"),
                {240, 240, 7200, 255});
    Option1.add(Frame1, 1, QStringLiteral("NOTE LE TENSIONI DI ENTRATA E USCITA TROVARE I DECIBEL"),
                {240, 510, 7200, 255});
    Option1.add(Frame1, 2, QStringLiteral("NOTE LE POTENZE DI ENTRATA E USCITA TROVARE I DECIBEL"),
                {240, 780, 7200, 255});

    // The options write the prompts; until one is chosen they show their names.
    static constexpr InputRow rows[] = {{"txtinput1", "lblinput1", "lblinput1"},
                                        {"txtinput2", "lblinput2", "lblinput2"}};
    const auto made = makeInputRows(this, rows,
                                    {.labelLeft = 120,
                                     .labelWidth = 2295,
                                     .fieldLeft = 2400,
                                     .fieldWidth = 1455,
                                     .top = 1980,
                                     .pitch = 480,
                                     .fieldHeight = 345,
                                     .fieldLook = field});
    txtinput1 = made.field("txtinput1");
    txtinput2 = made.field("txtinput2");
    lblinput1 = made.prompt("lblinput1");
    lblinput2 = made.prompt("lblinput2");

    lbloutput1 = makeLabel(this, QStringLiteral("lbloutput1"), QStringLiteral("lbloutput1"),
                           {4080, 2040, 2175, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblout1"), QString(), {6240, 1980, 1440, 345}, result);
    lbloutput2 = makeLabel(this, QStringLiteral("lbloutput2"), QStringLiteral("lbloutput2"),
                           {4080, 2520, 2175, 255}, Looks::prompt);
    lblout2 = makeLabel(this, QStringLiteral("lblout2"), QString(), {6240, 2460, 1440, 345}, result);
    makeLabel(this, QStringLiteral("lblvariazione"), QString(), {4080, 2940, 3600, 255}, Looks::warning);

    makeDecimalHint(this, QStringLiteral("Label2"), {120, 2940, 3735, 255}, Looks::plainRed,
                    QStringLiteral("per separare i decimali usare il punto"));
    makeLabel(this, QStringLiteral("Label11"),
              QStringLiteral(" dopo l'inserimento cliccare su CALCOLA  --->"), {120, 3540, 3855, 255},
              Looks::prompt);
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {4080, 3420, 1695, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {5985, 3420, 1695, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label12"), {120, 4080, 1095, 255}, LevelLooks::callSign);

    // The worked example, below the part of the window that its normal size shows.
    auto *panel = new Schematic(this);
    // The window opens at its normal size: the panel covers the enlarged one.
    panel->setGeometry(twips(0, 0, Width - FrameWidth, ExampleHeight - FrameHeight));
    // The example's frame and its rules, a picture.
    Schematic::Sketch frame(*panel);
    panel->pen(Colours::navy, 2).rect(120, 4560, 7560, 1680);
    panel->pen(Colours::navy).line(120, 4920, 7680, 4920).line(120, 5640, 7680, 5640);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("  Facciamo un esempio "),
              {2640, 4620, 3015, 255}, Looks::navyTitle);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("In un dispositivo che presenta un guadagno o una attenuazione di DB :"),
              {240, 5010, 5895, 255}, Looks::prompt);
    makeLabel(this, QStringLiteral("lbldbesempio"), QString(), {6240, 4980, 1320, 285}, Looks::result);
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("se si applica in ingresso una tensione di  :"),
              {240, 5340, 3855, 255}, Looks::prompt);
    txtvoltesempio = makeField(
        this, QStringLiteral("txtvoltesempio"), {4080, 5280, 1455, 315},
        withTip(Looks::plainField, QStringLiteral("IL CALCOLO E'  INDIPENDENTE DALL'UNITA' DI MISURA")));
    // The output with gain reaches ten digits and more: its box takes the
    // room that the caption before it gives up by standing on two lines.
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("si ottengono in uscita :"),
              {240, 5700, 1080, 420}, Looks::prompt);
    makeLabel(this, QStringLiteral("Label7"), QStringLiteral("in guadagno  : "), {1320, 5760, 1215, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label9"), QString(), {2520, 5730, 2295, 285}, result);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral(" in attenuazione  : "), {4920, 5760, 1455, 255},
              Looks::prompt);
    makeLabel(this, QStringLiteral("Label10"), QString(), {6360, 5730, 1320, 285}, result);

    // Choosing a mode hides the word of gain or attenuation and nothing else:
    // every other line keeps its figures until it is written again. The
    // example's lines empty on their own, for a new level or a voltage the
    // window cannot use.
    static constexpr ResultRow resultRows[] = {
        {"lblout1", "%1", {figure::reading(RatioMask)}, "voltageRatio", Cleared::Kept},
        {"lblout1", "%1", {figure::level(DecibelMask)}, "decibels", Cleared::Kept},
        {"lblout2", "%1", {figure::reading(RatioMask)}, nullptr, Cleared::Kept},
        {"lblvariazione", "%1", {figure::word()}, nullptr, Cleared::Hidden},
        {"lbldbesempio", "%1", {figure::typed()}, nullptr, Cleared::Kept},
        {"lbldbesempio", "", {}, "newLevel", Cleared::Kept},
        {"Label9", "%1", {figure::reading(RatioMask)}, nullptr, Cleared::Kept},
        {"Label9", "", {}, "noGain", Cleared::Kept},
        {"Label10", "%1", {figure::reading(RatioMask)}, nullptr, Cleared::Kept},
        {"Label10", "", {}, "noAttenuation", Cleared::Kept},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onChange(this, txtinput1, [this] { txtinput1_Change(); });
    onLiveChange(
        this, txtvoltesempio, [this] { txtvoltesempio_Change(); }, [this] { emptyExample(); });
}

void frmdB::setOuterGeometry(int top, int height) {
    resizeClientTwips(Width - FrameWidth, height - FrameHeight);
    moveTwips(Left, top);
}

void frmdB::showNormalSize() {
    setOuterGeometry(NormalTop, NormalHeight);
}

void frmdB::Form_Load() {
    showNormalSize();
}

void frmdB::Option1_Click(int index) {
    showNormalSize();
    results().clear();
    const bool decibels = index == 0;
    lblinput2->setVisible(!decibels);
    txtinput2->setVisible(!decibels);
    lbloutput2->setVisible(decibels);
    lblout2->setVisible(decibels);
    switch (index) {
    case 0:
        lblinput1->setText(QStringLiteral("DECIBEL"));
        lbloutput1->setText(QStringLiteral("RAPPORTO  in TENSIONE"));
        lbloutput2->setText(QStringLiteral("RAPPORTO in POTENZA"));
        break;
    case 1:
        lblinput1->setText(QStringLiteral("TENSIONE ENTRATA"));
        lblinput2->setText(QStringLiteral("TENSIONE USCITA"));
        lbloutput1->setText(QStringLiteral("DECIBEL"));
        break;
    default:
        lblinput1->setText(QStringLiteral("POTENZA ENTRATA"));
        lblinput2->setText(QStringLiteral("POTENZA USCITA"));
        lbloutput1->setText(QStringLiteral("DECIBEL"));
        break;
    }
}

void frmdB::cmdcalcola_Click() {
    const double a = parseLeadingNumber(txtinput1->text());
    const QString positiveOnly = QStringLiteral("SOLO VALORI POSITIVI");
    if (a < 0) return refuse(txtinput1, positiveOnly);

    const int mode = Option1.chosen();
    ResultLines &lines = results();
    if (mode == 0) {
        const DecibelRatios r = ratiosOfDecibels(a);
        if (r.verdict != Verdict::Computed)
            return refuse(txtinput1, QStringLiteral("MASSIMO DB CALCOLABILE = 70"));
        // The example works with the ratio as the user sees it.
        st.voltageRatio = lines.write("voltageRatio", r.voltage);
        st.hasRatio = true;
        lines.write("lblout2", r.power);
        setOuterGeometry(ExampleTop, ExampleHeight);
        lines.write("lbldbesempio", a);
        return;
    }
    if (mode != 1 && mode != 2) return;

    const double b = parseLeadingNumber(txtinput2->text());
    const DecibelChange c = decibelsBetween(a, b, mode == 1 ? 20 : 10);
    if (c.verdict != Verdict::Computed) return refuse(txtinput1, positiveOnly);
    lines.write("lblvariazione", c.gain ? "DB di GUADAGNO" : "DB di ATTENUAZIONE");
    // A change of a few hundredths of a percent is a fraction of a
    // thousandth of a dB: it shows its first two digits, not "0,".
    lines.write("decibels", c.decibels);
}

void frmdB::txtinput1_Change() {
    txtvoltesempio->clear();
    results().write("newLevel");
}

void frmdB::txtvoltesempio_Change() {
    const float volts = checked::single(parseLeadingNumber(txtvoltesempio->text()));
    // Before the first conversion into ratios there is nothing to multiply by.
    if (!st.hasRatio) return;
    // The voltage applied to the device's input has no sign.
    if (volts < 0) return emptyExample();
    // A millivolt through a large attenuation gives less than the mask's last
    // decimal: it shows its first two digits.
    results().write("Label9", volts * st.voltageRatio);
    results().write("Label10", checked::div(volts, st.voltageRatio));
}

void frmdB::emptyExample() {
    results().write("noGain");
    results().write("noAttenuation");
}

void registerDecibelWindows(FormRegistry &registry) {
    registry.add<frmdB>();
}
