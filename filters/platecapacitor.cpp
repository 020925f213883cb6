/*
 * Builds the window that gives the capacitance of a home-made parallel-plate capacitor from plate
 * area in square centimetres, plate spacing in millimetres and a dielectric picked from ten
 * options. Choosing an option stores that material's permittivity in the State shared with later
 * openings and clears the result. The compute button reads the two fields and that stored value,
 * and writes one result line. A small frame lists dry-air breakdown voltages against spacing, and
 * the window icon is a spanner drawn in code.
 */
#include "filters/platecapacitor.h"

#include "common/calc/numbers.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "filters/calc/platecapacitor.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace {
// A grey spanner, the icon of the window.
QIcon drawSpanner() {
    QIcon icon;
    // The icon gets a 16 and a 32 pixel image. The scale maps a 32-unit drawing onto either size,
    // so the shapes below are laid out only once.
    for (int size : {16, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        {
            // The painter lives in its own scope so that it finishes painting before the pixmap is
            // added to the icon.
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(size / 32.0, size / 32.0);
            // The origin moves to the centre before the turn, so the spanner rotates about the
            // middle of the image and lies diagonally.
            p.translate(16, 16);
            p.rotate(-45);
            QPainterPath spanner;
            spanner.addRoundedRect(QRectF(-3, -6, 6, 20), 2, 2); // handle
            spanner.addEllipse(QPointF(0, -9), 7, 7);            // head
            QPainterPath jaw;
            jaw.addRect(QRectF(-2.5, -17, 5, 8)); // the opening between the jaws
            p.setPen(QPen(QColor(64, 64, 64), 1));
            p.setBrush(QColor(150, 150, 150));
            // Handle and head are first merged into one outline. The jaw rectangle then cuts from
            // above the head's top at −16 down to its centre at −9, which opens the head.
            p.drawPath(spanner.simplified().subtracted(jaw));
        }
        icon.addPixmap(pm);
    }
    return icon;
}
} // namespace

frmcostruzionecondensatori::frmcostruzionecondensatori(State &state) : st(state) {
    design(QStringLiteral("COSTRUZIONE CONDENSATORI"), 8640, 6465);
    setWindowIcon(drawSpanner());

    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("E' ormai raro che ci si debba cimentare nella costruzione di condensatori, sia fissi "
                       "che variabili.  Tuttavia in caso di necessità conoscendo la superficie e la distanza "
                       "delle armature si può calcolare la capacità ."),
        {240, 120, 8160, 735}, {.family = SansSerif, .points = 9.75, .fore = Colours::navy});

    auto *frame1 =
        makeFrame(this, QStringLiteral("frame1"), QStringLiteral("DIELETTRICO"), {240, 960, 3615, 2175},
                  withTip(Looks::prompt, QStringLiteral("valore della costante dielettrica")));
    const QString materials[10] = {QStringLiteral("ARIA"),       QStringLiteral("MICA"),
                                   QStringLiteral("CELLULOIDE"), QStringLiteral("CERAMICA"),
                                   QStringLiteral("VETRONITE"),  QStringLiteral("BACHELITE"),
                                   QStringLiteral("FORMICA"),    QStringLiteral("VETRO"),
                                   QStringLiteral("PIREX"),      QStringLiteral("PLEXIGLAS")};
    // The options form two columns of five: indices 0–4 at x 240 and 5–9 at x 1920, each 360 lower
    // than the last. Index 7, for example, lands at x 1920, y 1020. The index is also the position
    // in dielectricConstants that the click handler reads.
    for (int i = 0; i < 10; ++i)
        Option1.add(frame1, i, materials[i], {i < 5 ? 240 : 1920, 300 + (i % 5) * 360, 1575, 315},
                    Looks::prompt);

    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("SUPERFICIE DELL'ARMATURA, OSSIA SEZIONE DEL DIELETTRICO   in cmq"),
              {4080, 1080, 4335, 495}, Looks::prompt);
    txtsuperficie = makeField(this, QStringLiteral("txtsuperficie"), {4080, 1620, 1695, 375},
                              withTip(Looks::field, QStringLiteral("in centimetri quadri")));
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("DISTANZA DELLE ARMATURE, OSSIA SPESSORE DEL DIELETTRICO   in mm"),
              {4080, 2160, 4335, 495}, Looks::prompt);
    txtdistanza = makeField(this, QStringLiteral("txtdistanza"), {4080, 2700, 1695, 375},
                            withTip(Looks::field, QStringLiteral("in millimetri")));

    auto *cmdcalcola = makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA"),
                                  {240, 3360, 1815, 495}, Looks::prompt);
    makeExitButton(this, QStringLiteral("cmdesci"), {2280, 3360, 1575, 495}, QStringLiteral("E S C I"),
                   Looks::prompt);
    makeLabel(this, QStringLiteral("lblcapacità"), QString(), {240, 4080, 8160, 375}, Looks::result);

    auto *Frame2 = makeFrame(this, QStringLiteral("Frame2"),
                             QStringLiteral("Tensione di scarica teorica in aria (secca)"),
                             {240, 4560, 5175, 1815}, Looks::prompt);
    makeLabel(Frame2, QStringLiteral("Label4"), QStringLiteral("Tensione di scarica"), {240, 300, 2175, 255},
              Looks::prompt);
    makeLabel(Frame2, QStringLiteral("Label5"), QStringLiteral("Spaziatura in mm"), {2760, 300, 2175, 255},
              Looks::prompt);
    // Narrow labels: each text wraps into one column of five rows.
    makeLabel(Frame2, QStringLiteral("Label6"), QStringLiteral("1800 V  3000 V  3500 V  4000 V  5000 V"),
              {600, 570, 795, 1185}, Looks::note);
    // Label6 and Label7 are read row by row: the nth voltage goes with the nth spacing, so 1800 V
    // goes with 1,3 mm.
    makeLabel(Frame2, QStringLiteral("Label7"), QStringLiteral("1,3    1,8      2     2,5    3,5  "),
              {3240, 570, 405, 1185}, Looks::note);

    makeCallSign(this, QStringLiteral("Label8"), {7200, 6060, 1200, 255}, Looks::rightResult);

    // Held in single precision: up to seven digits, no grouping.
    static constexpr ResultRow resultRows[] = {
        {"lblcapacità",
         "LA CAPACITA' DEL CONDENSATORE E' CIRCA : %1  pF",
         {figure::size(1).single().part().noQ(NoQ::Lone)}},
    };
    declareResults(resultRows);

    Option1.onClick(this, [this](int index) { Option1_Click(index); });
    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
}

void frmcostruzionecondensatori::Option1_Click(int index) {
    results().clear();
    // The permittivity lives in the shared State rather than the window, so it outlives a close
    // and reopen. The old result is cleared because it was computed with the previous material.
    st.er = dielectricConstants[index];
}

void frmcostruzionecondensatori::cmdcalcola_Click() {
    const PlateCapacitor c = plateCapacitor(parseLeadingNumber(txtsuperficie->text()),
                                            parseLeadingNumber(txtdistanza->text()), st.er);
    // Any verdict other than Computed gets the missing-data message at the area field.
    if (c.verdict != Verdict::Computed) {
        refuse(txtsuperficie, Messages::missingData);
        return;
    }
    results().write("lblcapacità", c.picofarads);
}

void registerPlateCapacitorWindows(FormRegistry &registry) {
    registry.add<frmcostruzionecondensatori>();
}
