/*
 * Checks the toroid core catalogue as plain data, with no window involved: the counts of cores,
 * sizes and mixes, chosen cores with their AL values, the position range and dimension text of
 * each size, the colour line each position yields and the table heading. The cores form one list
 * indexed from 0. toroidSizeText and toroidColourLine look a position up in that list and return
 * an empty string at -1 and at 170. The last test walks the whole list, so a new core must keep
 * the text format, the mix order within its size and the unbroken size ranges.
 */
#include "coils/calc/toroidcatalogue.h"
#include "testprogram.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

// A colour row written the way it is laid out: blanks, first colour, blanks, second
// colour, blanks, frequency range.
QString colourRow(int blanks1, const char *colour1, int blanks2, const char *colour2, int blanks3,
                  const char *range) {
    // The counts are spaces: colourRow(14, "MARRONE", 10, "GRIGIO", 13, "100 / 300") gives 14
    // blanks, MARRONE, 10 blanks, GRIGIO, 13 blanks and the range. The caller puts the
    // two-character mix in front.
    return QString(blanks1, u' ') + QLatin1String(colour1) + QString(blanks2, u' ') + QLatin1String(colour2) +
           QString(blanks3, u' ') + QLatin1String(range);
}

// Reads the mix from the last two characters of a core text. "T-12/ 0" gives " 0", which is
// trimmed to "0" and read as 0, and "T-400A/26" gives 26. A text that does not end in digits gives
// 0 from toInt.
int mixOf(const QString &coreText) {
    return coreText.right(2).trimmed().toInt();
}

} // namespace

// Each data-driven slot is paired with its _data function by name, so renaming one of a pair
// breaks the link.
class TestToroidCatalogue : public QObject {
    Q_OBJECT

  private slots:
    void tableSizes();
    void cores_data();
    void cores();
    void sizeBoundaries_data();
    void sizeBoundaries();
    void positionsOutsideTheList();
    void colourLines_data();
    void colourLines();
    void colourHeader();
    void everyCoreIsWellFormed();
};

void TestToroidCatalogue::tableSizes() {
    // An entry added or removed changes these counts, and must also move the size ranges and the
    // 170 used in positionsOutsideTheList.
    QCOMPARE(toroidCores().size(), 170u);
    QCOMPARE(toroidSizes().size(), 24u);
    QCOMPARE(toroidMixes().size(), 11u);
}

void TestToroidCatalogue::cores_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("al");

    // Positions are indices into toroidCores(). The row names record how a fractional AL was
    // stored as a whole number: the four halves shown, 3.5, 4.5, 7.5 and 8.5, all go to their even
    // neighbour.
    QTest::newRow("first") << 0 << "T-12/ 0" << 3;
    QTest::newRow("7.5 rounds to 8") << 7 << "T-12/12" << 8;
    QTest::newRow("last T-12") << 9 << "T-12/17" << 8;
    QTest::newRow("T-16 has mix 26") << 19 << "T-16/26" << 145;
    QTest::newRow("3.5 rounds to 4") << 20 << "T-20/ 0" << 4;
    QTest::newRow("4.5 rounds to 4") << 31 << "T-25/ 0" << 4;
    QTest::newRow("T-37/ 6") << 57 << "T-37/ 6" << 30;
    QTest::newRow("18.5 rounds to 18") << 71 << "T-44/12" << 18;
    QTest::newRow("T-44/15") << 72 << "T-44/15" << 160;
    QTest::newRow("T-50/ 2") << 77 << "T-50/ 2" << 49;
    QTest::newRow("T-50/15 in line with neighbours") << 83 << "T-50/15" << 135;
    QTest::newRow("T-68/ 2") << 88 << "T-68/ 2" << 57;
    QTest::newRow("T-68/15") << 94 << "T-68/15" << 180;
    QTest::newRow("8.5 rounds to 8") << 97 << "T-80/ 0" << 8;
    QTest::newRow("last T-80") << 107 << "T-80/26" << 450;
    QTest::newRow("10.6 rounds to 11") << 108 << "T-94/ 0" << 11;
    QTest::newRow("T-106/ 0") << 117 << "T-106/ 0" << 19;
    QTest::newRow("T-184/26") << 143 << "T-184/26" << 1640;
    QTest::newRow("T-200A/ 2") << 150 << "T-200A/ 2" << 218;
    QTest::newRow("T-225 mix 6") << 156 << "T-225/ 6" << 100;
    QTest::newRow("T-225 mix 26") << 157 << "T-225/26" << 950;
    QTest::newRow("T-300/ 2") << 160 << "T-300/ 2" << 114;
    QTest::newRow("largest AL") << 167 << "T-400A/26" << 2600;
    QTest::newRow("last") << 169 << "T-520/26" << 1460;
}

