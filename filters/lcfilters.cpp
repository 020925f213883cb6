/*
 * Builds the constant-k filter windows and the band-pass page. A CellPicture is a clickable button
 * whose child Schematic draws a Pi or T cell. ConstantKCellWindow, low-pass or high-pass, shows
 * both pictures and keeps its inputs hidden until one is chosen. Choosing a picture records the
 * section and lays out the fields; CALCOLA then computes the inductance and capacitance and writes
 * them. When a cell window was opened from the band-pass page, each result is also stored in that
 * page's state, and once both sides share an impedance the note checks whether the cascade still
 * meets both cut-off frequencies. The band-pass page opens one side at a time and forgets that
 * side's earlier result.
 */
#include "filters/lcfilters.h"

#include "common/calc/numbers.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "filters/calc/lcfilters.h"

#include <QPainter>

// ---------------------------------------------------------------------------

namespace {
// The low-pass prompts are wider than the high-pass ones and start a little
// further left, where the low-pass picture leaves room, to stay on one line.
int promptLeft(bool lowPass) {
    // The prompt widths are derived as 6760 minus this value: 2800 twips for low-pass and 2580 for
    // high-pass.
    return lowPass ? 3960 : 4180;
}

// A cell drawn in the picture's own twips: input at the left, output at the
// right, the return line at the bottom.
void drawLcCell(Schematic &d, int width, int height, bool lowPass, CellSection section) {
    // The picture keeps 600-twip margins at the top and bottom and 240 at the sides. A low-pass Pi
    // picture 3660 × 2445 gets bottom 1845, right 3420 and middle 1222.
    const int top = 600, bottom = height - 600, left = 240, right = width - 240;
    const int middle = (top + bottom) / 2;
    // The series element is a coil in a low-pass cell and a capacitor in a high-pass one. Its
    // letter is placed 480 twips above the top line.
    auto series = [&](int x1, int x2) {
        if (lowPass)
            d.coil({x1, top}, {x2, top}, 4);
        else
            d.capacitor({x1, top}, {x2, top});
        d.text((x1 + x2) / 2 - 60, top - 480, lowPass ? QStringLiteral("L") : QStringLiteral("C"), 10, true);
    };
    // The shunt element is the other kind of part, running from the top line down to the return
    // line, with a joint dot at each end.
    auto shunt = [&](int x) {
        d.dot({x, top});
        if (lowPass)
            d.capacitor({x, top}, {x, bottom});
        else
            d.coil({x, top}, {x, bottom}, 4);
        d.dot({x, bottom});
        d.text(x + 240, middle - 120, lowPass ? QStringLiteral("C") : QStringLiteral("L"), 10, true);
    };
    d.pen(Colours::black, 2);
    d.terminal({left, top}).terminal({right, top}).terminal({left, bottom}).terminal({right, bottom});
    // The return line runs between the lower terminals, leaving 45 twips at each end for the
    // terminal circles.
    d.line(left + 45, bottom, right - 45, bottom);
    // The ground's lead meets the return line: a joint of three.
    d.ground({width / 2, bottom + 180});
    d.line(width / 2, bottom, width / 2, bottom + 180).dot({width / 2, bottom});
    if (section == CellSection::Pi) {
        // Pi: one series element flanked by two shunts. For a width of 3660, width / 4 is 915, so
        // x1 is 1035 and x2 is 2625.
        const int x1 = width / 4 + 120, x2 = width - width / 4 - 120;
        d.line(left + 45, top, x1, top).line(x2, top, right - 45, top);
        series(x1, x2);
        shunt(x1);
        shunt(x2);
    } else {
        // T: two series halves meet at the centre, where the single shunt hangs. For a width of
        // 2685, x1 is 480, xm is 1342 and x2 is 2205.
        const int x1 = left + 240, xm = width / 2, x2 = right - 240;
        d.line(left + 45, top, x1, top).line(x2, top, right - 45, top);
        series(x1, xm);
        series(xm, x2);
        shunt(xm);
    }
}
} // namespace

