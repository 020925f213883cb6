/*
 * Implements the core picker shared by the toroid windows, the iron-powder turns window, and the
 * registration of the three toroid windows. build makes the list, the instruction, the colour
 * frame and the size line. fill loads the catalogue with each core's AL as item data. choose reads
 * the AL at the chosen position into the window's State, runs the window's own steps, then fills
 * the colour and size lines for that same position. The turns window keeps its field and button
 * hidden until a core is chosen. It then turns an inductance and the stored AL into a turn count.
 */
#include "coils/toroids.h"

#include "coils/calc/toroidcatalogue.h"
#include "coils/calc/toroids.h"
#include "coils/coillooks.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// ---------------------------------------------------------------------------

void ToroidCorePicker::build(Form *form, const QString &instruction, const ToroidPickerLayout &layout) {
    m_form = form;
    cmbnucleo = makeCombo(form, QStringLiteral("cmbnucleo"), layout.list,
                          withTip(Looks::title, QStringLiteral("CLICCARE E TASTI CURSORE O MOUSE")));
    lblhelp1 = makeLabel(form, QStringLiteral("lblhelp1"), instruction, layout.instruction,
                         {.fore = Colours::red, .align = Qt::AlignHCenter | Qt::AlignTop});

    Frame1 = makeFrame(form, QStringLiteral("Frame1"), QStringLiteral(" CODICE COLORI IN BASE ALLA MISCELA "),
                       layout.colourFrame, {.fore = Colours::blue});
    // Only the caption is blue; the lines inside keep the ordinary text colour.
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    // The frame's inner lines leave 120 twips each side; for the turns window's 5070-twip frame
    // they are 4830 wide.
    const int inner = layout.colourFrame.width - 240;
    lblcolor =
        makeLabel(Frame1, QStringLiteral("lblcolor"), QString(), {120, 270, inner, 255}, {.fore = plain});
    auto *rule = new QFrame(Frame1);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    // The rule sits at 555, between the header line (270 to 525) and the colour line starting at
    // 630.
    rule->setGeometry(twips(120, 555, inner, 30));
    lblcolore =
        makeLabel(Frame1, QStringLiteral("lblcolore"), QString(), {120, 630, inner, 255}, {.fore = plain});
    // The colour line is laid out with blanks under the header's words, so it must not wrap.
    lblcolor->setWordWrap(false);
    lblcolore->setWordWrap(false);
    Frame1->hide();

    lbldimensioni =
        makeLabel(form, QStringLiteral("lbldimensioni"), QString(), layout.sizeLine, {.bold = true});
}

void ToroidCorePicker::fill() {
    cmbnucleo->clear();
    for (const ToroidCore &entry : toroidCores()) {
        cmbnucleo->addItem(QString::fromLatin1(entry.text));
        // The AL is attached to the item just added, at index count() − 1, so each entry carries
        // its own value.
        cmbnucleo->setItemData(cmbnucleo->count() - 1, entry.al);
    }
    // With no entry current, the list shows its placeholder caption, and choose does nothing until
    // the user picks a core.
    cmbnucleo->setCurrentIndex(-1);
    cmbnucleo->setEditText(QStringLiteral("TOROIDI"));
}

void ToroidCorePicker::choose(ChosenToroid &store, const std::function<void()> &windowSteps) {
    const int p = cmbnucleo->currentIndex();
    // Position −1 (nothing chosen, as right after fill) stores nothing and reveals nothing.
    if (p < 0) return;
    store.al = cmbnucleo->itemData(p).toInt();
    windowSteps();
    lblcolor->setText(toroidColourHeader());
    // The colour line and size text are looked up by the list position p, which holds only while
    // the list keeps the catalogue's order from fill.
    lblcolore->setText(toroidColourLine(p));
    lbldimensioni->setText(toroidSizeText(p));
    // The frame, hidden since build, first appears after a valid choice.
    Frame1->show();
}

// ---------------------------------------------------------------------------

