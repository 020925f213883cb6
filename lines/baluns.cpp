#include "lines/baluns.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "common/schematic.h"
#include "lines/calc/baluns.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The labels that name each side of a balun.
const Look sideName{.bold = true, .fore = Colours::red, .align = Qt::AlignHCenter};
const Look heading{.points = 12, .bold = true, .align = Qt::AlignHCenter};
const QColor pvc(230, 230, 230);

} // namespace

// ---------------------------------------------------------------------------
// Toroidal balun and un-un

frmBalunUnUn::frmBalunUnUn(State &) {
    design(QStringLiteral(
               "BALUN e UN - UN  TOROIDALI PER HF    TIPO \" IN TENSIONE \"    CON RAPPORTO  4 : 1    "
               "A LARGA BANDA"),
           11280, 6480, Border::Sizable);

    auto *Frame1 = makeFrame(this, QStringLiteral("Frame1"), QStringLiteral(" TOROIDI "),
                             {240, 240, 1935, 3135}, Looks::prompt);
    const auto toroids = toroidalBaluns();
    for (int i = 0; i < int(toroids.size()); ++i)
        Option1.add(Frame1, i, QLatin1String(toroids[i].toroid), {240, 300 + i * 390, 1560, 315},
                    Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {240, 3720, 1935, 495}, QStringLiteral("E S C I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label7"), {240, 6000, 1095, 255}, Looks::title);

    auto *drawing = new Schematic(this);
    // Balun: the bifilar pair in series, the end of one winding (A2) joined to
    // the start of the other (B1), so the balanced terminals see twice the
    // socket's voltage. A2-B1 goes to the socket's shield and earth; the left
    // terminal's lead runs down to the centre pin, hopping over that junction.
    // The right winding is drawn from its start at the bottom, and each start
    // carries the winding dot.
    constexpr int bx = 3000, socketY = 4440, earthY = 4620;
    constexpr int left = bx + 1200, centre = bx + 1800, right = bx + 2400, junction = 3600;
    constexpr int windingTop = 1560, windingBottom = 3120, startA = 1890, startB = 2790;
    makeLabel(this, QStringLiteral("Label5"), QStringLiteral("BAL - UN"), {bx, 240, 3600, 255}, heading);
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("BILANCIATA"), {bx, 660, 3600, 255}, sideName);
    drawing->pen(Colours::black).terminal({left, 1020}).terminal({right, 1020});
    drawing->pen(Colours::copper, 2)
        .line(left, 1065, left, windingTop)
        .coil({left, windingTop}, {left, windingBottom}, 5);
    drawing->line(right, 1065, right, windingTop).coil({right, windingBottom}, {right, windingTop}, 5);
    drawing->pen(Colours::black)
        .line(left, windingBottom, left, junction)
        .line(right, windingBottom, right, socketY);
    drawing->hoppingLead(left, right, junction, {centre});
    // The winding dots mark where each winding starts: no joints.
    drawing->fill(Colours::black)
        .circle(left - 150, startA + 60, 45)
        .circle(right + 150, startB - 60, 45)
        .fill(QColor());
    drawing->text(left - 600, startA - 90, QStringLiteral("A1"), 8.25, true)
        .text(left - 600, startB - 150, QStringLiteral("A2"), 8.25, true)
        .text(right + 300, startB - 150, QStringLiteral("B1"), 8.25, true)
        .text(right + 300, startA - 90, QStringLiteral("B2"), 8.25, true);
    drawing->pen(Colours::black).coaxSocket({centre, socketY});
    const QPoint balunShell = Schematic::coaxShell({centre, socketY}, Qt::RightEdge);
    drawing->pen(Colours::black).line(balunShell.x(), balunShell.y(), right, socketY);
    drawing->line(right, socketY, right, earthY).ground({right, earthY});
    drawing->dot({right, junction}).dot({right, socketY}).dot({left, 1320});
    drawing->polyline({{left, 1320}, {centre, 1320}, Schematic::coaxPin({centre, socketY}, Qt::TopEdge)});
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("SBILANCIATA"), {bx, 4860, 3600, 255}, sideName);

    // Un-un: the antenna above the two windings, their tap to the socket's
    // centre pin, their lower end to the shield and earth.
    constexpr int ux = 7200, coilX = ux + 1800, pinX = ux + 1200, tap = 2400;
    makeLabel(this, QStringLiteral("Label6"), QStringLiteral("UN - UN"), {ux, 240, 3600, 255}, heading);
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("SBILANCIATA"), {ux + 2100, 1020, 1800, 255},
              Looks::hint);
    drawing->pen(Colours::black).antenna({coilX, 1560});
    drawing->pen(Colours::copper, 2).coil({coilX, 1560}, {coilX, tap}, 4);
    drawing->coil({coilX, tap}, {coilX, 3240}, 4);
    drawing->pen(Colours::black)
        .polyline({{coilX, tap}, {pinX, tap}, Schematic::coaxPin({pinX, socketY}, Qt::TopEdge)});
    drawing->line(coilX, 3240, coilX, earthY).ground({coilX, earthY});
    drawing->pen(Colours::black).coaxSocket({pinX, socketY});
    const QPoint ununShell = Schematic::coaxShell({pinX, socketY}, Qt::RightEdge);
    drawing->pen(Colours::black).line(ununShell.x(), ununShell.y(), coilX, socketY);
    drawing->dot({coilX, tap}).dot({coilX, socketY});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("SBILANCIATA MASSA COMUNE"),
              {ux, 4860, 3600, 255}, sideName);

    makeLabel(this, QStringLiteral("lblspire"), QString(), {2520, 5400, 8520, 375},
              withAlign(Looks::largeResult, Qt::AlignHCenter));
    // The published turns and power of the chosen core, without grouping.
    static constexpr ResultRow resultRows[] = {
        {"lblspire",
         "%1 SPIRE BIFILARI   POTENZA %2 WATTS",
         {figure::count().plain(), figure::reading(0).plain()}},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
}

