/*
 * Builds the about page: a picture of the tinkerer, usage notes in labels, version captions and a
 * close button. It is placed with the same kit helpers the other windows use, and is registered
 * under its class name so the menu's "Leggimi" entry can open it.
 */
#include "app/pages.h"

#include "app/pictures.h"
#include "common/controls.h"

frmabaut::frmabaut(State &) {
    design(QStringLiteral("Informazioni"), 8910, 6255);
    setWindowIcon(hammerIcon());
    // The picture keeps its own size and sits centred in its square box.
    auto *picture = makeLabel(this, QStringLiteral("Picture1"), QString(), {360, 360, 3375, 3375});
    picture->setPixmap(tinkererPicture());
    picture->setAlignment(Qt::AlignCenter);

    // Each look copies the one before and changes one field, so the red and bold red labels keep
    // the same family and size.
    const Look text{.family = SansSerif, .points = 9.75};
    Look red = text;
    red.fore = Colours::red;
    Look redBold = red;
    redBold.bold = true;
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("USARE IL PUNTO DEL TASTIERINO PER SEPARARE GLI EVENTUALI DECIMALI; l'operatività è "
                       "risultata molto più pratica e veloce che con l'uso della virgola. USARE TAB O MOUSE "
                       "PER SPOSTARSI"),
        {4440, 120, 3855, 1215}, text);
    makeLabel(this, QStringLiteral("Label4"), QString(), {4440, 1440, 3855, 735}, red);
    makeLabel(this, QStringLiteral("Label5"), QString(), {4440, 2280, 3855, 1575}, redBold);
    makeLabel(this, QStringLiteral("Label6"), QString(), {4440, 4080, 3975, 615}, red);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("prima vers.  2002"), {360, 4440, 1935, 255},
              {.family = SansSerif, .points = 8.25, .bold = true, .fore = Colours::blue});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("VERSIONE CORRENTE : 2.13  del 2013"),
              {360, 4920, 4335, 255},
              {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::navy});
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("ZORVA"), {6360, 4920, 855, 255},
              {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::blue});
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("Gli aggiornamenti del programma si scaricano dal sito dell'autore"),
              {360, 5400, 4095, 495},
              {.family = SansSerif, .back = QColor(192, 255, 192), .align = Qt::AlignCenter, .border = true});
    // The button's click goes through onClick to cmdchiudi_Click, which closes only this page.
    auto *cmdchiudi =
        makeButton(this, QStringLiteral("cmdchiudi"), QStringLiteral("CHIUDI"), {7560, 5160, 975, 495});
    onClick(this, cmdchiudi, [this] { cmdchiudi_Click(); });
}

// Adds the page to the registry given to it.
void registerFrameWindows(FormRegistry &registry) {
    registry.add<frmabaut>();
}
