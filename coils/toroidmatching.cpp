/*
 * Builds the antenna matching-transformer window on the shared toroid base. At first only the core
 * list and a help line show; the three input rows, the button and the decimal hint stay hidden.
 * Choosing a core stores its AL and calls showChosenCore, which clears old results and reveals the
 * inputs. CALCOLA passes the frequency, both impedances and the stored AL to
 * toroidMatchingTransformer. It then writes the antenna and cable turn counts, or refuses on the
 * frequency field when data is missing.
 */
#include "coils/toroids.h"

#include "coils/calc/toroids.h"
#include "coils/coillooks.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmadattatoritoroidali::frmadattatoritoroidali(State &state) : ToroidWindow(state) {
    design(QStringLiteral(" ADATTATORI  D'IMPEDENZA A NUCLEI TOROIDALI  PER ANTENNE"), 8775, 6765,
           Border::Sizable);
    // The core picker's size line at y 1380 lies under lblhelp, which spans 1320 to 1830.
    // showChosenCore hides lblhelp so that the size line of the chosen core can be read.
    core.build(this, QStringLiteral("CLICCARE SUL TOROIDE SELEZIONATO"),
               {.list = {240, 240, 2775, 375},
                .instruction = {60, 720, 3360, 255},
                .colourFrame = {3480, 120, 5055, 1035},
                .sizeLine = {240, 1380, 8295, 255}});
    lblhelp = makeLabel(this, QStringLiteral("lblhelp"),
                        QStringLiteral("SELEZIONARE UN TOROIDE IDONEO PER FREQUENZA E DIMENSIONI PER USO "
                                       "RADIANTISTICO SONO CONSIGLIATE LE MISCELE : 2 - 6 - 12"),
                        {240, 1320, 8295, 510}, {.align = Qt::AlignHCenter | Qt::AlignTop});

    const InputRow rows[] = {
        {"txtfrequenza", "Label2", "FREQUENZA DI LAVORO DELL'ANTENNA in MHz"},
        {"txtimpantenna", "Label3", "IMPEDENZA DELL'ANTENNA in OHM"},
        {"txtimpcavo", "Label4", "IMPEDENZA DEL CAVO in OHM"},
    };
    // The rows fall at 2010, 2610 and 3210 twips. Each prompt is dropped 90 twips to line up with
    // the text of its 435-twip field, and the CALCOLA button sits beside the first row.
    const auto made =
        makeInputRows(this, rows,
                      {.labelLeft = 240,
                       .labelWidth = 4455,
                       .fieldLeft = 4800,
                       .fieldWidth = 1455,
                       .top = 2010,
                       .pitch = 600,
                       .fieldHeight = 435,
                       .labelDrop = 90,
                       .labelLook = {.fore = Colours::darkGreen},
                       .fieldLook = withTip(CoilLooks::largeBlueField,
                                            QStringLiteral("SEPARARE I DECIMALI CON IL PUNTO"))});
    txtfrequenza = made.field("txtfrequenza");
    txtimpantenna = made.field("txtimpantenna");
    txtimpcavo = made.field("txtimpcavo");
    // The cable field starts at 50 ohms, so a usual cable needs no typing.
    txtimpcavo->setText(QStringLiteral("50"));
    // The prompts stay hidden with their fields until a core is chosen.
    Label2 = made.prompt("Label2");
    Label3 = made.prompt("Label3");
    Label4 = made.prompt("Label4");
    cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {6600, 2010, 1935, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {6840, 6060, 1695, 495}, QStringLiteral("E S C I"));

    makeLabel(this, QStringLiteral("lblspireprimario"), QString(), {240, 3960, 8295, 315}, Looks::result);
    makeLabel(this, QStringLiteral("lblspiresecondario"), QString(), {240, 4380, 8295, 315}, Looks::result);
    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("DA NON CONFONDERE CON BALUN E UN - UN  A LARGA BANDA"), {240, 4920, 8295, 255});
    lblpunto =
        makeDecimalHint(this, QStringLiteral("lblpunto"), {240, 5340, 8295, 255}, {.fore = Colours::red});
    makeCallSign(this, QStringLiteral("Label1"), {240, 6360, 1215, 255}, {});
    // These controls stay hidden until the first core choice reaches showChosenCore.
    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Label3, Label4, txtfrequenza, txtimpantenna,
                                                       txtimpcavo, cmdcalcola, lblpunto})
        w->hide();

    static constexpr ResultRow resultRows[] = {
        {"lblspireprimario", "OCCORRONO %1 SPIRE VERSO L'ANTENNA", {figure::size(1)}},
        {"lblspiresecondario", "INTERCALATE CON %1 SPIRE VERSO IL CAVO", {figure::size(1)}},
    };
    declareResults(resultRows).clearedBy({txtfrequenza, txtimpantenna, txtimpcavo});

    // The base class's cmbnucleo_Click stores the chosen AL in the shared State before this
    // window's showChosenCore runs.
    onSelect(this, core.cmbnucleo, [this] { cmbnucleo_Click(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmadattatoritoroidali::showChosenCore() {
    lblhelp->hide();
    lblpunto->show();
    // Turns found for the previous core no longer match the new AL, so they are cleared.
    results().clear();
    for (QWidget *w : std::initializer_list<QWidget *>{cmdcalcola, txtfrequenza, txtimpantenna, txtimpcavo,
                                                       Label2, Label3, Label4})
        w->show();
}

void frmadattatoritoroidali::cmdcalcola_Click() {
    // Each winding's turns depend only on its own impedance and the
    // frequency; below one turn it is the frequency that was slipped (kHz
    // typed for MHz), as no antenna or cable has a fraction of an ohm.
    faultCursor(txtfrequenza);
    const ToroidMatch r = toroidMatchingTransformer(parseLeadingNumber(txtfrequenza->text()),
                                                    parseLeadingNumber(txtimpantenna->text()),
                                                    parseLeadingNumber(txtimpcavo->text()), st.core.al);
    if (r.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    // Any other verdict that is not Computed leaves the result lines untouched and shows no
    // message.
    if (r.verdict != Verdict::Computed) return;
    results().write("lblspireprimario", r.antennaTurns);
    results().write("lblspiresecondario", r.cableTurns);
}
