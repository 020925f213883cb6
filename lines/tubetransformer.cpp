#include "lines/tubetransformer.h"

#include "common/calc/faults.h"
#include "common/calc/numbers.h"
#include "common/calc/verdict.h"
#include "common/controls.h"
#include "common/housestyle.h"
#include "common/messages.h"
#include "common/schematic.h"
#include "lines/calc/tubetransformer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

frmtrasformatubi::frmtrasformatubi(State &state) : st(state) {
    design(QStringLiteral("TRASFORMATORE D'IMPEDENZA A TUBI CONCENTRICI") + QString(8, u' ') +
               QStringLiteral("L' IMPEDENZA DELLA LINEA E'  FISSATA IN 50 OHM"),
           11520, 7440, Border::Sizable);

    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("UTILIZZATO IN VHF  E  UHF.  E' UN TRASFORMATORE D'IMPEDENZA FORMATO DA DUE TUBI "
                       "CONCENTRICI LUNGHI ENTRAMBI 1/4 D'ONDA . UN ESTREMO E' COLLEGATO ALL'ANTENNA CHE SI "
                       "VUOLE ADATTARE, L'ALTRO ALLA LINEA"),
        {3360, 120, 7920, 615}, {.bold = true, .fore = Colours::navy});
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("PRIMA SI CALCOLA L'IMPEDENZA RICHIESTA POI PER APPROSSIMAZIONE IL DIAMETRO DEI TUBI"),
        {3360, 840, 7920, 255}, Looks::hint);

    RowLayout rows{.labelLeft = 3360,
                   .labelWidth = 4800,
                   .fieldLeft = 8400,
                   .fieldWidth = 1335,
                   .top = 1260,
                   .pitch = 480,
                   .fieldLook = Looks::blueField};
    const InputRow antenna[] = {{"txtzant", "lblimpantenna", "IMPEDENZA  ANTENNA in OHM"},
                                {"txtfrequenza", "lblfrequenza", "FREQUENZA in MHz"}};
    const auto step1 = makeInputRows(this, antenna, rows).fields;
    txtzant = step1[0];
    txtfrequenza = step1[1];
    auto *cmdcalcola =
        makeButton(this, QStringLiteral("cmdcalcola"), QStringLiteral("CALCOLA IMPEDENZA RICHIESTA"),
                   {3360, 2280, 3600, 495}, Looks::button);
    makeLabel(this, QStringLiteral("lblimprichiesta"), QString(), {3360, 2880, 7920, 300}, Looks::result);

    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("ASSEGNARE PER APPROSSIMAZIONE DEI VALORI AL DIAMETRO DEI DUE TUBI IN MODO CHE "
                             "L'IMPEDENZA OTTENUTA SI AVVICINI IL PIU'  POSSIBILE  ALL'IMPEDENZA  RICHIESTA"),
              {3360, 3360, 7920, 495}, Looks::hint);
    const InputRow tubes[] = {{"txtd1", "Label5", "DIAMETRO INTERNO DEL TUBO ESTERNO in mm (d1)"},
                              {"txtd2", "Label6", "DIAMETRO ESTERNO DEL TUBO INTERNO in mm (d2)"}};
    rows.top = 3960;
    const auto step2 = makeInputRows(this, tubes, rows).fields;
    txtd1 = step2[0];
    txtd2 = step2[1];
    auto *cmdcalcola1 =
        makeButton(this, QStringLiteral("cmdcalcola1"), QStringLiteral("CALCOLA IMPEDENZA OTTENUTA"),
                   {3360, 4980, 3600, 495}, Looks::button);
    makeLabel(this, QStringLiteral("lblimpottenuta"), QString(), {3360, 5580, 7920, 300}, Looks::result);
    makeLabel(this, QStringLiteral("lbllunghezza"), QString(), {3360, 5940, 7920, 300}, Looks::result);
    makeDecimalHint(this, QStringLiteral("Label7"), {3360, 6480, 5280, 255});
    makeExitButton(this, QStringLiteral("cmdesci"), {9240, 6780, 2040, 495}, QStringLiteral("C H I U D I"),
                   Looks::button);
    makeCallSign(this, QStringLiteral("Label8"), {240, 7080, 1095, 255}, Looks::title);

    // The two tubes side-on: the outer one cut open to show the inner one, a
    // length arrow beside them, the coaxial line leaving the lower end.
    auto *drawing = new Schematic(this);
    constexpr int cx = 1320, top = 1080, bottom = 5400;
    // The outer tube's end rings stop short of the inner tube, so the cut
    // cannot be read as a shorted stub; the coaxial line's shield joins the
    // lower ring.
    constexpr int wall = 120, ring = 60, gap = 200;
    for (const int side : {-1, 1}) {
        const int outer = cx + side * 480, inner = cx + side * (480 - wall), edge = cx + side * gap;
        drawing->pen(Colours::black, 1, Qt::NoPen).fill(QColor(200, 200, 200));
        drawing->rect(std::min(outer, inner), top, wall, bottom - top);
        drawing->rect(std::min(inner, edge), top, 480 - wall - gap, ring);
        drawing->rect(std::min(inner, edge), bottom - ring, 480 - wall - gap, ring);
        drawing->pen(Colours::black).fill(QColor());
        // The wall cut open, a picture of the outer tube.
        Schematic::Sketch section(*drawing);
        drawing->polyline({{edge, top},
                           {outer, top},
                           {outer, bottom},
                           {edge, bottom},
                           {edge, bottom - ring},
                           {inner, bottom - ring},
                           {inner, top + ring},
                           {edge, top + ring},
                           {edge, top}});
    }
    drawing->fill(Colours::copper).rect(cx - 120, top - 240, 240, bottom - top + 240).fill(QColor());
    drawing->dimension(cx + 840, top, cx + 840, bottom);
    drawing->dimension(cx - 120, top - 420, cx + 120, top - 420);
    drawing->dimension(cx - 360, bottom + 180, cx + 360, bottom + 180);
    // The two tubes are a coaxial section: the line's inner conductor ends
    // on the inner tube, its shield on the outer tube's lower ring; the line
    // goes on to the coaxial cable.
    drawing->part(Circuit::Kind::CoaxSection, QStringLiteral("concentric tubes"),
                  {{QStringLiteral("inner"), {cx, bottom}},
                   {QStringLiteral("shield"), {cx - 240, bottom}},
                   {QStringLiteral("shield"), {cx + 240, bottom}}});
    drawing->pen(Colours::black, 3).line(cx, bottom, cx, 6600);
    drawing->pen(Colours::black)
        .line(cx - 240, bottom, cx - 240, 6600)
        .line(cx + 240, bottom, cx + 240, 6600);
    for (const int x : {cx - 240, cx, cx + 240})
        drawing->openEnd({x, 6600}, QStringLiteral("the line goes on to the coaxial cable"));
    // The diameters as typed, room up to the text column for a few metres to the micron.
    makeLabel(this, QStringLiteral("lbld2"), QStringLiteral("d2"),
              {cx + 240, top - 600, 3300 - cx - 240, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbld1"), QStringLiteral("d1"),
              {cx + 480, bottom + 60, 3300 - cx - 480, 255}, Looks::drawn);
    makeLabel(this, QStringLiteral("lbllung"), QStringLiteral("lunghezza"),
              {cx + 960, (top + bottom) / 2 - 128, 1140, 255}, Looks::drawn);
    // A blank that does not break keeps the impedance with its unit.
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("AL COASSIALE 50\u00a0OHM"),
              {cx + 360, 6300, 1800, 495}, Looks::prompt);

    // Nothing clears: each step's lines stay until its button is pressed again.
    static constexpr ResultRow resultRows[] = {
        {"lblimprichiesta", " L'IMPEDENZA RICHIESTA DAL TRASFORMATORE E' %1 OHM", {figure::size(1)}},
        {"lblimpottenuta", "L'IMPEDENZA OTTENUTA E' %1 OHM", {figure::size(1)}},
        // The length rounded to one decimal, a trailing zero dropped.
        {"lbllunghezza", "IL TRASFORMATORE E' LUNGO cm. %1", {figure::size(1).plain().part()}},
        {"lbllung", "%1 cm", {figure::size(1).plain().part()}},
        {"lbld1", "%1 mm", {figure::typed()}},
        {"lbld2", "%1 mm", {figure::typed()}},
    };
    declareResults(resultRows);

    onClick(this, cmdcalcola, [this] { cmdcalcola_Click(); });
    onClick(this, cmdcalcola1, [this] { cmdcalcola1_Click(); });
}

