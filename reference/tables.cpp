/*
 * These reference windows only show data. ListPage builds a combo-box list with a default text and
 * a close button at the bottom right, and three windows reuse it. The prefix window lays out
 * padded text labels. The dictionary window builds its own combo. The winding-wire window hosts
 * WireTablePage, which paints windingWireTable row by row, each row passed through printedCells
 * and its helpers grouped and commaFixed. Each window registers under its class name.
 */
#include "reference/tables.h"

#include "common/controls.h"
#include "common/housestyle.h"
#include "reference/calc/tables.h"

#include <QComboBox>
#include <QPainter>
#include <array>

namespace {
// One hint is shared by every combo box here, in ListPage and in frmdizionario.
const QString listTip = QStringLiteral("clicca sulla freccia");
} // namespace

// ---------------------------------------------------------------------------

ListPage::ListPage(const QString &caption, int width, int height, const QString &listName,
                   const QStringList &entries, bool sorted, const QString &initialText) {
    design(caption, width, height);
    // The combo spans the window less 240 on each side, so for a width of 4935 it is 4455 wide.
    list = makeCombo(this, listName, {240, 240, width - 480, 315},
                     withTip({.family = SansSerif, .points = 9.75}, listTip));
    list->addItems(sorted ? sortedIgnoringCase(entries) : entries);
    // No entry is selected, so the edit text set next stays as the shown default. Changing the
    // index after it would replace that text.
    list->setCurrentIndex(-1);
    list->setEditText(initialText);
    // The button sits at the bottom right, 240 from both edges. For 4935 by 1815 it lands at 2760,
    // 1080.
    makeExitButton(this, QStringLiteral("cmdchiudi"), {width - 1935 - 240, height - 495 - 240, 1935, 495},
                   QStringLiteral("CHIUDI"));
}

// Weights and resistivities are listed sorted ignoring case, and each opens on a fixed sample
// line.
frmpeso::frmpeso(State &)
    : ListPage(QStringLiteral("Peso specifico in Kg./dm3"), 4935, 1815, QStringLiteral("cbopeso"),
               specificWeights, true, QStringLiteral("ALLUMINIO = 2.70")) {}

frmresistività::frmresistività(State &)
    : ListPage(QStringLiteral("Resistivit\u00e0 di alcuni metalli in microhm-cm"), 4935, 1815,
               QStringLiteral("cboresistivit\u00e0"), resistivities, true,
               QStringLiteral("ACCIAIO = da 10 a 16")) {}

// The contact potentials keep the order of their table. The opening text is the first entry in
// double quotes. At a height of 2895 the button starts at 2160, below the label's span of 720 to
// 1455.
frmddpcontatto::frmddpcontatto(State &)
    : ListPage(QStringLiteral("d.d.p. di CONTATTO"), 5895, 2895, QStringLiteral("cbocontatto"),
               contactPotentials, false, QLatin1Char('"') + contactPotentials.front() + QLatin1Char('"')) {
    // The explanation stands under the list, above the button.
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("VALORI DELLA d.d.p. DI CONTATTO ED IL RELATIVO SEGNO DI ALCUNI MATERIALI RISPETTO AL "
                       "RAME, PRESO COME MATERIALE DI RIFERIMENTO"),
        {240, 720, 5415, 735}, Looks::prompt);
}

// ---------------------------------------------------------------------------

