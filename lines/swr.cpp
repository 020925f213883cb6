#include "lines/swr.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "lines/calc/swr.h"
#include "lines/lines.h"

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

    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 1920, 9000, 2775});
    const auto resultLine = [this](const char *name, int row) {
        return makeLabel(Frame1, QLatin1String(name), QString(), {240, 240 + row * 480, 8520, 300},
                         Looks::result);
    };
    lblimpedenza = resultLine("lblimpedenza", 0);
    lblwattriflessi = resultLine("lblwattriflessi", 1);
    lblwattirradiati = resultLine("lblwattirradiati", 2);
    lblcoeffriflessione = resultLine("lblcoeffriflessione", 3);
    lblreturnloss = resultLine("lblreturnloss", 4);
    Frame1->hide();

    makeExitButton(this, QStringLiteral("cmdesci"), {7200, 5040, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label4"), {240, 5880, 1095, 255}, Looks::title);

    onLiveChange(
        this, txtros, [this] { txtros_Change(); }, [this] { Frame1->hide(); });
}

void frmros::txtros_Change() {
    const double s = parseLeadingNumber(txtros->text());
    // Below 1 there is no standing-wave ratio, and nothing to show.
    if (s < 1) return Frame1->hide();
    const StandingWave w = standingWave(s);
    // Near a match, and far from it, the small figures keep their first two
    // digits; the radiated power follows the reflected one as shown.
    lblimpedenza->setText(QStringLiteral("IMPEDENZA DELL'ANTENNA =  ") + formatFixed(w.higherOhms, 1) +
                          QStringLiteral(" o ") + formatReading(w.lowerOhms, 1) + QStringLiteral(" ohm"));
    lblwattriflessi->setText(QStringLiteral("PERCENTUALE DELL'ENERGIA RIFLESSA =  ") +
                             formatReading(w.reflectedExact, 1) + QStringLiteral(" %"));
    lblwattirradiati->setText(QStringLiteral("PERCENTUALE DELL'ENERGIA IRRADIATA =  ") +
                              formatFixed(w.radiatedPercent, 2) + QStringLiteral(" %"));
    lblcoeffriflessione->setText(QStringLiteral("COEFFICIENTE DI RIFLESSIONE = ") + formatReading(w.rho, 2));
    lblreturnloss->setText(w.matched ? QStringLiteral("RETURN LOSS TENDENTE A INFINITO")
                                     : QStringLiteral("RETURN LOSS = ") + formatReading(w.returnLossDb, 2));
    Frame1->show();
}

void registerSwrWindows(FormRegistry &registry) {
    registry.add<frmros>(QStringLiteral("frmros"));
}
