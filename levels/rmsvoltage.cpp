#include "levels/rmsvoltage.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

void registerRmsVoltageWindows(FormRegistry &registry) {
    registry.add<frmvolt>();
}

namespace {
// The known-value options in their order.
constexpr KnownVoltage knownByOption[] = {KnownVoltage::Rms, KnownVoltage::Peak, KnownVoltage::PeakToPeak};

QColor systemButtonText() {
    return QApplication::palette().color(QPalette::ButtonText);
}

// An oscilloscope trace of one sine period.
QIcon waveIcon() {
    QPixmap pm(32, 32);
    pm.fill(QColor(0, 0, 64));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    QPainterPath wave;
    for (int x = 0; x <= 28; ++x) {
        const QPointF pt(2 + x, 16 - 11 * std::sin(x * 2 * M_PI / 28));
        x == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
    }
    p.drawPath(wave);
    return QIcon(pm);
}
} // namespace

frmvolt::frmvolt(State &) {
    design(QStringLiteral("VOLT EFFICACI - VOLT DI PICCO - VOLT PICCO PICCO"), 8040, 5445);
    setWindowIcon(waveIcon());

    // Created in tab order: the known-value options, the field, the exit, then the waveforms.
    auto *Frame1 =
        makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Dato conosciuto"), {240, 1200, 2895, 1695});
    const QString captions[] = {QStringLiteral("VOLT EFFICACI"), QStringLiteral("VOLT DI PICCO"),
                                QStringLiteral("VOLT PICCO PICCO")};
    for (int i = 0; i < 3; ++i)
        Option1.add(Frame1, i, captions[i], {180, 360 + i * 420, 2535, 315}, Looks::prompt);

    lblinput = makeLabel(this, QStringLiteral("lblinput"), QString(), {3360, 1380, 2175, 285}, Looks::drawn);
    txtinput = makeField(this, QStringLiteral("txtinput"), {5640, 1290, 1935, 405},
                         withTip(Looks::blueField, QStringLiteral("inserisci il voltaggio")));
    makeLabel(this, QStringLiteral("lblout1"), QString(), {3360, 2040, 4455, 315}, Looks::result);
    makeLabel(this, QStringLiteral("lblout2"), QString(), {3360, 2520, 4455, 315}, Looks::result);
    makeLabel(this, QStringLiteral("lblout3"), QString(), {3360, 3000, 4455, 315}, {.points = 9.75});
    // A signal of a few millivolts shows its first two digits, not 0,00.
    static constexpr ResultRow resultRows[] = {
        {"lblout1", "VOLT di picco : %1", {figure::reading(2)}, "peak1"},
        {"lblout1", "VOLT efficaci : %1", {figure::reading(2)}, "rms1"},
        {"lblout2", "VOLT picco picco : %1", {figure::reading(2)}, "peakToPeak2"},
        {"lblout2", "VOLT di picco : %1", {figure::reading(2)}, "peak2"},
        {"lblout3", "VOLT VALORE MEDIO : %1", {figure::reading(2)}},
    };
    declareResults(resultRows);
    makeExitButton(this, QStringLiteral("cmdesci"), {5880, 4560, 1935, 495}, QStringLiteral("E S C I"));

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"), QStringLiteral(" ONDE "), {240, 120, 7575, 855},
                             {.fore = Colours::blue});
    const QString waves[] = {QStringLiteral("SINUSOIDALI"), QStringLiteral("TRIANGOLARI"),
                             QStringLiteral("QUADRE")};
    for (int i = 0; i < 3; ++i)
        Option2.add(Frame2, i, waves[i], {360 + i * 2460, 360, 2175, 315}, {.fore = systemButtonText()});
    Option2[0]->setChecked(true); // the design's choice: no click handler runs for it

    makeDecimalHint(this, QStringLiteral("Label1"), {240, 3720, 5295, 255}, Looks::hint,
                    QStringLiteral("USARE IL PUNTO PER SEPARARE I DECIMALI"));
    makeCallSign(this, QStringLiteral("Label4"), {240, 4680, 1095, 255}, Looks::prompt);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    Option2.onClick(this, [this](int index) { Option2_Click(index); });
    onLiveChange(
        this, txtinput, [this] { txtinput_Change(); }, [this] { results().clear(); });
}

void frmvolt::Option1_Click(int index) {
    results().clear();
    // Emptying a field that holds text recomputes at once, still for the case named before the click.
    txtinput->setText(QString());
    named = knownByOption[index];
    lblinput->setText(Option1[index]->text());
    Option1.highlightChosen(Colours::darkBlue, systemButtonText());
}

void frmvolt::Option2_Click(int) {
    results().clear();
    txtinput->setText(QString());
}

void frmvolt::txtinput_Change() {
    // A waveform is always chosen: the design chooses the sine.
    const WaveFactors k = waveFactors(static_cast<Waveform>(Option2.chosen()));
    const double v = parseLeadingNumber(txtinput->text());
    // A negative voltage has no waveform values: nothing is shown for it, and
    // nothing of the value before.
    if (v < 0) return results().clear();
    if (!named) return; // no case named yet
    const WaveValues r = waveValues(*named, v, k);
    ResultLines &lines = results();
    switch (*named) {
    case KnownVoltage::Rms:
        lines.write("peak1", r.peak);
        lines.write("peakToPeak2", r.peakToPeak);
        break;
    case KnownVoltage::Peak:
        lines.write("rms1", r.rms);
        lines.write("peakToPeak2", r.peakToPeak);
        break;
    case KnownVoltage::PeakToPeak:
        lines.write("rms1", r.rms);
        lines.write("peak2", r.peak);
        break;
    }
    lines.write("lblout3", r.average);
}
