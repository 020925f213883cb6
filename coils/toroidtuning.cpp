#include "coils/toroids.h"

#include "coils/calc/toroids.h"
#include "coils/coillooks.h"
#include "coils/lctuningtexts.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {
// The button's caption for each mode.
const QString calculateCaption[3] = {
    QStringLiteral("CALCOLA LA FREQUENZA E LE SPIRE"),
    QStringLiteral("CALCOLA LA CAPACITA' E LE SPIRE"),
    QStringLiteral("CALCOLA L'INDUTTANZA E LE SPIRE"),
};

QColor systemButtonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}
} // namespace

frmsintoniatoro::frmsintoniatoro(State &state) : ToroidWindow(state) {
    design(QStringLiteral("BOBINE DI SINTONIA CON NUCLEI TOROIDALI "), 9975, 9480, Border::Sizable);
    core.build(this, QStringLiteral("SELEZIONARE IL TOROIDE"),
               {.list = {240, 240, 2775, 375},
                .instruction = {240, 720, 2775, 255},
                .colourFrame = {3360, 120, 6375, 1035},
                .sizeLine = {240, 1380, 9495, 255}});

    Frame2 =
        makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("dati conosciuti"), {240, 1920, 3255, 1935},
                  {.fore = Colours::darkBlue, .tip = QStringLiteral("EFFETTUARE UNA SCELTA")});
    // The options keep the ordinary button-text colour, not the frame caption's.
    const Look option{.fore = systemButtonText()};
    Option1.add(Frame2, 0, QStringLiteral("INDUTTANZA e CAPACITA'"), {120, 360, 3015, 375}, option);

    // Fields and result as wide as a capacitance of a farad in picofarads, the units after them.
    const Look field{.family = Serif, .points = 14, .bold = true, .back = Colours::lightGrey};
    const Look plain{};
    lblinput[0] = makeLabel(this, QStringLiteral("lblinput_0"), QString(), {3720, 2070, 1695, 255}, plain);
    txtinput1 = makeField(this, QStringLiteral("txtinput1"), {5520, 1980, 2775, 450}, field);
    lblumisura[0] =
        makeLabel(this, QStringLiteral("lblumisura_0"), QString(), {8400, 2070, 1095, 255}, plain);
    lblinput[1] = makeLabel(this, QStringLiteral("lblinput_1"), QString(), {3720, 2670, 1695, 255}, plain);
    txtinput2 = makeField(this, QStringLiteral("txtinput2"), {5520, 2580, 2775, 450}, field);
    lblumisura[1] =
        makeLabel(this, QStringLiteral("lblumisura_1"), QString(), {8400, 2670, 1095, 255}, plain);
    lblinput[2] = makeLabel(this, QStringLiteral("lblinput_2"), QString(), {3720, 3270, 1695, 255},
                            {.fore = Colours::blue});
    makeLabel(this, QStringLiteral("lblinput_3"), QString(), {5520, 3180, 2775, 450}, CoilLooks::serifResult);
    lblumisura[2] =
        makeLabel(this, QStringLiteral("lblumisura_2"), QString(), {8400, 3270, 1095, 255}, plain);
    makeLabel(this, QStringLiteral("lblspire"), QString(), {3720, 3840, 6015, 375}, Looks::largeResult);
    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QString(), {3720, 4380, 4335, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {8040, 8760, 1695, 495}, QStringLiteral("E S C I"));
    // Made after the exit button: they come last in the tab order.
    Option1.add(Frame2, 1, QStringLiteral("FREQUENZA e INDUTTANZA"), {120, 900, 3015, 375}, option);
    Option1.add(Frame2, 2, QStringLiteral("FREQUENZA e CAPACITA'"), {120, 1440, 3015, 375}, option);

    lblhelp2 = makeLabel(
        this, QStringLiteral("lblhelp2"),
        QStringLiteral(" IL RISULTATO E' TEORICO IN QUANTO LA PIU' O MENO OMOGENEA DISTRIBUZIONE DELLE SPIRE "
                       "MODIFICA    L' INDUTTANZA E GLI STESSI  PRODUTTORI DEI TOROIDI DICHIARANO UNA "
                       "TOLLERANZA DEL 20 % DELLA PERMEABILITA'"),
        {240, 5160, 9495, 855});
    lblpunto =
        makeDecimalHint(this, QStringLiteral("lblpunto"), {240, 6240, 9495, 255}, {.fore = Colours::red});
    makeCallSign(this, QStringLiteral("Label1"), {240, 9120, 1215, 255}, {});
    for (QWidget *w :
         std::initializer_list<QWidget *>{Frame2, txtinput1, txtinput2, cmdcalcola, lblhelp2, lblpunto})
        w->hide();

    // The quantity found, its unit beside it; the fields have no change
    // handler, so the results stay until the next computation or choice.
    static constexpr ResultRow resultRows[] = {
        {"lblinput_3", "%1", {figure::reading(3)}, "frequenza"},
        {"lblinput_3", "%1", {figure::size(3).part().noQ(NoQ::Tuned)}, "componente"},
        {"lblspire", "OCCORRONO %1 SPIRE", {figure::size(1)}},
    };
    declareResults(resultRows);

    onSelect(this, core.cmbnucleo, [this] { cmbnucleo_Click(); });
    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmsintoniatoro::showChosenCore() {
    results().clear();
    Frame2->show();
}

void frmsintoniatoro::Option1_Click(int index) {
    results().clear();
    for (QWidget *w : std::initializer_list<QWidget *>{txtinput1, txtinput2, cmdcalcola, lblhelp2, lblpunto})
        w->show();
    Option1.highlightChosen(Colours::blue, systemButtonText());
    // The options stand in the order of the modes.
    mode = TuningMode(index);
    const auto rows = tuningRowTexts(*mode);
    for (int i = 0; i < 3; ++i) {
        lblinput[i]->setText(rows[i].prompt);
        lblumisura[i]->setText(rows[i].unit);
    }
    cmdcalcola->setText(calculateCaption[index]);
}

void frmsintoniatoro::cmdcalcola_Click() {
    const double a = parseLeadingNumber(txtinput1->text());
    const double b = parseLeadingNumber(txtinput2->text());
    if (!mode) return; // no option chosen yet: nothing to compute

    // The turns follow the inductance: typed in the first field or the
    // second, or found from the frequency, where a slip (kHz typed for MHz)
    // leaves less than a turn.
    faultCursor(*mode == TuningMode::Capacitance ? txtinput2 : txtinput1);
    const ToroidTuning r = toroidTuning(*mode, a, b, st.core.al);
    if (r.verdict == Verdict::MissingData) return refuse(txtinput1, Messages::missingData);
    // A tuning of a few hundred hertz is still a frequency: shown by its
    // digits, like the capacitance and the inductance.
    results().write(*mode == TuningMode::Frequency ? "frequenza" : "componente", r.value);
    results().write("lblspire", r.turns);
}