void TestToroidCatalogue::cores() {
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, al);

    // The index is cast to std::size_t for the list. core.text is a Latin-1 C string, compared
    // here as a QString.
    const ToroidCore &core = toroidCores()[std::size_t(position)];
    QCOMPARE(QString::fromLatin1(core.text), text);
    QCOMPARE(core.al, al);
}

void TestToroidCatalogue::sizeBoundaries_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("text");

    // Each row gives the first and last positions of a size, both inclusive, its designation and
    // the dimension text that toroidSizeText returns anywhere in that range. For example, T-12
    // holds positions 0 to 9, which is ten cores.
    const struct {
        int first;
        int last;
        const char *designation;
        const char *text;
    } rows[] = {
        {0, 9, "T-12", "DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm"},
        {10, 19, "T-16", "DIAMETRO ESTERNO 4,06 mm - ALTEZZA 1,52 mm"},
        {20, 30, "T-20", "DIAMETRO ESTERNO 5,08 mm - ALTEZZA 1,78 mm"},
        {31, 41, "T-25", "DIAMETRO ESTERNO 6,35 mm - ALTEZZA 2,44 mm"},
        {42, 52, "T-30", "DIAMETRO ESTERNO 7,80 mm - ALTEZZA 3,25 mm"},
        {53, 63, "T-37", "DIAMETRO ESTERNO 9,53 mm - ALTEZZA 3,25 mm"},
        {64, 74, "T-44", "DIAMETRO ESTERNO 11,18 mm - ALTEZZA 4,04 mm"},
        {75, 85, "T-50", "DIAMETRO ESTERNO 12,70 mm - ALTEZZA 4,83 mm"},
        {86, 96, "T-68", "DIAMETRO ESTERNO 17,53 mm - ALTEZZA 4,83 mm"},
        {97, 107, "T-80", "DIAMETRO ESTERNO 20,20 mm - ALTEZZA 6,35 mm"},
        {108, 116, "T-94", "DIAMETRO ESTERNO 23,93 mm - ALTEZZA 7,92 mm"},
        {117, 124, "T-106", "DIAMETRO ESTERNO 26,92 mm - ALTEZZA 11,1 mm"},
        {125, 132, "T-130", "DIAMETRO ESTERNO 33,02 mm - ALTEZZA 11,1 mm"},
        {133, 138, "T-157", "DIAMETRO ESTERNO 39,88 mm - ALTEZZA 14,48 mm"},
        {139, 143, "T-184", "DIAMETRO ESTERNO 46,74 mm - ALTEZZA 18,03 mm"},
        {144, 149, "T-200", "DIAMETRO ESTERNO 50,8 mm - ALTEZZA 13,97 mm"},
        {150, 153, "T-200A", "DIAMETRO ESTERNO 50,8 mm - ALTEZZA 25,40 mm"},
        {154, 157, "T-225", "DIAMETRO ESTERNO 57,15 mm - ALTEZZA 13,97 mm"},
        {158, 159, "T-225A", "DIAMETRO ESTERNO 57,15 mm - ALTEZZA 25,40 mm"},
        {160, 161, "T-300", "DIAMETRO ESTERNO 76,20 mm - ALTEZZA 12,7 mm"},
        {162, 163, "T-300A", "DIAMETRO ESTERNO 76,20 mm - ALTEZZA 25,4 mm"},
        {164, 165, "T-400", "DIAMETRO ESTERNO 101,6 mm - ALTEZZA 16,51 mm"},
        {166, 167, "T-400A", "DIAMETRO ESTERNO 101,6 mm - ALTEZZA 25,4 mm"},
        {168, 169, "T-520", "DIAMETRO ESTERNO 132,08 mm - ALTEZZA 20,32 mm"},
    };
    // The designation doubles as the row name, so a failing row is reported as, for example,
    // "T-200A".
    for (const auto &row : rows)
        QTest::newRow(row.designation)
            << row.first << row.last << QString::fromLatin1(row.designation) << QString::fromLatin1(row.text);
}

