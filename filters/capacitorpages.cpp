#include "filters/capacitorpages.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"

#include <QLabel>

// ---------------------------------------------------------------------------
// Temperature coefficients

frmcoefftermicocondensatori::frmcoefftermicocondensatori(State &) {
    design(QStringLiteral("COEFFICIENTE TERMICO CONDENSATORI"), 4800, 7785);

    // The coefficients line up through their blanks, so they are written in a fixed-pitch face.
    const Look coefficient{.family = QStringLiteral("Courier New"), .points = 9.75, .bold = true};
    constexpr int typeLeft = 600, coeffLeft = 2640, top = 360, rowHeight = 480;
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("T I P O"), {typeLeft, top, 1575, 255},
              Looks::navyTitle);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("COEFF"), {coeffLeft, top, 1575, 255},
              Looks::navyTitle);

    const char *rows[12][2] = {{" P 100", "+100"},  {" P 033", "+  33"}, {" NP  0", "     0"},
                               {" N 033", "-  33"}, {" N 047", "-  47"}, {" N 075", "-  75"},
                               {" N 150", "- 150"}, {" N 220", "- 220"}, {" N 330", "- 330"},
                               {" N 470", "- 470"}, {" N 750", "- 750"}, {" N 1500", "-1500"}};
    for (int i = 0; i < 12; ++i) {
        const int y = top + (i + 1) * rowHeight;
        makeLabel(this, QStringLiteral("Label%1").arg(3 + i), QString::fromLatin1(rows[i][0]),
                  {typeLeft, y, 1575, 255}, Looks::title);
        makeLabel(this, QStringLiteral("Label%1").arg(15 + i), QString::fromLatin1(rows[i][1]),
                  {coeffLeft, y, 1575, 255}, coefficient);
    }

    // The table's frame, the line under the heading and the one between the
    // columns: rules, not leads.
    constexpr int left = 360, right = 4440, bottom = top + 13 * rowHeight - 120;
    auto *drawing = new Schematic(this);
    Schematic::Sketch rules(*drawing);
    drawing->pen(Colours::black).rect(left, top - 120, right - left, bottom - top + 120);
    drawing->line(left, top + rowHeight - 120, right, top + rowHeight - 120);
    drawing->line(2400, top - 120, 2400, bottom);

    makeExitButton(this, QStringLiteral("cmdesci"), {1320, 7020, 2175, 495}, QStringLiteral("E X I T"),
                   Looks::prompt);
}

// ---------------------------------------------------------------------------
// Non-polarised electrolytic

namespace {
// Two electrolytics back to back on one wire at height y, from x1 to x2: their
// positive plates, in red, face each other and are joined in the middle.
void drawBackToBack(Schematic *drawing, int x1, int x2, int y) {
    const int middle = (x1 + x2) / 2;
    // Each symbol's lead stops at its terminal's ring; its other end stands
    // as far off the middle, so that its body stays where it was, and a lead
    // joins the two there.
    constexpr int ring = Schematic::TerminalRadius;
    drawing->pen(Colours::black, 2)
        .electrolytic({middle - ring, y}, {x1 + ring, y})
        .electrolytic({middle + ring, y}, {x2 - ring, y})
        .line(middle - ring, y, middle + ring, y);
    drawing->terminal({x1, y}).terminal({x2, y});
    // The kit's plates stand 120 apart about the symbol's middle, 400 across.
    Schematic::Sketch plates(*drawing);
    drawing->pen(Colours::red, 2);
    for (const int plate : {(x1 + middle) / 2 + 60, (middle + x2) / 2 - 60})
        drawing->line(plate, y - 200, plate, y + 200);
}
} // namespace

frmelettrononpolarizzati::frmelettrononpolarizzati(State &) {
    design(QStringLiteral("CONDENSATORI ELETTROLITICI NON POLARIZZATI"), 10425, 6435, Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("COME REALIZZARE UN CONDENSATORE ELETTROLITICO NON POLARIZZATO"),
        {240, 180, 9945, 375},
        {.family = SansSerif, .points = 12, .bold = true, .fore = Colours::navy, .align = Qt::AlignHCenter});

    const QString notes[6][2] = {
        {QStringLiteral("Label1"),
         QStringLiteral(
             "IN PRESENZA DI CORRENTI ALTERNATE PUO' SORGERE LA NECESSITA' DI UTILIZZARE CONDENSATORI "
             "ELETTROLITICI NON POLARIZZATI")},
        {QStringLiteral("Label3"),
         QStringLiteral("OCCORRONO DUE IDENTICI ELETTROLITICI POLARIZZATI COLLEGATI BACK "
                        "TO BACK CIOE' IN ANTISERIE")},
        {QStringLiteral("Label4"),
         QStringLiteral("LA CAPACITA' RISULTANTE E' PARI ALLA META' DI QUELLA DI UN "
                        "SINGOLO CONDENSATORE, QUINDI SI DIMEZZA")},
        {QStringLiteral("Label5"),
         QStringLiteral("LA TENSIONE DI LAVORO RIMANE UGUALE A QUELLA DI UN SINGOLO "
                        "CONDENSATORE E NON RADDOPPIA COME AVVIENE NELLA SERIE.")},
        {QStringLiteral("Label6"), QStringLiteral("NE CONSEGUE CHE L'ASPETTO NEGATIVO E' CHE SI DIMEZZA LA "
                                                  "CAPACITA' E SI RADDOPPIANO LE DIMENSIONI FISICHE ")},
        {QStringLiteral("Label7"),
         QStringLiteral("PUO' ESSERE OPPORTUNO INSERIRE IN PARALLELO AGLI ELETTROLITICI "
                        "DUE DIODI FAST PER RIDURRE LA TENSIONE INVERSA SUI CONDENSATORI")}};
    for (int i = 0; i < 6; ++i)
        makeLabel(this, notes[i][0], notes[i][1], {5280, 840 + i * 840, 4905, 735}, Looks::prompt);

    auto *drawing = new Schematic(this);
    drawBackToBack(drawing, 600, 4680, 1800);
    // The pair again, with a fast diode across each capacitor: the cathodes
    // meet and go down to the wire between the red plates, each anode goes
    // down to the outer lead of its capacitor.
    constexpr int y = 4800, diodesY = 3720, middle = 2640;
    drawBackToBack(drawing, 600, 4680, y);
    drawing->pen(Colours::black, 2)
        .diode({1080, diodesY}, {2040, diodesY})
        .diode({4200, diodesY}, {3240, diodesY})
        .line(2040, diodesY, 3240, diodesY)
        .line(middle, diodesY, middle, y)
        .line(1080, diodesY, 1080, y)
        .line(4200, diodesY, 4200, y)
        .dot({middle, diodesY})
        .dot({1080, y})
        .dot({middle, y})
        .dot({4200, y});

    makeExitButton(this, QStringLiteral("Command1"), {8040, 5820, 2145, 495}, QStringLiteral("E X I T"),
                   Looks::prompt);
}

void registerCapacitorPageWindows(FormRegistry &registry) {
    registry.add<frmcoefftermicocondensatori>();
    registry.add<frmelettrononpolarizzati>();
}