void frmtrasformatubi::cmdcalcola_Click() {
    st.za = parseLeadingNumber(txtzant->text());
    st.f = parseLeadingNumber(txtfrequenza->text());
    if (checkPositive({st.f, st.za}) != Verdict::Computed) return refuse(txtzant, Messages::missingData);
    results().write("lblimprichiesta", tubeRequiredOhms(st.za));
}

void frmtrasformatubi::cmdcalcola1_Click() {
    const double d1 = parseLeadingNumber(txtd1->text());
    const double d2 = parseLeadingNumber(txtd2->text());
    // Checked against what the last step 1 read, not against the fields.
    if (checkPositive({d2, d1, st.f, st.za}) != Verdict::Computed)
        return refuse(txtzant, Messages::missingData);
    if (d1 <= d2) return refuse(txtd1, QStringLiteral("DIAMETRI NON CORRETTI"));
    const double length = tubeLengthCm(st.f);
    ResultLines &r = results();
    r.write("lblimpottenuta", tubeObtainedOhms(d1, d2));
    r.write("lbllunghezza", length);
    r.write("lbld1", d1);
    r.write("lbld2", d2);
    r.write("lbllung", length);
}

void registerTubeTransformerWindows(FormRegistry &registry) {
    registry.add<frmtrasformatubi>();
}
