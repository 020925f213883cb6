/*
 * Builds and runs a window that designs four cells of a constant-impedance attenuator, each as
 * both a T and a pi network. The constructor lays out an impedance field, four attenuation fields
 * and, for each cell, a drawing of both networks with six arm labels. It then declares a result
 * table keyed by those labels' object names. On a click the handler parses the fields, lets
 * stepAttenuator judge them and sum the total, then computes each cell with attenuatorCell and
 * writes its arms through results(). While a cell is written, faultCursor names its field, and a
 * label too narrow for its value raises ArithmeticFault.
 */
#include "levels/constantimpedance.h"
#include "levels/calc/constantimpedance.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "common/textfit.h"
#include "levels/levellooks.h"
#include "levels/padsdrawing.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace {
const Look valueLook{.family = SansSerif, .points = 6.75, .bold = true, .fore = Colours::blue};

// Cell i starts at 240 + i x 2760 twips: the fourth starts at 8520, and its right edge x1 lies at
// 8520 + 2760 - 240 = 11040.
constexpr int PadCellWidth = 2760, FirstCell = 240;
} // namespace

// Creates every control in twips, then declares the result rows and connects CALCOLA; nothing is
// read from the State.
frmattimpcost::frmattimpcost(State &) {
    design(QStringLiteral(
               "  ATTENUATORE AD IMPEDENZA COSTANTE            L'ENTRATA E L'USCITA PRESENTANO IL MEDESIMO "
               "VALORE D'IMPEDENZA"),
           11520, 7440);
    const QString cellTip = QStringLiteral("inserire l'attenuazione richiesta");

    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("IMPEDENZA in Ohm"), {240, 300, 1935, 255},
              Looks::prompt);
    txtimpedenza = makeField(this, QStringLiteral("txtimpedenza"), {2160, 240, 1095, 345},
                             withTip(Looks::field, QStringLiteral("inserire il valore richiesto")),
                             QStringLiteral("50"));
    // Each cell's dB field and its unit label share one tip; the fields' object names run txtdb1
    // to txtdb4.
    for (int i = 0; i < 4; ++i) {
        const int x0 = FirstCell + i * PadCellWidth;
        txtdb[i] = makeField(this, QStringLiteral("txtdb%1").arg(i + 1), {x0 + 720, 840, 855, 345},
                             withTip(Looks::field, cellTip));
        makeLabel(this, QStringLiteral("Label%1").arg(21 + i), QStringLiteral("dB"),
                  {x0 + 1680, 900, 375, 255}, withTip(Looks::prompt, cellTip));
    }
    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {3600, 180, 1695, 435}, Looks::button);
    makeExitButton(this, QStringLiteral("cmdesci"), {10560, 6480, 735, 735});

    makeLabel(this, QStringLiteral("Label19"), QStringLiteral("RETE a T"), {240, 1440, 1935, 255},
              LevelLooks::networkTitle);
    makeLabel(this, QStringLiteral("Label20"), QStringLiteral("RETE a P GRECO"), {240, 3420, 1935, 255},
              LevelLooks::networkTitle);

    auto *drawing = new Schematic(this);
    // The T networks span 2040 to 3000 twips down and the pis 4020 to 4980; the arm labels are
    // placed from these tops.
    constexpr int tTop = 2040, tBottom = 3000, pTop = 4020, pBottom = 4980;
    for (int i = 0; i < 4; ++i) {
        const int x0 = FirstCell + i * PadCellWidth, x1 = x0 + PadCellWidth - 240;
        const int n = i + 1;
        const int tMid = x0 + 1260;
        // T: two series arms, left and right of a single shunt at x0 + 1260.
        drawLadderPad(*drawing, {.left = x0 + 60,
                                 .right = x1,
                                 .top = tTop,
                                 .bottom = tBottom,
                                 .series = {{x0 + 240, x0 + 960}, {x0 + 1560, x0 + 2280}},
                                 .shunts = {tMid},
                                 .lead = 180});
        // Pi: one series arm in the middle, between shunts near each end of the cell.
        drawLadderPad(*drawing, {.left = x0 + 60,
                                 .right = x1,
                                 .top = pTop,
                                 .bottom = pBottom,
                                 .series = {{x0 + 840, x0 + 1560}},
                                 .shunts = {x0 + 420, x1 - 360},
                                 .lead = 180});

        // Fills the cell number into the name, so lblr1%1t becomes lblr12t for the second cell.
        auto r = [&](const QString &name, const QString &text, TwipRect at) {
            return makeLabel(this, name.arg(n), text, at, valueLook);
        };
        // The boxes reach towards the next part along their line; the pi's two
        // shunt values stand one above the other, so that long ones never meet.
        lblr1t[i] = r(QStringLiteral("lblr1%1t"), QStringLiteral("R1"), {x0 + 180, tTop - 330, 1260, 255});
        lblr2t[i] = r(QStringLiteral("lblr2%1t"), QStringLiteral("R2"), {x0 + 1500, tTop - 330, 1260, 255});
        lblr3t[i] = r(QStringLiteral("lblr3%1t"), QStringLiteral("R3"), {tMid + 150, tTop + 360, 1080, 255});
        lblr1p[i] = r(QStringLiteral("lblr1%1p"), QStringLiteral("R1  "), {x0 + 540, pTop + 240, 1500, 255});
        lblr2p[i] = r(QStringLiteral("lblr2%1p"), QStringLiteral("R2  "), {x0 + 540, pTop + 540, 1500, 255});
        // The output shunt's value shares the input's box but sits at its right end, towards that
        // shunt.
        lblr2p[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblr3p[i] = r(QStringLiteral("lblr3%1p"), QStringLiteral("R3"), {x0 + 780, pTop - 330, 1800, 255});
    }

    makeLabel(this, QStringLiteral("lbldb"), QString(), {240, 5280, 8175, 375}, Looks::largeResult);

    // The arms' values stand on the drawing in place of their names; the last
    // cell's third arms are plain digits, and the total is the typed
    // attenuations added up. The names live until the table is declared.
    std::vector<QByteArray> names;
    std::vector<Figure> figures;
    for (int i = 0; i < 4; ++i) {
        const Figure arm = figure::size(1).part(), third = i == 3 ? figure::size(1).plain().part() : arm;
        // Six arms per cell, T before pi, so names and figures stay in step: 24 rows, then the
        // total.
        const std::pair<QLabel *, Figure> arms[] = {{lblr1t[i], arm}, {lblr2t[i], arm}, {lblr3t[i], third},
                                                    {lblr1p[i], arm}, {lblr2p[i], arm}, {lblr3p[i], third}};
        for (const auto &[label, f] : arms) {
            names.push_back(label->objectName().toUtf8());
            figures.push_back(f);
        }
    }
    std::vector<ResultRow> resultRows;
    for (size_t k = 0; k < names.size(); ++k)
        resultRows.push_back({names[k].constData(), "%1", {figures[k]}, nullptr, Cleared::Restored});
    resultRows.push_back({"lbldb", "L'ATTENUAZIONE TOTALE E' %1 dB", {figure::reading(0).exact()}});
    declareResults(resultRows);

    makeLabel(this, QStringLiteral("lblres"),
              QStringLiteral("LE PRESTAZIONI DELLE DUE RETI SONO IDENTICHE, TUTTAVIA UNO DEI DUE TIPI "
                             "PUO' RICHIEDERE VALORI DI RESISTENZE CHE PIU' SI AVVICINANO AI VALORI "
                             "COMMERCIALI STANDARD"),
              {240, 5760, 10095, 435}, LevelLooks::advice);
    makeLabel(this, QStringLiteral("lblcommutatori"),
              QStringLiteral("APPLICANDO COMMUTATORI DOPPI OGNI CELLA PUO'  ESSERE INSERITA O ESCLUSA"),
              {240, 6300, 10095, 255}, LevelLooks::advice);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("L'INGRESSO E L'USCITA POSSONO ESSERE INVERTITI"), {240, 6600, 10095, 255},
              LevelLooks::advice);
    makeCallSign(this, QStringLiteral("Label1"), {240, 7020, 1095, 255}, LevelLooks::callSign);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

