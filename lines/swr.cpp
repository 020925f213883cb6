/*
 * Builds the standing-wave window and fills its result lines from the ratio typed in. The
 * constructor lays out one field and a hidden frame of five result lines, and declares a format
 * for each line by name. A live change of the field runs txtros_Change, which passes the ratio to
 * standingWave and writes each figure into its line; onLiveChange also gets a second callback that
 * clears every line. The return-loss line has two formats, and the wave's matched flag picks
 * between them.
 */
#include "lines/swr.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "lines/calc/swr.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmros::frmros(State &) {
    design(QStringLiteral("R.O.S  -  RETURN LOSS  -  IMPEDENZA E ENERGIA IRRADIATA IN RAPPORTO AL ROS"), 9480,
           6360);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "NOTO IL RAPPORTO DI ONDE STAZIONARIE E SUPPONENDO CHE LE IMPEDENZE DEL TX E DEL  CAVO "
                  "SIANO  = 50 Ohm, SI DETERMINA L'IMPEDENZA DELL'ANTENNA ( CHE PUO' ESSERE PIU' ALTA O "
                  "PIU' BASSA DI 50 ohm) E L'ENERGIA RIFLESSA E IRRADIATA."),
              {240, 120, 9000, 735}, Looks::navyTitle);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("RAPPORTO DI ONDE STAZIONARIE :"),
              {240, 1140, 3600, 255}, Looks::title);
    txtros = makeField(this, QStringLiteral("txtros"), {3960, 1080, 1455, 375},
                       withTip(Looks::blueField, QStringLiteral("inserisci il ROS")));
    makeDecimalHint(this, QStringLiteral("lblpuntovirgola"), {240, 1560, 9000, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO DEL TASTIERINO NUMERICO PER SEPARARE I DECIMALI"));

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 1920, 9000, 2775});
    // Lines are stacked 480 units apart, so row 4 starts at 240 + 4 * 480 = 2160 and ends at 2460,
    // inside the frame's 2775 height.
    const auto resultLine = [Frame1](const char *name, int row) {
        makeLabel(Frame1, QLatin1String(name), QString(), {240, 240 + row * 480, 8520, 300}, Looks::result);
    };
    resultLine("lblimpedenza", 0);
    resultLine("lblwattriflessi", 1);
    resultLine("lblwattirradiati", 2);
    resultLine("lblcoeffriflessione", 3);
    resultLine("lblreturnloss", 4);
    // The frame starts hidden, and its name is passed to declareResults along with the rows.
    Frame1->hide();

    makeExitButton(this, QStringLiteral("cmdesci"), {7200, 5040, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label4"), {240, 5880, 1095, 255}, Looks::title);

    // What the antenna presents and what a meter reads: the small figures
    // near a match, and far from it, keep their first two digits.
    static constexpr ResultRow resultRows[] = {
        {"lblimpedenza", "IMPEDENZA DELL'ANTENNA =  %1 o %2 ohm", {figure::reading(1), figure::reading(1)}},
        {"lblwattriflessi", "PERCENTUALE DELL'ENERGIA RIFLESSA =  %1 %", {figure::reading(1)}},
        {"lblwattirradiati", "PERCENTUALE DELL'ENERGIA IRRADIATA =  %1 %", {figure::reading(2)}},
        {"lblcoeffriflessione", "COEFFICIENTE DI RIFLESSIONE = %1", {figure::reading(2)}},
        {"lblreturnloss", "RETURN LOSS = %1", {figure::level(2)}},
        {"lblreturnloss", "RETURN LOSS TENDENTE A INFINITO", {}, "infinito"},
    };
    declareResults(resultRows, {.frame = "Frame1"});

    onLiveChange(
        this, txtros, [this] { txtros_Change(); }, [this] { results().clear(); });
}

void frmros::txtros_Change() {
    // A ratio of exactly 1 passes the check below, so a perfect match is still shown; 0.5 or
    // unreadable text clears every line.
    const double s = parseLeadingNumber(txtros->text());
    // Below 1 there is no standing-wave ratio, and nothing to show.
    if (s < 1) return results().clear();
    const StandingWave w = standingWave(s);
    ResultLines &r = results();
    // One line takes both impedances the ratio allows, higher first, in its two placeholders.
    r.write("lblimpedenza", {w.higherOhms, w.lowerOhms});
    r.write("lblwattriflessi", w.reflectedExact);
    // The radiated power follows the reflected one as shown.
    r.write("lblwattirradiati", w.radiatedPercent);
    r.write("lblcoeffriflessione", w.rho);
    // A matched wave has no finite return loss, so the row keyed "infinito" is written in place of
    // the numeric one.
    if (w.matched)
        r.write("infinito");
    else
        r.write("lblreturnloss", w.returnLossDb);
}

void registerSwrWindows(FormRegistry &registry) {
    registry.add<frmros>();
}
