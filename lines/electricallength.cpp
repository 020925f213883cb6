/*
 * Builds two calculator windows and registers both with the form registry. The cable window
 * recomputes on every edit of its frequency field: the radio choice picks a velocity factor, and
 * cableWavelength returns free-space, electrical and three section lengths. The degrees window
 * computes only when CALCOLA is clicked, converting metres to degrees or degrees to metres at the
 * given frequency, and then adds radians. Both windows write results through results() by the
 * names in their ResultRow tables, so every write key must match a row.
 */
#include "lines/electricallength.h"

#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "lines/calc/electricallength.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// ---------------------------------------------------------------------------
// Electrical length of coaxial cable

frmlungelettrica::frmlungelettrica(State &) {
    // Caption and window size, in the same coordinate units as the rectangles of every control
    // below.
    design(QStringLiteral("Lunghezza elettrica cavi coassiali"), 9480, 6600);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("TIPO DI CAVO COASSIALE"),
                             {240, 120, 4200, 975}, Looks::prompt);
    // txtinput_Change tests only index 1 for the 0.8 factor; any other state, including neither
    // option checked, uses 0.66.
    Option1.add(Frame1, 0, QStringLiteral("50 Ohm FATTORE VELOCITA' 0.66"), {240, 300, 3840, 255},
                Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("75 Ohm FATTORE VELOCITA'  0.8"), {240, 600, 3840, 255},
                Looks::prompt);
    makeLabel(this, QStringLiteral("lblinputfrequenza"), QStringLiteral("MISURA  EFFETTUATA  A  MHz :"),
              {4800, 540, 2760, 255}, Looks::prompt);
    txtinput = makeField(this, QStringLiteral("txtinput"), {7680, 480, 1560, 375},
                         withTip(Looks::blueField, QStringLiteral("INSERIRE FREQUENZA DI LAVORO")));

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"), QString(), {240, 1320, 9000, 4335});
    makeLabel(Frame2, QStringLiteral("lbllungmetri"), QString(), {240, 240, 8520, 300}, Looks::result);
    makeLabel(Frame2, QStringLiteral("lbllungelettrici"), QString(), {240, 660, 8520, 300}, Looks::result);
    makeLabel(
        Frame2, QStringLiteral("lbltesto"),
        QStringLiteral("PER EFFETTUARE MISURAZIONI ATTENDIBILI DI ONDE STAZIONARIE OCCORRE CHE LO STRUMENTO "
                       "SIA COLLEGATO ALL'ESTREMITA'  DI UN CAVO CHE SIA PARI A MEZZ'ONDA ELETTRICA ( O "
                       "MULTIPLI) . SI INDICANO ALCUNE LUNGHEZZE IN CORRISPONDENZA DELLE QUALI SI PRESENTANO "
                       "CONDIZIONI SIMILI A QUELLE ESISTENTI NEL PUNTO DI ALIMENTAZIONE DELL'ANTENNA"),
        {240, 1200, 8520, 1455}, {.family = SansSerif, .points = 9.75, .fore = Colours::navy});
    const Look rowLook{.family = SansSerif,
                       .points = 12,
                       .bold = true,
                       .fore = Colours::red,
                       .align = Qt::AlignHCenter,
                       .border = true};
    makeLabel(Frame2, QStringLiteral("lbltrattidilinea"), QString(), {480, 3120, 2400, 420}, rowLook);
    makeLabel(Frame2, QStringLiteral("lbltrattidilinea1"), QString(), {3300, 3120, 2400, 420}, rowLook);
    makeLabel(Frame2, QStringLiteral("lbltrattidilinea2"), QString(), {6120, 3120, 2400, 420}, rowLook);
    // Hidden at build time; it is the frame named in declareResults for these rows.
    Frame2->hide();

    // The electrical wavelength goes on as shown, three decimals; its half
    // and one and a half times show every digit they have.
    static constexpr ResultRow resultRows[] = {
        {"lbllungmetri", "CORRISPONDENTI A mt. : %1", {figure::size(3)}},
        {"lbllungelettrici", "PARI A ONDA ELETTRICA  : %1", {figure::size(3).plain()}},
        {"lbltrattidilinea", "%1", {figure::size(0).exact()}},
        {"lbltrattidilinea1", "%1", {figure::size(3).plain()}},
        {"lbltrattidilinea2", "%1", {figure::size(0).exact()}},
    };
    declareResults(resultRows, {.frame = "Frame2"});

    makeExitButton(this, QStringLiteral("cmdesci"), {7200, 5880, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label4"), {240, 6120, 1095, 255}, Looks::title);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    // The first callback recomputes on each change; the second empties the results.
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { results().clear(); });
}

// Switching cable empties the field and the results, so no length computed with the other velocity
// factor stays on screen.
void frmlungelettrica::Option1_Click(int) {
    txtinput->clear();
    results().clear();
}