frmprefissi::frmprefissi(State &) {
    design(QStringLiteral("VALORI E SIMBOLI DEI PREFISSI MOLTIPLICATIVI"), 6255, 4545);
    // Each line is text joined with counted blanks, not columns. The blank counts alone place the
    // symbol and the value of each row under the header.
    struct Row {
        const char *name;
        int blanks1;
        const char *symbol;
        int blanks2;
        const char *value;
    };
    static constexpr Row rows[] = {
        {"NOME", 14, "SIMBOLO", 5, "VALORE MOLTIPLICATIVO"},
        {"tera", 36, "T", 32, "1.000.000.000.000"},
        {"giga", 35, "G", 39, "1.000.000.000"},
        {"mega", 33, "M", 46, "1.000.000"},
        {"chilo", 35, "K", 53, "1.000"},
        {"deci", 35, "d", 32, "0,1"},
        {"centi", 34, "c", 32, "0,01"},
        {"milli", 36, "m", 32, "0,001"},
        {"micro", 34, "u", 32, "0,000 001"},
        {"nano", 34, "n", 32, "0,000 000 001"},
        {"pico", 35, "p", 32, "0,000 000 000 001"},
    };
    // The 11 matches the rows. Row 0, the header, stands at 240; the others step 360 from 720, so
    // nano (i = 9) sits at 3600 and pico (i = 10) at 3960. The labels are named Label1 to Label11.
    for (int i = 0; i < 11; ++i) {
        const Row &r = rows[i];
        const QString text = QLatin1String(r.name) + QString(r.blanks1, QLatin1Char(' ')) +
                             QLatin1String(r.symbol) + QString(r.blanks2, QLatin1Char(' ')) +
                             QLatin1String(r.value);
        makeLabel(this, QStringLiteral("Label%1").arg(i + 1), text,
                  {240, i == 0 ? 240 : 720 + (i - 1) * 360, 5775, 255}, i == 0 ? Looks::prompt : Looks::note);
    }
    // The button stands beside the nano row, whose value ends short of it,
    // and leaves the longest value, the pico row's, whole below it.
    makeExitButton(this, QStringLiteral("cmdchiudi"), {4920, 3480, 1215, 435}, QStringLiteral("C H I U D I"));
}

// ---------------------------------------------------------------------------

namespace {
// A blank goes before each group of three digits counted from the right. 12345 has five digits, so
// at i = 2 the count 5 - 2 = 3 adds the blank and gives 12 345.
QString grouped(int value) {
    // Thousands apart by a blank, as the printed table has them.
    const QString digits = QString::number(value);
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(' ');
        out += digits[i];
    }
    return out;
}

// The number keeps a fixed count of decimals with a decimal comma: 2.7 with 2 decimals gives 2,70.
QString commaFixed(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A row's cells as the table prints them: decimal commas, thousands apart by
// a blank, a dash for a missing turn count; the currents with the section's
// decimals, fewer decimals for larger weights and resistances.
std::array<QString, 10> printedCells(const WireTableRow &r) {
    // A section of 12.5 prints as 12,500, and 0.5 prints as 0,5000. Both currents of the row take
    // the same count of decimals.
    const int sectionDecimals = r.section >= 10 ? 3 : 4;
    const auto turns = [](std::optional<int> n) { return n ? grouped(*n) : QStringLiteral("\u2014"); };
    // The cell order matches headers and widths in paintEvent: cell c is drawn in column c.
    return {commaFixed(r.diameter, 2),
            commaFixed(r.section, sectionDecimals),
            commaFixed(r.current3, sectionDecimals),
            commaFixed(r.current4, sectionDecimals),
            QString::number(r.turnsPerCm),
            grouped(r.turnsBare),
            turns(r.turnsPaperThin),
            turns(r.turnsPaperThick),
            commaFixed(r.weight, r.weight >= 10 ? 2 : 3),
            commaFixed(r.resistance, r.resistance >= 1 ? 2 : 3)};
}

// The winding-wire table drawn over the whole client area, as a printed page.
class WireTablePage : public QWidget {
  public:
    explicit WireTablePage(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("tabellaconduttori"));
        // The page covers the window's whole design area.
        setGeometry(twips(0, 0, 9795, 12690));
        // Mouse events pass through to the form beneath, so the painted page takes no clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Colours::white);
        const auto &rows = windingWireTable();
        // Column widths in pixels, the ten columns of the printed table.
        static constexpr int widths[] = {52, 70, 66, 66, 52, 74, 78, 74, 58, 60};
        const int left = 1, headerTop = 2, headerHeight = 62, rowHeight = 17;
        QFont font(SansSerif, 7);
        p.setFont(font);
        p.setPen(QColor(40, 40, 40));
        const QString headers[] = {QStringLiteral("\u00d8 del filo\n(mm)"),
                                   QStringLiteral("Sezione\ndel filo\n(mm\u00b2)"),
                                   QStringLiteral("3 A/mm\u00b2\n(A)"),
                                   QStringLiteral("4 A/mm\u00b2\n(A)"),
                                   QStringLiteral("spire\ncm"),
                                   QStringLiteral("senza carta\n(spire/cm\u00b2)"),
                                   QStringLiteral("carta di\n0,005 mm\n(spire/cm\u00b2)"),
                                   QStringLiteral("carta di\n0,10 mm\n(spire/cm\u00b2)"),
                                   QStringLiteral("Peso\n(gr/m)"),
                                   QStringLiteral("Res. a 15\u00b0\n(\u03a9/m)")};
        int x = left;
        const int groupHeight = 18;
        // Group headings over the current and the winding columns.
        int currentLeft = left + widths[0] + widths[1];
        // currentLeft is 1 + 52 + 70 = 123, over columns 2 and 3. windingLeft is 123 + 66 + 66 =
        // 255, over columns 4 to 7.
        int windingLeft = currentLeft + widths[2] + widths[3];
        p.drawText(QRect(currentLeft, headerTop, widths[2] + widths[3], groupHeight), Qt::AlignCenter,
                   QStringLiteral("Corrente max. con densit\u00e0:"));
        p.drawText(QRect(windingLeft, headerTop, widths[4] + widths[5] + widths[6] + widths[7], groupHeight),
                   Qt::AlignCenter, QStringLiteral("Ingombro"));
        p.drawLine(currentLeft, headerTop + groupHeight,
                   windingLeft + widths[4] + widths[5] + widths[6] + widths[7], headerTop + groupHeight);
        // Columns 2 to 7 sit under a group heading, so their headers start 18 lower and are 44
        // high instead of 62.
        for (int c = 0; c < 10; ++c) {
            const bool grouped = c >= 2 && c <= 7;
            const QRect cell(x, grouped ? headerTop + groupHeight : headerTop, widths[c],
                             grouped ? headerHeight - groupHeight : headerHeight);
            p.drawText(cell, Qt::AlignCenter, headers[c]);
            x += widths[c];
        }
        const int tableWidth = x - left;
        const int bodyTop = headerTop + headerHeight;
        // The outer frame spans the header and every row. The body starts at 64 and is 17 times
        // the row count tall.
        p.drawRect(left, headerTop, tableWidth, headerHeight + rowHeight * int(rows.size()));
        p.drawLine(left, bodyTop, left + tableWidth, bodyTop);
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto cells = printedCells(rows[r]);
            const int y = bodyTop + int(r) * rowHeight;
            // A rule goes under every fifth row, at r = 4, 9, 14 and so on.
            if (r % 5 == 4) p.drawLine(left, y + rowHeight, left + tableWidth, y + rowHeight);
            int cx = left;
            for (int c = 0; c < 10; ++c) {
                // Each cell is right-aligned with 6 pixels kept free before the column's right
                // line.
                p.drawText(QRect(cx, y, widths[c] - 6, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                           cells[c]);
                cx += widths[c];
            }
        }
        x = left;
        // There are nine inner separators, one after each column but the last, whose edge the
        // outer frame draws. The lines after columns 2 to 6 start below the group headings so the
        // headings run across. The line after column 1, left of the first group, runs the full
        // height.
        for (int c = 0; c < 9; ++c) {
            x += widths[c];
            const bool grouped = c >= 1 && c <= 6;
            p.drawLine(x, grouped && c != 1 ? headerTop + groupHeight : headerTop, x,
                       bodyTop + rowHeight * int(rows.size()));
        }
    }
};
} // namespace