void frmBalunUnUn::Option1_Click(int index) {
    const auto toroids = toroidalBaluns();
    if (index < 0 || index >= int(toroids.size())) return results().clear();
    results().write("lblspire", {toroids[index].bifilarTurns, toroids[index].watts});
}

// ---------------------------------------------------------------------------
// Choke balun

frmbalunchoke::frmbalunchoke(State &) {
    design(QStringLiteral("BALUN  CHOKE"), 8400, 7200);

    const Look paragraph{.family = SansSerif, .points = 9.75};
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "Normalmente in un cavo coassiale le correnti dovrebbero scorrere in opposizione di fase "
                  "lungo il conduttore interno e la superficie esterna della calza. In condizioni di "
                  "mancato bilanciamento (frequenti in pratica) si viene a creare una corrente che "
                  "interessa la superficie esterna della calza con irradiazione di segnale e produzione "
                  "di TVI."),
              {240, 120, 7920, 1215}, paragraph);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral(
                  "Il rimedio più semplice per tentare di bloccare questa corrente indesiderata, consiste "
                  "nel realizzare - nel punto di alimentazione dell'antenna - una bobina avvolgendo "
                  "strettamente alcune spire costituite dallo stesso cavo coassiale. Premesso che "
                  "l'efficienza diminuisce nelle bande basse, seguono i dati consigliati."),
              {240, 1440, 7920, 1215}, paragraph);

    // Columns aligned with blanks, in a font whose characters are all as wide.
    const auto row = [](const char *band, const char *rg58, const char *turns58, const char *rg213,
                        const char *turns213) {
        return QStringLiteral("%1%2%3%4%5")
            .arg(QLatin1String(band), -10)
            .arg(QLatin1String(rg58), -14)
            .arg(QLatin1String(turns58), -8)
            .arg(QLatin1String(rg213), -15)
            .arg(QLatin1String(turns213));
    };
    const Look table{.family = QStringLiteral("Courier New"), .points = 10, .bold = true};
    makeLabel(this, QStringLiteral("Label3"), row("BANDA", "RG 58   mt.", "spire", "RG 213   mt.", "spire"),
              {720, 2880, 6960, 300}, table);
    Look cell = table;
    cell.bold = false;
    cell.back = Colours::lightYellow;
    const auto chokes = chokeBaluns();
    for (int i = 0; i < int(chokes.size()); ++i) {
        const ChokeBalun &c = chokes[i];
        makeLabel(this, QStringLiteral("Label%1").arg(4 + i),
                  row(c.band, c.rg58Metres, c.rg58Turns, c.rg213Metres, c.rg213Turns),
                  {720, 3300 + i * 360, 6960, 300}, cell);
    }
    makeLabel(this, QStringLiteral("Label9"),
              QStringLiteral("PER UN LARGA BANDA DA 80 A 10 MT CIRCA  7 SPIRE CON 3 MT"),
              {240, 5280, 7920, 300}, withAlign(Looks::warning, Qt::AlignHCenter));
    makeExitButton(this, QStringLiteral("cmdesci"), {3180, 6240, 2040, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
}

// ---------------------------------------------------------------------------
// Balun wound in air

frmbaluninaria::frmbaluninaria(State &) {
    design(QStringLiteral("BALUN IN ARIA SU SUPPORTO IN PVC    RAPPORTO  4:1  A LARGA BANDA  3.5 - 28 MHz"),
           11520, 7680, Border::Sizable);

    auto *drawing = new Schematic(this);
    auto tag = [this](const QString &name, const QString &text, TwipRect r, const Look &look) {
        makeLabel(this, name, text, r, look);
    };

    // Wiring diagram at the left: A1-A2 above B1-B2, A2 joined to B1.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("BAL - UN"), {1200, 240, 3600, 300}, heading);
    constexpr int wx = 2880, a1 = 1200, a2 = 2400, b1 = 2760, b2 = 3960;
    drawing->pen(Colours::copper, 2).coil({wx, a1}, {wx, a2}, 5).coil({wx, b1}, {wx, b2}, 5);
    drawing->pen(Colours::black).line(wx, a2, wx, b1);
    // Above A1's lead to the socket, which runs along the line of its end.
    tag(QStringLiteral("Label2"), QStringLiteral("A1"), {wx + 240, a1 - 330, 480, 255}, Looks::prompt);
    tag(QStringLiteral("Label3"), QStringLiteral("A2"), {wx + 240, a2 - 240, 480, 255}, Looks::prompt);
    tag(QStringLiteral("Label4"), QStringLiteral("B1"), {wx + 240, b1, 480, 255}, Looks::prompt);
    tag(QStringLiteral("Label5"), QStringLiteral("B2"), {wx + 240, b2 - 120, 480, 255}, Looks::prompt);
    // Balanced side.
    drawing->terminal({720, a1}).terminal({720, b2});
    drawing->line(765, a1, wx, a1).line(765, b2, wx, b2);
    tag(QStringLiteral("Label6"), QStringLiteral("4 Z   BILANCIATA"), {240, (a1 + b2) / 2 - 128, 1920, 255},
        Looks::hint);
    // Unbalanced side: the socket's centre to A1, its shield to A2-B1 and earth.
    // A1 meets its terminal's lead and the socket's; A2-B1 meets the shield's.
    constexpr int sx = 4560, sy = (a2 + b1) / 2;
    const QPoint pin = Schematic::coaxPin({sx, sy}, Qt::TopEdge);
    const QPoint shell = Schematic::coaxShell({sx, sy}, Qt::LeftEdge);
    const QPoint shellDown = Schematic::coaxShell({sx, sy}, Qt::BottomEdge);
    drawing->pen(Colours::black).coaxSocket({sx, sy});
    drawing->polyline({{wx, a1}, {sx, a1}, pin});
    drawing->line(wx, sy, shell.x(), shell.y()).line(shellDown.x(), shellDown.y(), sx, sy + 720);
    drawing->ground({sx, sy + 720});
    drawing->dot({wx, a1}).dot({wx, sy});
    tag(QStringLiteral("Label7"), QStringLiteral("SBILANCIATA  Z"), {sx - 600, a1 - 480, 1800, 255},
        Looks::hint);
    tag(QStringLiteral("Label8"), QStringLiteral("14 - 16 SPIRE IN BIFILARE"), {720, 4560, 4200, 300},
        {.points = 9.75, .bold = true, .align = Qt::AlignHCenter});

    // Construction at the right: the PVC tube with the close bifilar winding.
    constexpr int tx = 7680, top = 1200, bottom = 5400;
    drawing->pen(Colours::black).fill(pvc).rect(tx - 480, top - 240, 960, bottom - top + 480).fill(QColor());
    {
        // The turns seen on the tube: a picture of the winding, not leads.
        Schematic::Sketch turns(*drawing);
        drawing->pen(Colours::copper, 1);
        for (int y = top; y <= bottom; y += 90)
            drawing->line(tx - 480, y, tx + 480, y + 45);
    }
    tag(QStringLiteral("Label9"), QStringLiteral("40 mm PVC"), {tx - 720, bottom + 360, 1440, 255},
        {.bold = true, .align = Qt::AlignHCenter});
    drawing->pen(Colours::black)
        .line(tx - 480, top, tx - 960, top - 480)
        .line(tx + 480, top, tx + 960, top - 480);
    drawing->line(tx - 480, bottom, tx - 960, bottom + 480).line(tx + 480, bottom, tx + 960, bottom + 480);
    // The two wires wound side by side: A down the left of the picture, B down the right.
    drawing->part(Circuit::Kind::Winding, QStringLiteral("wire A"),
                  {{QStringLiteral("A1"), {tx - 480, top}}, {QStringLiteral("A2"), {tx - 480, bottom}}});
    drawing->part(Circuit::Kind::Winding, QStringLiteral("wire B"),
                  {{QStringLiteral("B1"), {tx + 480, top}}, {QStringLiteral("B2"), {tx + 480, bottom}}});
    // The wire ends: A1 and B1 at the top, A2 and B2 at the bottom.
    const QPoint endA1(tx - 960, top - 480), endB1(tx + 960, top - 480);
    const QPoint endA2(tx - 960, bottom + 480), endB2(tx + 960, bottom + 480);
    tag(QStringLiteral("Label10"), QStringLiteral("A1"), {endA1.x() - 480, endA1.y() - 300, 420, 255},
        Looks::prompt);
    tag(QStringLiteral("Label11"), QStringLiteral("B1"), {endB1.x() + 60, endB1.y() + 60, 420, 255},
        Looks::prompt);
    tag(QStringLiteral("Label12"), QStringLiteral("A2"), {endA2.x() - 480, endA2.y() - 120, 420, 255},
        Looks::prompt);
    tag(QStringLiteral("Label13"), QStringLiteral("B2"), {endB2.x() + 60, endB2.y() + 60, 420, 255},
        Looks::prompt);
    // Led as the wiring diagram beside it: A1 to the socket's centre and the
    // upper balanced terminal; A2 and B1 joined to the shield; B2 to the
    // lower balanced terminal. B1's lead hops over B2's on its way down.
    constexpr int cx = 5760, cy = (top + bottom) / 2;
    constexpr int overY = top - 840, underY = bottom + 960, returnX = 9360, outX = 10200;
    const int upper = top + 600, lower = bottom - 600;
    drawing->pen(Colours::black).coaxSocket({cx, cy});
    drawing->line(endA1.x(), endA1.y(), endA1.x(), overY);
    drawing->polyline({Schematic::coaxPin({cx, cy}, Qt::TopEdge),
                       {cx, overY},
                       {outX, overY},
                       {outX, upper},
                       {10515, upper}});
    drawing->polyline({endB1,
                       {returnX, endB1.y()},
                       {returnX, underY},
                       {cx, underY},
                       Schematic::coaxShell({cx, cy}, Qt::BottomEdge)});
    drawing->line(endA2.x(), endA2.y(), endA2.x(), underY);
    drawing->hoppingLead(endB2.x(), outX, endB2.y(), {returnX})
        .polyline({{outX, endB2.y()}, {outX, lower}, {10515, lower}});
    drawing->dot({endA1.x(), overY}).dot({endA2.x(), underY});
    // Beside the socket, clear of the leads above and below it.
    tag(QStringLiteral("Label14"), QStringLiteral("SBILANCIATA  Z"), {cx + 90, cy + 240, 1320, 255},
        Looks::hint);
    drawing->terminal({10560, upper}).terminal({10560, lower});
    tag(QStringLiteral("Label15"), QStringLiteral("BILANCIATA  4 Z"), {9480, cy - 128, 1920, 255},
        Looks::hint);

    makeExitButton(this, QStringLiteral("cmdesci"), {9240, 6960, 2040, 495}, QStringLiteral("E S C I"),
                   Looks::button);
}

void registerBalunWindows(FormRegistry &registry) {
    registry.add<frmBalunUnUn>();
    registry.add<frmbalunchoke>();
    registry.add<frmbaluninaria>();
}
