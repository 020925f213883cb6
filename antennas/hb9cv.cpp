#include "antennas/hb9cv.h"

#include "antennas/calc/hb9cv.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

frmhb9cv::frmhb9cv(State &) {
    design(QStringLiteral("ANTENNA TIPO HB9CV"), 9600, 5880);

    // Reflector above, radiator below, the phasing line crossing between taps
    // on either side of the centre; the feed arrives at the radiator's tap.
    // The lengths are marked outside the pair, each tap's distance from the
    // centre inside it, next to its element: a tap's value beside its own
    // short arrow cannot be read as a second value of a length.
    constexpr int centre = 4200, reflectorY = 1200, radiatorY = 2400, phasingTap = 3840, feedTap = 4560,
                  phasingArrowY = 1440, feedArrowY = 2160, feedEnd = 2985, radiatorArrowY = 3180;
    auto *drawing = new Schematic(this);
    drawing->pen(Colours::darkBlue, 4)
        .line(1200, reflectorY, 7200, reflectorY)
        .line(1440, radiatorY, 6960, radiatorY);
    for (const QPoint tip : {QPoint(1200, reflectorY), QPoint(7200, reflectorY)})
        drawing->openEnd(tip, QStringLiteral("the reflector's tip"));
    for (const QPoint tip : {QPoint(1440, radiatorY), QPoint(6960, radiatorY)})
        drawing->openEnd(tip, QStringLiteral("the radiator's tip"));
    drawing->pen(Colours::red, 2)
        .polyline({{phasingTap, reflectorY}, {phasingTap, 1560}, {feedTap, 2040}, {feedTap, radiatorY}});
    // Each tap joins its element's two halves and the phasing line.
    drawing->pen(Colours::black)
        .dot({phasingTap, reflectorY}, Schematic::TubeDotRadius)
        .dot({feedTap, radiatorY}, Schematic::TubeDotRadius);
    // The feed's hot terminal reaches the radiator's tap through the series
    // capacitor whose value the window gives; its return terminal, beside
    // it, goes up to the radiator's centre. The radiator's length is marked
    // below them.
    drawing->capacitor({feedTap, radiatorY}, {feedTap, feedEnd - 45}).terminal({feedTap, feedEnd});
    drawing->line(centre, feedEnd - 45, centre, radiatorY)
        .terminal({centre, feedEnd})
        .dot({centre, radiatorY}, Schematic::TubeDotRadius);
    drawing->dimension(1200, 900, 7200, 900)
        .dimension(1440, radiatorArrowY, 6960, radiatorArrowY)
        .dimension(7560, reflectorY, 7560, radiatorY)
        .dimension(phasingTap, phasingArrowY, centre, phasingArrowY)
        .dimension(centre, feedArrowY, feedTap, feedArrowY);
    drawing->pen(Colours::black, 1, Qt::DotLine)
        .line(centre, reflectorY + 60, centre, phasingArrowY + 120)
        .line(centre, feedArrowY - 120, centre, radiatorY - 60);
    makeLabel(this, QStringLiteral("lblriflettore"), QStringLiteral("RIFLETTORE"), {1560, 600, 1440, 255},
              Looks::drawn);
    makeLabel(this, QStringLiteral("lblradiatore"), QStringLiteral("RADIATORE"),
              {1680, radiatorArrowY - 300, 1440, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbldistanza"), QStringLiteral("DISTANZA"), {7680, 1680, 1440, 255},
              Looks::drawn);
    // Left of the feed arrow, right of the phasing arrow: the long values of
    // the lowest frequencies grow away from the phasing line.
    makeLabel(this, QStringLiteral("lblfeedpoint"), QStringLiteral("FeedPoint"),
              {centre - 120 - 2520, feedArrowY - 128, 2520, 255},
              withAlign(Looks::drawn, Qt::AlignRight | Qt::AlignTop));
    makeLabel(this, QStringLiteral("lblphasingpoint"), QStringLiteral("PhasingPoint"),
              {centre + 120, phasingArrowY - 128, 2640, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("FEED"),
              {feedTap + 150, feedEnd - 150, 720, 255}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("FREQUENZA IN MHz"), {240, 3420, 2040, 255},
              Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2400, 3360, 1200, 360}, Looks::field);
    makeDecimalHint(this, QStringLiteral("Label4"), {240, 3840, 4200, 480}, Looks::plainRed,
                    QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO DEL TASTIERINO NUMERICO"));
    makeExitButton(this, QStringLiteral("cmdesci"), {240, 4380, 2040, 420}, QStringLiteral("C H I U D I"),
                   Looks::prompt);

    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral(
                  "L'ALIMENTAZIONE AVVIENE TRAMITE UN CONDENSATORE LA CUI ESATTA CAPACITA' DIPENDE DA VARI "
                  "FATTORI PROVARE INIZIALMENTE CON UN VARIABILE PER  IL MIGLIOR ADATTAMENTO. IL VALORE "
                  "TEORICO E' DI CIRCA:"),
              {4680, 3300, 4680, 1020}, Looks::note);
    makeLabel(this, QStringLiteral("lblc"), QString(), {4680, 4380, 2400, 300}, Looks::result);
    makeLabel(
        this, QStringLiteral("lblnota"),
        QStringLiteral(
            "LA PHASING LINE E' STATA REALIZZATA DA AUTORI DIVERSI NEI MODI PIU' DISPARATI E SEMBRA NON "
            "ESSERE MOLTO CRITICA ANCHE LA SUA DISTANZA DAGLI ELEMENTI. IL CONDENSATORE PUO' ESSERE "
            "REALIZZATO IN CAVO COASSIALE."),
        {240, 4920, 9120, 780}, Looks::darkNote);

    // No dimension of an earlier frequency stays beside one the window cannot
    // use: the drawing's names come back.
    static constexpr ResultRow resultRows[] = {
        {"lblriflettore", "%1 m", {figure::size(2)}, nullptr, Cleared::Restored},
        {"lblradiatore", "%1 m", {figure::size(2)}, nullptr, Cleared::Restored},
        {"lbldistanza", "%1 m", {figure::size(2)}, nullptr, Cleared::Restored},
        {"lblfeedpoint", "%1 m", {figure::size(2)}, nullptr, Cleared::Restored},
        // Rounded to two decimals, trailing zeros dropped.
        {"lblphasingpoint", "%1 m", {figure::size(2).plain()}, nullptr, Cleared::Restored},
        // Whole picofarads rounded down; above 1600 MHz a fraction of one, shown as such.
        {"lblc",
         "%1 pF",
         {figure::wholeSize(Whole::Down).plain().part().noQ(NoQ::Tuned)},
         nullptr,
         Cleared::Hidden},
    };
    declareResults(resultRows);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { emptyResults(); });
}

void frmhb9cv::emptyResults() {
    results().clear();
}

void frmhb9cv::txtfrequenza_Change() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    if (f <= 0) return emptyResults();
    const Hb9cv h = hb9cv(f);
    ResultLines &r = results();
    r.write("lblriflettore", h.reflector);
    r.write("lblradiatore", h.radiator);
    r.write("lbldistanza", h.spacing);
    r.write("lblfeedpoint", h.feedPoint);
    r.write("lblphasingpoint", h.phasingPoint);
    r.write("lblc", h.capacitorPf);
}

void registerHb9cvWindows(FormRegistry &registry) {
    registry.add<frmhb9cv>();
}
