/*
 * Works out how far to lengthen or shorten an antenna that resonates at a measured frequency
 * instead of a wanted one. Three option buttons pick the antenna type: Option1_Click stores it,
 * shows the length row only for loaded types and clears old results. cmdcalcola_Click parses the
 * three fields, passes them with the stored type to resizeAntenna, and maps the verdict to a
 * refusal or to two result lines. The second line gives a signed difference in centimetres, with a
 * fixed line when the difference is zero.
 */
#include "antennas/resizing.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

#include <cmath>

frmridimensiona::frmridimensiona(State &) {
    design(QStringLiteral("RIDIMENSIONAMENTO ANTENNA"), 10080, 6480);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Tipo di antenna "),
                             {240, 1320, 3495, 1575}, Looks::prompt);
    // Each option's index is cast straight to ResizedAntenna in Option1_Click, so reordering these
    // calls changes which antenna each option means.
    Option1.add(Frame1, 0, QStringLiteral("DIPOLO 1/2  LAMBDA"), {240, 300, 3015, 315}, Looks::prompt);
    Option1.add(Frame1, 1, QStringLiteral("DIPOLO CARICATO"), {240, 720, 3015, 315}, Looks::prompt);
    Option1.add(Frame1, 2, QStringLiteral("VERTICALE CARICATA"), {240, 1140, 3015, 315}, Looks::prompt);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "A REALIZZAZIONE AVVENUTA DI UN' ANTENNA, DIPOLO O VERTICALE, PUO' ACCADERE, IN FASE DI "
                  "TARATURA,  DI VEDERLA RISUONARE SU DI UNA FREQUENZA DIVERSA DA QUELLA VOLUTA. PREVIO "
                  "INSERIMENTO DELLE DUE FREQUENZE E DELLA LUNGHEZZA DELL' ANTENNA STESSA,  SI CALCOLA DI "
                  "QUANTO DOVRA' ESSERE RIDIMENSIONATA."),
              {240, 120, 9600, 975}, Looks::note);

    // These rows are stacked 540 apart from 1380, so the three fields sit at 1380, 1920 and 2460.
    const InputRow rows[] = {{"txtoldf", "Label3", "FREQUENZA DI RISONANZA RILEVATA in MHz :"},
                             {"txtnewf", "Label4", "FREQ.  DI RISONANZA DA OTTENERE in MHz :"},
                             {"txtoldlunghezza", "Label2", "LUNGHEZZA ATTUALE DEL RADIATORE in mt. :"}};
    const auto made = makeInputRows(this, rows,
                                    {.labelLeft = 3960,
                                     .labelWidth = 4335,
                                     .fieldLeft = 8400,
                                     .fieldWidth = 1335,
                                     .top = 1380,
                                     .pitch = 540,
                                     .fieldHeight = 405,
                                     .labelDrop = 75,
                                     .fieldLook = Looks::blueField});
    txtoldf = made.field("txtoldf");
    txtnewf = made.field("txtnewf");
    txtoldlunghezza = made.field("txtoldlunghezza");
    // The length and its prompt show only for a loaded antenna.
    Label2 = made.prompt("Label2");

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3240, 2295, 495}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {2760, 3240, 2295, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeLabel(this, QStringLiteral("lblnewlunghezza"), QString(), {240, 4200, 9600, 375}, Looks::result);
    makeLabel(this, QStringLiteral("lblridimensiona"), QString(), {240, 4800, 9600, 375}, Looks::warning);

    // The difference is signed: its sign chooses the verb, and 0 says the
    // antenna is right already.
    static constexpr ResultRow resultRows[] = {
        {"lblnewlunghezza",
         " LA DIMENSIONE DEL RADIATORE DOVREBBE ESSERE DI mt. : %1",
         {figure::size(resizedLengthMask)}},
        {"lblridimensiona", " OCCORRE %1 di cm. : %2", {figure::word(), figure::signedReading(1).plain()}},
        {"lblridimensiona", " LA DIMENSIONE E' GIA' CORRETTA ", {}, "corretta"},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmridimensiona::Option1_Click(int index) {
    // The options stand in the order of the enum.
    antenna = ResizedAntenna(index);
    // Both loaded types need the current length; only the half-wave dipole does without it.
    const bool loaded = antenna != ResizedAntenna::HalfWaveDipole;
    Label2->setVisible(loaded);
    txtoldlunghezza->setVisible(loaded);
    // Clearing here keeps figures computed for one antenna type from standing under another.
    results().clear();
}

void frmridimensiona::cmdcalcola_Click() {
    // The length is parsed even while hidden, so for the dipole resizeAntenna receives whatever
    // that field still holds.
    const double lold = parseLeadingNumber(txtoldlunghezza->text());
    const double oldf = parseLeadingNumber(txtoldf->text());
    const double newf = parseLeadingNumber(txtnewf->text());
    const ResizedAntenna type = antenna;
    const Resizing r = resizeAntenna(type, lold, oldf, newf);
    // r.at picks the field to fix. Any missing input other than the length sends the user to the
    // measured frequency, even when the wanted frequency is the one left empty.
    if (r.verdict == Verdict::MissingData)
        return refuse(r.at == Resizing::Input::Length ? txtoldlunghezza : txtoldf, Messages::missingData);
    // The limit in the message follows the type: half a wavelength for the loaded dipole, a
    // quarter for any other type that gets this verdict.
    if (r.verdict == Verdict::TooLarge)
        return refuse(txtoldlunghezza, type == ResizedAntenna::LoadedDipole
                                           ? QStringLiteral("PIU' LUNGA 1/2 LAMBDA")
                                           : QStringLiteral("PIU' LUNGA 1/4 LAMBDA"));
    if (r.verdict != Verdict::Computed) return;
    ResultLines &lines = results();
    lines.write("lblnewlunghezza", r.newLengthM);
    const double d = r.differenceCm;
    // An exact zero selects the row keyed "corretta", which fills lblridimensiona with its fixed
    // text. Otherwise the sign picks the verb and the size is shown unsigned: +3.5 writes
    // ALLUNGARE 3.5 and -2 writes ACCORCIARE 2.
    if (d == 0)
        lines.write("corretta");
    else
        lines.write("lblridimensiona", {d > 0 ? "ALLUNGARE" : "ACCORCIARE", std::abs(d)});
}

void registerResizingWindows(FormRegistry &registry) {
    registry.add<frmridimensiona>();
}
