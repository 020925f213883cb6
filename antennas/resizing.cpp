#include "antennas/resizing.h"

#include "antennas/antennas.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/calc/numbers.h"

#include <cmath>

Resizing resizeAntenna(ResizedAntenna type, double lold, double fold, double fnew) {
    const Verdict frequencies = checkPositive({fold, fnew}, Verdict::Silent);
    if (frequencies != Verdict::Computed) return {frequencies};
    // Without a length a loaded antenna would come out 0 m long and be
    // reported as already right.
    if (type != ResizedAntenna::HalfWaveDipole && checkPositive({lold}) != Verdict::Computed)
        return {Verdict::MissingData, Resizing::Input::Length};
    double lnew = 0;
    switch (type) {
    case ResizedAntenna::HalfWaveDipole:
        lnew = 142 / fnew;
        lold = roundThroughMask(checked::finite(142 / fold), resizedLengthMask);
        break;
    case ResizedAntenna::LoadedDipole:
        if (lold > 144 / fnew) return {Verdict::TooLarge, Resizing::Input::Length};
        lnew = (fold / fnew) * lold;
        break;
    case ResizedAntenna::LoadedVertical:
        if (lold > 72 / fnew) return {Verdict::TooLarge, Resizing::Input::Length};
        lnew = (fold * lold) / fnew;
        break;
    }
    Resizing r;
    r.newLengthM = checked::finite(lnew);
    const double shown = roundThroughMask(lnew, resizedLengthMask);
    const float difference = checked::single((shown - lold) * 100);
    r.differenceCm = checked::single(roundThroughMask(difference, QStringLiteral("##0.#")));
    return r;
}

namespace {
// The line that tells what to do with the difference.
QString adviceText(float d) {
    if (d > 0) return QStringLiteral(" OCCORRE ALLUNGARE di cm. : ") + plainTextSingle(std::abs(d));
    if (d == 0) return QStringLiteral(" LA DIMENSIONE E' GIA' CORRETTA ");
    return QStringLiteral(" OCCORRE ACCORCIARE di cm. : ") + plainTextSingle(std::abs(d));
}
} // namespace

frmridimensiona::frmridimensiona(State &state) : st(state) {
    design(QStringLiteral("RIDIMENSIONAMENTO ANTENNA"), 10080, 6480);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Tipo di antenna "),
                             {240, 1320, 3495, 1575}, Looks::prompt);
    Option1.add(Frame1, 0, QStringLiteral("DIPOLO 1/2  LAMBDA"), {240, 300, 3015, 315}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("DIPOLO CARICATO"), {240, 720, 3015, 315}, Looks::prompt);
    Option1.add(Frame1, 2, QStringLiteral("VERTICALE CARICATA"), {240, 1140, 3015, 315}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "A REALIZZAZIONE AVVENUTA DI UN' ANTENNA, DIPOLO O VERTICALE, PUO' ACCADERE, IN FASE DI "
                  "TARATURA,  DI VEDERLA RISUONARE SU DI UNA FREQUENZA DIVERSA DA QUELLA VOLUTA. PREVIO "
                  "INSERIMENTO DELLE DUE FREQUENZE E DELLA LUNGHEZZA DELL' ANTENNA STESSA,  SI CALCOLA DI "
                  "QUANTO DOVRA' ESSERE RIDIMENSIONATA."),
              {240, 120, 9600, 975}, Looks::note)
        ->setWordWrap(true);

    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("FREQUENZA DI RISONANZA RILEVATA in MHz :"),
              {3960, 1455, 4335, 255}, Looks::prompt);
    txtoldf = makeField(this, QStringLiteral("txtoldf"), {8400, 1380, 1335, 405}, Looks::blueField);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("FREQ.  DI RISONANZA DA OTTENERE in MHz :"),
              {3960, 1995, 4335, 255}, Looks::prompt);
    txtnewf = makeField(this, QStringLiteral("txtnewf"), {8400, 1920, 1335, 405}, Looks::blueField);
    Label2 =
        makeLabel(this, QStringLiteral("Label2"), QStringLiteral("LUNGHEZZA ATTUALE DEL RADIATORE in mt. :"),
                  {3960, 2535, 4335, 255}, Looks::prompt);
    txtoldlunghezza =
        makeField(this, QStringLiteral("txtoldlunghezza"), {8400, 2460, 1335, 405}, Looks::blueField);

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3240, 2295, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2760, 3240, 2295, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    lblnewlunghezza =
        makeLabel(this, QStringLiteral("lblnewlunghezza"), QString(), {240, 4200, 9600, 375}, Looks::result);
    lblridimensiona = makeLabel(this, QStringLiteral("lblridimensiona"), QString(), {240, 4800, 9600, 375},
                                {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::red});

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmridimensiona::Option1_Click(int index) {
    // The options stand in the order of the enum.
    antenna = ResizedAntenna(index);
    const bool loaded = antenna != ResizedAntenna::HalfWaveDipole;
    Label2->setVisible(loaded);
    txtoldlunghezza->setVisible(loaded);
    lblnewlunghezza->clear();
    lblridimensiona->clear();
}

void frmridimensiona::cmdcalcola_Click() {
    const double lold = parseLeadingNumber(txtoldlunghezza->text());
    st.oldf = parseLeadingNumber(txtoldf->text());
    st.newf = parseLeadingNumber(txtnewf->text());
    const ResizedAntenna type = antenna;
    const Resizing r = resizeAntenna(type, lold, st.oldf, st.newf);
    if (r.verdict == Verdict::MissingData)
        return refuse(r.at == Resizing::Input::Length ? txtoldlunghezza : txtoldf, MissingData);
    if (r.verdict == Verdict::TooLarge)
        return refuse(txtoldlunghezza, type == ResizedAntenna::LoadedDipole
                                           ? QStringLiteral("PIU' LUNGA 1/2 LAMBDA")
                                           : QStringLiteral("PIU' LUNGA 1/4 LAMBDA"));
    if (r.verdict != Verdict::Computed) return;
    // The difference is signed, and 0 says the antenna is right already.
    lblnewlunghezza->setText(QStringLiteral(" LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : ") +
                             formatSizeMask(r.newLengthM, resizedLengthMask));
    lblridimensiona->setText(adviceText(r.differenceCm));
    st.newlunghezza = r.newLengthM;
    st.differenza = r.differenceCm;
}

void registerResizingWindows(FormRegistry &registry) {
    registry.add<frmridimensiona>(QStringLiteral("frmridimensiona"));
}
