#include "reference/copperwire.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "reference/calc/copperwire.h"
#include "reference/reference.h"

namespace {
QString currentText(double amperes) {
    return formatReading(amperes, amperes >= 1 ? 2 : 4);
}

// Plain text of six decimals; a thick short wire's fraction of a microhm
// keeps its first two digits.
QString ohmsText(float ohms) {
    return takesSmallForm(ohms, 6) ? formatSizePlain(ohms, 6) : checked::shownPositive(plainTextSingle(ohms));
}
} // namespace

frmlunghezzafilo::frmlunghezzafilo(State &) {
    design(QStringLiteral("RELAZIONE TRA LUNGHEZZA SEZIONE PESO E RESISTENZA DI UN CONDUTTORE"), 8520, 6600);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("CONOSCENDO LO SPESSORE E IL PESO DI UN CONDUTTORE SI CALCOLA LA SEZIONE, "
                             "LA LUNGHEZZA , LA CORRENTE AMMESSA E LA RESISTENZA"),
              {240, 120, 8040, 495}, Looks::prompt);
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral(
            "IN PRATICA CONOSCENDO IL PESO E IL DIAMETRO DI UN FILO COSTITUENTE UNA BOBINA O UNA "
            "IMPEDENZA CON MOLTE SPIRE SI RISALE APPROSSIMATIVAMENTE ALLE CARATTERISTICHE DELLA STESSA"),
        {240, 660, 8040, 735}, Looks::darkNote);

    static constexpr InputRow rows[] = {
        {"txtd", "lbld2", "DIAMETRO DEL CONDUTTORE  in mm. :"},
        {"txtgrammi", "Label5", "PESO IN GRAMMI"},
    };
    const InputRows made = makeInputRows(this, rows,
                                         {.labelLeft = 240,
                                          .labelWidth = 3615,
                                          .fieldLeft = 3960,
                                          .fieldWidth = 1335,
                                          .top = 1440,
                                          .pitch = 540,
                                          .fieldLook = Looks::blueField});
    txtd = made.field("txtd");
    txtgrammi = made.field("txtgrammi");
    makeDecimalHint(this, QStringLiteral("Label2"), {240, 2580, 5055, 255}, {},
                    QStringLiteral("separare i decimali con il punto del tastierino numerico"));
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"), {5760, 1440, 2415, 495});
    makeExitButton(this, QStringLiteral("cmdesci"), {5760, 2040, 2415, 495}, QStringLiteral("E S C I"));

    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 3000, 8040, 2775});
    lblsezione =
        makeLabel(Frame1, QStringLiteral("lblsezione"), QString(), {240, 300, 7575, 375}, Looks::result);
    lbllunghezza =
        makeLabel(Frame1, QStringLiteral("lbllunghezza"), QString(), {240, 900, 7575, 375}, Looks::result);
    lblimax = makeLabel(Frame1, QStringLiteral("lblimax"), QStringLiteral("imax"), {240, 1500, 7575, 375},
                        Looks::result);
    lblrtot = makeLabel(Frame1, QStringLiteral("lblrtot"), QStringLiteral("rtot"), {240, 2100, 7575, 375},
                        Looks::result);
    Frame1->hide();
    makeCallSign(this, QStringLiteral("Label4"), {6960, 6000, 1335, 255});

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onChange(this, made.fields, [this] { Frame1->hide(); });
}

void frmlunghezzafilo::cmdcalcola_Click() {
    const double d = parseLeadingNumber(txtd->text());
    const double g = parseLeadingNumber(txtgrammi->text());
    const CopperWire w = copperWireFromWeight(d, g);
    if (w.verdict != Verdict::Computed) return refuse(txtd, Messages::missingData);
    lblsezione->setText(QStringLiteral("LA SEZIONE DEL FILO E'  ") + formatSize(w.sectionMm2, 3) +
                        QStringLiteral(" mmq"));
    lbllunghezza->setText(QStringLiteral("LA LUNGHEZZA DEL CONDUTTORE E'  ") + formatSize(w.metres, 2) +
                          QStringLiteral(" metri"));
    lblimax->setText(QStringLiteral("LA CORRENTE MASSIMA AMMESSA E'  ") + currentText(w.amperes) +
                     QStringLiteral(" Amp"));
    lblrtot->setText(QStringLiteral(" LA RESISTENZA TOTALE DEL CONDUTTORE E'  ") + ohmsText(w.ohms) +
                     QStringLiteral(" OHM"));
    Frame1->show();
}

// ---------------------------------------------------------------------------

frmsezione::frmsezione(State &) {
    design(QStringLiteral("Diametro filo di rame "), 7230, 4200);

    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "CALCOLO DEL DIAMETRO DI UN FILO DI RAME IN RELAZIONE ALL' INTENSITA'  DELLA CORRENTE"),
              {240, 120, 6735, 495}, Looks::prompt);
    makeLabel(this, QStringLiteral("lblinput"), QStringLiteral("INTENSITA' DI CORRENTE IN AMPERE"),
              {240, 900, 3615, 255}, Looks::prompt);
    txtinput = makeField(this, QStringLiteral("txtinput"), {3960, 840, 1335, 375}, Looks::blueField);
    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), {240, 1440, 6735, 1815});
    lbloutputmin =
        makeLabel(Frame1, QStringLiteral("lbloutputmin"), QString(), {240, 300, 3135, 375}, Looks::result);
    lblmqmin =
        makeLabel(Frame1, QStringLiteral("lblmqmin"), QString(), {3480, 300, 3135, 375}, Looks::result);
    lbloutputnorm =
        makeLabel(Frame1, QStringLiteral("lbloutputnorm"), QString(), {240, 1080, 3135, 375}, Looks::result);
    lblmqnorm =
        makeLabel(Frame1, QStringLiteral("lblmqnorm"), QString(), {3480, 1080, 3135, 375}, Looks::result);
    makeExitButton(this, QStringLiteral("cmdesci"), {5040, 3480, 1935, 495}, QStringLiteral("CHIUDI"));

    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { Frame1->hide(); });
}

void frmsezione::txtinput_Change() {
    const double amperes = parseLeadingNumber(txtinput->text());
    if (amperes <= 0) {
        Frame1->hide();
        return;
    }
    const WireForCurrent w = wireForCurrent(amperes);
    Frame1->show();
    lbloutputmin->setText(QStringLiteral("DIAMETRO MINIMO =  ") + formatSize(w.minimumDiameter, 3));
    lbloutputnorm->setText(QStringLiteral("DIAMETRO NORMALE =  ") + formatSize(w.normalDiameter, 3));
    lblmqmin->setText(QStringLiteral("pari a sezione mmq : ") + formatSize(w.minimumSection, 3));
    lblmqnorm->setText(QStringLiteral("pari a sezione mmq : ") + formatSizePlain(w.normalSection, 3));
}

void registerCopperWireWindows(FormRegistry &registry) {
    registry.add<frmlunghezzafilo>(QStringLiteral("frmlunghezzafilo"));
    registry.add<frmsezione>(QStringLiteral("frmsezione"));
}
