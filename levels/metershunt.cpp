#include "levels/metershunt.h"
#include "levels/calc/metershunt.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"

void registerMeterShuntWindows(FormRegistry &registry) {
    registry.add<frmshunt>();
    registry.add<frmvoltmetro>();
}

namespace {

// The two windows share their layout but for the width and a few names.
struct MeterControls {
    QLineEdit *txtRM, *txtnr;
    QPushButton *calcola;
};
MeterControls layOut(Form *form, int width, const QString &resultName, const Look &resultLook,
                     const QString &calcolaName, const QString &where, const QString &ending) {
    const int fieldLeft = width - 1455;
    MeterControls c;
    makeLabel(form, QStringLiteral("lblinput"), QStringLiteral("Resistenza interna dello strumento :"),
              {120, 240, fieldLeft - 240, 255}, Looks::prompt);
    c.txtRM = makeField(form, QStringLiteral("txtRM"), {fieldLeft, 180, 1335, 375}, Looks::blueField);
    makeLabel(form, QStringLiteral("lblnr"),
              QStringLiteral("Nr. di volte per cui si vuole estendere la portata della scala"),
              {120, 720, fieldLeft - 240, 495}, Looks::prompt);
    c.txtnr = makeField(form, QStringLiteral("txtnr"), {fieldLeft, 780, 1335, 375}, Looks::blueField);
    makeLabel(form, resultName, QString(), {120, 1380, width - 240, 495}, resultLook);
    c.calcola = makeButton(form, calcolaName, QStringLiteral("CALCOLA"), {120, 1980, 1575, 435});
    makeExitButton(form, QStringLiteral("cmdesci"), {width - 1695, 1980, 1575, 435},
                   QStringLiteral("E S C I"));
    makeLabel(form, QStringLiteral("Label1"),
              QStringLiteral("Viene calcolato il valore della resistenza che, posta ") + where +
                  QStringLiteral(", consente di estenderne la portata di \" n \"") + ending,
              {120, 2580, width - 240, 795});
    return c;
}

// Both windows answer alike: missing data is refused, a negative value
// changes nothing.
bool computed(const MeterResistorResult &r, QLineEdit *cursorTo) {
    if (r.verdict == Verdict::MissingData) refuse(cursorTo, Messages::missingData);
    return r.verdict == Verdict::Computed;
}
} // namespace

frmshunt::frmshunt(State &) {
    design(QStringLiteral("Resistenza di shunt per amperometro"), 5055, 3510);
    const MeterControls c =
        layOut(this, 5055, QStringLiteral("lblRS"), Looks::drawn, QStringLiteral("cmdcalcola"),
               QStringLiteral("in parallelo ad un amperometro"), QStringLiteral(" volte."));
    txtRM = c.txtRM;
    txtnr = c.txtnr;
    // A shunt for amperes and more has its first digit on the mask's last
    // decimal or below: it shows two digits, never 0 and never one digit that
    // would put the meter 20 or 30 % out. It is kept in single precision.
    static constexpr ResultRow resultRows[] = {
        {"lblRS", "resistenza SHUNT in Ohm  =  %1", {figure::size(ShuntDecimals).single()}},
    };
    declareResults(resultRows);
    onClick(this, c.calcola, [this] { cmdcalcola_Click(); });
}

void frmshunt::cmdcalcola_Click() {
    const MeterResistorResult r =
        ammeterShunt(parseLeadingNumber(txtRM->text()), parseLeadingNumber(txtnr->text()));
    if (!computed(r, txtRM)) return;
    results().write("lblRS", r.ohms);
}

frmvoltmetro::frmvoltmetro(State &) {
    design(QStringLiteral("Resistenza in serie per voltmetro"), 4890, 3510);
    const MeterControls c =
        layOut(this, 4890, QStringLiteral("lbloutput"), Looks::prompt, QStringLiteral("cdmcalcola"),
               QStringLiteral("in serie ad un voltmetro"), QStringLiteral(" volte ."));
    txtRM = c.txtRM;
    txtnr = c.txtnr;
    // The resistor is kept in single precision.
    static constexpr ResultRow resultRows[] = {
        {"lbloutput", "resistenza in Ohm da inserire in serie allo strumento =  %1", {figure::sizeSingle()}},
    };
    declareResults(resultRows);
    onClick(this, c.calcola, [this] { cdmcalcola_Click(); });
}

void frmvoltmetro::cdmcalcola_Click() {
    const double n = parseLeadingNumber(txtnr->text());
    const MeterResistorResult r = voltmeterMultiplier(parseLeadingNumber(txtRM->text()), n);
    if (!computed(r, txtRM)) return;
    // A factor up to 1 asks for no resistor at all: none to build, and the
    // factor is what to mend.
    if (n <= 1) faultCursor(txtnr);
    results().write("lbloutput", r.ohms);
}
