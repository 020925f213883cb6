// Input a window cannot use gets one answer everywhere: no window shows a
// quantity that cannot exist, whatever signs its fields carry, and a live
// window (results follow each keystroke) never opens a message box while the
// user types and keeps no result of an earlier value beside one it cannot use.
#include "testkit.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <set>

namespace {

// Results that are signed by nature: a minus there is a value, not a fault.
struct SignedResult {
    const char *window, *label, *why;
};
const SignedResult signedResults[] = {
    {"frmRC", "lblfases", "series phase angle: an R-C pair always lags"},
    {"frmRC", "lblfasep", "parallel phase angle: an R-C pair always lags"},
    {"frmLC", "lblfases", "series phase angle, -90 below resonance"},
    {"frmLC", "lblfasep", "parallel phase angle, -90 above resonance"},
    {"frmRLCserie", "lblfi", "phase angle, negative below resonance"},
    {"frmRLCparallelo", "lblfi", "phase angle, negative where the circuit is capacitive"},
    {"frmRLC", "lblfi", "phase angle, negative where the circuit is capacitive"},
    {"frmCircuitiRLC", "lblreattanzatotale", "net reactance XL - XC, negative where capacitive"},
    {"frmCircuitiRLC", "lblsfasamento", "phase angle of the series circuit"},
    {"frmimpcapparallelo", "lblanticipo", "phase angle between current and voltage"},
    {"frmimpcapserie", "lblanticipo", "phase angle between current and voltage"},
    {"frmEH", "lblanticipo", "phase angle between current and voltage"},
    {"frmEHstar", "lblefficienza", "efficiency in decibels, below 0 dB under 100 %"},
    {"frmloop", "lblDB", "efficiency in decibels, below 0 dB under 100 %"},
    {"frmparaboliche", "lblguadagno", "gain in dB, negative for a dish small against the wavelength"},
    {"frmdBW", "lblnota", "the note names the range of levels, down to -120 dBm"},
    {"frmdBW", "lblout1", "a level in dBW or dBm"},
    {"frmdBW", "lblout2", "the dBm level in the watts mode"},
    {"frmdBW", "lbldbuv", "dBuV of a level below -107 dBm"},
    {"frmvoltwatt", "lbldbm", "dBm of a power below 1 mW"},
    {"frmdBmicrovolt", "lblout", "dBuV of less than 1 uV"},
    {"frmpartitori", "lblV", "the supply voltage keeps its polarity"},
    {"frmpartitori", "lblV1", "a partial voltage of a negative supply"},
    {"frmpartitori", "lblV2", "a partial voltage of a negative supply"},
    {"frmtemperatura", "lblfahr", "temperatures below 0 degrees Fahrenheit are real"},
    {"frmtemperatura", "lblreau", "temperatures below 0 degrees Reaumur are real"},
};

// Results where 0 is a real answer: a measured or derived quantity (a
// current, a voltage, a power, a field, a phase, a Q, a radiation resistance)
// that is truly 0, or lies below even what the rule for small values shows,
// never a size, count or component value to build. Labels are separated by
// blanks.
struct ZeroResult {
    const char *window, *labels, *why;
};
const ZeroResult zeroResults[] = {
    {"frmERP", "lblerp", "the power radiated after a huge line loss"},
    {"frmcorralternata", "lbloutput1 lbloutput2 lbloutput3",
     "frequency, pulsation and period of a typed signal"},
    {"frmcorresistenza", "lblmaxcorr", "the current a huge resistance lets through"},
    {"frmdB", "Label9 Label10", "the voltages of the worked example at a tiny level"},
    {"frmleggediohm", "lblinput_4 lblinput_5", "volts, amperes and watts of Ohm's law"},
    {"frmloop", "lblDB lblE lblRR", "loss, efficiency and radiation resistance of a loop far below its band"},
    {"frmpartitori", "lblV1 lblV2 lblcorrente", "the voltages and current of a tiny supply"},
    {"frmradianti", "lblout", "0 degrees is 0 radians"},
    {"frmresgeneratore", "lblrgeneratore", "equal readings with and without load: no internal resistance"},
    {"frmresradiazione", "lblrr", "a very short antenna's radiation resistance"},
    {"frmresradiazionestilo", "lblrr", "a very short whip's radiation resistance"},
    {"frmsegnalidipolo", "lblcampoe lblcampoh lblpa lblpr lbltensione",
     "the field far from a small transmitter"},
    {"frmsegnaligenerica", "lblcampoe lblcampoh lblpa lblpr lbltensione",
     "the field far from a small transmitter"},
    {"frmtemperatura", "lblreau lblfahr lblkelv", "a temperature of 0 on a scale is real"},
    {"frmvolt", "lblout1 lblout2 lblout3", "the voltages of a tiny signal"},
    {"frmvoltwatt", "lbldbm", "0 dBm is one milliwatt"},
    {"frmCircuitiRLC", "lblimpedenzaparallelo lblreattanzacapacitiva",
     "impedance and reactances of a circuit of extreme parts"},
    {"frmLC", "lblimpparallelo lblreattanza lblrisonanza",
     "impedance, reactances and resonance of a circuit"},
    {"frmRC", "lblfasep lblfases lblimpparallelo", "phase angles and impedance of a circuit"},
    {"frmRL", "lblfasep lblfases", "phase angles of a circuit"},
    {"frmRLC", "lblimp lblq lblreattanza", "impedance, Q and reactances of a circuit"},
    {"frmRLCparallelo", "lblfi lblimp lblreattanza", "phase angle, impedance and reactances of a circuit"},
    {"frmRLR", "lblfi", "phase angle of a circuit"},
    {"frmimpcapserie", "lblrisonanza lbltensione lblvc lblxc",
     "resonance, voltages and reactance of a circuit"},
    {"frmimprisonanza", "lblfrequenza lblqserie lblzparallelo", "resonance, Q and impedance of a circuit"},
    {"frmfattoreQ", "lblqparallelo lblqserie", "the Q of a circuit"},
    {"frmreattanza", "lblinput_3", "a reactance"},
    {"frmvalinduttanza", "lblinput_3", "the resonance of a huge capacitance (a solved L or C cannot show 0)"},
    {"frmcostantetemporl", "lblinput_3", "the time constant (a solved L or R cannot show 0)"},
    {"frmenergiapotenziale", "lbloutput", "the energy of a tiny charge"},
    {"frmesempiocostempo", "lbloutput", "the voltage of a capacitor that has hardly begun to charge"},
    {"frmros", "lblreturnloss lblwattirradiati", "a total mismatch: return loss and power of 0"},
};

bool isZeroResult(const QString &window, const QString &label) {
    for (const ZeroResult &z : zeroResults)
        if (window == QLatin1String(z.window) &&
            QString::fromLatin1(z.labels).split(QLatin1Char(' ')).contains(label))
            return true;
    return false;
}

bool isSignedResult(const QString &window, const QString &label) {
    for (const SignedResult &s : signedResults)
        if (window == QLatin1String(s.window) && label == QLatin1String(s.label)) return true;
    return false;
}

// A minus directly before a digit, standing alone: "-48,6", "= -0,43", not "T-50" or "RG-58".
bool showsNegativeNumber(const QString &text) {
    static const QRegularExpression negative(QStringLiteral("(^|[\\s:=(])-\\d"));
    return negative.match(text).hasMatch();
}

bool isComputeButton(const QAbstractButton *b) {
    QString caption = b->text();
    caption.remove(QLatin1Char(' ')).remove(QLatin1Char('&'));
    return caption.startsWith(QLatin1String("CALCOLA"), Qt::CaseInsensitive) ||
           caption.startsWith(QLatin1String("CALCOLO"), Qt::CaseInsensitive);
}

QList<QLineEdit *> inputFields(Form *f) {
    QList<QLineEdit *> out;
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (e->isVisibleTo(f) && e->isEnabled() && !e->isReadOnly()) out << e;
    return out;
}

QList<QRadioButton *> options(Form *f) {
    QList<QRadioButton *> out;
    for (QRadioButton *r : f->findChildren<QRadioButton *>())
        if (r->isVisibleTo(f) && r->isEnabled()) out << r;
    return out;
}

void compute(Form *f) {
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(f) && b->isEnabled() && isComputeButton(b)) b->click();
}