CellPicture::CellPicture(QWidget *parent, const QString &name, TwipRect r, bool lowPass, CellSection section)
    : QAbstractButton(parent) {
    setObjectName(name);
    // twips converts the rectangle to pixels, while the drawing below keeps the picture's own twip
    // width and height.
    setGeometry(twips(r.left, r.top, r.width, r.height));
    setToolTip(QStringLiteral("clicca su di me"));
    setCursor(Qt::PointingHandCursor);
    auto *drawing = new Schematic(this, name + QStringLiteral("Schematic"));
    // The sizes passed are the picture's own, so the cell is drawn relative to the picture rather
    // than the window.
    drawLcCell(*drawing, r.width, r.height, lowPass, section);
}

void CellPicture::paintEvent(QPaintEvent *) {
    // The drawing is a child; the picture itself only shows where the focus is.
    if (hasFocus()) {
        QPainter p(this);
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        // The rectangle is shrunk by one pixel so its right and bottom edges stay inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------------------

ConstantKCellWindow::ConstantKCellWindow(bool lowPass) : m_lowPass(lowPass) {
    const bool lp = lowPass;
    design(lp ? QStringLiteral("FILTRI PASSA BASSO") : QStringLiteral("FILTRI PASSA ALTO"), lp ? 8550 : 8655,
           lp ? 6135 : 6960);
    setBackColour(this, Colours::white);

    // Both pictures are made up front. Image2 starts beside Image1 and moves to Image1's place
    // when it is chosen.
    Image1 = new CellPicture(this, QStringLiteral("Image1"),
                             lp ? TwipRect{240, 840, 3660, 2445} : TwipRect{240, 840, 3900, 2430}, lp,
                             CellSection::Pi);
    Image2 = new CellPicture(this, QStringLiteral("Image2"),
                             lp ? TwipRect{4800, 960, 2685, 2280} : TwipRect{5520, 840, 2265, 2295}, lp,
                             CellSection::T);
    lblpigreco =
        makeLabel(this, QStringLiteral("lblpigreco"),
                  lp ? QStringLiteral("filtro a PI- GRECO") : QStringLiteral("FILTRO a P-GRECO"),
                  {1200, 360, 2295, 255}, withTip(Looks::result, QStringLiteral("clicca sul circuito")));
    lblT = makeLabel(this, QStringLiteral("lblT"),
                     lp ? QStringLiteral("filtro a T") : QStringLiteral("FILTRO a T"),
                     lp ? TwipRect{5640, 480, 1455, 255} : TwipRect{6120, 360, 1455, 255},
                     withTip(Looks::result, QStringLiteral("clicca sul circuito")));
    // The instruction shares the note's spot at 240, 3720; layOutInputs hides it once a picture is
    // chosen.
    lblistruzione = makeLabel(this, QStringLiteral("lblistruzione"),
                              QStringLiteral("PER I CALCOLI CLICCA SUL TIPO DI FILTRO PRESCELTO"),
                              {240, 3720, lp ? 8055 : 8175, 375},
                              {.family = SansSerif,
                               .points = 9.75,
                               .bold = true,
                               .fore = Colours::red,
                               .align = Qt::AlignHCenter | Qt::AlignTop});

    lblfrequenza = makeLabel(this, QStringLiteral("lblfrequenza"),
                             lp ? QStringLiteral("FREQUENZA DI TAGLIO IN MHz :")
                                : QStringLiteral("FREQUENZA DI TAGLIO IN MHz"),
                             {promptLeft(lp), 1020, 6760 - promptLeft(lp), 255}, Looks::prompt);
    lblimpedenza = makeLabel(this, QStringLiteral("lblimpedenza"),
                             lp ? QStringLiteral("IMPEDENZA (di solito = 50 ohm)")
                                : QStringLiteral("IMPEDENZA (di solito = 50 Ohm)"),
                             {promptLeft(lp), 1700, 6760 - promptLeft(lp), 255}, Looks::prompt);
    txtfrequenza = makeField(this, QStringLiteral("txtfrequenza"), {6800, 850, 1215, 375}, Looks::plainField);
    // The impedance field starts at 50, matching the prompt's "usually 50 ohm".
    txtimpedenza = makeField(this, QStringLiteral("txtimpedenza"), {6800, 1550, 1215, 375}, Looks::plainField,
                             QStringLiteral("50"));

    lblinduttanza =
        makeLabel(this, QStringLiteral("lblinduttanza"), QString(), {3700, 2300, 4695, 255}, Looks::result);
    // The object name is spelled with an accent, and it must stay that way because the result rows
    // and the write calls use the same name.
    lblcapacita =
        makeLabel(this, QStringLiteral("lblcapacità"), QString(), {3700, 2900, 4695, 255}, Looks::result);
    makeLabel(this, QStringLiteral("lblnota"), {}, {240, 3720, lp ? 8055 : 8175, 615}, Looks::note);
    // Where this cell and the other side of a band-pass, in cascade, miss an
    // edge typed, the note says so instead.
    static constexpr ResultRow bandTooNarrow = {"lblnota",
                                                "BANDA TROPPO STRETTA     LE CELLE PASSA ALTO E PASSA BASSO "
                                                "IN CASCATA NON RISPETTANO LE FREQUENZE DI "
                                                "TAGLIO",
                                                {},
                                                "bandatroppostretta",
                                                Cleared::Hidden,
                                                "told only in a cell opened from the band-pass page, "
                                                "with the other side of the band designed"};
    // The values and the note show once computed; the capacitance is held in
    // single precision.
    static constexpr ResultRow lowPassRows[] = {
        {"lblinduttanza",
         "INDUTTANZA in microHENRY di L : %1",
         {figure::size("#,##0.##").part().noQ(NoQ::Broadband)},
         nullptr,
         Cleared::Hidden},
        {"lblcapacità",
         "CAPACITA' in picoFARAD di C : %1",
         {figure::size(1).single().part().noQ(NoQ::Broadband)},
         nullptr,
         Cleared::Hidden},
        {"lblnota",
         "L'attenuazione teorica è di 18 dB x ottava. Qualora l'attenuazione di una singola cella non fosse "
         "sufficiente, occorrerà collegare in serie due o più celle.",
         {},
         nullptr,
         Cleared::Hidden},
        bandTooNarrow,
    };
    static constexpr ResultRow highPassRows[] = {
        {"lblinduttanza",
         "INDUTTANZA in microHENRY di L : %1",
         {figure::sizeDefault().part().noQ(NoQ::Broadband)},
         nullptr,
         Cleared::Hidden},
        {"lblcapacità",
         "CAPACITA' in picoFARAD di C : %1",
         {figure::size(1).single().part().noQ(NoQ::Broadband)},
         nullptr,
         Cleared::Hidden},
        {"lblnota",
         "L'attenuazione teorica è di 18 db x ottava. Qualora l'attenuazione di una singola cella non fosse "
         "sufficiente, occorrerà collegare in serie due o più celle.",
         {},
         nullptr,
         Cleared::Hidden},
        bandTooNarrow,
    };
    // The two row sets differ only in the inductance figure and the spelling of "dB" in the note.
    declareResults(lp ? std::span<const ResultRow>(lowPassRows) : std::span<const ResultRow>(highPassRows));

    // The high-pass window is taller, so its buttons and call sign sit lower.
    const int buttonsTop = lp ? 4800 : 5520;
    cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                            {240, buttonsTop, 1935, 495});
    cmdbobine = makeButton(this, QStringLiteral("cmdbobine"), QStringLiteral("DATI COSTRUZIONE BOBINE"),
                           {2400, buttonsTop, 3255, 495});
    // The low-pass window closes with a caption, the high-pass one with the door.
    if (lp)
        makeExitButton(this, QStringLiteral("cmdesci"), {6360, buttonsTop, 1935, 495},
                       QStringLiteral("E S C I"));
    else
        makeExitButton(this, QStringLiteral("cmdesci"), {7440, buttonsTop, 975, 615});
    makeCallSign(this, QStringLiteral("Label4"),
                 lp ? TwipRect{7320, 5640, 975, 255} : TwipRect{7440, 6480, 975, 255}, Looks::prompt);

    onClick(this, Image1, [this] { Image1_Click(); });
    onClick(this, Image2, [this] { Image2_Click(); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdbobine, [this] { cmdbobine_Click(); });
}

// The inputs and buttons stay hidden until a picture is clicked, since no section has been chosen
// before that.
void ConstantKCellWindow::Form_Load() {
    lblistruzione->show();
    for (QWidget *w : std::initializer_list<QWidget *>{lblfrequenza, lblimpedenza, txtfrequenza, txtimpedenza,
                                                       cmdcalcola, cmdbobine})
        w->hide();
    // The values and the note wait for the first computation.
    results().clear();
}

// The Pi picture is already in its designed place, so it only needs to be shown, unlike
// Image2_Click.
void ConstantKCellWindow::Image1_Click() {
    m_section = CellSection::Pi;
    Image1->show();
    Image2->hide();
    lblpigreco->show();
    lblT->hide();
    layOutInputs(Image1);
}

void ConstantKCellWindow::Image2_Click() {
    m_section = CellSection::T;
    Image1->hide();
    Image2->show();
    // The T picture moves to the place where the Pi picture was.
    Image2->move(twips(240, 840, 0, 0).topLeft());
    lblpigreco->hide();
    lblT->show();
    lblT->move(m_lowPass ? twips(1200, 720, 0, 0).topLeft() : twips(940, 640, 0, 0).topLeft());
    layOutInputs(Image2);
}

// The fields go back to their designed positions, the same ones the constructor gave them, and
// then they are shown.
void ConstantKCellWindow::layOutInputs(QWidget *chosen) {
    lblistruzione->hide();
    lblfrequenza->move(twips(promptLeft(m_lowPass), 1020, 0, 0).topLeft());
    lblimpedenza->move(twips(promptLeft(m_lowPass), 1700, 0, 0).topLeft());
    txtfrequenza->move(twips(6800, 850, 0, 0).topLeft());
    txtimpedenza->move(twips(6800, 1550, 0, 0).topLeft());
    for (QWidget *w : std::initializer_list<QWidget *>{lblfrequenza, lblimpedenza, txtfrequenza, txtimpedenza,
                                                       cmdcalcola, cmdbobine})
        w->show();
    // This drops the "click me" tip once the picture has been chosen.
    chosen->setToolTip(QString());
    txtfrequenza->setFocus();
}

void ConstantKCellWindow::cmdcalcola_Click() {
    const double f = parseLeadingNumber(txtfrequenza->text());
    const double z = parseLeadingNumber(txtimpedenza->text());
    const ConstantKCell r = constantKCell(m_lowPass, m_section, f, z);
    if (r.verdict == Verdict::MissingData) return refuse(txtfrequenza, Messages::missingData);
    if (r.verdict != Verdict::Computed) return;
    // The value labels are moved back to their designed places before they are written.
    lblinduttanza->move(twips(3700, 2300, 0, 0).topLeft());
    lblcapacita->move(twips(3700, 2900, 0, 0).topLeft());
    ResultLines &out = results();
    // The record keeps the section, the frequency and what write returns for each value, so the
    // band check can use them.
    const CellShown shown{m_section, f, out.write("lblinduttanza", r.microhenries),
                          out.write("lblcapacità", r.picofarads)};
    // Written without values, this shows one note or the other, depending on whether the band is
    // missed.
    out.write(bandMissed(shown, z) ? "bandatroppostretta" : "lblnota");
}

// Opened from the band-pass note page, the cell is one side of a band: with
// the other side designed too, for the same impedance and below this one's
// cut-off (or above it), the two in cascade are checked at both edges.
bool ConstantKCellWindow::bandMissed(const CellShown &shown, double ohms) {
    // This is the band-pass page's state, shared with the windows that page opened.
    auto &band = FormRegistry::instance().state<frmpassabanda>(QStringLiteral("frmpassabanda"));
    // Only the window recorded as this side of the band takes part in the check; any other cell
    // window of the same kind skips it.
    if ((m_lowPass ? band.lowPassWindow : band.highPassWindow) != this) return false;
    (m_lowPass ? band.lowPass : band.highPass) = shown;
    (m_lowPass ? band.lowPassOhms : band.highPassOhms) = ohms;
    // The check waits until both sides have been computed with equal impedances. A mismatch leaves
    // the plain note.
    if (!band.lowPass || !band.highPass || band.lowPassOhms != band.highPassOhms) return false;
    // The band must have its high-pass edge below its low-pass edge. For example, 7.0 against 7.2
    // MHz goes on to the check, while 7.5 against 7.0 does not.
    if (band.highPass->megahertz >= band.lowPass->megahertz) return false;
    return cellsMissTheBand(*band.highPass, *band.lowPass, ohms);
}

void ConstantKCellWindow::cmdbobine_Click() {
    // Unlike the impedance windows, this cell window places the coil designer before showing it,
    // always with the offset 180, 180.
    openCompanion(QStringLiteral("frmbobine"), {180, 180}, {4100, 2800}, Placing::BeforeShowing);
}

// ---------------------------------------------------------------------------

void frmpassabanda::build() {
    design(QStringLiteral("FILTRI PASSA BANDA"), 6660, 2625);
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Il filtro passa banda è costituito da un filtro passa alto collegato ad un filtro "
                       "passa basso e, pertanto, si rimanda ai rispettivi procedimenti di calcolo. NOTA: la "
                       "frequenza di taglio del filtro passa alto corrisponderà alla  più bassa frequenza "
                       "che si intende non attenuare, mentre la frequenza di taglio del filtro passa basso "
                       "corrisponderà alla più alta frequenza che si intende non attenuare."),
        {240, 120, 6180, 1575}, {.family = SansSerif, .points = 9.75});
    auto *Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("vai ai filtri passa basso"),
                                {240, 1920, 2295, 495});
    auto *Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("vai ai filtri passa alto"),
                                {2640, 1920, 2295, 495});
    makeExitButton(this, QStringLiteral("Command3"), {5040, 1920, 1380, 495}, QStringLiteral("CHIUDI"));
    onClick(this, Command1, [this] { Command1_Click(); });
    onClick(this, Command2, [this] { Command2_Click(); });
}

// A cell window opened from here designs one side of a new band.
void frmpassabanda::Command1_Click() {
    // The reference is taken before close(), and the state is then used to record the new window.
    State &band = m_state;
    close();
    Forms::open(QStringLiteral("frmpassabasso"), Mode::Modeless);
    // The recorded instance is what bandMissed compares against this.
    band.lowPassWindow = FormRegistry::instance().openInstance(QStringLiteral("frmpassabasso"));
    // Clearing this side makes an earlier low-pass result wait for a new calculation; the
    // high-pass side is kept.
    band.lowPass.reset();
}

void frmpassabanda::Command2_Click() {
    State &band = m_state;
    close();
    Forms::open(QStringLiteral("frmpassaalto"), Mode::Modeless);
    band.highPassWindow = FormRegistry::instance().openInstance(QStringLiteral("frmpassaalto"));
    // Clearing this side makes an earlier high-pass result wait for a new calculation; the
    // low-pass side is kept.
    band.highPass.reset();
}

// All three windows are registered, so the band page's window names resolve here.
void registerLcFilterWindows(FormRegistry &registry) {
    registry.add<frmpassabasso>();
    registry.add<frmpassaalto>();
    registry.add<frmpassabanda>();
}