void frmlungelettrica::txtinput_Change() {
    const double f = parseLeadingNumber(txtinput->text());
    // Runs on each edit, so a half-typed, empty, zero or negative field just empties the results,
    // with no message.
    if (checkPositive({f}) != Verdict::Computed) return results().clear();
    // The factor is read at every change, and Option1_Click has emptied the field, so the next
    // entry uses the new cable.
    const CableWavelength w = cableWavelength(f, Option1[1]->isChecked() ? 0.8 : 0.66);
    ResultLines &r = results();
    // Each key names a row of resultRows; the three sections go, in index order, to the labels
    // from left to right.
    r.write("lbllungmetri", w.freeSpaceM);
    r.write("lbllungelettrici", w.electricalM);
    r.write("lbltrattidilinea", w.sectionsM[0]);
    r.write("lbltrattidilinea1", w.sectionsM[1]);
    r.write("lbltrattidilinea2", w.sectionsM[2]);
}

// ---------------------------------------------------------------------------
// Electrical degrees

frmgradi::frmgradi(State &) {
    design(QStringLiteral("CONVERSIONE TRA LUNGHEZZA FISICA DELL'ANTENNA E GRADI ELETTRICI"), 9000, 5400);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" CONVERSIONE "),
                             {240, 120, 3360, 975}, Looks::prompt);
    // Index 0 means metres to degrees; cmdcalcola_Click reads only Option1[0], so with neither
    // option checked it converts degrees to metres.
    Option1.add(Frame1, 0, QStringLiteral("DA METRI A GRADI"), {240, 300, 2880, 255}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("DA GRADI A METRI"), {240, 600, 2880, 255}, Looks::prompt);

    // Empty until Option1_Click captions it with the quantity the field expects.
    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {3960, 300, 2880, 255}, Looks::prompt);
    txtinput = makeField(this, QStringLiteral("txtinput"), {7080, 240, 1680, 375}, Looks::blueField);
    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA IN MHz"),
              {3960, 780, 2880, 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {7080, 720, 1680, 375}, Looks::blueField);
    // Unlike the cable window, this one computes only when this button is clicked.
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3960, 1320, 2280, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdchiudi"), {6480, 1320, 2280, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"), QString(), {240, 2040, 8520, 1095});
    makeLabel(Frame2, QStringLiteral("lbloutput"), QString(), {240, 240, 8040, 300}, Looks::result);
    makeLabel(Frame2, QStringLiteral("lblradianti"), QString(), {240, 600, 8040, 300}, Looks::result);
    Frame2->hide();

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("IN FASE DI DIMENSIONAMENTO DI UN' ANTENNA ACCORCIATA, PER MANTENERE UNA RESA "
                       "SODDISFACENTE,  NON E' CONSIGLIABILE SCENDERE AL DI SOTTO DI 60 GRADI ELETTRICI"),
        {240, 3360, 8520, 735}, Looks::warning);
    makeCallSign(this, QStringLiteral("Label4"), {240, 4920, 1095, 255}, Looks::title);

    // Degrees and radians of a length of line are angles; the radians go on
    // rounded to two decimals, trailing zeros dropped.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "CORRISPONDE A GRADI  :  %1", {figure::angle(1)}},
        {"lbloutput", "CORRISPONDE A METRI  :  %1", {figure::size(2)}, "metri"},
        {"lblradianti", "CORRISPONDE A RADIANTI : %1", {figure::angle(2).plain()}},
    };
    // The second row shares the label lbloutput under the key metri, so degrees and metres occupy
    // the same line and each write picks its row by key.
    declareResults(resultRows, {.frame = "Frame2"});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

// Changing direction clears the results and the input, then recaptions the prompt: index 0 asks
// for metres, any other index for degrees.
void frmgradi::Option1_Click(int index) {
    results().clear();
    txtinput->clear();
    lblinput->setText(index == 0 ? QStringLiteral("LUNGHEZZA IN METRI") : QStringLiteral("GRADI"));
}

void frmgradi::cmdcalcola_Click() {
    const double x = parseLeadingNumber(txtinput->text());
    const double f = parseLeadingNumber(txtfrequenza->text());
    // Degrees here measure a length of line as metres do, so neither can be negative.
    switch (checkPositive({f, x}, Verdict::Silent)) {
    case Verdict::Computed:
        break;
    case Verdict::MissingData:
        return refuse(txtinput, Messages::missingData);
    default:
        return;
    }
    // Read after validation; both conversions return an ElectricalAngle, and this flag decides
    // which of its fields are shown.
    const bool fromMetres = Option1[0]->isChecked();
    const ElectricalAngle a = fromMetres ? angleOfLength(x, f) : lengthOfAngle(x, f);
    // TooLarge is refused with the metres-exceed-wavelength message whichever direction produced
    // it.
    if (a.verdict == Verdict::TooLarge)
        return refuse(txtinput, QStringLiteral("I METRI ECCEDONO LA LUNGHEZZA D'ONDA"));
    ResultLines &r = results();
    if (fromMetres) {
        r.write("lbloutput", a.degrees);
    } else {
        // When the angle returned is smaller than the one typed, the field's text is replaced with
        // 360.
        if (a.degrees < x) txtinput->setText(QStringLiteral("360"));
        r.write("metri", a.metres);
    }
    // Radians are written in both directions, after the degrees or the metres.
    r.write("lblradianti", a.radians);
}

void registerElectricalLengthWindows(FormRegistry &registry) {
    registry.add<frmlungelettrica>();
    registry.add<frmgradi>();
}