// Reads all five fields, refuses them all unless stepAttenuator computes, then writes every cell's
// arms and lastly the total.
void frmattimpcost::cmdcalcola_Click() {
    std::array<double, 4> losses{};
    for (int i = 0; i < 4; ++i)
        losses[i] = parseLeadingNumber(txtdb[i]->text());
    const double z = parseLeadingNumber(txtimpedenza->text());
    const StepAttenuator s = stepAttenuator(z, losses);
    // Any verdict other than Computed gives the same missing-data message, with the impedance
    // field as its place.
    if (s.verdict != Verdict::Computed)
        return refuse(txtimpedenza, Messages::missingData, Titles::lowerCaseError);
    for (int i = 0; i < 4; ++i) {
        // A cell whose arms no resistor can make (200 dB asks for hundredths
        // of a microhm beside hundreds of gigaohms) is mended in its own
        // attenuation.
        faultCursor(txtdb[i]);
        // Cells are computed one by one from the same impedance; an earlier cell's arms are
        // already written when a later one faults.
        const AttenuatorCell c = attenuatorCell(z, losses[i]);
        auto write = [this](QLabel *arm, double ohms) {
            results().write(arm->objectName().toUtf8().constData(), ohms);
        };
        // Both T series arms get one value and both pi shunts another, since input and output
        // impedance are the same.
        write(lblr1t[i], c.seriesT);
        write(lblr2t[i], c.seriesT);
        write(lblr3t[i], c.shuntT);
        write(lblr1p[i], c.shuntPi);
        write(lblr2p[i], c.shuntPi);
        write(lblr3p[i], c.seriesPi);
        // Only a visible window checks that each arm's text fits; a hidden one just receives the
        // values.
        if (!isVisible()) continue;
        for (QLabel *arm : {lblr1t[i], lblr2t[i], lblr3t[i], lblr1p[i], lblr2p[i], lblr3p[i]})
            if (!showsWhole(arm)) throw ArithmeticFault();
    }
    // Cleared after the last cell, so the total is written with no cell's field as its fault
    // place.
    faultCursor(nullptr);
    results().write("lbldb", s.totalDb);
}

// Makes the window known to the registry by its type.
void registerConstantImpedanceWindows(FormRegistry &registry) {
    registry.add<frmattimpcost>();
}
