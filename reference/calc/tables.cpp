/*
 * Holds the reference pages' fixed data and derives the copper winding-wire table from it. The
 * material lists and the dictionary are ready-made display strings, most of them in the form "NAME
 * = value", and sortedIgnoringCase gives any of them a case-blind alphabetical order.
 * windingWireTable builds its 44 rows once, on the first call. computedRow derives each row from
 * the diameter alone. It rounds turn counts with twoFigures and scales the bare count by
 * paperShare for the paper between layers. Six rows known from the printed table then replace
 * their computed counterparts whole.
 */
#include "reference/calc/tables.h"

#include <algorithm>
#include <cmath>

// Takes the list by value and sorts that copy, so the caller's list is untouched.
QStringList sortedIgnoringCase(QStringList entries) {
    // stable_sort keeps entries that compare equal when case is ignored in the order they already
    // had.
    std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

// Already alphabetical by name; each entry is one line exactly as the list shows it.
const QStringList specificWeights = {
    QStringLiteral("ACCIAIO = 7.70"),  QStringLiteral("ALCOOL = 0.80"),    QStringLiteral("ALLUMINIO = 2.70"),
    QStringLiteral("ARGENTO = 10.50"), QStringLiteral("BENZINA = 0.74"),   QStringLiteral("CROMO = 6.70"),
    QStringLiteral("FERRO = 7.86"),    QStringLiteral("GLICERINA = 1.26"), QStringLiteral("MERCURIO = 13.60"),
    QStringLiteral("NICHEL = 8.80"),   QStringLiteral("OLIO = 0.90"),      QStringLiteral("ORO = 19.30"),
    QStringLiteral("OTTONE = 8.50"),   QStringLiteral("PETROLIO = 0.80"),  QStringLiteral("PIOMBO = 11.34"),
    QStringLiteral("PLATINO = 21.40"), QStringLiteral("RAME = 8.90"),      QStringLiteral("STAGNO = 7.28"),
    QStringLiteral("ZINCO = 7.10"),
};

// The steel entry holds a range in words, so an entry cannot be assumed to end in a single number.
const QStringList resistivities = {
    QStringLiteral("ACCIAIO = da 10 a 16"), QStringLiteral("ALLUMINIO = 2.65"),
    QStringLiteral("ARGENTO = 1.59"),       QStringLiteral("BRONZO = 1.79"),
    QStringLiteral("FERRO = 14"),           QStringLiteral("MERCURIO = 94"),
    QStringLiteral("NICHEL = 11.8"),        QStringLiteral("ORO = 2.08"),
    QStringLiteral("OTTONE = 8.26"),        QStringLiteral("PIOMBO = 19.8"),
    QStringLiteral("PLATINO = 10.6"),       QStringLiteral("RAME = 1.60"),
    QStringLiteral("STAGNO = 11.3"),        QStringLiteral("ZINCO = 5.8"),
};

// The blanks line the values up in the list's proportional font.
const QStringList contactPotentials = {
    QStringLiteral("MAGNESIO        + 1,20"),      QStringLiteral("ALLUMINIO        + 0,95"),
    QStringLiteral("ZINCO                + 0,78"), QStringLiteral("PIOMBO             + 0,54"),
    QStringLiteral("STAGNO            + 0,48"),    QStringLiteral("FERRO               + 0,13"),
    QStringLiteral("MERCURIO        + 0,07"),      QStringLiteral("RAME                    0,00"),
    QStringLiteral("ARGENTO          - 0,05"),     QStringLiteral("ORO                    - 0,16"),
    QStringLiteral("PLATINO             - 0,24"),
};

// Not strictly alphabetical: CHOKE follows COAXIAL LINE and EARTH follows H. A case-blind
// alphabetical view is what sortedIgnoringCase produces from it.
const QStringList dictionaryEntries = {
    QStringLiteral("AC  =  corrente alternata"),
    QStringLiteral("ACORN TUBE = valvola a ghianda "),
    QStringLiteral("A/D = convertitore da analogico a digitale"),
    QStringLiteral("ADJUST  = regolazione, aggiustamento"),
    QStringLiteral("AERIAL  = (aereo) antenna"),
    QStringLiteral("AERIAL TUNING COIL = bobina d'antenna"),
    QStringLiteral("AF  =  audio frequenza, bassa frequenza"),
    QStringLiteral("AFC comando automatico di frequenza"),
    QStringLiteral("AFSK manipolazione a spostam. di frequenza"),
    QStringLiteral("AGC  = controllo automatico guadagno"),
    QStringLiteral("AIR CONDENSER  = condensatore ad aria "),
    QStringLiteral("AIR INSULATED = isolato in aria "),
    QStringLiteral("AIR MAGNETIC CIRCUIT = circuito magn.in aria "),
    QStringLiteral("ALC comando automatico di carico o di livello"),
    QStringLiteral("ALL GLASS  = tutto vetro "),
    QStringLiteral("ANL  = limitatore automatico di disturbi"),
    QStringLiteral("ANODE CIRCUIT  = circuito anodico "),
    QStringLiteral("ANODE CURRENT  = corrente anodica "),
    QStringLiteral("ANODE DISSIPATION  = dissipazione anodica "),
    QStringLiteral("ANODE FOLLOWER  = accoppiatore anodico "),
    QStringLiteral("ATV = televisione da amatore"),
    QStringLiteral("AVC = comando automatico di volume"),
    QStringLiteral("AVERAGE CURRENT  = corrente media "),
    QStringLiteral("AVERAGE VOLTAGE  = tensione media "),
    QStringLiteral("BALUN  = balanced/unbalanced - simmetrizzatore"),
    QStringLiteral("BASE  = elettrodo di ingresso per transistori bipolari"),
    QStringLiteral("BOOSTER  = amplificatore di qualsiasi tipo"),
    QStringLiteral("BRASS  = ottone "),
    QStringLiteral("CARRIER  = onda portante"),
    QStringLiteral("CHECK LIST = elenco dei punti o elementi di controllo"),
    QStringLiteral("COAXIAL LINE = cavo schermato, linea coassiale"),
    QStringLiteral("CHOKE  = impedenza d'arresto"),
    QStringLiteral("COIL  = avvolgimento, bobina, spirale, solenoide"),
    QStringLiteral("COLLECTOR = collettore di un transistor bipolare"),
    QStringLiteral("COPPER  = rame"),
    QStringLiteral("CU = rame"),
    QStringLiteral("CRT  = tubo a raggi catodici"),
    QStringLiteral("D/A = conversione da digitale ad analogico"),
    QStringLiteral("DATA SHEET = insieme dei dati relativi ad una apparecchiatura"),
    QStringLiteral("DC  = corrente continua"),
    QStringLiteral("DRAIN  = elettrodi di uscita di un transistor FET"),
    QStringLiteral("EAR PHONE  = cuffia o auricolare"),
    QStringLiteral("EDP = elaborazione elettronica dei dati"),
    QStringLiteral("EHT = tensione molto elevata"),
    QStringLiteral("EME = collegamento terra luna e ritorno"),
    QStringLiteral("EMF = forza elettromotrice in volt"),
    QStringLiteral("EMITTER  = emettitore in transistori bipolari"),
    QStringLiteral("ENAMEL  = smalti di copertura di conduttori in rame"),
    QStringLiteral("FE = IRON  ferro"),
    QStringLiteral("FET  = transistor a effetto di campo"),
    QStringLiteral("FF = flip flop"),
    QStringLiteral("FM = modulazione di frequenza"),
    QStringLiteral("FOLLOWER  = stadio adattatore di impedenza"),
    QStringLiteral("FORWARD  = diretto, in avanti"),
    QStringLiteral("FRONTEND  = circuito di ingresso RF di un RX"),
    QStringLiteral("FSK = manipolazione a spostamento di frequenza"),
    QStringLiteral("FULL RATING  = a pieno regime"),
    QStringLiteral("GAIN  = amplificazione, guadagno di uno stadio o componente"),
    QStringLiteral("GATE  = elettrodo di ingresso di transistor FET "),
    QStringLiteral("GDO = grid-dip oscillator"),
    QStringLiteral("GND / GROUND  = massa, terra, "),
    QStringLiteral("H = Henry"),
    QStringLiteral("EARTH  = presa di terra, terra "),
    QStringLiteral("HF  = alta frequenza o radio frequenza "),
    QStringLiteral("HT o HV = alta tensione"),
    QStringLiteral("IARU = Associazione Int. dei Radioamatori"),
    QStringLiteral("IC = circuito integrato"),
    QStringLiteral("ID = diametro interno"),
    QStringLiteral("IF = frequenza intermedia o media frequenza"),
    QStringLiteral("IN = inch - pollice (2,54 cm.)"),
    QStringLiteral("IN o INPUT = ingresso "),
    QStringLiteral("INSULATOR  = isolatore "),
    QStringLiteral("IRC = coupon per risposta internazionale"),
    QStringLiteral("IRON  = ferro"),
    QStringLiteral("JFET = transistore ad effetto di campo a giunzione"),
    QStringLiteral("JUNCTION  = giunzione di semiconduttori "),
    QStringLiteral("K = kilo "),
    QStringLiteral("KEY  = chiave o tasto telegrafico "),
    QStringLiteral("LED  = diodo emettitore di luce "),
    QStringLiteral("LO = oscillatore locale"),
    QStringLiteral("LSB  = banda laterale inferiore "),
    QStringLiteral("LSI = integrazione su larga scala"),
    QStringLiteral("M = mega"),
    QStringLiteral("MIKE = microfono "),
    QStringLiteral("MIX = miscelatore"),
    QStringLiteral("MOSFET  = transistor ad effetto di campo  "),
    QStringLiteral("MOX = commutazione manuale da Rx a Tx"),
    QStringLiteral("MSG = messaggio"),
    QStringLiteral("MSI = integrazione a media scala"),
    QStringLiteral("NBFM = modulaz. di frequenza a banda stretta"),
    QStringLiteral("n.c. = non collegato"),
    QStringLiteral("NC = normalmente chiuso (di un rel\u00e8)"),
    QStringLiteral("NO = normalmente aperto (di un rel\u00e8)"),
    QStringLiteral("NOISE  = rumore, disturbo "),
    QStringLiteral("OPERATING = operante "),
    QStringLiteral("OSC = oscillatore"),
    QStringLiteral("OUTPUT  = uscita "),
    QStringLiteral("PA = amplificatore di potenza"),
    QStringLiteral("pb = piombo"),
    QStringLiteral("PEAK  = punta massima, picco "),
    QStringLiteral("PEP  = potenza al picco massimo "),
    QStringLiteral("PEV = tensione al picco massimo"),
    QStringLiteral("PIN  = piedino "),
    QStringLiteral("PLL = circuito ad agganciamento di fase"),
    QStringLiteral("PLUG  = bocchettone "),
    QStringLiteral("POWER SUPPLY  = alimentatore "),
    QStringLiteral("PPM = parti per milione"),
    QStringLiteral("PTT = premere per parlare"),
    QStringLiteral("RANGE  = banda o porzione di gamma "),
    QStringLiteral("RF  = radiofrequenza "),
    QStringLiteral("R.M.S = valore efficace"),
    QStringLiteral("RTTY = telescrivente"),
    QStringLiteral("SCR = raddrizzatore al silicio controllato"),
    QStringLiteral("SET  = apparato o insieme di apparati "),
    QStringLiteral("SHIFT  = spostamento o deriva "),
    QStringLiteral("SI = silicio"),
    QStringLiteral("SINE  = sinusoide "),
    QStringLiteral("SN = stagno"),
    QStringLiteral("SOURCE  = sorgente in transistor FET "),
    QStringLiteral("SPEAKER  = altoparlante "),
    QStringLiteral("SQUARE  = quadrato, square wave=onda quadra "),
    QStringLiteral("SQUELCH  = silenziatore "),
    QStringLiteral("SSTV = televisione a scansione lenta"),
    QStringLiteral("TP  = Test Point , punto di prova "),
    QStringLiteral("TRANSFORMER  = trasformatore "),
    QStringLiteral("TUBE  = valvola termoionica "),
    QStringLiteral("TUNING  = sintonia, accordo, taratura "),
    QStringLiteral("TURN  =  spira o giro"),
    QStringLiteral("TVI = interferenza televisiva"),
    QStringLiteral("UJT = transistore unigiunzione"),
    QStringLiteral("UHF = frequenza ultra elevata"),
    QStringLiteral("USB  = banda laterale superiore "),
    QStringLiteral("VCO = oscillatore a controllo di tensione"),
    QStringLiteral("VCXO = osc. a cristallo con contr. di tensione"),
    QStringLiteral("VHF = altissima frequenza"),
    QStringLiteral("VOX = commutazione da Rx a Tx a voce"),
    QStringLiteral("VSWR = rapporto in tensione di onde stazionarie"),
    QStringLiteral("VXO = osc. a cristallo a frequenza variabile"),
    QStringLiteral("WAVE  = onda "),
    QStringLiteral("WIRE  = conduttore o filo "),
    QStringLiteral("WPM = parole al minuto"),
    QStringLiteral("XTAL  = cristallo di quarzo "),
};

namespace {
// Two significant digits, as the table's turn counts are given.
int twoFigures(double value) {
    // Below 100 the count is simply rounded to a whole number, so 29.4 gives 29.
    if (value < 100) return static_cast<int>(std::lround(value));
    // scale leaves the first two digits before the point. For 865.05, log10 is 2.94, its floor is
    // 2, so scale is 10.
    const double scale = std::pow(10.0, std::floor(std::log10(value)) - 1);
    // 865.05 / 10 = 86.5 rounds to 87, and times 10 gives 870; 23669 gets scale 1000 and becomes
    // 24000. The long from lround times the double scale is a double again before the cast.
    return static_cast<int>(std::lround(value / scale) * scale);
}

// The share of the bare turns that still fit with paper between the layers,
// read off the printed rows and taken straight between them (and held beyond
// the last): paper costs a thin wire most of its room, a thick one little,
// and thicker paper always costs more than thinner.
struct PaperShare {
    // diameter in mm; share is the fraction of the bare turn count that remains.
    double diameter, share;
};
// Thin paper is used only up to 0.30 mm in computedRow. Past its last point, 0.20, the 0.20 share
// is held.
constexpr PaperShare thinPaper[] = {{0.05, 13000.0 / 22000}, {0.10, 5000.0 / 7000}, {0.20, 1500.0 / 1900}};
constexpr PaperShare thickPaper[] = {
    {0.20, 1300.0 / 1900}, {0.50, 280.0 / 320}, {1.00, 65.0 / 80}, {4.00, 5.0 / 6}};

// Needs the points in strictly ascending diameter: two equal neighbours would make the division
// below divide by zero.
template <size_t N> double paperShare(const PaperShare (&points)[N], double d) {
    // Below the first point, the first share is held.
    if (d <= points[0].diameter) return points[0].share;
    // The first point whose diameter reaches d closes the span that d lies in.
    for (size_t i = 1; i < N; ++i)
        if (d <= points[i].diameter) {
            const PaperShare &a = points[i - 1], &b = points[i];
            // Linear in diameter between the two points. Thick paper at 0.30 mm gives 0.6842 +
            // (0.875 - 0.6842) x 0.10 / 0.30 = 0.7478.
            return a.share + (b.share - a.share) * (d - a.diameter) / (b.diameter - a.diameter);
        }
    // Beyond the last point, the last share is held.
    return points[N - 1].share;
}

// Derives every column from the diameter d in mm alone; windingWireTable lets printed rows
// override some of the results. The comments below trace 0.30 mm.
WireTableRow computedRow(double d) {
    // The area of a circle of diameter d: 0.30 mm gives 0.0706858 mm2.
    const double exact = 3.14159265 * d * d / 4;
    // The section is printed cut, not rounded, to four decimals (three from 10 mm2).
    const double scale = std::pow(10.0, exact >= 10 ? 3 : 4);
    // Each turn takes 1.1 d + 0.01 mm, so ten millimetres hold 10 / 0.34 = 29.41 turns at 0.30 mm.
    const double perCm = 10 / (1.1 * d + 0.01); // enamelled wire side by side
    WireTableRow r;
    r.diameter = d;
    // 0.0706858 is cut to 0.0706; at 4 mm the section 12.566 keeps only three decimals.
    r.section = std::floor(exact * scale) / scale;
    // The allowed current at 3 and at 4 A per mm2: 0.2118 A and 0.2824 A for 0.0706 mm2.
    r.current3 = r.section * 3;
    r.current4 = r.section * 4;
    // 29.41 rounds to 29. The unrounded figure, not this one, feeds the bare count below.
    r.turnsPerCm = static_cast<int>(std::lround(perCm));
    // The per-cm figure squared: 29.41 x 29.41 = 865.05, shown as 870.
    r.turnsBare = twoFigures(perCm * perCm);
    // Only up to 0.30 mm; thicker rows leave the optional empty, the dash of the printed table.
    // 870 x 0.7895 = 686.8, shown as 690.
    if (d <= 0.30) r.turnsPaperThin = twoFigures(r.turnsBare * paperShare(thinPaper, d));
    // Only from 0.20 mm, so rows from 0.20 to 0.30 mm carry both counts. 870 x 0.7478 = 650.6,
    // shown as 650.
    if (d >= 0.20) r.turnsPaperThick = twoFigures(r.turnsBare * paperShare(thickPaper, d));
    // Grams per metre: one metre of an s mm2 section is s cm3, at 8.9 g per cm3, the same figure
    // as RAME in specificWeights. 0.0706 gives 0.628 g/m.
    r.weight = r.section * 8.9;
    // Ohms per metre from a resistivity of 0.0172 ohm mm2 per metre: 0.0172 / 0.0706 = 0.2436. The
    // section is never zero, because the only caller passes positive diameters.
    r.resistance = 0.0172 / r.section;
    return r;
}
} // namespace

// Rows ascend by diameter: 16 rows from 0.05 to 0.20 mm in steps of 0.01, then the 28 listed above
// that, 44 in all. The returned reference stays valid for the rest of the program.
const std::vector<WireTableRow> &windingWireTable() {
    // A function-local static, so the lambda runs once, on the first call, and C++ makes that
    // first initialisation thread-safe.
    static const std::vector<WireTableRow> rows = [] {
        std::vector<double> diameters;
        // Dividing i by 100.0, rather than adding 0.01 again and again, makes each diameter the
        // nearest double to its two-decimal value.
        for (int i = 5; i <= 20; ++i)
            diameters.push_back(i / 100.0);
        // Must stay ascending and above 0.20; otherwise rows come out of order or a diameter
        // repeats.
        for (double d : {0.22, 0.24, 0.25, 0.26, 0.28, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70,
                         0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.20, 1.40, 1.50, 1.80, 2.00, 2.50, 3.00, 4.00})
            diameters.push_back(d);
        // The rows known as printed; the 4 mm weight follows section x 8.9 like every other row.
        const std::vector<WireTableRow> printed = {
            {0.05, 0.0019, 0.0057, 0.0076, 150, 22000, 13000, std::nullopt, 0.018, 8.75},
            {0.10, 0.0078, 0.0234, 0.0312, 85, 7000, 5000, std::nullopt, 0.074, 2.22},
            {0.20, 0.0314, 0.0942, 0.1256, 43, 1900, 1500, 1300, 0.280, 0.557},
            {0.50, 0.1963, 0.5889, 0.7852, 18, 320, std::nullopt, 280, 1.750, 0.089},
            {1.00, 0.7853, 2.3559, 3.1412, 9, 80, std::nullopt, 65, 7.000, 0.022},
            {4.00, 12.566, 37.698, 50.264, 2, 6, std::nullopt, 5, 111.70, 0.001},
        };
        std::vector<WireTableRow> out;
        // Each computed row is kept unless a printed row has the same diameter.
        for (double d : diameters) {
            WireTableRow row = computedRow(d);
            for (const WireTableRow &p : printed)
                if (std::abs(p.diameter - d) < 0.001) row = p;
            out.push_back(row);
        }
        return out;
    }();
    return rows;
}