frmamidon::frmamidon(State &state) : ToroidWindow(state) {
    design(QStringLiteral("NUCLEI TOROIDALI IN POLVERE DI FERRO   SERIE T"), 8550, 6315, Border::Sizable);
    core.build(this, QStringLiteral("SELEZIONARE IL TOROIDE"),
               {.list = {240, 240, 2775, 375},
                .instruction = {240, 720, 2775, 255},
                .colourFrame = {3240, 120, 5070, 1035},
                .sizeLine = {240, 1320, 8070, 255}});

    txtinduttanza = makeField(this, QStringLiteral("txtinduttanza"), {240, 1800, 1815, 435},
                              withTip(CoilLooks::largeBlueField, QStringLiteral("INDUTTANZA IN microHENRY")));
    cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {2280, 1800, 1455, 435});
    makeExitButton(this, QStringLiteral("cmdesci"), {6720, 5520, 1575, 495}, QStringLiteral("E S C I"));
    // The turns appear on the same row as the field and button, to their right.
    makeLabel(this, QStringLiteral("lblspire"), QString(), {3960, 1830, 4350, 375}, Looks::largeResult);
    lblpunto =
        makeDecimalHint(this, QStringLiteral("lblpunto"), {240, 2400, 8070, 255}, {.fore = Colours::red},
                        QStringLiteral("GLI EVENTUALI DECIMALI DEVONO ESSERE SEPARATI CON IL PUNTO"));
    lblhelp2 = makeLabel(
        this, QStringLiteral("lblhelp2"),
        QStringLiteral("PER TROVARE IL NUMERO DELLE SPIRE INSERIRE IL VALORE DELL'INDUTTANZA IN microHENRY. "
                       "IL RISULTATO E' TEORICO IN QUANTO LA PIU' O MENO OMOGENEA DISTRIBUZIONE DELLE SPIRE "
                       "MODIFICA  L' INDUTTANZA E GLI STESSI  PRODUTTORI DICHIARANO UNA TOLLERANZA DEL 20 % "
                       "DELLA PERMEABILITA'"),
        {240, 2880, 8070, 855});
    makeCallSign(this, QStringLiteral("Label1"), {240, 5880, 1215, 255}, {});
    // The field, button and help lines stay hidden until showChosenCore reveals them.
    txtinduttanza->hide();
    cmdcalcola->hide();
    lblpunto->hide();
    lblhelp2->hide();

    // The turns, or the request for the inductance that the window makes in their place.
    static constexpr ResultRow resultRows[] = {
        {"lblspire", "OCCORRONO %1 SPIRE", {figure::size(1)}},
        {"lblspire", "INSERIRE INDUTTANZA", {}, "inserire"},
    };
    // Both rows write into lblspire: the turn count, or the "inserire" request in its place.
    // Editing the field clears either one.
    declareResults(resultRows).clearedBy({txtinduttanza});

    onSelect(this, core.cmbnucleo, [this] { cmbnucleo_Click(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmamidon::showChosenCore() {
    results().clear();
    cmdcalcola->show();
    txtinduttanza->show();
    lblhelp2->show();
    lblpunto->show();
}

void frmamidon::cmdcalcola_Click() {
    const double inductance = parseLeadingNumber(txtinduttanza->text());
    // The window asks for the inductance in its result line, without a message box.
    if (checkPositive({inductance}) != Verdict::Computed) {
        // The request replaces any earlier turn count in the same label, and the focus goes back
        // to the field.
        results().write("inserire");
        txtinduttanza->setFocus();
        return;
    }
    // An inductance below that of one turn is the one value to mend.
    faultCursor(txtinduttanza);
    // The turn count comes from the typed inductance and the AL stored at the last core choice.
    results().write("lblspire", toroidTurns(inductance, st.core.al));
}

// ---------------------------------------------------------------------------

void registerToroidWindows(FormRegistry &registry) {
    // The three windows built on the toroid base, each taking the shared core State.
    registry.add<frmamidon>();
    registry.add<frmadattatoritoroidali>();
    registry.add<frmsintoniatoro>();
}