// Visible labels showing a negative number, by name, with their texts.
std::vector<std::pair<QString, QString>> negativeLabels(Form *f) {
    std::vector<std::pair<QString, QString>> out;
    for (QLabel *l : f->findChildren<QLabel *>())
        if (l->isVisibleTo(f) && showsNegativeNumber(l->text()) &&
            !isSignedResult(f->objectName(), l->objectName()))
            out.emplace_back(f->objectName() + "." + l->objectName(), l->text().simplified());
    return out;
}

// Magnitudes a user may type into a field of any of the windows.
const double magnitudes[] = {0.5, 1, 2, 3.5, 5, 7.05, 10, 14, 28, 50, 75, 100, 145, 300, 1000};

QString magnitudeText(QRandomGenerator &random) {
    return QString::number(magnitudes[random.bounded(int(std::size(magnitudes)))]);
}

// The slips a user makes every day, and absurd values: a frequency typed in
// kHz where MHz are asked, metres where centimetres are, a huge or a tiny value.
const char *const slips[] = {"*1000", "/1000", "1e6", "1e300", "0.0001"};

QString slipped(const QString &plausible, const char *slip) {
    const double v = plausible.toDouble();
    if (slip[0] == '*') return QString::number(v * 1000);
    if (slip[0] == '/') return QString::number(v / 1000);
    return QString::fromLatin1(slip);
}

