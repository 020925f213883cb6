#include "filters/capacitorlive.h"

#include "common/controls.h"
#include "common/faults.h"
#include "common/numbers.h"
#include "filters/capacitorshared.h"
#include "filters/filters.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor darkGrey(64, 64, 64);
const Look note{.family = SansSerif, .points = 9.75, .bold = true};
const Look validity{.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::red};
const Look hint{.family = SansSerif, .points = 8.25, .bold = true, .fore = darkGrey};
const Look resultLine{.family = SansSerif, .points = 12, .bold = true, .fore = Colours::blue};
const QString decimalPointTip = QStringLiteral("separare i decimali con il punto");

void addCommonLabels(Form *form) {
    makeLabel(form, QStringLiteral("Label5"),
              QStringLiteral("LA VALIDITA' DEL CALCOLO E' LIMITATA ALLE H.F."), {360, 2400, 8385, 255},
              validity);
    makeLabel(form, QStringLiteral("Label3"), QStringLiteral("SEPARARE GLI EVENTUALI DECIMALI CON IL PUNTO"),
              {360, 3480, 8385, 255}, hint);
    makeLabel(
        form, QStringLiteral("Label6"), QStringLiteral("ZORVA"), {7545, 6660, 1200, 255},
        {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue, .align = Qt::AlignRight});
}
} // namespace

// ---------------------------------------------------------------------------
// Arithmetic

LcProportion lcProportion(double f) {
    const Verdict check = checkPositive({f});
    if (check != Verdict::Computed) return {check};
    const double c = checked::div(400, f);
    // From the unrounded C, so L = 25330 / (400 f).
    const double l = checked::div(25330, checked::finite(f * checked::finite(f * c)));
    return {Verdict::Computed, formatFixed(c, 1), roundThroughText(l, 1)};
}

WorkingVoltage minimumWorkingVolts(double p) {
    const Verdict check = checkPositive({p});
    if (check != Verdict::Computed) return {check};
    return {Verdict::Computed, checked::finite(checked::sqrt(checked::finite(p * 50)) * 2.828)};
}

// ---------------------------------------------------------------------------
// L/C proportion

frmdimcirclc::frmdimcirclc(State &state) : st(state) {
    design(QStringLiteral("DIMENSIONAMENTO DEL CIRCUITO ACCORDATO L C"), 9105, 7110);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("IN UN CIRCUITO RISONANTE ESISTONO INFINITE COMBINAZIONI DI VALORI L /C CHE "
                             "CONSENTONO DI OTTENERE UNA DETERMINATA FREQUENZA "),
              {360, 240, 8385, 495}, note);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("IN TEORIA PUO'  ESSERE ADOTTATA QUALSIASI COMBINAZIONE MA PER IL MIGLIOR RENDIMENTO "
                       "E' BENE MANTENERE UNA CERTA PROPORZIONE TRA  INDUTTANZA E CAPACITA'."),
        {360, 840, 8385, 735}, note);
    makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("IMPOSTATA LA FREQUENZA VERRANNO CALCOLATI I VALORI DI CAPACITA'  E INDUTTANZA. "),
        {360, 1680, 8385, 495}, note);
    addCommonLabels(this);

    makeLabel(this, QStringLiteral("lblfrequenza"), QStringLiteral("FREQUENZA IN MHz."),
              {360, 3000, 2415, 255}, note);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {2880, 2940, 1695, 375},
                             withTip(CapacitorLooks::field, decimalPointTip));
    lblcapacita =
        makeLabel(this, QStringLiteral("lblcapacita"), QString(), {360, 4200, 8385, 375}, resultLine);
    lblinduttanza =
        makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {360, 4800, 8385, 375}, resultLine);
    auto *cmdesci =
        makeButton(this, QStringLiteral("cmdesci"), QStringLiteral("E S C I"), {3585, 5760, 1935, 495}, note);

    onLiveChange(
        this, txtfrequenza, [this] { txtfrequenza_Change(); }, [this] { clearResults(); });
    onClick(this, cmdesci, [this] { cmdesci_Click(); });
}

