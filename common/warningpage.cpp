/*
 * Builds the warning window, which holds a fixed notice that the formulas' results are only
 * indicative and a button that closes the window, and registers it in the form registry.
 */
#include "common/warningpage.h"

#include "common/controls.h"

frmavvertenza::frmavvertenza(State &) {
    design(QStringLiteral("AVVERTENZA"), 6930, 2610);
    // The notice uses the palette's window-text colour on a light grey ground.
    const QColor windowText = palette().color(QPalette::WindowText);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Le formule utilizzate sono quelle riportate sui vari testi e/o articoli "
                       "sull'argomento. I risultati ottenuti, sono in ogni caso da considerare come "
                       "indicativi, in quanto, a prescindere dall'esattezza delle formule stesse, troppi "
                       "fattori, anche imprevedibili, fanno sì che l'attuazione pratica si discosti dal "
                       "calcolo teorico.  Esso rimane, tuttavia, indispensabile quale dato di partenza ai "
                       "fini della realizzazione."),
        {120, 360, 6615, 1455},
        {.family = SansSerif, .points = 9.75, .fore = windowText, .back = Colours::lightGrey});
    auto *cmdchiudi =
        makeButton(this, QStringLiteral("cmdchiudi"), QStringLiteral("CHIUDI"), {5520, 1920, 1215, 495});
    // The handler does nothing but close the window.
    onClick(this, cmdchiudi, [this] { cmdchiudi_Click(); });
}

void registerKitPages(FormRegistry &registry) {
    registry.add<frmavvertenza>();
}
