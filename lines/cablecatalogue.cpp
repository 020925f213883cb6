#include "lines/cablecatalogue.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "lines/calc/cablecatalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The value labels under the headings, in the catalogue's column order.
constexpr const char *valueNames[] = {"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8"};
} // namespace

// The table row ends at the last column, with the same margin as the list's
// on the left: 1004 pixels, which a 1024-pixel screen holds with the window's
// borders.
frmcaviRG::frmcaviRG(State &) {
    design(QStringLiteral("CARATTERISTICHE DEI CAVI COASSIALI PER RADIOFREQUENZA  -  SERIE RG/U"), 15060,
           2760);

    Combo1 = makeCombo(
        this, QStringLiteral("Combo1"), {120, 480, 1815, 420},
        {.family = SansSerif, .points = 12, .bold = true, .tip = QStringLiteral("cliccare e selezionare")});
    makeLabel(this, QStringLiteral("Label9"), QStringLiteral("SELEZIONA UN TIPO DI CAVO"),
              {120, 1080, 1815, 495}, {.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter});

    const QString headings[] = {
        QStringLiteral("IMPEDENZA in Ohm"),
        QStringLiteral("CAPACITA'  in  pF/metro"),
        QStringLiteral("DIAMETRO ESTERNO "),
        QStringLiteral("PERDITA dB per 100 mt a 100 Mc"),
        QStringLiteral("PERDITA dB per 100 mt a 400 Mc"),
        QStringLiteral("TENSIONE MAX in kV"),
        QStringLiteral("WATT MASSIMI a 100 MHz"),
        QStringLiteral("FATTORE DI VELOCITA'"),
    };
    const QString headingNames[] = {QStringLiteral("label1"), QStringLiteral("label2"),
                                    QStringLiteral("label3"), QStringLiteral("label4"),
                                    QStringLiteral("label5"), QStringLiteral("label6"),
                                    QStringLiteral("label7"), QStringLiteral("Label8")};
    const Look heading{.bold = true, .align = Qt::AlignHCenter | Qt::AlignBottom};
    const Look value{.family = SansSerif,
                     .points = 12,
                     .bold = true,
                     .fore = Colours::blue,
                     .align = Qt::AlignCenter,
                     .border = true};
    constexpr int first = 2100, column = 1620, width = 1500;
    for (int i = 0; i < 8; ++i) {
        const int left = first + i * column;
        makeLabel(this, headingNames[i], headings[i], {left, 240, width, 495}, heading);
        makeLabel(this, QString::fromLatin1(valueNames[i]), QString(), {left, 1080, width, 495}, value);
    }
    // The catalogue's own texts, as published; a pick replaces all eight, and
    // they stay until the next one.
    std::vector<ResultRow> resultRows;
    for (const char *name : valueNames)
        resultRows.push_back({name, "%1", {figure::word()}, nullptr, Cleared::Kept});
    declareResults(resultRows);

    // Its right edge under the last column's.
    makeExitButton(this, QStringLiteral("cmdesci"), {first + 7 * column + width - 1935, 1920, 1935, 495},
                   QStringLiteral("C H I U D I"), Looks::button);
    makeCallSign(this, QStringLiteral("Label10"), {120, 2400, 1095, 255}, Looks::prompt);

    onSelect(this, Combo1, [this] { Combo1_Click(); });
}

void frmcaviRG::Form_Load() {
    for (const CoaxCable &cable : coaxCables())
        Combo1->addItem(QString::fromLatin1(cable.name));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QStringLiteral("CAVI RG"));
}

void frmcaviRG::Combo1_Click() {
    const CoaxCable *cable = findCoaxCable(Combo1->currentText());
    if (!cable) {
        // An unknown name empties the list and leaves the shown cable alone.
        Combo1->clear();
        return;
    }
    ResultLines &r = results();
    for (int i = 0; i < 8; ++i)
        r.write(valueNames[i], QString::fromLatin1(cable->values[i]));
}

void registerCableCatalogueWindows(FormRegistry &registry) {
    registry.add<frmcaviRG>();
}