void frmdimcirclc::clearResults() {
    lblcapacita->setText(QString());
    lblinduttanza->setText(QString());
}

void frmdimcirclc::txtfrequenza_Change() {
    st.f = parseLeadingNumber(txtfrequenza->text());
    const LcProportion lc = lcProportion(st.f);
    if (lc.verdict != Verdict::Computed) {
        clearResults();
        return;
    }
    st.c = lc.capacitance;
    st.l = lc.microhenries;
    lblcapacita->setText(QStringLiteral("LA CAPACITA' OTTIMALE E'  CIRCA pF ") + lc.capacitance);
    lblinduttanza->setText(QStringLiteral("L'INDUTTANZA IN QUESTO CASO E' ") + MicroSign +
                           QStringLiteral("H ") + plainText(lc.microhenries));
}

// ---------------------------------------------------------------------------
// Least working voltage

frmtensmincond::frmtensmincond(State &state) : st(state) {
    design(QStringLiteral("MINIMA TENSIONE DI LAVORO DEI CONDENSATORI"), 9105, 7110);

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("ALL'INTERNO DI UN FILTRO PER TRASMISSIONE SI SVILUPPANO TENSIONI  MAGGIORI DI QUELLE "
                       "RISCONTRABILI ALL'INGRESSO QUINDI OCCORRE CHE I CONDENSATORI PRESENTI SIANO IN GRADO "
                       "DI SOPPORTARLE"),
        {360, 240, 8385, 735}, note);
    makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("IMPOSTATA LA POTENZA EFFICACE RILEVATA DAL WATTMETRO SI PUO'  CALCOLARE LA TENSIONE "
                       "DI LAVORO MINIMA CHE I CONDENSATORI DOVRANNO ESSERE IN GRADO DI SOPPORTARE"),
        {360, 1080, 8385, 735}, note);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("IN SEDE DI REALIZZAZIONE DOVRANNO ESSERE SOVRADIMENSIONATI"),
              {360, 1920, 8385, 255},
              {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue});
    addCommonLabels(this);

    makeLabel(this, QStringLiteral("lblpotenza"), QStringLiteral("POTENZA eff. IN WATT"),
              {360, 3000, 2415, 255}, note);
    txtpotenza = makeField(this, QStringLiteral("txtpotenza"), {2880, 2940, 1695, 375},
                           withTip(CapacitorLooks::field, decimalPointTip));
    lbltensione =
        makeLabel(this, QStringLiteral("lbltensione"), QString(), {360, 4200, 8385, 375}, resultLine);
    auto *cmdesci =
        makeButton(this, QStringLiteral("cmdesci"), QStringLiteral("E S C I"), {3585, 5760, 1935, 495}, note);

    onLiveChange(
        this, txtpotenza, [this] { txtpotenza_Change(); }, [this] { clearResults(); });
    onClick(this, cmdesci, [this] { cmdesci_Click(); });
}

void frmtensmincond::clearResults() {
    lbltensione->setText(QString());
}

void frmtensmincond::txtpotenza_Change() {
    st.p = parseLeadingNumber(txtpotenza->text());
    const WorkingVoltage v = minimumWorkingVolts(st.p);
    if (v.verdict != Verdict::Computed) {
        clearResults();
        return;
    }
    st.v = v.volts;
    lbltensione->setText(QStringLiteral("LA TENSIONE DI LAVORO MINIMA E' VOLT ") +
                         plainText(floorInt(v.volts)));
}

void registerLiveCapacitorWindows(FormRegistry &registry) {
    registry.add<frmdimcirclc>(QStringLiteral("frmdimcirclc"));
    registry.add<frmtensmincond>(QStringLiteral("frmtensmincond"));
}