void TestToroidCatalogue::sizeBoundaries() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, designation);
    QFETCH(QString, text);

    // Only the two ends are looked up here; the positions between them are covered by the
    // contiguity check in everyCoreIsWellFormed.
    QCOMPARE(toroidSizeText(first), text);
    QCOMPARE(toroidSizeText(last), text);
    // The cores at both ends are of this size, and the ones just outside are not.
    const auto cores = toroidCores();
    // The slash belongs to the prefix so that "T-200/" does not match "T-200A/ 2". Each A size
    // sits directly after its plain size, so without the slash the neighbour check would fail.
    const QString prefix = designation + u'/';
    QVERIFY(QString::fromLatin1(cores[std::size_t(first)].text).startsWith(prefix));
    QVERIFY(QString::fromLatin1(cores[std::size_t(last)].text).startsWith(prefix));
    // The neighbour checks are skipped at position 0 and at the last position, where no core lies
    // outside the range.
    if (first > 0) QVERIFY(!QString::fromLatin1(cores[std::size_t(first - 1)].text).startsWith(prefix));
    if (last + 1 < int(cores.size()))
        QVERIFY(!QString::fromLatin1(cores[std::size_t(last + 1)].text).startsWith(prefix));
}

void TestToroidCatalogue::positionsOutsideTheList() {
    // -1 and 170 are the positions just outside the list: one before the first core and one past
    // the last.
    QVERIFY(toroidSizeText(-1).isEmpty());
    QVERIFY(toroidSizeText(170).isEmpty());
    QVERIFY(toroidColourLine(-1).isEmpty());
    QVERIFY(toroidColourLine(170).isEmpty());
}

void TestToroidCatalogue::colourLines_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("line");

    // One core of every mix, and both T-225 cores that share a size.
    QTest::newRow("T-12/ 0") << 0 << " 0" + colourRow(14, "MARRONE", 10, "GRIGIO", 13, "100 / 300");
    QTest::newRow("T-12/ 1") << 1 << " 1" + colourRow(16, "BLU", 19, "GRIGIO", 14, "0.5 / 5");
    QTest::newRow("T-50/ 2") << 77 << " 2" + colourRow(15, "ROSSO", 14, "GRIGIO", 15, "2 / 30");
    QTest::newRow("T-12/ 3") << 3 << " 3" + colourRow(15, "GRIGIO", 13, "GRIGIO", 13, "0.05 / 0.5");
    QTest::newRow("T-225/ 6") << 156 << " 6" + colourRow(15, "GIALLO", 13, "GRIGIO", 14, "10 / 50");
    QTest::newRow("T-12/ 7") << 5 << " 7" + colourRow(15, "BIANCO", 14, "GRIGIO", 14, "3 / 35");
    QTest::newRow("T-12/10") << 6 << "10" + colourRow(16, "NERO", 15, "GRIGIO", 14, "30 / 100");
    QTest::newRow("T-12/12") << 7 << "12" + colourRow(16, "VERDE", 12, "BIANCO", 13, "50 / 200");
    QTest::newRow("T-50/15") << 83 << "15" + colourRow(16, "ROSSO", 12, "BIANCO", 14, "0.1 / 2");
    QTest::newRow("T-12/17") << 9 << "17" + colourRow(16, "BLU", 16, "GIALLO", 13, "20 / 200");
    // T-225/26 at 157 and T-520/26 at 169 give the same line, because the colour line follows the
    // mix, not the size.
    QTest::newRow("T-225/26") << 157 << "26" + colourRow(15, "GIALLO", 13, "BIANCO", 13, "50 HERTZ");
    QTest::newRow("T-520/26") << 169 << "26" + colourRow(15, "GIALLO", 13, "BIANCO", 13, "50 HERTZ");
}

