#include "coils/ferrite.h"

#include "coils/calc/ferrite.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"

const QString frmtrasferroxcube::frequencyMessage = QStringLiteral("FREQUENZA NON COMPATIBILE");

frmtrasferroxcube::frmtrasferroxcube(State &) {
    design(QStringLiteral("TRASFORMATORI CILINDRICI PER RADIO FREQUENZA IN FERROXCUBE"), 10575, 7350,
           Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("LA PERMEABILITA' DEI NUCLEI CILINDRICI IN FERRITE E' UN PARAMETRO NON RILEVABILE "
                       "DA ALCUNA SIGLA RIPORTATA SUL COMPONENTE, QUINDI IL  RISULTATO DEI CALCOLI "
                       "FORNISCE UN INTERVALLO DI VALORI, DEL TUTTO INDICATIVO,  CHE TIENE CONTO DELLA "
                       "PRESUMIBILE  PERMEABILITA' MINIMA E MASSIMA"),
        {240, 120, 10095, 855}, Looks::prompt);

    // The rod with the two windings over it: where each goes, their turns
    // seen on the rod; the leads are the builder's.
    auto *drawing = new Schematic(this);
    Schematic::Sketch rod(*drawing);
    drawing->pen(QColor(96, 96, 96)).fill(QColor(160, 160, 160)).rect(720, 1200, 9135, 480).fill(QColor());
    drawing->pen(Colours::blue, 2);
    for (int x = 2040; x <= 4440; x += 240)
        drawing->line(x, 1080, x + 120, 1800);
    drawing->pen(Colours::red, 2);
    for (int x = 5760; x <= 8160; x += 240)
        drawing->line(x, 1080, x + 120, 1800);

    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("IL NUMERO DELLE SPIRE VARIA IN FUNZIONE DELLA MISCELA UTILIZZATA"),
              {240, 2040, 10095, 255}, Looks::hint);
    // The advice on the windings comes with the first result and stays.
    static constexpr const char *windingsAdvice =
        "I DUE AVVOLGIMENTI  VANNO REALIZZATI SOVRAPPOSTI O INTERCALATI";
    makeLabel(this, QStringLiteral("lblh"), QString::fromLatin1(windingsAdvice), {240, 2400, 10095, 255},
              Looks::prompt)
        ->hide();

    const Look field{
        .family = Serif, .points = 12, .bold = true, .fore = Colours::blue, .back = Colours::lightYellow};
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("FREQUENZA DI LAVORO in MHz :"),
              {240, 3000, 3135, 255}, Looks::prompt);
    txtf = makeField(this, QStringLiteral("txtf"), {3480, 2940, 1335, 375},
                     withTip(field, QStringLiteral("MASSIMO 3 MEGA HERTZ")));
    makeLabel(this, QStringLiteral("lblspire1"), QString(), {5040, 3000, 5295, 375}, Looks::result);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("IMPEDENZA D' ENTRATA in OHM :"),
              {240, 3600, 3135, 255}, Looks::prompt);
    txtimpinput = makeField(this, QStringLiteral("txtimpinput"), {3480, 3540, 1335, 375}, field);
    makeLabel(this, QStringLiteral("lblspire2"), QString(), {5040, 3600, 5295, 375}, Looks::result);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("IMPEDENZA D' USCITA in OHM :"),
              {240, 4200, 3135, 255}, Looks::prompt);
    txtimpoutput = makeField(this, QStringLiteral("txtimpoutput"), {3480, 4140, 1335, 375}, field);

    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5040, 4080, 1815, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {7080, 4080, 1815, 495}, QStringLiteral("C H I U D I"));

    makeLabel(this, QStringLiteral("Label6"),
              QStringLiteral("DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA"), {240, 6600, 10095, 255},
              {.points = 9.75, .bold = true, .align = Qt::AlignHCenter | Qt::AlignTop});

    // Whole turns, rounded down, the fewer (those of the factor 250) first.
    static constexpr Figure turns = figure::count(Whole::Down).plain();
    static constexpr ResultRow resultRows[] = {
        {"lblspire1", "L'ENTRATA E' FORMATA DA %1 - %2 SPIRE", {turns, turns}},
        {"lblspire2", "L'USCITA E' FORMATA DA %1 - %2 SPIRE", {turns, turns}},
        {"lblh", windingsAdvice, {}, nullptr, Cleared::Kept},
    };
    declareResults(resultRows).clearedBy({txtf, txtimpinput, txtimpoutput});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmtrasferroxcube::cmdcalcola_Click() {
    const FerriteTransformer t =
        ferriteRodTransformer(parseLeadingNumber(txtf->text()), parseLeadingNumber(txtimpinput->text()),
                              parseLeadingNumber(txtimpoutput->text()));
    if (t.verdict == Verdict::MissingData) return refuse(txtf, Messages::missingData);
    if (t.verdict == Verdict::OutOfRange) return refuse(txtf, frequencyMessage, Titles::advice);
    // Every count is a winding to make: none may come out below a turn. The
    // fewer turns, those of the factor 250, come out short first. Within the
    // rod's frequencies, the input winding falls short only for an input
    // impedance of a fraction of an ohm, the output one for an output
    // impedance far below the input's.
    ResultLines &r = results();
    faultCursor(txtimpinput);
    r.write("lblspire1", {t.input250, t.input100});
    faultCursor(txtimpoutput);
    r.write("lblspire2", {t.output250, t.output100});
    r.write("lblh");
}