struct Snapshot {
    std::map<QString, std::pair<QString, bool>> labels; // text and hidden, by objectName

    static Snapshot of(Form *f) {
        Snapshot s;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (!l->objectName().isEmpty()) s.labels[l->objectName()] = {l->text(), l->isHidden()};
        return s;
    }
};

} // namespace

class TestUnusableInput : public QObject {
    Q_OBJECT

    AlertRecorder alerts;

  private slots:
    void initTestCase() {
        setUpProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void cleanup() { closeAllForms(); }

    // Every field filled with a plausible magnitude under every combination of
    // signs (a seeded sample where there are many fields), under each option.
    void noImpossibleResultWhateverTheSigns_data() { everyWindowOfSlice(); }
    void noImpossibleResultWhateverTheSigns() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x5167);
        Form *f = reopen(window);
        const int optionCount = options(f).size();
        std::map<QString, QString> faults; // the first sighting of each label
        for (int option = -1; option < optionCount; ++option) {
            for (int set = 0; set < 4; ++set) {
                f = reopen(window);
                if (option >= 0) {
                    const QList<QRadioButton *> opts = options(f);
                    if (option >= opts.size()) break;
                    opts[option]->click();
                }
                const QList<QLineEdit *> fields = inputFields(f);
                if (fields.isEmpty()) break;
                QStringList texts;
                for (int i = 0; i < fields.size(); ++i)
                    texts << magnitudeText(random);
                const int n = fields.size();
                const int combos = n <= 6 ? 1 << n : 64;
                for (int c = 0; c < combos; ++c) {
                    const quint32 signs = n <= 6 ? quint32(c) : random.generate();
                    QStringList typed;
                    for (int i = 0; i < n; ++i) {
                        if (!fields[i]) continue;
                        const QString t = (signs >> i & 1 ? QStringLiteral("-") : QString()) + texts[i];
                        fields[i]->setText(t);
                        typed << fields[i]->objectName() + "=" + t;
                    }
                    compute(f);
                    for (const auto &[label, text] : negativeLabels(f))
                        if (!faults.count(label))
                            faults[label] =
                                QStringLiteral("%1 \"%2\" after %3%4")
                                    .arg(label, text,
                                         option >= 0 ? QStringLiteral("option %1, ").arg(option) : QString(),
                                         typed.join(' '));
                    f = FormRegistry::instance().openInstance(window);
                    if (!f) break;
                }
            }
        }
        QStringList report;
        for (const auto &[label, sighting] : faults)
            report << sighting;
        QVERIFY2(report.isEmpty(), qPrintable(report.join('\n')));
    }

    // No size, count or component value shows as 0: a slip or an absurd
    // value in any one field, the others plausible, under each option, gives
    // the impossible-calculation message or empties the results instead.
    void noSizeShownAsZero_data() { everyWindowOfSlice(); }
    void noSizeShownAsZero() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x2e70);
        Form *f = reopen(window);
        const int optionCount = options(f).size();
        std::map<QString, QString> faults; // the first sighting of each label
        for (int option = -1; option < optionCount; ++option) {
            for (int field = 0;; ++field) {
                bool done = false;
                for (const char *slip : slips) {
                    f = reopen(window);
                    if (option >= 0) {
                        const QList<QRadioButton *> opts = options(f);
                        if (option >= opts.size()) break;
                        opts[option]->click();
                    }
                    std::map<QString, QString> before;
                    for (QLabel *l : f->findChildren<QLabel *>())
                        before[l->objectName()] = l->text();
                    const QList<QLineEdit *> fields = inputFields(f);
                    if (field >= fields.size()) {
                        done = true;
                        break;
                    }
                    QStringList typed;
                    for (int i = 0; i < fields.size(); ++i) {
                        const QString plausible = magnitudeText(random);
                        const QString t = i == field ? slipped(plausible, slip) : plausible;
                        fields[i]->setText(t);
                        typed << fields[i]->objectName() + "=" + t;
                    }
                    compute(f);
                    f = FormRegistry::instance().openInstance(window);
                    if (!f) break;
                    for (QLabel *l : f->findChildren<QLabel *>()) {
                        const QString label = window + "." + l->objectName();
                        if (!l->isVisibleTo(f) || faults.count(label) ||
                            before[l->objectName()] == l->text() || !showsZeroNumber(l->text()) ||
                            isZeroResult(window, l->objectName()))
                            continue;
                        faults[label] =
                            QStringLiteral("%1 \"%2\" after %3%4")
                                .arg(label, l->text().simplified(),
                                     option >= 0 ? QStringLiteral("option %1, ").arg(option) : QString(),
                                     typed.join(' '));
                    }
                }
                if (done || !f) break;
            }
        }
        QStringList report;
        for (const auto &[label, sighting] : faults)
            report << sighting;
        QVERIFY2(report.isEmpty(), qPrintable(report.join('\n')));
    }

    // A field whose typing changes results: typing a value the window cannot
    // use, key by key, opens no message box and leaves the results as an
    // empty field leaves them.
    void liveWindowsAnswerUnusableValuesQuietly_data() { everyWindowOfSlice(); }
    void liveWindowsAnswerUnusableValuesQuietly() {
        QFETCH(QString, window);
        ModalCloser closer;
        QRandomGenerator random(qHash(window) ^ 0x11fe);
        QStringList faults;
        Form *f = reopen(window);
        const int fieldCount = inputFields(f).size();
        for (int i = 0; i < fieldCount; ++i) {
            for (int attempt = 0; attempt < 6; ++attempt) {
                f = reopen(window);
                const QList<QLineEdit *> fields = inputFields(f);
                if (i >= fields.size()) break;
                QStringList plausible;
                for (QLineEdit *e : fields) {
                    plausible << magnitudeText(random);
                    e->setText(plausible.back());
                }
                QLineEdit *e = fields[i];
                alerts.clear();
                e->setText(QString());
                const Snapshot empty = Snapshot::of(f);
                e->setText(plausible[i]);
                const Snapshot earlier = Snapshot::of(f);
                if (!alerts.alerts.empty()) {
                    faults << QStringLiteral("%1.%2: a message box while typing \"%3\" (%4)")
                                  .arg(window, e->objectName(), plausible[i], alerts.last().text);
                    break;
                }
                std::set<QString> results;
                for (const auto &[name, shown] : earlier.labels)
                    if (empty.labels.at(name) != shown) results.insert(name);
                if (results.empty()) continue; // nothing follows this field at these values

                for (const QString &unusable :
                     {QStringLiteral("1e400"), QStringLiteral("-5"), QStringLiteral("abc")}) {
                    e->setText(plausible[i]);
                    e->setFocus();
                    e->selectAll();
                    alerts.clear();
                    QTest::keyClicks(e, unusable);
                    if (!alerts.alerts.empty())
                        faults << QStringLiteral("%1.%2: a message box while typing \"%3\" (%4)")
                                      .arg(window, e->objectName(), unusable, alerts.last().text);
                }
                // Too large to read: nothing of the earlier value stays.
                e->setText(plausible[i]);
                e->selectAll();
                QTest::keyClicks(e, QStringLiteral("1e400"));
                for (const QString &name : results) {
                    auto *l = f->findChild<QLabel *>(name);
                    const bool emptied = l->text().isEmpty() || l->isHidden() ||
                                         std::make_pair(l->text(), l->isHidden()) == empty.labels.at(name);
                    if (!emptied)
                        faults << QStringLiteral("%1.%2 shows \"%3\" beside %4=1e400 (earlier %5)")
                                      .arg(window, name, l->text().simplified(), e->objectName(),
                                           plausible[i]);
                }
                break;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Real designs whose values lie below their window's last decimal: a
    // 20 A meter shunt, a 10 ohm supply RC, a pair of current-sense
    // resistors. Each computes with no message and shows its value.
    void smallDesignsShowTheirValues_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        const auto row = [](const char *name, const char *window, const QStringList &steps,
                            const QStringList &shown) {
            QTest::newRow(name) << QString(window) << steps << shown;
        };
        row("RC of 0.1 s with 10000 uF", "frmcostantetemporc",
            {"Option1_2", "txtinput1=0.1", "txtinput2=10000", "cmdcalcola"}, {"lblinput_3=0,000010"});
        row("RC of 1 ms with 100 uF", "frmcostantetemporc",
            {"Option1_2", "txtinput1=0.001", "txtinput2=100", "cmdcalcola"}, {"lblinput_3=0,000010"});
        row("RC of 10 us with 0.22 Mohm", "frmcostantetemporc",
            {"Option1_1", "txtinput1=0.00001", "txtinput2=0.22", "cmdcalcola"}, {"lblinput_3=0,000045"});
        row("RC time of 10 us", "frmcostantetemporc",
            {"Option1_0", "txtinput1=0.1", "txtinput2=0.0001", "cmdcalcola"}, {"lblinput_3=0,000010"});
        row("20 A shunt", "frmshunt", {"txtRM=50", "txtnr=20000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,0025"});
        row("10 A shunt", "frmshunt", {"txtRM=50", "txtnr=10000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,005"});
        row("30 A shunt", "frmshunt", {"txtRM=100", "txtnr=30000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,0033"});
        row("current-sense pair", "frmresistenze", {"txtR1=0.1", "txtR2=0.047", "cmdcalcola"},
            {"lblparallelo=OHM PARALLELO =  0,032  Ohm"});
        row("two 0.1 ohm in parallel", "frmresistenze", {"txtR1=0.1", "txtR2=0.1", "cmdcalcola"},
            {"lblparallelo=OHM PARALLELO =  0,050  Ohm"});
        row("notch of 100 Hz to 200 kHz at 600 ohm", "frmnotchbf",
            {"txtr=600", "txtf1=100", "txtf2=200000", "cmdcalcola"}, {"lbltc1_0=0,0013 µF"});
        row("band-pass at 144-146 MHz", "frmpassabandakcostante",
            {"txtimpedenza=50", "txtf1=144", "txtf2=146", "cmdcalcola"}, {"lbll2=0,00038 µH"});
        row("low-pass match at 432 MHz", "frmadattimppassabasso",
            {"txtinput=1000", "txtout=50", "txtq=12", "txtfrequenza=432", "cmdcalcola"},
            {"lblbobina=L'INDUTTANZA E' 37 nanoHENRY"});
        row("gamma match at 5000 MHz", "frmgammamatch", {"txtfrequenza=5000", "cmdcalcola"},
            {"lblpf=CONDENSATORE = pF  0,42"});
        row("toroid tuned below 500 Hz", "frmsintoniatoro",
            {"Option1_0", "cmbnucleo#149", "txtinput1=1000000", "txtinput2=100000", "cmdcalcola"},
            {"lblinput_3=0,00050"});
        row("period at 0.1 m", "frmcorralternata", {"Option1_0", "txtinput=0.1", "cmdcalcola"},
            {"lbloutput3=IL PERIODO E'  0,00000033 MILLISECONDI"});
        row("working voltage of 2 mW", "frmtensmincond", {"txtpotenza=0.002"},
            {"lbltensione=LA TENSIONE DI LAVORO MINIMA E' VOLT 0,89"});
        row("plate load of class C", "frmimpanodica",
            {"Option1_2", "txtvolt=1.5", "txtamp=800", "cmdcalcola"},
            {"lblza=L'IMPEDENZA ANODICA DELLA VALVOLA E' 0,94 OHM"});
        row("divider of two megohms", "frmpartitori",
            {"txtV=12", "txtR1=1000000", "txtR2=1000000", "cmdcalcola"},
            {"lblcorrente=LA CORRENTE E' :  0,006  milliAmp."});
        row("HB9CV at 2400 MHz", "frmhb9cv", {"txtfrequenza=2400"}, {"lblc=0,67 pF"});
        row("quad capacitor at 5760 MHz", "frmquad2elementi", {"txtfrequenza=5760"},
            {"lblpf=OCCORRE UNA CAPACITA' DI CIRCA pF  0,36"});
        row("radiation resistance of a short whip", "frmresradiazione",
            {"txtlunghezza=0.2", "txtfrequenza=1.8", "cmdcalcola"},
            {"lblrr=RESISTENZA DI RADIAZIONE = OHM 0,00041"});
        row("thin wire on a 20 mm bobbin", "frmmultilayercoil",
            {"txtdiametrofilo=0.2", "txtraggionucleo=10", "txtlarghezza=20", "txtspire=4", "cmdcalcola"},
            {"lblspessore=0,020 cm"});

        // Designs whose figures would show one digit at the window's
        // decimals: each shows two, and what the window works out next comes
        // from those two (the ripple capacitance, the tuning range, the T
        // ends, the self-resonance, the dBW voltages, the trap's reactance).
        row("shunt of 6712 times on 100 ohm", "frmshunt", {"txtRM=100", "txtnr=6712", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,015"});
        row("shunt of 4000 times on 100 ohm", "frmshunt", {"txtRM=100", "txtnr=4000", "cmdcalcola"},
            {"lblRS=resistenza SHUNT in Ohm  =  0,025"});
        row("-29 dBW in milliwatts, and its voltages from them", "frmdBW", {"Option1_0", "txtinput=-29"},
            {"lblout2=1,3", "lblvolt50=0,25", "lblvolt75=0,31"});
        row("ripple of 0.01 % on 5 V at 10 mA", "frmripple",
            {"txtpercentuale=0.01", "txtvolt=5", "txtcorrente=0.01", "cmdcalcola"},
            {"lblVpp=VOLT PICCO-PICCO DEL RIPPLE = 0,0014",
             "lblelettrolitico=CAPACITA' IN microFarad : 71429"});
        row("tuning 1000 to 2000 MHz on 0.05 uH", "frmtuningrange",
            {"txtfmin=1000", "txtfmax=2000", "txtl=0.05", "cmdcalcola"},
            {"lblout=LA CAPACITA' MINIMA E' pF 0,13      LA CAPACITA' MASSIMA E' pF 0,51",
             "lbltr= il TUNING RANGE è 3,9"});
        row("self-resonance of a coil 0.3 mm across", "frmautorisonanza",
            {"txtnr=100", "txtdiametro=0.3", "txtlunghezza=0.5", "cmdcalcola"},
            {"lblcp=la capacità parassita è pF  0,014",
             "lblf=la frequenza di autorisonanza è MHz  1.128,787254"});
        row("band-pass T form at 144-146 MHz", "frmpassabandakcostante",
            {"txtimpedenza=50", "txtf1=144", "txtf2=146", "cmdcalcola"},
            {"lblc1=0,15 pF", "lblc1a=0,30 pF", "lblc1b=0,30 pF"});
        row("audio notch of 8 ohm from 1 to 100 kHz", "frmnotchbf",
            {"txtr=8", "txtf1=1000", "txtf2=100000", "cmdcalcola"},
            {"lbltl2=0,0064 mH", "lblpl2=0,013 mH x 2"});
        row("reactance of 1 uH at 1 kHz", "frmreattanza",
            {"Option1_0", "txtinput_0=0.001", "txtinput_1=1", "cmdcalcola"}, {"lblinput_3=0,0063"});
        row("pi match 1300 ohm at 144 MHz", "frmadattimppassabasso",
            {"txtinput=1300", "txtout=50", "txtq=12", "txtfrequenza=144", "cmdcalcola"},
            {"lblbobina=L'INDUTTANZA E' 140 nanoHENRY", "lbll=140 nanoH"});
        row("pi match 1500 ohm at 144 MHz", "frmadattimppassabasso",
            {"txtinput=1500", "txtout=50", "txtq=12.3", "txtfrequenza=144", "cmdcalcola"},
            {"lblbobina=L'INDUTTANZA E' 160 nanoHENRY", "lbll=160 nanoH"});
        row("trap dipole at 144 MHz with 100 pF", "frmantmultigamma",
            {"txtF1=144", "txtF2=50", "txtdato=100", "cmdcalcola"},
            {"lbloutput=L'induttanza della bobina è microH : 0,012",
             "lblxl=LA REATTANZA INDUTTIVA E'  10,9 Ohm", "lblxc=LA REATTANZA CAPACITIVA E'  11,0 Ohm"});
        row("HB9CV at 2400 MHz", "frmhb9cv", {"txtfrequenza=2400"},
            {"lblriflettore=0,063 m", "lblradiatore=0,058 m", "lbldistanza=0,016 m", "lblfeedpoint=0,0090 m",
             "lblphasingpoint=0,0095 m", "lblc=0,67 pF"});
        row("LM317 range of 5 mV", "frmlm317variab", {"txtvumax=5.005", "txtvumin=5", "cmdcalcola"},
            {"lblr2=660 Ohm", "lbltrimmer=0,88 Ohm"});
    }
    void smallDesignsShowTheirValues() {
        // One slice shows the designs; the others would only repeat them.
        if (!firstSlice()) QSKIP("the first slice shows the designs");
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        alerts.clear();
        Form *f = reopen(window);
        takeSteps(f, steps);
        QVERIFY2(alerts.alerts.empty(), qPrintable(alerts.last().text));
        CHECK_LABELS(f, shown);
    }
};

QTEST_MAIN(TestUnusableInput)
#include "tst_unusableinput.moc"