void TestToroidCatalogue::colourLines() {
    QFETCH(int, position);
    QFETCH(QString, line);

    QCOMPARE(toroidColourLine(position), line);
}

void TestToroidCatalogue::colourHeader() {
    // 0x00B0 is the degree sign, written after the "1" and the "2" of the heading.
    const QChar degree(0x00B0);
    // The heading is one space, MISCELA, five blanks, 1°, COLORE, seven blanks, 2°, COLORE, seven
    // blanks and the frequency title. tests/tst_toroids.cpp holds the same text as a single
    // literal.
    QCOMPARE(toroidColourHeader(), QString(1, u' ') + QStringLiteral("MISCELA") + QString(5, u' ') + u'1' +
                                       degree + QStringLiteral(" COLORE") + QString(7, u' ') + u'2' + degree +
                                       QStringLiteral(" COLORE") + QString(7, u' ') +
                                       QStringLiteral("FREQ. MHz"));
}

void TestToroidCatalogue::everyCoreIsWellFormed() {
    // Each text is the size, "/" and the mix right-aligned in two characters; within
    // a size the mixes ascend without repeats; every mix has a colour row.
    static const QRegularExpression format(QStringLiteral("^(T-\\d+A?)/( \\d|\\d\\d)$"));
    const auto cores = toroidCores();
    const auto mixes = toroidMixes();
    for (std::size_t position = 0; position < cores.size(); ++position) {
        const QString text = QString::fromLatin1(cores[position].text);
        const auto match = format.match(text);
        // QVERIFY2 prints the offending core text when a check fails.
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const int mix = mixOf(text);
        // The projection &ToroidMix::mix compares each mix entry's mix field with the number read
        // from the text.
        QVERIFY2(std::ranges::find(mixes, mix, &ToroidMix::mix) != mixes.end(), qPrintable(text));
        // text.right(2) is the mix as written, for example " 6", so the colour line for that
        // position must open with the same two characters.
        QVERIFY2(toroidColourLine(int(position)).startsWith(text.right(2)), qPrintable(text));
        QVERIFY2(cores[position].al > 0, qPrintable(text));
        if (position > 0) {
            const QString previous = QString::fromLatin1(cores[position - 1].text);
            // section(u'/', 0, 0) keeps the part before the first slash, so the order check
            // applies only when the previous core has the same designation. At a change of size,
            // such as T-12/17 followed by T-16/ 0, the mix may fall.
            if (previous.section(u'/', 0, 0) == match.captured(1))
                QVERIFY2(mixOf(previous) < mix, qPrintable(text));
        }
    }
    // The size ranges follow one another with no gap and cover the whole list.
    int next = 0;
    // Each size must start where the previous one stopped: T-12 ends at 9, so T-16 must start at
    // 10.
    for (const ToroidSize &size : toroidSizes()) {
        QCOMPARE(size.first, next);
        QVERIFY(size.last >= size.first);
        next = size.last + 1;
    }
    // After the last size, next is that size's last position plus one, which must equal the number
    // of cores: T-520 ends at 169, giving 170.
    QCOMPARE(next, int(cores.size()));
}

TEST_APPLESS_MAIN(TestToroidCatalogue)
#include "tst_toroidcatalogue.moc"
