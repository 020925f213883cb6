#include "lines/swr.h"

#include "common/controls.h"
#include "common/calc/faults.h"
#include "common/housestyle.h"
#include "common/calc/numbers.h"
#include "lines/lines.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

StandingWave standingWave(double s) {
    StandingWave w;
    w.higherOhms = checked::finite(50 * s);
    w.lowerOhms = checked::div(50, s);
    w.rho = checked::div(s - 1, s + 1);
    w.reflectedPercent = roundThroughText(100 * w.rho * w.rho, 1);
    w.radiatedPercent = 100 - w.reflectedPercent;
    w.matched = w.rho <= 0;
    if (!w.matched) w.returnLossDb = -20 * (checked::log(w.rho) / std::log(10.0));
    return w;
}

frmros::frmros(State &state) : st(state) {
    design(QStringLiteral("R.O.S  -  RETURN LOSS  -  IMPEDENZA E ENERGIA IRRADIATA IN RAPPORTO AL ROS"), 9480,
           6360);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "NOTO IL RAPPORTO DI ONDE STAZIONARIE E SUPPONENDO CHE LE IMPEDENZE DEL TX E DEL  CAVO "
                  "SIANO  = 50 Ohm, SI DETERMINA L'IMPEDENZA DELL'ANTENNA ( CHE PUO' ESSERE PIU' ALTA O "
                  "PIU' BASSA DI 50 ohm) E L'ENERGIA RIFLESSA E IRRADIATA."),
              {240, 120, 9000, 735},
              {.family = SansSerif, .points = 9.75, .bold = true, .fore = Colours::navy});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("RAPPORTO DI ONDE STAZIONARIE :"),
              {240, 1140, 3600, 255}, Looks::title);
    txtros = makeField(this, QStringLiteral("txtros"), {3960, 1080, 1455, 375},
                       withTip(Looks::blueField, QStringLiteral("inserisci il ROS")));
    makeDecimalHint(this, QStringLiteral("lblpuntovirgola"), {240, 1560, 9000, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO DEL TASTIERINO NUMERICO PER SEPARARE I DECIMALI"));

    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 1920, 9000, 2775});
    const char *names[] = {"lblimpedenza", "lblwattriflessi", "lblwattirradiati", "lblcoeffriflessione",
                           "lblreturnloss"};
    QLabel *made[5];
    for (int i = 0; i < 5; ++i)
        made[i] = makeLabel(Frame1, QLatin1String(names[i]), QString(), {240, 240 + i * 480, 8520, 300},
                            Looks::result);
    lblimpedenza = made[0];
    lblwattriflessi = made[1];
    lblwattirradiati = made[2];
    lblcoeffriflessione = made[3];
    lblreturnloss = made[4];
    Frame1->hide();

    makeExitButton(this, QStringLiteral("cmdesci"), {7200, 5040, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label4"), {240, 5880, 1095, 255}, Looks::title);

    onLiveChange(
        this, txtros, [this] { txtros_Change(); }, [this] { hideResults(); });
}

// Below 1 there is no standing-wave ratio: taken as 1, with nothing shown.
void frmros::hideResults() {
    st.ros = 1;
    Frame1->hide();
}

void frmros::txtros_Change() {
    const double s = parseLeadingNumber(txtros->text());
    if (s < 1) return hideResults();
    const StandingWave w = standingWave(s);
    lblimpedenza->setText(QStringLiteral("IMPEDENZA DELL'ANTENNA =  ") + formatFixed(w.higherOhms, 1) +
                          QStringLiteral(" o ") + formatFixed(w.lowerOhms, 1) + QStringLiteral(" ohm"));
    lblwattriflessi->setText(QStringLiteral("PERCENTUALE DELL'ENERGIA RIFLESSA =  ") +
                             formatFixed(w.reflectedPercent, 1) + QStringLiteral(" %"));
    lblwattirradiati->setText(QStringLiteral("PERCENTUALE DELL'ENERGIA IRRADIATA =  ") +
                              formatFixed(w.radiatedPercent, 2) + QStringLiteral(" %"));
    lblcoeffriflessione->setText(QStringLiteral("COEFFICIENTE DI RIFLESSIONE = ") + formatFixed(w.rho, 2));
    lblreturnloss->setText(w.matched ? QStringLiteral("RETURN LOSS TENDENTE A INFINITO")
                                     : QStringLiteral("RETURN LOSS = ") + formatFixed(w.returnLossDb, 2));
    Frame1->show();
    st = {s, w.higherOhms, w.lowerOhms, w.reflectedPercent, w.radiatedPercent, w.rho, w.returnLossDb};
}

void registerSwrWindows(FormRegistry &registry) {
    registry.add<frmros>(QStringLiteral("frmros"));
}
