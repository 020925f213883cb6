#include "coils/toroids.h"

#include "coils/coillooks.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ToroidMatch toroidMatchingTransformer(double megahertz, double antennaOhms, double cableOhms, int al) {
    ToroidMatch r;
    const Verdict v = checkPositive({megahertz, antennaOhms, cableOhms}, Verdict::Silent);
    if (v != Verdict::Computed) return {v};
    // The winding towards the antenna gets a reactance of five times the antenna impedance.
    r.inductance = checked::div(checked::finite(5 * antennaOhms), checked::finite(6.28 * megahertz));
    r.antennaTurns = toroidTurns(r.inductance, al);
    // The impedance ratio is the square of the turns ratio.
    r.cableTurns = checked::div(r.antennaTurns, checked::sqrt(checked::div(antennaOhms, cableOhms)));
    return r;
}

frmadattatoritoroidali::frmadattatoritoroidali(State &state) : st(state) {
    design(QStringLiteral(" ADATTATORI  D'IMPEDENZA A NUCLEI TOROIDALI  PER ANTENNE"), 8775, 6765,
           Border::Sizable);
    core.build(this, QStringLiteral("CLICCARE SUL TOROIDE SELEZIONATO"),
               {.list = {240, 240, 2775, 375},
                .instruction = {60, 720, 3360, 255},
                .colourFrame = {3480, 120, 5055, 1035},
                .sizeLine = {240, 1380, 8295, 255}});
    lblhelp = makeLabel(this, QStringLiteral("lblhelp"),
                        QStringLiteral("SELEZIONARE UN TOROIDE IDONEO PER FREQUENZA E DIMENSIONI PER USO "
                                       "RADIANTISTICO SONO CONSIGLIATE LE MISCELE : 2 - 6 - 12"),
                        {240, 1320, 8295, 510}, {.align = Qt::AlignHCenter | Qt::AlignTop});

    const Look prompt{.fore = Colours::darkGreen};
    const Look field = withTip(CoilLooks::largeBlueField, QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"));
    Label2 =
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("FREQUENZA DI LAVORO DELL'ANTENNA in MHz"),
                  {240, 2100, 4455, 255}, prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {4800, 2010, 1455, 435}, field);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("IMPEDENZA DELL'ANTENNA in OHM"),
                       {240, 2700, 4455, 255}, prompt);
    txtimpantenna = makeField(this, QStringLiteral("txtimpantenna"), {4800, 2610, 1455, 435}, field);
    Label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("IMPEDENZA DEL CAVO in OHM"),
                       {240, 3300, 4455, 255}, prompt);
    txtimpcavo =
        makeField(this, QStringLiteral("txtimpcavo"), {4800, 3210, 1455, 435}, field, QStringLiteral("50"));
    cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {6600, 2010, 1935, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {6840, 6060, 1695, 495}, QStringLiteral("E S C I"));

    lblspireprimario =
        makeLabel(this, QStringLiteral("lblspireprimario"), QString(), {240, 3960, 8295, 315}, Looks::result);
    lblspiresecondario = makeLabel(this, QStringLiteral("lblspiresecondario"), QString(),
                                   {240, 4380, 8295, 315}, Looks::result);
    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA"), {240, 4920, 8295, 255});
    lblpunto =
        makeDecimalHint(this, QStringLiteral("lblpunto"), {240, 5340, 8295, 255}, {.fore = Colours::red});
    makeCallSign(this, QStringLiteral("Label1"), {240, 6360, 1215, 255}, {});
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Label3, Label4, txtfrequenza, txtimpantenna,
                                                       txtimpcavo, cmdcalcola, lblpunto})
        w->hide();

    onSelect(this, core.cmbnucleo, [this] { cmbnucleo_Click(); });
    onChange(this, txtfrequenza, [this] { txtfrequenza_Change(); });
    onChange(this, txtimpantenna, [this] { txtimpantenna_Change(); });
    onChange(this, txtimpcavo, [this] { txtimpcavo_Change(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmadattatoritoroidali::Form_Load() {
    core.fill();
}

void frmadattatoritoroidali::cmbnucleo_Click() {
    core.choose(st.core, [this] {
        lblhelp->hide();
        lblpunto->show();
        clearResults();
        for (QWidget *w : std::initializer_list<QWidget *>{cmdcalcola, txtfrequenza, txtimpantenna,
                                                           txtimpcavo, Label2, Label3, Label4})
            w->show();
    });
}

void frmadattatoritoroidali::clearResults() {
    lblspireprimario->setText(QString());
    lblspiresecondario->setText(QString());
}

void frmadattatoritoroidali::cmdcalcola_Click() {
    st.frequency = parseLeadingNumber(txtfrequenza->text());
    st.antennaImpedance = parseLeadingNumber(txtimpantenna->text());
    st.cableImpedance = parseLeadingNumber(txtimpcavo->text());
    const ToroidMatch r =
        toroidMatchingTransformer(st.frequency, st.antennaImpedance, st.cableImpedance, st.core.al);
    if (r.verdict == Verdict::MissingData) return refuse(txtfrequenza, MissingData);
    if (r.verdict != Verdict::Computed) return;
    lblspireprimario->setText(QStringLiteral("OCCORRONO ") + formatSize(r.antennaTurns, 1) +
                              QStringLiteral(" SPIRE VERSO L'ANTENNA"));
    lblspiresecondario->setText(QStringLiteral("INTERCALATE CON ") + formatSize(r.cableTurns, 1) +
                                QStringLiteral(" SPIRE VERSO IL CAVO"));
    st.inductance = r.inductance;
    st.antennaTurns = r.antennaTurns;
    st.cableTurns = r.cableTurns;
}
