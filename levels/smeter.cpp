/*
 * Builds the HF and VHF S-meter reference windows from one shared layout. buildScale writes two
 * note paragraphs, draws the grid's frame and rules on a Schematic, then creates a 4 × 14 grid of
 * labels: a header row, the S units in the first column and the scale's three text columns in the
 * others. labelNumber gives each cell its object name. The two windows differ only in their scale
 * table and notes; VHF adds one hint label, Label57.
 */
#include "levels/smeter.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "levels/calc/smeterscales.h"
#include "levels/levellooks.h"

namespace {
const Look headerCell{
    .family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::red, .align = Qt::AlignCenter};
const Look cell{.family = SansSerif, .points = 9.75, .bold = true, .align = Qt::AlignCenter};

constexpr int columnLeft[4] = {1320, 3840, 6360, 8880};
constexpr int CellWidth = 2175, GridTop = 2520, RowStep = 360;

// Label numbers by column: S units, microvolts, power (two runs), dBm.
int labelNumber(int column, int row) {
    switch (column) {
    case 0:
        return 1 + row;
    case 1:
        return 15 + row;
    case 2:
        return row < 7 ? 29 + row : 50 + row - 7;
    default:
        return 36 + row;
    }
}

void buildScale(Form *form, const SMeterScale &scale, const QString &note1, const QString &note2) {
    makeLabel(form, QStringLiteral("lblnota1"), note1, {600, 120, 10815, 1095}, Looks::navyTitle);
    makeLabel(form, QStringLiteral("lblnota2"), note2, {600, 1260, 10815, 855}, Looks::navyTitle);

    // The grid's rules, under the labels: each column's cells start at its
    // left edge, and the rules stand midway in the gaps between the columns.
    auto *grid = new Schematic(form);
    Schematic::Sketch rules(*grid);
    // The gap is 3840 - 1320 - 2175 = 345, so the frame runs from 1320 - 172 = 1148 to 8880 + 2175
    // + 172 = 11227.
    const int gap = columnLeft[1] - columnLeft[0] - CellWidth;
    const int left = columnLeft[0] - gap / 2, right = columnLeft[3] + CellWidth + gap / 2;
    // Fourteen rows of 360 from 2520 end at 7560.
    const int bottom = GridTop + 14 * RowStep;
    // The frame starts 60 above the header row, and the rule under the header stands at 2520 + 360
    // - 45 = 2835.
    grid->pen(Colours::navy, 2).rect(left, GridTop - 60, right - left, bottom - GridTop + 60);
    grid->pen(Colours::navy).line(left, GridTop + RowStep - 45, right, GridTop + RowStep - 45);
    for (int c = 1; c < 4; ++c)
        grid->line(columnLeft[c] - gap / 2, GridTop - 60, columnLeft[c] - gap / 2, bottom);

    const QString headers[4] = {QStringLiteral("S METER"), QStringLiteral("microVolt/50 Ohm"),
                                QString::fromLatin1(scale.power), QStringLiteral("dBm")};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 14; ++row) {
            // Row 0 takes the headers. Rows 1 to 13 read entry row - 1, so SUnits and scale.rows
            // must each hold thirteen entries, and each scale row must hold three strings for
            // columns 1 to 3.
            const QString text = row == 0      ? headers[column]
                                 : column == 0 ? QString::fromLatin1(SUnits[row - 1])
                                               : QString::fromLatin1(scale.rows[row - 1][column - 1]);
            // Cells are 285 tall on a 360 pitch, leaving 75 twips between rows for the rules.
            makeLabel(form, QStringLiteral("Label%1").arg(labelNumber(column, row)), text,
                      {columnLeft[column], GridTop + row * RowStep, CellWidth, 285},
                      row == 0 ? headerCell : cell);
        }
    }
}

void addExit(Form *form, int top) {
    makeExitButton(form, QStringLiteral("cmdesci"), {9480, top, 1695, 495}, QStringLiteral("E S C I"),
                   Looks::button);
}
} // namespace

frmsmeterhf::frmsmeterhf(State &) {
    design(QStringLiteral("SCALA  S METER in H F   - INTENSITA' -  POTENZA SEGNALE - dBm"), 11895, 8400);
    buildScale(
        this, HfScale,
        QStringLiteral("CON LA CONFERENZA DELLA IARU DEL 1978 SI E' STABILITO CHE AD \"S9\"  DOVEVA "
                       "CORRISPONDERE UNA TENSIONE DI 100 microV AL GENERATORE PARI A  50 microV SU 50 OHM, "
                       "CORRISPONDENTI A  -73 dBm.      DA S1 A S9 UN PUNTO DELL'S-METER CORRISPONDE A 6 dB, "
                       "OLTRE SI INCREMENTA DI 10 dB."),
        QStringLiteral(
            "NELLA TABELLA, VALIDA FINO ALLE HF, SI E'  ASSUNTO QUINDI COME RIFERIMENTO PER  S9 IL "
            "VALORE DI 50 microVolt .                  PER LE VHF CONSULTARE LA RELATIVA TABELLA"));
    // Both windows put the exit at 7680, the same height as VHF's hint at 7740, to the right of
    // that hint.
    addExit(this, 7680);
}

frmsmetervhf::frmsmetervhf(State &) {
    design(QStringLiteral("SCALA  S METER in V H F    - INTENSITA' -  POTENZA SEGNALE - dBm"), 11895, 8400);
    buildScale(this, VhfScale,
               QStringLiteral(
                   "CON LA CONFERENZA DELLA IARU DEL 1978 SI E' STABILITO CHE AD \"S9\"  DOVEVA "
                   "CORRISPONDERE UNA TENSIONE DI 5 microV  SU 50 OHM, CORRISPONDENTI A  -93 dBm.      DA "
                   "S1 A S9 UN PUNTO DELL'S-METER CORRISPONDE A 6 dB, OLTRE SI INCREMENTA DI 10 dB."),
               QStringLiteral(
                   "NELLA TABELLA, VALIDA PER LE SOLE  V H F , SI E'  ASSUNTO QUINDI COME RIFERIMENTO PER  "
                   "S9 IL VALORE DI 5 microVolt .             PER LE  HF  CONSULTARE LA RELATIVA TABELLA"));
    makeLabel(
        this, QStringLiteral("Label57"),
        QStringLiteral("NELLA PRATICA LA TARATURA DEGLI STRUMENTI NON SEMPRE RISPONDE A QUESTI STANDARD"),
        {600, 7740, 8655, 435}, Looks::hint);
    addExit(this, 7680);
}

void registerSMeterWindows(FormRegistry &registry) {
    registry.add<frmsmeterhf>();
    registry.add<frmsmetervhf>();
}