frmconduttori::frmconduttori(State &) {
    // The border can be resized while the page keeps its fixed design size. The page is a Qt child
    // of the form and is deleted with it.
    design(QStringLiteral("CARATTERISTICHE CONDUTTORI ELETTRICI"), 9795, 12690, Border::Sizable);
    new WireTablePage(this);
}

// ---------------------------------------------------------------------------

frmdizionario::frmdizionario(State &) {
    design(QStringLiteral("Abbreviazioni e terminologia ricorrente"), 5355, 1545, Border::Sizable);
    // This combo is built like ListPage's, with its own place and the note look. It takes the same
    // steps: sorted entries, no selection, then a default text.
    auto *cbodizionario = makeCombo(this, QStringLiteral("cbodizionario"), {120, 120, 5115, 315},
                                    withTip(Looks::note, listTip));
    cbodizionario->addItems(sortedIgnoringCase(dictionaryEntries));
    cbodizionario->setCurrentIndex(-1);
    cbodizionario->setEditText(QStringLiteral("A/D  =  convertitore da analogico a digitale"));
    makeExitButton(this, QStringLiteral("cmdesci"), {3840, 840, 1335, 495}, QStringLiteral("ESCI"));
}

// Six windows are registered, each under its class name.
void registerTableWindows(FormRegistry &registry) {
    registry.add<frmpeso>();
    registry.add<frmresistività>();
    registry.add<frmddpcontatto>();
    registry.add<frmprefissi>();
    registry.add<frmconduttori>();
    registry.add<frmdizionario>();
}
